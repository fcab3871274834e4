#include "ui/appbase/Interfaceurs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include "ui/appbase/ActionsKVO_Toutes.h"
#include "ui/appbase/InterfacesWidget.h"
#include "ui/appbase/InterfaceursFicheKVO.h"
#include "ui/appbase/MenuItemKVO.h"
#include "ui/appbase/VHFlatBoutonImage.h"

using namespace kvo;

namespace {

// An argument that says when it is freed.
class TArgumentTemoin : public TObject {
  KVO_CLASS(TArgumentTemoin, TObject)

 public:
  explicit TArgumentTemoin(bool* ALibere) : FLibere(ALibere) {}

 protected:
  ~TArgumentTemoin() override { *FLibere = true; }

 private:
  bool* FLibere;
};

// A grid that writes every call it receives into a shared journal.
class TGrilleTemoin : public QWidget, public TInterfacesWidget<TGrilleTemoin, IGrilleZoomAvecLabel> {
 public:
  TGrilleTemoin(const QString& ANom, QStringList& AJournal) : FNom(ANom), FJournal(AJournal) {}
  void AfficherOuEffacerBlocsAuCours(uint32_t ACours, bool AAfficher) override {
    Noter(AAfficher ? "afficher" : "effacer", ACours);
  }
  void AjouterCoursSiPose(uint32_t ACours) override { Noter("ajouter", ACours); }
  void EnleverCoursSiPose(uint32_t ACours) override { Noter("enlever", ACours); }
  void ReactualiserCours(const TListeNumerosCours& ACours) override { Noter("reactualiser", ACours.size()); }
  void ReactualiserCoursNonPlaces() override { Noter("nonplaces", 0); }
  void EffacerGabaritsEdition() override { Noter("gabarits", 0); }
  void Reactualiser() override { Noter("tout", 0); }

 private:
  void Noter(const char* AQuoi, size_t AValeur) { FJournal << FNom + ":" + AQuoi + " " + QString::number(AValeur); }
  QString FNom;
  QStringList& FJournal;
};

class TFenetreZoomTemoin : public TObjetInterfacable, public IFicheAffGrilleZoom {
  KVO_CLASS(TFenetreZoomTemoin, TObjetInterfacable)
  KVO_IMPLEMENTS(IFicheAffGrilleZoom)

 public:
  explicit TFenetreZoomTemoin(int32_t AChoix) : TObjetInterfacable(true), FChoix(AChoix) {}
  int32_t GetChoixDuZoom() override { return FChoix; }
  int32_t GetNumGrilleSelectionnee() override { return 2; }
  void SelectionnerGrilleCourante(QObject*) override {}

 private:
  int32_t FChoix;
};

class InterfaceursTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const QString& nom : Noms) InterfaceurPrincipal()->EnleveFiche(nom);
    InterfaceurPrincipal()->EnleverTousLesTraitementsDifferes();
  }
  TInterfaceurDeFiche* Enregistrer(QWidget* AFiche, const QString& ANom) {
    Noms << ANom;
    return InterfaceurPrincipal()->AjouteFiche(AFiche, ANom);
  }
  template <class T>
  T* Enregistrer(QWidget* AFiche, const QString& ANom) {
    Noms << ANom;
    return InterfaceurPrincipal()->AjouteFiche<T>(AFiche, ANom);
  }
  QStringList Noms;
  QStringList Journal;
};

