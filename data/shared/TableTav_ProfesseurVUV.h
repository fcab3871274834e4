#pragma once
// The teachers as the national VUV and STS-Web files describe them,
// establishment by establishment, apart from the base's own teachers. The
// individual number is unique within an establishment; Traite marks a VUV
// teacher matched with a teacher of the base.
#include <cstdint>

#include "data/shared/TableTav_DisciplineVUV.h"
#include "data/shared/TableTav_EtablissementBase.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/Type_RessourceProfesseur.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeProfesseurVUV {
  uint32_t Ident;
  Type_ChaineCourte10 NumeroIndividu;
  uint32_t NumeroDiscipline;
  Type_ChaineCourte30 Nom;
  Type_ChaineCourte16 Prenom;
  Type_ChaineCourte5 Abreviation;
  uint32_t Sexe;  // 0 not given, 1 Mr, 2 Mrs, 3 Miss
  bool Traite;
  uint32_t NumeroEtablissementBase;
  TypeRessourceProfesseur TypeRessourceProf;
  Type_ChaineCourte50 Fonction;
};
KVO_ARTICLE(TableTav_ProfesseurVUV, TypeProfesseurVUV, KVO_FIELD(Ident), KVO_FIELD(NumeroIndividu),
            KVO_FIELD(NumeroDiscipline), KVO_FIELD(Nom), KVO_FIELD(Prenom), KVO_FIELD(Abreviation), KVO_FIELD(Sexe),
            KVO_FIELD(Traite), KVO_FIELD(NumeroEtablissementBase), KVO_FIELD(TypeRessourceProf), KVO_FIELD(Fonction))
extern template class TXiClientServeur<TypeProfesseurVUV>;

template <>
struct TDescriptionRelation<TypeProfesseurVUV> {
  static constexpr TypeDescriptionIndexDe<TypeProfesseurVUV> Indexes[] = {
      {2, false, {"NumeroEtablissementBase", "Nom", "Prenom"}},
      {3, true, {"NumeroEtablissementBase", "NumeroIndividu"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroDiscipline", 0, true},
                                                            {"NumeroEtablissementBase", 1, false}};
};

class TXiProfesseurVUV_Base : public TXiRelation_Base<TypeProfesseurVUV> {
  KVO_CLASS(TXiProfesseurVUV_Base, TXiRelation_Base<TypeProfesseurVUV>)

 public:
  TXiProfesseurVUV_Base(TXiDisciplineVUV* ATableDisciplineVUV, TXiEtablissementBase* ATableEtablissementBase);

  uint32_t NumeroArticleDEtablissementEtNumeroIndividu(uint32_t ANumeroEtablissementBase,
                                                       const Type_ChaineCourte10& ANumeroIndividu);
  // By individual number.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);

  TXiDisciplineVUV* FTableDisciplineVUV;
  TXiEtablissementBase* FTableEtablissementBase;
  TIndexComparaison<TypeProfesseurVUV>* FIndexParEtablissementNomEtPrenom;
  TIndexComparaison<TypeProfesseurVUV>* FIndexParEtablissementEtNumeroIndividu;

 protected:
  ~TXiProfesseurVUV_Base() override = default;
};

class TXiProfesseurVUV : public TXiProfesseurVUV_Base {
  KVO_CLASS(TXiProfesseurVUV, TXiProfesseurVUV_Base)

 public:
  using TXiProfesseurVUV_Base::TXiProfesseurVUV_Base;
  static TXiProfesseurVUV* CreerTableIndexee(TXiDisciplineVUV* ATableDisciplineVUV,
                                             TXiEtablissementBase* ATableEtablissementBase) {
    return Create<TXiProfesseurVUV>(ATableDisciplineVUV, ATableEtablissementBase);
  }

  // No discipline, the main establishment, an individual of the national base.
  void InitialiserArticle(TypeProfesseurVUV& AArticle) override;

 protected:
  ~TXiProfesseurVUV() override = default;
};

}  // namespace kvo
