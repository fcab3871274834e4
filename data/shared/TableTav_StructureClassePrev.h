#pragma once
// The teaching structures of the forecast classes: one discipline, a
// headcount (-1: the sum of its services'), the kind of duration that
// applies and a number of structures the user may force (the bit pattern of
// -101: computed from the headcounts).
#include <cstdint>

#include "data/shared/TableTav_Discipline.h"
#include "data/shared/Type_GenreDureePrev.h"

namespace kvo {

struct TypeStructureClassePrev {
  uint32_t Ident;
  uint32_t NumeroDiscipline;
  int32_t Effectif;
  TypeGenreDureePrev GenreDuree;
  uint32_t NombreStructures;
};
KVO_ARTICLE(TableTav_StructureClassePrev, TypeStructureClassePrev, KVO_FIELD(Ident), KVO_FIELD(NumeroDiscipline),
            KVO_FIELD(Effectif), KVO_FIELD(GenreDuree), KVO_FIELD(NombreStructures))
extern template class TXiClientServeur<TypeStructureClassePrev>;

// NombreStructures not entered.
inline constexpr uint32_t cNombreStructuresNonSaisi = uint32_t(-101);

class TXiStructureClassePrev_Base : public TXiClientServeur<TypeStructureClassePrev> {
  KVO_CLASS(TXiStructureClassePrev_Base, TXiClientServeur<TypeStructureClassePrev>)

 public:
  explicit TXiStructureClassePrev_Base(TXiDiscipline* ATableDiscipline);
  void InitialiserReferencement() override;

  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);

  TXiDiscipline* FTableDiscipline;
  TIndexComparaison<TypeStructureClassePrev>* FIndexParDiscipline;

 protected:
  ~TXiStructureClassePrev_Base() override = default;
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
  KVO_CLASS(TXiStructureClassePrev, TXiStructureClassePrev_Base)

 public:
  using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;
  static TXiStructureClassePrev* CreerTableIndexee(TXiDiscipline* ATableDiscipline) {
    return Create<TXiStructureClassePrev>(ATableDiscipline);
  }
  void InitialiserArticle(TypeStructureClassePrev& AArticle) override;

 protected:
  ~TXiStructureClassePrev() override = default;
};

}  // namespace kvo
