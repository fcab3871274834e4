#pragma once
// The sub-items of a competence for one level: the label is unique for one
// competence and level, the code in the whole table (GetCodeUnique gives a
// free one). The teacher and staff numbers are not checked references.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_Competence.h"
#include "data/shared/TableTav_Palier.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeSousItem {
  uint32_t Ident;
  uint32_t NumeroCompetence;
  uint32_t NumeroPalier;
  QString Libelle;
  QString Code;
  uint32_t NumeroProfesseur;
  uint32_t NumeroPersonnel;
  bool EstReferenceParBO;
};
KVO_ARTICLE(TableTav_SousItem, TypeSousItem, KVO_FIELD(Ident), KVO_FIELD(NumeroCompetence), KVO_FIELD(NumeroPalier),
            KVO_FIELD(Libelle), KVO_FIELD(Code), KVO_FIELD(NumeroProfesseur), KVO_FIELD(NumeroPersonnel),
            KVO_FIELD(EstReferenceParBO))
extern template class TXiClientServeur<TypeSousItem>;

template <>
struct TDescriptionRelation<TypeSousItem> {
  static constexpr TypeDescriptionIndexDe<TypeSousItem> Indexes[] = {
      {2, false, {"NumeroCompetence", "NumeroPalier"}},
      {3, true, {"Libelle", "NumeroCompetence", "NumeroPalier"}},
      {4, true, {"Code"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCompetence", 0, false},
                                                            {"NumeroPalier", 1, false}};
};

class TXiSousItem_Base : public TXiRelation_Base<TypeSousItem> {
  KVO_CLASS(TXiSousItem_Base, TXiRelation_Base<TypeSousItem>)

 public:
  TXiSousItem_Base(TXiCompetence* ATableCompetence, TXiPalier* ATablePalier);

  uint32_t NumeroArticleDeLibelleEtCompetenceEtPalier(const QString& ALibelle, uint32_t ANumeroCompetence,
                                                      uint32_t ANumeroPalier);
  uint32_t NumeroArticleDeCode(const QString& ACode);
  // By level, then ascending number.
  TCardinalDynArray NumerosArticlesDeCompetenceNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDePalierNumero(uint32_t ANumero);

  TXiCompetence* FTableCompetence;
  TXiPalier* FTablePalier;
  TIndexComparaison<TypeSousItem>* FIndexParCompetenceEtPalier;
  TIndexComparaison<TypeSousItem>* FIndexParLibelleEtCompetenceEtPalier;
  TIndexComparaison<TypeSousItem>* FIndexParCode;

 protected:
  ~TXiSousItem_Base() override = default;
};

class TXiSousItem : public TXiSousItem_Base {
  KVO_CLASS(TXiSousItem, TXiSousItem_Base)

 public:
  using TXiSousItem_Base::TXiSousItem_Base;
  static TXiSousItem* CreerTableIndexee(TXiCompetence* ATableCompetence, TXiPalier* ATablePalier) {
    return Create<TXiSousItem>(ATableCompetence, ATablePalier);
  }

  // "competence.level.n" for the least n from 1 whose code no sub-item has.
  QString GetCodeUnique(uint32_t ANumeroCompetence, uint32_t ANumeroPalier);
  // Ascending number.
  TCardinalDynArray NumerosArticlesDeCompetenceEtPalier(uint32_t ANumeroCompetence, uint32_t ANumeroPalier);
  // The pillar's competences in their order, each with its sub-items of the level.
  TCardinalDynArray NumerosArticlesDePilierEtPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier);

 protected:
  ~TXiSousItem() override = default;
};

}  // namespace kvo
