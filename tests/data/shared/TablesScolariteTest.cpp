#include <gtest/gtest.h>

#include "data/shared/TableTav_AHE.h"
#include "data/shared/TableTav_AvisOrientation.h"
#include "data/shared/TableTav_Contrat.h"
#include "data/shared/TableTav_ControleDemiPension.h"
#include "data/shared/TableTav_DomaineProfessionnel.h"
#include "data/shared/TableTav_ExamenScolaire.h"
#include "data/shared/TableTav_LV1.h"
#include "data/shared/TableTav_Option.h"
#include "data/shared/TableTav_Orientation.h"
#include "data/shared/TableTav_SujetDeStage.h"
#include "data/shared/TableTav_SurMatiere.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOrigineCreationExamenScolaire;

namespace {

// A second article equal to the first on index 2 is refused, the table unchanged.
template <class Xi, class T>
void VerifierRefusIndex2(Xi& ATable, const T& APremier, const T& ASecond) {
  ASSERT_NE(Creer(ATable, APremier), 0u);
  const uint32_t avant = ATable->NombreArticles();
  EXPECT_EQ(Creer(ATable, ASecond), 0u);
  EXPECT_EQ(ATable->NombreArticles(), avant);
}

// The built-in exams as the stored table's initial-article manager ensures
// them: by origin, else by abbreviation and long label (which takes the
// origin), else created when allowed; each number is registered.
void AssurerExamensStd(TXiExamenScolaire* ATable, bool ACreer) {
  for (const TypeExamenScolaireStd& s : cExamensScolairesStd) {
    const TypeExamenScolaire modele = ArticleExamenScolaireStd(s);
    uint32_t n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(s.OrigineCreation);
    if (!n) n = ATable->NumeroArticleDAbreviationEtLibelleLong(modele.Abreviation, modele.LibelleLong);
    if (ACreer) {
      if (n && ATable->Get(n).OrigineCreation != s.OrigineCreation) {
        TypeExamenScolaire e = ATable->Get(n);
        e.OrigineCreation = s.OrigineCreation;
        ATable->ModifierCS(n, e);
      } else if (!n) {
        n = Creer(ATable, modele);
      }
    }
    ATable->AjouterPreExistants(n);
  }
}

}  // namespace

TEST(TablesScolarite, Index2RefusesEachTableItsDuplicate) {
  Owned<TXiAHE> ahe(TXiAHE::CreerTableIndexee());
  VerifierRefusIndex2(ahe, TypeAHE{0, "AHE1", "Tutorat", "Tutorat des élèves", TypeGenreAHE::Etablissement, false},
                      TypeAHE{0, "ahe1", "TUTORAT", "", TypeGenreAHE::Academie, true});
  // index 3 (label and kind) is not unique
  EXPECT_NE(Creer(ahe, TypeAHE{0, "AHE2", "Tutorat", "", TypeGenreAHE::Etablissement, false}), 0u);
  EXPECT_EQ(ahe->NumeroArticleDeCodeEtLibelle(Type_ChaineCourte4("AHE2"), Type_ChaineCourte10("tutorat")), 2u);
  EXPECT_EQ(ahe->NouvelArticle().Genre, TypeGenreAHE::Etablissement);

  Owned<TXiAvisOrientation> avis(TXiAvisOrientation::CreerTableIndexee());
  VerifierRefusIndex2(avis, TypeAvisOrientation{0, "Favorable"}, TypeAvisOrientation{0, "FAVORABLE"});
  EXPECT_EQ(avis->NumeroArticleDeLibelle("favorable"), 1u);
  EXPECT_EQ(TXiAvisOrientation::AvisExemples(),
            (QStringList{"Très favorable", "Favorable", "Doit faire ses preuves", "Réservé", "Très réservé",
                         "Défavorable"}));

  Owned<TXiOrientation> orientations(TXiOrientation::CreerTableIndexee());
  VerifierRefusIndex2(orientations, TypeOrientation{0, "2nde GT", TypeCycle::CycleLong},
                      TypeOrientation{0, "2NDE GT", TypeCycle::CycleCourt});
  EXPECT_EQ(orientations->NouvelArticle().Cycle, TypeCycle::CycleIndetermine);

  Owned<TXiOption> options(TXiOption::CreerTableIndexee());
  VerifierRefusIndex2(options, TypeOption{0, "Latin", "Grec", ""}, TypeOption{0, "latin", "grec", ""});
  EXPECT_NE(Creer(options, TypeOption{0, "Latin", "", "Grec"}), 0u);
  EXPECT_EQ(options->NumeroArticleDOption1Option2EtOption3(Type_ChaineCourte12("Latin"), Type_ChaineCourte12(""),
                                                           Type_ChaineCourte12("Grec")),
            2u);

  Owned<TXiLV1> lv1(TXiLV1::CreerTableIndexee());
  VerifierRefusIndex2(lv1, TypeLV1{0, "Anglais"}, TypeLV1{0, "anglais"});
  EXPECT_EQ(lv1->NumeroArticleDeLibelle(Type_ChaineCourte12("ANGLAIS")), 1u);
  Owned<TXiSurMatiere> surMatieres(TXiSurMatiere::CreerTableIndexee());
  VerifierRefusIndex2(surMatieres, TypeSurMatiere{0, "Sciences"}, TypeSurMatiere{0, "SCIENCES"});
  EXPECT_EQ(surMatieres->NumeroArticleDeLibelle(Type_ChaineCourte12("sciences")), 1u);

  Owned<TXiSujetDeStage> sujets(TXiSujetDeStage::CreerTableIndexee());
  VerifierRefusIndex2(sujets, TypeSujetDeStage{0, "Accueil"}, TypeSujetDeStage{0, "ACCUEIL"});
  Owned<TXiDomaineProfessionnel> domaines(TXiDomaineProfessionnel::CreerTableIndexee());
  VerifierRefusIndex2(domaines, TypeDomaineProfessionnel{0, "Commerce"}, TypeDomaineProfessionnel{0, "commerce"});
  EXPECT_EQ(domaines->NumeroArticleDeLibelle(Type_ChaineCourte45("COMMERCE")), 1u);
}

