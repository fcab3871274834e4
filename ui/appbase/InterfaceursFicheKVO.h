#pragma once
// Form interfacers of the timetable windows, each registered under its
// window name, and the broadcasts that carry a change of courses to every
// open timetable grid: this is how a change made through a service reaches
// the open windows.
//
//   InterfaceurPrincipal()->AjouteFiche<TInterfaceurAffPlanning>(this, cNomFicheAffPlanning)->Ajoute(grille, "Grille");
//   TInterfaceurDeFicheKVO::AjouterOuSupprimerCoursDesGrilles(cours, true);
#include <QString>
#include <functional>

#include "core/rtl/Enums.h"
#include "ui/appbase/InterfacesGrilles.h"
#include "ui/appbase/Interfaceurs.h"

class QWidget;

namespace kvo {

// The grids of a zoom window a refresh applies to: all four, the visible
// ones (1 to the zoom choice + 1) or the selected one.
KVO_ENUM(EnumGrilleATraiter, uint8_t, GAT_All, GAT_Visible, GAT_Sel)

inline const QString cNomFicheAffGrilleZoom = QStringLiteral("AFicheAffGrilleZoom");
inline const QString cNomFicheGrilleKvoSemaine = QStringLiteral("NFicheGrilleKvoSemaine");
inline const QString cNomFicheAffPlanning = QStringLiteral("BFicheAffPlanning");
inline const QString cNomFicheAffCoursDeRessource = QStringLiteral("CFicheAffCoursDeRessource");
inline const QString cNomFicheAffPlanningConseil = QStringLiteral("DNomFicheAffPlanningConseil");
inline const QString cNomFicheAffGrilleRencontre = QStringLiteral("EFicheAffGrilleRencontre");
inline const QString cNomFicheAffPlanningRencontre = QStringLiteral("GFicheAffPlanningRencontre");
inline const QString cNomFichePoidsMatiere = QStringLiteral("HFichePoidsMatiere");
inline const QString cNomFicheCours = QStringLiteral("JFicheCours");
inline const QString cNomFicheConseils = QStringLiteral("KFicheConseils");
inline const QString cNomFicheRencontre = QStringLiteral("LFicheRencontre");
inline const QString cNomFicheCoursActualisee = QStringLiteral("MFicheCoursActualisee");
inline const QString cNomFicheAffPlanningHebdomadaire = QStringLiteral("OFicheAffPlanningHebdomadaire");
inline const QString cNomFicheAffPlanningParJour = QStringLiteral("OFicheAffPlanningParJour");
inline const QString cNomFicheRencontreNonPlace = QStringLiteral("PFicheRencontreNonPlace");
inline const QString cNomFicheTrouverSolution = QStringLiteral("QFicTrouv");
inline const QString cNomFicheCrsNonPlaces = QStringLiteral("RFicheCrsNonPlaces");
inline const QString cNomFicheAffSaisieAbsence = QStringLiteral("SNomFicheAffSaisieAbsence");
inline const QString cNomFicheAffListeAbsences = QStringLiteral("TNomFicheAffListeAbsences");
inline const QString cNomEditionsCours = QStringLiteral("EditionsCours");

class TInterfaceurDeFicheKVO : public TInterfaceurDeFiche {
  KVO_CLASS(TInterfaceurDeFicheKVO, TInterfaceurDeFiche)

 public:
  // The component "Grille" as a timetable grid; nil when there is none.
  IGrilleCoursKVO* Grille() const;
  template <Interface I>
  IPtr<I> InterfaceFiche() const {
    return Supports<I>(InterfaceStd());
  }

  // After a course was added or removed: on the first open among the zoom
  // grid window (visible grids), the planning, the week grid window (visible
  // grids), the weekly planning and the absence entry, each grid hides the
  // course's blocks, adds or removes it and shows them again; then the same
  // on the solution finder's grid when it is open.
  static void AjouterOuSupprimerCoursDesGrilles(uint32_t ANumeroCours, bool AOnAjoute);
  // On the first open among the zoom grid window (grids of the range), the
  // week grid window, the planning and the daily planning.
  static void ReactualiserCoursGrilleCourante(EnumGrilleATraiter AGrilleATraiter, const TListeNumerosCours& ACours);
  // On the first open among the zoom grid window, the week grid window, the
  // planning, the weekly planning and the daily planning.
  static void EffacerGabaritsEdition(EnumGrilleATraiter AGrilleATraiter);
  // The same on the visible grids, and the solution finder's grid.
  static void EffacerGabaritsEditionDesGrilles();

 protected:
  ~TInterfaceurDeFicheKVO() override = default;
};

// The windows of up to four zoom grids ("GrilleZoomAvecLabel1" to 4).
class TInterfaceurGrillesZoom : public TInterfaceurDeFicheKVO {
  KVO_CLASS(TInterfaceurGrillesZoom, TInterfaceurDeFicheKVO)

