#pragma once
// The rules of the national identifiers of guardians (and, in the timetable
// base, of pupils): plain values 0..99999 as the national system gives them,
// shifted values (plain + 100000) made by the program for a person who came
// without one, and all bits set for none. A free identifier for a person is
// looked for among the plain values; the search is bounded (each plain value
// is looked at once at most) and answers "none" when every one is taken.
// Random draws come from a generator held by the object (seedable for tests).
//
//   TRequetesSconet* r = base->FRequetesSconet;
//   bool donne;  uint32_t id = r->DeterminerIdentSconetDisponiblePourLeResponsable(numero, donne);
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Responsable.h"

namespace kvo {

inline constexpr uint32_t cDecalageIdentSconet = 100000;

class TRequetesSconet : public TRequetesXi {
  KVO_CLASS(TRequetesSconet, TRequetesXi)

 public:
  explicit TRequetesSconet(TXiResponsable* AXiResponsable);

  static bool EstValideIdentSconet(uint32_t AIdentSconet) { return AIdentSconet < cDecalageIdentSconet; }
  static bool NEstPasValoriseIdentSconet(uint32_t AIdentSconet) { return AIdentSconet == cIdentSconetNonValorise; }
  static bool EstTranslatedIdentSconet(uint32_t AIdentSconet) {
    return AIdentSconet >= cDecalageIdentSconet && AIdentSconet != cIdentSconetNonValorise;
  }
  // None stays none, a shifted value stays; a plain value is shifted.
  static uint32_t IdentSconetToTranslatedIdentSconet(uint32_t AIdentSconet);
  // None stays none; a shifted value gives its plain form.
  static uint32_t TranslatedIdentSconetToIdentSconet(uint32_t AIdentSconet);

  // Whether no guardian but ASaufNumeroResponsable holds the value (and, for
  // a plain value, its shifted form). AIdentSconetValide: only plain values.
  bool EstUnIdentSconetDisponiblePourLesResponsables(uint32_t AIdentSconet, uint32_t ASaufNumeroResponsable,
                                                     bool AIdentSconetValide);
  // The guardian's plain identifier (AttribueParSconet true), else a free
  // plain one (false): his former one, his article ident, else one drawn at
  // random; none when the guardian does not exist (flag untouched) or when
  // every plain value is taken.
  uint32_t DeterminerIdentSconetDisponiblePourLeResponsable(uint32_t ANumeroResponsable, bool& AttribueParSconet);

  // Seeds the draws (tests and benchmarks); by default seeded from the system.
  void InitialiserGenerateur(uint32_t AGraine) { FGenerateur.seed(AGraine); }

  TXiResponsable* XiResponsable() const { return FXiResponsable; }

 protected:
  ~TRequetesSconet() override = default;

  // The identifier a person has and his article ident; false when he does not exist.
  using TLireIdent = std::function<bool(uint32_t ANumero, uint32_t& AIdent, uint32_t& AIdentArticle)>;
  // Whether a value is held by someone other than ASauf.
  using TEstPris = std::function<bool(uint32_t AIdentSconet, uint32_t ASauf)>;
  // Every (value, holder) of the table, for the full walk.
  using TParcourir = std::function<void(const std::function<void(uint32_t AIdentSconet, uint32_t ANumero)>&)>;

  // The availability steps common to guardians and pupils.
  static bool EstDisponible(uint32_t AIdentSconet, uint32_t ASauf, bool AValide, const TEstPris& AEstPris);
  uint32_t Determiner(uint32_t ANumero, bool& ADonne, const TLireIdent& ALire, const TEstPris& AEstPris,
                      const TParcourir& AParcourir);

 private:
  TXiResponsable* FXiResponsable;  // not owned
  std::mt19937 FGenerateur;
};

}  // namespace kvo
