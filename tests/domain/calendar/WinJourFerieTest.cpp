#include "domain/calendar/WinJourFerie.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <tuple>

#include "app/base/DialoguesUtilisateur.h"
#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Finally.h"
#include "domain/calendar/WinMAJRessource.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/domain/calendar/BaseCalendrier.h"
#include "tests/domain/calendar/ServiceJourFerieDouble.h"

using namespace kvo;

namespace {

TDateTime J(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// --- Easter and the public holidays of a year

TEST(Paques, DatesOfEaster) {
  struct Cas {
    int Annee, Mois, Jour;
  };
  // 2008: a mod 19 = 13, the full moon on 22 March through d + 31; 1981, 1997
  // and 2011 (a mod 19 = 5, 2, 16): the three corrected full moons (18 April,
  // 23 March, 17 April); 1899, 1818, 2200 and 2204 lie outside the quick steps
  const Cas cas[] = {{2008, 3, 23}, {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},  {2038, 4, 25},
                     {1981, 4, 19}, {1997, 3, 30}, {2011, 4, 24}, {1954, 4, 18}, {1899, 4, 2},
                     {1818, 3, 22}, {2200, 4, 6},  {2204, 4, 22}, {1900, 4, 15}, {2199, 4, 14}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Annee);
    EXPECT_EQ(DimancheDePaques(c.Annee), J(c.Annee, c.Mois, c.Jour));
    EXPECT_EQ(PaquesGregorien(c.Annee), J(c.Annee, c.Mois, c.Jour));
  }
  // the quick steps went wrong outside their years
  EXPECT_EQ(PaquesTabulaire(1818), J(1818, 3, 29));
  EXPECT_EQ(PaquesTabulaire(2204), J(2204, 4, 15));
}

TEST(Paques, QuickStepsAgreeWithTheGeneralRuleFrom1900To2199) {
  for (int annee = 1900; annee <= 2199; ++annee) EXPECT_EQ(PaquesTabulaire(annee), PaquesGregorien(annee)) << annee;
}

TEST(Paques, ThirteenHolidaysOfAYear) {
  const TypeJoursFeriesAnnee attendus{J(2026, 4, 5),  J(2026, 4, 6),  J(2026, 5, 14), J(2026, 5, 24), J(2026, 5, 25),
                                      J(2026, 1, 1),  J(2026, 5, 1),  J(2026, 5, 8),  J(2026, 7, 14), J(2026, 8, 15),
                                      J(2026, 11, 1), J(2026, 11, 11), J(2026, 12, 25)};
  EXPECT_EQ(JoursFeriesDeLAnnee(2026), attendus);
}

TEST(ServiceJourFerie, GuidAndOrderOfOperations) {
  QStringList operations;
  std::apply([&](auto... m) { ((operations << QString::fromUtf8(decltype(m)::NomMethode)), ...); },
             IServiceJourFerie::KvoMethodes::Tuple{});
  EXPECT_EQ(GUIDToString(IServiceJourFerie::IID), QStringLiteral("{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}"));
  EXPECT_EQ(operations.join(' '), QStringLiteral("CreerSurModele Creer Supprimer SupprimerTableau SupprimerTous "
                                                 "ModifierDates RegrouperLesJoursFeries "
                                                 "MettreAJourLesFeriesSurModificationAnneeScolaireEnCours"));
}

// --- the current base

// What the absences and the engine were asked.
class TSuitesEnregistrees : public TObjetInterfacable, public ISubstitutsSurJourFerie, public IPlacementSurJoursFeries {
  KVO_CLASS(TSuitesEnregistrees, TObjetInterfacable)
  KVO_IMPLEMENTS(ISubstitutsSurJourFerie, IPlacementSurJoursFeries)

 public:
  TSuitesEnregistrees() : TObjetInterfacable(true) {}
  static QStringList& Journal() {
    static QStringList j;
    return j;
  }
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(TDateTime ADateFin, TDateTime ADateDebut) override {
    Journal() << QStringLiteral("nettoyer %1 %2").arg(DateToStr(ADateFin), DateToStr(ADateDebut));
  }
  void CalculerFrequentationServicesDemiPension(bool ABase) override { Journal() << QStringLiteral("demi-pension"); }
  void ViderCacheLibellesSemaines() override { Journal() << QStringLiteral("libelles"); }

