#include <gtest/gtest.h>

#include "data/shared/TableTav_TrajetSite.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

// A father-son closure over pairs read as (father, son): breadth first, each
// number once, never the root; a loop of links ends the walk.
TEST(Descendants, UneBoucleArreteLeParcours) {
  Owned<TXiSite> sites(TXiSite::CreerTableIndexee());
  Owned<TXiTrajetSite> liens(TXiTrajetSite::CreerTableIndexee(sites.get()));
  liens->InitialiserReferencement();
  for (int i = 1; i <= 5; ++i) {
    TypeSite s = sites->NouvelArticle();
    s.Nom = QString::number(i);
    ASSERT_EQ(Creer(sites.get(), s), uint32_t(i));
  }
  auto lier = [&](uint32_t A, uint32_t B) { return Creer(liens.get(), TypeTrajetSite{0, A, B, TypeDuree(0.1)}); };
  auto descendants = [&](uint32_t ARacine) {
    return Descendants(liens->Index(2), &TypeTrajetSite::NumeroSiteA, &TypeTrajetSite::NumeroSiteB, ARacine);
  };
  lier(1, 3);
  lier(1, 2);
  lier(2, 4);
  EXPECT_EQ(descendants(1), (TCardinalDynArray{2, 3, 4}));
  lier(4, 1);
  lier(4, 2);
  EXPECT_EQ(descendants(1), (TCardinalDynArray{2, 3, 4}));
  EXPECT_EQ(descendants(2), (TCardinalDynArray{4, 1, 3}));
  lier(5, 5);
  EXPECT_TRUE(descendants(5).empty());
}

}  // namespace
