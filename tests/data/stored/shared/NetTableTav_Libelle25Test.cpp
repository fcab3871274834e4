// The teacher functions, grades and establishment kinds share their layouts.
#include <gtest/gtest.h>

#include "app/base/PaysDistribution.h"
#include "data/stored/shared/NetTableTav_FonctionProf.h"
#include "data/stored/shared/NetTableTav_GenreEtablissement.h"
#include "data/stored/shared/NetTableTav_Grade.h"
#include "tests/data/stored/shared/OctetsArticle.h"

namespace kvo {
namespace {

using namespace kvotest;
using enum TypeNetCommande;

// The distribution country for the duration of a test.
struct TPaysDistribution {
  explicit TPaysDistribution(TypePaysDistribution APays) : FAncien(GetPaysDistribution()) {
    DefinirPaysDistribution(APays);
  }
  ~TPaysDistribution() { DefinirPaysDistribution(FAncien); }
  TypePaysDistribution FAncien;
};

TEST(NetTableTav_Libelle25, LaFormeCouranteFaitAllerEtRetour) {
  const QByteArray fixture = u32(3) + u8(5) + large(25, "DOCUMENT");
  ASSERT_EQ(fixture.size(), 57);
  TypeFonctionProf f{};
  EXPECT_FALSE(TypeNetFonctionProf::Deserialiser(fixture, f, C));
  EXPECT_EQ(f.Ident, 3u);
  EXPECT_EQ(f.OrigineCreation, TypeOrigineCreationFonctionProf::OCFP_Pre_Documentation);
  EXPECT_EQ(f.Libelle.EnChaine(), "DOCUMENT");
  QByteArray ecrit;
  TypeNetFonctionProf::Serialiser(f, ecrit, C);
  EXPECT_EQ(ecrit.toHex(), fixture.toHex());

  const QByteArray grade = u32(8) + u8(3) + large(25, "Adjoint");
  TypeGrade g{};
  EXPECT_FALSE(TypeNetGrade::Deserialiser(grade, g, C));
  EXPECT_EQ(g.OrigineCreation, TypeOrigineCreationGrade::OCG_Pre_AE);
  TypeNetGrade::Serialiser(g, ecrit, C);
  EXPECT_EQ(ecrit.toHex(), grade.toHex());

  // An origin byte beyond the enumeration: the user's, with an error.
  TypeGenreEtablissement k{};
  const IPtr<IErreur> e = TypeNetGenreEtablissement::Deserialiser(u32(1) + u8(9) + large(25, "X"), k, C);
  EXPECT_EQ(k.OrigineCreation, TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur);
  ASSERT_TRUE(e);
  EXPECT_EQ(TexteDuResultat(e.get()),
            "Champ OrigineCreation : valeur 9 hors de l'énumération, remplacée par 0");
}

TEST(NetTableTav_Libelle25, LesLibellesReconnusParTableSontCeuxAttendus) {
  using enum TypeOrigineCreationFonctionProf;
  const std::pair<const char*, TypeOrigineCreationFonctionProf> fonctions[] = {
      {"ENSEIGNT", OCFP_Pre_Enseignement}, {"DIRECTION", OCFP_Pre_Direction}, {"SURVEILL.", OCFP_Pre_Surveillant},
      {"EDUCATION", OCFP_Pre_Education},   {"DOCUMENT", OCFP_Pre_Documentation}, {"ASSIST ETR", OCFP_Pre_AssistEtr}};
  ASSERT_EQ(LibellesOrigineFonctionProfAvantTavrin().size(), std::size(fonctions));
  for (std::size_t i = 0; i < std::size(fonctions); ++i) {
    EXPECT_STREQ(LibellesOrigineFonctionProfAvantTavrin()[i].Libelle, fonctions[i].first);
    EXPECT_EQ(LibellesOrigineFonctionProfAvantTavrin()[i].OrigineCreation, fonctions[i].second);
  }
  using enum TypeOrigineCreationGrade;
  const std::pair<const char*, TypeOrigineCreationGrade> grades[] = {
      {"PEGC", OCG_Pre_PEGC}, {"AGREGE", OCG_Pre_AGREGE}, {"AE", OCG_Pre_AE}};
  ASSERT_EQ(LibellesOrigineGradeAvantTavrin().size(), std::size(grades));
  for (std::size_t i = 0; i < std::size(grades); ++i) {
    EXPECT_STREQ(LibellesOrigineGradeAvantTavrin()[i].Libelle, grades[i].first);
    EXPECT_EQ(LibellesOrigineGradeAvantTavrin()[i].OrigineCreation, grades[i].second);
  }
  using enum TypeOrigineCreationGenreEtablissement;
  struct Pays {
    TypePaysDistribution Pays;
    const char* College;
    const char* Lycee;
  };
  for (const Pays& p : {Pays{TypePaysDistribution::FRANCE, "COLLEGE", "LYCEE"},
                        Pays{TypePaysDistribution::ITALIE, "SCUOLA MEDIA", "LICEO"},
                        Pays{TypePaysDistribution::ANGLETERRE, "COLLEGE", "LYCEE"}}) {
    TPaysDistribution pays(p.Pays);
    const auto r = LibellesOrigineGenreEtablissementAvantTavrin();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_STREQ(r[0].Libelle, "");
    EXPECT_EQ(r[0].OrigineCreation, OCGE_Vide);
    EXPECT_STREQ(r[1].Libelle, p.College);
    EXPECT_EQ(r[1].OrigineCreation, OCGE_Pre_College);
    EXPECT_STREQ(r[2].Libelle, p.Lycee);
    EXPECT_EQ(r[2].OrigineCreation, OCGE_Pre_Lycee);
  }
}

// Both older layouts of this product: the origin from the label, untrimmed,
// case ignored.
TEST(NetTableTav_Libelle25, LesFormesAnciennesDonnentLOrigineDuLibelle) {
  struct Cas {
    const char* Libelle;
    TypeOrigineCreationFonctionProf Origine;
  };
  using enum TypeOrigineCreationFonctionProf;
  for (const Cas& c : {Cas{"DOCUMENT", OCFP_Pre_Documentation}, Cas{"document", OCFP_Pre_Documentation},
                       Cas{"DOCUMENT ", OCFP_Utilisateur}, Cas{"Assist etr", OCFP_Pre_AssistEtr},
                       Cas{"CPE", OCFP_Utilisateur}}) {
    const QByteArray v15 = u32(4) + large(25, c.Libelle);
    const QByteArray v14 = u32(4) + ansi(25, c.Libelle) + zeros(2);
    ASSERT_EQ(v15.size(), TypeNetFonctionProfKVOAvant1600::Taille);
    ASSERT_EQ(v14.size(), TypeNetFonctionProfKVOAvant1500::Taille);
    TypeFonctionProf a{}, b{};
    EXPECT_FALSE(TypeNetFonctionProfKVOAvant1600::Deserialiser(v15, a, C));
    EXPECT_FALSE(TypeNetFonctionProfKVOAvant1500::Deserialiser(v14, b, C));
    for (const TypeFonctionProf& f : {a, b}) {
      EXPECT_EQ(f.Ident, 4u);
      EXPECT_EQ(f.Libelle.EnChaine(), c.Libelle);
      EXPECT_EQ(f.OrigineCreation, c.Origine) << c.Libelle;
    }
  }
}

TEST(NetTableTav_Libelle25, LesGenresAnciensSelonLePaysDeDistribution) {
  using enum TypeOrigineCreationGenreEtablissement;
  auto origine = [](const char* ALibelle) {
    TypeGenreEtablissement g{};
    EXPECT_FALSE(TypeNetGenreEtablissementKVOAvant1500::Deserialiser(u32(2) + ansi(25, ALibelle) + zeros(2), g, C));
    return g.OrigineCreation;
  };
  {
    TPaysDistribution pays(TypePaysDistribution::FRANCE);
    EXPECT_EQ(origine(""), OCGE_Vide);
    EXPECT_EQ(origine("College"), OCGE_Pre_College);
    EXPECT_EQ(origine("LYCEE"), OCGE_Pre_Lycee);
    EXPECT_EQ(origine("LICEO"), OCGE_Utilisateur);
  }
  {
    TPaysDistribution pays(TypePaysDistribution::ITALIE);
    EXPECT_EQ(origine(""), OCGE_Vide);
    EXPECT_EQ(origine("COLLEGE"), OCGE_Utilisateur);
    EXPECT_EQ(origine("scuola media"), OCGE_Pre_College);
    EXPECT_EQ(origine("LICEO"), OCGE_Pre_Lycee);
  }
  TypeGrade g{};
  EXPECT_FALSE(TypeNetGradeKVOAvant1600::Deserialiser(u32(6) + large(25, "agrege"), g, C));
  EXPECT_EQ(g.OrigineCreation, TypeOrigineCreationGrade::OCG_Pre_AGREGE);
}

}  // namespace
}  // namespace kvo