TEST_F(InterfaceursTest, ComponentsAreFoundByNameAndTheLastRegisteredWins) {
  QWidget fiche;
  TInterfaceurDeFiche* i = Enregistrer(&fiche, "FicheEssai");
  QObject premier, second;
  premier.setObjectName("Liste");
  i->Ajoute(&premier);
  EXPECT_EQ(i->ComposantParNom("Liste"), &premier);
  i->Ajoute(&second, "Liste");
  EXPECT_EQ(i->ComposantParNom("Liste"), &second);
  i->Enleve(&premier, "Liste");  // not the one registered: nothing moves
  EXPECT_EQ(i->ComposantParNom("Liste"), &second);
  EXPECT_EQ(i->ComposantParNom<QWidget>("Liste"), nullptr);  // another class
  EXPECT_EQ(i->Fiche(), &fiche);

  TVHFlatBoutonImage bouton, sansNom;
  bouton.setObjectName("BoutonOptimiser");
  i->Ajoute(&bouton);
  i->Ajoute(&sansNom);
  EXPECT_EQ(i->VHFlatBoutonImageParNom("BoutonOptimiser"), &bouton);
  EXPECT_EQ(i->VHFlatBoutonImageParNom(""), nullptr);
  {
    QObject ephemere;
    i->Ajoute(&ephemere, "Ephemere");
  }
  EXPECT_EQ(i->ComposantParNom("Ephemere"), nullptr);  // a destroyed component is not handed out
}

TEST_F(InterfaceursTest, NamedProcessingsRunAndAskedArgumentsAreFreedEvenForUnknownNames) {
  QWidget fiche;
  TInterfaceurDeFiche* i = Enregistrer(&fiche, "FicheEssai");
  TObject* recu = nullptr;
  i->AjouteTraitement("Tt", [&](TObject* o) { recu = o; });
  bool libere = false;
  TArgumentTemoin* arg = Create<TArgumentTemoin>(&libere);
  i->ExecuteTraitement("Tt", arg, true);
  EXPECT_EQ(recu, arg);
  EXPECT_TRUE(libere);
  libere = false;
  i->ExecuteTraitement("Inconnu", Create<TArgumentTemoin>(&libere), true);
  EXPECT_TRUE(libere);
}

TEST_F(InterfaceursTest, AnUnregisteredWindowIsNilAndEveryAccessorAnswersNothing) {
  TInterfaceurPrincipal* p = InterfaceurPrincipal();
  EXPECT_EQ(p->FicheParNom(cNomFicheAffGrilleZoom), nullptr);
  const std::vector<std::pair<const char*, bool (*)()>> ouvertes = {
      {"zoom", &FicheAffGrilleZoomOuverte},
      {"planning", &FicheAffPlanningOuverte},
      {"cours de ressource", &FicheAffCoursDeRessourceOuverte},
      {"poids matière", &FichePoidsMatiereOuverte},
      {"planning conseil", &FicheAffPlanningConseilOuverte},
      {"grille rencontre", &FicheAffGrilleRencontreOuverte},
      {"planning rencontre", &FicheAffPlanningRencontreOuverte},
      {"hebdomadaire", &FicheAffPlanningHebdomadaireOuverte},
      {"semaine", &FicheGrilleKvoSemaineOuverte},
      {"par jour", &FicheAffPlanningParJourOuverte},
  };
  for (const auto& [nom, f] : ouvertes) EXPECT_FALSE(f()) << nom;
  EXPECT_EQ(AccederInterfaceurAffGrilleZoom(), nullptr);
  EXPECT_EQ(AccederGrilleRencontre(), nullptr);
  EXPECT_EQ(AccederGrillePlanningRencontre(), nullptr);
  EXPECT_FALSE(AccederFicheCours());
  EXPECT_FALSE(AccederEditionsCours());
  EXPECT_FALSE(AccederFicheCoursNonPlaces());
  EXPECT_EQ(AccederInterfaceurTrouverSolution(), nullptr);
  // and the broadcasts do nothing
  TInterfaceurDeFicheKVO::AjouterOuSupprimerCoursDesGrilles(3, true);
  TInterfaceurDeFicheKVO::EffacerGabaritsEditionDesGrilles();
  TInterfaceurAffGrilleRencontre::ReactualiserRencontresDesGrilles({1});

  QWidget fiche;
  Enregistrer(&fiche, cNomFichePoidsMatiere);
  EXPECT_TRUE(FichePoidsMatiereOuverte());
  EXPECT_EQ(p->ChangerInterfaceurDeFiche("Jamais", nullptr), nullptr);
  TInterfaceurDeFiche* remplacant = Create<TInterfaceurDeFiche>();
  TInterfaceurDeFiche* ancien = p->ChangerInterfaceurDeFiche(cNomFichePoidsMatiere, remplacant);
  ASSERT_NE(ancien, nullptr);
  EXPECT_EQ(p->FicheParNom(cNomFichePoidsMatiere), remplacant);
  ancien->Free();  // handed back to the caller
}

TEST_F(InterfaceursTest, CommandsRunAtOnceOrArePostedOnlyWithAClickHandler) {
  QMenu menu;
  auto* avec = new TMenuItemKVO("CmdAvec", "Avec", &menu);
  auto* sans = new TMenuItemKVO("CmdSans", "Sans", &menu);
  auto* leve = new TMenuItemKVO("CmdLeve", "Lève", &menu);
  QMenu* sousMenu = menu.addMenu("Sous");
  auto* profonde = new TMenuItemKVO("CmdProfonde", "Profonde", sousMenu);
  menu.addAction(avec);
  menu.addAction(sans);
  menu.addAction(leve);
  sousMenu->addAction(profonde);
  TObject* recu = nullptr;
  avec->OnClick = [&](TObject* o) { recu = o; };
  leve->OnClick = [](TObject*) { throw Exception("refus"); };
  TInterfaceurPrincipal* p = InterfaceurPrincipal();
  p->Ajoute(&menu);
  EXPECT_EQ(p->CommandeParNom("CmdProfonde"), profonde);

  EXPECT_TRUE(p->ExecuteCommande("CmdAvec"));
  EXPECT_EQ(recu, avec->ObjetCommande());  // the command itself without sender
  bool libere = false;
  TArgumentTemoin* arg = Create<TArgumentTemoin>(&libere);
  EXPECT_TRUE(p->ExecuteCommande("CmdAvec", arg));
  EXPECT_EQ(recu, arg);
  for (const char* nom : {"CmdSans", "CmdInconnue", "CmdLeve"}) EXPECT_FALSE(p->ExecuteCommande(nom)) << nom;

  for (const char* nom : {"CmdSans", "CmdInconnue"}) EXPECT_FALSE(p->PosteTraitementDiffere(QString(nom))) << nom;
  EXPECT_EQ(p->NombreTraitementsDifferes(), 0);
  recu = nullptr;
  EXPECT_TRUE(p->PosteTraitementDiffere(QString("CmdAvec"), arg));
  EXPECT_EQ(recu, nullptr);  // not yet
  Owned<TActionsKVO_Toutes> actions(Create<TActionsKVO_Toutes>());
  actions->MiseAJourMenu();
  EXPECT_EQ(recu, arg);
  EXPECT_FALSE(libere);  // a command's sender is not owned
  arg->Free();
}

TEST_F(InterfaceursTest, OneDeferredProcessingRunsPerPassAndARaisingOneIsRemovedToo) {
  TInterfaceurPrincipal* p = InterfaceurPrincipal();
  Owned<TActionsKVO_Toutes> actions(Create<TActionsKVO_Toutes>());
  QStringList ordre;
  bool libere = false;
  EXPECT_FALSE(p->PosteTraitementDiffere(Create<TArgumentTemoin>(&libere), true, nullptr));
  EXPECT_TRUE(libere);  // nothing queued, the owned argument is not lost
  libere = false;
  p->PosteTraitementDiffere(nullptr, false, [&](TObject*) {
    ordre << "leve";
    throw Exception("échec");
  });
  p->PosteTraitementDiffere(Create<TArgumentTemoin>(&libere), true, [&](TObject*) {
    ordre << "deuxieme";
    actions->MiseAJourMenu();  // re-entered while running: nothing more runs
  });
  p->PosteTraitementDiffere(nullptr, false, [&](TObject*) { ordre << "troisieme"; });

  EXPECT_THROW(actions->MiseAJourMenu(), Exception);
  EXPECT_EQ(ordre, QStringList{"leve"});
  EXPECT_EQ(p->NombreTraitementsDifferes(), 2);
  actions->MiseAJourMenu();
  EXPECT_EQ(ordre, (QStringList{"leve", "deuxieme"}));
  EXPECT_TRUE(libere);
  actions->FMiseAJourAutorisee = false;
  actions->MiseAJourMenu();
  EXPECT_EQ(p->NombreTraitementsDifferes(), 1);
  actions->FMiseAJourAutorisee = true;
  IPtr<IErreur> erreur;
  actions->Invoquer(erreur);  // the idle service does the same
  EXPECT_EQ(ordre, (QStringList{"leve", "deuxieme", "troisieme"}));
  EXPECT_EQ(p->NombreTraitementsDifferes(), 0);
}

