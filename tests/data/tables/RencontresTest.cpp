#include <gtest/gtest.h>

#include <vector>

#include "core/objects/MethodesBitSet.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/LittleEndian.h"
#include "tests/data/tables/TablesRencontresFixture.h"

using namespace kvo;
using namespace kvotest;

namespace {

using enum TypeVoeuRencontre;
using enum TypePrioriteRencontre;
using enum TypeEtatCours;
using enum TypeGenreRencontre;
using enum TypeGenreRaisonEchecRencontre;

// --- the minute map

// Counts the failed assertions instead of raising, as the program's handler
// does when told to go on; the previous handler comes back at the end.
struct TAssertionsComptees {
  TAssertionsComptees() : FPrecedent(AssertErrorProc) {
    gNombre = 0;
    AssertErrorProc = [](const QString&, const QString&, int32_t, const void*) { ++gNombre; };
  }
  ~TAssertionsComptees() { AssertErrorProc = FPrecedent; }
  static inline int gNombre = 0;
  TAssertErrorProc FPrecedent;
};

TEST(IndisponibilitesRencontre, UnBitParMinuteDeLaJournee) {
  TypeIndisponibiliteRencontre m{};
  m[0] = 1u;                // minute 0
  m[1] = 1u;                // minute 32
  m[44] = 0x80000000u;      // minute 1439
  for (uint32_t minute : {0u, 32u, 1439u}) EXPECT_TRUE(EstIndisponibleALaMinute(m, minute)) << minute;
  for (uint32_t minute : {1u, 31u, 33u, 1438u}) EXPECT_FALSE(EstIndisponibleALaMinute(m, minute)) << minute;
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(1439, m.FMots));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(1438, m.FMots));

  // Beyond the day (1440 is "not placed"; a meeting may run past midnight):
  // no bit is read, the minute is unavailable, and a debug build reports it.
  const TypeIndisponibiliteRencontre libre{};
  TAssertionsComptees assertions;
  for (uint32_t minute : {1440u, 1441u, 1440u + 32u * 20u, 65535u, 65536u, 0xFFFFFFFFu})
    EXPECT_TRUE(EstIndisponibleALaMinute(libre, minute)) << minute;
  EXPECT_EQ(TAssertionsComptees::gNombre, cAssertionsDebogage ? 6 : 0);
  EXPECT_FALSE(EstIndisponibleALaMinute(libre, 1439));
  EXPECT_EQ(TAssertionsComptees::gNombre, cAssertionsDebogage ? 6 : 0);
}

// --- wishes and priorities

struct TCasVoeux {
  TypeVoeuRencontre Professeur, Eleve;
  TypeVoeuRencontre Voeu;
  TypePrioriteRencontre Priorite;
  bool Facultative;
};
constexpr TCasVoeux cCasVoeux[] = {
    {Indispensable, Indispensable, Indispensable, PR1, false},
    {Indispensable, Souhaite, Indispensable, PR2, false},
    {Souhaite, Indispensable, Indispensable, PR3, false},
    {Indispensable, Facultatif, Indispensable, PR4, false},
    {Facultatif, Indispensable, Indispensable, PR5, false},
    {Souhaite, Souhaite, Souhaite, PR6, false},
    {Souhaite, Facultatif, Souhaite, PR7, false},
    {Facultatif, Souhaite, Souhaite, PR8, false},
    {Facultatif, Facultatif, Facultatif, PR8, true},
    {Indispensable, PasRencontre, PasRencontre, PR8, true},
    {Souhaite, PasRencontre, PasRencontre, PR8, true},
    {Facultatif, PasRencontre, PasRencontre, PR8, true},
    {PasRencontre, Indispensable, PasRencontre, PR8, true},
    {PasRencontre, Souhaite, PasRencontre, PR8, true},
    {PasRencontre, Facultatif, PasRencontre, PR8, true},
    {PasRencontre, PasRencontre, PasRencontre, PR8, true},
};

