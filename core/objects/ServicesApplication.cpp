#include "core/objects/ServicesApplication.h"

#include <exception>

#include "core/rtl/Finally.h"

namespace kvo {

namespace {
TMulticastEventsManager* GGestionnaireEvenementsServices = nullptr;
std::array<std::vector<IPtr<IServiceVarnholt>>, 6>* GListes = nullptr;

size_t IndiceListe(TypeGenreService AGenre, TypePriorite APriorite) {
  return size_t(AGenre) * 3 + size_t(APriorite);
}

// The message of the exception being handled.
QString MessageExceptionCourante() {
  try {
    throw;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Exception inconnue");
  }
}
}  // namespace

TMulticastEventsManager* GestionnaireEvenementsServices() { return GGestionnaireEvenementsServices; }

void InitialiserModule_ServicesApplication() {
  if (!GGestionnaireEvenementsServices) GGestionnaireEvenementsServices = Create<TMulticastEventsManager>();
}

void FinaliserModule_ServicesApplication() {
  TMulticastEventsManager* g = GGestionnaireEvenementsServices;
  GGestionnaireEvenementsServices = nullptr;
  if (g) g->Free();
}

// ---------------------------------------------------------------- services

TServiceVarnholt::TServiceVarnholt(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : TObjetInterfacable(false), FNom(ANom), FStockageDonnees(AStockageDonnees) {}

void TServiceVarnholt::SetServiceActif(bool AValeur) {
  if (AValeur == FServiceActif) return;
  FServiceActif = AValeur;
  if (TMulticastEventsManager* g = GestionnaireEvenementsServices())
    g->Event<TActivationServiceEvent>().Invoke(this);
}

void TServiceVarnholt::Invoquer(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FInvocationEnCours) return;
  FInvocationEnCours = true;
  {
    auto fin = Finally([this] { FInvocationEnCours = false; });
    if (FStockageDonnees) FStockageDonnees->Nettoyer();
    // A body that raises instead of answering an error is reported like one,
    // so that the next services of the pass still run.
    try {
      TraiterService(AErreur);
    } catch (...) {
      AErreur = TErreur::Creer(MessageExceptionCourante());
    }
    if (AErreur)
      if (TMulticastEventsManager* g = GestionnaireEvenementsServices())
        g->Event<TErreurServiceEvent>().Invoke(this, AErreur.get());
  }
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
}

// A service freed while still registered leaves the registry first, so that
// no list keeps a reference to a freed object.
void TServiceVarnholt::BeforeDestruction() {
  SetServiceActif(false);
  TServicesApplication::Enlever(this);
  inherited::BeforeDestruction();
}

TServiceVarnholt::~TServiceVarnholt() {
  if (FStockageDonnees && FStockageDonnees->Proprietaire() == this) FStockageDonnees->Free();
}

TServiceObjets::TServiceObjets(const QString& ANom, bool AOwnsObjects)
    : TServiceVarnholt(ANom, Create<TStockageObjets>(nullptr, AOwnsObjects)) {
  FStockageDonnees->SetProprietaire(this);
}

TServiceObjets::TServiceObjets(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceVarnholt(ANom, AStockageDonnees) {}

TObjectList* TServiceObjets::Objets() { return static_cast<TObjectList*>(FStockageDonnees->GetDonnees()); }

bool TServiceObjets::Ajouter(TObject* AObjet) {
  TObjectList* l = Objets();
  if (l->IndexOf(AObjet) >= 0) return false;
  l->Add(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) { return Objets()->Extract(AObjet) != nullptr; }

int32_t TServiceObjets::Chercher(TObject* AObjet) { return Objets()->IndexOf(AObjet); }

TServiceInterfaces::TServiceInterfaces(const QString& ANom, TStockageDonnees* AStockageDonnees)
    : TServiceVarnholt(ANom, AStockageDonnees ? AStockageDonnees : Create<TStockageInterfaces>(nullptr)) {
  if (!AStockageDonnees) FStockageDonnees->SetProprietaire(this);
}

TInterfaceList* TServiceInterfaces::Interfaces() {
  return static_cast<TInterfaceList*>(FStockageDonnees->GetDonnees());
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
  TInterfaceList* l = Interfaces();
  if (l->IndexOf(AInterface) >= 0) return false;
  l->Add(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) { return Interfaces()->Remove(AInterface) >= 0; }

// ---------------------------------------------------------------- registry

std::array<TServicesApplication::TListe, 6>& TServicesApplication::Listes() {
  if (!GListes) {
    GListes = new std::array<TListe, 6>();
    TClasseFinalisable::AjouterClasse(&StaticClass());
  }
  return *GListes;
}

TServicesApplication::TListe& TServicesApplication::Liste(TypeGenreService AGenre, TypePriorite APriorite) {
  return Listes()[IndiceListe(AGenre, APriorite)];
}

void TServicesApplication::FinaliserClasse() {
  std::array<TListe, 6>* l = GListes;
  GListes = nullptr;
  delete l;
}

bool TServicesApplication::Ajouter(IServiceVarnholt* AServiceVarnholt, TypeGenreService AGenreService,
                                   bool AActiverService, TypePriorite APriorite) {
  if (!AServiceVarnholt) return false;
  Listes();
  const bool nouveau = !Enlever(AServiceVarnholt);
  Liste(AGenreService, APriorite).emplace_back(AServiceVarnholt);
  if (AActiverService) AServiceVarnholt->SetServiceActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(IServiceVarnholt* AServiceVarnholt) {
  if (!GListes || !AServiceVarnholt) return false;
  bool enleve = false;
  for (TypeGenreService genre : {TypeGenreService::S_Defaut, TypeGenreService::S_OnIdle}) {
    for (TypePriorite p : {TypePriorite::PS_1, TypePriorite::PS_2, TypePriorite::PS_3}) {
      TListe& l = Liste(genre, p);
      auto it = std::find_if(l.begin(), l.end(),
                             [&](const IPtr<IServiceVarnholt>& s) { return MemeObjet(s.get(), AServiceVarnholt); });
      if (it != l.end()) {
        IPtr<IServiceVarnholt> garde = std::move(*it);  // released once the list is consistent
        l.erase(it);
        enleve = true;
        break;
      }
    }
  }
  return enleve;
}

void TServicesApplication::Invoquer(TypeGenreService AGenreService) {
  for (TypePriorite p : {TypePriorite::PS_1, TypePriorite::PS_2, TypePriorite::PS_3}) {
    const size_t n = Liste(AGenreService, p).size();
    for (size_t i = 0; i < n; ++i) {
      // The list may shrink while a service runs (a service that removes
      // itself): read it again at every step.
      TListe& l = Liste(AGenreService, p);
      if (i >= l.size()) break;
      IPtr<IServiceVarnholt> s = l[i];
      if (s->GetServiceActif()) {
        IPtr<IErreur> erreur;
        s->Invoquer(erreur);
      }
    }
  }
}

void TServicesApplication::Arreter() {
  for (TListe& l : Listes()) {
    const TListe copie = l;
    for (const IPtr<IServiceVarnholt>& s : copie) s->SetServiceActif(false);
  }
}

std::vector<IPtr<IServiceVarnholt>> TServicesApplication::Services(TypeGenreService AGenreService,
                                                                   TypePriorite APriorite) {
  return GListes ? Liste(AGenreService, APriorite) : TListe();
}

}  // namespace kvo
