#include <gtest/gtest.h>

#include "data/shared/TableTav_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/data/shared/TablesTavFixture.h"

using namespace kvo;
using namespace kvotest;
using enum TypeOrigineCreationAlternance;

namespace {

TypeAlternance Alternance(const QString& ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
  TypeAlternance a{};
  a.OrigineCreation = AOrigine;
  a.Code = ACode;
  return a;
}

// The yearly roles as the stored table's initial-article manager ensures
// them: by origin, else created when allowed; the number found, created or 0
// is registered.
void AssurerAlternancesStdAnnuelles(TXiAlternance* ATable, uint32_t ANombreSemaines, bool ACreer) {
  for (const TypeAlternanceStdAnnuelle& m : cAlternancesStdAnnuelles) {
    uint32_t n = ATable->NumeroParOrigineCreation(m.OrigineCreation);
    if (!n && ACreer) n = Creer(ATable, ArticleAlternanceStdAnnuelle(m, ANombreSemaines));
    ATable->AffecterAlternanceStd(m.OrigineCreation, n);
  }
}

TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// The calendar tables of a base, with the standard articles that the
// initial-article managers ensure: the yearly alternations, the whole-year
// period and the empty link.
struct TCalendriers {
  Owned<TXiAlternance> Alternances{TXiAlternance::CreerTableIndexee()};
  Owned<TXiCalendrier> Calendriers{TXiCalendrier::CreerTableIndexee()};
  Owned<TXiPeriodeCalendrier> Periodes{TXiPeriodeCalendrier::CreerTableIndexee()};
  Owned<TXiRelationAlternancePeriodeCalendrierCalendrier> Liens{
      TXiRelationAlternancePeriodeCalendrierCalendrier::CreerTableIndexee(Alternances.get(), Calendriers.get(),
                                                                          Periodes.get())};
  uint32_t AnneeComplete = 0;

  TCalendriers() {
    Liens->InitialiserReferencement();
    AssurerAlternancesStdAnnuelles(Alternances.get(), 36, true);
    TypePeriodeCalendrier p = Periodes->NouvelArticle();
    p.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete;
    p.Libelle = QStringLiteral("  Année Complète");
    p.DomainePeriode = Semaines(1, 52);
    AnneeComplete = Creer(Periodes, p);
    Periodes->Affecter_NumeroAnneeComplete(AnneeComplete);
    TypeRelationAlternancePeriodeCalendrierCalendrier vide = Liens->NouvelArticle();
    vide.OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Vide;
    Liens->SetNumeroArticleVide(Creer(Liens, vide));
  }
  uint32_t Calendrier(const QString& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) {
    return Creer(Calendriers, TypeCalendrier{0, ALibelle, AModele, ARang});
  }
  uint32_t Periode(const QString& ALibelle, const TypeDomaine& ADomaine) {
    TypePeriodeCalendrier p = Periodes->NouvelArticle();
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    return Creer(Periodes, p);
  }
  uint32_t Alternance(const QString& ACode) { return Creer(Alternances, ::Alternance(ACode)); }
  uint32_t Lier(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    return Creer(Liens, TypeRelationAlternancePeriodeCalendrierCalendrier{
                            0, TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur, AAlternance, APeriode, ACalendrier});
  }
};

}  // namespace

// --- alternations

TEST(TableTav_Alternance, ANewTableHasNoRoleAndDefaults) {
  Owned<TXiAlternance> t(TXiAlternance::CreerTableIndexee());
  for (TypeOrigineCreationAlternance o : ToutesLesValeurs<TypeOrigineCreationAlternance>{})
    EXPECT_EQ(t->GetAlternanceStd(o), 0u);
  EXPECT_FALSE(t->EstAlternanceStdAnnuelle(0));
  const TypeAlternance a = t->NouvelArticle();
  EXPECT_EQ(a.OrigineCreation, OCA_Utilisateur);
  EXPECT_EQ(a.ChoixFrequence, TypeChoixFrequencePlace{TypeFrequencePlace::H});
  EXPECT_TRUE(a.DomaineAlternance.EstVide());
  EXPECT_EQ(a.Code.EnChaine(), QString());
  EXPECT_EQ(t->IndexParOrigineCreationSaufUtilisateur()->ToString(),
            "TIndexComparaisonRTTI<TableTav_Alternance.TypeAlternance> [OrigineCreation]");
}

