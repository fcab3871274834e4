#include <gtest/gtest.h>

#include "core/objects/MethodesDomaine.h"

using namespace kvo;

namespace {
using M = TMethodesDomaine;

// Monday 5 September 2011 (ISO week 36), the first day of the school year here.
const TDateTime kPremiere = EncodeDate(2011, 9, 5);

TypeDomaine Semaines(int ADebut, int AFin) { return TypeDomaine().InclureIntervalle(ADebut, AFin); }
}  // namespace

TEST(MethodesDomaine, RunsAndRanks) {
  EXPECT_TRUE(M::EstContinu(Semaines(3, 7)));
  EXPECT_FALSE(M::EstContinu(TypeDomaine{3, 5}));
  EXPECT_FALSE(M::EstContinu(DomaineVide));
  TypeDomaine d{3, 9};
  M::RendreContinu(d);
  EXPECT_EQ(d, Semaines(3, 9));
  M::SupprimerLesSemaines(4, 8, d);
  EXPECT_EQ(d, (TypeDomaine{3, 9}));
  M::SupprimerLesSemaines(9, 4, d);  // nothing when the end comes first
  EXPECT_EQ(d, (TypeDomaine{3, 9}));
  M::InverserLesSemaines(d, TypeDomaine{9, 10});
  EXPECT_EQ(d, (TypeDomaine{3, 10}));

  EXPECT_EQ(M::RangSemaine(5, TypeDomaine{2, 5, 9}), 2);
  EXPECT_EQ(M::RangSemaine(4, TypeDomaine{2, 5, 9}), 3);
  EXPECT_EQ(M::ChercherLaIemeSemaine(TypeDomaine{2, 5, 9}, 2), 5);
  EXPECT_EQ(M::ChercherLaIemeSemaine(TypeDomaine{2, 5, 9}, 4), 0);
  EXPECT_EQ(M::PremieresSemaines(TypeDomaine{2, 5, 9, 11}, 2), (TypeDomaine{2, 5}));
  EXPECT_EQ(M::PremieresSemaines(TypeDomaine{2, 5}, 10), (TypeDomaine{2, 5}));

  int debut, fin;
  bool complet;
  M::Decomposer(TypeDomaine{3, 4, 5, 9}, debut, fin, complet);
  EXPECT_EQ(debut, 3);
  EXPECT_EQ(fin, 5);
  EXPECT_FALSE(complet);
  M::Decomposer(Semaines(3, 5), debut, fin, complet);
  EXPECT_TRUE(complet);
  M::Decomposer(DomaineVide, debut, fin, complet);
  EXPECT_EQ(debut + fin, 0);
  EXPECT_FALSE(complet);
}

TEST(MethodesDomaine, Fortnights) {
  struct {
    TypeDomaine D;
    int Debut, Fin;
    bool Quinzaine;
  } const cas[] = {
      {TypeDomaine{3, 5, 7}, 3, 7, true},     {TypeDomaine{3, 5, 7, 8}, 3, 5, true}, {TypeDomaine{3, 4}, 3, 4, false},
      {TypeDomaine{3, 6}, 3, 3, false},       {TypeDomaine{3}, 3, 3, false},         {TypeDomaine{}, 0, 0, false},
      {TypeDomaine{3, 5, 6, 7}, 3, 3, false},
  };
  for (const auto& c : cas) {
    int debut, fin;
    bool quinzaine;
    M::EstEnQuinzaine(c.D, debut, fin, quinzaine);
    EXPECT_EQ(debut, c.Debut) << c.D.ToString().toStdString();
    EXPECT_EQ(fin, c.Fin) << c.D.ToString().toStdString();
    EXPECT_EQ(quinzaine, c.Quinzaine) << c.D.ToString().toStdString();
  }
  TypeDomaine d{1, 3, 5, 10, 11, 20, 22};
  M::RemplirLesSemainesEnQuinzaine(d);
  EXPECT_EQ(d.ToString(), QStringLiteral("[1..5,10..11,20..22]"));
}

