#pragma once
// The scalars of field-by-field stored records besides the Cardinals and
// strings of CodecNetTav: a Boolean (WriteBool, 1 byte), an Integer
// (WriteInteger, 4 bytes signed) and a TDateTime (WriteTDateTime, an 8-byte
// double). A read or write that fails raises the bare file read or write
// exception, as CodecNetTav's.
#include <cstdint>

#include "core/objects/Formatter.h"
#include "core/rtl/DateTime.h"

namespace kvo {

struct CodecNetTavScalaires {
  static void Lire(IFormatter* AFormatter, bool& AValeur);
  static void Lire(IFormatter* AFormatter, int32_t& AValeur);
  static void Lire(IFormatter* AFormatter, TDateTime& AValeur);
  static void Ecrire(IFormatter* AFormatter, bool AValeur);
  static void Ecrire(IFormatter* AFormatter, int32_t AValeur);
  static void Ecrire(IFormatter* AFormatter, TDateTime AValeur);
};

}  // namespace kvo
