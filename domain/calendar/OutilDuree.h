#pragma once
// The one way a duration becomes text and back, in the user's entry mode
// (0: hours and minutes "1h30", 1: hours and hundredths "1,50"), and the
// conversions between durations, numbers of grid places and time steps.
//
//   TOutilDuree::DureeEnChaine(TypeDuree(1.5 / 24));              // "1h30" in mode 0
//   TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(d, pas, cArrondiJamaisNul);
//
// The formatters are made on first use with the hour and minute units of
// the translation at that moment (the hour unit "." and the minute unit "mn"
// without one) and live to the program's end; FinaliserClasse frees them and
// the next use makes them again. Conversions to a count never cast a NaN,
// an infinity or a value beyond 32 bits: they answer 0 for those.
#include <QString>
#include <cstdint>

#include "core/objects/FormateursDuree.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/rtl/Set.h"

namespace kvo {

class TParametresGrille;

KVO_ENUM(TypeArrondiSelonPasHoraire, uint8_t, asph_Defaut, asph_Exces, asph_PlusProche,
         asph_ExcesSiInferieurPasHoraire)
using TypeArrondisSelonPasHoraire = TSet<TypeArrondiSelonPasHoraire, 0, 3>;
// Down, but a positive duration shorter than one step counts as one step:
// what durations taken from outside the grid are converted with.
inline constexpr TypeArrondisSelonPasHoraire cArrondiJamaisNul{TypeArrondiSelonPasHoraire::asph_Defaut,
                                                               TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire};

// The duration entry modes.
inline constexpr uint8_t cSaisieDureeHeuresEtMinutes = 0;
inline constexpr uint8_t cSaisieDureeHeuresEtCentiemes = 1;

// Hundredths without trailing zeros: 1 h 30 reads "1,5", 2 h "2", 1 h 15 "1,25".
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
  KVO_CLASS(TFormateurDureeEnHeuresEtCentiemesMinimise, TFormateurDureeEnHeuresEtCentiemes)

 public:
  TFormateurDureeEnHeuresEtCentiemesMinimise() = default;
  QString DureeEnChaine(TypeDuree ADuree) const override;
};

class TOutilDuree : public TClasseFinalisable {
  KVO_CLASS(TOutilDuree, TClasseFinalisable)

 public:
  // --- the entry mode (the user preference "Saisie en minutes (0h30)")
  static uint8_t ModeSaisie();
  static void SetModeSaisie(uint8_t AMode);

  // --- texts; NaN and infinities give the empty text in every form
  static QString DureeEnChaine(TypeDuree ADuree);
  // Nil on success, else the parse error with ADuree NaN; in the mode's form.
  static IErreurChaineEnDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree);
  static QString DureeEnChaineHeuresEtMinutes(TypeDuree ADuree);
  static IErreurChaineEnDuree ChaineHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree);
  static QString DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree);
  static QString DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree);
  static IErreurChaineEnDuree ChaineHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree);
  static QString DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree);
  static QString DureeEnChaineDebug(TypeDuree ADuree);

  // ANbPlaces places of the grid of the open base of rank AIBase; empty
  // when no base of that rank is open.
  static QString DureePlacesCoursEnChaine(uint32_t AIBase, double ANbPlaces);
  static QString DureePlacesEnChaine(TypeDuree ADureePlace, double ANbPlaces);
  static QString DureePlacesSHEnChaine(int32_t APlacesParHeure, double ANbPlaces);
  static QString DureeMinutesEnChaine(int32_t ANbMinutes);
  static QString DureeMinutesEnChaineHeuresEtMinutes(int32_t ANbMinutes);
  // The minutes of the parsed text (nearest); 0 when it does not parse.
  static int32_t DureeChaineEnMinutes(const QString& AChaine);

  // --- places
  static TypeDuree NombrePlacesEnDuree(TypeDuree ADureePlace, double ANbPlaces);
  // The whole number of places; 2147483647 for a place of exactly 0.
  static int32_t DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace);
  static TypeDuree NombrePlacesSHEnDuree(int32_t APlacesParHeure, double ANbPlaces);
  // Nearest, halves up.
  static int32_t DureeEnNombrePlacesSH(TypeDuree ADuree, int32_t APlacesParHeure);

  // --- time steps: a duration equal to a whole number of steps (tolerance
  // of the durations) is that number; otherwise, with
  // asph_ExcesSiInferieurPasHoraire, a duration of less than one step is
  // one step; otherwise down with asph_Defaut, up with asph_Exces alone,
  // down with neither.
  static int32_t DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                            TypeArrondisSelonPasHoraire ATypesArrondi);
  static TypeDuree DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                TypeArrondisSelonPasHoraire ATypesArrondi);
  static int32_t NombrePlacesArrondieSelonPasHoraire(double ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                     TypeArrondisSelonPasHoraire ATypesArrondi,
                                                     TypeDuree ADureePasHoraireDest);

  // Frees the formatters (program end, or a test that changes the units).
  static void FinaliserClasse();
};

// Weekly hours of the national files as twice the number of places of the
// base of rank AIBase, the duration rounded to its place never to zero; 0
// when no base of that rank is open.
int32_t HeuresEnDoublesPlacesArrondies(uint32_t AIBase, double AHeures);

// The grid block of the open base of rank ARang; nil when none.
TParametresGrille* GrilleDeBase(uint32_t ARang);

}  // namespace kvo
