#pragma once
// The starting values of a new base that depend on the distribution country
// (grid shape, free half-days, calculator weights, teacher load, phone
// prefix ...), and the five values a new base's grid is built from.
//
//   TypeParametresSelonPays p;  InitialiserParametresSelonPays(p);   // for GetPaysDistribution()
//   TypeParametresGrilleNouvelleBase g;  InitialiserParametresGrilleNouvelleBase(g);
#include <QString>
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/rtl/Enums.h"
#include "data/objects/Type_Grille.h"

namespace kvo {

// The calculator's options, one weight each.
KVO_ENUM(TypeGenreOption, uint8_t, Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide, JourneeLibre,
         VoeuRessource, VoeuCours, RegroupementMatiere, CoursImpair, TrouQuinzaine)
using TypeOptions = TEnumArray<TypeGenreOption, int32_t>;

// The second pair of weights that spread courses over the week.
struct TypeOptionsSecondairesEtalementCours {
  int32_t Regroupement = 0;
  int32_t JourneeLibre = 0;
  bool EtatCoche = false;
};

struct TypeParametresSelonPays {
  uint32_t PlacesParSequenceDef = 0;
  uint32_t SequencesParJourDef = 0;
  bool RegrouperAutourDemiPensionDef = false;
  bool CompterTrousAutourDPProfDef = false;
  bool CompterTrousAutourDPClasseDef = false;
  bool EtalerCoursSurSemaineDef = false;
  TypeOptions OptionsCalculDef{};
  int32_t TailleNumeroNationalEleve = 0;
  TypeDuree QuotiteProfesseurParDefautDef;
  int32_t NombreSemainesParDefaut = 0;
  TypeDemiJoursLibres JoursLibresDef{};
  bool VerrouillageActifDef = false;
  int32_t NbSemainesT1 = 0;
  int32_t NbSemainesT2 = 0;
  int32_t NbSemainesS1 = 0;
  // The default international prefix of mobile numbers ("+33" in France).
  QString IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

// Clears the record, fills the common values, then those of the country in
// force (a country beyond the known ones keeps the common values).
void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres);

struct TypeParametresGrilleNouvelleBase {
  TypeJoursOuvres JoursOuvres{};
  uint32_t PremierJourSemaine = 0;  // 1 = Sunday ... 7 = Saturday
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence;
};

// The country's sequences and places, one-hour sequences, Monday first, the
// first six days open.
void InitialiserParametresGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AGrille);

}  // namespace kvo
