#include "core/objects/FluxTexte.h"

#include <limits>

#include "core/rtl/Exceptions.h"

namespace kvo {

int32_t LireContenuFlux(TStream& AFlux, QString& AContenu, TEncodage AEncodageParDefaut) {
  AContenu.clear();
  const int64_t taille = AFlux.Size();
  if (taille <= 0) return 0;
  if (taille > std::numeric_limits<int32_t>::max()) throw EReadError(MessageRtl(TMessageRtl::ErreurLectureFlux));
  AFlux.SetPosition(0);
  const QByteArray octets = AFlux.ReadBytes(taille);
  TEncodage encodage = AEncodageParDefaut;
  qsizetype marque = 0;
  for (TEncodage e : {TEncodage::UTF8(), TEncodage::UTF16LE(), TEncodage::UTF16BE()})
    if (octets.startsWith(e.Preambule())) {
      encodage = e;
      marque = e.Preambule().size();
      break;
    }
  AContenu = encodage.Decoder(octets.constData() + marque, octets.size() - marque);
  return int32_t(taille);
}

int32_t EcrireContenuFlux(TStream& AFlux, const QString& AContenu, TEncodage AEncodage) {
  AFlux.SetSize(0);
  if (AContenu.isEmpty()) return 0;
  const QByteArray octets = AEncodage.Preambule() + AEncodage.Encoder(AContenu);
  AFlux.WriteBuffer(octets.constData(), octets.size());
  return int32_t(octets.size());
}

}  // namespace kvo