 public:
  static QString NomGrille(int32_t AIndex);
  QObject* ObjetGrille(int32_t AIndex) const;
  IGrilleCoursKVO* InterfaceGrille(int32_t AIndex) const;
  int32_t GetNumGrilleSelectionnee() const;
  IGrilleCoursKVO* GetGrilleZoomSelectionnee() const;
  QWidget* GetPanelGrilleZoom() const;
  int32_t GetChoixDuZoom() const;
  void SelectionnerGrilleCourante(QObject* ASender) const;
  // The grid numbers of the range, 1 to 4.
  std::vector<int32_t> Plage(EnumGrilleATraiter AGrilleATraiter) const;
  // Each registered grid of the range.
  void PourChaqueGrille(EnumGrilleATraiter AGrilleATraiter, const std::function<void(IGrilleCoursKVO*)>& AAction) const;

  void EffacerGabaritsEdition(EnumGrilleATraiter AGrilleATraiter) const;
  void Reactualiser(EnumGrilleATraiter AGrilleATraiter) const;
  void ReactualiserCours(EnumGrilleATraiter AGrilleATraiter, const TListeNumerosCours& ACours) const;
  // On the four grids.
  void ReactualiserCoursNonPlaces() const;

 protected:
  ~TInterfaceurGrillesZoom() override = default;
};

#define KVO_INTERFACEUR_FICHE(Nom, Parent) \
  class Nom : public Parent {              \
    KVO_CLASS(Nom, Parent)                 \
                                           \
   protected:                              \
    ~Nom() override = default;             \
  };

KVO_INTERFACEUR_FICHE(TInterfaceurAffGrilleZoom, TInterfaceurGrillesZoom)
KVO_INTERFACEUR_FICHE(TInterfaceurAffGrilleKvoSemaine, TInterfaceurGrillesZoom)
KVO_INTERFACEUR_FICHE(TInterfaceurAffPlanning, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurAffPlanningConseil, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurAffPlanningHebdomadaire, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurAffPlanningParJour, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurTrouverSolution, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurAffAbsences, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurEditionsCours, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurFicheCours, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurFicheConseils, TInterfaceurFicheCours)
KVO_INTERFACEUR_FICHE(TInterfaceurFicheRencontre, TInterfaceurFicheCours)
KVO_INTERFACEUR_FICHE(TInterfaceurFicheCoursActualisee, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurSaisieAbsence, TInterfaceurDeFicheKVO)
KVO_INTERFACEUR_FICHE(TInterfaceurFicheRencontreNonPlace, TInterfaceurDeFicheKVO)

// The meetings windows: their grid is the meetings grid.
class TInterfaceurAffGrilleRencontre : public TInterfaceurDeFicheKVO {
  KVO_CLASS(TInterfaceurAffGrilleRencontre, TInterfaceurDeFicheKVO)

 public:
  IGrilleRencontre* GrilleRencontre() const;
  // On the meetings grid of the meetings window, else of the meetings planning.
  static void EffacerGabaritsEditionRencontres();
  static void ReactualiserRencontresDesGrilles(const TListeNumerosCours& ARencontres);
  static void AjouterOuSupprimerRencontresDesGrilles(uint32_t ARencontre, bool AAjoute);

 protected:
  ~TInterfaceurAffGrilleRencontre() override = default;
};

// Accessors of the timetable windows: false, or nil, while the window is not registered.
bool FicheAffGrilleZoomOuverte();
TInterfaceurAffGrilleZoom* AccederInterfaceurAffGrilleZoom();
bool FicheAffPlanningOuverte();
TInterfaceurAffPlanning* AccederInterfaceurAffPlanning();
bool FicheAffCoursDeRessourceOuverte();
bool FichePoidsMatiereOuverte();
bool FicheAffPlanningConseilOuverte();
TInterfaceurAffPlanningConseil* AccederInterfaceurAffPlanningConseil();
bool FicheAffGrilleRencontreOuverte();
TInterfaceurAffGrilleRencontre* AccederInterfaceurAffGrilleRencontre();
IGrilleRencontre* AccederGrilleRencontre();
bool FicheAffPlanningRencontreOuverte();
TInterfaceurAffGrilleRencontre* AccederInterfaceurAffPlanningRencontre();
IGrilleRencontre* AccederGrillePlanningRencontre();
IPtr<IFicheCours> AccederFicheCours();
IPtr<IFicheCours> AccederFicheConseils();
IPtr<IFicheCours> AccederFicheRencontre();
IPtr<IFicheCoursActualisee> AccederFicheCoursActualisee();
TInterfaceurSaisieAbsence* AccederInterfaceurSaisieAbsence();
bool FicheAffPlanningHebdomadaireOuverte();
TInterfaceurAffPlanningHebdomadaire* AccederInterfaceurAffPlanningHebdomadaire();
bool FicheGrilleKvoSemaineOuverte();
TInterfaceurAffGrilleKvoSemaine* AccederInterfaceurAffGrilleKvoSemaine();
IPtr<IFicheRencontreNonPlace> AccederFicheRencontreNonPlace();
TInterfaceurTrouverSolution* AccederInterfaceurTrouverSolution();
IPtr<IFicheCoursNonPlaces> AccederFicheCoursNonPlaces();
TInterfaceurAffAbsences* AccederInterfaceurAffAbsences();
IPtr<IEditionsCours> AccederEditionsCours();
TInterfaceurAffPlanningParJour* AccederInterfaceurAffPlanningParJour();
bool FicheAffPlanningParJourOuverte();

}  // namespace kvo
