// Kinship links, first languages, national nomenclatures and countries:
// fixed-size tables without origin.
#include <gtest/gtest.h>

#include "data/stored/shared/NetTableTav_LV1.h"
#include "data/stored/shared/NetTableTav_LienParente.h"
#include "data/stored/shared/NetTableTav_ModaliteVUV.h"
#include "data/stored/shared/NetTableTav_MotifDeSortie.h"
#include "data/stored/shared/NetTableTav_Option.h"
#include "data/stored/shared/NetTableTav_Orientation.h"
#include "data/stored/shared/NetTableTav_Pays.h"
#include "tests/data/stored/shared/OctetsArticle.h"

namespace kvo {
namespace {

using namespace kvotest;
using enum TypeNetCommande;

// The fixture decodes without error and the article writes it back.
template <class R, class T>
T AllerRetour(const QByteArray& AFixture) {
  EXPECT_EQ(AFixture.size(), R::Taille);
  T a{};
  EXPECT_FALSE(R::Deserialiser(AFixture, a, C));
  QByteArray ecrit;
  R::Serialiser(a, ecrit, C);
  EXPECT_EQ(ecrit.toHex(), AFixture.toHex());
  return a;
}

template <class R, class T>
T Lire(const QByteArray& AFixture, TypeNetCommande ACommande = C) {
  EXPECT_EQ(AFixture.size(), R::Taille);
  T a{};
  EXPECT_FALSE(R::Deserialiser(AFixture, a, ACommande));
  return a;
}

TEST(NetTableTav_LienParente, FormeCouranteEtFormeAncienneCommune) {
  const auto l = AllerRetour<TypeNetLienParente, TypeLienParente>(u32(4) + large(40, "GRAND-MÈRE") +
                                                                  large(10, "G-MÈRE") + large(1, "3"));
  EXPECT_EQ(l.Ident, 4u);
  EXPECT_EQ(l.LibelleLong.EnChaine(), QStringLiteral("GRAND-MÈRE"));
  EXPECT_EQ(l.LibelleCourt.EnChaine(), QStringLiteral("G-MÈRE"));
  EXPECT_EQ(l.CodeSconet.EnChaine(), "3");
  // Timetable files before 14.0.99.0 and grade-book files before 11.0.0.0.
  static_assert(std::is_same_v<TypeNetLienParenteKVOAvant1500, TypeNetLienParenteQRNAvant11_0_0>);
  const auto a = Lire<TypeNetLienParenteKVOAvant1500, TypeLienParente>(
      u32(4) + ansi(40, "GRAND-MÈRE") + ansi(10, "G-MÈRE") + ansi(1, "3") + zeros(2));
  EXPECT_EQ(a.LibelleLong.EnChaine(), QStringLiteral("GRAND-MÈRE"));
  EXPECT_EQ(a.LibelleCourt.EnChaine(), QStringLiteral("G-MÈRE"));
  EXPECT_EQ(a.CodeSconet.EnChaine(), "3");
}

TEST(NetTableTav_LV1, DouzeCaracteresEtRienPourUneSuppression) {
  const auto l = AllerRetour<TypeNetLV1, TypeLV1>(u32(2) + large(12, "PORTUGAIS123"));
  EXPECT_EQ(l.Libelle.EnChaine(), "PORTUGAIS123");
  const auto a = Lire<TypeNetLV1QRNAvant11_0_0, TypeLV1>(u32(2) + ansi(12, "ALLEMAND LV1") + zeros(3));
  EXPECT_EQ(a.Libelle.EnChaine(), "ALLEMAND LV1");
  // A deletion copies nothing either way.
  TypeLV1 article{};
  article.Ident = 77;
  EXPECT_FALSE(TypeNetLV1::Deserialiser(u32(2) + large(12, "X"), article, S));
  EXPECT_FALSE(TypeNetLV1QRNAvant11_0_0::Deserialiser(u32(2) + ansi(12, "X") + zeros(3), article, S));
  EXPECT_EQ(article.Ident, 77u);
  QByteArray tampon("inchangé");
  TypeNetLV1::Serialiser(article, tampon, S);
  EXPECT_EQ(tampon, QByteArray("inchangé"));
}

TEST(NetTableTav_ModaliteVUV, TraiteAvantCoEnsDansLeFichier) {
  const auto m = AllerRetour<TypeNetModaliteVUV, TypeModaliteVUV>(u32(1) + large(2, "S") + u8(1) + u8(0));
  EXPECT_EQ(m.Code.EnChaine(), "S");
  EXPECT_TRUE(m.Traite);
  EXPECT_FALSE(m.CoEns);
  const auto a = Lire<TypeNetModaliteGEPKVOAvant1500, TypeModaliteVUV>(u32(1) + ansi(2, "CO") + u8(0) + u8(1) + zeros(3));
  EXPECT_EQ(a.Code.EnChaine(), "CO");
  EXPECT_FALSE(a.Traite);
  EXPECT_TRUE(a.CoEns);
}

TEST(NetTableTav_MotifDeSortie, LeCodeVUVDevientLeCodeSconet) {
  const auto m = AllerRetour<TypeNetMotifDeSortie, TypeMotifDeSortie>(u32(6) + large(40, "DÉMÉNAGEMENT") +
                                                                      large(10, "DEM") + large(2, "12"));
  EXPECT_EQ(m.CodeSconet.EnChaine(), "12");
  static_assert(std::is_same_v<TypeNetMotifSortieKVOAvant1500, TypeNetMotifDeSortieQRNAvant11_0_0>);
  const auto a = Lire<TypeNetMotifSortieKVOAvant1500, TypeMotifDeSortie>(u32(6) + ansi(40, "DÉMÉNAGEMENT") +
                                                                        ansi(10, "DEM") + ansi(2, "12") + zeros(1));
  EXPECT_EQ(a.LibelleLong.EnChaine(), QStringLiteral("DÉMÉNAGEMENT"));
  EXPECT_EQ(a.LibelleCourt.EnChaine(), "DEM");
  EXPECT_EQ(a.CodeSconet.EnChaine(), "12");
  // Modalities and leaving reasons copy for a deletion as for any command.
  const auto s = Lire<TypeNetMotifDeSortie, TypeMotifDeSortie>(u32(6) + large(40, "A") + large(10, "B") + large(2, "C"), S);
  EXPECT_EQ(s.Ident, 6u);
}

TEST(NetTableTav_Option, TroisOptionsEtRienPourUneSuppression) {
  const auto o = AllerRetour<TypeNetOption, TypeOption>(u32(3) + large(12, "LATIN") + large(12, "GREC") + large(12, ""));
  EXPECT_EQ(o.Option2.EnChaine(), "GREC");
  const auto a = Lire<TypeNetOptionQRNAvant11_0_0, TypeOption>(u32(3) + ansi(12, "LATIN") + ansi(12, "GREC") +
                                                               ansi(12, "ITALIEN") + zeros(1));
  EXPECT_EQ(a.Option1.EnChaine(), "LATIN");
  EXPECT_EQ(a.Option3.EnChaine(), "ITALIEN");
  TypeOption article{};
  article.Ident = 5;
  EXPECT_FALSE(TypeNetOptionQRNAvant11_0_0::Deserialiser(u32(3) + zeros(40), article, S));
  EXPECT_FALSE(TypeNetOption::Deserialiser(u32(3) + zeros(78), article, S));
  EXPECT_EQ(article.Ident, 5u);
}

TEST(NetTableTav_Orientation, LeCycleEstUnOctetVerifie) {
  const auto o = AllerRetour<TypeNetOrientation, TypeOrientation>(u32(8) + large(12, "2NDE GT") + u8(2));
  EXPECT_EQ(o.Cycle, TypeCycle::CycleLong);
  const auto a = Lire<TypeNetOrientationQRNAvant11_0_0, TypeOrientation>(u32(8) + ansi(12, "CAP") + u8(1) + zeros(2));
  EXPECT_EQ(a.Libelle.EnChaine(), "CAP");
  EXPECT_EQ(a.Cycle, TypeCycle::CycleCourt);
  TypeOrientation h{};
  const IPtr<IErreur> e = TypeNetOrientation::Deserialiser(u32(8) + large(12, "X") + u8(3), h, C);
  EXPECT_EQ(h.Cycle, TypeCycle::CycleIndetermine);
  EXPECT_TRUE(e);
  TypeOrientation article{};
  article.Ident = 1;
  EXPECT_FALSE(TypeNetOrientation::Deserialiser(u32(8) + zeros(27), article, S));
  EXPECT_EQ(article.Ident, 1u);
}

TEST(NetTableTav_Pays, FormeCouranteEtFormesAnciennes) {
  const auto p = AllerRetour<TypeNetPays, TypePays>(u32(9) + large(3, "BEL") + large(30, "BELGIQUE") + large(30, "BELGE"));
  EXPECT_EQ(p.Nom.EnChaine(), "BELGIQUE");
  const QByteArray ancien = u32(9) + ansi(3, "BEL") + ansi(30, "BELGIQUE") + ansi(30, "BELGE") + zeros(2);
  for (const TypePays& a : {Lire<TypeNetPaysKVOAvant1500, TypePays>(ancien), Lire<TypeNetPaysQRNAvant11_0_0, TypePays>(ancien)}) {
    EXPECT_EQ(a.Ident, 9u);
    EXPECT_EQ(a.Code.EnChaine(), "BEL");
    EXPECT_EQ(a.Nationalite.EnChaine(), "BELGE");
  }
  // A code of four characters in its 3-character slot: the first three, and an error.
  TypePays quatre{};
  const QByteArray octets = u32(9) + u8(4) + QByteArray("ABC") + u8(1) + QByteArray("D") + zeros(29) + ansi(30, "") + zeros(2);
  ASSERT_EQ(octets.size(), 72);
  EXPECT_TRUE(TypeNetPaysQRNAvant11_0_0::Deserialiser(octets, quatre, C));
  EXPECT_EQ(quatre.Code.EnChaine(), "ABC");
  EXPECT_EQ(quatre.Nom.EnChaine(), "D");
  // Only the grade book's reader leaves the article alone for a deletion.
  TypePays s{};
  EXPECT_FALSE(TypeNetPaysQRNAvant11_0_0::Deserialiser(ancien, s, S));
  EXPECT_EQ(s.Ident, 0u);
  EXPECT_FALSE(TypeNetPaysKVOAvant1500::Deserialiser(ancien, s, S));
  EXPECT_EQ(s.Ident, 9u);
}

}  // namespace
}  // namespace kvo
