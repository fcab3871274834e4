#pragma once
// The reasons of absence: a unique label, a colour, what an absence for the
// reason means for each kind of resource, its category in the statistics,
// and for the fifteen built-in reasons the built-in kind each stands for.
// The table records which article is each built-in reason; a built-in
// reason can be neither modified nor deleted.
#include <array>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_StatutMotif.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/Type_MotifAbsenceParDefaut.h"
#include "data/tables/Type_StatutDEP.h"

namespace kvo {

struct TypeMotifAbsenceRessource {
  uint32_t Ident;
  TColor CouleurMotif;  // red in the low byte, then green, then blue
  TypeTableauStatutsMotifs StatutMotif;
  Type_ChaineCourte25 Libelle;
  TypeStatutDEP StatutDEP;
  TypeMotifAbsenceParDefaut GenreDefaut;
};
KVO_ARTICLE(TableKVO_MotifAbsenceRessource, TypeMotifAbsenceRessource, KVO_FIELD(Ident), KVO_FIELD(CouleurMotif),
            KVO_FIELD(StatutMotif), KVO_FIELD(Libelle), KVO_FIELD(StatutDEP), KVO_FIELD(GenreDefaut))
extern template class TXiClientServeur<TypeMotifAbsenceRessource>;

template <>
struct TDescriptionRelation<TypeMotifAbsenceRessource> {
  static constexpr TypeDescriptionIndexDe<TypeMotifAbsenceRessource> Indexes[] = {{2, true, {"Libelle"}}};
};

class TXiMotifAbsenceRessource_Base : public TXiRelation_Base<TypeMotifAbsenceRessource> {
  KVO_CLASS(TXiMotifAbsenceRessource_Base, TXiRelation_Base<TypeMotifAbsenceRessource>)

 public:
  TXiMotifAbsenceRessource_Base();

  // 0 when no reason has that label.
  uint32_t NumeroArticleDeLibelle(const Type_ChaineCourte25& ALibelle);

  TIndexComparaison<TypeMotifAbsenceRessource>* FIndexParLibelle;

 protected:
  ~TXiMotifAbsenceRessource_Base() override = default;
};

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
  KVO_CLASS(TXiMotifAbsenceRessource, TXiMotifAbsenceRessource_Base)

 public:
  TXiMotifAbsenceRessource() = default;
  static TXiMotifAbsenceRessource* CreerTableIndexee() { return Create<TXiMotifAbsenceRessource>(); }

  // Records ANumero as the article of a built-in kind (0: none); a kind
  // beyond the enumeration is ignored. The numbers follow the transactions.
  void AffecterMotifStandard(TypeMotifAbsenceParDefaut AFlag, uint32_t ANumero);
  // 0 when none is recorded, or for a kind beyond the enumeration.
  uint32_t NumeroMotifStandard(TypeMotifAbsenceParDefaut AFlag) const;
  // The article exists and stands for a built-in kind (its GenreDefaut), so
  // a reason registered because its label matched but made by the user
  // stays the user's.
  bool EstUnMotifStandard(uint32_t ANumero) const;
  bool EstModifiable(uint32_t ANumero) override { return !EstUnMotifStandard(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstUnMotifStandard(ANumero); }
  // SMAucun for a missing reason or a kind beyond the five resources.
  TypeStatutMotif StatutMotif(uint32_t ANumero, TypeGenreRessource AGenreRessource) const;

  void Assign(TXiMotifAbsenceRessource* ASource);
  void Vider() override;

 protected:
  ~TXiMotifAbsenceRessource() override = default;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;

 private:
  TEnumArray<TypeMotifAbsenceParDefaut, uint32_t> FMotifsStandard{};
};

// The built-in reasons, madMaladie to madStage in order, as the table's
// initial-article manager creates them: the statuses are for Professeur,
// Groupe, Classe, PartieDivision and Salle.
struct TypeMotifAbsenceStd {
  TypeMotifAbsenceParDefaut GenreDefaut;
  const char* Libelle;
  uint8_t Rouge, Vert, Bleu;
  std::array<TypeStatutMotif, 5> Statuts;
};
extern const std::array<TypeMotifAbsenceStd, 15> cMotifsAbsenceStd;
// The reason of a built-in row, its label translated.
TypeMotifAbsenceRessource ArticleMotifAbsenceStd(const TypeMotifAbsenceStd& AModele);
constexpr TColor CouleurRVB(uint8_t ARouge, uint8_t AVert, uint8_t ABleu) {
  return TColor(uint32_t(ARouge) | uint32_t(AVert) << 8 | uint32_t(ABleu) << 16);
}

}  // namespace kvo
