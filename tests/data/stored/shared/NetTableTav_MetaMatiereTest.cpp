#include "data/stored/shared/NetTableTav_MetaMatiere.h"

#include <gtest/gtest.h>

#include "tests/data/stored/shared/OctetsArticle.h"

namespace kvo {
namespace {

using namespace kvotest;
using enum TypeOrigineCreationMetaMatiere;
using enum TypeNetCommande;

TEST(NetTableTav_MetaMatiere, LaFormeCouranteFaitAllerEtRetour) {
  const QByteArray fixture = u32(12) + u8(11) + large(30, "LATIN") + large(50, "OPTION FACULTATIVE") + u32(0x00FF8000);
  ASSERT_EQ(fixture.size(), TypeNetMetaMatiere::Taille);
  TypeMetaMatiere m{};
  m.Ordre = 9;
  m.EstAffichee = true;
  EXPECT_FALSE(TypeNetMetaMatiere::Deserialiser(fixture, m, C));
  EXPECT_EQ(m.Ident, 12u);
  EXPECT_EQ(m.OrigineCreation, OCMM_Pre_Latin);
  EXPECT_EQ(m.Libelle.EnChaine(), "LATIN");
  EXPECT_EQ(m.LibelleLong.EnChaine(), "OPTION FACULTATIVE");
  EXPECT_EQ(m.CouleurMeta, 0x00FF8000);
  // Not stored: what the article had stays.
  EXPECT_EQ(m.Ordre, 9u);
  EXPECT_TRUE(m.EstAffichee);
  QByteArray ecrit;
  TypeNetMetaMatiere::Serialiser(m, ecrit, C);
  EXPECT_EQ(ecrit.toHex(), fixture.toHex());
}

TEST(NetTableTav_MetaMatiere, LesFormesDuCarnetDeNotesDonnentLOrigineSelonSupprimableEtLibelle) {
  struct Cas {
    const char* Libelle;
    bool Supprimable;
    TypeOrigineCreationMetaMatiere Origine;
  };
  const Cas cas[] = {{"LATIN", true, OCMM_Pre_Latin},        {"latin", true, OCMM_Pre_Latin},
                     {"LATIN", false, OCMM_Utilisateur},     {" LATIN", true, OCMM_Utilisateur},
                     {"HISTOIRE DES ARTS", true, OCMM_Pre_HistoireDesArts}, {"ROBOTIQUE", true, OCMM_Utilisateur}};
  for (const Cas& c : cas) {
    const QByteArray v12 = u32(5) + large(30, c.Libelle) + large(50, "LANGUE ANCIENNE") + u8(c.Supprimable) + u32(255);
    const QByteArray v11 =
        u32(5) + ansi(30, c.Libelle) + ansi(50, "LANGUE ANCIENNE") + u8(c.Supprimable) + zeros(1) + u32(255);
    ASSERT_EQ(v12.size(), TypeNetMetaMatiereQRNAvant12_0_0::Taille);
    ASSERT_EQ(v11.size(), TypeNetMetaMatiereQRNAvant11_0_0::Taille);
    TypeMetaMatiere a{}, b{};
    EXPECT_FALSE(TypeNetMetaMatiereQRNAvant12_0_0::Deserialiser(v12, a, C));
    EXPECT_FALSE(TypeNetMetaMatiereQRNAvant11_0_0::Deserialiser(v11, b, C));
    for (const TypeMetaMatiere& m : {a, b}) {
      EXPECT_EQ(m.Ident, 5u);
      EXPECT_EQ(m.OrigineCreation, c.Origine) << c.Libelle << c.Supprimable;
      EXPECT_EQ(m.Libelle.EnChaine(), c.Libelle);
      EXPECT_EQ(m.LibelleLong.EnChaine(), "LANGUE ANCIENNE");
      EXPECT_EQ(m.CouleurMeta, 255);
    }
  }
}

TEST(NetTableTav_MetaMatiere, ChaqueGroupePredefiniEstReconnuParSonLibelle) {
  for (TypeOrigineCreationMetaMatiere o : ToutesLesValeurs<TypeOrigineCreationMetaMatiere>{}) {
    if (o == OCMM_Utilisateur) continue;
    EXPECT_EQ(OrigineCreationMetaMatiereAvantTavrin(true, QString::fromUtf8(LibellesMetaMatierePredefinie(o).Libelle)), o);
  }
}

}  // namespace
}  // namespace kvo
