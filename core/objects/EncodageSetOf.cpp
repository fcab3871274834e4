#include "core/objects/EncodageSetOf.h"

#include <QStringList>

#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

bool TEncodageSetOf::EncoderSetOfEnCHaine(QString& AChaine, const TypeSetOfByte& ASetOf) {
  QStringList plages;
  int membre = 0;
  while (membre <= 255) {
    if (!ASetOf.Contient(uint8_t(membre))) {
      ++membre;
      continue;
    }
    const int debut = membre;
    while (membre + 1 <= 255 && ASetOf.Contient(uint8_t(membre + 1))) ++membre;
    plages.append(debut == membre ? QString::number(debut)
                                  : QString::number(debut) + QStringLiteral("..") + QString::number(membre));
    ++membre;
  }
  AChaine = QLatin1Char('[') + plages.join(QLatin1Char(',')) + QLatin1Char(']');
  return true;
}

bool TEncodageSetOf::DecoderChaineEnSetOf(const QString& AChaine, TypeSetOfByte& ASetOf) {
  ASetOf = TypeSetOfByte();
  const QString texte = Trim(AChaine);
  if (texte.size() < 2 || !texte.startsWith(QLatin1Char('[')) || !texte.endsWith(QLatin1Char(']'))) return false;
  const QString dedans = texte.mid(1, texte.size() - 2);
  if (Trim(dedans).isEmpty()) return true;
  for (const QString& brut : dedans.split(QLatin1Char(','))) {
    const QString piece = Trim(brut);
    const qsizetype points = piece.indexOf(QStringLiteral(".."));
    int32_t premier, dernier;
    if (points < 0) {
      if (!TryStrToInt(piece, premier)) return false;
      dernier = premier;
    } else if (!TryStrToInt(piece.left(points), premier) || !TryStrToInt(piece.mid(points + 2), dernier)) {
      return false;
    }
    // Each end is reduced to its low byte first, as the stored byte is.
    const int de = uint8_t(premier), a = uint8_t(dernier);
    for (int m = de; m <= a; ++m) ASetOf.Inclure(uint8_t(m));
  }
  return true;
}

}  // namespace kvo