TEST(MethodesDomaine, Etendre) {
  TypeDomaine e;
  EXPECT_TRUE(M::Etendre(1, 1, TypeDomaine{5, 9}, e));
  EXPECT_EQ(e.ToString(), QStringLiteral("[4..6,8..10]"));
  EXPECT_FALSE(M::Etendre(2, 0, TypeDomaine{1}, e));
  EXPECT_EQ(e, (TypeDomaine{1}));
  // A run reached by the widening of the one before is still widened itself.
  EXPECT_TRUE(M::Etendre(0, 3, TypeDomaine{5, 7, 8, 51}, e));
  EXPECT_EQ(e.ToString(), QStringLiteral("[5..11,51..52]"));
  EXPECT_TRUE(M::Etendre(3, 0, TypeDomaine{10, 12, 13}, e));
  EXPECT_EQ(e.ToString(), QStringLiteral("[7..13]"));
  EXPECT_FALSE(M::Etendre(3, 3, DomaineVide, e));
  EXPECT_TRUE(e.EstVide());
}

TEST(MethodesDomaine, Alterner) {
  TypeDomaine d = Semaines(1, 8);
  M::Alterner(false, false, 1, 2, d);
  EXPECT_EQ(d, (TypeDomaine{1, 3, 5, 7}));
  d = Semaines(1, 8);
  M::Alterner(false, false, 2, 3, d);
  EXPECT_EQ(d, (TypeDomaine{1, 4, 7}));
  d = TypeDomaine{1, 8};
  M::Alterner(true, false, 1, 2, d);
  EXPECT_EQ(d, (TypeDomaine{1, 2, 4, 6, 8}));
  // At the start of each cycle.
  d = Semaines(1, 6);
  M::Alterner(false, true, 1, 3, d);
  EXPECT_EQ(d, (TypeDomaine{2, 3, 5, 6}));
  // A cycle of no week changes nothing (instead of dividing by zero).
  d = Semaines(1, 6);
  M::Alterner(false, false, 1, 0, d);
  EXPECT_EQ(d, Semaines(1, 6));
  d = DomaineVide;
  M::Alterner(true, false, 1, 2, d);
  EXPECT_TRUE(d.EstVide());
}

TEST(MethodesDomaine, FromDates) {
  const TDateTime semaine3 = kPremiere + 15.0;
  EXPECT_EQ(M::CreerDepuisDate(semaine3, kPremiere, true, true), Semaines(1, 3));
  EXPECT_EQ(M::CreerDepuisDate(semaine3, kPremiere, true, false), Semaines(1, 2));
  EXPECT_EQ(M::CreerDepuisDate(semaine3, kPremiere, false, true), (TypeDomaine{3}));
  EXPECT_TRUE(M::CreerDepuisDate(kPremiere - 1.0, kPremiere, true, true).EstVide());
  EXPECT_EQ(M::CreerDepuisDate(kPremiere + 400.0, kPremiere, true, true), DomaineComplet);
  EXPECT_TRUE(M::CreerDepuisDate(kPremiere + 400.0, kPremiere, false, true).EstVide());
  EXPECT_EQ(M::CreerDepuisDates(kPremiere + 30.0, kPremiere + 8.0, kPremiere), Semaines(2, 5));
  EXPECT_EQ(M::CreerDepuisDates(kPremiere + 8.0, kPremiere + 30.0, kPremiere), Semaines(2, 5));
  EXPECT_TRUE(M::CreerDepuisDates(kPremiere - 8.0, kPremiere + 30.0, kPremiere).EstVide());
}

TEST(MethodesDomaine, NumericForms) {
  const TypeDomaine brut = TypeDomaine::DepuisMot(0x8000000000000004ull);
  EXPECT_EQ(M::DomaineEnInt64(brut), int64_t(0x8000000000000004ull));
  EXPECT_EQ(M::Int64EnDomaine(M::DomaineEnInt64(brut)).EnMot(), brut.EnMot());
  // Compared as signed numbers, FEmpty's top bit included.
  EXPECT_TRUE(M::PlusTardQue(TypeDomaine{52}, TypeDomaine{1}));
  EXPECT_FALSE(M::PlusTardQue(brut, TypeDomaine{1}));
  TypeDomaineMensuel mois;
  mois.Inclure(1);
  mois.Inclure(13);
  EXPECT_EQ(M::TypeDomaineMensuelToCardinal(mois), 0x1001u);
  EXPECT_EQ(M::CardinalToTypeDomaineMensuel(0x1001u), mois);
  EXPECT_EQ(M::ChercherLePremierMois(mois), 1);
  EXPECT_EQ(M::ChercherLeDernierMois(mois), 13);
  EXPECT_EQ(M::CompterMois(mois), 2);
  EXPECT_EQ(M::ChercherLePremierMois(TypeDomaineMensuel()), 0);
  const uint8_t octets[] = {0x8E, 0x01};
  EXPECT_EQ(M::TraceDebug(octets, 12), QStringLiteral("[1..3,7..8]"));
}

