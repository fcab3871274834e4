#include "data/params/ParametresPrevisionnel.h"

namespace kvo {

namespace {
using M = TypeMethodeParametresPrevisionnel;
}

template <class F>
void TParametresPrevisionnel::Envoyer(TypeMethodeParametresPrevisionnel AMethode, F&& AValeurs) {
  if (GestionLocale()) return;
  TCustomParametres parametres;
  AValeurs(parametres);
  NetModifier(int32_t(AMethode), parametres, false);
}

void TParametresPrevisionnel::Initialiser() {
  FPreferencesPrev = {};
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FValeurTotalDGH = 0;
  FValeurTotalHS = 0;
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::SetPreferencesPrev(const TypePreferencesPrev& AValeur) {
  const TypePreferencesPrev avant = FPreferencesPrev;
  if (AValeur == avant) return;
  CheckInitTransaction();
  FPreferencesPrev = AValeur;
  Envoyer(M::PreferencesPrev, [&](TCustomParametres& p) {
    if (AValeur.CalculParClassePrev != avant.CalculParClassePrev)
      p.push_back(MakeBoolean(AValeur.CalculParClassePrev, QStringLiteral("CALCLASSE")));
    if (AValeur.ColsMasquees != avant.ColsMasquees)
      p.push_back(MakeCardinal(TMethodesOptionsColService::EnsembleEnCardinal(AValeur.ColsMasquees),
                               QStringLiteral("COLSMASQ")));
    if (AValeur.DateDerniereRecup != avant.DateDerniereRecup)
      p.push_back(MakeDateTime(AValeur.DateDerniereRecup, QStringLiteral("DATERECUP")));
  });
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(bool AValeur) {
  if (AValeur == FAffecterServicesSansDiscipline) return;
  CheckInitTransaction();
  FAffecterServicesSansDiscipline = AValeur;
  Envoyer(M::AffecterServicesSansDiscipline, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(bool AValeur) {
  if (AValeur == FTenirCompteIndisposRepartition) return;
  CheckInitTransaction();
  FTenirCompteIndisposRepartition = AValeur;
  Envoyer(M::TenirCompteIndisposRepartition, [&](TCustomParametres& p) { p.push_back(MakeBoolean(AValeur)); });
}

void TParametresPrevisionnel::SetTotalDGH(double AValeur) {
  if (AValeur == FValeurTotalDGH) return;
  CheckInitTransaction();
  FValeurTotalDGH = AValeur;
  Envoyer(M::TotalDGH, [&](TCustomParametres& p) { p.push_back(MakeReel(AValeur)); });
}

void TParametresPrevisionnel::SetTotalHS(double AValeur) {
  if (AValeur == FValeurTotalHS) return;
  CheckInitTransaction();
  FValeurTotalHS = AValeur;
  Envoyer(M::TotalHS, [&](TCustomParametres& p) { p.push_back(MakeReel(AValeur)); });
}

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(uint32_t AValeur) {
  if (AValeur == FNombreElevesParClasseParDefaut) return;
  CheckInitTransaction();
  FNombreElevesParClasseParDefaut = AValeur;
  Envoyer(M::NombreElevesParClasseParDefaut, [&](TCustomParametres& p) { p.push_back(MakeCardinal(AValeur)); });
  NotifierModification(QStringLiteral("NombreElevesParClasseParDefaut"));
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(uint32_t AValeur) {
  if (AValeur == FNombreElevesParGroupeParDefaut) return;
  CheckInitTransaction();
  FNombreElevesParGroupeParDefaut = AValeur;
  Envoyer(M::NombreElevesParGroupeParDefaut, [&](TCustomParametres& p) { p.push_back(MakeCardinal(AValeur)); });
  NotifierModification(QStringLiteral("NombreElevesParGroupeParDefaut"));
}

void TParametresPrevisionnel::TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                         TDictionnaireParametres* AParametres) {
  if (!AParametres) return;
  const TDictionnaireParametres& p = *AParametres;
  const QString sansNom;
  switch (AIdentifiantMethode) {
    case int32_t(M::PreferencesPrev): {
      // Only the keys the command holds change.
      TypePreferencesPrev prefs = FPreferencesPrev;
      bool calcul;
      if (p.TryGetBoolean(QStringLiteral("CALCLASSE"), calcul)) prefs.CalculParClassePrev = calcul;
      uint32_t colonnes;
      if (p.TryGetCardinal(QStringLiteral("COLSMASQ"), colonnes))
        prefs.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(colonnes);
      TDateTime date;
      if (p.TryGetDateTime(QStringLiteral("DATERECUP"), date)) prefs.DateDerniereRecup = date;
      SetPreferencesPrev(prefs);
      break;
    }
    case int32_t(M::AffecterServicesSansDiscipline): SetAffecterServicesSansDiscipline(p.GetBoolean(sansNom)); break;
    case int32_t(M::TenirCompteIndisposRepartition): SetTenirCompteIndisposRepartition(p.GetBoolean(sansNom)); break;
    case int32_t(M::TotalDGH): SetTotalDGH(p.GetReal(sansNom)); break;
    case int32_t(M::TotalHS): SetTotalHS(p.GetReal(sansNom)); break;
    case int32_t(M::NombreElevesParClasseParDefaut): SetNombreElevesParClasseParDefaut(p.GetCardinal(sansNom)); break;
    case int32_t(M::NombreElevesParGroupeParDefaut): SetNombreElevesParGroupeParDefaut(p.GetCardinal(sansNom)); break;
    default: break;  // an identifier of another version of the block
  }
}

}  // namespace kvo
