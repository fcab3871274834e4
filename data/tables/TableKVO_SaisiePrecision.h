#pragma once
// The precision entries of complex courses: for one link between a course
// and a resource and one precision group of that course, how the resource
// takes part in the group, on which weeks, with which subject, alternation
// and weighting, which partition is imposed, and the group's name.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/TableKVO_Ponderation.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/Type_FormePrecision.h"

namespace kvo {

struct TypeSaisiePrecision {
  uint32_t Ident;
  uint32_t NumeroRelationCoursRessource;  // never 0
  int32_t IndiceGroupePrecision;          // the group within the course
  TypeDomaine DomainePrecise;
  TypeFormePrecision FormePrecision;
  uint32_t NumeroPartitionImposee;  // 0: none
  int32_t PartitionPredefinie;      // with fpClassePartiePredefinie
  uint32_t NumeroMatierePrecisee;
  uint32_t NumeroAlternancePrecisee;
  uint32_t NumeroPonderationPrecisee;
  Type_ChaineCourte255 NomGroupePrecise;
};
KVO_ARTICLE(TableKVO_SaisiePrecision, TypeSaisiePrecision, KVO_FIELD(Ident), KVO_FIELD(NumeroRelationCoursRessource),
            KVO_FIELD(IndiceGroupePrecision), KVO_FIELD(DomainePrecise), KVO_FIELD(FormePrecision),
            KVO_FIELD(NumeroPartitionImposee), KVO_FIELD(PartitionPredefinie), KVO_FIELD(NumeroMatierePrecisee),
            KVO_FIELD(NumeroAlternancePrecisee), KVO_FIELD(NumeroPonderationPrecisee), KVO_FIELD(NomGroupePrecise))
extern template class TXiClientServeur<TypeSaisiePrecision>;

template <>
struct TDescriptionRelation<TypeSaisiePrecision> {
  static constexpr TypeDescriptionIndexDe<TypeSaisiePrecision> Indexes[] = {
      {2, true, {"NumeroRelationCoursRessource", "IndiceGroupePrecision"}}};
  // tables: alternations, subjects, partitions, weightings, course-resource links
  static constexpr TypeDescriptionReference References[] = {{"NumeroAlternancePrecisee", 0, false},
                                                            {"NumeroMatierePrecisee", 1, false},
                                                            {"NumeroPartitionImposee", 2, true},
                                                            {"NumeroPonderationPrecisee", 3, false},
                                                            {"NumeroRelationCoursRessource", 4, false}};
};

class TXiSaisiePrecision_Base : public TXiRelation_Base<TypeSaisiePrecision> {
  KVO_CLASS(TXiSaisiePrecision_Base, TXiRelation_Base<TypeSaisiePrecision>)

 public:
  TXiSaisiePrecision_Base(TXiAlternance* ATableAlternance, TXiMatiere* ATableMatiere, TXiPartition* ATablePartition,
                          TXiPonderation* ATablePonderation, TXiRelationCoursRessource* ATableRelationCoursRessource);

  uint32_t NumeroArticleDeRelationCoursRessourceEtIndiceGroupe(uint32_t ANumeroRelationCoursRessource,
                                                               int32_t AIndiceGroupePrecision);
  // By ascending group index.
  TCardinalDynArray NumerosArticlesDeRelationCoursRessourceNumero(uint32_t ANumero);
  // By a scan.
  TCardinalDynArray NumerosArticlesDAlternancePreciseeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMatierePreciseeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePartitionImposeeNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePonderationPreciseeNumero(uint32_t ANumero);

  TXiAlternance* FTableAlternance;
  TXiMatiere* FTableMatiere;
  TXiPartition* FTablePartition;
  TXiPonderation* FTablePonderation;
  TXiRelationCoursRessource* FTableRelationCoursRessource;
  TIndexComparaison<TypeSaisiePrecision>* FIndexParRelationCoursRessourceEtIndiceGroupe;

 protected:
  ~TXiSaisiePrecision_Base() override = default;
};

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
  KVO_CLASS(TXiSaisiePrecision, TXiSaisiePrecision_Base)

 public:
  using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;
  static TXiSaisiePrecision* CreerTableIndexee(TXiAlternance* ATableAlternance, TXiMatiere* ATableMatiere,
                                               TXiPartition* ATablePartition, TXiPonderation* ATablePonderation,
                                               TXiRelationCoursRessource* ATableRelationCoursRessource) {
    return Create<TXiSaisiePrecision>(ATableAlternance, ATableMatiere, ATablePartition, ATablePonderation,
                                      ATableRelationCoursRessource);
  }

  // The empty subject, the built-in alternation of origin OCA_Vide and the
  // neutral weighting, so that a new entry passes the reference checks once
  // its link is set.
  void InitialiserArticle(TypeSaisiePrecision& ASaisiePrecision) override;

 protected:
  ~TXiSaisiePrecision() override = default;
};

}  // namespace kvo