 protected:
  ~TSuitesEnregistrees() override = default;
};

// Message boxes answering FReponse and recording their buttons.
class TDialoguesReponse : public TObjetInterfacable, public IDialoguesUtilisateur {
  KVO_CLASS(TDialoguesReponse, TObjetInterfacable)
  KVO_IMPLEMENTS(IDialoguesUtilisateur)

 public:
  TDialoguesReponse() : TObjetInterfacable(true) {}
  int32_t FReponse = mrCancel;
  QStringList FBoutons;
  int32_t MessageDialogue(const QString&, const QString&, TKvOMsgDlgButtons ABoutons, TKvOMsgDlgType) override {
    FBoutons << ABoutons.ToString();
    return FReponse;
  }
  int32_t MessageDialogueAvecDelai(const QString& ATexte, const QString& ATitre, uint32_t, TKvOMsgDlgButtons ABoutons,
                                   TKvOMsgDlgType AGenre) override {
    return MessageDialogue(ATexte, ATitre, ABoutons, AGenre);
  }
  IPtr<IFichePatience> CreerFichePatience(const TParametresFichePatience&) override { return nullptr; }
  void ExecuterAvecPatience(const QString&, const std::function<void()>& ATache) override { ATache(); }

 protected:
  ~TDialoguesReponse() override = default;
};

class JoursFeries : public kvotest::TBaseCalendrier {
 protected:
  void SetUp() override {
    kvotest::TBaseCalendrier::SetUp();
    FService = kvotest::EnregistrerServiceTest<kvotest::TServiceJourFerieDouble>(Liste.get(), B->FJourFerie);
    TSuitesEnregistrees::Journal().clear();
  }
  // A holiday from ADebut to AFin made directly in the table.
  uint32_t Conge(TDateTime ADebut, TDateTime AFin) {
    TypeJourFerie f = B->FJourFerie->NouvelArticle();
    f.DateDebut = ADebut;
    f.DateFin = AFin;
    return Creer(B->FJourFerie, f);
  }
  std::vector<TDateTime> Debuts() {
    std::vector<TDateTime> r;
    TJoursFeries feries;
    TJourFerie::ListeJoursFeries(0, feries);
    for (const TypeJourFerie& f : feries) r.push_back(f.DateDebut);
    return r;
  }

