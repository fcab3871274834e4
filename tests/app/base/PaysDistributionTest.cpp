#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "core/rtl/Finally.h"

using namespace kvo;

TEST(PaysDistribution, ItalyAtStartAndTheCodes) {
  EXPECT_EQ(GetPaysDistribution(), TypePaysDistribution::ITALIE);
  EXPECT_EQ(CodePaysDistribution(), "it");
  auto fin = Finally([] { DefinirPaysDistribution(TypePaysDistribution::ITALIE); });
  const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  for (TypePaysDistribution p : ToutesLesValeurs<TypePaysDistribution>{}) {
    DefinirPaysDistribution(p);
    EXPECT_EQ(CodePaysDistribution(), codes[int(p)]);
  }
  EXPECT_EQ(EnumTraits<TypePaysDistribution>::Count, 8u);
}