TEST(TableTav_Alternance, ARoleLocksItsArticleUntilNoRoleHoldsIt) {
  Owned<TXiAlternance> t(TXiAlternance::CreerTableIndexee());
  const uint32_t n = Creer(t, Alternance("Q"));
  const uint32_t libre = Creer(t, Alternance("X"));
  t->AffecterAlternanceStd(OCA_Pre_Q, n);
  t->AffecterAlternanceStd(OCA_Pre_Q1, n);
  EXPECT_TRUE(t->EstAlternanceStdAnnuelle(n));
  EXPECT_FALSE(t->EstModifiable(n));
  EXPECT_FALSE(t->EstSupprimable(n));
  EXPECT_TRUE(t->EstSupprimable(libre));
  t->AffecterAlternanceStd(OCA_Pre_Q, 0);
  EXPECT_FALSE(t->EstModifiable(n));  // still Q1
  t->AffecterAlternanceStd(OCA_Pre_Q1, 0);
  EXPECT_TRUE(t->EstModifiable(n));
  EXPECT_TRUE(t->EstSupprimable(n));
  // a role naming a number without article locks nothing
  t->AffecterAlternanceStd(OCA_Pre_H, 99);
  EXPECT_FALSE(t->EstAlternanceStdAnnuelle(99));
}

TEST(TableTav_Alternance, OriginIndexAndCodes) {
  Owned<TXiAlternance> t(TXiAlternance::CreerTableIndexee());
  const uint32_t user = Creer(t, Alternance("U"));
  const uint32_t s1 = Creer(t, Alternance("S1", OCA_Expl_Hebdo));
  const uint32_t s2 = Creer(t, Alternance("S2", OCA_Expl_Hebdo));
  const uint32_t h = Creer(t, Alternance("H", OCA_Pre_H));
  ASSERT_TRUE(user && s1 && s2 && h);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCA_Expl_Hebdo), 0u);
  EXPECT_EQ(t->NumeroParOrigineCreation(OCA_Expl_Hebdo), s1);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCA_Utilisateur), 0u);
  EXPECT_EQ(t->NumeroParOrigineCreation(OCA_Utilisateur), 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(OCA_Pre_H), h);
  uint32_t n = 7;
  EXPECT_TRUE(t->ExisteParOrigineCreation(OCA_Pre_H, n));
  EXPECT_EQ(n, h);
  EXPECT_FALSE(t->ExisteParOrigineCreation(OCA_Pre_Q, n));
  EXPECT_EQ(n, 0u);
  // a second built-in origin, a code differing only by case
  const uint32_t avant = t->NombreArticles();
  EXPECT_EQ(Creer(t, Alternance("H2", OCA_Pre_H)), 0u);
  EXPECT_EQ(Creer(t, Alternance("h")), 0u);
  EXPECT_EQ(t->NombreArticles(), avant);
  EXPECT_EQ(t->NumeroArticleDeCode(Type_ChaineCourte3("h")), h);
  EXPECT_TRUE(t->ExisteParCode(Type_ChaineCourte3("s2"), n));
  EXPECT_EQ(n, s2);
  EXPECT_FALSE(t->ExisteParCode(Type_ChaineCourte3("Z"), n));
  // a code longer than three characters is cut
  const uint32_t long_ = Creer(t, Alternance("ABCD"));
  EXPECT_EQ(t->Get(long_).Code.EnChaine(), "ABC");
  // an origin outside the enumeration stays out of the origin index
  TypeAlternance hors = Alternance("HX");
  hors.OrigineCreation = static_cast<TypeOrigineCreationAlternance>(200);
  EXPECT_EQ(t->ModeIndexOrigineCreation(hors), TypeModeIndexation::modeNonIndexe);
  ASSERT_NE(Creer(t, hors), 0u);
  EXPECT_EQ(t->NumeroParOrigineCreation(hors.OrigineCreation), 0u);
}

