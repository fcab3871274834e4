#pragma once
// The teachers who accompany an absence of a group, a class or a part of a
// class (an outing, a sports or cultural activity): one link per absence
// and teacher.
#include <cstdint>

#include "core/containers/ListeCardinal.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/RelationsXi.h"
#include "data/tables/TableKVO_AbsenceRessource.h"

namespace kvo {

struct TypeRelationAbsenceProf {
  uint32_t Ident;
  uint32_t NumeroAbsence;
  uint32_t NumeroProf;
};
KVO_ARTICLE(TableKVO_RelationAbsenceProf, TypeRelationAbsenceProf, KVO_FIELD(Ident), KVO_FIELD(NumeroAbsence),
            KVO_FIELD(NumeroProf))
extern template class TXiClientServeur<TypeRelationAbsenceProf>;

template <>
struct TDescriptionRelation<TypeRelationAbsenceProf> {
  static constexpr TypeDescriptionIndexDe<TypeRelationAbsenceProf> Indexes[] = {
      {2, true, {"NumeroAbsence", "NumeroProf"}}, {3, true, {"NumeroProf", "NumeroAbsence"}}};
  // tables: absences, teachers
  static constexpr TypeDescriptionReference References[] = {{"NumeroAbsence", 0, false}, {"NumeroProf", 1, false}};
};

class TXiRelationAbsenceProf_Base : public TXiRelation_Base<TypeRelationAbsenceProf> {
  KVO_CLASS(TXiRelationAbsenceProf_Base, TXiRelation_Base<TypeRelationAbsenceProf>)

 public:
  TXiRelationAbsenceProf_Base(TXiAbsenceRessource* ATableAbsenceRessource, TXiProfesseur* ATableProfesseur);

  // The link of the pair; 0 when none.
  uint32_t NumeroArticleDAbsenceEtProf(uint32_t ANumeroAbsence, uint32_t ANumeroProf);
  uint32_t NumeroArticleDeProfEtAbsence(uint32_t ANumeroProf, uint32_t ANumeroAbsence);
  // By ascending teacher number.
  TCardinalDynArray NumerosArticlesDAbsenceNumero(uint32_t ANumero);
  // By ascending absence number.
  TCardinalDynArray NumerosArticlesDeProfNumero(uint32_t ANumero);
  TCardinalDynArray NumerosProfsDAbsenceNumero(uint32_t ANumero);
  TCardinalDynArray NumerosAbsencesDeProfNumero(uint32_t ANumero);

  TXiAbsenceRessource* FTableAbsenceRessource;
  TXiProfesseur* FTableProfesseur;
  TIndexComparaison<TypeRelationAbsenceProf>* FIndexParAbsenceEtProf;
  TIndexComparaison<TypeRelationAbsenceProf>* FIndexParProfEtAbsence;

 protected:
  ~TXiRelationAbsenceProf_Base() override = default;
};

class TXiRelationAbsenceProf : public TXiRelationAbsenceProf_Base {
  KVO_CLASS(TXiRelationAbsenceProf, TXiRelationAbsenceProf_Base)

 public:
  using TXiRelationAbsenceProf_Base::TXiRelationAbsenceProf_Base;
  static TXiRelationAbsenceProf* CreerTableIndexee(TXiAbsenceRessource* ATableAbsenceRessource,
                                                   TXiProfesseur* ATableProfesseur) {
    return Create<TXiRelationAbsenceProf>(ATableAbsenceRessource, ATableProfesseur);
  }

  // The accompanying teachers of an absence of a group, a class or a part
  // of a class, by ascending number; empty for any other kind, whatever
  // links exist. Raises EExceptionArticleInexistant for a missing absence.
  ListeCardinal ListeDesProfsAssociesAAbsenceClasseNumero(uint32_t ANumeroAbsence);

 protected:
  ~TXiRelationAbsenceProf() override = default;
};

}  // namespace kvo
