#pragma once
// Course links: which son course belongs to which father (a son has one
// father), which label a course carries on a week (one per course and week),
// and which course replaces which ordinary course on which weeks (one link
// per pair).
#include <cstdint>

#include "core/containers/MappingCardinalCardinal.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_Cours.h"

namespace kvo {

struct TypeRelationCours {
  uint32_t Ident;
  uint32_t NumeroCoursPere;
  uint32_t NumeroCoursFils;
};
KVO_ARTICLE(TableKVO_RelationCours, TypeRelationCours, KVO_FIELD(Ident), KVO_FIELD(NumeroCoursPere),
            KVO_FIELD(NumeroCoursFils))
extern template class TXiClientServeur<TypeRelationCours>;

struct TypeRelationCoursEtiquette {
  uint32_t Ident;
  uint32_t NumeroCours;
  uint32_t NumeroEtiquetteCours;
  uint32_t Semaine;
};
KVO_ARTICLE(TableKVO_RelationCoursEtiquette, TypeRelationCoursEtiquette, KVO_FIELD(Ident), KVO_FIELD(NumeroCours),
            KVO_FIELD(NumeroEtiquetteCours), KVO_FIELD(Semaine))
extern template class TXiClientServeur<TypeRelationCoursEtiquette>;

struct TypeRelationCoursSubstitut {
  uint32_t Ident;
  uint32_t NumeroCoursNormal;
  uint32_t NumeroCoursSubstitut;
  TypeDomaine Domaine;
};
KVO_ARTICLE(TableKVO_RelationCoursSubstitut, TypeRelationCoursSubstitut, KVO_FIELD(Ident),
            KVO_FIELD(NumeroCoursNormal), KVO_FIELD(NumeroCoursSubstitut), KVO_FIELD(Domaine))
extern template class TXiClientServeur<TypeRelationCoursSubstitut>;

template <>
struct TDescriptionRelation<TypeRelationCours> {
  static constexpr TypeDescriptionIndexDe<TypeRelationCours> Indexes[] = {
      {2, false, {"NumeroCoursPere", "NumeroCoursFils"}}, {3, true, {"NumeroCoursFils"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCoursFils", 0, false},
                                                            {"NumeroCoursPere", 0, false}};
};
template <>
struct TDescriptionRelation<TypeRelationCoursEtiquette> {
  static constexpr TypeDescriptionIndexDe<TypeRelationCoursEtiquette> Indexes[] = {
      {2, false, {"NumeroCours", "NumeroEtiquetteCours", "Semaine"}},
      {3, false, {"NumeroEtiquetteCours", "NumeroCours", "Semaine"}},
      {4, true, {"NumeroCours", "Semaine"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCours", 0, false},
                                                            {"NumeroEtiquetteCours", 1, false}};
};
template <>
struct TDescriptionRelation<TypeRelationCoursSubstitut> {
  static constexpr TypeDescriptionIndexDe<TypeRelationCoursSubstitut> Indexes[] = {
      {2, true, {"NumeroCoursNormal", "NumeroCoursSubstitut"}},
      {3, false, {"NumeroCoursSubstitut", "NumeroCoursNormal"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroCoursNormal", 0, false},
                                                            {"NumeroCoursSubstitut", 0, false}};
};

// --- father and son

class TXiRelationCours_Base : public TXiRelation_Base<TypeRelationCours> {
  KVO_CLASS(TXiRelationCours_Base, TXiRelation_Base<TypeRelationCours>)

 public:
  explicit TXiRelationCours_Base(TXiCours* ATableCours);
  TCardinalDynArray NumerosArticlesDeCoursFilsNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoursPereNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TIndexComparaison<TypeRelationCours>* FIndexParPereEtFils;
  TIndexComparaison<TypeRelationCours>* FIndexParFils;

 protected:
  ~TXiRelationCours_Base() override = default;
};

class TXiRelationCours : public TXiRelationCours_Base {
  KVO_CLASS(TXiRelationCours, TXiRelationCours_Base)

 public:
  using TXiRelationCours_Base::TXiRelationCours_Base;
  static TXiRelationCours* CreerTableIndexee(TXiCours* ATableCours) { return Create<TXiRelationCours>(ATableCours); }

  uint32_t NumeroArticleDeCoursFilsNumero(uint32_t ANumeroCoursFils);
  TCardinalDynArray NumerosCoursFilsDeCoursPereNumero(uint32_t ANumero);
  // The course itself when it has no father.
  uint32_t NumeroCoursPereDeCoursNumero(uint32_t ANumeroFils);
  uint32_t NombreFilsDeCoursNumero(uint32_t ANumeroPere);

 protected:
  ~TXiRelationCours() override = default;
};

// --- labels by week

class TXiRelationCoursEtiquette_Base : public TXiRelation_Base<TypeRelationCoursEtiquette> {
  KVO_CLASS(TXiRelationCoursEtiquette_Base, TXiRelation_Base<TypeRelationCoursEtiquette>)

 public:
  TXiRelationCoursEtiquette_Base(TXiCours* ATableCours, TXiEtiquetteCours* ATableEtiquetteCours);
  // By week.
  TCardinalDynArray NumerosArticlesDeCoursNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDEtiquetteCoursNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TXiEtiquetteCours* FTableEtiquetteCours;
  TIndexComparaison<TypeRelationCoursEtiquette>* FIndexParCoursEtiquetteEtSemaine;
  TIndexComparaison<TypeRelationCoursEtiquette>* FIndexParEtiquetteCoursEtSemaine;
  TIndexComparaison<TypeRelationCoursEtiquette>* FIndexParCoursEtSemaine;

 protected:
  ~TXiRelationCoursEtiquette_Base() override = default;
};

// Labels are kept on weeks 1 to 55: the domains' bits beyond week 52 count
// here, a week above 55 is never in a domain.
class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  KVO_CLASS(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)

 public:
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;
  static TXiRelationCoursEtiquette* CreerTableIndexee(TXiCours* ATableCours, TXiEtiquetteCours* ATableEtiquetteCours) {
    return Create<TXiRelationCoursEtiquette>(ATableCours, ATableEtiquetteCours);
  }
  static constexpr uint32_t cDerniereSemaineEtiquette = 55;
  static bool SemaineEtiquetteDansDomaine(uint32_t ASemaine, const TypeDomaine& ADomaine) {
    return ASemaine >= 1 && ASemaine <= cDerniereSemaineEtiquette && ((ADomaine.EnMot() >> ASemaine) & 1);
  }

  uint32_t NumeroArticleDeCoursEtSemaine(uint32_t ANumeroCours, uint32_t ASemaine);
  // By label, then week.
  TCardinalDynArray NumerosArticlesDeCoursNumeroSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine);
  MappingCardinalCardinal GetMapSemaineEtiquetteCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // Every week of the domain has a link and all carry one label (then in
  // ANumeroEtiquette); False for an empty domain.
  bool EtiquetteExisteEtEstLaMemeSurToutLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                   uint32_t& ANumeroEtiquette);

 protected:
  ~TXiRelationCoursEtiquette() override = default;
};

// --- substitutes

class TXiRelationCoursSubstitut_Base : public TXiRelation_Base<TypeRelationCoursSubstitut> {
  KVO_CLASS(TXiRelationCoursSubstitut_Base, TXiRelation_Base<TypeRelationCoursSubstitut>)

 public:
  explicit TXiRelationCoursSubstitut_Base(TXiCours* ATableCours);
  TCardinalDynArray NumerosArticlesDeCoursNormalNumero(uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDeCoursSubstitutNumero(uint32_t ANumero);

  TXiCours* FTableCours;
  TIndexComparaison<TypeRelationCoursSubstitut>* FIndexParNormalEtSubstitut;
  TIndexComparaison<TypeRelationCoursSubstitut>* FIndexParSubstitutEtNormal;

 protected:
  ~TXiRelationCoursSubstitut_Base() override = default;
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  KVO_CLASS(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)

 public:
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;
  static TXiRelationCoursSubstitut* CreerTableIndexee(TXiCours* ATableCours) {
    return Create<TXiRelationCoursSubstitut>(ATableCours);
  }

  uint32_t NumeroArticleDeNormalEtSubstitut(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut);
  TCardinalDynArray NumerosCoursSubstitutsDeCoursNormalNumero(uint32_t ANumero);
  TCardinalDynArray NumerosCoursNormalsDeCoursSubstitutNumero(uint32_t ANumero);
  // The links of the ordinary course sharing a week 1 to 52 with ADomaine, by substitute.
  TCardinalDynArray GetTableauRelationsCoursSubstitutDeCoursNormalNumero(uint32_t ANumero, const TypeDomaine& ADomaine);
  TCardinalDynArray NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine);
  // The lowest ordinary course it replaces, 0 when none.
  uint32_t NumeroCoursRemplace(uint32_t ANumeroCoursSubstitution);
  // Read the course with Get (EExceptionArticleInexistant when missing).
  bool LeCoursEstUnCoursExceptionnel(uint32_t ANumeroCours);
  bool LeCoursEstUnCoursDeSubstitut(uint32_t ANumeroCours);
  TypeDomaine DomaineSubstitutionDeCoursNormalNumero(uint32_t ANumeroCours);
  // The weeks of the link with the lowest ordinary course.
  TypeDomaine DomaineSubstitutionDeSubstitutNumero(uint32_t ANumeroCours);

 protected:
  ~TXiRelationCoursSubstitut() override = default;
};

}  // namespace kvo
