#include "domain/calendar/WinJoursOuvres.h"

#include "core/objects/Traduction.h"
#include "core/rtl/Strings.h"
#include "data/objects/BaseXiKVO.h"
#include "domain/calendar/OutilDuree.h"

namespace kvo {

namespace {

// Sunday first, as the day-of-week numbers.
const char* const kJours[7] = {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"};
const char* const kMois[12] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                               "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};

QString Libelle(const char* APrefixe, const char* const* ANoms, uint32_t ANombre, uint32_t ANumero) {
  if (ANumero < 1 || ANumero > ANombre) return {};
  return TraduireCle(QLatin1String(APrefixe) + QLatin1String(ANoms[ANumero - 1]));
}

TParametresGrille* GrilleCourante() { return GrilleDeBase(RangBaseCourante()); }

}  // namespace

QString LibelleJourLong(uint32_t ANumeroJour) { return Libelle("WinParamLong", kJours, 7, ANumeroJour); }
QString LibelleJourCourt(uint32_t ANumeroJour) { return Libelle("WinParamShort", kJours, 7, ANumeroJour); }
QString LibelleMoisLong(uint32_t AMois) { return Libelle("WinParamLong", kMois, 12, AMois); }
QString LibelleMoisCourt(uint32_t AMois) { return Libelle("WinParamShort", kMois, 12, AMois); }

uint32_t IndiceDuRangDansJours(uint32_t ARang, const TypeTableauJours& AJours) {
  uint32_t rang = 0;
  for (uint32_t j = 0; j < AJours.size(); ++j)
    if (AJours[j] && rang++ == ARang) return j;
  return 7;
}

uint32_t JourOuvreDeRang(uint32_t AIBase, uint32_t ARang) {
  TParametresGrille* grille = GrilleDeBase(AIBase);
  if (!grille) return 7;
  const uint32_t j = IndiceDuRangDansJours(ARang, grille->FJoursOuvres);
  return j < 7 ? j : grille->FJoursParSemaine;
}

uint32_t JourOuvreDeRangCourant(uint32_t ARang) {
  TParametresGrille* grille = GrilleCourante();
  return grille ? IndiceDuRangDansJours(ARang, grille->FJoursOuvres) : 7;
}

TypeJoursSemaine EnsembleJoursOuvres() {
  TypeJoursSemaine r;
  if (TParametresGrille* grille = GrilleCourante())
    for (uint32_t j = 0; j < 7; ++j)
      if (grille->FJoursOuvres[j]) r.Inclure(TypeJourSemaine(j));
  return r;
}

uint32_t DateEnIndiceJourOuvre(TDateTime ADate) {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? base->FRequetesPlaces->DateEnIJoursOuvres(ADate) : 7;
}

uint32_t NombreJoursNonOuvresJusquA(uint32_t ANumeroJour) {
  TParametresGrille* grille = GrilleCourante();
  if (!grille || ANumeroJour < 1 || ANumeroJour > 7) return 0;
  const uint32_t k = grille->JourCalendaireEnJourHebdo(ANumeroJour);
  uint32_t n = 0;
  for (uint32_t j = 0; j <= k && j < 7; ++j) n += !grille->FJoursOuvres[j];
  return n;
}

QString LibelleJourHebdo(uint32_t AJourHebdo, bool ALong) {
  TParametresGrille* grille = GrilleCourante();
  if (!grille || AJourHebdo > 6) return {};
  const uint32_t n = grille->JourHebdoEnJourCalendaire(AJourHebdo);
  return ALong ? LibelleJourLong(n) : LibelleJourCourt(n);
}

QString LibelleJourHebdoCapitalise(uint32_t AJourHebdo, bool ALong, bool ACapitaliser) {
  const QString s = LibelleJourHebdo(AJourHebdo, ALong);
  return ACapitaliser && !s.isEmpty() ? AnsiUpperCase(s.left(1)) + s.mid(1) : s;
}

QString LibelleJourDecale(uint32_t ANumeroJour, uint32_t ADecalage, bool ALong) {
  if (ANumeroJour < 1 || ANumeroJour > 7 || ADecalage > 7) return {};
  uint32_t n = ANumeroJour + ADecalage;
  if (n > 7) n -= 7;
  return ALong ? LibelleJourLong(n) : LibelleJourCourt(n);
}

QString LibelleJourOuvreDeRang(uint32_t ARang) {
  const uint32_t j = JourOuvreDeRangCourant(ARang);
  return j < 7 ? LibelleJourHebdo(j, true) : QString();
}

}  // namespace kvo
