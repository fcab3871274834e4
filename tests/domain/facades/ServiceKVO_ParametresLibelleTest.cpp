#include "core/objects/Traduction.h"
#include "data/params/ParametresProprietes.h"
#include "domain/facades/ServiceKVO_ParametresLibelle.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/domain/facades/EssaiRoutines.h"

KVO_FAUX_SERVICE(TFauxParametresLibelle, IServiceParametresLibelle)

namespace kvotest {
namespace {

using namespace kvo;

QString Liste(const std::vector<uint32_t>& ANumeros) { return Decrire(ANumeros); }

// The display engine and the councils windows in one recorder: every call
// in order, the answers set by the test.
class TAffichageEnregistreur : public TObjetInterfacable, public IMoteurAffichage, public IAffichageConseils {
  KVO_CLASS(TAffichageEnregistreur, TObjetInterfacable)
  KVO_IMPLEMENTS(IMoteurAffichage, IAffichageConseils)

 public:
  TAffichageEnregistreur() : TObjetInterfacable(true) {}

  QStringList FAppels;
  bool FListeConseils = false;
  bool FPlanningOuvert = false;
  bool FAffichageCons = false;
  bool FGroupeQuoti = false;
  bool FAbonnes = false;
  uint32_t FSession = 0;
  TypeDomaine FDomaine;

  TypeGenreListe GenreListeCourante() override { return TypeGenreListe::GL_Conseil; }
  bool ListeAffichee(TypeGenreListe AGenre) override { return AGenre == TypeGenreListe::GL_Conseil && FListeConseils; }
  void DonnerSelectionListe(TypeGenreListe AGenre, const std::vector<uint32_t>& ASelection) override {
    FAppels << QStringLiteral("DonnerSelectionListe(%1, %2)").arg(Decrire(AGenre), Liste(ASelection));
  }
  void ActualiserListe(TypeGenreListe AGenre) override {
    FAppels << QStringLiteral("ActualiserListe(%1)").arg(Decrire(AGenre));
  }
  void ActualiserAffichageCourant() override { FAppels << QStringLiteral("ActualiserAffichageCourant"); }
  bool AffichageMontre(const QString& AGroupe, const QString& AOnglet, const QString& AAffichage) override {
    return FAffichageCons && AGroupe == u"CONS" && AOnglet == u"CONS" && AAffichage == u"PLANNING";
  }
  bool GroupeMontre(const QString& AGroupe) override { return FGroupeQuoti && AGroupe == u"QUOTI"; }
  TypeDomaine DomaineAffiche() override { return FDomaine; }
  void SetDomaineAffiche(const TypeDomaine& ADomaine) override {
    FDomaine = ADomaine;
    FAppels << QStringLiteral("SetDomaineAffiche(%1)").arg(ADomaine.ToString());
  }
  void ActualiserChoixPeriodes() override { FAppels << QStringLiteral("ActualiserChoixPeriodes"); }
  void ReconstruireAffichages(const QString& ATexteAttente) override {
    FAppels << QStringLiteral("ReconstruireAffichages(%1)").arg(ATexteAttente);
  }
  QString DescriptionCours(uint32_t ANumeroCours) override { return QStringLiteral("cours %1").arg(ANumeroCours); }

  void RemarquerConseil(uint32_t ANumeroConseil) override {
    FAppels << QStringLiteral("RemarquerConseil(%1)").arg(ANumeroConseil);
  }
  void Actualiser() override { FAppels << QStringLiteral("Actualiser"); }
  bool PlanningOuvert() override { return FPlanningOuvert; }
  void DonnerSelectionPlanning(const std::vector<uint32_t>& ASelection) override {
    FAppels << QStringLiteral("DonnerSelectionPlanning(%1)").arg(Liste(ASelection));
  }
  void EditerConseil(uint32_t ANumeroConseil) override {
    FAppels << QStringLiteral("EditerConseil(%1)").arg(ANumeroConseil);
  }
  void EffacerConseilPlanning() override { FAppels << QStringLiteral("EffacerConseilPlanning"); }
  void ActualiserPlanning() override { FAppels << QStringLiteral("ActualiserPlanning"); }
  bool FenetresAbonnees() override { return FAbonnes; }
  uint32_t SessionCourante() override { return FSession; }
  void SignalerChangementDomaine() override { FAppels << QStringLiteral("SignalerChangementDomaine"); }

 protected:
  ~TAffichageEnregistreur() override = default;
};

class TParametresLibelleFacade : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    DefinirConseilsSelectionnes(nullptr);
  }
  void TearDown() override {
    DefinirConseilsSelectionnes(nullptr);
    TEssaiFacade::TearDown();
  }

  uint32_t Conseil(uint32_t ACours, bool AEstExtrait, uint32_t ASession = 0) {
    TypeConseilDeClasse c{};
    c.NumeroCours = ACours;
    c.NumeroSession = ASession;
    c.EstExtrait = AEstExtrait;
    c.ClotureNotes = EncodeDate(2026, 12, 4);
    return Creer(B->FConseilDeClasse, c);
  }
  void Selection(const std::vector<uint32_t>& ANumeros) {
    Owned<TArrayOfNumero> a(Create<TArrayOfNumero>(false));
    a->SetItems(ANumeros);
    DefinirConseilsSelectionnes(a.get());
  }

