#include "data/shared/FamilleTablesTav.h"

#include "core/objects/Traduction.h"

namespace kvo {

QString TexteTraduisible(const char* ACle, const char* ATexte) {
  const QString t = TraduireCle(QString::fromLatin1(ACle));
  return t.isEmpty() ? QString::fromUtf8(ATexte) : t;
}

QString VersAscii7(const QString& ATexte) {
  const QString decompose = ATexte.normalized(QString::NormalizationForm_D);
  QString r;
  r.reserve(decompose.size());
  for (qsizetype i = 0; i < decompose.size(); ++i) {
    const QChar c = decompose[i];
    if (c.unicode() < 0x80)
      r += c;
    else if (c.category() == QChar::Mark_NonSpacing)
      continue;
    else {
      r += u'?';
      if (c.isHighSurrogate() && i + 1 < decompose.size() && decompose[i + 1].isLowSurrogate()) ++i;
    }
  }
  return r;
}

}  // namespace kvo
