#include "domain/calendar/OutilDuree.h"

#include <cmath>
#include <utility>

#include "core/objects/MethodesCalendrier.h"
#include "core/objects/MethodesMathematique.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Format.h"
#include "core/rtl/FormatSettings.h"
#include "core/rtl/Types.h"
#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

uint8_t gModeSaisie = cSaisieDureeHeuresEtMinutes;

TFormateurDureeEnHeuresEtMinutes* gHeuresEtMinutes = nullptr;
TFormateurDureeEnHeuresEtMinutesEtSecondes* gHeuresMinutesEtSecondes = nullptr;
TFormateurDureeEnHeuresEtCentiemes* gHeuresEtCentiemes = nullptr;
TFormateurDureeEnHeuresEtCentiemesMinimise* gHeuresEtCentiemesMinimise = nullptr;
TFormateurDureePourDebogage* gDebogage = nullptr;

QString UniteHeures() { return QString(CaractereSeparateurHeure()); }

QString UniteMinutes() {
  const QString u = TraduireCle(QStringLiteral("WinConstAbreviationMinute"));
  return u.isEmpty() ? QStringLiteral("mn") : u;
}

QString SeparateurMilliers() { return QString(ReglagesFrancais().ThousandSeparator); }

// Made on first use; the first one made has the class finalised at the end.
template <class F, class... A>
F* Singleton(F*& AFormateur, A&&... AArguments) {
  if (!AFormateur) {
    if (!TClasseFinalisable::EstEnregistree(&TOutilDuree::StaticClass()))
      TClasseFinalisable::AjouterClasse(&TOutilDuree::StaticClass());
    AFormateur = Create<F>(std::forward<A>(AArguments)...);
  }
  return AFormateur;
}

TFormateurDureeEnHeuresEtMinutes* HeuresEtMinutes() {
  return Singleton(gHeuresEtMinutes, UniteHeures(), QString(), SeparateurMilliers());
}
TFormateurDureeEnHeuresEtMinutesEtSecondes* HeuresMinutesEtSecondes() {
  return Singleton(gHeuresMinutesEtSecondes, UniteHeures(), UniteMinutes(), QStringLiteral("s"), SeparateurMilliers());
}
TFormateurDureeEnHeuresEtCentiemes* HeuresEtCentiemes() { return Singleton(gHeuresEtCentiemes); }
TFormateurDureeEnHeuresEtCentiemesMinimise* HeuresEtCentiemesMinimise() {
  return Singleton(gHeuresEtCentiemesMinimise);
}
TFormateurDureePourDebogage* Debogage() { return Singleton(gDebogage); }

template <class F>
void Liberer(F*& AFormateur) {
  if (F* f = std::exchange(AFormateur, nullptr)) f->Free();
}

// A real as a count: 0 for NaN, an infinity or a value beyond 32 bits.
int32_t EnEntier(double AReel, TypeArrondi AArrondi) {
  if (!std::isfinite(AReel) || AReel >= 2147483647.0 || AReel <= -2147483648.0) return 0;
  return TMethodesMathematique::ReelEnEntier(AReel, AArrondi);
}

}  // namespace

QString TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree ADuree) const {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return {};
  const double centiemes = TypeDuree::ConvertirMinutesEnCentiemes(ADuree).EnReel() * kCentiemesParJour;
  if (!(std::fabs(centiemes) < 9.0e15)) return {};
  return FloatToStrGeneral(double(Round(centiemes)) / 100, 15, ReglagesFrancais());
}

uint8_t TOutilDuree::ModeSaisie() { return gModeSaisie; }

void TOutilDuree::SetModeSaisie(uint8_t AMode) {
  if (AMode != gModeSaisie) gModeSaisie = AMode;
}

QString TOutilDuree::DureeEnChaine(TypeDuree ADuree) {
  return gModeSaisie == cSaisieDureeHeuresEtMinutes ? DureeEnChaineHeuresEtMinutes(ADuree)
                                                    : DureeEnChaineHeuresEtCentiemes(ADuree);
}

IErreurChaineEnDuree TOutilDuree::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree) {
  return gModeSaisie == cSaisieDureeHeuresEtMinutes ? ChaineHeuresEtMinutesEnDuree(AChaine, ADuree)
                                                    : ChaineHeuresEtCentiemesEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtMinutes(TypeDuree ADuree) { return HeuresEtMinutes()->DureeEnChaine(ADuree); }

IErreurChaineEnDuree TOutilDuree::ChaineHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree) {
  return HeuresEtMinutes()->TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree) {
  return HeuresMinutesEtSecondes()->DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree) {
  return HeuresEtCentiemes()->DureeEnChaine(ADuree);
}

