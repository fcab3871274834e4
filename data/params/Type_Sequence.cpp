#include "data/params/Type_Sequence.h"

#include "core/objects/MethodesCalendrier.h"
#include "core/rtl/FormatSettings.h"

namespace kvo {

namespace {

bool EntierDecimal(const QString& ATexte, int32_t& AValeur) {
  bool ok = false;
  const int32_t v = ATexte.trimmed().toInt(&ok, 10);
  if (ok) AValeur = v;
  return ok;
}

}  // namespace

QString HeureEnTexte(TDateTime AHeure) {
  TFormatSettings reglages = ReglagesFrancais();
  reglages.TimeSeparator = CaractereSeparateurHeure();
  return FormatDateTime(QStringLiteral("hh:nn"), AHeure, reglages);
}

QString AppliquerSeparateurHeure(const QString& ATexte) {
  if (ATexte.size() < 3) return ATexte;
  QString r = ATexte;
  r[2] = CaractereSeparateurHeure();
  return r;
}

void DecomposerChaineHeure(const QString& ATexte, int32_t& AHeures, int32_t& AMinutes, int32_t AHeuresDefaut,
                           int32_t AMinutesDefaut) {
  const qsizetype separateur = ATexte.indexOf(CaractereSeparateurHeure());
  QString heures = ATexte;
  QString minutes = QStringLiteral("0");
  if (separateur >= 0) {
    heures = ATexte.left(separateur);
    minutes = ATexte.mid(separateur + 1);
    if (minutes.isEmpty()) minutes = QStringLiteral("0");
  }
  int32_t h = 0, m = 0;
  if (EntierDecimal(heures, h) && EntierDecimal(minutes, m)) {
    AHeures = h;
    AMinutes = m;
  } else {
    AHeures = AHeuresDefaut;
    AMinutes = AMinutesDefaut;
  }
}

TDateTime ChaineHeureEnHeure(const TypeInfosLibelleHoraire& AInfos) {
  if (AInfos.StrHeure.isEmpty()) return TDateTime();
  int32_t heures = 0, minutes = 0;
  DecomposerChaineHeure(AInfos.StrHeure, heures, minutes, 0, 0);
  TDateTime r;
  if (!TryEncodeTime(heures, minutes, 0, 0, r)) return TDateTime();
  return r;
}

}  // namespace kvo
