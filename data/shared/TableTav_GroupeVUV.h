#pragma once
// The groups as the national VUV files describe them, establishment by
// establishment; the name is unique within an establishment. The base's
// groups point to theirs; Traite marks a VUV group matched with one.
#include <cstdint>

#include "data/shared/TableTav_Contrat.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeGroupeVUV {
  uint32_t Ident;
  Type_ChaineCourte16 Nom;
  uint32_t Effectif;
  bool Traite;
  Type_ChaineCourte4 ANFF;
  uint32_t NumeroEtablissementBase;
  uint32_t NumeroContrat;
};
KVO_ARTICLE(TableTav_GroupeVUV, TypeGroupeVUV, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Effectif),
            KVO_FIELD(Traite), KVO_FIELD(ANFF), KVO_FIELD(NumeroEtablissementBase), KVO_FIELD(NumeroContrat))
extern template class TXiClientServeur<TypeGroupeVUV>;

template <>
struct TDescriptionRelation<TypeGroupeVUV> {
  static constexpr TypeDescriptionIndexDe<TypeGroupeVUV> Indexes[] = {{2, true, {"NumeroEtablissementBase", "Nom"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroContrat", 0, false},
                                                            {"NumeroEtablissementBase", 1, false}};
};

class TXiGroupeVUV_Base : public TXiRelation_Base<TypeGroupeVUV> {
  KVO_CLASS(TXiGroupeVUV_Base, TXiRelation_Base<TypeGroupeVUV>)

 public:
  TXiGroupeVUV_Base(TXiContrat* ATableContrat, TXiEtablissementBase* ATableEtablissementBase);

  uint32_t NumeroArticleDEtablissementBaseEtNom(uint32_t ANumeroEtablissementBase, const Type_ChaineCourte16& ANom);
  // By name.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeContratNumero(uint32_t ANumero);

  TXiContrat* FTableContrat;
  TXiEtablissementBase* FTableEtablissementBase;
  TIndexComparaison<TypeGroupeVUV>* FIndexParEtablissementBaseEtNom;

 protected:
  ~TXiGroupeVUV_Base() override = default;
};

class TXiGroupeVUV : public TXiGroupeVUV_Base {
  KVO_CLASS(TXiGroupeVUV, TXiGroupeVUV_Base)

 public:
  using TXiGroupeVUV_Base::TXiGroupeVUV_Base;
  static TXiGroupeVUV* CreerTableIndexee(TXiContrat* ATableContrat, TXiEtablissementBase* ATableEtablissementBase) {
    return Create<TXiGroupeVUV>(ATableContrat, ATableEtablissementBase);
  }

  // The main establishment and the empty contract.
  void InitialiserArticle(TypeGroupeVUV& AArticle) override;

 protected:
  ~TXiGroupeVUV() override = default;
};

}  // namespace kvo