TEST(MethodesDomaine, TextsOfFiftyTwoCharacters) {
  QString texte = QStringLiteral("1") + QString(51, QLatin1Char('0'));
  EXPECT_EQ(M::CreerDepuisString(texte), (TypeDomaine{1}));
  EXPECT_TRUE(M::CreerDepuisString(texte.left(51)).EstVide());
  EXPECT_EQ(M::CreerDepuisString(QString(52, QLatin1Char('x'))), DomaineComplet);
  const TypeDomaine d{2, 30, 52};
  EXPECT_EQ(M::ToStringWithoutBracket(d).size(), 52);
  EXPECT_EQ(M::CreerDepuisString(M::ToStringWithoutBracket(d)), d);
}

TEST(MethodesDomaine, WeekTextsInSchoolOrCalendarWeeks) {
  EXPECT_EQ(M::ToStrDomaine(TypeDomaine{1, 2, 3, 10}, false, kPremiere), QStringLiteral("[1..3,10]"));
  EXPECT_EQ(M::ToStrDomaine(TypeDomaine{1, 2, 3, 10}, true, kPremiere), QStringLiteral("[36..38,45]"));
  EXPECT_EQ(M::ToStrSemaineDomaine(Semaines(4, 9), kPremiere, false), QStringLiteral("semaine 4 - 9"));
  EXPECT_EQ(M::ToStrSemaineDomaine(TypeDomaine{4}, kPremiere, false), QStringLiteral("semaine 4"));
  EXPECT_EQ(M::ToStrSemaineDomaine(Semaines(1, 2), kPremiere, true), QStringLiteral("semaine 36 - 37"));
  EXPECT_EQ(M::ToStrSemaineDomaine(DomaineVide, kPremiere, false), QStringLiteral("semaine 0"));

  struct {
    const char* Texte;
    bool Calendaire;
    const char* Attendu;
  } const cas[] = {
      {"[1,5..7]", false, "[1,5..7]"},
      {" [50..2] ", false, "[1..2,50..52]"},  // passes 53, ignored as a school week
      {"[0,53,99,4]", false, "[4]"},
      {"[36..37,1]", true, "[1..2,18]"},  // ISO week 1 is in January 2012
      {"[53]", true, "[]"},               // 2012 has no week 53
      {"[1,x]", false, "[]"},
      {"[1,,2]", false, "[]"},
      {"1,2", false, "[]"},
      {"[1]x", false, "[]"},
      {"[1]2]", false, "[]"},
      // A range bound outside 1..53 is never met by the count: refused.
      {"[50..60]", false, "[]"},
      {"[0..3]", false, "[]"},
      {"[60..2]", true, "[]"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(M::CreerDepuisStrDomaine(QString::fromLatin1(c.Texte), c.Calendaire, kPremiere).ToString(),
              QString::fromLatin1(c.Attendu))
        << c.Texte;
}

TEST(MethodesDomaine, WeeksAndMonths) {
  EXPECT_EQ(M::SemainesDuMois(1, kPremiere), Semaines(1, 4));
  EXPECT_EQ(M::SemainesDuMois(2, kPremiere), Semaines(4, 9));
  EXPECT_EQ(M::SemainesDuMois(13, kPremiere), (TypeDomaine{52}));
  EXPECT_TRUE(M::SemainesDuMois(0, kPremiere).EstVide());
  EXPECT_TRUE(M::SemainesDuMois(14, kPremiere).EstVide());

  const TypeDomaineMensuel mensuel = M::DomaineHebdomadaireEnDomaineMensuel(TypeDomaine{1, 4, 5, 52}, kPremiere);
  EXPECT_EQ(mensuel.ToString(), QStringLiteral("[1,2,12]"));
  // A school year starting on 29 September: week 52 starts in rank 13.
  EXPECT_EQ(M::DomaineHebdomadaireEnDomaineMensuel(TypeDomaine{52}, EncodeDate(2011, 9, 29)).ToString(),
            QStringLiteral("[13]"));

  TypeDomaineMensuel premiers;
  premiers.Inclure(1);
  premiers.Inclure(2);
  EXPECT_EQ(M::DomaineMensuelEnDomaineHebdomadaire(premiers, kPremiere), Semaines(1, 9));

  // Whole months: by every week touching the month, or by the weeks the month owns.
  EXPECT_EQ(M::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Semaines(1, 4), kPremiere, false).ToString(),
            QStringLiteral("[1]"));
  EXPECT_EQ(M::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Semaines(5, 8), kPremiere, false).ToString(),
            QStringLiteral("[]"));
  EXPECT_EQ(M::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Semaines(5, 8), kPremiere, true).ToString(),
            QStringLiteral("[2]"));
  EXPECT_EQ(M::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(DomaineVide, kPremiere, true).ToString(),
            QStringLiteral("[]"));
  EXPECT_EQ(M::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(DomaineComplet, kPremiere, true).Compter(), 12);
}

