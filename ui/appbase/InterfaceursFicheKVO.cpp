#include "ui/appbase/InterfaceursFicheKVO.h"

#include <QWidget>
#include <algorithm>

#include "core/rtl/Format.h"

namespace kvo {

namespace {

template <class T = TInterfaceurDeFiche>
T* Interfaceur(const QString& ANomFiche) {
  TInterfaceurPrincipal* p = InterfaceurPrincipal();
  return p ? dynamic_cast<T*>(p->FicheParNom(ANomFiche)) : nullptr;
}

bool Ouverte(const QString& ANomFiche) { return Interfaceur(ANomFiche) != nullptr; }

template <Interface I>
IPtr<I> InterfaceDeFiche(const QString& ANomFiche) {
  TInterfaceurDeFiche* i = Interfaceur(ANomFiche);
  return i ? Supports<I>(i->InterfaceStd()) : IPtr<I>();
}

// Hides the course's blocks, adds or removes it, then shows them again.
void MettreAJourCoursSurGrille(IGrilleCoursKVO* AGrille, uint32_t ACours, bool AAjoute) {
  if (!AGrille) return;
  AGrille->AfficherOuEffacerBlocsAuCours(ACours, false);
  if (AAjoute) AGrille->AjouterCoursSiPose(ACours);
  else AGrille->EnleverCoursSiPose(ACours);
  AGrille->AfficherOuEffacerBlocsAuCours(ACours, true);
}

const QString cTraitementBoutonOptimiser = QStringLiteral("TtActualiserBoutonOptimiser");
const QString cTraitementBoutonCoursNonPlaces = QStringLiteral("TtActualiserBoutonCoursNonPlacesDuPlanningGeneral");

}  // namespace

// --- TInterfaceurDeFicheKVO

IGrilleCoursKVO* TInterfaceurDeFicheKVO::Grille() const {
  return ComposantParNom<IGrilleCoursKVO>(QStringLiteral("Grille"));
}

void TInterfaceurDeFicheKVO::AjouterOuSupprimerCoursDesGrilles(uint32_t ANumeroCours, bool AOnAjoute) {
  if (auto* zoom = AccederInterfaceurAffGrilleZoom()) {
    zoom->PourChaqueGrille(EnumGrilleATraiter::GAT_Visible, [&](IGrilleCoursKVO* g) {
      MettreAJourCoursSurGrille(g, ANumeroCours, AOnAjoute);
      zoom->ExecuteTraitement(cTraitementBoutonOptimiser);
    });
  } else if (auto* planning = AccederInterfaceurAffPlanning()) {
    MettreAJourCoursSurGrille(planning->Grille(), ANumeroCours, AOnAjoute);
    planning->ExecuteTraitement(cTraitementBoutonCoursNonPlaces);
  } else if (auto* semaine = AccederInterfaceurAffGrilleKvoSemaine()) {
    semaine->PourChaqueGrille(EnumGrilleATraiter::GAT_Visible,
                              [&](IGrilleCoursKVO* g) { MettreAJourCoursSurGrille(g, ANumeroCours, AOnAjoute); });
  } else if (auto* hebdo = AccederInterfaceurAffPlanningHebdomadaire()) {
    MettreAJourCoursSurGrille(hebdo->Grille(), ANumeroCours, AOnAjoute);
  } else if (auto* absence = AccederInterfaceurSaisieAbsence()) {
    MettreAJourCoursSurGrille(absence->Grille(), ANumeroCours, AOnAjoute);
  }
  if (auto* solution = AccederInterfaceurTrouverSolution())
    MettreAJourCoursSurGrille(solution->Grille(), ANumeroCours, AOnAjoute);
}

void TInterfaceurDeFicheKVO::ReactualiserCoursGrilleCourante(EnumGrilleATraiter AGrilleATraiter,
                                                             const TListeNumerosCours& ACours) {
  if (auto* zoom = AccederInterfaceurAffGrilleZoom()) {
    zoom->ReactualiserCours(AGrilleATraiter, ACours);
  } else if (auto* semaine = AccederInterfaceurAffGrilleKvoSemaine()) {
    semaine->ReactualiserCours(AGrilleATraiter, ACours);
  } else if (auto* planning = AccederInterfaceurAffPlanning()) {
    if (IGrilleCoursKVO* g = planning->Grille()) g->ReactualiserCours(ACours);
  } else if (auto* jour = AccederInterfaceurAffPlanningParJour()) {
    if (IGrilleCoursKVO* g = jour->Grille()) g->ReactualiserCours(ACours);
  }
}

void TInterfaceurDeFicheKVO::EffacerGabaritsEdition(EnumGrilleATraiter AGrilleATraiter) {
  if (auto* zoom = AccederInterfaceurAffGrilleZoom()) {
    zoom->EffacerGabaritsEdition(AGrilleATraiter);
  } else if (auto* semaine = AccederInterfaceurAffGrilleKvoSemaine()) {
    semaine->EffacerGabaritsEdition(AGrilleATraiter);
  } else {
    TInterfaceurDeFicheKVO* autre = AccederInterfaceurAffPlanning();
    if (!autre) autre = AccederInterfaceurAffPlanningHebdomadaire();
    if (!autre) autre = AccederInterfaceurAffPlanningParJour();
    if (IGrilleCoursKVO* g = autre ? autre->Grille() : nullptr) g->EffacerGabaritsEdition();
  }
}

void TInterfaceurDeFicheKVO::EffacerGabaritsEditionDesGrilles() {
  EffacerGabaritsEdition(EnumGrilleATraiter::GAT_Visible);
  if (auto* solution = AccederInterfaceurTrouverSolution())
    if (IGrilleCoursKVO* g = solution->Grille()) g->EffacerGabaritsEdition();
}

// --- TInterfaceurGrillesZoom

QString TInterfaceurGrillesZoom::NomGrille(int32_t AIndex) {
  return Format("%s%d", {"GrilleZoomAvecLabel", AIndex});
}

QObject* TInterfaceurGrillesZoom::ObjetGrille(int32_t AIndex) const { return ComposantParNom(NomGrille(AIndex)); }

IGrilleCoursKVO* TInterfaceurGrillesZoom::InterfaceGrille(int32_t AIndex) const {
  return dynamic_cast<IGrilleCoursKVO*>(ObjetGrille(AIndex));
}

int32_t TInterfaceurGrillesZoom::GetNumGrilleSelectionnee() const {
  IPtr<IFicheGrillesZoom> f = InterfaceFiche<IFicheGrillesZoom>();
  return f ? f->GetNumGrilleSelectionnee() : 1;
}

IGrilleCoursKVO* TInterfaceurGrillesZoom::GetGrilleZoomSelectionnee() const {
  return InterfaceGrille(GetNumGrilleSelectionnee());
}

QWidget* TInterfaceurGrillesZoom::GetPanelGrilleZoom() const {
  return ComposantParNom<QWidget>(QStringLiteral("PanelGrilleZoom"));
}

int32_t TInterfaceurGrillesZoom::GetChoixDuZoom() const {
  IPtr<IFicheGrillesZoom> f = InterfaceFiche<IFicheGrillesZoom>();
  return f ? f->GetChoixDuZoom() : 0;
}

void TInterfaceurGrillesZoom::SelectionnerGrilleCourante(QObject* ASender) const {
  if (IPtr<IFicheGrillesZoom> f = InterfaceFiche<IFicheGrillesZoom>()) f->SelectionnerGrilleCourante(ASender);
}

std::vector<int32_t> TInterfaceurGrillesZoom::Plage(EnumGrilleATraiter AGrilleATraiter) const {
  switch (AGrilleATraiter) {
    case EnumGrilleATraiter::GAT_All:
      return {1, 2, 3, 4};
    case EnumGrilleATraiter::GAT_Visible: {
      std::vector<int32_t> r;
      const int32_t dernier = std::clamp(GetChoixDuZoom() + 1, 1, 4);
      for (int32_t i = 1; i <= dernier; ++i) r.push_back(i);
      return r;
    }
    case EnumGrilleATraiter::GAT_Sel:
      return {GetNumGrilleSelectionnee()};
  }
  return {};
}

void TInterfaceurGrillesZoom::PourChaqueGrille(EnumGrilleATraiter AGrilleATraiter,
                                               const std::function<void(IGrilleCoursKVO*)>& AAction) const {
  for (int32_t i : Plage(AGrilleATraiter))
    if (IGrilleCoursKVO* g = InterfaceGrille(i)) AAction(g);
}

void TInterfaceurGrillesZoom::EffacerGabaritsEdition(EnumGrilleATraiter AGrilleATraiter) const {
  PourChaqueGrille(AGrilleATraiter, [](IGrilleCoursKVO* g) { g->EffacerGabaritsEdition(); });
}

void TInterfaceurGrillesZoom::Reactualiser(EnumGrilleATraiter AGrilleATraiter) const {
  PourChaqueGrille(AGrilleATraiter, [](IGrilleCoursKVO* g) { g->Reactualiser(); });
}

void TInterfaceurGrillesZoom::ReactualiserCours(EnumGrilleATraiter AGrilleATraiter,
                                                const TListeNumerosCours& ACours) const {
  PourChaqueGrille(AGrilleATraiter, [&](IGrilleCoursKVO* g) { g->ReactualiserCours(ACours); });
}

void TInterfaceurGrillesZoom::ReactualiserCoursNonPlaces() const {
  PourChaqueGrille(EnumGrilleATraiter::GAT_All, [](IGrilleCoursKVO* g) { g->ReactualiserCoursNonPlaces(); });
}

// --- meetings

IGrilleRencontre* TInterfaceurAffGrilleRencontre::GrilleRencontre() const {
  return ComposantParNom<IGrilleRencontre>(QStringLiteral("Grille"));
}

namespace {

IGrilleRencontre* GrilleRencontreOuverte() {
  if (IGrilleRencontre* g = AccederGrilleRencontre()) return g;
  return AccederGrillePlanningRencontre();
}

}  // namespace

void TInterfaceurAffGrilleRencontre::EffacerGabaritsEditionRencontres() {
  if (IGrilleRencontre* g = GrilleRencontreOuverte()) g->EffacerGabaritsEdition();
}

void TInterfaceurAffGrilleRencontre::ReactualiserRencontresDesGrilles(const TListeNumerosCours& ARencontres) {
  if (IGrilleRencontre* g = GrilleRencontreOuverte()) g->ReactualiserRencontres(ARencontres);
}

void TInterfaceurAffGrilleRencontre::AjouterOuSupprimerRencontresDesGrilles(uint32_t ARencontre, bool AAjoute) {
  if (IGrilleRencontre* g = GrilleRencontreOuverte()) g->AjouterOuSupprimerRencontre(ARencontre, AAjoute);
}

// --- accessors

bool FicheAffGrilleZoomOuverte() { return Ouverte(cNomFicheAffGrilleZoom); }
TInterfaceurAffGrilleZoom* AccederInterfaceurAffGrilleZoom() {
  return Interfaceur<TInterfaceurAffGrilleZoom>(cNomFicheAffGrilleZoom);
}
bool FicheAffPlanningOuverte() { return Ouverte(cNomFicheAffPlanning); }
TInterfaceurAffPlanning* AccederInterfaceurAffPlanning() {
  return Interfaceur<TInterfaceurAffPlanning>(cNomFicheAffPlanning);
}
bool FicheAffCoursDeRessourceOuverte() { return Ouverte(cNomFicheAffCoursDeRessource); }
bool FichePoidsMatiereOuverte() { return Ouverte(cNomFichePoidsMatiere); }
bool FicheAffPlanningConseilOuverte() { return Ouverte(cNomFicheAffPlanningConseil); }
TInterfaceurAffPlanningConseil* AccederInterfaceurAffPlanningConseil() {
  return Interfaceur<TInterfaceurAffPlanningConseil>(cNomFicheAffPlanningConseil);
}
bool FicheAffGrilleRencontreOuverte() { return Ouverte(cNomFicheAffGrilleRencontre); }
TInterfaceurAffGrilleRencontre* AccederInterfaceurAffGrilleRencontre() {
  return Interfaceur<TInterfaceurAffGrilleRencontre>(cNomFicheAffGrilleRencontre);
}
IGrilleRencontre* AccederGrilleRencontre() {
  auto* i = AccederInterfaceurAffGrilleRencontre();
  return i ? i->GrilleRencontre() : nullptr;
}
bool FicheAffPlanningRencontreOuverte() { return Ouverte(cNomFicheAffPlanningRencontre); }
TInterfaceurAffGrilleRencontre* AccederInterfaceurAffPlanningRencontre() {
  return Interfaceur<TInterfaceurAffGrilleRencontre>(cNomFicheAffPlanningRencontre);
}
IGrilleRencontre* AccederGrillePlanningRencontre() {
  auto* i = AccederInterfaceurAffPlanningRencontre();
  return i ? i->GrilleRencontre() : nullptr;
}
IPtr<IFicheCours> AccederFicheCours() { return InterfaceDeFiche<IFicheCours>(cNomFicheCours); }
IPtr<IFicheCours> AccederFicheConseils() { return InterfaceDeFiche<IFicheCours>(cNomFicheConseils); }
IPtr<IFicheCours> AccederFicheRencontre() { return InterfaceDeFiche<IFicheCours>(cNomFicheRencontre); }
IPtr<IFicheCoursActualisee> AccederFicheCoursActualisee() {
  return InterfaceDeFiche<IFicheCoursActualisee>(cNomFicheCoursActualisee);
}
TInterfaceurSaisieAbsence* AccederInterfaceurSaisieAbsence() {
  return Interfaceur<TInterfaceurSaisieAbsence>(cNomFicheAffSaisieAbsence);
}
bool FicheAffPlanningHebdomadaireOuverte() { return Ouverte(cNomFicheAffPlanningHebdomadaire); }
TInterfaceurAffPlanningHebdomadaire* AccederInterfaceurAffPlanningHebdomadaire() {
  return Interfaceur<TInterfaceurAffPlanningHebdomadaire>(cNomFicheAffPlanningHebdomadaire);
}
bool FicheGrilleKvoSemaineOuverte() { return Ouverte(cNomFicheGrilleKvoSemaine); }
TInterfaceurAffGrilleKvoSemaine* AccederInterfaceurAffGrilleKvoSemaine() {
  return Interfaceur<TInterfaceurAffGrilleKvoSemaine>(cNomFicheGrilleKvoSemaine);
}
IPtr<IFicheRencontreNonPlace> AccederFicheRencontreNonPlace() {
  return InterfaceDeFiche<IFicheRencontreNonPlace>(cNomFicheRencontreNonPlace);
}
TInterfaceurTrouverSolution* AccederInterfaceurTrouverSolution() {
  return Interfaceur<TInterfaceurTrouverSolution>(cNomFicheTrouverSolution);
}
IPtr<IFicheCoursNonPlaces> AccederFicheCoursNonPlaces() {
  return InterfaceDeFiche<IFicheCoursNonPlaces>(cNomFicheCrsNonPlaces);
}
TInterfaceurAffAbsences* AccederInterfaceurAffAbsences() {
  return Interfaceur<TInterfaceurAffAbsences>(cNomFicheAffListeAbsences);
}
IPtr<IEditionsCours> AccederEditionsCours() { return InterfaceDeFiche<IEditionsCours>(cNomEditionsCours); }
TInterfaceurAffPlanningParJour* AccederInterfaceurAffPlanningParJour() {
  return Interfaceur<TInterfaceurAffPlanningParJour>(cNomFicheAffPlanningParJour);
}
bool FicheAffPlanningParJourOuverte() { return Ouverte(cNomFicheAffPlanningParJour); }

}  // namespace kvo