TEST(TablesScolarite, HalfBoardControlByExactDate) {
  Owned<TXiControleDemiPension> t(TXiControleDemiPension::CreerTableIndexee());
  const TDateTime jour = EncodeDate(2026, 12, 17);
  TypeControleDemiPension c = t->NouvelArticle();
  c.Date = jour;
  c.NombreInscrits[TypeGenreRepasEleve::RepasSoir] = 40;
  const uint32_t n = Creer(t, c);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->NumeroArticleDeDate(jour), n);
  EXPECT_EQ(t->NumeroArticleDeDate(jour + EncodeTime(0, 0, 1, 0)), 0u);
  EXPECT_EQ(t->NumeroArticleDeDate(jour + 0.5), 0u);
  c.NombreInscrits[TypeGenreRepasEleve::RepasSoir] = 0;
  EXPECT_EQ(Creer(t, c), 0u);  // the same date
  EXPECT_EQ(t->Get(n).NombreInscrits[TypeGenreRepasEleve::RepasSoir], 40u);
  EXPECT_FALSE(t->NouvelArticle().Verrouille[TypeGenreRepasEleve::RepasMidi]);
}

TEST(TablesScolarite, BuiltInExamsAsThePartGivesThem) {
  ASSERT_EQ(cExamensScolairesStd.size(), 20u);
  const char* attendus[20][2] = {
      {"SC-LV2", "collège, option LV2, option facultative Latin"},
      {"SC-LV2", "collège, option LV2, option facultative Grec"},
      {"SC-LV2", "collège, option LV2, option facultative Langue régionale"},
      {"SC DP6", "collège, option découverte professionnelle, option facultative LV2"},
      {"SC DP6", "collège, option découverte professionnelle, option facultative Langue régionale"},
      {"SP", "professionnelle LV1 sans option "},
      {"SP", "professionnelle Sciences Physiques sans option"},
      {"SPA", "professionnelle, option agricole"},
      {"ST", "technologique, sans option"},
      {"STA", "technologique, option agricole"},
      {"SC-LV2", "collège, option LV2, sans option facultative"},
      {"SC DP6", "collège, option découverte professionnelle, sans option facultative"},
      {"SC-LV2", "collège, option LV2, option facultative découverte professionnelle"},
      {"SC DP6", "collège, option découverte professionnelle, option facultative Latin"},
      {"SC DP6", "collège, option découverte professionnelle, option facultative Grec"},
      {"SP DP6", "professionnelle LV1 option découverte professionnelle"},
      {"SP DP6", "professionnelle Sciences Physiques option découverte professionnelle"},
      {"ST DP6", "technologique, option découverte professionnelle"},
      {"SC-LV2", "collège, option LV2, option facultative Histoire des Arts"},
      {"SC DP6", "collège, option découverte professionnelle, option facultative Histoire des Arts"},
  };
  for (std::size_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const TypeExamenScolaire e = ArticleExamenScolaireStd(cExamensScolairesStd[i]);
    EXPECT_EQ(Ord(e.OrigineCreation), int64_t(i + 1));
    EXPECT_EQ(e.Abreviation.EnChaine(), attendus[i][0]);
    EXPECT_EQ(e.LibelleLong.EnChaine(), QString::fromUtf8(attendus[i][1]));
    EXPECT_EQ(e.LibelleLong.EnChaine().size(), QString::fromUtf8(attendus[i][1]).size());  // nothing cut
  }
  EXPECT_EQ(ArticleExamenScolaireStd(cExamensScolairesStd[12]).LibelleOption.EnChaine(),
            "Option facultative découverte professionnelle 3h");
  EXPECT_EQ(ArticleExamenScolaireStd(cExamensScolairesStd[6]).LibelleCourt.EnChaine(), "professionnelle sans option");
  EXPECT_TRUE(ArticleExamenScolaireStd(cExamensScolairesStd[7]).LibelleOption.EnChaine().isEmpty());
}

TEST(TablesScolarite, ExamsBuiltInThenOrdinaryAfterVider) {
  Owned<TXiExamenScolaire> t(TXiExamenScolaire::CreerTableIndexee());
  // a user exam of row 2's abbreviation and long label takes its origin
  TypeExamenScolaire deja = t->NouvelArticle();
  deja.Abreviation = QStringLiteral("SC-LV2");
  deja.LibelleLong = QStringLiteral("collège, option LV2, option facultative Grec");
  const uint32_t n2 = Creer(t, deja);
  AssurerExamensStd(t.get(), false);
  EXPECT_EQ(t->NombreArticles(), 1u);
  EXPECT_FALSE(t->EstModifiable(n2));
  AssurerExamensStd(t.get(), true);
  EXPECT_EQ(t->NombreArticles(), 20u);  // rows 1 and 2 share their abbreviation
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCES_Pre_BrevetSCLV2_GREC), n2);
  const uint32_t user = Creer(t, TypeExamenScolaire{0, OCES_Utilisateur, "SC-LV2", "", "Autre", ""});
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCES_Utilisateur), 0u);
  for (uint32_t n : *t) EXPECT_EQ(t->EstSupprimable(n), n == user) << n;
  EXPECT_TRUE(t->EstModifiable(user));
  // a second exam of a built-in origin, an origin outside the enumeration
  EXPECT_EQ(Creer(t, TypeExamenScolaire{0, OCES_Pre_BrevetST, "X", "", "Y", ""}), 0u);
  const auto hors = static_cast<TypeOrigineCreationExamenScolaire>(21);
  const uint32_t h = Creer(t, TypeExamenScolaire{0, hors, "X", "", "Y", ""});
  EXPECT_NE(h, 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(hors), 0u);
  EXPECT_TRUE(t->EstSupprimable(h));
  t->Vider();
  EXPECT_TRUE(t->EstModifiable(n2) && t->EstSupprimable(n2));
}

TEST(TableTav_Contrat, TheEmptyContract) {
  Owned<TXiContrat> t(TXiContrat::CreerTableIndexee());
  EXPECT_EQ(t->NumeroArticleDeCode(Type_ChaineCourte1("")), 0u);
  const uint32_t a = Creer(t, TypeContrat{0, "A", "10", "Apprenti", "Apprentissage"});
  EXPECT_TRUE(t->EstSupprimable(a));  // no empty contract yet: all deletable
  // the manager's procedure: found by the empty code, else created
  uint32_t vide = t->NumeroArticleDeCode(Type_ChaineCourte1(""));
  if (!vide) vide = Creer(t, t->NouvelArticle());
  t->SetNumeroArticleVide(vide);
  EXPECT_EQ(t->NumeroArticleDeCode(Type_ChaineCourte1("")), vide);
  EXPECT_EQ(t->NumeroParCode(Type_ChaineCourte1("")), vide);
  EXPECT_EQ(Creer(t, t->NouvelArticle()), 0u);                    // the empty contract is unique
  EXPECT_EQ(Creer(t, TypeContrat{0, "a", "", "", ""}), 0u);       // codes ignore case
  EXPECT_EQ(t->Get(Creer(t, TypeContrat{0, "BC", "123", "", ""})).Code.EnChaine(), "B");  // cut to one
  EXPECT_FALSE(t->EstSupprimable(vide));
  EXPECT_TRUE(t->EstSupprimable(a));
  EXPECT_TRUE(t->EstModifiable(vide));
  // the empty contract follows the transactions (the engine's image of the table)
  t->InitTransaction();
  t->SetNumeroArticleVide(a);
  EXPECT_TRUE(t->EstSupprimable(vide));
  t->Rollback();
  EXPECT_FALSE(t->EstSupprimable(vide));
  t->Vider();
  EXPECT_EQ(t->NumeroArticleVide(), 0u);
}