TEST(TableTav_Alternance, RolesFollowVideAndTransactions) {
  Owned<TXiAlternance> t(TXiAlternance::CreerTableIndexee());
  AssurerAlternancesStdAnnuelles(t.get(), 36, true);
  const uint32_t h = t->GetAlternanceStd(OCA_Pre_H);
  ASSERT_NE(h, 0u);
  // a rollback gives back the roles of the level's start, a commit keeps them
  t->InitTransaction();
  t->AffecterAlternanceStd(OCA_Pre_H, 0);
  t->AffecterAlternanceStd(OCA_PreSiTrim_T1, h);
  t->Rollback();
  EXPECT_EQ(t->GetAlternanceStd(OCA_Pre_H), h);
  EXPECT_EQ(t->GetAlternanceStd(OCA_PreSiTrim_T1), 0u);
  t->InitTransaction();
  t->InitTransaction();
  const uint32_t t1 = Creer(t, Alternance("T1", OCA_PreSiTrim_T1));
  t->AffecterAlternanceStd(OCA_PreSiTrim_T1, t1);
  t->Commit();
  t->Commit();
  EXPECT_EQ(t->GetAlternanceStd(OCA_PreSiTrim_T1), t1);
  EXPECT_FALSE(t->EstSupprimable(t1));
  t->Vider();
  for (TypeOrigineCreationAlternance o : ToutesLesValeurs<TypeOrigineCreationAlternance>{})
    EXPECT_EQ(t->GetAlternanceStd(o), 0u);
  EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST(TableTav_Alternance, YearlyStandardAlternationsAsThePartGivesThem) {
  struct Attendu {
    TypeOrigineCreationAlternance Origine;
    const char* Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace Choix;
    bool Annee;
  };
  using enum TypeFrequencePlace;
  const Attendu attendus[] = {
      {OCA_Vide, "", 0, {H}, false},       {OCA_Pre_H, "H", 35, {H}, true},    {OCA_Pre_Q, "Q", 18, {QZ1, QZ2}, true},
      {OCA_Pre_Q1, "Q1", 18, {QZ1}, true}, {OCA_Pre_Q2, "Q2", 18, {QZ2}, true},
  };
  ASSERT_EQ(std::size(attendus), cAlternancesStdAnnuelles.size());
  for (std::size_t i = 0; i < cAlternancesStdAnnuelles.size(); ++i) {
    SCOPED_TRACE(i);
    const TypeAlternance a = ArticleAlternanceStdAnnuelle(cAlternancesStdAnnuelles[i], 35);
    EXPECT_EQ(a.OrigineCreation, attendus[i].Origine);
    EXPECT_EQ(a.Code.EnChaine(), attendus[i].Code);
    EXPECT_EQ(a.Numerateur, attendus[i].Numerateur);
    EXPECT_EQ(a.ChoixFrequence, attendus[i].Choix);
    EXPECT_EQ(a.DomaineAlternance == Semaines(1, 52), attendus[i].Annee);
    EXPECT_EQ(a.DomaineAlternance.EstVide(), !attendus[i].Annee);
  }
  // the manager registers what it finds, and 0 when it only searches
  Owned<TXiAlternance> t(TXiAlternance::CreerTableIndexee());
  AssurerAlternancesStdAnnuelles(t.get(), 35, false);
  EXPECT_EQ(t->GetAlternanceStd(OCA_Pre_H), 0u);
  AssurerAlternancesStdAnnuelles(t.get(), 35, true);
  EXPECT_EQ(t->NombreArticles(), 5u);
  AssurerAlternancesStdAnnuelles(t.get(), 35, true);
  EXPECT_EQ(t->NombreArticles(), 5u);
  EXPECT_EQ(t->GetAlternanceStd(OCA_Pre_Q2), t->NumeroArticleDeCode(Type_ChaineCourte3("Q2")));
  EXPECT_TRUE(t->EstAlternanceStdAnnuelle(t->GetAlternanceStd(OCA_Vide)));
}

TEST(Type_FrequencePlace, ConversionsWithPeriodKinds) {
  using enum TypeGenrePeriode;
  using enum TypeFrequencePlace;
  const std::pair<TypeGenrePeriode, TypeFrequencePlace> cas[] = {
      {SemaineA, QZ1}, {SemaineB, QZ2}, {SemaineAB, H}, {SemaineQ, H}};
  for (auto [g, f] : cas) EXPECT_EQ(FrequencePlaceDeGenrePeriode(g), f);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(QZ1), SemaineA);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(QZ2), SemaineB);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(H), SemaineAB);
  TypeChoixFrequencePlace c{QZ1, QZ2};
  uint8_t octet;
  std::memcpy(&octet, &c, 1);
  EXPECT_EQ(octet, 6);
}

