#include <gtest/gtest.h>

#include <limits>

#include "tests/data/shared/TablesTavFixture.h"
#include "tests/data/tables/BaseXiKvoFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using PC = TypeGenreParticipantConseil;
using PCG = TypePrioriteCoursGenant;

// The council tables in the whole timetable base: sessions of a year from
// 2 September 2024 to 4 July 2025 on a grid of 2 places per sequence and 20
// places a day, the endpoints loaded unguarded (as a stored base loads them).
struct TConseilsTest : ::testing::Test {
  TConseilsTest() {
    Base->FParametresAnnee->FPremiereDate = EncodeDate(2024, 9, 2);
    Base->FParametresAnnee->FDerniereDate = EncodeDate(2025, 7, 4);
    Base->FParametresGrille->FPlacesParSequence = 2;
    Base->FParametresGrille->FPlacesParJour = 20;
    TypePeriodeNotation p{};
    p.Libelle = QStringLiteral("Contrôle continu");
    ControleContinu = Charger(T<TXiPeriodeNotation>(), p);
    T<TXiPeriodeNotation>()->AffecterPeriodeControleContinu(ControleContinu);
  }
  template <class Xi>
  Xi* T() {
    return Base->Table<Xi>();
  }
  // Unguarded, with the next ident.
  template <class Xi>
  uint32_t Charger(Xi* ATable, typename Xi::TTypeArticle AArticle) {
    AArticle.Ident = ATable->GetIdentValide();
    const uint32_t n = ATable->CreerArticle(AArticle);
    EXPECT_NE(n, 0u);
    return n;
  }
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::ConseilDeClasse,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple) {
    TypeCours c = T<TXiCours>()->NouvelArticle();
    c.StatutCours = AStatut;
    c.Parente = AParente;
    return Charger(T<TXiCours>(), c);
  }
  uint32_t Session(const QString& ALibelle) {
    TypeSessionConseil s = T<TXiSessionConseil>()->NouvelArticle();
    s.Libelle = ALibelle;
    return Creer(T<TXiSessionConseil>(), s);
  }
  uint32_t Conseil(uint32_t ASession, uint32_t ACours, bool AEstExtrait = true) {
    TypeConseilDeClasse c = T<TXiConseilDeClasse>()->NouvelArticle();
    c.NumeroSession = ASession;
    c.NumeroCours = ACours;
    c.EstExtrait = AEstExtrait;
    return Creer(T<TXiConseilDeClasse>(), c);
  }
  // ANombre participants of each kind, numbered 1 to ANombre in each table.
  void Participants(int ANombre) {
    for (int i = 1; i <= ANombre; ++i) {
      const QString nom = QString::number(i);
      TypeProfesseur p = T<TXiProfesseur>()->NouvelArticle();
      p.Nom = nom;
      Charger(T<TXiProfesseur>(), p);
      TypePresidentConseil pr{};
      pr.Nom = nom;
      Charger(T<TXiPresidentConseil>(), pr);
      TypeEleve e{};
      e.Nom = nom;
      Charger(T<TXiEleve>(), e);
      TypeResponsable r = T<TXiResponsable>()->NouvelArticle();
      r.Nom = nom;
      Charger(T<TXiResponsable>(), r);
      TypeAutreParticipantConseil a{};
      a.Nom = nom;
      Charger(T<TXiAutreParticipantConseil>(), a);
    }
  }
  uint32_t Convocation(uint32_t AConseil, PC AGenre, uint32_t ANumero) {
    TypeConvocationConseil c{};
    c.NumeroConseil = AConseil;
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = ANumero;
    return Creer(T<TXiConvocationConseil>(), c);
  }
  uint32_t IndispoConseil(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    return Creer(T<TXiIndisponibiliteConseil>(), TypeIndisponibiliteConseil{0, AConseil, ADebut, AFin});
  }
  uint32_t IndispoParticipant(uint32_t ASession, PC AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin) {
    return Creer(T<TXiIndisponibiliteParticipantConseil>(),
                 TypeIndisponibiliteParticipantConseil{0, ASession, ADebut, AFin, AGenre, ANumero});
  }

  Owned<TBaseXiKvoTest> Base{Create<TBaseXiKvoTest>()};
  uint32_t ControleContinu = 0;
};