  kvotest::TServiceJourFerieDouble* FService = nullptr;
  IPtr<TSuitesEnregistrees> FSuites{Create<TSuitesEnregistrees>()};
  kvotest::TEnregistrementExtension FSubstituts{ISubstitutsSurJourFerie::IID,
                                                static_cast<ISubstitutsSurJourFerie*>(FSuites.get())};
  kvotest::TEnregistrementExtension FPlacement{IPlacementSurJoursFeries::IID,
                                               static_cast<IPlacementSurJoursFeries*>(FSuites.get())};
};

TEST_F(JoursFeries, TheSchoolYear2025To2026) {
  Annee(J(2025, 9, 1), J(2026, 7, 4));
  Conge(J(2025, 12, 1), J(2025, 12, 1));  // deleted first
  EXPECT_EQ(CalculerJoursFeries(true), 11u);
  const std::vector<TDateTime> attendus{J(2025, 11, 1), J(2025, 11, 11), J(2025, 12, 25), J(2026, 1, 1),
                                        J(2026, 4, 5),  J(2026, 4, 6),   J(2026, 5, 1),   J(2026, 5, 8),
                                        J(2026, 5, 14), J(2026, 5, 24),  J(2026, 5, 25)};
  EXPECT_EQ(Debuts(), attendus);
  for (const TypeJourFerie& f : [] {
         TJoursFeries r;
         TJourFerie::ListeJoursFeries(0, r);
         return r;
       }())
    EXPECT_EQ(f.DateFin, f.DateDebut);
  // each creation also removed the substitutions and cancellations of its day
  EXPECT_EQ(TSuitesEnregistrees::Journal().size(), 11);
  EXPECT_EQ(TSuitesEnregistrees::Journal().front(), QStringLiteral("nettoyer 01/11/2025 01/11/2025"));
}

TEST_F(JoursFeries, AHolidayOnTheFirstOrTheLastDateIsCreated) {
  Annee(J(2025, 11, 1), J(2026, 7, 14));
  CalculerJoursFeries(false);
  const std::vector<TDateTime> debuts = Debuts();
  ASSERT_FALSE(debuts.empty());
  EXPECT_EQ(debuts.front(), J(2025, 11, 1));
  EXPECT_EQ(debuts.back(), J(2026, 7, 14));
}

TEST_F(JoursFeries, AskingTheUser) {
  IPtr<TDialoguesReponse> dialogues(Create<TDialoguesReponse>());
  kvotest::TEnregistrementExtension garde(IDialoguesUtilisateur::IID,
                                          static_cast<IDialoguesUtilisateur*>(dialogues.get()));
  // the year from 31 August 2026 to 9 May 2027 holds nine public holidays
  struct Cas {
    bool AvecConge;
    int32_t Reponse;
    size_t Feries;
    const char* Boutons;
  };
  const Cas cas[] = {
      {true, mrYes, 9, "[MDBYes,MDBNo,MDBCancel]"}, {true, mrNo, 10, "[MDBYes,MDBNo,MDBCancel]"},
      {true, mrCancel, 1, "[MDBYes,MDBNo,MDBCancel]"}, {false, mrYes, 9, "[MDBYes,MDBNo]"},
      {false, mrNo, 0, "[MDBYes,MDBNo]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.AvecConge << " " << c.Reponse);
    B->FJourFerie->Vider();
    if (c.AvecConge) Conge(J(2027, 2, 15), J(2027, 2, 19));
    dialogues->FReponse = c.Reponse;
    dialogues->FBoutons.clear();
    DemanderCalculJoursFeries(true, false);
    EXPECT_EQ(Debuts().size(), c.Feries);
    EXPECT_EQ(dialogues->FBoutons, QStringList{QString::fromLatin1(c.Boutons)});
  }
  // without asking: at once, keeping the holidays unless told otherwise
  B->FJourFerie->Vider();
  Conge(J(2027, 2, 15), J(2027, 2, 19));
  dialogues->FBoutons.clear();
  DemanderCalculJoursFeries(false, false);
  EXPECT_EQ(Debuts().size(), 10u);
  DemanderCalculJoursFeries(false, true);
  EXPECT_EQ(Debuts().size(), 9u);
  EXPECT_TRUE(dialogues->FBoutons.isEmpty());
}

TEST_F(JoursFeries, FacadesAnswerFalseWhenTheServiceFails) {
  const uint32_t n = CreerJourFerie(J(2026, 11, 2), J(2026, 11, 3));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(B->FJourFerie->NumeroArticleCourant(), n);
  EXPECT_TRUE(ModifierDatesJourFerieCourant(J(2026, 11, 2), J(2026, 11, 4)));
  EXPECT_EQ(B->FJourFerie->Get(n).DateFin, J(2026, 11, 4));
  EXPECT_TRUE(MettreAJourFeriesSurModificationAnnee(D0, D0 + 200.0));

  FService->FLever = true;
  EXPECT_EQ(CreerJourFerie(J(2026, 12, 1), J(2026, 12, 1)), 0u);
  EXPECT_EQ(CreerJourFerieEtNettoyer(J(2026, 12, 1), J(2026, 12, 1)), 0u);
  EXPECT_TRUE(TSuitesEnregistrees::Journal().isEmpty());  // nothing removed for a holiday not created
  EXPECT_FALSE(SupprimerJourFerie(n));
  EXPECT_FALSE(SupprimerJourFerieCourant());
  EXPECT_FALSE(SupprimerTousJoursFeries());
  EXPECT_FALSE(ModifierDatesJourFerie(n, D0, D0));
  EXPECT_FALSE(MettreAJourFeriesSurModificationAnnee(D0, D0 + 200.0));
  EXPECT_EQ(CalculerJoursFeries(true), 0u);
  EXPECT_TRUE(TJourFerie::Existe(n));

  FService->FLever = false;
  FService->FSupprimerTousEnErreur = true;
  EXPECT_FALSE(SupprimerTousJoursFeries());
  FService->FSupprimerTousEnErreur = false;
  EXPECT_TRUE(SupprimerTousJoursFeries());
  EXPECT_EQ(NombreJoursFeries(), 0u);

  // no service registered: "Service non recensé" is swallowed
  Liste->Vider();
  EXPECT_EQ(CreerJourFerie(J(2026, 12, 1), J(2026, 12, 1)), 0u);
  EXPECT_FALSE(SupprimerJourFerie(1));
}

TEST_F(JoursFeries, DatesAndPositioning) {
  const uint32_t toussaint = Conge(J(2026, 10, 17), J(2026, 11, 1));
  const uint32_t noel = Conge(J(2026, 12, 19), J(2027, 1, 3));
  EXPECT_EQ(NombreJoursFeries(), 2u);
  EXPECT_TRUE(DateEstUnJourFerie(J(2026, 10, 20)));
  EXPECT_FALSE(DateEstUnJourFerie(J(2026, 11, 2)));

  B->FJourFerie->AccederParNumero(noel);
  EXPECT_FALSE(PositionnerSurJourFerieDeDate(J(2026, 11, 15)));
  EXPECT_EQ(B->FJourFerie->NumeroArticleCourant(), noel);
  EXPECT_TRUE(PositionnerSurJourFerieDeDate(J(2026, 11, 1)));
  EXPECT_EQ(B->FJourFerie->NumeroArticleCourant(), toussaint);

  TypeJourFerie f{};
  EXPECT_TRUE(TJourFerie::Get(noel, f));
  EXPECT_EQ(f.DateDebut, J(2026, 12, 19));
  TypeJourFerie inchange{};
  inchange.Ident = 77;
  EXPECT_FALSE(TJourFerie::Get(99, inchange));
  EXPECT_FALSE(TJourFerie::Get(noel, inchange, 2));  // no base of rank 2
  EXPECT_EQ(inchange.Ident, 77u);
  EXPECT_FALSE(TJourFerie::Existe(99));

  B->FJourFerie->Vider();
  EXPECT_FALSE(PositionnerSurJourFerieDeDate(J(2026, 11, 1)));
}

TEST_F(JoursFeries, PlacesOnHolidays) {
  const uint32_t toussaint = Conge(J(2026, 10, 17), J(2026, 11, 1));  // weeks 7 (Saturday) to 9
  const uint32_t lundi = 0, mercredi = 2 * 10 + 3;                  // places of the timetable week
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 36);
  EXPECT_TRUE(PlaceSurJourFerie(lundi, semaines, nullptr, false));
  EXPECT_FALSE(PlaceSurJourFerie(lundi, TypeDomaine{1, 2, 10}, nullptr, false));

  Owned<TAssociationCardinalDomaine> feries(Create<TAssociationCardinalDomaine>());
  EXPECT_TRUE(PlaceSurJourFerie(mercredi, semaines, feries.get(), false));
  EXPECT_EQ(feries->GetValeur(toussaint), (TypeDomaine{8, 9}));

  // weeks 37 and after lie past the last date (Sunday 9 May 2027)
  EXPECT_FALSE(PlaceSurJourFerie(lundi, TypeDomaine{36, 37, 40}, nullptr, false));
  EXPECT_TRUE(PlaceSurJourFerie(lundi, TypeDomaine{36, 37, 40}, nullptr, true));
  Owned<TAssociationCardinalDomaine> horsAnnee(Create<TAssociationCardinalDomaine>());
  EXPECT_TRUE(PlaceSurJourFerie(lundi, TypeDomaine{36, 37}, horsAnnee.get(), true));
  EXPECT_TRUE(horsAnnee->GetListe().empty());
  EXPECT_FALSE(PlaceSurJourFerie(lundi, TypeDomaine{}, nullptr, true));
}

TEST_F(JoursFeries, HolidayDaysOfAWeekday) {
  Conge(J(2026, 10, 17), J(2026, 11, 1));  // Saturday 17 October to Sunday 1 November
  Conge(J(2026, 12, 5), J(2026, 12, 1));   // ends before it starts: counts nothing
  struct Cas {
    uint32_t Jour;
    TDateTime Debut, Fin;
    uint32_t Nombre;
  };
  const Cas cas[] = {
      {0, J(2026, 9, 1), J(2026, 12, 31), 2},  {6, J(2026, 9, 1), J(2026, 12, 31), 3},
      {5, J(2026, 9, 1), J(2026, 12, 31), 3},  {0, J(2026, 10, 20), J(2026, 12, 31), 1},
      {0, J(2026, 10, 17), J(2026, 10, 25), 1}, {6, J(2026, 11, 2), J(2026, 12, 31), 0},
      {2, J(2026, 10, 22), J(2026, 10, 21), 0}, {7, J(2026, 9, 1), J(2026, 12, 31), 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Jour << " " << DateToStr(c.Debut).toStdString());
    EXPECT_EQ(NombreJoursFeriesDuJourEntre(c.Jour, c.Fin, c.Debut), c.Nombre);
  }
}

TEST_F(JoursFeries, WeeksThatAreHolidaysThroughout) {
  // week 1 starts on Monday 31 August 2026; the year ends in week 36
  Conge(J(2026, 10, 17), J(2026, 11, 1));   // weeks 8 and 9
  Conge(J(2026, 11, 9), J(2026, 11, 11));   // Monday to Wednesday of week 11 ...
  Conge(J(2026, 11, 12), J(2026, 11, 13));  // ... and the Thursday and Friday touching it
  Conge(J(2026, 11, 16), J(2026, 11, 17));  // week 12: Monday and Tuesday,
  Conge(J(2026, 11, 19), J(2026, 11, 20));  // Thursday and Friday, Wednesday open
  Conge(J(2026, 11, 24), J(2026, 11, 28));  // week 13 from Tuesday only
  Conge(J(2026, 12, 7), J(2026, 12, 11));   // week 15, Monday to Friday
  Conge(J(2026, 8, 24), J(2026, 8, 28));    // before the year
  TypeDomaine d;
  TParametresAnnee* a = B->FParametresAnnee;
  CalculerSemainesCompletesFeriees(d, a->FDerniereDate, a->FDateDebutPremiereSemaine, a->FPremiereDate);
  TypeDomaine attendu{8, 9, 11, 15};
  attendu.InclureIntervalle(37, 52);
  EXPECT_EQ(d, attendu);

  // a year ending far away adds no week past 52; one ending before it starts adds them all
  CalculerSemainesCompletesFeriees(d, a->FPremiereDate + 700.0, a->FDateDebutPremiereSemaine, a->FPremiereDate);
  EXPECT_EQ(d, (TypeDomaine{8, 9, 11, 15}));
  CalculerSemainesCompletesFeriees(d, a->FPremiereDate - 30.0, a->FDateDebutPremiereSemaine, a->FPremiereDate);
  EXPECT_EQ(d.Compter(), 52);
}

TEST_F(JoursFeries, AFirstDateInsideAWeek) {
  // the year starts on Wednesday 2 September, a holiday to Friday: its week is complete
  Annee(J(2026, 9, 2), J(2027, 5, 9));
  Conge(J(2026, 9, 2), J(2026, 9, 4));
  TypeDomaine d;
  TParametresAnnee* a = B->FParametresAnnee;
  CalculerSemainesCompletesFeriees(d, a->FDerniereDate, a->FDateDebutPremiereSemaine, a->FPremiereDate);
  EXPECT_TRUE(d.Contient(1));
  EXPECT_FALSE(d.Contient(2));
}

TEST_F(JoursFeries, RefreshAfterHolidaysOnTheFirstBaseOnly) {
  TypeSalle s = B->FSalle->NouvelArticle();
  s.Nom = QStringLiteral("S101");
  const uint32_t salle = Creer(B->FSalle, s);
  ViderMarquesAActualiser();
  auto fin = Finally([] { ViderMarquesAActualiser(); });

  Owned<TBaseXiKVO> autre(Create<TBaseXiKVO>(1u));
  TBaseXiKVO* base1 = GBasesXiKVO[1];
  GBasesXiKVO[1] = autre.get();
  SetRangBaseCourante(1);
  ActualiserApresJoursFeries();
  GBasesXiKVO[1] = base1;
  SetRangBaseCourante(0);
  EXPECT_TRUE(TSuitesEnregistrees::Journal().isEmpty());
  EXPECT_FALSE(RessourceEstMarquee(TypeGenreRessource::Salle, salle));

  ActualiserApresJoursFeries();
  EXPECT_EQ(TSuitesEnregistrees::Journal(), (QStringList{"demi-pension", "libelles"}));
  EXPECT_TRUE(RessourceEstMarquee(TypeGenreRessource::Salle, salle));
}

}  // namespace
