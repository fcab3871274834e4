#include "app/base/ImplMonsieurFiche.h"

#include "app/base/ModulesRessources.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Encoding.h"

namespace kvo {

bool TMonsieurFiche::DescriptionDFM(const QString& AIdentifiant, QString& ADescription) {
  if (AIdentifiant.isEmpty() || AIdentifiant.contains(u'/')) return false;
  QByteArray octets;
  if (!LireRessource(ModuleRessourcesPrincipal(), QStringLiteral("DFM/") + AIdentifiant, octets)) return false;
  ADescription = TEncodage::ANSI().Decoder(octets);
  return true;
}

QString TMonsieurFiche::TitreDeDescription(const QString& ADescription) {
  const QString debut = QStringLiteral("\r\n  Titre = ");
  const qsizetype p = ADescription.indexOf(debut);
  if (p < 0) return {};
  QString titre;
  qsizetype i = p + debut.size();
  const qsizetype n = ADescription.size();
  bool vide = true;
  while (i < n && ADescription[i] != u'\r' && ADescription[i] != u'\n') {
    const QChar c = ADescription[i];
    if (c == u'\'') {
      // A quoted run; two quotes inside it stand for one.
      for (++i;; ++i) {
        if (i >= n || ADescription[i] == u'\r' || ADescription[i] == u'\n') return {};  // not closed
        if (ADescription[i] == u'\'') {
          if (i + 1 < n && ADescription[i + 1] == u'\'') {
            titre += u'\'';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        titre += ADescription[i];
      }
    } else if (c == u'#') {
      uint32_t code = 0;
      qsizetype chiffres = 0;
      for (++i; i < n && ADescription[i].isDigit() && ADescription[i].unicode() < 128; ++i, ++chiffres) {
        code = code * 10 + uint32_t(ADescription[i].unicode() - u'0');
        if (code > 0x10FFFF) return {};
      }
      if (chiffres == 0 || code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return {};
      titre += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    } else {
      return {};
    }
    vide = false;
  }
  return vide ? QString() : titre;
}

QString TMonsieurFiche::TitreMessageFormate(const QString& AIdentifiant) {
  try {
    QString description;
    if (!DescriptionDFM(AIdentifiant, description)) return {};
    return TitreDeDescription(description);
  } catch (...) {
    return {};
  }
}

int32_t TMonsieurFiche::AfficherMessageFormate(const QString& AIdentifiant) {
  try {
    QString description;
    if (!DescriptionDFM(AIdentifiant, description)) return 0;
    IPtr<IChargeurDialogueDFM> chargeur = ExtensionDe<IChargeurDialogueDFM>();
    return chargeur ? chargeur->AfficherDialogue(AIdentifiant, description) : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace kvo