TEST_F(TConseilsTest, OrdreEtRegistre) {
  const auto& ordre = Base->Tables();
  const auto rang = [&](const TXiClientServeur_* t) { return std::find(ordre.begin(), ordre.end(), t) - ordre.begin(); };
  const std::vector<TXiClientServeur_*> suite{T<TXiCours>(),          T<TXiPeriodeNotation>(),
                                              T<TXiSessionConseil>(),  T<TXiConseilDeClasse>(),
                                              T<TXiConvocationConseil>(), T<TXiIndisponibiliteConseil>()};
  for (std::size_t i = 1; i < suite.size(); ++i) EXPECT_LT(rang(suite[i - 1]), rang(suite[i])) << i;
  EXPECT_LT(rang(T<TXiEleve>()), rang(T<TXiConvocationConseil>()));
  EXPECT_LT(rang(T<TXiResponsable>()), rang(T<TXiConvocationConseil>()));
  EXPECT_LT(rang(T<TXiSessionConseil>()), rang(T<TXiCoursGenantSession>()));
  EXPECT_LT(rang(T<TXiSessionConseil>()), rang(T<TXiHoraireSession>()));
  EXPECT_LT(rang(T<TXiSessionConseil>()), rang(T<TXiIndisponibiliteParticipantConseil>()));
  EXPECT_EQ(Base->InfoParGenre()->Tables(TypeInfo<TypeGenreParticipantConseil>()),
            (std::vector<TXiClientServeur_*>{T<TXiProfesseur>(), T<TXiPresidentConseil>(), T<TXiEleve>(),
                                             T<TXiResponsable>(), T<TXiAutreParticipantConseil>()}));
  EXPECT_EQ(Base->InfoParGenre()->Tables(TypeInfo<TypeGenreRessourceEx>()),
            (std::vector<TXiClientServeur_*>{T<TXiProfesseur>(), T<TXiGroupe>(), T<TXiClasse>(),
                                             T<TXiPartieDeClasse>(), T<TXiSalle>(), T<TXiEleve>(),
                                             T<TXiResponsable>()}));
}

// --- grading periods

TEST_F(TConseilsTest, PeriodesStandards) {
  auto* t = T<TXiPeriodeNotation>();
  TypePeriodeNotation p{};
  p.Libelle = QStringLiteral("Trimestre 1");
  const uint32_t trimestre = Charger(t, p);
  p.Libelle = QStringLiteral("Mes notes");
  const uint32_t utilisateur = Charger(t, p);
  t->AjouterPeriodeStd(trimestre);
  EXPECT_EQ(t->NumeroPeriodeControleContinu(), ControleContinu);
  for (uint32_t n : {ControleContinu, trimestre}) {
    EXPECT_TRUE(t->EstUnePeriodeNotationStd(n));
    EXPECT_FALSE(t->EstModifiable(n));
    EXPECT_FALSE(t->EstSupprimable(n));
  }
  EXPECT_TRUE(t->EstModifiable(utilisateur));
  EXPECT_TRUE(t->EstSupprimable(utilisateur));
  EXPECT_EQ(t->NumeroArticleDeLibelle(QStringLiteral("MES NOTES")), utilisateur);  // labels ignore case
  // a second period of the same label is refused
  p.Libelle = QStringLiteral("Trimestre 1");
  EXPECT_EQ(Creer(t, p), 0u);

  // the built-in numbers follow the transactions
  t->InitTransaction();
  t->AffecterPeriodeControleContinu(utilisateur);
  EXPECT_EQ(t->NumeroPeriodeControleContinu(), utilisateur);
  t->Rollback();
  EXPECT_EQ(t->NumeroPeriodeControleContinu(), ControleContinu);
  EXPECT_FALSE(t->EstUnePeriodeNotationStd(utilisateur));

  // a copy maps them to its own numbers
  Owned<TXiPeriodeNotation> copie{TXiPeriodeNotation::CreerTableIndexee()};
  t->DetruireCS(utilisateur);
  copie->Assign(t);
  const uint32_t trimestreCopie = copie->NumeroArticleDeLibelle(QStringLiteral("Trimestre 1"));
  EXPECT_EQ(copie->NombreArticles(), 2u);
  EXPECT_TRUE(copie->EstUnePeriodeNotationStd(trimestreCopie));
  EXPECT_EQ(copie->NumeroPeriodeControleContinu(),
            copie->NumeroArticleDeLibelle(QStringLiteral("Contrôle continu")));

  // emptied, no period is built-in until the loader registers them again
  t->Vider();
  EXPECT_EQ(t->NumeroPeriodeControleContinu(), 0u);
  EXPECT_FALSE(t->EstUnePeriodeNotationStd(trimestre));
  EXPECT_EQ(t->PeriodesNotationStd().Count(), 0);
}

