#include <gtest/gtest.h>

#include "tests/data/tables/TablesCoursFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

struct TLiensCoursTest : ::testing::Test {
  TLiensCoursTest() {
    PereFils->InitialiserReferencement();
    LiensEtiquettes->InitialiserReferencement();
    Substituts->InitialiserReferencement();
  }
  uint32_t Etiquette(const QString& ARaison) {
    TypeEtiquetteCours e = Etiquettes->NouvelArticle();
    e.Raison = ARaison;
    return Creer(Etiquettes.get(), e);
  }
  uint32_t Etiqueter(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    return Creer(LiensEtiquettes.get(), TypeRelationCoursEtiquette{0, ACours, AEtiquette, ASemaine});
  }
  uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
    return Creer(Substituts.get(), TypeRelationCoursSubstitut{0, ANormal, ASubstitut, ADomaine});
  }
  uint32_t CoursDeStatut(TypeStatutCours AStatut) {
    return T.NouveauCours([&](TypeCours& c) { c.StatutCours = AStatut; });
  }

  TTablesCours T;
  Owned<TXiEtiquetteCours> Etiquettes{TXiEtiquetteCours::CreerTableIndexee()};
  Owned<TXiRelationCours> PereFils{TXiRelationCours::CreerTableIndexee(T.Cours.get())};
  Owned<TXiRelationCoursEtiquette> LiensEtiquettes{
      TXiRelationCoursEtiquette::CreerTableIndexee(T.Cours.get(), Etiquettes.get())};
  Owned<TXiRelationCoursSubstitut> Substituts{TXiRelationCoursSubstitut::CreerTableIndexee(T.Cours.get())};
};

