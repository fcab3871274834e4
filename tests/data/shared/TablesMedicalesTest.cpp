#include <gtest/gtest.h>

#include "data/shared/TableTav_ActeMedical.h"
#include "data/shared/TableTav_ActeurDossier.h"
#include "data/shared/TableTav_RelationDossierInfoMedical.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOrigineCreationInfoMedicale;
using enum TypeGenreInfoMedicale;

namespace {

// The built-in items as the stored table's initial-article manager ensures
// them: by origin, else by kind and label (which takes the origin), else
// created; failures ignored; each number registered.
void AssurerInfosMedicalesStd(TXiInfoMedicale* ATable) {
  for (const TypeInfoMedicaleStd& s : cInfosMedicalesStd) {
    const TypeInfoMedicale modele = ArticleInfoMedicaleStd(s);
    uint32_t n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(s.OrigineCreation);
    try {
      if (!n) {
        n = ATable->NumeroArticleDeTypeEtLibelle(modele.TypeInfo, modele.Libelle);
        if (n) {
          TypeInfoMedicale i = ATable->Get(n);
          i.OrigineCreation = s.OrigineCreation;
          ATable->ModifierCS(n, i);
        } else {
          n = Creer(ATable, modele);
        }
      }
    } catch (const Exception&) {
    }
    ATable->AjouterPreExistants(n);
  }
}

// The example actors when the table is found empty.
void AssurerActeursExemples(TXiActeurDossier* ATable) {
  if (ATable->NombreArticles() != 0) return;
  for (const auto& a : TXiActeurDossier::ActeursExemples()) Creer(ATable, TypeActeurDossier{0, a.OrigineCreation, a.Nom});
}

}  // namespace

TEST(TablesMedicales, BuiltInItemsAsThePartGivesThem) {
  struct Attendu {
    int Premier, Dernier;
    TypeGenreInfoMedicale Genre;
    bool Alimentaire;
  };
  const Attendu groupes[] = {{1, 5, IFM_Vaccination, false},
                             {6, 13, IFM_Allergie, true},
                             {14, 20, IFM_Allergie, false},
                             {21, 23, IFM_Restriction, false}};
  const char* cles[] = {"QrnInfoMedicaleTetanos",    "QrnInfoMedicaleBCG",        "QrnInfoMedicaleHepatiteB",
                        "QrnInfoMedicaleROR",        "QrnInfoMedicaleDTPolio",    "QrnInfoMedicaleArachide",
                        "QrnInfoMedicaleOeuf",       "QrnInfoMedicaleLait",       "QrnInfoMedicaleSoja",
                        "QrnInfoMedicalePoisson",    "QrnInfoMedicaleGluten",     "QrnInfoMedicaleFruitsCoques",
                        "QrnInfoMedicaleCrustaces",  "QrnInfoMedicaleAcariens",   "QrnInfoMedicaleGraminees",
                        "QrnInfoMedicalePollens",    "QrnInfoMedicaleAspirine",   "QrnInfoMedicaleChlore",
                        "QrnInfoMedicalePeniciline", "QrnInfoMedicaleCortisone",  "QrnInfoMedicaleCasher",
                        "QrnInfoMedicaleHalal",      "QrnInfoMedicaleVegetarien"};
  ASSERT_EQ(cInfosMedicalesStd.size(), 23u);
  for (const Attendu& g : groupes)
    for (int o = g.Premier; o <= g.Dernier; ++o) {
      const TypeInfoMedicaleStd& s = cInfosMedicalesStd[std::size_t(o - 1)];
      SCOPED_TRACE(o);
      EXPECT_EQ(Ord(s.OrigineCreation), o);
      EXPECT_EQ(s.TypeInfo, g.Genre);
      EXPECT_EQ(s.Alimentaire, g.Alimentaire);
      EXPECT_STREQ(s.CleLibelle, cles[o - 1]);
    }
}

TEST(TablesMedicales, ItemsBuiltInThenOrdinaryAfterVider) {
  Owned<TXiInfoMedicale> t(TXiInfoMedicale::CreerTableIndexee());
  const uint32_t user = Creer(t, TypeInfoMedicale{0, OCIFM_Utilisateur, "Kiwi", IFM_Allergie, true});
  EXPECT_NE(Creer(t, TypeInfoMedicale{0, OCIFM_Utilisateur, "Kiwi", IFM_Restriction, false}), 0u);  // other kind
  EXPECT_EQ(Creer(t, TypeInfoMedicale{0, OCIFM_Utilisateur, "KIWI", IFM_Allergie, false}), 0u);
  AssurerInfosMedicalesStd(t.get());
  EXPECT_EQ(t->NombreArticles(), 25u);
  AssurerInfosMedicalesStd(t.get());
  EXPECT_EQ(t->NombreArticles(), 25u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCIFM_Utilisateur), 0u);
  const uint32_t halal = t->NumeroArticleDOrigineCreationSaufUtilisateur(OCIFM_Pre_Restriction_Halal);
  ASSERT_NE(halal, 0u);
  EXPECT_EQ(t->Get(halal).TypeInfo, IFM_Restriction);
  EXPECT_FALSE(t->EstModifiable(halal) || t->EstSupprimable(halal));
  EXPECT_TRUE(t->EstModifiable(user) && t->EstSupprimable(user));
  EXPECT_EQ(t->NouvelArticle().OrigineCreation, OCIFM_Utilisateur);
  t->Vider();
  EXPECT_TRUE(t->EstModifiable(halal) && t->EstSupprimable(halal));
}