// --- sessions

TEST_F(TConseilsTest, UneNouvelleSessionCommenceAujourdhuiDansLAnnee) {
  const struct {
    TDateTime Maintenant;
    TDateTime Debut;
  } cas[] = {
      {EncodeDateTime(2024, 8, 20, 10, 0, 0, 0), EncodeDate(2024, 9, 2)},   // before the year
      {EncodeDateTime(2025, 7, 5, 8, 0, 0, 0), EncodeDate(2024, 9, 2)},     // after it
      {EncodeDateTime(2025, 7, 4, 17, 30, 0, 0), EncodeDate(2025, 7, 4)},   // on its last day
      {EncodeDateTime(2024, 9, 2, 0, 0, 0, 0), EncodeDate(2024, 9, 2)},     // on its first day
      {EncodeDateTime(2024, 11, 13, 9, 15, 0, 0), EncodeDate(2024, 11, 13)},
  };
  for (const auto& c : cas) {
    THorlogeFigee horloge(c.Maintenant);
    const TypeSessionConseil s = T<TXiSessionConseil>()->NouvelArticle();
    EXPECT_EQ(s.DateDebut, c.Debut) << DateTimeToStr(c.Maintenant).toStdString();
    EXPECT_EQ(s.DateFin, c.Debut + 7.0) << DateTimeToStr(c.Maintenant).toStdString();
  }
  THorlogeFigee horloge(EncodeDateTime(2024, 11, 13, 9, 15, 0, 0));
  const TypeSessionConseil s = T<TXiSessionConseil>()->NouvelArticle();
  // the session's day starts after the timetable's, two sequences long
  EXPECT_EQ(s.PlaceRelativeAKvO, 20u);
  EXPECT_EQ(s.PlacesParSequence, 2u);
  EXPECT_EQ(s.DureeParJour, 4u);
  EXPECT_EQ(s.PlacesDansSession, 4u);
  EXPECT_EQ(s.DureeParDefaut, 2u);
  EXPECT_EQ(s.NumeroPeriodeNotation, ControleContinu);
  EXPECT_EQ(s.JoursDansSession + s.NbMaxConseils + s.Ident, 0u);
  EXPECT_TRUE(QString(s.Libelle).isEmpty());
}

