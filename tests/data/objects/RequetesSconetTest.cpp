#include "data/objects/RequetesKVOSconet.h"

#include <gtest/gtest.h>

#include "data/objects/BaseXiKVO.h"

namespace kvo {
namespace {

constexpr uint32_t cAucun = cIdentSconetNonValorise;

class RequetesSconetTest : public ::testing::Test {
 protected:
  uint32_t Responsable(uint32_t AIdentSconet, uint32_t AIdent = 0) {
    TypeResponsable r = FBase->FResponsable->NouvelArticle();
    r.Ident = AIdent ? AIdent : FBase->FResponsable->GetIdentValide();
    r.Nom = QStringLiteral("R%1").arg(++FCompteur);
    r.IdentSconet = AIdentSconet;
    const uint32_t n = FBase->FResponsable->CreerArticle(r);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Eleve(uint32_t AIdPrv, uint32_t AIdent = 0) {
    TypeEleve e = FBase->FEleve->NouvelArticle();
    e.Ident = AIdent ? AIdent : FBase->FEleve->GetIdentValide();
    e.Nom = QStringLiteral("E%1").arg(++FCompteur);
    e.IdPrv = AIdPrv;
    const uint32_t n = FBase->FEleve->CreerArticle(e);
    EXPECT_NE(n, 0u);
    return n;
  }
  Owned<TBaseXiKVO> FBase{Create<TBaseXiKVO>(0u)};
  TRequetesKVOSconet* R() { return FBase->FRequetesKVOSconet; }
  int FCompteur = 0;
};

TEST(RequetesSconet, PlainShiftedAndNone) {
  using R = TRequetesSconet;
  EXPECT_EQ(R::IdentSconetToTranslatedIdentSconet(42), 100042u);
  EXPECT_EQ(R::TranslatedIdentSconetToIdentSconet(100042), 42u);
  EXPECT_EQ(R::IdentSconetToTranslatedIdentSconet(100042), 100042u);
  EXPECT_EQ(R::IdentSconetToTranslatedIdentSconet(cAucun), cAucun);
  EXPECT_EQ(R::TranslatedIdentSconetToIdentSconet(cAucun), cAucun);
  struct Cas {
    uint32_t Valeur;
    bool Valide, Decale, NonValorise;
  } const cas[] = {{0, true, false, false},      {99999, true, false, false},  {100000, false, true, false},
                   {4294967294u, false, true, false}, {cAucun, false, false, true}};
  for (const Cas& c : cas) {
    EXPECT_EQ(R::EstValideIdentSconet(c.Valeur), c.Valide) << c.Valeur;
    EXPECT_EQ(R::EstTranslatedIdentSconet(c.Valeur), c.Decale) << c.Valeur;
    EXPECT_EQ(R::NEstPasValoriseIdentSconet(c.Valeur), c.NonValorise) << c.Valeur;
  }
  EXPECT_EQ(R::TranslatedIdentSconetToIdentSconet(100000), 0u);
}

TEST_F(RequetesSconetTest, TheDatabaseObjectsHoldTheRealQueries) {
  EXPECT_EQ(FBase->FRequetesSconet->ClassName(), "TRequetesSconet");
  EXPECT_EQ(R()->ClassName(), "TRequetesKVOSconet");
  EXPECT_EQ(R()->XiResponsable(), FBase->FResponsable);
}

TEST_F(RequetesSconetTest, AvailabilityForGuardians) {
  const uint32_t r5 = Responsable(17);
  const uint32_t r6 = Responsable(cAucun);
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesResponsables(17, r5, true));
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesResponsables(17, r6, true));
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesResponsables(18, r6, true));
  const uint32_t r7 = Responsable(100018);
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesResponsables(18, r6, true));  // its shifted form is held
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesResponsables(18, r7, true));
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesResponsables(100019, r6, true));  // not plain
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesResponsables(100019, r6, false));
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesResponsables(cAucun, r6, false));
}