// --- the packed failure reason

TEST(RaisonEchecRencontre, OctetParOctet) {
  struct TCas {
    TypeRaisonEchecRencontre Raison;
    uint8_t Octets[4];
  };
  const TCas cas[] = {
      {{rerAucune}, {0, 0, 0, 0}},
      {{rerToutEssaye}, {1, 0, 0, 0}},
      {{rerParSaturation, cRessourceEchecRencontreProfesseur, false}, {2, 0, 0, 0}},
      {{rerParSaturation, cRessourceEchecRencontreResponsable, true}, {2, 1, 1, 0}},
      {{rerParSaturation, 7, true}, {2, 7, 1, 0}},
      {{rerParIndispoCroisee}, {3, 0, 0, 0}},
  };
  for (const TCas& c : cas) {
    const uint32_t v = CompacterRaisonEchecRencontre(c.Raison);
    uint8_t octets[4];
    PutLE<uint32_t>(octets, v);
    EXPECT_EQ(std::vector<uint8_t>(octets, octets + 4), std::vector<uint8_t>(c.Octets, c.Octets + 4))
        << EnumTraits<TypeGenreRaisonEchecRencontre>::Nom(c.Raison.Genre).toStdString();
    EXPECT_EQ(DecompacterRaisonEchecRencontre(GetLE<uint32_t>(c.Octets)), c.Raison);
  }
  // the resource's number and, outside a saturation, the other fields are not kept
  TypeRaisonEchecRencontre r{rerParSaturation, 1, true, 1234};
  EXPECT_EQ(DecompacterRaisonEchecRencontre(CompacterRaisonEchecRencontre(r)).NumeroRessource, 0u);
  r.Genre = rerToutEssaye;
  EXPECT_EQ(CompacterRaisonEchecRencontre(r), 1u);

  // any value decodes: an unknown kind is none, the high bytes of another
  // kind are ignored, any 16 bits that are not 0 mean the gaps
  for (uint32_t genre = 4; genre <= 255; ++genre)
    EXPECT_EQ(DecompacterRaisonEchecRencontre(0xFFFFFF00u | genre), TypeRaisonEchecRencontre{}) << genre;
  EXPECT_EQ(DecompacterRaisonEchecRencontre(0xFFFFFF03u), TypeRaisonEchecRencontre{rerParIndispoCroisee});
  EXPECT_EQ(DecompacterRaisonEchecRencontre(0xFFFFFF01u), TypeRaisonEchecRencontre{rerToutEssaye});
  EXPECT_EQ(DecompacterRaisonEchecRencontre(0x8000FF02u), (TypeRaisonEchecRencontre{rerParSaturation, 0xFF, true}));
  EXPECT_EQ(DecompacterRaisonEchecRencontre(0x0000FF02u), (TypeRaisonEchecRencontre{rerParSaturation, 0xFF, false}));
}

// --- the tables

struct TRencontresTest : ::testing::Test, TTablesRencontres {};

TEST_F(TRencontresTest, UneSessionNouvelleTombeDansLAnneeScolaire) {
  Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), false);
  const struct {
    TDateTime Aujourdhui, Jour;
  } cas[] = {{EncodeDateTime(2026, 8, 20, 10, 0, 0, 0), EncodeDate(2026, 9, 1)},
             {EncodeDateTime(2027, 1, 14, 10, 0, 0, 0), EncodeDate(2027, 1, 14)},
             {EncodeDateTime(2027, 7, 4, 23, 0, 0, 0), EncodeDate(2027, 7, 4)},
             {EncodeDate(2027, 7, 5), EncodeDate(2027, 7, 4)}};
  for (const auto& c : cas) {
    THorlogeFigee horloge(c.Aujourdhui);
    const TypeSessionRencontre s = Sessions->NouvelArticle();
    EXPECT_EQ(s.Jour, c.Jour) << FormatDateTime("dd/mm/yyyy", c.Aujourdhui).toStdString();
    EXPECT_EQ(s.DebutSession, 1020u);
    EXPECT_EQ(s.Duree, 120u);
    EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
    EXPECT_EQ(s.NumeroPeriodeCalendrier, AnneeComplete);
    EXPECT_EQ(s.DureeInterRencontresProfesseurs + s.DureeInterRencontresResponsables, 0u);
    EXPECT_FALSE(s.DoublerDureeRencontreParDefaut);
    EXPECT_EQ(s.Libelle.FLongueur, 0);
  }
}

