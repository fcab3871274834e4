#pragma once
// The weekly grid block of a base ("GRL"): how a day is cut into sequences
// and places, which days are open, the half-board period and its four
// services, the two inter-class breaks, the free half-days, and the figures
// derived from them that the whole program reads (places per day and week,
// durations in minutes). Settings change through the setters only: a setter
// compares, keeps a rollback copy in the open transactions, assigns and,
// unless the base is managed locally, sends a command that
// TraiterCommandeModification replays through the same setter. It also
// answers the day, date and place conversions of the grid.
//
//   g->SetSequencesParJour(8);                     // command 1, derived figures recomputed
//   g->SetDemiPensionServiceEffectif(2, 120);      // command 12 {"NS" 2, "EF" 120}
//   g->DateEnJourKVO(date);                        // open-day number of a date
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/objects/ParametresBase.h"
#include "core/rtl/DateTime.h"
#include "data/objects/ParametresSelonPays.h"
#include "data/objects/Type_Grille.h"
#include "data/shared/Type_InfoGrilleCalcul.h"
#include "data/shared/Type_InterClasse.h"
#include "data/shared/Type_JoursSemaine.h"

namespace kvo {

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresGrille : int32_t {
  PlacesParSequence = 0,
  SequencesParJour = 1,
  DureeSequence = 2,
  PremierJourSemaine = 4,
  DemiPensionServiceRemplissage = 9,
  DemiPensionServiceActif = 10,
  DemiPensionServicesInactifFrom = 11,
  DemiPensionServiceEffectif = 12,
  DemiPensionServiceDebutFin = 13,
  DemiPensionDebutFin = 14,
  DemiPensionActivations = 15,
  JourneeContinue = 16,
  JoursConcernesDemiPension = 17,
  InterClasseActive = 18,
  InterClassePlace = 19,
  JoursLibres = 20,
  AvecHeuresPleinesApresMidi = 21,
  GrilleImposeeparKVO = 22,
  JoursOuvres = 23,
};

class TParametresGrille : public TParametresBase {
  KVO_CLASS(TParametresGrille, TParametresBase)

 public:
  // --- starting values: assigned directly, no rollback copy, no command

  // InitialiserParametresGrille with the new-base values of the country.
  void Initialiser() override;
  // The five grid values, then the defaults of every other setting; ends
  // with the derived figures recomputed.
  void InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametresGrille);
  // Without argument: the half-board reset (the period from the places of
  // the day, all four services reset).
  void InitialiserDemiPension();
  void InitialiserDemiPension(const TypeDemiPension& ADemiPension) { FDemiPension = ADemiPension; }
  void InitialiserJoursConcernesDemiPension(const TypeTableauJours& AJours) { FJoursConcernesDemiPension = AJours; }
  void InitialiserInterClasse(const TypeInterClasse& AInterClasse) { FInterClasse = AInterClasse; }
  void InitialiserJoursLibres(const TypeDemiJoursLibres& AJoursLibres) { FJoursLibres = AJoursLibres; }
  // These four recompute the derived figures, but the first day.
  void InitialiserSequencesParJour(uint32_t AValeur);
  void InitialiserPlacesParSequence(uint32_t AValeur);
  void InitialiserDureeSequence(TypeDuree AValeur);
  void InitialiserJoursOuvres(const TypeJoursOuvres& AValeur);
  void InitialiserPremierJourSemaine(uint32_t AValeur) { FPremierJourSemaine = AValeur; }

  // --- setters (service 0 to 3, week 1 to 52, day 0 to 6, break 1 or 2,
  // half-day 0 or 1: another value raises ERangeError before any change)