TEST_F(RequetesSconetTest, AGuardiansIdentifier) {
  const uint32_t a = Responsable(17);
  bool donne = false;
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(a, donne), 17u);
  EXPECT_TRUE(donne);
  // Without identifier: his article ident when plain and free.
  const uint32_t c = Responsable(cAucun, 523);
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(c, donne), 523u);
  EXPECT_FALSE(donne);
  // A shifted identifier: its plain form when free.
  const uint32_t d = Responsable(100777);
  donne = true;
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(d, donne), 777u);
  EXPECT_FALSE(donne);
  // An article ident that is not plain: a free value drawn at random.
  const uint32_t e = Responsable(cAucun, 123456);
  R()->InitialiserGenerateur(5);
  const uint32_t tire = R()->DeterminerIdentSconetDisponiblePourLeResponsable(e, donne);
  EXPECT_LT(tire, 100000u);
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesResponsables(tire, e, true));
  R()->InitialiserGenerateur(5);
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(e, donne), tire);  // seeded: the same draw
  // Nobody: none, the flag untouched.
  donne = true;
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(9999, donne), cAucun);
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(0, donne), cAucun);
  EXPECT_TRUE(donne);
}

TEST_F(RequetesSconetTest, AGuardianKeepsAPlainIdentifierOthersShare) {
  // The second holds the shifted form of the first one's plain value.
  const uint32_t a = Responsable(17);
  const uint32_t b = Responsable(100017);
  bool donne = false;
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(a, donne), 17u);
  EXPECT_TRUE(donne);
  R()->InitialiserGenerateur(1);
  const uint32_t v = R()->DeterminerIdentSconetDisponiblePourLeResponsable(b, donne);
  EXPECT_NE(v, 17u);  // 17 is held by another
  EXPECT_FALSE(donne);
}

// Only a few values free: the search still finds one, uniformly among them,
// and says none when every value is held.
TEST_F(RequetesSconetTest, TheSearchIsBoundedAndFindsTheLastFreeValues) {
  for (uint32_t v = 0; v < 100000; ++v)
    if (v != 4242 && v != 77) Responsable(v % 2 ? v : v + 100000);
  const uint32_t moi = Responsable(cAucun, 200000);
  bool donne = true;
  std::set<uint32_t> vus;
  for (uint32_t graine = 0; graine < 20; ++graine) {
    R()->InitialiserGenerateur(graine);
    const uint32_t v = R()->DeterminerIdentSconetDisponiblePourLeResponsable(moi, donne);
    EXPECT_TRUE(v == 4242 || v == 77) << v;
    vus.insert(v);
  }
  EXPECT_EQ(vus.size(), 2u);
  EXPECT_FALSE(donne);
  Responsable(4242);
  Responsable(100077);
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLeResponsable(moi, donne), cAucun);
}

TEST_F(RequetesSconetTest, PupilsSharingAnIdentifier) {
  const uint32_t a = Eleve(17), b = Eleve(17), c = Eleve(cAucun, 31);
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesEleves(17, a, true));  // b holds it too
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesEleves(17, c, true));
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesEleves(18, c, true));
  Eleve(100018);
  EXPECT_FALSE(R()->EstUnIdentSconetDisponiblePourLesEleves(18, c, true));
  bool donne = false;
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLEleve(b, donne), 17u);
  EXPECT_TRUE(donne);
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLEleve(c, donne), 31u);
  EXPECT_FALSE(donne);
  const uint32_t d = Eleve(cAucun, 17);  // his ident is taken by a and b: drawn
  R()->InitialiserGenerateur(3);
  const uint32_t v = R()->DeterminerIdentSconetDisponiblePourLEleve(d, donne);
  EXPECT_NE(v, 17u);
  EXPECT_TRUE(R()->EstUnIdentSconetDisponiblePourLesEleves(v, d, true));
  EXPECT_EQ(R()->DeterminerIdentSconetDisponiblePourLEleve(424242, donne), cAucun);
}

}  // namespace
}  // namespace kvo