// --- calendars

TEST(TableTav_Calendrier, RanksPositionsAndModels) {
  Owned<TXiCalendrier> t(TXiCalendrier::CreerTableIndexee());
  EXPECT_FALSE(t->CalendriersSontActives());
  EXPECT_EQ(t->NumeroCalendrierAffectableParDefaut(), 0u);
  EXPECT_EQ(t->NumeroDuCalendrierDeRang(1), 0u);
  const uint32_t c5 = Creer(t, TypeCalendrier{0, "Semestres", TypeModeleCalendrier::Trimestriel, 5});
  const uint32_t c1 = Creer(t, TypeCalendrier{0, "Trimestres", TypeModeleCalendrier::Trimestriel, 1});
  EXPECT_TRUE(t->CalendriersSontActives());
  EXPECT_EQ(t->NumeroCalendrierAffectableParDefaut(), c1);
  EXPECT_EQ(t->NumeroCalendrierAffectableParDefautSauf(c1), c5);
  EXPECT_EQ(t->NumeroCalendrierAffectableParDefautSauf(c5), c1);
  EXPECT_EQ(t->NumeroDuCalendrierDeRang(2), c5);
  EXPECT_EQ(t->NumeroArticleDeRang(2), 0u);
  EXPECT_EQ(t->NumeroArticleDeRang(5), c5);
  EXPECT_EQ(t->NumeroDuCalendrierDeRang(3), 0u);
  EXPECT_EQ(t->RangDuCalendrierOuZero(c5), 5u);
  EXPECT_EQ(t->RangDuCalendrierOuZero(99), 0u);
  EXPECT_EQ(t->NumeroCalendrierDeModele(TypeModeleCalendrier::Trimestriel), 0u);
  EXPECT_TRUE(t->ExisteDeModele(TypeModeleCalendrier::Trimestriel));
  EXPECT_FALSE(t->ExisteDeModele(TypeModeleCalendrier::Hebdomadaire));
  const uint32_t h = Creer(t, TypeCalendrier{0, "Semaines", TypeModeleCalendrier::Hebdomadaire, 2});
  EXPECT_EQ(t->NumeroCalendrierDeModele(TypeModeleCalendrier::Hebdomadaire), h);
  EXPECT_EQ(Creer(t, TypeCalendrier{0, "Autre", TypeModeleCalendrier::Personnalise, 5}), 0u);  // rank taken
  const TypeCalendrier nouveau = t->NouvelArticle();
  EXPECT_EQ(nouveau.ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  EXPECT_TRUE(t->EstModifiable(c1) && t->EstSupprimable(c1));
  const uint32_t long_ = Creer(t, TypeCalendrier{0, "Un calendrier au nom bien trop long", {}, 9});
  EXPECT_EQ(t->Get(long_).Libelle.EnChaine(), "Un calendrier au nom bien");
}

// --- periods

TEST(TableTav_PeriodeCalendrier, WeekSetsAndLabels) {
  TCalendriers c;
  auto& t = c.Periodes;
  const TypeDomaine trimestre = Semaines(36, 51);
  const uint32_t t1 = c.Periode("Trimestre 1", trimestre);
  EXPECT_EQ(c.Periode("trimestre 1", trimestre), 0u);  // same weeks and label (case ignored)
  const uint32_t autre = c.Periode("Premier trimestre", trimestre);
  EXPECT_NE(autre, 0u);
  EXPECT_EQ(t->NumeroArticleDeDomaineEtLibelle(trimestre, Type_ChaineCourte25("TRIMESTRE 1")), t1);
  EXPECT_EQ(t->NumeroDeDomaineEtLibelle(Semaines(1, 52), Type_ChaineCourte25("  Année Complète")), c.AnneeComplete);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete),
            c.AnneeComplete);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur), 0u);
  const TypePeriodeCalendrier nouvelle = t->NouvelArticle();
  EXPECT_EQ(nouvelle.Couleur, 0x0066CC);
  EXPECT_FALSE(nouvelle.EstCloturee);
  EXPECT_EQ(nouvelle.OrigineCreation, TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur);

  EXPECT_TRUE(t->EstConcerneeParLeDomaine(t1, Semaines(50, 52)));
  EXPECT_FALSE(t->EstConcerneeParLeDomaine(t1, Semaines(1, 35)));
  EXPECT_FALSE(t->EstConcerneeParLeDomaine(99, Semaines(1, 52)));
  EXPECT_TRUE(t->EstconcerneeParLaSemaine(c.AnneeComplete, 52));
  EXPECT_FALSE(t->EstconcerneeParLaSemaine(c.AnneeComplete, 56));
  EXPECT_FALSE(t->EstconcerneeParLaSemaine(c.AnneeComplete, 0));
  EXPECT_TRUE(t->APourPremiereSemaine(t1, 36));
  EXPECT_FALSE(t->APourPremiereSemaine(t1, 37));
  const uint32_t vide = c.Periode("Vide", TypeDomaine());
  EXPECT_TRUE(t->APourPremiereSemaine(vide, 0));
  for (const TypeDomaine& d : {TypeDomaine(), Semaines(1, 52), Semaines(10, 12)})
    EXPECT_FALSE(t->EstInclueDansLedomaine(vide, d));
  EXPECT_TRUE(t->EstInclueDansLedomaine(t1, Semaines(30, 52)));
  EXPECT_FALSE(t->EstInclueDansLedomaine(t1, Semaines(40, 52)));
  EXPECT_FALSE(t->EstInclueDansLedomaine(t1, Semaines(1, 20)));
  TypeDomaine cumul = Semaines(1, 2);
  const uint32_t s2 = c.Periode("S2", Semaines(3, 4));
  const uint32_t liste[] = {t1, s2};
  t->CumulDomaines(liste, cumul);
  EXPECT_EQ(cumul, Semaines(3, 4) + trimestre);
  const uint32_t manquante[] = {t1, 99};
  EXPECT_THROW(t->CumulDomaines(manquante, cumul), EExceptionArticleInexistant);
}