IErreurChaineEnDuree TOutilDuree::ChaineHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree) {
  return HeuresEtCentiemes()->TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree) {
  return HeuresEtCentiemesMinimise()->DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnChaineDebug(TypeDuree ADuree) { return Debogage()->DureeEnChaine(ADuree); }

QString TOutilDuree::DureePlacesCoursEnChaine(uint32_t AIBase, double ANbPlaces) {
  TParametresGrille* grille = GrilleDeBase(AIBase);
  return grille ? DureeEnChaine(grille->NombrePlacesEnDuree(ANbPlaces)) : QString();
}

QString TOutilDuree::DureePlacesEnChaine(TypeDuree ADureePlace, double ANbPlaces) {
  return DureeEnChaine(NombrePlacesEnDuree(ADureePlace, ANbPlaces));
}

QString TOutilDuree::DureePlacesSHEnChaine(int32_t APlacesParHeure, double ANbPlaces) {
  return DureeEnChaine(NombrePlacesSHEnDuree(APlacesParHeure, ANbPlaces));
}

QString TOutilDuree::DureeMinutesEnChaine(int32_t ANbMinutes) {
  return DureeEnChaine(TypeDuree::DepuisNombreDUnites(ANbMinutes, kMinutesParJour));
}

QString TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(int32_t ANbMinutes) {
  return DureeEnChaineHeuresEtMinutes(TypeDuree::DepuisNombreDUnites(ANbMinutes, kMinutesParJour));
}

int32_t TOutilDuree::DureeChaineEnMinutes(const QString& AChaine) {
  TypeDuree d;
  if (TryChaineEnDuree(AChaine, d)) return 0;
  return EnEntier(d.EnReel() * kMinutesParJour, TypeArrondi::ArrondiAuPlusProche);
}

TypeDuree TOutilDuree::NombrePlacesEnDuree(TypeDuree ADureePlace, double ANbPlaces) { return ADureePlace * ANbPlaces; }

int32_t TOutilDuree::DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace) {
  if (ADureePlace.EnReel() == 0.0) return 2147483647;
  return EnEntier(TypeDuree::Rapport(ADuree, ADureePlace), TypeArrondi::ArrondiParDefaut);
}

TypeDuree TOutilDuree::NombrePlacesSHEnDuree(int32_t APlacesParHeure, double ANbPlaces) {
  return TypeDuree(ANbPlaces / (double(APlacesParHeure) * 24));
}

int32_t TOutilDuree::DureeEnNombrePlacesSH(TypeDuree ADuree, int32_t APlacesParHeure) {
  return EnEntier(ADuree.EnReel() * APlacesParHeure * 24, TypeArrondi::ArrondiAuPlusProche);
}

int32_t TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                                TypeArrondisSelonPasHoraire ATypesArrondi) {
  using enum TypeArrondiSelonPasHoraire;
  const double q = TypeDuree::Rapport(ADuree, ADureePasHoraire);
  if (!std::isfinite(q) || std::fabs(q) >= 2147483647.0) return 0;
  const int64_t n = Round(q);
  if (ADuree == ADureePasHoraire * double(n)) return int32_t(n);
  if (ATypesArrondi.Contient(asph_ExcesSiInferieurPasHoraire) && q > 0 && q < 1) return 1;
  const TypeArrondi arrondi = !ATypesArrondi.Contient(asph_Defaut) && ATypesArrondi.Contient(asph_Exces)
                                  ? TypeArrondi::ArrondiParExces
                                  : TypeArrondi::ArrondiParDefaut;
  return EnEntier(q, arrondi);
}

TypeDuree TOutilDuree::DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                    TypeArrondisSelonPasHoraire ATypesArrondi) {
  return ADureePasHoraire * double(DureeArrondieEnNombrePlacesSelonPasHoraire(ADuree, ADureePasHoraire, ATypesArrondi));
}

int32_t TOutilDuree::NombrePlacesArrondieSelonPasHoraire(double ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                         TypeArrondisSelonPasHoraire ATypesArrondi,
                                                         TypeDuree ADureePasHoraireDest) {
  return DureeArrondieEnNombrePlacesSelonPasHoraire(ADureePasHoraireSrc * ANombrePlaceSrc, ADureePasHoraireDest,
                                                    ATypesArrondi);
}

void TOutilDuree::FinaliserClasse() {
  Liberer(gHeuresEtMinutes);
  Liberer(gHeuresMinutesEtSecondes);
  Liberer(gHeuresEtCentiemes);
  Liberer(gHeuresEtCentiemesMinimise);
  Liberer(gDebogage);
}

TParametresGrille* GrilleDeBase(uint32_t ARang) {
  TBaseXiKVO* base = ARang < cNombreBasesXiKVO ? GBasesXiKVO[ARang] : nullptr;
  return base ? base->FParametresGrille : nullptr;
}

int32_t HeuresEnDoublesPlacesArrondies(uint32_t AIBase, double AHeures) {
  TParametresGrille* grille = GrilleDeBase(AIBase);
  if (!grille) return 0;
  const TypeDuree d =
      TOutilDuree::DureeArrondieSelonPasHoraire(TypeDuree(AHeures / 24), grille->FDureePlace, cArrondiJamaisNul);
  const int32_t places = TOutilDuree::DureeEnNombrePlaces(d, grille->FDureePlace);
  return places > 1073741823 || places < -1073741824 ? 0 : places * 2;
}

}  // namespace kvo