TEST_F(TConseilsTest, SessionsEtLeursPeriodes) {
  auto* t = T<TXiSessionConseil>();
  TypePeriodeNotation p{};
  p.Libelle = QStringLiteral("Semestre 1");
  const uint32_t semestre = Charger(T<TXiPeriodeNotation>(), p);
  const uint32_t a = Session(QStringLiteral("Conseils T1"));
  TypeSessionConseil s = t->NouvelArticle();
  s.Libelle = QStringLiteral("Conseils S1");
  s.NumeroPeriodeNotation = semestre;
  const uint32_t b = Creer(t, s);
  const uint32_t c = Session(QStringLiteral("Conseils T2"));
  ASSERT_NE(a * b * c, 0u);
  EXPECT_EQ(t->NumeroArticleDeLibelle(QStringLiteral("Conseils S1")), b);
  EXPECT_EQ(t->NumeroArticleDeLibelle(QStringLiteral("Conseils S2")), 0u);
  EXPECT_EQ(t->NumerosArticlesDePeriodeNotationNumero(ControleContinu), (TCardinalDynArray{a, c}));
  EXPECT_EQ(t->NumerosArticlesDePeriodeNotationNumero(semestre), (TCardinalDynArray{b}));
  // the same label twice, no period or a missing one
  s.Libelle = QStringLiteral("Conseils T1");
  EXPECT_EQ(Creer(t, s), 0u);
  s.Libelle = QStringLiteral("Conseils T3");
  for (uint32_t periode : {0u, 99u}) {
    s.NumeroPeriodeNotation = periode;
    EXPECT_THROW((void)Creer(t, s), EExceptionReferencementInvalide) << periode;
  }
  EXPECT_THROW(T<TXiPeriodeNotation>()->DetruireCS(semestre), EExceptionReferencementArticleSurSuppression);
  // the latest end first
  s = t->Get(c);
  s.DateFin = EncodeDate(2025, 6, 1);
  t->ModifierCS(c, s);
  TypeIter<TypeSessionConseil> it = t->FIndexParDateFin->FromStart();
  ASSERT_TRUE(it.Suivant());
  EXPECT_EQ(it.Numero(), c);
}

// --- councils