TEST(MethodesDomaine, DateTexts) {
  const TDateTime min = kPremiere, max = kPremiere + 400.0;
  struct {
    TypeDomaine D;
    int Deb, Fin;
    const char* Motif;
    const char* Attendu;
  } const cas[] = {
      {TypeDomaine{1}, 0, 5, "duau dd mmmm yyyy", "du 05 au 10 septembre 2011"},
      {Semaines(4, 6), 0, 4, "duau dd mmmm yyyy", "du 26 septembre au 14 octobre 2011"},
      {TypeDomaine{1}, 0, 5, "tiret dd mm", "05/09 - 10/09"},
      {TypeDomaine{1}, 0, 5, "dd mm yyyy", "05/09/201110/09/2011"},
      {TypeDomaine{1}, 0, 5, "tiret jjjj dd mmmm yyyy", "lundi 05 septembre 2011 - samedi 10 septembre 2011"},
      {TypeDomaine{2}, 0, 0, "duau jjjj dd mmmm yyyy", "le lundi 12 septembre 2011"},
      {TypeDomaine{2}, 0, 0, "tiret dd mm", "12/09"},
      {Semaines(1, 2), 0, 4, "entrele dd mm yyyy", "entre le 05/09/2011 et le 16/09/2011"},
      {Semaines(15, 18), 0, 4, "duau dd mmmm fyy", "du 12 décembre 11 au 06 janvier 12"},
      {Semaines(4, 6), 0, 4, "duau dd mmmm fyy", "du 26 septembre au 14 octobre"},
      {TypeDomaine{}, 0, 4, "duau dd mmmm yyyy", "?"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(M::ToStrDate(c.D, kPremiere, min, max, c.Deb, c.Fin, QString::fromLatin1(c.Motif)),
              QString::fromUtf8(c.Attendu))
        << c.Motif;
  // The first and last dates are held within the bounds given.
  EXPECT_EQ(M::ToStrDate(TypeDomaine{1}, kPremiere, kPremiere + 2.5, kPremiere + 3.0, 0, 5,
                         QStringLiteral("duau dd mmmm yyyy")),
            QStringLiteral("du 07 au 08 septembre 2011"));

  EXPECT_EQ(M::ToStrDatesAvecSeparateur(TypeDomaine{1, 4, 5, 6}, kPremiere, min, max, 0, 4,
                                        QStringLiteral("tiret dd mm"), QStringLiteral("et")),
            QStringLiteral("05/09 - 09/09 et 26/09 - 14/10"));
  EXPECT_EQ(M::ToStrDates(TypeDomaine{1, 4}, kPremiere, min, max, 0, 4, QStringLiteral("tiret dd mm")),
            QStringLiteral("05/09 - 09/09 26/09 - 30/09"));

  EXPECT_EQ(M::ToStrDatePremiereSemaine(Semaines(2, 3), kPremiere, min, 0, QStringLiteral("le jjjj dd mmmm")),
            QStringLiteral("le lundi 12 septembre"));
  EXPECT_EQ(M::ToStrDatePremiereSemaine(TypeDomaine{1}, kPremiere, kPremiere + 2.0, 0, QStringLiteral("dd mm yyyy")),
            QStringLiteral("07/09/2011"));
  EXPECT_EQ(M::ToStrDatePremiereSemaine(DomaineVide, kPremiere, min, 0, QStringLiteral("dd mm")), QStringLiteral("?"));
}
