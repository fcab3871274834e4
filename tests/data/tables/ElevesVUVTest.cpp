#include <gtest/gtest.h>

#include "data/tables/TableKVO_EleveVUV.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using GA = TypeGenreAnnee;

struct TElevesVUVTest : ::testing::Test {
  TElevesVUVTest() {
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             ResponsablesEleves.get(), Eleves.get(), Groupes.get(), Options.get()})
      t->InitialiserReferencement();
    RegimesSortie->SetNumeroArticleVide(Creer(RegimesSortie.get(), TypeRegimeSortie{}));
    for (int i = 1; i <= 4; ++i) {
      TypeMEFGEP m{};
      m.Code = QString::number(i);
      (void)Creer(MEFsGEP.get(), m);
      TypeGroupeVUV g{};
      g.Nom = QString::number(i);
      (void)Creer(GroupesVUV.get(), g);
      TypeMatiereVUV mv{};
      mv.Code = QString::number(i);
      mv.Matricule = QString::number(i);
      (void)Creer(MatieresVUV.get(), mv);
      TypeResponsableVUV r{};
      r.Nom = QString::number(i);
      (void)ResponsablesVUV->CreerCS(r);
    }
  }
  uint32_t Eleve(const QString& ANom, const QString& APrenom, TDateTime ANaissance) {
    TypeEleveVUV e = Eleves->NouvelArticle();
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ANaissance;
    return Creer(Eleves.get(), e);
  }

  Owned<TXiMEFStat4VUV> MEFStat4{TXiMEFStat4VUV::CreerTableIndexee()};
  Owned<TXiMEFGEP> MEFsGEP{TXiMEFGEP::CreerTableIndexee(MEFStat4.get())};
  Owned<TXiDivisionVUV> Divisions{TXiDivisionVUV::CreerTableIndexee(nullptr, nullptr, nullptr)};
  Owned<TXiGroupeVUV> GroupesVUV{TXiGroupeVUV::CreerTableIndexee(nullptr, nullptr)};
  Owned<TXiMatiereVUV> MatieresVUV{TXiMatiereVUV::CreerTableIndexee(nullptr)};
  Owned<TXiMotifDeSortie> Motifs{TXiMotifDeSortie::CreerTableIndexee()};
  Owned<TXiPays> Pays{TXiPays::CreerTableIndexee()};
  Owned<TXiProvenance> Provenances{TXiProvenance::CreerTableIndexee()};
  Owned<TXiRegimeEleve> Regimes{TXiRegimeEleve::CreerTableIndexee()};
  Owned<TXiRegimeSortie> RegimesSortie{TXiRegimeSortie::CreerTableIndexee()};
  Owned<TXiStatutEleve> Statuts{TXiStatutEleve::CreerTableIndexee()};
  Owned<TXiVille> Villes{TXiVille::CreerTableIndexee(nullptr)};
  Owned<TXiLienParente> Liens{TXiLienParente::CreerTableIndexee()};
  Owned<TXiResponsableVUV> ResponsablesVUV{TXiResponsableVUV::CreerTableIndexee(nullptr, nullptr, nullptr, nullptr)};
  Owned<TXiResponsablesEleveVUV> ResponsablesEleves{
      TXiResponsablesEleveVUV::CreerTableIndexee(Liens.get(), ResponsablesVUV.get())};
  Owned<TXiEleveVUV> Eleves{TXiEleveVUV::CreerTableIndexee(Divisions.get(), MEFsGEP.get(), Motifs.get(), Pays.get(),
                                                           Provenances.get(), Regimes.get(), RegimesSortie.get(),
                                                           ResponsablesEleves.get(), Statuts.get(), Villes.get())};
  Owned<TXiRelationGroupeEleveVUV> Groupes{TXiRelationGroupeEleveVUV::CreerTableIndexee(Eleves.get(), GroupesVUV.get())};
  Owned<TXiRelationMatiereEleveVUV> Options{
      TXiRelationMatiereEleveVUV::CreerTableIndexee(Eleves.get(), MatieresVUV.get())};
};