TEST_F(TConseilsTest, ConseilsDUneSession) {
  auto* t = T<TXiConseilDeClasse>();
  const TypeConseilDeClasse nouveau = t->NouvelArticle();
  EXPECT_TRUE(nouveau.EstExtrait);
  EXPECT_EQ(uint32_t(nouveau.CouleurConseil), 0xFF00000Fu);
  EXPECT_EQ(nouveau.NumeroSession + nouveau.NumeroCours, 0u);
  EXPECT_EQ(nouveau.ClotureNotes, TDateTime());

  const uint32_t s1 = Session(QStringLiteral("T1")), s2 = Session(QStringLiteral("T2"));
  const uint32_t c1 = Cours(), c2 = Cours(), c3 = Cours(), c4 = Cours();
  const uint32_t a = Conseil(s1, c1, false), b = Conseil(s1, c2, true), c = Conseil(s1, c3, false);
  const uint32_t d = Conseil(s2, c4);
  ASSERT_NE(a * b * c * d, 0u);
  // extracted councils first, then by number
  EXPECT_EQ(t->NumerosArticlesDeSessionNumero(s1), (TCardinalDynArray{b, a, c}));
  EXPECT_EQ(t->NumerosArticlesDeSessionNumero(s2), (TCardinalDynArray{d}));
  EXPECT_EQ(t->NumeroArticleDeCoursNumero(c3), c);
  EXPECT_EQ(t->NumerosArticlesDeCoursNumero(c3), (TCardinalDynArray{c}));
  EXPECT_TRUE(t->NumerosArticlesDeCoursNumero(Cours()).empty());
  EXPECT_EQ(t->NumeroSessionDeConseilNumero(d), s2);
  for (uint32_t n : {0u, 99u, std::numeric_limits<uint32_t>::max()}) EXPECT_EQ(t->NumeroSessionDeConseilNumero(n), 0u);
  // one council a course; a council needs a session and a course
  EXPECT_EQ(Conseil(s2, c1), 0u);
  EXPECT_THROW((void)Conseil(0, Cours()), EExceptionReferencementInvalide);
  EXPECT_THROW((void)Conseil(s1, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(T<TXiCours>()->DetruireCS(c1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiSessionConseil>()->DetruireCS(s2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TConseilsTest, CoursGenantUneSession) {
  using S = TypeStatutCours;
  using P = TypeParenteCours;
  auto* t = T<TXiCoursGenantSession>();
  const uint32_t normal = Cours(S::EnseignementNormal), conseil = Cours(S::ConseilDeClasse);
  const uint32_t remplacement = Cours(S::EnseignementRemplacement), annule = Cours(S::EnseignementAnnule);
  const uint32_t permanence = Cours(S::EnseignementPermanence), pere = Cours(S::EnseignementNormal, P::CoursPere);
  const uint32_t fils = Cours(S::EnseignementNormal, P::CoursFils);
  TypeCours inconnu = T<TXiCours>()->NouvelArticle();
  reinterpret_cast<uint8_t&>(inconnu.StatutCours) = 7;  // a status byte beyond the enumeration
  Charger(T<TXiCours>(), inconnu);
  EXPECT_EQ(t->GetListeCoursPourCoursGenantSession(),
            (TCardinalDynArray{normal, remplacement, annule, permanence, fils}));
  (void)conseil;
  (void)pere;

  const uint32_t s1 = Session(QStringLiteral("T1")), s2 = Session(QStringLiteral("T2"));
  const auto genant = [&](uint32_t ASession, uint32_t ACours, PCG APriorite) {
    return Creer(t, TypeCoursGenantSession{0, ASession, ACours, APriorite});
  };
  const uint32_t a = genant(s1, permanence, PCG::pcgObligatoire), b = genant(s1, normal, PCG::pcgAnnule);
  const uint32_t c = genant(s1, annule, PCG::pcgObligatoire), d = genant(s2, normal, PCG::pcgNonObligatoire);
  ASSERT_NE(a * b * c * d, 0u);
  EXPECT_EQ(t->NumeroArticleDeSessionEtCours(s1, normal), b);
  EXPECT_EQ(t->NumeroArticleDeSessionEtCours(s2, annule), 0u);
  // by priority then course; the courses by number; the sessions by number
  EXPECT_EQ(t->NumerosArticlesDeSessionNumero(s1), (TCardinalDynArray{c, a, b}));
  EXPECT_EQ(t->NumerosCoursDeSessionNumero(s1), (TCardinalDynArray{normal, annule, permanence}));
  EXPECT_EQ(t->NumerosArticlesDeCoursNumero(normal), (TCardinalDynArray{b, d}));
  EXPECT_EQ(t->NumerosSessionsDeCoursNumero(normal), (TCardinalDynArray{s1, s2}));
  EXPECT_TRUE(t->NumerosCoursDeSessionNumero(99).empty());
  EXPECT_THROW((void)genant(0, remplacement, PCG::pcgObligatoire), EExceptionReferencementInvalide);
}

TEST_F(TConseilsTest, HorairesDUneSession) {
  auto* t = T<TXiHoraireSession>();
  const TypeHoraireSession nouveau = t->NouvelArticle();
  EXPECT_TRUE(nouveau.AffichageHeure[TypeSortie::Ecran]);
  EXPECT_TRUE(nouveau.AffichageHeure[TypeSortie::Imprimante]);
  const uint32_t s = Session(QStringLiteral("T1"));
  const auto horaire = [&](uint32_t APlace, TypePositionPlage APosition, TDateTime AHeure) {
    TypeHoraireSession h = t->NouvelArticle();
    h.NumeroSession = s;
    h.PlaceDansJour = APlace;
    h.PositionPlage = APosition;
    h.Horaire = AHeure;
    return Creer(t, h);
  };
  using enum TypePositionPlage;
  const uint32_t finDe1 = horaire(1, H_Fin, EncodeTime(18, 0, 0, 0));
  const uint32_t debutDe1 = horaire(1, H_Debut, EncodeTime(17, 30, 0, 0));
  const uint32_t debutDe0 = horaire(0, H_Debut, EncodeTime(17, 0, 0, 0));
  ASSERT_NE(finDe1 * debutDe1 * debutDe0, 0u);
  EXPECT_EQ(t->NumerosArticlesDeSessionNumero(s), (TCardinalDynArray{debutDe0, debutDe1, finDe1}));
  EXPECT_EQ(t->NumeroArticleDeSessionPlaceEtPosition(s, 1, H_Debut), debutDe1);
  EXPECT_EQ(t->HoraireDeSessionPlaceEtPosition(s, 1, H_Fin), EncodeTime(18, 0, 0, 0));
  EXPECT_EQ(t->HoraireDeSessionPlaceEtPosition(s, 0, H_Fin), TDateTime());
  EXPECT_EQ(t->HoraireDeSessionPlaceEtPosition(99, 0, H_Debut), TDateTime());
  EXPECT_EQ(horaire(1, H_Fin, EncodeTime(18, 5, 0, 0)), 0u);  // one time a place and end
  EXPECT_THROW(T<TXiSessionConseil>()->DetruireCS(s), EExceptionReferencementArticleSurSuppression);
}

// --- convocations

TEST_F(TConseilsTest, ConvocationsParGenreEtNumero) {
  Participants(5);
  auto* t = T<TXiConvocationConseil>();
  const uint32_t s1 = Session(QStringLiteral("T1")), s2 = Session(QStringLiteral("T2"));
  const uint32_t k1 = Conseil(s1, Cours()), k2 = Conseil(s2, Cours()), k3 = Conseil(s1, Cours());
  // teacher 5 and pupil 5 are two participants
  const uint32_t prof5k3 = Convocation(k3, PC::pcProfesseur, 5), prof5k1 = Convocation(k1, PC::pcProfesseur, 5);
  const uint32_t eleve5k1 = Convocation(k1, PC::pcEleve, 5), prof5k2 = Convocation(k2, PC::pcProfesseur, 5);
  const uint32_t autre2k1 = Convocation(k1, PC::pcAutre, 2), parent1k1 = Convocation(k1, PC::pcParentDEleve, 1);
  ASSERT_NE(prof5k3 * prof5k1 * eleve5k1 * prof5k2 * autre2k1 * parent1k1, 0u);
  EXPECT_EQ(t->NumerosArticlesDeConvoqueNumeroEtGenre(5, PC::pcProfesseur), (TCardinalDynArray{prof5k1, prof5k2, prof5k3}));
  EXPECT_EQ(t->NumerosArticlesDeConvoqueNumeroEtGenre(5, PC::pcEleve), (TCardinalDynArray{eleve5k1}));
  EXPECT_TRUE(t->NumerosArticlesDeConvoqueNumeroEtGenre(5, PC::pcPresident).empty());
  // by kind, then participant
  EXPECT_EQ(t->NumerosArticlesDeConseilNumero(k1), (TCardinalDynArray{prof5k1, eleve5k1, parent1k1, autre2k1}));
  EXPECT_EQ(t->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s1, 5, PC::pcProfesseur),
            (TCardinalDynArray{prof5k1, prof5k3}));
  EXPECT_EQ(t->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s2, 5, PC::pcEleve), TCardinalDynArray{});

  uint32_t numero = 77;
  EXPECT_TRUE(t->Existe(PC::pcEleve, 5, k1, numero));
  EXPECT_EQ(numero, eleve5k1);
  EXPECT_FALSE(t->Existe(PC::pcPresident, 5, k1, numero));
  EXPECT_EQ(numero, 0u);
  EXPECT_FALSE(t->Existe(PC::pcEleve, 5, k2, numero));
  EXPECT_EQ(numero, 0u);

  // once a council; a participant missing from the table of its kind is refused
  EXPECT_EQ(Convocation(k1, PC::pcEleve, 5), 0u);
  EXPECT_THROW((void)Convocation(k1, PC::pcPresident, 6), EExceptionReferencementInvalide);
  EXPECT_THROW((void)Convocation(k1, PC::pcAutre, 0), EExceptionReferencementInvalide);
  EXPECT_THROW((void)Convocation(0, PC::pcAutre, 1), EExceptionReferencementInvalide);
  // the people and the council stay while they are called
  EXPECT_THROW(T<TXiEleve>()->DetruireCS(5), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiAutreParticipantConseil>()->DetruireCS(2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiConseilDeClasse>()->DetruireCS(k2), EExceptionReferencementArticleSurSuppression);
  T<TXiPresidentConseil>()->DetruireCS(5);  // never called
  EXPECT_FALSE(T<TXiPresidentConseil>()->Existe(5));
}

TEST_F(TConseilsTest, ConvocationsHorsRegistreOuSansConseil) {
  Participants(1);
  auto* t = T<TXiConvocationConseil>();
  const uint32_t s = Session(QStringLiteral("T1")), k = Conseil(s, Cours());
  // a kind beyond the registry names no table: stored, never checked
  const PC horsListe = PC(uint8_t(9));
  const uint32_t c = Convocation(k, horsListe, 4242);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(t->NumerosArticlesDeConvoqueNumeroEtGenre(4242, horsListe), (TCardinalDynArray{c}));
  EXPECT_EQ(t->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s, 4242, horsListe), (TCardinalDynArray{c}));
  // a convocation whose council is missing (loaded unguarded) is left out
  const uint32_t orpheline = Charger(t, TypeConvocationConseil{0, 99, PC::pcProfesseur, 1, true});
  const uint32_t bonne = Convocation(k, PC::pcProfesseur, 1);
  EXPECT_EQ(t->NumerosArticlesDeConvoqueNumeroEtGenre(1, PC::pcProfesseur), (TCardinalDynArray{bonne, orpheline}));
  EXPECT_EQ(t->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(s, 1, PC::pcProfesseur), (TCardinalDynArray{bonne}));
  EXPECT_TRUE(t->NumerosArticlesDeSessionEtDeConvoqueNumeroEtGenre(0, 1, PC::pcProfesseur).empty());
}

// --- unavailabilities

TEST_F(TConseilsTest, IndisponibilitesDeConseil) {
  auto* t = T<TXiIndisponibiliteConseil>();
  const uint32_t s1 = Session(QStringLiteral("T1")), s2 = Session(QStringLiteral("T2"));
  const uint32_t k1 = Conseil(s1, Cours()), k2 = Conseil(s2, Cours()), libre = Conseil(s1, Cours());
  const uint32_t tard = IndispoConseil(k1, 10, 12), tot = IndispoConseil(k1, 3, 5);
  const uint32_t inverse = IndispoConseil(k1, 8, 6);  // start after end: kept, holds no place
  const uint32_t autre = IndispoConseil(k2, 0, 0);
  ASSERT_NE(tard * tot * inverse * autre, 0u);
  const struct {
    uint32_t Place;
    bool Indisponible;
  } cas[] = {{2, false}, {3, true}, {4, true}, {5, true}, {6, false}, {7, false}, {8, false},
             {9, false}, {10, true}, {12, true}, {13, false}, {std::numeric_limits<uint32_t>::max(), false}};
  for (const auto& c : cas) EXPECT_EQ(t->ConseilNumeroAUneIndisponibiliteALaPlace(k1, c.Place), c.Indisponible) << c.Place;
  EXPECT_TRUE(t->ConseilNumeroAUneIndisponibiliteALaPlace(k2, 0));
  for (uint32_t p : {0u, 1u, 4u}) EXPECT_FALSE(t->ConseilNumeroAUneIndisponibiliteALaPlace(libre, p));
  EXPECT_FALSE(t->ConseilNumeroAUneIndisponibiliteALaPlace(99, 4));

  EXPECT_EQ(t->NumerosArticlesDeConseilNumero(k1), (TCardinalDynArray{tot, inverse, tard}));  // by last place
  // by session, a missing council counting as session 0
  const uint32_t orpheline = Charger(t, TypeIndisponibiliteConseil{0, 99, 1, 2});
  EXPECT_EQ(t->NumerosArticlesDeSessionConseilNumero(s1), (TCardinalDynArray{tard, tot, inverse}));
  EXPECT_EQ(t->NumerosArticlesDeSessionConseilNumero(s2), (TCardinalDynArray{autre}));
  EXPECT_EQ(t->NumerosArticlesDeSessionConseilNumero(0), (TCardinalDynArray{orpheline}));
  EXPECT_THROW((void)IndispoConseil(0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(T<TXiConseilDeClasse>()->DetruireCS(k2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TConseilsTest, IndisponibilitesDeParticipant) {
  Participants(5);
  auto* t = T<TXiIndisponibiliteParticipantConseil>();
  const uint32_t s1 = Session(QStringLiteral("T1")), s2 = Session(QStringLiteral("T2"));
  const uint32_t prof5s2 = IndispoParticipant(s2, PC::pcProfesseur, 5, 0, 1);
  const uint32_t prof5s1tard = IndispoParticipant(s1, PC::pcProfesseur, 5, 6, 7);
  const uint32_t prof5s1tot = IndispoParticipant(s1, PC::pcProfesseur, 5, 0, 3);
  const uint32_t eleve5s1 = IndispoParticipant(s1, PC::pcEleve, 5, 2, 2);
  const uint32_t pres1s1 = IndispoParticipant(s1, PC::pcPresident, 1, 9, 4);  // start after end: kept
  ASSERT_NE(prof5s2 * prof5s1tard * prof5s1tot * eleve5s1 * pres1s1, 0u);
  // teacher 5 and pupil 5 are two participants
  EXPECT_EQ(t->NumerosArticlesDeParticipantNumeroEtGenre(5, PC::pcProfesseur),
            (TCardinalDynArray{prof5s2, prof5s1tard, prof5s1tot}));
  EXPECT_EQ(t->NumerosArticlesDeParticipantNumeroEtGenre(5, PC::pcEleve), (TCardinalDynArray{eleve5s1}));
  EXPECT_TRUE(t->NumerosArticlesDeParticipantNumeroEtGenre(5, PC::pcAutre).empty());
  // session 0: every session
  EXPECT_EQ(t->NumerosArticlesDeParticipantNumeroEtGenrePourSession(5, PC::pcProfesseur, 0),
            (TCardinalDynArray{prof5s2, prof5s1tard, prof5s1tot}));
  EXPECT_EQ(t->NumerosArticlesDeParticipantNumeroEtGenrePourSession(5, PC::pcProfesseur, s1),
            (TCardinalDynArray{prof5s1tard, prof5s1tot}));
  EXPECT_TRUE(t->NumerosArticlesDeParticipantNumeroEtGenrePourSession(5, PC::pcEleve, s2).empty());
  // by kind, participant, last place
  EXPECT_EQ(t->NumerosArticlesDeSessionNumero(s1), (TCardinalDynArray{prof5s1tot, prof5s1tard, pres1s1, eleve5s1}));

  EXPECT_THROW((void)IndispoParticipant(s1, PC::pcParentDEleve, 6, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW((void)IndispoParticipant(0, PC::pcParentDEleve, 1, 0, 1), EExceptionReferencementInvalide);
  const PC horsListe = PC(uint8_t(200));
  const uint32_t inconnu = IndispoParticipant(s2, horsListe, 7, 0, 0);
  ASSERT_NE(inconnu, 0u);
  EXPECT_EQ(t->NumerosArticlesDeParticipantNumeroEtGenrePourSession(7, horsListe, 0), (TCardinalDynArray{inconnu}));
  EXPECT_THROW(T<TXiProfesseur>()->DetruireCS(5), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiPresidentConseil>()->DetruireCS(1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(T<TXiSessionConseil>()->DetruireCS(s2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace
