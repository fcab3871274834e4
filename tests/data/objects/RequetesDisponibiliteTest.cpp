#include "data/objects/RequetesDisponibilite.h"

#include <gtest/gtest.h>

#include "core/rtl/Exceptions.h"
#include "tests/data/objects/BaseRequetes.h"

namespace kvo {
namespace {

using GA = TypeGenreArticleDispo;
using GD = TypeGenreDisponibilite;

TypeDomaine Semaines(int a, int b, int pas = 1) {
  TypeDomaine d;
  for (int w = a; w <= b; w += pas) d.Inclure(w);
  return d;
}

// Fortnights: A the odd weeks 1-35, B the even weeks 2-36; a trimester calendar.
class RequetesDisponibiliteTest : public kvotest::TBaseRequetes {
 protected:
  void SetUp() override {
    TBaseRequetes::SetUp();
    B->FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ1] = Semaines(1, 35, 2);
    B->FParametresAnnee->FDomainesFrequences[TypeFrequencePlace::QZ2] = Semaines(2, 36, 2);
    TypeCalendrier c = B->FCalendrier->NouvelArticle();
    c.Libelle = QStringLiteral("Trimestres");
    c.Rang = 1;
    T = Creer(B->FCalendrier, c);
    int w = 1;
    for (const char* nom : {"T1", "T2", "T3"}) {
      TypePeriodeCalendrier p = B->FPeriodeCalendrier->NouvelArticle();
      p.Libelle = QString::fromUtf8(nom);
      p.DomainePeriode = Semaines(w, w + 11);
      w += 12;
      TypeRelationAlternancePeriodeCalendrierCalendrier r{};
      r.NumeroPeriodeCalendrier = Creer(B->FPeriodeCalendrier, p);
      r.NumeroCalendrier = T;
      r.NumeroAlternance = uint32_t(w);
      Creer(B->FRelationAlternancePeriodeCalendrierCalendrier, r);
    }
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QStringLiteral("Martin");
    Prof = Creer(B->FProfesseur, p);
    p.Nom = QStringLiteral("Durand");
    Prof2 = Creer(B->FProfesseur, p);
  }
  uint32_t Dispo(GA AGenre, uint32_t AArticle, GD AGenreDispo, TypeDomaine ADomaine, uint32_t ADebut = 0,
                 uint32_t AFin = 49) {
    TypeDisponibilite d = B->FDisponibilite->NouvelArticle();
    d.GenreArticle = AGenre;
    d.NumeroArticle = AArticle;
    d.GenreDisponibilite = AGenreDispo;
    d.DomaineDisponibilite = ADomaine;
    d.PlaceDebut = ADebut;
    d.PlaceFin = AFin;
    return Creer(B->FDisponibilite, d);
  }
  TRequetesDisponibilite* R() { return B->FRequetesDisponibilite; }
  uint32_t T = 0, Prof = 0, Prof2 = 0;
};

TEST_F(RequetesDisponibiliteTest, WhoseRecordsApply) {
  TypeClasse k = B->FClasse->NouvelArticle();
  k.Nom = QStringLiteral("3A");
  const uint32_t classe = Creer(B->FClasse, k);
  TypePartieDeClasse pc = B->FPartieDeClasse->NouvelArticle();
  pc.Nom = QStringLiteral("P1");
  pc.NumeroClasse = classe;
  const uint32_t partie = Creer(B->FPartieDeClasse, pc);
  TypeSalle s = B->FSalle->NouvelArticle();
  s.Nom = QStringLiteral("R1");
  s.NombreDOccurences = 1;
  const uint32_t salle = Creer(B->FSalle, s);
  s.Nom = QStringLiteral("Seule");
  const uint32_t seule = Creer(B->FSalle, s);
  s.Nom = QStringLiteral("Labos");
  s.NombreDOccurences = 2;
  const uint32_t groupe = Creer(B->FSalle, s);
  s.Nom = QStringLiteral("Sciences");
  const uint32_t groupeDeGroupes = Creer(B->FSalle, s);
  for (auto [g, m] : {std::pair{groupe, salle}, std::pair{groupeDeGroupes, groupe}}) {
    TypeRelationSalles r{};
    r.NumeroGroupe = g;
    r.NumeroSalle = m;
    Creer(B->FRelationSalles, r);
  }
  using G = TypeGenreRessource;
  EXPECT_EQ(R()->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::PartieDivision, partie), classe);
  EXPECT_EQ(R()->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::Salle, salle), groupeDeGroupes);
  EXPECT_EQ(R()->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::Salle, seule), seule);
  EXPECT_EQ(R()->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::Professeur, Prof), Prof);
  EXPECT_EQ(R()->NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(G::PartieDivision, 999), 0u);
  EXPECT_EQ(R()->TableauXiDeGenreDispo()[GA::GA_Cours], B->FCours);
}

