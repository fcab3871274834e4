#pragma once
// The calculator settings block of a timetable base ("CALC"): the weights
// of the placement preferences, the ranges of the multi-calculation
// criteria, the fortnight options, the limits of daily subject weights, the
// days to ignore, the relaxations of the constraints, the diagnostics not to
// apply and the optimiser's priorities. Setters follow the settings-block
// pattern (compare, rollback copy, assign, command unless local); a setter
// whose record travels as several keys sends its selector and only the keys
// that differ, and does nothing when none differs.
//
//   c->SetOptionCalcul(TypeGenreOption::TrouProf, -20);     // command 0 {"GR" 2, "VL" -20}
//   c->SetOptionMultiCalcul(3, debut, fin, 5);              // command 1 {"CR" 3, "PS" 5}
#include <cstdint>

#include "core/objects/ParametresBase.h"
#include "data/objects/ParametresGrille.h"
#include "data/params/Type_ParametresCalculateur.h"
#include "data/shared/Type_JoursSemaine.h"

namespace kvo {

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresCalculateur : int32_t {
  OptionCalcul = 0,
  OptionMultiCalcul = 1,
  RegrouperAutourDemiPension = 2,
  OptionsCalculQuinzaines = 3,
  InfosPoids = 5,
  JourneesAIgnorer = 6,
  RepartitionServicesDP = 7,
  RegroupementRencontres = 8,
  MaxContraintesParRessource = 9,
  IndispANePasAppliquer = 10,
  Assouplissement = 11,
  ViolationsActives = 12,
  EtalerCoursSurSemaine = 13,
  AutoriserDepassementSeuils = 14,
  PrioritesOptimisation = 15,
};

class TParametresCalculateur : public TParametresBase {
  KVO_CLASS(TParametresCalculateur, TParametresBase)

 public:
  // AParametresGrille (not owned) gives the default daily weight limit.
  explicit TParametresCalculateur(TParametresGrille* AParametresGrille = nullptr);

  // The country's weights without the stupid half-hour, its grouping around
  // the lunch break and spreading, a weight limit of ten per sequence of the
  // day, services spread, meetings grouped by parent, nothing relaxed, both
  // priority lists free half-days, gaps, isolated hours. The multi-calculation
  // ranges, the diagnostics not to apply and the threshold overrun are left
  // as they are.
  void Initialiser() override;

  // --- setters (kind 0 to 10, criterion 1 to 9: another value raises
  // ERangeError before any change)

  void SetOptionCalcul(TypeGenreOption AGenre, int32_t AVal);
  void SetOptionMultiCalcul(uint32_t ACritere, int32_t ADebut, int32_t AFin, int32_t APas);
  void SetRegrouperAutourDemiPension(bool AValeur);
  void SetOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AValeur);
  void SetInfosPoids(const TypeInfosPoids& AValeur);
  void SetJourneesAIgnorer(TypeJoursSemaine AValeur);
  void SetRepartitionServicesDP(bool AValeur);
  void SetRegroupementRencontres(TypeRegroupementRencontre AValeur);
  void SetMaxContraintesParRessource(uint32_t AValeur);
  // Compared as whole sets; the command carries the five-bit number, so the
  // other members stay in memory only.
  void SetIndispANePasAppliquer(const TypeDiagnostics& AValeur);
  void SetAssouplissement(TypeGenreAssouplissement AGenre, const TypeAssouplissement& AAssoup);
  void SetViolationsActives(bool AValeur);
  void SetEtalerCoursSurSemaine_Optim(bool AValeur);
  void SetAutoriserDepassementSeuils(bool AValeur);
  void SetPrioritesOptimisation(TypeTypeOptim AGenre, const TypeListePrioOptim& AListe);

  // --- grouped operations

  void SetOptionsCalcul(const TypeOptions& AValeur);
  void SetOptionsMultiCalcul(const TypeOptionsMultiCalcul& AValeur);
  // Copies the array directly: no comparison, rollback copy or command (the
  // reading of older files).
  void SetAssouplissements(const TypeTableauAssouplissements& AValeur) { FAssouplissements = AValeur; }
  // Secondary when the grouping and free-day weights are the country's
  // secondary ones, default when they are its default weights, else custom.
  TypeStatutOptionsEtalementCours GetStatutOptionsEtalementCours() const;
  // The grouping and free-day weights: the country's secondary ones when
  // APourProfs is its box state, else its defaults.
  void EtalerCoursSurSemaine_Auto(bool APourProfs, bool APourClasses);

  // Replays a command. A kind, criterion, list or priority choice out of
  // range leaves the command out with a journal entry; unknown identifiers
  // are ignored; a missing required value raises EExceptionLectureFichier
  // "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const TypeBornesMultiCalcul& OptionMultiCalcul(uint32_t ACritere) const;
  TParametresGrille* ParametresGrille() const { return FParametresGrille; }

  TParametresGrille* FParametresGrille;  // not owned
  TypeOptions FOptionsCalcul{};
  TypeOptionsMultiCalcul FOptionsMultiCalcul{};
  bool FRegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  TypeInfosPoids FInfosPoids;
  TypeJoursSemaine FJourneesAIgnorer;
  bool FRepartitionServicesDP = true;
  TypeRegroupementRencontre FRegroupementRencontres;
  uint32_t FMaxContraintesParRessource = 0;
  TypeDiagnostics FIndispANePasAppliquer;
  TypeTableauAssouplissements FAssouplissements{};
  bool FViolationsActives = false;
  bool FEtalerCoursSurSemaine = false;
  bool FAutoriserDepassementSeuils = false;
  TypePrioritesOptimisation FPrioritesOptimisation{};

 protected:
  ~TParametresCalculateur() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresCalculateur AMethode, F&& AValeurs);
};

}  // namespace kvo
