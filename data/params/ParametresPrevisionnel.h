#pragma once
// The forecast settings block of a base ("PRV"): the preferences of the
// forecast screens, the totals of allocated and overtime hours, and the
// default head counts of classes and groups. Settings change through the
// setters, which follow the pattern of the grid block (compare, rollback
// copy, assign, command unless local); a change of a head count is also
// announced on the base's publisher, for the tables that read it.
//
//   p->SetTotalDGH(0.5);                       // command 3, unnamed Real
//   p->SetPreferencesPrev(prefs);              // command 0, only the keys that differ
#include <QString>
#include <cstdint>

#include "core/objects/Duree.h"
#include "core/objects/ParametresBase.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"

namespace kvo {

KVO_ENUM(TypeOptionColService, uint8_t, ColServicePond, ColServiceME, ColServiceHeuresVUV)
using TypeOptionsColService = TSet<TypeOptionColService>;
static_assert(sizeof(TypeOptionsColService) == 1);

// Commands and the stored block carry the set as a number: its byte in the
// low byte.
struct TMethodesOptionsColService {
  static uint32_t EnsembleEnCardinal(TypeOptionsColService AValeur) { return AValeur.Octets[0]; }
  static TypeOptionsColService CardinalEnEnsemble(uint32_t AValeur) {
    TypeOptionsColService r;
    r.Octets[0] = uint8_t(AValeur & 0xFF);
    return r;
  }
};

struct TypePreferencesPrev {
  bool CalculParClassePrev = false;
  TypeOptionsColService ColsMasquees;
  TDateTime DateDerniereRecup;
  bool operator==(const TypePreferencesPrev&) const = default;
};

// The method identifiers of the block's commands (part of the command format).
enum class TypeMethodeParametresPrevisionnel : int32_t {
  PreferencesPrev = 0,
  AffecterServicesSansDiscipline = 1,
  TenirCompteIndisposRepartition = 2,
  TotalDGH = 3,
  TotalHS = 4,
  NombreElevesParClasseParDefaut = 5,
  NombreElevesParGroupeParDefaut = 6,
};

class TParametresPrevisionnel : public TParametresBase {
  KVO_CLASS(TParametresPrevisionnel, TParametresBase)

 public:
  TParametresPrevisionnel() { Initialiser(); }
  // No preference, services need their discipline, unavailabilities count,
  // no hours, 30 pupils per class and 15 per group; no command.
  void Initialiser() override;

  void SetPreferencesPrev(const TypePreferencesPrev& AValeur);
  void SetAffecterServicesSansDiscipline(bool AValeur);
  void SetTenirCompteIndisposRepartition(bool AValeur);
  // The reals are compared exactly: any difference is a change.
  void SetTotalDGH(double AValeur);
  void SetTotalHS(double AValeur);
  void SetNombreElevesParClasseParDefaut(uint32_t AValeur);
  void SetNombreElevesParGroupeParDefaut(uint32_t AValeur);

  // Unknown identifiers are ignored; a missing required value raises
  // EExceptionLectureFichier "Nom de paramètres inconnu".
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const TypePreferencesPrev& PreferencesPrev() const { return FPreferencesPrev; }
  TypeDuree GetTotalDGH() const { return TypeDuree(FValeurTotalDGH); }
  TypeDuree GetTotalHS() const { return TypeDuree(FValeurTotalHS); }

  TypePreferencesPrev FPreferencesPrev;
  bool FAffecterServicesSansDiscipline = false;
  bool FTenirCompteIndisposRepartition = true;
  double FValeurTotalDGH = 0;
  double FValeurTotalHS = 0;
  uint32_t FNombreElevesParClasseParDefaut = 30;
  uint32_t FNombreElevesParGroupeParDefaut = 15;

 protected:
  ~TParametresPrevisionnel() override = default;

 private:
  template <class F>
  void Envoyer(TypeMethodeParametresPrevisionnel AMethode, F&& AValeurs);
};

}  // namespace kvo
