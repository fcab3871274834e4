#include "core/containers/ListePlaceEtDuree.h"

#include <gtest/gtest.h>

using namespace kvo;

namespace {

TypePlaceEtDuree PD(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode, TypeDomaine ADomaine) {
  TypePlaceEtDuree r;
  r.Place = APlace;
  r.Duree = ADuree;
  r.Periode = APeriode;
  r.Domaine = ADomaine;
  return r;
}

}  // namespace

TEST(ListePlaceEtDuree, PeriodKindsInOrder) {
  using enum TypeGenrePeriode;
  EXPECT_EQ(sizeof(TypeGenrePeriode), 1u);
  const std::pair<TypeGenrePeriode, const char*> cas[] = {
      {SemaineA, "SemaineA"}, {SemaineB, "SemaineB"}, {SemaineAB, "SemaineAB"}, {SemaineQ, "SemaineQ"}};
  int ordre = 0;
  for (const auto& [v, nom] : cas) {
    EXPECT_EQ(int(v), ordre++);
    EXPECT_EQ(EnumTraits<TypeGenrePeriode>::Nom(v), nom);
  }
  EXPECT_EQ(EnumTraits<TypeGenrePeriode>::Count, 4);
}

TEST(ListePlaceEtDuree, ItemsAreEqualByEveryFieldAndWeeksOnly) {
  using enum TypeGenrePeriode;
  const TypePlaceEtDuree base = PD(10, 2, SemaineAB, TypeDomaine{1, 2, 52});
  TypePlaceEtDuree horsSemaines = base;
  horsSemaines.Domaine.FEmpty = 0xFF;  // not a week: ignored
  struct TCas {
    TypePlaceEtDuree Autre;
    bool Egal;
  };
  const TCas cas[] = {
      {PD(10, 2, SemaineAB, TypeDomaine{52, 2, 1}), true},
      {horsSemaines, true},
      {PD(11, 2, SemaineAB, TypeDomaine{1, 2, 52}), false},
      {PD(10, 3, SemaineAB, TypeDomaine{1, 2, 52}), false},
      {PD(10, 2, SemaineQ, TypeDomaine{1, 2, 52}), false},
      {PD(10, 2, SemaineAB, TypeDomaine{1, 2}), false},
  };
  for (const TCas& c : cas) {
    ListePlaceEtDuree l;
    l.Add(c.Autre);
    EXPECT_EQ(l.Contains(base), c.Egal) << c.Autre.Place << " " << c.Autre.Duree;
    EXPECT_EQ(l.IndexOf(base), c.Egal ? 0 : -2);
  }
}

TEST(ListePlaceEtDuree, CommonOperationsOnACopyOnWriteStorage) {
  using enum TypeGenrePeriode;
  ListePlaceEtDuree l;
  EXPECT_EQ(l.Add(PD(1, 1, SemaineA, TypeDomaine{1})), 0);
  EXPECT_EQ(l.Add(PD(2, 3, SemaineB, TypeDomaine{2})), 1);
  EXPECT_EQ(l.Capacite(), 20);
  ListePlaceEtDuree copie = l;
  l.Clear();
  l.Add(PD(9, 9, SemaineQ, TypeDomaine{}));
  ASSERT_EQ(copie.Count(), 2);
  EXPECT_EQ(copie.Items()[1], PD(2, 3, SemaineB, TypeDomaine{2}));
  EXPECT_EQ(l.Items(), (std::vector<TypePlaceEtDuree>{PD(9, 9, SemaineQ, TypeDomaine{})}));
  EXPECT_EQ(TypePlaceEtDuree{}, PD(0, 0, SemaineA, TypeDomaine{}));  // the empty slot value is all zero
}
