#include "domain/facades/ServiceKVO_ParametresLibelle.h"

#include "core/objects/Traduction.h"
#include "core/rtl/Finally.h"
#include "data/params/ParametresProprietes.h"

namespace kvo {

namespace {
std::vector<uint32_t>& Selection() {
  static std::vector<uint32_t> selection;
  return selection;
}
}  // namespace

const std::vector<uint32_t>& ConseilsSelectionnes() { return Selection(); }

void DefinirConseilsSelectionnes(const TypeTableauIndices& AConseils) { Selection() = AConseils.Items(); }

void DefinirConseilsSelectionnes(const TArrayOfNumero* AConseils) {
  Selection() = AConseils ? AConseils->GetItems() : std::vector<uint32_t>();
}

void ActualiserSelectionConseils(bool ARemarquer) {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  IPtr<IAffichageConseils> conseils = GetAffichageConseils();
  if (moteur && moteur->ListeAffichee(TypeGenreListe::GL_Conseil))
    moteur->DonnerSelectionListe(TypeGenreListe::GL_Conseil, Selection());
  TBaseXiKVO* base = BaseXiCourante();
  if (ARemarquer && conseils && base) {
    TXiConseilDeClasse* table = base->FConseilDeClasse;
    table->SauverCourant();
    auto restaurer = Finally([&] { table->RestaurerCourant(); });
    for (uint32_t n : Selection())
      if (table->AccederParNumero(n) && table->ArticleCourant().EstExtrait) conseils->RemarquerConseil(n);
  }
  if (conseils) conseils->Actualiser();
}

void AfficherConseilsDansPlanning() {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  IPtr<IAffichageConseils> conseils = GetAffichageConseils();
  const std::vector<uint32_t>& selection = Selection();
  if (conseils && conseils->PlanningOuvert()) {
    conseils->DonnerSelectionPlanning(selection);
    if (selection.size() == 1) conseils->EditerConseil(selection.front());
    if (moteur && moteur->AffichageMontre(QStringLiteral("CONS"), QStringLiteral("CONS"), QStringLiteral("PLANNING"))) {
      conseils->EffacerConseilPlanning();
      conseils->ActualiserPlanning();
    } else if (moteur) {
      moteur->ActualiserListe(TypeGenreListe::GL_Conseil);
    }
    return;
  }
  if (!moteur) return;
  if (moteur->ListeAffichee(TypeGenreListe::GL_Conseil))
    moteur->ActualiserListe(TypeGenreListe::GL_Conseil);
  else
    moteur->ActualiserAffichageCourant();
}

QString LibelleCoursDuConseil(uint32_t ANumeroConseil) {
  TBaseXiKVO* base = BaseXiCourante();
  TypeConseilDeClasse conseil{};
  if (!base || !base->FConseilDeClasse->TryGet(ANumeroConseil, conseil)) return QString();
  if (!base->FCours->Existe(conseil.NumeroCours)) return QString();
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  return moteur ? moteur->DescriptionCours(conseil.NumeroCours) : QString();
}

QString LibelleCoursDuConseilCourant() {
  TBaseXiKVO* base = BaseXiCourante();
  return base ? LibelleCoursDuConseil(base->FConseilDeClasse->NumeroArticleCourant()) : QString();
}

QString LibelleDateConseil(uint32_t ANumeroConseil, const QString& AFormat) {
  TBaseXiKVO* base = BaseXiCourante();
  TypeConseilDeClasse conseil{};
  if (!base || !base->FConseilDeClasse->TryGet(ANumeroConseil, conseil)) return QString();
  return FormatDateTime(AFormat, conseil.ClotureNotes);
}

void MettreAJourAffichageSurChangementDomaineAffichage() {
  if (TBaseXiKVO* base = BaseXiCourante()) base->FRequetesDomaines->MettreAJourDomainesClotures();
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  if (!moteur) return;
  moteur->ActualiserChoixPeriodes();
  moteur->ReconstruireAffichages(TraduireCle(QStringLiteral("WinAffDomainePatientezSurChangementDomaineAffichage")));
}

void ChangerDomaineAffichage(bool ASuivreSession) {
  TBaseXiKVO* base = BaseXiCourante();
  if (base) base->FRequetesDomaines->MettreAJourDomainesClotures();
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  IPtr<IAffichageConseils> conseils = GetAffichageConseils();
  const bool abonnes = conseils && conseils->FenetresAbonnees();
  const uint32_t session = abonnes ? conseils->SessionCourante() : 0;
  if (ASuivreSession) {
    if (moteur && base && base->FSessionConseil->Existe(session))
      moteur->SetDomaineAffiche(base->FRequetesSessionsConseil->DomaineDeSession(session));
    MettreAJourAffichageSurChangementDomaineAffichage();
  } else if (moteur) {
    moteur->ActualiserChoixPeriodes();
  }
  if (abonnes) conseils->SignalerChangementDomaine();
}

bool DomaineVisibleEnGestionQuotidienne(const TypeDomaine& ADomaine) {
  IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  if (!moteur || !moteur->GroupeMontre(QStringLiteral("QUOTI"))) return false;
  return DomaineSansSemainesVerrouillees(ADomaine).Semaines() != moteur->DomaineAffiche().Semaines();
}

TypeDomaine DomaineSansSemainesVerrouillees(const TypeDomaine& ADomaine) {
  uint64_t verrouillees = 0;
  if (TBaseXiKVO* base = BaseXiCourante())
    verrouillees = base->FParametresProprietes->ParamsVerrouSemaines().FDomaineVerrouillage.EnMot();
  // the masks $FFFFFFFE and $001FFFFF of the two halves: weeks 1 to 52
  return TypeDomaine::DepuisSemaines(ADomaine.EnMot() & ~verrouillees);
}

}  // namespace kvo
