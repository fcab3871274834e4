#include <gtest/gtest.h>

#include <cstring>

#include "core/objects/Version.h"

using namespace kvo;

namespace {
TypeVersion Version(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const char* nom = "") {
  return TypeVersion::Creer(a, b, c, d, QString::fromUtf8(nom));
}
}  // namespace

TEST(Version, StartsAllZeroAndKeepsItsLayout) {
  TypeVersion v;
  unsigned char zero[272] = {};
  EXPECT_EQ(std::memcmp(&v, zero, 272), 0);
  const TTypeInfo* t = TypeInfo<TypeVersion>();
  ASSERT_EQ(t->Fields.size(), 5u);
  EXPECT_EQ(t->Fields[4].Offset, 268);
}

TEST(Version, ComparesOnTheFirstNNumbers) {
  const TypeVersion a = Version(2, 1, 0, 5), b = Version(2, 1, 3, 0);
  struct Cas {
    int n;
    bool plusAncienne, plusAncienneOuEgale, egale;
  };
  const Cas cas[] = {
      {4, true, true, false}, {3, true, true, false}, {2, false, true, true},
      {1, false, true, true}, {0, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(TypeVersion::PlusAncienneQue(a, b, c.n), c.plusAncienne);
    EXPECT_EQ(TypeVersion::PlusAncienneOuEgale(a, b, c.n), c.plusAncienneOuEgale);
    EXPECT_EQ(TypeVersion::EgaleA(a, b, c.n), c.egale);
    EXPECT_EQ(TypeVersion::PlusAncienneQueNumeros(a, 2, 1, 3, 0, c.n), c.plusAncienne);
  }
  EXPECT_FALSE(TypeVersion::PlusAncienneQue(b, a, 4));
  EXPECT_TRUE(TypeVersion::PlusAncienneQueTableau(a, {2, 1, 3}));
  EXPECT_FALSE(TypeVersion::PlusAncienneQueTableau(a, {2, 1}));
  EXPECT_FALSE(TypeVersion::PlusAncienneQueTableau(a, {}));
  EXPECT_TRUE(TypeVersion::PlusAncienneOuEgaleTableau(a, {2, 1}));
  EXPECT_FALSE(TypeVersion::PlusAncienneOuEgaleTableau(a, {}));
  // unsigned numbers
  EXPECT_TRUE(TypeVersion::PlusAncienneQue(Version(1, 0, 0, 0), Version(4000000000u, 0, 0, 0), 1));
}

TEST(Version, AsText) {
  const TypeVersion v = Version(1, 2, 3, 4, "KVO");
  EXPECT_EQ(TypeVersion::EnChaine(v, false, 2), "1.2");
  EXPECT_EQ(TypeVersion::EnChaine(v, false, 4), "1.2.3.4");
  EXPECT_EQ(TypeVersion::EnChaine(v, true, 3, QStringLiteral("version")), "KVO version 1.2.3");
  EXPECT_EQ(TypeVersion::EnChaine(Version(1, 2, 3, 4), true, 1, QStringLiteral("version")), "1");
}
