#pragma once
// The forecast's structures: per level and subject the structures to open
// (their whole description is their key), the discipline teaching each class
// or group structure, the subject-MEF links a structure comes from, the MEFs
// of each forecast class with its headcount there, and the services making
// up each structure of the forecast classes.
#include <cstdint>

#include "data/shared/TableTav_ClassePrev.h"
#include "data/shared/TableTav_StructureClassePrev.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_MEF.h"
#include "data/tables/TableKVO_ServicePrevisionnel.h"

namespace kvo {

KVO_ENUM(TypeGenreStructure, uint8_t, GS_Classe, GS_Groupe)

struct TypeStructurePRV {
  uint32_t Ident;
  uint32_t NumeroNiveau;
  uint32_t NumeroMatiere;
  uint32_t NumeroSousMatiere;
  uint32_t NumeroDiscipline;
  uint32_t NumeroPonderation;
  TypeDuree DureeMEF;
  uint32_t EffectifReel;
  uint32_t NombreClasses;
  uint32_t NombreGroupes;
  TypeGenreDureePrev GenreDuree;
  TypeModaliteDElection Modalite;
};
KVO_ARTICLE(TableKVO_StructurePRV, TypeStructurePRV, KVO_FIELD(Ident), KVO_FIELD(NumeroNiveau),
            KVO_FIELD(NumeroMatiere), KVO_FIELD(NumeroSousMatiere), KVO_FIELD(NumeroDiscipline),
            KVO_FIELD(NumeroPonderation), KVO_FIELD(DureeMEF), KVO_FIELD(EffectifReel), KVO_FIELD(NombreClasses),
            KVO_FIELD(NombreGroupes), KVO_FIELD(GenreDuree), KVO_FIELD(Modalite))
extern template class TXiClientServeur<TypeStructurePRV>;

struct TypeRelationDisciplineStructurePRV {
  uint32_t Ident;
  uint32_t NumeroStructure;
  uint32_t IndiceStructure;   // 1 to the number of structures of its kind
  uint32_t NumeroDiscipline;  // 0: the default discipline
  TypeGenreStructure GenreStructure;
};
KVO_ARTICLE(TableKVO_RelationDisciplineStructurePRV, TypeRelationDisciplineStructurePRV, KVO_FIELD(Ident),
            KVO_FIELD(NumeroStructure), KVO_FIELD(IndiceStructure), KVO_FIELD(NumeroDiscipline),
            KVO_FIELD(GenreStructure))
extern template class TXiClientServeur<TypeRelationDisciplineStructurePRV>;

struct TypeRelationStructureMatiereMEF {
  uint32_t Ident;
  uint32_t NumeroStructure;
  uint32_t NumeroRelationMatiereMEF;
};
KVO_ARTICLE(TableKVO_RelationStructureMatiereMEF, TypeRelationStructureMatiereMEF, KVO_FIELD(Ident),
            KVO_FIELD(NumeroStructure), KVO_FIELD(NumeroRelationMatiereMEF))
extern template class TXiClientServeur<TypeRelationStructureMatiereMEF>;

struct TypeRelationClassePrevMef {
  uint32_t Ident;
  uint32_t NumeroClassePrev;
  uint32_t NumeroMEF;
  uint32_t Effectif;
};
KVO_ARTICLE(TableKVO_RelationClassePrevMef, TypeRelationClassePrevMef, KVO_FIELD(Ident), KVO_FIELD(NumeroClassePrev),
            KVO_FIELD(NumeroMEF), KVO_FIELD(Effectif))
extern template class TXiClientServeur<TypeRelationClassePrevMef>;

struct TypeRelationStructureServiceClassePrev {
  uint32_t Ident;
  uint32_t NumeroStructure;  // a structure of the forecast classes
  uint32_t NumeroService;
};
KVO_ARTICLE(TableKVO_RelationStructureServiceClassePrev, TypeRelationStructureServiceClassePrev, KVO_FIELD(Ident),
            KVO_FIELD(NumeroStructure), KVO_FIELD(NumeroService))
extern template class TXiClientServeur<TypeRelationStructureServiceClassePrev>;

template <>
struct TDescriptionRelation<TypeStructurePRV> {
  static constexpr TypeDescriptionIndexDe<TypeStructurePRV> Indexes[] = {
      {2,
       true,
       {"NumeroNiveau", "NumeroMatiere", "Modalite", "NumeroSousMatiere", "NumeroDiscipline", "GenreDuree", "DureeMEF",
        "NumeroPonderation"}},
      {3, false, {"NumeroMatiere"}}};
  // tables: disciplines, subjects, levels, weightings
  static constexpr TypeDescriptionReference References[] = {{"NumeroDiscipline", 0, true},
                                                            {"NumeroMatiere", 1, false},
                                                            {"NumeroSousMatiere", 1, false},
                                                            {"NumeroNiveau", 2, true},
                                                            {"NumeroPonderation", 3, false}};
};
template <>
struct TDescriptionRelation<TypeRelationDisciplineStructurePRV> {
  static constexpr TypeDescriptionIndexDe<TypeRelationDisciplineStructurePRV> Indexes[] = {
      {2, true, {"NumeroStructure", "GenreStructure", "IndiceStructure"}}, {3, false, {"NumeroDiscipline"}}};
  // tables: disciplines, forecast structures
  static constexpr TypeDescriptionReference References[] = {{"NumeroDiscipline", 0, true},
                                                            {"NumeroStructure", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationStructureMatiereMEF> {
  static constexpr TypeDescriptionIndexDe<TypeRelationStructureMatiereMEF> Indexes[] = {
      {2, true, {"NumeroStructure", "NumeroRelationMatiereMEF"}},
      {3, false, {"NumeroRelationMatiereMEF", "NumeroStructure"}}};
  // tables: subject-MEF links, forecast structures
  static constexpr TypeDescriptionReference References[] = {{"NumeroRelationMatiereMEF", 0, false},
                                                            {"NumeroStructure", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationClassePrevMef> {
  static constexpr TypeDescriptionIndexDe<TypeRelationClassePrevMef> Indexes[] = {
      {2, true, {"NumeroClassePrev", "NumeroMEF"}}, {3, false, {"NumeroMEF", "NumeroClassePrev"}}};
  // tables: forecast classes, MEFs
  static constexpr TypeDescriptionReference References[] = {{"NumeroClassePrev", 0, false}, {"NumeroMEF", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationStructureServiceClassePrev> {
  static constexpr TypeDescriptionIndexDe<TypeRelationStructureServiceClassePrev> Indexes[] = {
      {2, true, {"NumeroStructure", "NumeroService"}}, {3, false, {"NumeroService", "NumeroStructure"}}};
  // tables: services, structures of the forecast classes
  static constexpr TypeDescriptionReference References[] = {{"NumeroService", 0, false},
                                                            {"NumeroStructure", 1, false}};
};

// --- forecast structures

class TXiStructurePRV_Base : public TXiRelation_Base<TypeStructurePRV> {
  KVO_CLASS(TXiStructurePRV_Base, TXiRelation_Base<TypeStructurePRV>)

 public:
  TXiStructurePRV_Base(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere, TXiNiveau* ATableNiveau,
                       TXiPonderation* ATablePonderation);

  // The eight key values in the index's order.
  uint32_t NumeroArticleDeNiveauEtMatiere(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                          TypeModaliteDElection AModalite, uint32_t ANumeroSousMatiere,
                                          uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree,
                                          TypeDuree ADureeMEF, uint32_t ANumeroPonderation);
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeNiveauNumero(uint32_t ANumero);
  // By a scan (ascending number).
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeSousMatiereNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDePonderationNumero(uint32_t ANumero);

  TXiDiscipline* FTableDiscipline;
  TXiMatiere* FTableMatiere;
  TXiNiveau* FTableNiveau;
  TXiPonderation* FTablePonderation;
  TIndexComparaison<TypeStructurePRV>* FIndexParNiveauEtMatiere;
  TIndexComparaison<TypeStructurePRV>* FIndexParMatiere;

 protected:
  ~TXiStructurePRV_Base() override = default;
};

class TXiStructurePRV : public TXiStructurePRV_Base {
  KVO_CLASS(TXiStructurePRV, TXiStructurePRV_Base)

 public:
  using TXiStructurePRV_Base::TXiStructurePRV_Base;
  static TXiStructurePRV* CreerTableIndexee(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere,
                                            TXiNiveau* ATableNiveau, TXiPonderation* ATablePonderation) {
    return Create<TXiStructurePRV>(ATableDiscipline, ATableMatiere, ATableNiveau, ATablePonderation);
  }
  void InitialiserArticle(TypeStructurePRV& AStructurePRV) override;
  // 0 for a missing structure.
  uint32_t NombreStructureDuGenre(uint32_t ANumero, TypeGenreStructure AGenre) const;

 protected:
  ~TXiStructurePRV() override = default;
};

// --- disciplines of the class and group structures

class TXiRelationDisciplineStructurePRV_Base : public TXiRelation_Base<TypeRelationDisciplineStructurePRV> {
  KVO_CLASS(TXiRelationDisciplineStructurePRV_Base, TXiRelation_Base<TypeRelationDisciplineStructurePRV>)

 public:
  TXiRelationDisciplineStructurePRV_Base(TXiDiscipline* ATableDiscipline, TXiStructurePRV* ATableStructurePRV);

  uint32_t NumeroArticleDeStructure(uint32_t ANumeroStructure, TypeGenreStructure AGenreStructure,
                                    uint32_t AIndiceStructure);
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);
  // By kind, then rank.
  TCardinalDynArray NumerosArticlesDeStructureNumero(uint32_t ANumero);

  TXiDiscipline* FTableDiscipline;
  TXiStructurePRV* FTableStructurePRV;
  TIndexComparaison<TypeRelationDisciplineStructurePRV>* FIndexParStructure;
  TIndexComparaison<TypeRelationDisciplineStructurePRV>* FIndexParDiscipline;

 protected:
  ~TXiRelationDisciplineStructurePRV_Base() override = default;
};

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
  KVO_CLASS(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base)

 public:
  using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;
  static TXiRelationDisciplineStructurePRV* CreerTableIndexee(TXiDiscipline* ATableDiscipline,
                                                              TXiStructurePRV* ATableStructurePRV) {
    return Create<TXiRelationDisciplineStructurePRV>(ATableDiscipline, ATableStructurePRV);
  }
  // The structure's records of the default discipline (0) or of ANumeroDiscipline.
  TCardinalDynArray GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(uint32_t ANumeroStructurePRV,
                                                                             uint32_t ANumeroDiscipline);
  // The same over the subject's structures, in their index order.
  TCardinalDynArray GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(uint32_t ANumeroMatiere,
                                                                        uint32_t ANumeroDiscipline);

 protected:
  ~TXiRelationDisciplineStructurePRV() override = default;
};

// --- subject-MEF links of the structures

class TXiRelationStructureMatiereMEF_Base : public TXiRelation_Base<TypeRelationStructureMatiereMEF> {
  KVO_CLASS(TXiRelationStructureMatiereMEF_Base, TXiRelation_Base<TypeRelationStructureMatiereMEF>)

 public:
  TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ATableRelationMatiereMEF,
                                      TXiStructurePRV* ATableStructurePRV);

  uint32_t NumeroArticleDeStructureEtRelation(uint32_t ANumeroStructure, uint32_t ANumeroRelationMatiereMEF);
  TCardinalDynArray NumerosArticlesDeRelationMatiereMEFNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeStructureNumero(uint32_t ANumero);
  TCardinalDynArray NumerosRelationsMatiereMEFDeStructureNumero(uint32_t ANumero);
  TCardinalDynArray NumerosStructuresDeRelationMatiereMEFNumero(uint32_t ANumero);

  TXiRelationMatiereMEF* FTableRelationMatiereMEF;
  TXiStructurePRV* FTableStructurePRV;
  TIndexComparaison<TypeRelationStructureMatiereMEF>* FIndexParStructureEtRelation;
  TIndexComparaison<TypeRelationStructureMatiereMEF>* FIndexParRelationEtStructure;

 protected:
  ~TXiRelationStructureMatiereMEF_Base() override = default;
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
  KVO_CLASS(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)

 public:
  using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;
  static TXiRelationStructureMatiereMEF* CreerTableIndexee(TXiRelationMatiereMEF* ATableRelationMatiereMEF,
                                                           TXiStructurePRV* ATableStructurePRV) {
    return Create<TXiRelationStructureMatiereMEF>(ATableRelationMatiereMEF, ATableStructurePRV);
  }
  uint32_t NumeroParStructureEtRelation(uint32_t ANumeroStructurePRV, uint32_t ANumeroRelationMatiereMEF) {
    return NumeroArticleDeStructureEtRelation(ANumeroStructurePRV, ANumeroRelationMatiereMEF);
  }
  // One entry per relation (a MEF may repeat); each link read with Get.
  TCardinalDynArray NumerosMEFDeStructurePRVNumero(uint32_t ANumeroStructure);
  bool StructurePRVNumeroLieeARelationUnique(uint32_t ANumeroStructurePRV);

 protected:
  ~TXiRelationStructureMatiereMEF() override = default;
};

// --- MEFs of the forecast classes

class TXiRelationClassePrevMef_Base : public TXiRelation_Base<TypeRelationClassePrevMef> {
  KVO_CLASS(TXiRelationClassePrevMef_Base, TXiRelation_Base<TypeRelationClassePrevMef>)

 public:
  TXiRelationClassePrevMef_Base(TXiClassePrev* ATableClassePrev, TXiMEF* ATableMEF);

  uint32_t NumeroArticleDeClassePrevEtMEF(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF);
  TCardinalDynArray NumerosArticlesDeClassePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero);
  TCardinalDynArray NumerosMEFDeClassePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosClassesPrevDeMEFNumero(uint32_t ANumero);

  TXiClassePrev* FTableClassePrev;
  TXiMEF* FTableMEF;
  TIndexComparaison<TypeRelationClassePrevMef>* FIndexParClassePrevEtMEF;
  TIndexComparaison<TypeRelationClassePrevMef>* FIndexParMEFEtClassePrev;

 protected:
  ~TXiRelationClassePrevMef_Base() override = default;
};

class TXiRelationClassePrevMef : public TXiRelationClassePrevMef_Base {
  KVO_CLASS(TXiRelationClassePrevMef, TXiRelationClassePrevMef_Base)

 public:
  using TXiRelationClassePrevMef_Base::TXiRelationClassePrevMef_Base;
  static TXiRelationClassePrevMef* CreerTableIndexee(TXiClassePrev* ATableClassePrev, TXiMEF* ATableMEF) {
    return Create<TXiRelationClassePrevMef>(ATableClassePrev, ATableMEF);
  }
  uint32_t NumeroArticleParClassePrevEtMEF(uint32_t ANumeroClassePrev, uint32_t ANumeroMef) {
    return NumeroArticleDeClassePrevEtMEF(ANumeroClassePrev, ANumeroMef);
  }
  uint32_t EffectifDeLaClassePrevNumeroDansLeMefNumero(uint32_t ANumeroClassePrev, uint32_t ANumeroMef);
  // Over all its MEFs.
  uint32_t EffectifDeLaClassePrevNumero(uint32_t ANumeroClassePrev);

 protected:
  ~TXiRelationClassePrevMef() override = default;
};

// --- services of the structures of the forecast classes

class TXiRelationStructureServiceClassePrev_Base : public TXiRelation_Base<TypeRelationStructureServiceClassePrev> {
  KVO_CLASS(TXiRelationStructureServiceClassePrev_Base, TXiRelation_Base<TypeRelationStructureServiceClassePrev>)

 public:
  TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel* ATableServicePrevisionnel,
                                             TXiStructureClassePrev* ATableStructureClassePrev);

  uint32_t NumeroArticleDeRelationsStructureServiceClasseParStructureEtService(uint32_t ANumeroStructure,
                                                                               uint32_t ANumeroService);
  TCardinalDynArray NumerosArticlesDeServiceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeStructureNumero(uint32_t ANumero);
  TCardinalDynArray NumerosServicesDeStructureNumero(uint32_t ANumero);
  TCardinalDynArray NumerosStructuresDeServiceNumero(uint32_t ANumero);

  TXiServicePrevisionnel* FTableServicePrevisionnel;
  TXiStructureClassePrev* FTableStructureClassePrev;
  TIndexComparaison<TypeRelationStructureServiceClassePrev>*
      FIndexParRelationsStructureServiceClasseParStructureEtService;
  TIndexComparaison<TypeRelationStructureServiceClassePrev>*
      FIndexParRelationsStructureServicePrevParServiceEtStructure;

 protected:
  ~TXiRelationStructureServiceClassePrev_Base() override = default;
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
  KVO_CLASS(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)

 public:
  using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;
  static TXiRelationStructureServiceClassePrev* CreerTableIndexee(TXiServicePrevisionnel* ATableServicePrevisionnel,
                                                                  TXiStructureClassePrev* ATableStructureClassePrev) {
    return Create<TXiRelationStructureServiceClassePrev>(ATableServicePrevisionnel, ATableStructureClassePrev);
  }
  // Ascending; the existing structures of that discipline.
  TCardinalDynArray NumerosStructuresClassePrevDeServiceEtDiscipline(uint32_t ANumeroService,
                                                                     uint32_t ANumeroDiscipline);

 protected:
  ~TXiRelationStructureServiceClassePrev() override = default;
};

}  // namespace kvo