TEST_F(TRencontresTest, SessionsParLibelleEtParPeriode) {
  const uint32_t a = Session("Réunion 6e"), b = Session("Réunion 3e");
  ASSERT_NE(a, 0u);
  EXPECT_EQ(Session("Réunion 6e"), 0u);  // the label is unique
  EXPECT_EQ(Sessions->NumeroArticleDeLibelle(Type_ChaineCourte25(QStringLiteral("Réunion 3e"))), b);
  EXPECT_EQ(Sessions->NumeroArticleDeLibelle(Type_ChaineCourte25(QStringLiteral("Réunion 5e"))), 0u);
  TypePeriodeCalendrier p = Periodes->NouvelArticle();
  p.Libelle = QStringLiteral("T1");
  const uint32_t t1 = Creer(Periodes.get(), p);
  TypeSessionRencontre s = Sessions->Get(a);
  s.NumeroPeriodeCalendrier = t1;
  Sessions->ModifierCS(a, s);
  EXPECT_EQ(Sessions->NumerosArticlesDePeriodeCalendrierNumero(AnneeComplete), (TCardinalDynArray{b}));
  EXPECT_EQ(Sessions->NumerosArticlesDePeriodeCalendrierNumero(t1), (TCardinalDynArray{a}));
  EXPECT_THROW(Periodes->DetruireCS(t1), EExceptionReferencementArticleSurSuppression);
  s.NumeroPeriodeCalendrier = 0;
  EXPECT_THROW(Sessions->ModifierCS(a, s), EExceptionReferencementInvalide);
}

