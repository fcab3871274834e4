#include "data/stored/shared/CodecNetTavOctets.h"

#include <vector>

#include "core/objects/BinaryFormatter.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {

namespace {

// The stored tables are read and written through binary formatters only.
template <class E>
IPtr<IBinaryFormatter> Binaire(IFormatter* AFormatter) {
  IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(AFormatter);
  if (!b) throw E();
  return b;
}

}  // namespace

void CodecNetTavOctets::LireOctets(IFormatter* AFormatter, void* AValeur, int32_t ATaille) {
  if (Binaire<EExceptionLectureFichier>(AFormatter)->ReadBuffer(AValeur, ATaille) < 0)
    throw EExceptionLectureFichier();
}

void CodecNetTavOctets::EcrireOctets(IFormatter* AFormatter, const void* AValeur, int32_t ATaille) {
  if (Binaire<EExceptionEcritureFichier>(AFormatter)->WriteBuffer(AValeur, ATaille) < 0)
    throw EExceptionEcritureFichier();
}

void CodecNetTavOctets::Lire(IFormatter* AFormatter, QByteArray& AValeur) {
  std::vector<uint8_t> octets;
  if (PrmReadTableau(AFormatter, octets) < 0) throw EExceptionLectureFichier();
  AValeur = QByteArray(reinterpret_cast<const char*>(octets.data()), qsizetype(octets.size()));
}

void CodecNetTavOctets::Ecrire(IFormatter* AFormatter, const QByteArray& AValeur) {
  const std::vector<uint8_t> octets(AValeur.cbegin(), AValeur.cend());
  if (PrmWriteTableau(AFormatter, octets) < 0) throw EExceptionEcritureFichier();
}

}  // namespace kvo