TEST_F(TElevesVUVTest, UnNouvelEleveEtSesHomonymes) {
  const TypeEleveVUV e = Eleves->NouvelArticle();
  EXPECT_EQ(e.IdPrv, 0xFFFFFFFFu);
  for (GA g : ToutesLesValeurs<GA>{}) {
    EXPECT_EQ(e.InfosAnnees[g].NumeroRegimeSortie, RegimesSortie->NumeroArticleVide());
    EXPECT_EQ(e.InfosAnnees[g].NumeroMEF, 0u);
  }
  EXPECT_EQ(e.NumeroVille + e.NumeroPays + e.NumeroProvenance + e.NumeroMotifDeSortie + e.NumeroDivision, 0u);

  const TDateTime d1 = EncodeDate(2010, 3, 4), d2 = EncodeDate(2011, 5, 6);
  const uint32_t a = Eleve("DUPONT", "Léa", d1), b = Eleve("DUPONT", "Léa", d2);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Eleves->NumeroArticleDeNomPrenomEtDate(QStringLiteral("DUPONT"), QStringLiteral("Léa"), d1), a);
  EXPECT_EQ(Eleves->NumeroArticleDeNomPrenomEtDate(QStringLiteral("DUPONT"), QStringLiteral("Léa"), d2), b);
  EXPECT_EQ(Eleves->NumeroArticleDeNomPrenomEtDate(QStringLiteral("DUPONT"), QStringLiteral("Léa"),
                                                   EncodeDate(2012, 1, 1)),
            0u);
  // the same three again is refused by the unique index
  EXPECT_EQ(Eleve("DUPONT", "Léa", d1), 0u);

  // a year without its exit regime fails the reference check
  TypeEleveVUV sans = Eleves->NouvelArticle();
  sans.Nom = QStringLiteral("X");
  sans.InfosAnnees[GA::IA_Precedente].NumeroRegimeSortie = 0;
  EXPECT_THROW((void)Creer(Eleves.get(), sans), EExceptionReferencementInvalide);
}

TEST_F(TElevesVUVTest, LesRecherchesParAnnee) {
  const uint32_t les2 = Eleve("A", "a", TDateTime()), courante = Eleve("B", "b", TDateTime()),
                 precedente = Eleve("C", "c", TDateTime());
  auto annees = [&](uint32_t n, uint32_t enCours, uint32_t prec) {
    TypeEleveVUV e = Eleves->Get(n);
    e.InfosAnnees[GA::IA_EnCours].NumeroMEF = enCours;
    e.InfosAnnees[GA::IA_Precedente].NumeroMEF = prec;
    Eleves->ModifierCS(n, e);
  };
  annees(les2, 1, 1);
  annees(courante, 1, 2);
  annees(precedente, 2, 1);
  const TypeGenresAnnees toutes{GA::IA_EnCours, GA::IA_Precedente};
  EXPECT_EQ(Eleves->NumerosArticlesDeMEFNumero(1, toutes), (TCardinalDynArray{les2, courante, precedente}));
  EXPECT_EQ(Eleves->NumerosArticlesDeMEFNumero(1, {GA::IA_Precedente}), (TCardinalDynArray{les2, precedente}));
  EXPECT_EQ(Eleves->NumerosArticlesDeMEFNumero(1, {GA::IA_EnCours}), (TCardinalDynArray{les2, courante}));
  EXPECT_TRUE(Eleves->NumerosArticlesDeMEFNumero(1, {}).empty());
  const uint32_t vide = RegimesSortie->NumeroArticleVide();
  EXPECT_EQ(Eleves->NumerosArticlesDeRegimeSortieNumero(vide, toutes).size(), 3u);
  EXPECT_TRUE(Eleves->NumerosArticlesDeStatutEleveNumero(1, toutes).empty());
}

TEST_F(TElevesVUVTest, LaSortieDeLEtablissement) {
  THorlogeFigee horloge(EncodeDateTime(2024, 3, 10, 14, 30, 0, 0));
  const uint32_t sorti = Eleve("S", "s", TDateTime()), present = Eleve("P", "p", TDateTime());
  TypeEleveVUV e = Eleves->Get(sorti);
  e.DateSortieEtablissement = EncodeDate(2024, 3, 10);
  Eleves->ModifierCS(sorti, e);
  EXPECT_FALSE(Eleves->AQuitteLEtablissement(sorti, TDateTime()));  // today is the exit day
  EXPECT_TRUE(Eleves->AQuitteLEtablissement(sorti, EncodeDate(2024, 3, 11)));
  EXPECT_FALSE(Eleves->AQuitteLEtablissement(sorti, EncodeDate(2024, 3, 9)));
  EXPECT_FALSE(Eleves->AQuitteLEtablissement(present, EncodeDate(2030, 1, 1)));
  EXPECT_FALSE(Eleves->AQuitteLEtablissement(999, EncodeDate(2030, 1, 1)));
  horloge.Avancer(1);
  EXPECT_TRUE(Eleves->AQuitteLEtablissement(sorti, TDateTime()));
}