TEST_F(TRencontresTest, UneRencontreNouvelleEstAPlacer) {
  const TypeRencontre r = Rencontres->NouvelArticle();
  EXPECT_EQ(r.Place, 1440u);
  EXPECT_EQ(r.MeilleurePlace, 1440u);
  EXPECT_EQ(r.Etat, APoser);
  EXPECT_EQ(r.Duree, 5u);
  EXPECT_EQ(r.NumeroSessionRencontre + r.NumeroEleve + r.RaisonEchec, 0u);
  EXPECT_EQ(r.NonUrgence, 0);
  EXPECT_EQ(r.NumeroClasse, R.Classes->NumeroArticleVide());
  EXPECT_EQ(r.NumeroProfesseur, R.Professeurs->NumeroArticleVide());
  EXPECT_EQ(r.NumeroMatiere, R.Matieres->NumeroArticleVide());
  EXPECT_NE(r.NumeroClasse * r.NumeroProfesseur * r.NumeroMatiere, 0u);
  EXPECT_TRUE(r.EstExtraite && r.EstIndispensable);
  EXPECT_EQ(r.VoeuProfesseur, Souhaite);
  EXPECT_EQ(r.VoeuEleve, Souhaite);
  EXPECT_FALSE(r.CreationManuelle || r.MatiereModifieeParUtilisateur);

  // the caller fills the session and the pupil
  const uint32_t session = Session("S"), eleve = Eleve("MARTIN");
  EXPECT_THROW(Rencontre(0, eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(Rencontre(session, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Rencontre(session, 99), EExceptionReferencementInvalide);
  const uint32_t n = Rencontre(session, eleve);
  ASSERT_NE(n, 0u);
  // nothing a meeting names can go, and nothing cascades
  EXPECT_THROW(Sessions->DetruireCS(session), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Eleves->DetruireCS(eleve), EExceptionReferencementArticleSurSuppression);
  const uint32_t prof = R.Prof("DUPONT"), classe = R.Classe("6A"), matiere = R.Matiere("MATHS");
  Modifier(n, [&](TypeRencontre& m) {
    m.NumeroProfesseur = prof;
    m.NumeroClasse = classe;
    m.NumeroMatiere = matiere;
  });
  EXPECT_THROW(R.Professeurs->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Classes->DetruireCS(classe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(R.Matieres->DetruireCS(matiere), EExceptionReferencementArticleSurSuppression);
  Rencontres->DetruireCS(n);
  EXPECT_NO_THROW(Eleves->DetruireCS(eleve));
}

TEST_F(TRencontresTest, LesSeizePairesDeVoeux) {
  const uint32_t n = Rencontre(Session("S"), Eleve("MARTIN"));
  for (const TCasVoeux& c : cCasVoeux) {
    Modifier(n, [&](TypeRencontre& m) {
      m.VoeuProfesseur = c.Professeur;
      m.VoeuEleve = c.Eleve;
    });
    const std::string cas = EnumTraits<TypeVoeuRencontre>::Nom(c.Professeur).toStdString() + "/" +
                            EnumTraits<TypeVoeuRencontre>::Nom(c.Eleve).toStdString();
    EXPECT_EQ(Rencontres->VoeuDe(n), c.Voeu) << cas;
    EXPECT_EQ(Rencontres->Priorite(n), c.Priorite) << cas;
    EXPECT_EQ(PrioriteRencontreDesVoeux(c.Professeur, c.Eleve), c.Priorite) << cas;
    EXPECT_EQ(Rencontres->EstFacultative(n), c.Facultative) << cas;
  }
  EXPECT_THROW(Rencontres->VoeuDe(n + 1), EExceptionArticleInexistant);
  EXPECT_THROW(Rencontres->Priorite(n + 1), EExceptionArticleInexistant);
  EXPECT_THROW(Rencontres->EstFacultative(n + 1), EExceptionArticleInexistant);
}

TEST_F(TRencontresTest, AChevalSurUneHeurePleineEtHorsSession) {
  const uint32_t n = Rencontre(Session("S"), Eleve("MARTIN"));
  struct TCas {
    uint32_t Place, Duree;
    bool ACheval;
  };
  const TCas cas[] = {{1070, 10, false}, {1075, 10, true}, {1020, 60, false}, {1020, 61, true},
                      {1079, 1, false},  {1440, 5, false}, {0xFFFFFFF0u, 0x20, false}};
  for (const TCas& c : cas) {
    Modifier(n, [&](TypeRencontre& m) {
      m.Place = c.Place;
      m.Duree = c.Duree;
    });
    EXPECT_EQ(Rencontres->LaRencontreNumeroEstAChevalSur2HeuresPleines(n), c.ACheval) << c.Place << "+" << c.Duree;
  }
  EXPECT_FALSE(Rencontres->LaRencontreNumeroEstAChevalSur2HeuresPleines(n + 1));
  // a meeting whose session is gone, as an unchecked load may leave it
  TypeRencontre orpheline = Lire(n);
  orpheline.Place = 1075;
  orpheline.NumeroSessionRencontre = 77;
  orpheline.Ident = Rencontres->GetIdentValide();
  const uint32_t o = Rencontres->CreerArticle(orpheline);
  ASSERT_NE(o, 0u);
  EXPECT_FALSE(Rencontres->LaRencontreNumeroEstAChevalSur2HeuresPleines(o));

  // outside the session [1020, 1140]: only a placed meeting can be
  const struct {
    TypeEtatCours Etat;
    uint32_t Place, Duree;
    bool Hors;
  } hors[] = {{APoser, 1000, 10, false},  {EnEchec, 1440, 5, false}, {Pose, 1000, 10, true},
              {Impose, 1000, 10, true},   {Pose, 1020, 120, false},  {Pose, 1135, 5, false},
              {Pose, 1136, 5, true},      {Impose, 1440, 5, true}};
  for (const auto& c : hors) {
    Modifier(n, [&](TypeRencontre& m) {
      m.Etat = c.Etat;
      m.Place = c.Place;
      m.Duree = c.Duree;
    });
    EXPECT_EQ(Rencontres->RencontreNumeroHorsSession(n, 1020, 1140), c.Hors) << c.Place << "+" << c.Duree;
  }
  EXPECT_FALSE(Rencontres->RencontreNumeroHorsSession(n + 99, 1020, 1140));
}

TEST_F(TRencontresTest, RencontresParSessionEleveProfesseurEtUrgence) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
  const uint32_t p1 = R.Prof("P1"), p2 = R.Prof("P2");
  const uint32_t c1 = R.Classe("6A");
  // two meetings of one pupil with one teacher in one session are allowed
  const uint32_t a = Rencontre(s1, e2, p2), b = Rencontre(s1, e1, p2), c = Rencontre(s1, e1, p1),
                 d = Rencontre(s1, e1, p2), e = Rencontre(s2, e1, p1);
  ASSERT_NE(d, 0u);
  Modifier(a, [&](TypeRencontre& m) {
    m.Etat = EnEchec;
    m.NonUrgence = 5;
    m.NumeroClasse = c1;
  });
  Modifier(b, [&](TypeRencontre& m) {
    m.Etat = EnEchec;
    m.NonUrgence = -3;
  });
  Modifier(c, [&](TypeRencontre& m) {
    m.Etat = Pose;
    m.Place = 1030;
  });
  Modifier(d, [&](TypeRencontre& m) {
    m.EstExtraite = false;
    m.Etat = EnEchec;
    m.EstIndispensable = false;
    m.NumeroClasse = c1;
  });

  EXPECT_EQ(Rencontres->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(s1, e1, p2),
            (TCardinalDynArray{b, d}));
  EXPECT_EQ(Rencontres->NumerosArticlesDeSessionNumeroDEleveNumeroEtDeProfesseurNumero(s1, e1, 0),
            (TCardinalDynArray{c, b, d}));  // by teacher
  EXPECT_EQ(Rencontres->NumerosArticlesDEleveNumeroDeSessionNumero(e1, s2), (TCardinalDynArray{e}));
  EXPECT_EQ(Rencontres->NumerosArticlesDeProfesseurNumeroPourLaSessionNumero(p2, s1), (TCardinalDynArray{b, d, a}));
  EXPECT_EQ(Rencontres->NumerosArticlesDEleveNumero(e1), (TCardinalDynArray{c, b, d, e}));
  EXPECT_EQ(Rencontres->NumerosArticlesDeProfesseurNumero(p1), (TCardinalDynArray{c, e}));
  EXPECT_EQ(Rencontres->NumerosArticlesDeClasseNumero(c1), (TCardinalDynArray{a, d}));
  EXPECT_EQ(Rencontres->NumerosArticlesDeMatiereNumero(R.Matieres->NumeroArticleVide()),
            (TCardinalDynArray{a, b, c, d, e}));
  // extracted first, then by state, then most urgent first
  EXPECT_EQ(Rencontres->NumerosArticlesDeSessionRencontreNumero(s1), (TCardinalDynArray{b, a, c, d}));
  EXPECT_EQ(Rencontres->NumerosArticlesEnEchecAResoudrePourSession(s1), (TCardinalDynArray{b, a}));
  EXPECT_TRUE(Rencontres->NumerosArticlesEnEchecAResoudrePourSession(s2).empty());
  EXPECT_EQ(Rencontres->NumerosArticlesAPlacerPourSession(s1, false), (TCardinalDynArray{b, d, a}));
  EXPECT_EQ(Rencontres->NumerosArticlesAPlacerPourSession(s1, true), (TCardinalDynArray{b, a}));
  EXPECT_EQ(Rencontres->NumerosArticlesAPlacerPourSession(s2, true), (TCardinalDynArray{e}));
  // every session, extracted or not
  EXPECT_EQ(Rencontres->NombreVoulues(), 4u);
}

TEST_F(TRencontresTest, UneCarteParSessionEtElement) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  (void)Responsable("AUTRE");  // so that the teacher and the guardian share a number
  const uint32_t prof = R.Prof("P"), resp = Responsable("PARENT");
  const uint32_t rencontre = Rencontre(s1, Eleve("A"), prof);
  const auto carte = [&](uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
    TypeDisponibiliteRencontre d{};
    d.NumeroSessionRencontre = ASession;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    d.Indisponibilites[0] = 1;
    return Creer(Dispos.get(), d);
  };
  const uint32_t dProf2 = carte(s2, GR_Professeur, prof), dProf1 = carte(s1, GR_Professeur, prof);
  const uint32_t dSession = carte(s1, GR_Session, s1), dResp = carte(s1, GR_Responsable, resp);
  const uint32_t dRencontre = carte(s1, GR_Rencontre, rencontre);
  ASSERT_NE(dRencontre, 0u);
  EXPECT_EQ(carte(s1, GR_Professeur, prof), 0u);  // one map per session and element
  EXPECT_EQ(Dispos->NumeroArticleDeSession(s1, GR_Professeur, prof), dProf1);
  EXPECT_EQ(Dispos->NumeroArticleParSessionEtElement(s2, GR_Professeur, prof), dProf2);
  EXPECT_EQ(Dispos->NumeroArticleParSessionEtElement(s2, GR_Responsable, resp), 0u);
  EXPECT_EQ(Dispos->NumerosArticlesDElementNumeroEtGenre(prof, GR_Professeur), (TCardinalDynArray{dProf1, dProf2}));
  EXPECT_EQ(Dispos->NumerosArticlesDeSessionRencontreNumero(s1),
            (TCardinalDynArray{dSession, dProf1, dResp, dRencontre}));
  EXPECT_TRUE(EstIndisponibleALaMinute(Dispos->Get(dResp).Indisponibilites, 0));
  // one element number in several kinds: every map that holds it
  ASSERT_EQ(prof, resp);
  EXPECT_EQ(Dispos->NumerosArticlesDElementNumero(prof), (TCardinalDynArray{dProf2, dProf1, dResp}));

  // each kind checks its own table
  EXPECT_THROW(carte(s2, GR_Responsable, resp + 5), EExceptionReferencementInvalide);
  EXPECT_THROW(carte(s2, GR_Rencontre, rencontre + 5), EExceptionReferencementInvalide);
  EXPECT_THROW(carte(0, GR_Professeur, prof), EExceptionReferencementInvalide);
  EXPECT_THROW(Responsables->DetruireCS(resp), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Rencontres->DetruireCS(rencontre), EExceptionReferencementArticleSurSuppression);
  // no table for GR_Aucun, nor for a kind beyond the list: stored unchecked
  EXPECT_NE(carte(s2, GR_Aucun, 4321), 0u);
  const uint32_t inconnu = carte(s2, TypeGenreRencontre(200), 4321);
  EXPECT_NE(inconnu, 0u);
  EXPECT_EQ(Dispos->NumerosArticlesDElementNumeroEtGenre(4321, TypeGenreRencontre(200)), (TCardinalDynArray{inconnu}));
}

// --- participants

TEST_F(TRencontresTest, ClassesDesSessions) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2"), vide = Session("S3");
  const uint32_t c1 = R.Classe("6A"), c2 = R.Classe("6B");
  const auto lien = [&](uint32_t ASession, uint32_t AClasse) {
    return Creer(ClassesSessions.get(), TypeRelationClasseSessionRencontre{0, AClasse, ASession});
  };
  const uint32_t l1 = lien(s1, c2), l2 = lien(s1, c1), l3 = lien(s2, c1);
  ASSERT_NE(l3, 0u);
  EXPECT_EQ(lien(s1, c1), 0u);
  EXPECT_TRUE(ClassesSessions->NumerosClassesDeSessionNumero(vide).empty());
  EXPECT_EQ(ClassesSessions->NumerosClassesDeSessionNumero(s1), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(ClassesSessions->NumerosSessionsDeClasseNumero(c1), (TCardinalDynArray{s1, s2}));
  EXPECT_EQ(ClassesSessions->NumerosArticlesDeSessionNumero(s1), (TCardinalDynArray{l2, l1}));
  EXPECT_EQ(ClassesSessions->NumerosArticlesDeClasseNumero(c1), (TCardinalDynArray{l2, l3}));
  EXPECT_TRUE(ClassesSessions->LaClasseNumeroEstLieeALaSessionNumero(c2, s1));
  EXPECT_FALSE(ClassesSessions->LaClasseNumeroEstLieeALaSessionNumero(c2, s2));
}

TEST_F(TRencontresTest, ResponsablesDesRencontres) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  const uint32_t e1 = Eleve("A"), e2 = Eleve("B");
  const uint32_t p1 = R.Prof("P1"), p2 = R.Prof("P2");
  const uint32_t pere = Responsable("PERE"), mere = Responsable("MERE");
  const uint32_t r1 = Rencontre(s1, e1, p1), r2 = Rencontre(s1, e2, p2), r3 = Rencontre(s2, e1, p2),
                 r4 = Rencontre(s1, e1, p2), sans = Rencontre(s1, e2, p1);
  const auto lien = [&](uint32_t ARencontre, uint32_t AResponsable) {
    TypeRelationRencontreResponsable l = RencontresResponsables->NouvelArticle();
    l.NumeroRencontre = ARencontre;
    l.NumeroResponsable = AResponsable;
    return Creer(RencontresResponsables.get(), l);
  };
  EXPECT_EQ(RencontresResponsables->NouvelArticle().NumeroRencontre +
                RencontresResponsables->NouvelArticle().NumeroResponsable,
            0u);
  const uint32_t l1 = lien(r1, mere), l2 = lien(r1, pere), l3 = lien(r3, mere), l4 = lien(r2, mere);
  const uint32_t l5 = lien(r4, pere);
  ASSERT_NE(l5, 0u);
  EXPECT_EQ(lien(r1, mere), 0u);
  EXPECT_THROW(lien(r1, 0), EExceptionReferencementInvalide);

  EXPECT_EQ(RencontresResponsables->NumeroArticleDeRencontreEtResponsable(r1, pere), l2);
  EXPECT_EQ(RencontresResponsables->NumerosArticlesDeRencontreNumero(r1), (TCardinalDynArray{l2, l1}));
  EXPECT_EQ(RencontresResponsables->NumerosArticlesDeResponsableNumero(mere), (TCardinalDynArray{l1, l4, l3}));
  EXPECT_EQ(RencontresResponsables->NumerosResponsablesDeRencontreNumero(r1), (TCardinalDynArray{pere, mere}));
  EXPECT_EQ(RencontresResponsables->NumerosRencontresDeResponsableNumero(mere), (TCardinalDynArray{r1, r2, r3}));
  EXPECT_FALSE(RencontresResponsables->LaRencontreNumeroALeResponsableNumero(sans, mere));
  EXPECT_TRUE(RencontresResponsables->LaRencontreNumeroALeResponsableNumero(r2, mere));
  // only the asked session, only the asked pupil
  EXPECT_EQ(RencontresResponsables->NumerosRencontresDeResponsableEtSessionRencontre(mere, s1),
            (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(RencontresResponsables->NumerosRencontresDeResponsableEtSessionRencontre(mere, s2),
            (TCardinalDynArray{r3}));
  EXPECT_EQ(RencontresResponsables->NumerosRencontresDeResponsableNumeroPourLEleveNumeroEtLaSessionNumero(mere, e1, s1),
            (TCardinalDynArray{r1}));
  EXPECT_TRUE(RencontresResponsables->IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(p2, mere, s1));
  EXPECT_FALSE(RencontresResponsables->IlYAAuMoinsUneRencontreProfesseurResponsableDansSessionRencontre(p2, pere, s2));
  // the pupil's meetings of the session with that teacher, or with any for 0
  EXPECT_EQ(RencontresResponsables->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(s1, pere, p2, e1), r4);
  EXPECT_EQ(RencontresResponsables->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(s1, mere, p2, e1), 0u);
  EXPECT_EQ(RencontresResponsables->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(s1, mere, 0, e1), r1);
  EXPECT_EQ(RencontresResponsables->NumeroRencontreProfesseurEleveDansLaSessionPourLeResponsable(s1, mere, 0, e2), r2);
  EXPECT_TRUE(RencontresResponsables->LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(s1, pere, p2, e1));
  EXPECT_FALSE(
      RencontresResponsables->LaRencontreProfesseurEleveDansLaSessionExisteDejaPourLeResponsable(s2, pere, p2, e1));
  EXPECT_THROW(Rencontres->DetruireCS(r3), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Responsables->DetruireCS(mere), EExceptionReferencementArticleSurSuppression);
}

TEST_F(TRencontresTest, SallesDesProfesseurs) {
  const uint32_t s1 = Session("S1"), s2 = Session("S2");
  const uint32_t p = R.Prof("P"), q = R.Prof("Q");
  const uint32_t a = R.Salle("101"), b = R.Salle("102");
  TypeRelationSessionRencontreProfSalle nouvelle = ProfsSalles->NouvelArticle();
  EXPECT_EQ(nouvelle.NumeroProfesseur, R.Professeurs->NumeroArticleVide());
  EXPECT_EQ(nouvelle.NumeroSalle, R.Salles->NumeroArticleVide());
  EXPECT_EQ(nouvelle.NumeroSessionRencontre, 0u);
  EXPECT_THROW(Creer(ProfsSalles.get(), nouvelle), EExceptionReferencementInvalide);  // the session first
  const auto lien = [&](uint32_t AProf, uint32_t ASalle, uint32_t ASession) {
    return Creer(ProfsSalles.get(), TypeRelationSessionRencontreProfSalle{0, AProf, ASalle, ASession});
  };
  // two rooms for one teacher in one session
  const uint32_t l1 = lien(p, b, s1), l2 = lien(p, a, s1), l3 = lien(q, a, s1), l4 = lien(p, a, s2);
  ASSERT_NE(l4, 0u);
  EXPECT_EQ(lien(p, a, s1), 0u);
  EXPECT_EQ(ProfsSalles->NumeroArticleDeProfesseur(p, s1, b), l1);
  EXPECT_EQ(ProfsSalles->NumeroArticleDeProfesseur(q, s2, a), 0u);
  EXPECT_EQ(ProfsSalles->NumerosArticlesDeSessionRencontreNumeroEtProfesseurNumero(s1, p), (TCardinalDynArray{l2, l1}));
  EXPECT_EQ(ProfsSalles->NumerosArticlesDeProfesseurNumero(p), (TCardinalDynArray{l2, l1, l4}));
  EXPECT_EQ(ProfsSalles->NumerosArticlesDeSalleNumero(a), (TCardinalDynArray{l2, l3, l4}));
  EXPECT_EQ(ProfsSalles->NumerosArticlesDeSessionRencontreNumero(s1), (TCardinalDynArray{l2, l1, l3}));
  EXPECT_THROW(R.Salles->DetruireCS(b), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Sessions->DetruireCS(s2), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(lien(p, 999, s1), EExceptionReferencementInvalide);
}

}  // namespace