TEST(TableTav_PeriodeCalendrier, TheWholeYearIsLockedUntilVider) {
  TCalendriers c;
  auto& t = c.Periodes;
  EXPECT_FALSE(t->EstModifiable(c.AnneeComplete));
  EXPECT_FALSE(t->EstSupprimable(c.AnneeComplete));
  const uint32_t p = c.Periode("P", Semaines(2, 3));
  EXPECT_TRUE(t->EstModifiable(p) && t->EstSupprimable(p));
  TypePeriodeCalendrier seconde = t->NouvelArticle();
  seconde.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete;
  seconde.Libelle = QStringLiteral("Bis");
  EXPECT_EQ(Creer(t, seconde), 0u);  // one whole year at most
  t->InitTransaction();
  t->Affecter_NumeroAnneeComplete(p);
  t->Rollback();
  EXPECT_EQ(t->NumeroAnneeComplete(), c.AnneeComplete);
  c.Liens->Vider();
  t->Vider();
  EXPECT_EQ(t->NumeroAnneeComplete(), 0u);
  EXPECT_TRUE(t->EstSupprimable(c.AnneeComplete));
}

// --- links

TEST(TableTav_RelationAlternancePeriodeCalendrierCalendrier, DefaultsEmptyLinkAndReferences) {
  TCalendriers c;
  auto& t = c.Liens;
  const uint32_t vide = t->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  const auto lienVide = t->Get(vide);
  EXPECT_EQ(lienVide.NumeroAlternance, c.Alternances->GetAlternanceStd(OCA_Vide));
  EXPECT_EQ(lienVide.NumeroPeriodeCalendrier, c.AnneeComplete);
  EXPECT_EQ(lienVide.NumeroCalendrier, 0u);
  EXPECT_EQ(t->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationRAPCC::OCRAPCC_Vide), vide);
  EXPECT_EQ(t->NumeroArticleDOrigineCreation(TypeOrigineCreationRAPCC::OCRAPCC_Vide), vide);
  EXPECT_TRUE(t->EstModifiable(vide));
  EXPECT_FALSE(t->EstSupprimable(vide));
  t->InitTransaction();
  t->SetNumeroArticleVide(0);
  t->Rollback();
  EXPECT_EQ(t->NumeroArticleVide(), vide);

  // references: the named alternation, period and calendar cannot go
  const uint32_t cal = c.Calendrier("Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const uint32_t per = c.Periode("T1", Semaines(36, 51));
  const uint32_t alt = c.Alternance("T1");
  const uint32_t lien = c.Lier(alt, per, cal);
  ASSERT_NE(lien, 0u);
  EXPECT_THROW(c.Alternances->DetruireCS(alt), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(c.Periodes->DetruireCS(per), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(c.Calendriers->DetruireCS(cal), EExceptionReferencementArticleSurSuppression);
  EXPECT_NE(c.Lier(alt, per, 0), 0u);  // calendar 0 is no calendar
  const uint32_t avant = t->NombreArticles();
  EXPECT_THROW(c.Lier(0, per, cal), EExceptionReferencementInvalide);
  EXPECT_THROW(c.Lier(alt, 0, cal), EExceptionReferencementInvalide);
  EXPECT_THROW(c.Lier(alt, 99, cal), EExceptionReferencementInvalide);
  EXPECT_EQ(t->NombreArticles(), avant);
  EXPECT_EQ(c.Lier(alt, per, cal), 0u);  // the same triple twice
  EXPECT_EQ(t->NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(alt, cal, per), lien);
  EXPECT_EQ(t->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(alt, per, cal), lien);
  EXPECT_EQ(t->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(alt, cal, per), 0u);

  // until the roles are registered a new link names nothing and is refused
  Owned<TXiAlternance> alternances(TXiAlternance::CreerTableIndexee());
  Owned<TXiPeriodeCalendrier> periodes(TXiPeriodeCalendrier::CreerTableIndexee());
  Owned<TXiRelationAlternancePeriodeCalendrierCalendrier> liens(
      TXiRelationAlternancePeriodeCalendrierCalendrier::CreerTableIndexee(alternances.get(), c.Calendriers.get(),
                                                                          periodes.get()));
  liens->InitialiserReferencement();
  const auto nouveau = liens->NouvelArticle();
  EXPECT_EQ(nouveau.NumeroAlternance, 0u);
  EXPECT_EQ(nouveau.NumeroPeriodeCalendrier, 0u);
  EXPECT_THROW(Creer(liens, nouveau), EExceptionReferencementInvalide);
}

TEST(TableTav_RelationAlternancePeriodeCalendrierCalendrier, PeriodsOfCalendars) {
  TCalendriers c;
  auto& t = c.Liens;
  const uint32_t vide = c.Alternances->GetAlternanceStd(OCA_Vide);
  const uint32_t cal = c.Calendrier("Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const uint32_t cal2 = c.Calendrier("Autre", TypeModeleCalendrier::Personnalise, 2);
  c.Lier(vide, c.AnneeComplete, cal);
  EXPECT_EQ(t->NumerosPeriodesCalendrierDeCalendrier(cal, false), std::vector<uint32_t>{c.AnneeComplete});
  const uint32_t t1 = c.Periode("T1", Semaines(36, 51));
  const uint32_t t2 = c.Periode("T2", Semaines(1, 10));
  c.Lier(vide, t2, cal);
  c.Lier(c.Alternance("A"), t1, cal);
  c.Lier(c.Alternance("B"), t1, cal);
  c.Lier(vide, t2, cal2);
  EXPECT_EQ(t->NumerosPeriodesCalendrierDeCalendrier(cal, false), (std::vector<uint32_t>{t1, t2}));
  EXPECT_EQ(t->NumerosPeriodesCalendrierDeCalendrier(cal, true), (std::vector<uint32_t>{c.AnneeComplete, t1, t2}));
  EXPECT_EQ(t->NombrePeriodesCalendrierDeCalendrier(cal, true), 3u);
  EXPECT_EQ(t->NumerosCalendriersDePeriodeCalendrier(t2), (std::vector<uint32_t>{cal, cal2}));
  EXPECT_EQ(t->NumerosCalendriersDePeriodeCalendrier(c.AnneeComplete), (std::vector<uint32_t>{0, cal}));
  EXPECT_EQ(t->NumerosPeriodesCalendrierUniquementdeCalendrier(cal), std::vector<uint32_t>{t1});
  EXPECT_TRUE(t->LaPeriodeCalendrierAppartientAucalendrier(t2, cal2));
  EXPECT_FALSE(t->LaPeriodeCalendrierAppartientAucalendrier(t1, cal2));
  EXPECT_EQ(t->NumerosArticlesDeCalendrierNumero(cal2).size(), 1u);
  EXPECT_EQ(t->NumerosArticlesDePeriodeCalendrierNumero(t1).size(), 2u);
  EXPECT_EQ(t->NumerosArticlesDePeriodeCalendrierEtDeCalendrier(t2, cal).size(), 1u);
  EXPECT_EQ(t->NombreDePeriodesCalendrierDAlternanceDansCalendrier(vide, cal), 2u);
  EXPECT_EQ(t->NumerosArticlesDAlternanceNumero(vide).size(), 4u);  // with the empty link
}

TEST(TableTav_RelationAlternancePeriodeCalendrierCalendrier, AlternationOfAPeriodAndWeeksOfAnAlternation) {
  TCalendriers c;
  auto& t = c.Liens;
  const uint32_t h = c.Alternances->GetAlternanceStd(OCA_Pre_H);
  const uint32_t q = c.Alternances->GetAlternanceStd(OCA_Pre_Q);
  const uint32_t cal = c.Calendrier("Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const uint32_t t1 = c.Periode("T1", Semaines(36, 51));
  const uint32_t t2 = c.Periode("T2", Semaines(1, 10));
  // one alternation of its own: that one
  const uint32_t a = c.Alternance("A");
  c.Lier(a, t1, cal);
  EXPECT_EQ(t->NumeroAlternanceDePeriodeCalendrierDansCalendrier(t1, cal), a);
  // two of its own, differing from the whole year's: none
  const uint32_t b = c.Alternance("B");
  c.Lier(b, t1, cal);
  EXPECT_EQ(t->NumerosAlternancesDePeriodeCalendrierDansCalendrier(t1, cal), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(t->NumeroAlternanceDePeriodeCalendrierDansCalendrier(t1, cal), cPasDAlternanceUnique);
  // the same list as the whole year without calendar (the empty
  // alternation through the empty link, a and b): weekly
  const uint32_t vide = c.Alternances->GetAlternanceStd(OCA_Vide);
  c.Lier(b, c.AnneeComplete, 0);
  c.Lier(a, c.AnneeComplete, 0);
  c.Lier(vide, t1, cal);
  // (in the order of the links, sorted before comparing)
  EXPECT_EQ(t->NumerosAlternancesDePeriodeCalendrierDansCalendrier(c.AnneeComplete, 0),
            (std::vector<uint32_t>{vide, b, a}));
  EXPECT_EQ(t->NumeroAlternanceDePeriodeCalendrierDansCalendrier(t1, cal), h);
  // an alternation with two periods in the calendar belongs to neither alone
  c.Lier(q, t1, cal);
  c.Lier(q, t2, cal);
  EXPECT_EQ(t->NumerosAlternancesDePeriodeCalendrierDansCalendrier(t1, cal), (std::vector<uint32_t>{a, b, vide}));
  EXPECT_EQ(t->NumeroAlternanceDePeriodeCalendrierDansCalendrier(t1, cal), h);
  TypeDomaine d;
  t->DomaineDeLAlternanceDansCalendrier(q, cal, d);
  EXPECT_EQ(d, Semaines(1, 10) + Semaines(36, 51));
  t->DomaineDeLAlternance(a, d);
  EXPECT_EQ(d, Semaines(1, 52));
  t->DomaineDeLAlternanceDansCalendrier(a, 99, d);
  EXPECT_TRUE(d.EstVide());
}
