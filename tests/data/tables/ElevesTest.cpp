#include <gtest/gtest.h>

#include "data/tables/TableKVO_Eleve.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using GA = TypeGenreAnnee;
using IR = TypeIndiceRechercheResponsable;
using GR = TypeGenreRessource;

struct TElevesTest : ::testing::Test {
  TElevesTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Eleves.get(), Matieres.get(),
                                                                          Responsables.get()})
      t->InitialiserReferencement();
    RegimesSortie->SetNumeroArticleVide(Creer(RegimesSortie.get(), TypeRegimeSortie{}));
    TypeEtablissementBase b{};
    b.Rang = TypeRangEtablissement::Et_Secondaire;
    (void)Creer(Etablissements.get(), b);
    b.Rang = TypeRangEtablissement::Et_Principal;
    Principal = Creer(Etablissements.get(), b);
    for (int i = 1; i <= 4; ++i) {
      TypeMatiere m{};
      m.Code = QString::number(i);
      (void)Creer(LesMatieres.get(), m);
      TypeDivisionVUV d{};
      d.Nom = i == 1 ? QStringLiteral("3A") : QStringLiteral("3a");
      d.NumeroEtablissementBase = uint32_t(i);  // "3A" and "3a" in two establishments
      (void)Creer(Divisions.get(), d);
    }
  }
  uint32_t Eleve(const QString& ANom, TDateTime ANaissance = TDateTime()) {
    TypeEleve e = Eleves->NouvelArticle();
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Prénom");
    e.InfoNaissance.Date = ANaissance;
    return Creer(Eleves.get(), e);
  }
  // A guardians record of that pupil, the guardians numbers as they are (no
  // guardian table behind them here).
  uint32_t Responsables2(uint32_t AEleve, uint32_t A1, uint32_t A2, bool AConv1, bool AConv2) {
    TypeResponsablesEleve r = Responsables->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroResponsable1 = A1;
    r.NumeroResponsable2 = A2;
    r.Responsable1Convoque = AConv1;
    r.Responsable2Convoque = AConv2;
    r.Ident = Responsables->GetIdentValide();
    return Responsables->CreerArticle(r);
  }

  Owned<TXiEtablissementBase> Etablissements{TXiEtablissementBase::CreerTableIndexee(nullptr)};
  Owned<TXiDivisionVUV> Divisions{TXiDivisionVUV::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiRegimeSortie> RegimesSortie{TXiRegimeSortie::CreerTableIndexee()};
  Owned<TXiMatiere> LesMatieres{TXiMatiere::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiEleve> Eleves{TXiEleve::CreerTableIndexee(nullptr, Divisions.get(), nullptr, Etablissements.get(), nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, RegimesSortie.get(), nullptr,
                                                     nullptr)};
  Owned<TXiRelationMatiereEleve> Matieres{TXiRelationMatiereEleve::CreerTableIndexee(Eleves.get(), LesMatieres.get())};
  Owned<TXiRelationRessourceEleve> Ressources{
      TXiRelationRessourceEleve::CreerTableIndexee(nullptr, Eleves.get(), nullptr)};
  Owned<TXiResponsablesEleve> Responsables{TXiResponsablesEleve::CreerTableIndexee(Eleves.get(), nullptr, nullptr)};
  uint32_t Principal = 0;
};

TEST_F(TElevesTest, UnNouvelEleveEtSesHomonymes) {
  const TypeEleve e = Eleves->NouvelArticle();
  EXPECT_EQ(e.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(e.NumeroDefautEtablissement, Principal);
  for (GA g : ToutesLesValeurs<GA>{}) EXPECT_EQ(e.InfosAnnees[g].NumeroRegimeSortie, RegimesSortie->NumeroArticleVide());
  EXPECT_EQ(e.NumeroEleveVUV + e.NumeroProvenance + e.NumeroMotifDeSortie + e.NumeroCoordonnees, 0u);

  const TDateTime d1 = EncodeDate(2010, 3, 4), d2 = EncodeDate(2011, 5, 6);
  const uint32_t a = Eleve("MARTIN", d1), b = Eleve("MARTIN", d2);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Eleves->NumeroArticleDeNomPrenomEtDate(QStringLiteral("MARTIN"), QStringLiteral("Prénom"), d2), b);
  EXPECT_EQ(Eleves->NumeroArticleDeNomPrenomEtDate(QStringLiteral("MARTIN"), QStringLiteral("Prénom"), d1), a);
  // the same three in another case are the same pupil
  EXPECT_EQ(Eleve("martin", d1), 0u);
}

TEST_F(TElevesTest, AnneesSortieEtDivisions) {
  THorlogeFigee horloge(EncodeDateTime(2024, 3, 10, 9, 0, 0, 0));
  const uint32_t a = Eleve("A"), b = Eleve("B");
  TypeEleve e = Eleves->Get(a);
  e.DateSortieEtablissement = EncodeDate(2024, 3, 10);
  e.NomDivisionVUV = QStringLiteral("3A");
  e.EstDelegue = true;
  Eleves->ModifierCS(a, e);
  e = Eleves->Get(b);
  e.NomDivisionVUV = QStringLiteral("3a");
  Eleves->ModifierCS(b, e);
  EXPECT_FALSE(Eleves->LEleveNumeroEstSortiDeLEtablissement(a, TDateTime()));
  EXPECT_TRUE(Eleves->LEleveNumeroEstSortiDeLEtablissement(a, EncodeDate(2024, 3, 11)));
  EXPECT_FALSE(Eleves->LEleveNumeroEstSortiDeLEtablissement(b, EncodeDate(2030, 1, 1)));
  EXPECT_FALSE(Eleves->LEleveNumeroEstSortiDeLEtablissement(99, TDateTime()));
  horloge.Avancer(1);
  EXPECT_TRUE(Eleves->LEleveNumeroEstSortiDeLEtablissement(a, TDateTime()));
  // the division's name compares exactly
  EXPECT_EQ(Eleves->NumerosArticlesDeDivisionVUVNumero(1), TCardinalDynArray{a});
  EXPECT_EQ(Eleves->NumerosArticlesDeDivisionVUVNumero(2), TCardinalDynArray{b});
  EXPECT_TRUE(Eleves->NumerosArticlesDeDivisionVUVNumero(99).empty());
  EXPECT_EQ(Eleves->NumerosArticlesDelegues(), TCardinalDynArray{a});
  EXPECT_EQ(Eleves->NombreTotalElevesDelegues(), 1u);
  const uint32_t vide = RegimesSortie->NumeroArticleVide();
  EXPECT_EQ(Eleves->NumerosArticlesDeRegimeSortieNumero(vide, {GA::IA_EnCours, GA::IA_Precedente}),
            (TCardinalDynArray{a, b}));
  EXPECT_TRUE(Eleves->NumerosArticlesDeRegimeSortieNumero(vide, {}).empty());
}

TEST_F(TElevesTest, LesMatieresDUnEleveParRang) {
  const uint32_t a = Eleve("A"), b = Eleve("B");
  auto lien = [&](uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre, GA AAnnee) {
    return Creer(Matieres.get(), TypeRelationMatiereEleve{0, AMatiere, AEleve, AOrdre, AAnnee,
                                                          TypeModaliteDElection::Obligatoire});
  };
  const uint32_t l3 = lien(a, 1, 3, GA::IA_EnCours), l1 = lien(a, 2, 1, GA::IA_EnCours),
                 l2 = lien(a, 3, 2, GA::IA_EnCours), p = lien(a, 1, 1, GA::IA_Precedente),
                 autre = lien(b, 1, 2, GA::IA_EnCours);
  EXPECT_EQ(Matieres->NumerosArticlesDEleveNumeroSurGenreAnnee(a, GA::IA_EnCours, 0), (TCardinalDynArray{l1, l2, l3}));
  EXPECT_EQ(Matieres->NumerosArticlesDEleveNumeroSurGenreAnnee(a, GA::IA_EnCours, 2), (TCardinalDynArray{l2, l3}));
  EXPECT_EQ(Matieres->NumerosArticlesDEleveNumeroSurGenreAnnee(a, GA::IA_Precedente, 0), TCardinalDynArray{p});
  EXPECT_EQ(Matieres->NumerosArticlesDEleveNumero(a), (TCardinalDynArray{l3, l1, l2, p}));
  EXPECT_EQ(Matieres->NumerosArticlesDeMatiereNumero(1), (TCardinalDynArray{l3, p, autre}));
  EXPECT_EQ(Matieres->NumeroArticleDeGenreAnneeEleveEtMatiere(GA::IA_EnCours, a, 3), l2);
  EXPECT_EQ(lien(a, 3, 9, GA::IA_EnCours), 0u);  // one relation per year, pupil and subject
  EXPECT_THROW(Eleves->DetruireCS(b), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TElevesTest, LesRessourcesDUnEleve) {
  const uint32_t a = Eleve("A");
  auto lien = [&](GR AGenre, uint32_t ARessource, uint32_t AEleve) {
    TypeRelationRessourceEleve r = Ressources->NouvelArticle();
    r.Ident = Ressources->GetIdentValide();
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    return Ressources->CreerArticle(r);
  };
  EXPECT_EQ(Ressources->NouvelArticle().GenreRessource, GR::Classe);
  EXPECT_EQ(Ressources->NumeroDerniereClasseDeLEleve(a), 0u);
  const uint32_t c7 = lien(GR::Classe, 7, a), c2 = lien(GR::Classe, 2, a), p5 = lien(GR::PartieDivision, 5, a),
                 p3 = lien(GR::PartieDivision, 3, a), autre = lien(GR::Classe, 7, 9);
  // the class of the smallest relation number, not the smallest class
  EXPECT_EQ(Ressources->NumeroDerniereClasseDeLEleve(a), 7u);
  EXPECT_EQ(Ressources->NumerosPartiesDeEleveNumero(a), (TCardinalDynArray{3, 5}));
  EXPECT_EQ(Ressources->NombrePartiesDeClasseDEleveNumero(a), 2u);
  EXPECT_EQ(Ressources->NumerosArticlesDEleveNumero(a), (TCardinalDynArray{c2, c7, p3, p5}));
  EXPECT_EQ(Ressources->NumerosArticlesDeRessourceNumeroEtGenre(7, GR::Classe), (TCardinalDynArray{c7, autre}));
  EXPECT_EQ(Ressources->NumerosElevesDeRessourceNumeroEtGenre(7, GR::Classe), (TCardinalDynArray{a, 9}));
  EXPECT_EQ(Ressources->NumeroArticleDeGenreRessourceEtEleve(GR::PartieDivision, 3, a), p3);
  EXPECT_EQ(lien(GR::Classe, 2, a), 0u);
}

TEST_F(TElevesTest, LesResponsablesDUnEleve) {
  const uint32_t a = Eleve("A"), b = Eleve("B"), sans = Eleve("C");
  EXPECT_TRUE(Responsables->NouvelArticle().DestinataireInfosEleve1);
  EXPECT_TRUE(Responsables->NouvelArticle().DestinataireInfosEleve2);
  const uint32_t ra = Responsables2(a, 5, 5, true, false), rb = Responsables2(b, 6, 5, false, true);
  ASSERT_NE(ra, 0u);
  EXPECT_EQ(Responsables2(a, 1, 2, false, false), 0u);  // one record per pupil
  struct Cas {
    IR Indice;
    TCardinalDynArray Tous, Convoques;
  };
  for (const Cas& c : {Cas{IR::tRechercheNone, {}, {}}, Cas{IR::tRecherche1, {5}, {5}}, Cas{IR::tRecherche2, {5}, {}},
                       Cas{IR::tRechercheTous, {5, 5}, {5}}}) {
    EXPECT_EQ(Responsables->NumerosResponsablesDEleveNumero(a, c.Indice), c.Tous) << int(c.Indice);
    EXPECT_EQ(Responsables->NumerosResponsablesConvoquesDEleveNumero(a, c.Indice), c.Convoques) << int(c.Indice);
    EXPECT_TRUE(Responsables->NumerosResponsablesDEleveNumero(sans, c.Indice).empty());
  }
  EXPECT_EQ(Responsables->NombreResponsablesDeEleveNumero(a, IR::tRechercheTous), 2u);
  EXPECT_EQ(Responsables->NumeroResponsable1DEleveNumero(b), 6u);
  EXPECT_EQ(Responsables->NumeroResponsable2DEleveNumero(b), 5u);
  EXPECT_EQ(Responsables->NumeroResponsable1DEleveNumero(sans), 0u);
  // slot 1 first, a pupil with the guardian in both slots counted twice
  EXPECT_EQ(Responsables->NumerosElevesDeResponsableNumero(5), (TCardinalDynArray{a, a, b}));
  EXPECT_EQ(Responsables->NombreDElevesDeResponsableNumero(5), 3u);
  EXPECT_EQ(Responsables->NumerosArticlesDeResponsable1ou2DeNumero(5), (TCardinalDynArray{ra, rb}));
  EXPECT_EQ(Responsables->NumerosArticlesDeResponsable1ou2DeNumero(6), TCardinalDynArray{rb});
  EXPECT_EQ(Responsables->NumeroArticleDEleveNumero(b), rb);
  EXPECT_EQ(Responsables->NumeroResponsablesEleveDEleveEtResp1Numero(b, 6), rb);
  EXPECT_EQ(Responsables->NumeroResponsablesEleveDEleveEtResp1Numero(b, 5), 0u);
  EXPECT_EQ(Responsables->NumeroResponsablesEleveDEleveEtResp2Numero(b, 5), rb);
  EXPECT_EQ(Responsables->NumerosArticlesDEleveNumero(b, IR::tRechercheNone), TCardinalDynArray{rb});
}

}  // namespace
