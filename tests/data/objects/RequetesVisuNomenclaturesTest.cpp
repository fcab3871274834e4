#include "data/objects/RequetesVisuNomenclatures.h"

#include <gtest/gtest.h>

#include "core/tables/ExceptionsXi.h"
#include "data/objects/BaseXiKVO.h"

namespace kvo {
namespace {

template <class Xi, class T>
uint32_t Creer(Xi* ATable, T AArticle) {
  AArticle.Ident = ATable->GetIdentValide();
  const uint32_t n = ATable->CreerArticle(AArticle);
  EXPECT_NE(n, 0u);
  return n;
}

class RequetesVisuTest : public ::testing::Test {
 protected:
  uint32_t Departement(const char* ACode) {
    TypeDepartement d = B->FDepartement->NouvelArticle();
    d.Code = QString::fromLatin1(ACode);
    d.Libelle = QStringLiteral("Dpt ") + QString::fromLatin1(ACode);
    return Creer(B->FDepartement, d);
  }
  uint32_t Ville(const char* ALibelle, uint32_t ADepartement) {
    TypeVille v = B->FVille->NouvelArticle();
    v.Libelle = QString::fromUtf8(ALibelle);
    v.NumeroDepartement = ADepartement;
    return Creer(B->FVille, v);
  }
  Owned<TBaseXiKVO> B{Create<TBaseXiKVO>(0u)};
};

TEST_F(RequetesVisuTest, TownsWithTheirDepartmentAsShown) {
  struct Cas {
    const char* Code;
    const char* Texte;
  } const cas[] = {{"075", "Paris (75)"}, {"2A", "Paris (2A)"}, {"971", "Paris (971)"}, {"001", "Paris (01)"}};
  TRequetesVisuVille* v = B->FRequetesVisuVille;
  for (const Cas& c : cas) {
    const uint32_t ville = Ville("Paris", Departement(c.Code));
    EXPECT_EQ(v->StrLibelleVilleEtCodeDepartement(ville), QString::fromUtf8(c.Texte)) << c.Code;
    EXPECT_EQ(v->StrCodeDepartementDeVille(ville), QString::fromLatin1(c.Code));  // as stored
  }
  const uint32_t d = Departement("56");
  const uint32_t vannes = Ville("Vannes", d);
  ASSERT_TRUE(B->FDepartement->DetruireArticle(d));
  EXPECT_EQ(v->StrLibelleVilleEtCodeDepartement(vannes), "Vannes");  // department gone: the label alone
  EXPECT_EQ(v->StrCodeDepartementDeVille(vannes), "");
  EXPECT_EQ(v->StrLibelleVilleEtCodeDepartement(999), "");
  EXPECT_EQ(v->StrLibelleDeVille(vannes), "Vannes");

  Owned<TStringList> liste(Create<TStringList>());
  liste->Add(QStringLiteral("déjà là"));
  v->RemplirListeVilles(*liste, true, true);
  ASSERT_EQ(liste->Count(), 7);
  EXPECT_EQ(liste->Strings(0), "déjà là");  // appended, never cleared
  EXPECT_EQ(liste->Strings(1), "Aucune");
  EXPECT_EQ(NumeroDeChoix(*liste, 1), 0u);
  EXPECT_EQ(liste->Strings(6), "Vannes");
  EXPECT_EQ(NumeroDeChoix(*liste, 6), vannes);
  liste->Clear();
  v->RemplirListeVilles(*liste, false, false);
  EXPECT_EQ(liste->Strings(0), "Paris");
}

TEST_F(RequetesVisuTest, TextsOfOneArticleEmptyWhenMissing) {
  TypeCivilite c = B->FCivilite->NouvelArticle();
  c.Nom = QStringLiteral("Mme");
  const uint32_t nc = Creer(B->FCivilite, c);
  EXPECT_EQ(B->FRequetesVisuCivilite->StrNom(nc), "Mme");
  EXPECT_EQ(B->FRequetesVisuCivilite->StrNom(0), "");
  const uint32_t d = Departement("29");
  EXPECT_EQ(B->FRequetesVisuDepartement->StrLibelle(d), "Dpt 29");
  EXPECT_EQ(B->FRequetesVisuPays->StrLibelle(77), "");
  EXPECT_EQ(B->FRequetesVisuProfession->StrLibelleLong(77), "");
  EXPECT_EQ(B->FRequetesVisuSituation->StrLibelleLong(77), "");
  EXPECT_EQ(B->FRequetesVisuLienParente->StrLibelleLong(77), "");

  TypeGroupeVUV g = B->FGroupeVUV->NouvelArticle();
  g.Nom = QStringLiteral("3A-LV2");
  g.ANFF = QStringLiteral("AB12");
  const uint32_t ng = Creer(B->FGroupeVUV, g);
  EXPECT_EQ(B->FRequetesVisuGroupeVUV->StrNomGroupeVUV(ng), "3A-LV2");
  EXPECT_EQ(B->FRequetesVisuGroupeVUV->StrANFFGroupeVUV(ng), "AB12");
  EXPECT_EQ(B->FRequetesVisuGroupeVUV->StrNomGroupeVUV(0), "");
  EXPECT_THROW(B->FRequetesVisuGroupeVUV->StrNomGroupeVUV(ng + 100), EExceptionArticleInexistant);

  for (const char* libelle : {"Zèbre", "Alpha"}) {
    TypeAutorisationProfesseur a = B->FAutorisationProfesseur->NouvelArticle();
    a.Libelle = QString::fromUtf8(libelle);
    Creer(B->FAutorisationProfesseur, a);
  }
  Owned<TStringList> profils(Create<TStringList>());
  B->FRequetesVisuProfils->RemplirListeLibelleAutorisationProfesseur(*profils);
  ASSERT_GE(profils->Count(), 2);
  EXPECT_LT(profils->IndexOf(QStringLiteral("Alpha")), profils->IndexOf(QStringLiteral("Zèbre")));
  const int i = profils->IndexOf(QStringLiteral("Alpha"));
  EXPECT_EQ(B->FRequetesVisuProfils->StrLibelleAutorisationProfesseur(NumeroDeChoix(*profils, i)), "Alpha");
}

}  // namespace
}  // namespace kvo
