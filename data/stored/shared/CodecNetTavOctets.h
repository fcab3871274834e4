#pragma once
// Byte fields of field-by-field stored records: a nested record kept as its
// raw bytes (WriteBuffer / ReadBuffer of the binary formatter) and a byte
// array (a 4-byte count, then one byte per element). A read or write that
// fails raises the bare file read or write exception, as CodecNetTav's; a
// count that is negative or beyond the bytes left fails before anything is
// allocated.
//
//   CodecNetTavOctets::LireBloc(f, net.AutOstrel);      // its sizeof() bytes, as stored
//   CodecNetTavOctets::Lire(f, net.AutKvo);             // count + bytes
#include <QByteArray>
#include <cstdint>
#include <type_traits>

#include "core/objects/Formatter.h"

namespace kvo {

struct CodecNetTavOctets {
  static void LireOctets(IFormatter* AFormatter, void* AValeur, int32_t ATaille);
  static void EcrireOctets(IFormatter* AFormatter, const void* AValeur, int32_t ATaille);

  // A record whose bytes are its stored form (Bool8 fields, layout asserted).
  template <class R>
    requires std::is_trivially_copyable_v<R>
  static void LireBloc(IFormatter* AFormatter, R& AValeur) {
    R lu{};
    LireOctets(AFormatter, &lu, int32_t(sizeof(R)));
    AValeur = lu;
  }
  template <class R>
    requires std::is_trivially_copyable_v<R>
  static void EcrireBloc(IFormatter* AFormatter, const R& AValeur) {
    EcrireOctets(AFormatter, &AValeur, int32_t(sizeof(R)));
  }

  static void Lire(IFormatter* AFormatter, QByteArray& AValeur);
  static void Ecrire(IFormatter* AFormatter, const QByteArray& AValeur);
};

}  // namespace kvo
