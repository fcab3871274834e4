#include "core/containers/TypesUtilitaires.h"

#include <gtest/gtest.h>

#include "core/containers/CompresseurZip.h"

using namespace kvo;

namespace {

TEST(TypesUtilitaires, PGCDByTheBinaryMethod) {
  struct TCas {
    uint32_t A, B, Attendu;
  };
  for (TCas c : {TCas{12, 18, 6}, {7, 0, 7}, {0, 9, 9}, {0, 0, 0}, {1, 1000, 1}, {1000, 1, 1}, {48, 180, 12},
                 {4294967295u, 65535, 65535}, {1u << 31, 1u << 20, 1u << 20}})
    EXPECT_EQ(PGCD(c.A, c.B), c.Attendu) << c.A << ", " << c.B;
}

TEST(TypesUtilitaires, QuotientsAddUnreducedAndZeroDenominatorAbsorbs) {
  EXPECT_EQ(AjouterQuotients({1, 2}, {1, 3}), (TQuotient{5, 6}));
  EXPECT_EQ(AjouterQuotients({1, 4}, {1, 4}), (TQuotient{2, 4}));
  EXPECT_EQ(AjouterQuotients({-1, 6}, {1, 4}), (TQuotient{1, 12}));
  EXPECT_EQ(AjouterQuotients({3, 0}, {1, 4}), (TQuotient{3, 0}));
  EXPECT_EQ(AjouterQuotients({1, 4}, {3, 0}), (TQuotient{3, 0}));
  EXPECT_EQ(AjouterQuotients({3, 0}, {-5, 0}), (TQuotient{-2, 0}));
  EXPECT_EQ(ValeurQuotient({3, 0}), 0.0);
  EXPECT_DOUBLE_EQ(ValeurQuotient({-3, 4}), -0.75);
}

TEST(TypesUtilitaires, CardinalArraysAndFileModes) {
  EXPECT_EQ(TableauCardinaux({3, 1, 2}), (std::vector<uint32_t>{3, 1, 2}));
  const uint8_t octets[] = {255, 0};
  EXPECT_EQ(TableauCardinaux(std::span<const uint8_t>(octets)), (std::vector<uint32_t>{255, 0}));
  EXPECT_EQ(int(TypeModeOuvertureFichier::GOF_LectureSeuleExclusive), 4);
  EXPECT_EQ(EnumTraits<TypeModeOuvertureFichier>::Nom(TypeModeOuvertureFichier::GOF_LectureEcriture),
            "GOF_LectureEcriture");
}

class TCompresseurTest : public TCompresseurZip {
  KVO_CLASS(TCompresseurTest, TCompresseurZip)
 public:
  using TCompresseurZip::TCompresseurZip;
  void DefinirNomFichierZip(const QString& ANom) override { FNom = ANom; }
  bool AjouterFichier(const QString&, bool) override { return true; }
  QString FNom;
};

TEST(CompresseurZip, NameGivenAtCreationReachesTheWriterAndStreamsAreRefused) {
  Owned<TCompresseurTest> z(Create<TCompresseurTest>("sauvegarde"));
  EXPECT_EQ(z->FNom, "sauvegarde");
  EXPECT_FALSE(z->AjouterFichierDepuisStream("x", nullptr, false));
  Owned<TCompresseurTest> sansNom(Create<TCompresseurTest>());
  EXPECT_TRUE(sansNom->FNom.isEmpty());
}

}  // namespace