TEST_F(RequetesDisponibiliteTest, CompatibilityWithCalendars) {
  const uint32_t annee = Dispo(GA::GA_Professeur, Prof, GD::GD_IndisponibiliteDure, DomaineComplet);
  const uint32_t semainesA = Dispo(GA::GA_Professeur, Prof, GD::GD_IndisponibiliteDure, Semaines(1, 35, 2));
  const uint32_t s1a10 = Dispo(GA::GA_Professeur, Prof, GD::GD_Voeu, Semaines(1, 10));
  const uint32_t trimestre = Dispo(GA::GA_Professeur, Prof, GD::GD_Voeu, Semaines(1, 12));
  const uint32_t cours = Dispo(GA::GA_Cours, 1, GD::GD_Voeu, Semaines(1, 10));
  struct Cas {
    const char* Nom;
    uint32_t Dispo;
    bool SansCalendrier, AvecCalendrier;
  } const cas[] = {
      {"the whole year", annee, false, false},
      {"weeks A", semainesA, false, false},
      {"weeks 1 to 10", s1a10, true, true},
      {"a whole trimester", trimestre, true, false},
      {"a course's", cours, false, false},
      {"missing", 999, false, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(R()->LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(c.Dispo, 0), c.SansCalendrier)
        << c.Nom;
    EXPECT_EQ(R()->LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(c.Dispo, T), c.AvecCalendrier)
        << c.Nom;
  }
  EXPECT_EQ(R()->NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(GA::GA_Professeur, Prof, T, true,
                                                                          DomaineComplet),
            TCardinalDynArray{s1a10});
  EXPECT_EQ(R()->NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(GA::GA_Professeur, Prof, 0, false,
                                                                          Semaines(30, 36)),
            TCardinalDynArray{});
}

TEST_F(RequetesDisponibiliteTest, ArticlesByKindAtAPlace) {
  Dispo(GA::GA_Professeur, Prof, GD::GD_IndisponibiliteDure, Semaines(1, 35, 2), 10, 19);
  Dispo(GA::GA_Professeur, Prof2, GD::GD_Voeu, DomaineComplet, 0, 12);
  Dispo(GA::GA_Professeur, Prof2, GD::GD_Priorite1, DomaineComplet, 13, 20);
  Dispo(GA::GA_Classe, 1, GD::GD_Voeu, DomaineComplet, 0, 49);
  struct Cas {
    uint32_t Place;
    const TCardinalDynArray* Selection;
    GD Genre;
    std::vector<uint32_t> Q1, Q2;
  };
  const TCardinalDynArray selection{Prof2};
  const Cas cas[] = {
      {12, nullptr, GD::GD_IndisponibiliteDure, {Prof}, {}},
      {12, nullptr, GD::GD_Voeu, {Prof2}, {Prof2}},
      {15, nullptr, GD::GD_Priorite1, {Prof2}, {Prof2}},
      {15, nullptr, GD::GD_Voeu, {}, {}},
      {12, &selection, GD::GD_IndisponibiliteDure, {}, {}},
      {12, &selection, GD::GD_Voeu, {Prof2}, {Prof2}},
      {30, nullptr, GD::GD_IndisponibiliteDure, {}, {}},
  };
  for (const Cas& c : cas) {
    TypeMappingGenreDisponibiliteRessources q1, q2;
    q1[GD::GD_Priorite2].Add(77);  // the mappings start empty
    R()->MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(GA::GA_Professeur, DomaineComplet, c.Place,
                                                                          q1, q2, c.Selection);
    EXPECT_EQ(q1[c.Genre].Items(), c.Q1) << c.Place << " " << int(c.Genre);
    EXPECT_EQ(q2[c.Genre].Items(), c.Q2) << c.Place << " " << int(c.Genre);
    EXPECT_EQ(q1[GD::GD_Priorite2].Count(), 0);
  }
  TypeMappingGenreDisponibiliteRessources q1, q2;
  R()->MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(GA::GA_Professeur, Semaines(2, 36, 2), 12,
                                                                        q1, q2);
  EXPECT_EQ(q1[GD::GD_Voeu].Count(), 0);
  EXPECT_EQ(q2[GD::GD_IndisponibiliteDure].Count(), 0);
}

TEST(ComparerChainesCourtesSansCasse, BuffersOfShortStrings) {
  Type_ChaineCourte16 a, b, c;
  a = QStringLiteral("élève");
  b = QStringLiteral("ÉLÈVE");
  c = QStringLiteral("eleves");
  const int taille = int(sizeof(Type_ChaineCourte16));
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&a, &a, taille), 0);
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&a, &b, taille), 0);
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&a, &c, taille), -1);
  EXPECT_EQ(ComparerChainesCourtesSansCasse(&c, &a, taille), 1);
  for (int mauvaise : {2, 3, 35, 514}) EXPECT_THROW(ComparerChainesCourtesSansCasse(&a, &a, mauvaise), EConvertError) << mauvaise;
}

}  // namespace
}  // namespace kvo