  IPtr<TAffichageEnregistreur> FAffichage{Create<TAffichageEnregistreur>()};
  TEnregistrementExtension FMoteur{IMoteurAffichage::IID, static_cast<IMoteurAffichage*>(FAffichage.get())};
  TEnregistrementExtension FConseils{IAffichageConseils::IID, static_cast<IAffichageConseils*>(FAffichage.get())};
};

TEST_F(TParametresLibelleFacade, GetterLooksUpTheCurrentBaseAndCasts) {
  VerifierGetter<TFauxParametresLibelle>(&GetServiceParametresLibelle);
}

TEST_F(TParametresLibelleFacade, SelectionComesFromEitherForm) {
  TypeTableauIndices t;
  TableauIndicesDepuisDynArray({9, 4}, t);
  DefinirConseilsSelectionnes(t);
  EXPECT_EQ(ConseilsSelectionnes(), (std::vector<uint32_t>{9, 4}));
  Selection({3});
  EXPECT_EQ(ConseilsSelectionnes(), (std::vector<uint32_t>{3}));
  DefinirConseilsSelectionnes(nullptr);
  EXPECT_TRUE(ConseilsSelectionnes().empty());
}

// The list gets the selection, the extracted councils only are marked
// again, the module is refreshed last; the current council is put back.
TEST_F(TParametresLibelleFacade, RefreshingTheSelectionRemarksExtractedCouncils) {
  const uint32_t c1 = Conseil(11, true), c2 = Conseil(12, false), c3 = Conseil(13, true);
  Selection({c3, c2, c1, 77});
  ASSERT_TRUE(B->FConseilDeClasse->AccederParNumero(c2));
  FAffichage->FListeConseils = true;

  ActualiserSelectionConseils(true);
  EXPECT_EQ(FAffichage->FAppels,
            (QStringList{QStringLiteral("DonnerSelectionListe(GL_Conseil, [%1, %2, %3, 77])").arg(c3).arg(c2).arg(c1),
                         QStringLiteral("RemarquerConseil(%1)").arg(c3), QStringLiteral("RemarquerConseil(%1)").arg(c1),
                         "Actualiser"}));
  EXPECT_EQ(B->FConseilDeClasse->NumeroArticleCourant(), c2);

  FAffichage->FAppels.clear();
  FAffichage->FListeConseils = false;
  ActualiserSelectionConseils(false);
  EXPECT_EQ(FAffichage->FAppels, QStringList{"Actualiser"});
}