TEST(TablesMedicales, RelationsOfRecordsAndItems) {
  Owned<TXiDossierMedical> dossiers(TXiDossierMedical::CreerTableIndexee());
  Owned<TXiInfoMedicale> infos(TXiInfoMedicale::CreerTableIndexee());
  Owned<TXiRelationDossierInfoMedical> relations(
      TXiRelationDossierInfoMedical::CreerTableIndexee(dossiers.get(), infos.get()));
  relations->InitialiserReferencement();
  const uint32_t d = Creer(dossiers, TypeDossierMedical{0, "Dr Martin", "0102030405", true, "", ""});
  const uint32_t sans = Creer(dossiers, dossiers->NouvelArticle());
  for (int i = 1; i <= 12; ++i) Creer(infos, TypeInfoMedicale{0, OCIFM_Utilisateur, QString::number(i), IFM_Allergie, false});
  auto lier = [&](uint32_t ADossier, uint32_t AInfo) {
    return Creer(relations, TypeRelationDossierInfoMedical{0, ADossier, AInfo, {}});
  };
  const uint32_t r7 = lier(d, 7);
  const uint32_t r3 = lier(d, 3);
  lier(d, 12);
  EXPECT_EQ(relations->NumerosInfosMedicalesDeDossierMedicalNumero(d), (std::vector<uint32_t>{3, 7, 12}));
  EXPECT_TRUE(relations->NumerosInfosMedicalesDeDossierMedicalNumero(sans).empty());
  EXPECT_EQ(relations->NumerosArticlesDeDossierMedicalNumero(d).front(), r3);
  lier(sans, 7);
  EXPECT_EQ(relations->NumerosDossiersMedicalsDInfoMedicaleNumero(7), (std::vector<uint32_t>{d, sans}));
  EXPECT_EQ(relations->NumerosArticlesDInfoMedicaleNumero(7).front(), r7);
  EXPECT_EQ(relations->NumeroArticleDeDossierEtInfo(d, 7), r7);
  EXPECT_EQ(lier(d, 7), 0u);
  const uint32_t avant = relations->NombreArticles();
  EXPECT_THROW(lier(0, 7), EExceptionReferencementInvalide);
  EXPECT_THROW(lier(d, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(relations->NombreArticles(), avant);
  EXPECT_THROW(infos->DetruireCS(3), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(dossiers->DetruireCS(d), EExceptionReferencementArticleSurSuppression);
}

TEST(TablesMedicales, ActsAndActors) {
  Owned<TXiActeMedical> actes(TXiActeMedical::CreerTableIndexee());
  const uint32_t a = Creer(actes, TypeActeMedical{0, "Pansement"});
  EXPECT_EQ(Creer(actes, TypeActeMedical{0, "PANSEMENT"}), 0u);
  EXPECT_EQ(actes->NumeroArticleDeLibelle(Type_ChaineCourte40("pansement")), a);

  Owned<TXiActeurDossier> t(TXiActeurDossier::CreerTableIndexee());
  AssurerActeursExemples(t.get());
  ASSERT_EQ(t->NombreArticles(), 3u);
  const uint32_t autre = t->NumeroArticleDeNom("Un autre élève");
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationActeurDossier::OCAD_Expl_UnAutreEleve),
            autre);
  for (const char* nom : {"Un autre élève", "UN AUTRE ÉLÈVE", "  un autre eleve  "})
    EXPECT_EQ(t->TrouverNumeroDeNom(QString::fromUtf8(nom), true), autre) << nom;
  EXPECT_EQ(t->TrouverNumeroDeNom("UN AUTRE ÉLÈVE", false), autre);  // case ignored
  EXPECT_EQ(t->TrouverNumeroDeNom("Un autre eleve", false), 0u);    // accents count
  EXPECT_EQ(t->TrouverNumeroDeNom(" Un autre élève", false), 0u);   // blanks count
  // user actors stay out of the origin index; the examples are ordinary
  const uint32_t u = Creer(t, TypeActeurDossier{0, TypeOrigineCreationActeurDossier::OCAD_Utilisateur, "Parent"});
  ASSERT_NE(u, 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationActeurDossier::OCAD_Utilisateur), 0u);
  EXPECT_TRUE(t->EstSupprimable(autre) && t->EstModifiable(autre));
  EXPECT_EQ(Creer(t, TypeActeurDossier{0, TypeOrigineCreationActeurDossier::OCAD_Utilisateur, "parent"}), 0u);
  AssurerActeursExemples(t.get());
  EXPECT_EQ(t->NombreArticles(), 4u);
}