TEST_F(TLiensCoursTest, PereEtFils) {
  const uint32_t pere = T.NouveauCours(), f2 = T.NouveauCours(), f1 = T.NouveauCours(), seul = T.NouveauCours();
  const uint32_t l2 = Creer(PereFils.get(), TypeRelationCours{0, pere, f2});
  Creer(PereFils.get(), TypeRelationCours{0, pere, f1});
  // a son has one father
  EXPECT_EQ(Creer(PereFils.get(), TypeRelationCours{0, seul, f1}), 0u);
  EXPECT_EQ(PereFils->NumerosCoursFilsDeCoursPereNumero(pere), (TCardinalDynArray{f2, f1}));
  EXPECT_EQ(PereFils->NombreFilsDeCoursNumero(pere), 2u);
  EXPECT_EQ(PereFils->NumeroArticleDeCoursFilsNumero(f2), l2);
  EXPECT_EQ(PereFils->NumeroCoursPereDeCoursNumero(f1), pere);
  EXPECT_EQ(PereFils->NumeroCoursPereDeCoursNumero(seul), seul);
  EXPECT_THROW(T.Cours->DetruireCS(f2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TLiensCoursTest, EtiquettesParSemaine) {
  const uint32_t c = T.NouveauCours();
  const uint32_t absence = Etiquette("Absence"), sortie = Etiquette("Sortie");
  const uint32_t s3 = Etiqueter(c, absence, 3);
  const uint32_t s2 = Etiqueter(c, sortie, 2);
  const uint32_t s1 = Etiqueter(c, absence, 1);
  const uint32_t s54 = Etiqueter(c, absence, 54);
  Etiqueter(c, absence, 60);  // never in a domain
  EXPECT_EQ(Etiqueter(c, sortie, 3), 0u);  // one label per course and week
  const TypeDomaine d13 = TypeDomaine{1, 3};
  uint32_t e = 99;
  EXPECT_TRUE(LiensEtiquettes->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(c, d13, e));
  EXPECT_EQ(e, absence);
  EXPECT_FALSE(LiensEtiquettes->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(c, TypeDomaine{1, 2}, e));
  EXPECT_EQ(e, 0u);
  EXPECT_FALSE(LiensEtiquettes->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(c, TypeDomaine{1, 4}, e));
  EXPECT_FALSE(LiensEtiquettes->EtiquetteExisteEtEstLaMemeSurToutLeDomaine(c, TypeDomaine{}, e));
  // weeks 53 to 55 count for labels
  const TypeDomaine avec54 = TypeDomaine::DepuisMot(TypeDomaine{1, 2, 4}.EnMot() | (uint64_t(1) << 54));
  const MappingCardinalCardinal m = LiensEtiquettes->GetMapSemaineEtiquetteCours(c, avec54);
  EXPECT_EQ(m.NbAssocsIndexees(), 3);
  EXPECT_EQ(m.Valeur(2), sortie);
  EXPECT_EQ(m.Valeur(54), absence);
  EXPECT_FALSE(m.ContientCle(4));
  // by label, then week
  EXPECT_EQ(LiensEtiquettes->NumerosArticlesDeCoursNumeroSurDomaine(c, avec54), (TCardinalDynArray{s1, s54, s2}));
  EXPECT_EQ(LiensEtiquettes->NumerosArticlesDeCoursNumero(c).front(), s1);
  EXPECT_EQ(LiensEtiquettes->NumeroArticleDeCoursEtSemaine(c, 3), s3);
  EXPECT_THROW(Etiquettes->DetruireCS(sortie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TLiensCoursTest, Substitutions) {
  using enum TypeStatutCours;
  const uint32_t normal1 = CoursDeStatut(EnseignementNormal), normal2 = CoursDeStatut(EnseignementNormal);
  const uint32_t remplacement = CoursDeStatut(EnseignementRemplacement);
  const uint32_t exceptionnel = CoursDeStatut(EnseignementRemplacement);
  const uint32_t annule = CoursDeStatut(EnseignementAnnule);
  const uint32_t l2 = Substituer(normal2, remplacement, TypeDomaine{5, 6});
  const uint32_t l1 = Substituer(normal1, remplacement, TypeDomaine{1, 2});
  const uint32_t la = Substituer(normal1, annule, TypeDomaine{3});
  EXPECT_EQ(Substituer(normal1, annule, TypeDomaine{4}), 0u);
  EXPECT_FALSE(Substituts->LeCoursEstUnCoursExceptionnel(remplacement));
  EXPECT_TRUE(Substituts->LeCoursEstUnCoursExceptionnel(exceptionnel));
  EXPECT_TRUE(Substituts->LeCoursEstUnCoursDeSubstitut(annule));
  EXPECT_FALSE(Substituts->LeCoursEstUnCoursDeSubstitut(normal1));
  EXPECT_FALSE(Substituts->LeCoursEstUnCoursDeSubstitut(exceptionnel));
  EXPECT_THROW(Substituts->LeCoursEstUnCoursExceptionnel(999), EExceptionArticleInexistant);
  // the lower ordinary course wins
  EXPECT_EQ(Substituts->NumeroCoursRemplace(remplacement), normal1);
  EXPECT_EQ(Substituts->DomaineSubstitutionDeSubstitutNumero(remplacement), (TypeDomaine{1, 2}));
  EXPECT_TRUE(Substituts->DomaineSubstitutionDeSubstitutNumero(normal1).EstVide());
  EXPECT_EQ(Substituts->DomaineSubstitutionDeCoursNormalNumero(normal1), (TypeDomaine{1, 2, 3}));
  EXPECT_EQ(Substituts->NumerosCoursNormalsDeCoursSubstitutNumero(remplacement), (TCardinalDynArray{normal1, normal2}));
  EXPECT_EQ(Substituts->GetTableauRelationsCoursSubstitutDeCoursNormalNumero(normal1, TypeDomaine{2, 3}),
            (TCardinalDynArray{l1, la}));
  EXPECT_EQ(Substituts->NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(normal1, TypeDomaine{3}),
            (TCardinalDynArray{annule}));
  EXPECT_TRUE(Substituts->GetTableauRelationsCoursSubstitutDeCoursNormalNumero(normal2, TypeDomaine{1}).empty());
  EXPECT_EQ(Substituts->NumeroArticleDeNormalEtSubstitut(normal2, remplacement), l2);
}

}  // namespace