TEST_F(TParametresLibelleFacade, ShowingCouncilsInThePlanning) {
  struct TCas {
    const char* Nom;
    bool PlanningOuvert, AffichageCons, ListeConseils;
    std::vector<uint32_t> Selection;
    QStringList Appels;
  };
  const TCas cas[] = {
      {"one council, planning shown",
       true,
       true,
       false,
       {5},
       {"DonnerSelectionPlanning([5])", "EditerConseil(5)", "EffacerConseilPlanning", "ActualiserPlanning"}},
      {"two councils, planning shown",
       true,
       true,
       false,
       {5, 6},
       {"DonnerSelectionPlanning([5, 6])", "EffacerConseilPlanning", "ActualiserPlanning"}},
      {"planning open, other display",
       true,
       false,
       false,
       {5},
       {"DonnerSelectionPlanning([5])", "EditerConseil(5)", "ActualiserListe(GL_Conseil)"}},
      {"no planning, councils list shown", false, true, true, {5}, {"ActualiserListe(GL_Conseil)"}},
      {"no planning, no councils list", false, false, false, {5}, {"ActualiserAffichageCourant"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FAffichage->FAppels.clear();
    FAffichage->FPlanningOuvert = c.PlanningOuvert;
    FAffichage->FAffichageCons = c.AffichageCons;
    FAffichage->FListeConseils = c.ListeConseils;
    Selection(c.Selection);
    AfficherConseilsDansPlanning();
    EXPECT_EQ(FAffichage->FAppels, c.Appels);
  }
}

TEST_F(TParametresLibelleFacade, CouncilLabels) {
  TypeCours cours = B->FCours->NouvelArticle();
  const uint32_t nCours = Creer(B->FCours, cours);
  const uint32_t avecCours = Conseil(nCours, false), sansCours = Conseil(nCours + 50, false);
  EXPECT_EQ(LibelleCoursDuConseil(avecCours), QStringLiteral("cours %1").arg(nCours));
  EXPECT_EQ(LibelleCoursDuConseil(sansCours), QString());
  EXPECT_EQ(LibelleCoursDuConseil(999), QString());
  ASSERT_TRUE(B->FConseilDeClasse->AccederParNumero(avecCours));
  EXPECT_EQ(LibelleCoursDuConseilCourant(), QStringLiteral("cours %1").arg(nCours));

  EXPECT_EQ(LibelleDateConseil(avecCours, QStringLiteral("dd/mm/yyyy")), QStringLiteral("04/12/2026"));
  EXPECT_EQ(LibelleDateConseil(999, QStringLiteral("dd/mm/yyyy")), QString());

  BaseOuverte(false);
  EXPECT_EQ(LibelleCoursDuConseil(avecCours), QString());
  EXPECT_EQ(LibelleDateConseil(avecCours, QStringLiteral("dd/mm/yyyy")), QString());
  BaseOuverte(true);
}

TEST_F(TParametresLibelleFacade, ChangingTheDisplayedWeeks) {
  TypeSessionConseil s = B->FSessionConseil->NouvelArticle();
  s.DateDebut = D0 + 14;  // week 3
  s.DateFin = D0 + 22;    // week 4
  const uint32_t session = Creer(B->FSessionConseil, s);
  const QString attente = QStringLiteral("ReconstruireAffichages(%1)")
                              .arg(TraduireCle(QStringLiteral("WinAffDomainePatientezSurChangementDomaineAffichage")));
  struct TCas {
    const char* Nom;
    bool Suivre, Abonnes;
    uint32_t Session;
    QStringList Appels;
  };
  const TCas cas[] = {
      {"following the session",
       true,
       true,
       session,
       {"SetDomaineAffiche([3..4])", "ActualiserChoixPeriodes", attente, "SignalerChangementDomaine"}},
      {"session gone", true, true, session + 9, {"ActualiserChoixPeriodes", attente, "SignalerChangementDomaine"}},
      {"no subscriber", true, false, session, {"ActualiserChoixPeriodes", attente}},
      {"not following", false, true, session, {"ActualiserChoixPeriodes", "SignalerChangementDomaine"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FAffichage->FAppels.clear();
    FAffichage->FAbonnes = c.Abonnes;
    FAffichage->FSession = c.Session;
    ChangerDomaineAffichage(c.Suivre);
    EXPECT_EQ(FAffichage->FAppels, c.Appels);
  }
}

TEST_F(TParametresLibelleFacade, LockedWeeksAreMaskedOut) {
  TypeParametresVerrouSemaines v = B->FParametresProprietes->ParamsVerrouSemaines();
  v.FDomaineVerrouillage = TypeDomaine{2, 40};
  B->FParametresProprietes->FParamsVerrouSemaines = v;
  struct TCas {
    uint64_t Entree, Sortie;
  };
  const TCas cas[] = {
      {TypeDomaine::Intervalle(1, 52), TypeDomaine::Intervalle(1, 52) & ~(TypeDomaine::Bit(2) | TypeDomaine::Bit(40))},
      {~uint64_t(0), TypeDomaine::Intervalle(1, 52) & ~(TypeDomaine::Bit(2) | TypeDomaine::Bit(40))},  // bit 0, 53..63
      {TypeDomaine::Bit(0) | TypeDomaine::Bit(2) | TypeDomaine::Bit(53), 0},
      {TypeDomaine::Bit(1) | TypeDomaine::Bit(52), TypeDomaine::Bit(1) | TypeDomaine::Bit(52)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Entree);
    EXPECT_EQ(DomaineSansSemainesVerrouillees(TypeDomaine::DepuisMot(c.Entree)).EnMot(), c.Sortie);
  }
  BaseOuverte(false);
  EXPECT_EQ(DomaineSansSemainesVerrouillees(TypeDomaine{2, 40}).EnMot(), TypeDomaine::Bit(2) | TypeDomaine::Bit(40));
  BaseOuverte(true);
}

TEST_F(TParametresLibelleFacade, VisibleInDailyManagement) {
  TypeParametresVerrouSemaines v = B->FParametresProprietes->ParamsVerrouSemaines();
  v.FDomaineVerrouillage = TypeDomaine{2};
  B->FParametresProprietes->FParamsVerrouSemaines = v;
  FAffichage->FDomaine = TypeDomaine{1, 3};
  struct TCas {
    bool Quoti;
    TypeDomaine Domaine;
    bool Visible;
  };
  const TCas cas[] = {
      {true, TypeDomaine{1, 3}, false},     // the same weeks
      {true, TypeDomaine{1, 2, 3}, false},  // differs only by a locked week
      {true, TypeDomaine{1, 4}, true},
      {false, TypeDomaine{1, 4}, false},  // another group shown
  };
  for (const TCas& c : cas) {
    FAffichage->FGroupeQuoti = c.Quoti;
    EXPECT_EQ(DomaineVisibleEnGestionQuotidienne(c.Domaine), c.Visible) << c.Domaine.ToString().toStdString();
  }
}

// Without display layer the routines do what they can and nothing else.
TEST(ParametresLibelleSansAffichage, RoutinesDoWithoutEngine) {
  TEnregistrementExtension moteur(IMoteurAffichage::IID, nullptr), conseils(IAffichageConseils::IID, nullptr);
  EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
  ActualiserSelectionConseils(true);
  AfficherConseilsDansPlanning();
  ChangerDomaineAffichage(true);
  MettreAJourAffichageSurChangementDomaineAffichage();
  EXPECT_FALSE(DomaineVisibleEnGestionQuotidienne(TypeDomaine{1}));
}

}  // namespace
}  // namespace kvotest