TEST_F(TElevesVUVTest, LesResponsablesParLeurNumeroVUV) {
  TypeResponsablesEleveVUV r = ResponsablesEleves->NouvelArticle();
  EXPECT_EQ(r.NumeroResponsableVUV1 + r.NumeroResponsableVUV2, 0u);
  r.NumeroEREGEP = 4711;
  r.NumeroResponsableVUV1 = 2;
  r.NumeroResponsableVUV2 = 3;
  const uint32_t n = ResponsablesEleves->CreerCS(r);
  ASSERT_NE(n, 0u);
  r.NumeroEREGEP = 4712;
  r.NumeroResponsableVUV1 = 3;
  r.NumeroResponsableVUV2 = 0;
  const uint32_t m = ResponsablesEleves->CreerCS(r);
  EXPECT_EQ(ResponsablesEleves->NumeroArticleDEREGEPNumero(4711), n);
  EXPECT_EQ(ResponsablesEleves->NumeroArticleDEREGEPNumero(4712), m);
  EXPECT_EQ(ResponsablesEleves->NumeroArticleDEREGEPNumero(1), 0u);
  EXPECT_EQ(ResponsablesEleves->NumerosArticlesDeResponsableVUV1Numero(3), TCardinalDynArray{m});
  EXPECT_EQ(ResponsablesEleves->NumerosArticlesDeResponsableVUV2Numero(3), TCardinalDynArray{n});
  // the VUV number is unique
  r.NumeroEREGEP = 4711;
  EXPECT_EQ(ResponsablesEleves->CreerArticle(r), 0u);

  TypeEleveVUV e = Eleves->NouvelArticle();
  e.Nom = QStringLiteral("E");
  e.NumeroResponsablesEleveVUV = n;
  const uint32_t eleve = Creer(Eleves.get(), e);
  EXPECT_EQ(Eleves->NumerosArticlesDeResponsablesEleveVUVNumero(n), TCardinalDynArray{eleve});
  EXPECT_THROW(ResponsablesEleves->DetruireCS(n), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TElevesVUVTest, GroupesEtOptions) {
  const uint32_t a = Eleve("A", "a", TDateTime()), b = Eleve("B", "b", TDateTime());
  for (auto [eleve, groupe] : {std::pair{a, 3u}, {a, 1u}, {b, 1u}})
    ASSERT_NE(Creer(Groupes.get(), TypeRelationGroupeEleveVUV{0, eleve, groupe}), 0u);
  EXPECT_EQ(Creer(Groupes.get(), TypeRelationGroupeEleveVUV{0, a, 1}), 0u);
  EXPECT_EQ(Groupes->NumerosGroupesGEPDEleveVUVNumero(a), (TCardinalDynArray{1, 3}));
  EXPECT_EQ(Groupes->NumerosElevesVUVDeGroupeVUVNumero(1), (TCardinalDynArray{a, b}));
  EXPECT_EQ(Groupes->NumeroArticleDEleveVUVEtGroupeVUV(a, 3), 1u);
  EXPECT_EQ(Groupes->NumeroArticleDEleveVUVEtGroupeVUV(b, 3), 0u);

  // by rank, then subject
  const uint32_t o1 = Creer(Options.get(), TypeRelationMatiereEleveVUV{0, 2, a, 1, TypeModaliteDElection::Facultative});
  const uint32_t o2 = Creer(Options.get(), TypeRelationMatiereEleveVUV{0, 1, a, 4, TypeModaliteDElection::Obligatoire});
  const uint32_t o3 = Creer(Options.get(), TypeRelationMatiereEleveVUV{0, 1, a, 2, TypeModaliteDElection::Obligatoire});
  EXPECT_EQ(Options->NumerosArticlesDEleveVUVNumero(a), (TCardinalDynArray{o3, o2, o1}));
  EXPECT_EQ(Options->NumeroArticleDEleveVUVRangEtMatiereVUV(a, 1, 4), o2);
  EXPECT_EQ(Options->NumerosArticlesDeMatiereVUVNumero(2), TCardinalDynArray{o3});
  EXPECT_EQ(Creer(Options.get(), TypeRelationMatiereEleveVUV{0, 1, a, 2, TypeModaliteDElection::Normale}), 0u);
  EXPECT_THROW(Eleves->DetruireCS(a), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