  void SetPlacesParSequence(uint32_t AValeur);
  void SetSequencesParJour(uint32_t AValeur);
  void SetDureeSequence(TypeDuree AValeur);
  void SetPremierJourSemaine(uint32_t AValeur);
  void SetDemiPensionServiceRemplissage(uint32_t AService, uint32_t ASemaine, uint32_t AValeur, uint32_t AJour);
  // One command per cell that differs (the whole array when local).
  void SetDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur);
  void SetDemiPensionServiceActif(uint32_t AService, bool AValeur);
  // Deactivates services AService to 3; nothing when none of them is active.
  void SetDemiPensionServicesInactifFrom(uint32_t AService);
  void SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur);
  void SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin);
  void SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin);
  void SetDemiPensionActivations(bool AActivation, bool AActivationRepartition);
  // Switched on, resets the half-board settings first.
  void SetJourneeContinue(bool AValeur);
  void SetJoursConcernesDemiPension(uint32_t AJour, bool AValeur);
  void SetInterClasseActive(uint32_t AInterClasse, bool AValeur);
  void SetInterClassePlace(uint32_t AInterClasse, uint8_t AValeur);
  void SetJoursLibres(uint32_t ADemiJour, uint32_t AJour, bool AValeur);
  void SetAvecHeuresPleinesApresMidi(bool AValeur);
  void SetGrilleImposeeparKVO(bool AValeur);
  // Recomputes the derived figures even when nothing changed.
  void SetJoursOuvres(const TypeJoursOuvres& AValeur);

  // Replays a command; selectors out of range and unknown identifiers are
  // ignored (the former with a journal entry); a missing required value
  // raises EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // The open days first; the other figures only when the sequences, the
  // places and the open days are all non-zero (else they keep their values).
  void MettreAJourLesChampsCalcules();

  // --- day numbering: calendar (1 = Sunday ... 7 = Saturday), grid week
  // ("Hebdo", 0 to 6 from the first day), open days ("KVO", 0 to
  // FJoursParSemaine - 1)

  uint32_t JourCalendaireEnJourHebdo(uint32_t AJourCalendaire) const;
  uint32_t JourHebdoEnJourCalendaire(uint32_t AJourHebdo) const;
  uint32_t DateEnJourHebdo(TDateTime ADate) const;
  uint32_t JourHebdoEnJourKvO(uint32_t AJourHebdo) const;
  // A closed day: ATrouve false and 4294967295.
  uint32_t JourHebdoEnJourKvO(uint32_t AJourHebdo, bool& ATrouve) const;
  uint32_t DateEnJourKVO(TDateTime ADate) const;
  // AJourKVO itself when there are not that many open days.
  uint32_t JourKVOEnJourHebdo(uint32_t AJourKVO) const;
  uint32_t JourKVOEnJourCalendaire(uint32_t AJourKVO) const;
  // From a day numbered from Monday (0 = Monday).
  uint32_t JourHebdoLundiEnJourHebdo(uint32_t AJourHebdoLundi) const;
  // -1 when no day is open.
  int32_t DernierJourOuvreDeLaSemaineHebdo() const;
  int32_t DernierJourOuvreDeLaSemaineCalendaire() const;

  // --- dates. The four walks raise EArgumentException when no day is open
  // or the first day is not 1 to 7, instead of searching for ever.

  bool EstUnJourOuvre(TDateTime ADate) const;
  TDateTime DatePlusXJoursOuvres(uint32_t ANbJours, TDateTime ADate) const;
  TDateTime DateMoinsXJoursOuvres(uint32_t ANbJours, TDateTime ADate) const;
  TDateTime DateDebutSemaineDeLaDate(TDateTime ADate) const;
  TDateTime DateFinSemaineDeLaDate(TDateTime ADate) const;
  uint32_t NombreJoursOuvres(TDateTime ADebut, TDateTime AFin) const;

  // --- durations and places

  int32_t DureeEnSequencesEntieres(TypeDuree ADuree) const;
  int32_t NombreSequencesMaxDansUnJour() const;
  TypeDuree NombrePlacesEnDuree(double ANbPlaces) const;
  int32_t DureeEnNombrePlaces(TypeDuree ADuree) const;
  void ExtractInfosBase(TypeInfoGrilleCalcul& AInfos) const;
  TypeInfoGrilleCalcul ExtractInfosBase() const;

  // A place of the timetable week (open days only) in a free half-day.
  bool LaPlaceEstDansDemiJNonTravaillee(uint32_t APlace) const;
  // Days 0 to FJoursParSemaine - 1 concerned by half-board.
  TypeJoursSemaine JoursSemaine_DemiPension() const;

  // --- settings
  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  uint32_t FPremierJourSemaine = 0;
  TypeJoursOuvres FJoursOuvres{};
  TypeDemiPension FDemiPension;
  bool FJourneeContinue = false;
  TypeTableauJours FJoursConcernesDemiPension{};
  TypeInterClasse FInterClasse{};
  TypeDemiJoursLibres FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparKVO = false;

  // --- derived (MettreAJourLesChampsCalcules)
  uint32_t FJoursParSemaine = 0;
  uint32_t FJoursParSemaineMoins1 = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FPlacesParJourMoins1 = 0;
  TypeDuree FDureePlace;
  uint32_t FPlacesParSemaine = 0;
  uint32_t FPlacesParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaine = 0;
  int32_t FDureeSequenceEnMinutes = 0;
  int32_t FDureePlaceEnMinutes = 0;
  uint32_t FPlacesParSemaineComplete = 0;
  uint32_t FPlaceDemiJournee = 0;

 protected:
  ~TParametresGrille() override = default;

 private:
  TypeServiceDemiPension& Service(uint32_t AService);
  // Sends the command when the base is not managed locally (builds the
  // values only then).
  template <class F>
  void Envoyer(TypeMethodeParametresGrille AMethode, F&& AValeurs);
  // The four walks need an open day and a first day from 1 to 7.
  void VerifierMarche() const;
};

}  // namespace kvo