TEST_F(InterfaceursTest, ACourseChangeReachesTheVisibleZoomGridsOnlyAndTheSolutionGrid) {
  QWidget zoom, planning, solution;
  auto* iz = Enregistrer<TInterfaceurAffGrilleZoom>(&zoom, cNomFicheAffGrilleZoom);
  iz->SetInterfaceStd(static_cast<IFicheAffGrilleZoom*>(Create<TFenetreZoomTemoin>(1)));
  std::vector<std::unique_ptr<TGrilleTemoin>> grilles;
  for (int n = 1; n <= 4; ++n) {
    grilles.push_back(std::make_unique<TGrilleTemoin>(QString("z%1").arg(n), Journal));
    iz->Ajoute(grilles.back().get(), TInterfaceurGrillesZoom::NomGrille(n));
  }
  iz->AjouteTraitement("TtActualiserBoutonOptimiser", [&](TObject*) { Journal << "optimiser"; });
  TGrilleTemoin grillePlanning("p", Journal), grilleSolution("s", Journal);
  Enregistrer<TInterfaceurAffPlanning>(&planning, cNomFicheAffPlanning)->Ajoute(&grillePlanning, "Grille");
  Enregistrer<TInterfaceurTrouverSolution>(&solution, cNomFicheTrouverSolution)->Ajoute(&grilleSolution, "Grille");

  TInterfaceurDeFicheKVO::AjouterOuSupprimerCoursDesGrilles(7, true);
  const QStringList attendu = {"z1:effacer 7", "z1:ajouter 7", "z1:afficher 7", "optimiser",
                               "z2:effacer 7", "z2:ajouter 7", "z2:afficher 7", "optimiser",
                               "s:effacer 7",  "s:ajouter 7",  "s:afficher 7"};
  EXPECT_EQ(Journal, attendu);

  Journal.clear();
  EXPECT_EQ(iz->Plage(EnumGrilleATraiter::GAT_Sel), std::vector<int32_t>{2});
  TInterfaceurDeFicheKVO::ReactualiserCoursGrilleCourante(EnumGrilleATraiter::GAT_All, {1, 2});
  EXPECT_EQ(Journal, (QStringList{"z1:reactualiser 2", "z2:reactualiser 2", "z3:reactualiser 2", "z4:reactualiser 2"}));

  Journal.clear();
  InterfaceurPrincipal()->EnleveFiche(cNomFicheAffGrilleZoom);
  TInterfaceurDeFicheKVO::AjouterOuSupprimerCoursDesGrilles(7, false);
  EXPECT_EQ(Journal, (QStringList{"p:effacer 7", "p:enlever 7", "p:afficher 7", "s:effacer 7", "s:enlever 7",
                                  "s:afficher 7"}));
}

TEST_F(InterfaceursTest, ClosingTheSecondaryWindowsRejectsAModalDialogAndKeepsTheMainWindow) {
  QMainWindow principale;
  principale.show();
  EXPECT_FALSE(FermerLesFenetresSecondaires(&principale));
  auto* libre = new QWidget;
  libre->setAttribute(Qt::WA_DeleteOnClose);
  libre->show();
  QPointer<QWidget> suivi(libre);
  QDialog dialogue;
  bool fermees = false;
  QTimer::singleShot(0, [&] { fermees = FermerLesFenetresSecondaires(&principale); });
  const int resultat = dialogue.exec();
  EXPECT_TRUE(fermees);
  EXPECT_EQ(resultat, QDialog::Rejected);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(suivi.isNull());
  EXPECT_TRUE(principale.isVisible());
}

}  // namespace
