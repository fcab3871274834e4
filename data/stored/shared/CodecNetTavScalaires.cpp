#include "data/stored/shared/CodecNetTavScalaires.h"

#include "core/persistence/ExceptionsNet.h"

namespace kvo {

void CodecNetTavScalaires::Lire(IFormatter* AFormatter, bool& AValeur) {
  if (AFormatter->ReadBool(AValeur) < 0) throw EExceptionLectureFichier();
}

void CodecNetTavScalaires::Lire(IFormatter* AFormatter, int32_t& AValeur) {
  if (AFormatter->ReadInteger(AValeur) < 0) throw EExceptionLectureFichier();
}

void CodecNetTavScalaires::Lire(IFormatter* AFormatter, TDateTime& AValeur) {
  if (AFormatter->ReadTDateTime(AValeur) < 0) throw EExceptionLectureFichier();
}

void CodecNetTavScalaires::Ecrire(IFormatter* AFormatter, bool AValeur) {
  if (AFormatter->WriteBool(AValeur) < 0) throw EExceptionEcritureFichier();
}

void CodecNetTavScalaires::Ecrire(IFormatter* AFormatter, int32_t AValeur) {
  if (AFormatter->WriteInteger(AValeur) < 0) throw EExceptionEcritureFichier();
}

void CodecNetTavScalaires::Ecrire(IFormatter* AFormatter, TDateTime AValeur) {
  if (AFormatter->WriteTDateTime(AValeur) < 0) throw EExceptionEcritureFichier();
}

}  // namespace kvo
