#include "core/persistence/NetBase.h"

#include <QDir>
#include <QFileInfo>

#include "app/base/InformationApplication.h"
#include "core/containers/AssociationStringCardinal.h"
#include "core/containers/AssociationStringObject.h"
#include "core/objects/Convertisseurs.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/tables/BaseXi.h"
#include "core/tables/VerificationTables.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/FichiersBase.h"
#include "core/persistence/NetDonnee.h"
#include "core/persistence/NetFichier.h"
#include "core/persistence/NetXi.h"
#include "core/persistence/NotifiantReseau.h"
#include "core/persistence/ProxiesServicesInvocables.h"

namespace kvo {

TNetBase::TNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TClass AFormatterClass,
                   IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
                   TMulticastEventsManager* AGestionnaireEvenementsExterne, TCreateControleBase ANetControleBaseClass,
                   TSessionDeTravailClass ASessionDeTravailClass)
    : TObjetInterfacable(false),
      FGestionnaireEvenementsExterne(AGestionnaireEvenementsExterne),
      FGestionnaireEvenements(Create<TMulticastEventsManager>()),
      FSessionDeTravailClass(ASessionDeTravailClass ? ASessionDeTravailClass
                                                    : &CreerSessionDeTravail<TNetSessionDeTravail>),
      FNetControleBaseClass(ANetControleBaseClass),
      FEtatsBase(AEtatsBase),
      FFormatterClass(AFormatterClass),
      FBaseXi(ABaseXi),
      FPersonnalisationNetBase(std::move(APersonnalisationNetBase)),
      FRangBase(AIBase),
      FNetDonnees(Create<TAssociationStringObject>(true, false)) {
  if (FPersonnalisationNetBase) FPersonnalisationNetBase->GetListeNetFormatterClass(FListeNetFormatterClass);
  FNetFichiers.reserve(100);
}

void TNetBase::AfterConstruction() {
  inherited::AfterConstruction();
  // The control file's own class makes it; a base without one cannot exist.
  if (!FNetControleBaseClass) throw EAbstractError(MessageRtl(TMessageRtl::ErreurAbstraite));
  FDelegueControleBase = FNetControleBaseClass(this, FFormatterClass);
  FDelegueControleBase->SetListeNetFormatterClass(FListeNetFormatterClass);
  FNetFichiers.push_back(FDelegueControleBase);
  FDelegueFichierParametres = FDelegueControleBase;
  // The database object given at creation is assigned through the virtual
  // hook, so that descendants see it.
  TBaseXi* baseXi = std::exchange(FBaseXi, nullptr);
  AffecterBaseXi(baseXi);
}

void TNetBase::BeforeDestruction() {
  inherited::BeforeDestruction();
  FreeAndNil(FConvertisseurs);
  // The database object outlives this base: it must not keep lists freed here.
  TListeProxiesServicesInvocables* locaux = std::exchange(FProxiesServicesLocaux, nullptr);
  TListeProxiesServicesInvocables* distants = std::exchange(FProxiesServicesDistants, nullptr);
  FVerrousServicesLocaux = 0;
  MettreAJourProxies();
  if (locaux) locaux->Free();
  if (distants) distants->Free();
  SetDelegueVerifiable(nullptr);
  OublierNetDonnees();
  if (FDelegueSessionDeTravail) FreeAndNil(FDelegueSessionDeTravail);
  FDelegueFichierParametres = nullptr;
  FDelegueControleBase = nullptr;
  if (FNetDonnees) FreeAndNil(FNetDonnees);
  ReduireNetFichiers(0);
  if (FNotifiantReseau) FreeAndNil(FNotifiantReseau);
  AffecterBaseXi(nullptr);
  DeclencherEvenement(TypeEvenementNetBase::evt_DestructionBase);
}

TNetBase::~TNetBase() = default;

bool TNetBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (ChercherDansTable(AIID, AObj)) return true;
  if (AIID == ISessionDeTravail::IID) return SessionDeTravail()->ChercherInterface(AIID, AObj);
  if (FDelegueControleBase && (AIID == IControleBase::IID || AIID == INetFichierParametres::IID))
    return FDelegueControleBase->ChercherInterface(AIID, AObj);
  if (FVerifiable && AIID == IVerifiable::IID) return FVerifiable->ChercherInterface(AIID, AObj);
  return false;
}

// --- copies

TNetBase* TNetBase::CreateCopie() {
  const auto* classe = dynamic_cast<const TClasseNetBase*>(&ClassType());
  KVO_ASSERT(classe, "classe de base sans constructeur de copie");
  TypeEtatsBase etats;
  etats.Inclure(TypeEtatBase::ebCopieNonProprietaire);
  TNetBase* copie = classe->CreerNetBase(FRangBase, FBaseXi, etats, FFormatterClass, nullptr,
                                         FGestionnaireEvenementsExterne, FNetControleBaseClass, FSessionDeTravailClass);
  try {
    copie->SetGestionnaireResultatVerrouillageFichiers(FGestionnaireResultatVerrouillageFichiers);
    copie->AffecterListeNetFormatterClass(FListeNetFormatterClass);
    copie->CopierDepuisNetBase(this);
  } catch (...) {
    copie->Free();
    throw;
  }
  return copie;
}

void TNetBase::CopierDepuisNetBase(TNetBase* ANetBaseSource) {
  CopierProprietesDepuis(ANetBaseSource);
  SetVersion(ANetBaseSource->Version(), false);
  Owned<TAssociationStringObject> infos(Create<TAssociationStringObject>(true, false));
  ANetBaseSource->SauverInfos(infos.get());
  RestaurerInfos(infos.get());
}

void TNetBase::CopierProprietesDepuis(TNetBase* ANetBaseSource) { FProduitLu = ANetBaseSource->ProduitLu(); }

void TNetBase::SauverInfos(TAssociationStringObject* AInfos) {
  for (TCustomNetTable* t : FNetTables) t->SauverInfos(AInfos);
}

void TNetBase::RestaurerInfos(TAssociationStringObject* AInfos) {
  for (TCustomNetTable* t : FNetTables) t->RestaurerInfos(AInfos);
}

// --- states

void TNetBase::ActiverEtatBase(TypeEtatBase AEtatBase) {
  if (FEtatsBase.Contient(AEtatBase)) return;
  // Told first: the tables still see the former states.
  for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables)) t->NotifierEntreeEtatBase(AEtatBase);
  FEtatsBase.Inclure(AEtatBase);
  if (AEtatBase == TypeEtatBase::ebEnEnvoiPartiel)
    for (TNetFichier* f : FNetFichiers)
      if (IPtr<IEnvoiPartiel> e = Supports<IEnvoiPartiel>(f)) e->SetEnvoiPartiel(true);
}

void TNetBase::DesactiverEtatBase(TypeEtatBase AEtatBase) {
  if (!FEtatsBase.Contient(AEtatBase)) return;
  FEtatsBase.Exclure(AEtatBase);
  if (AEtatBase == TypeEtatBase::ebEnEnvoiPartiel)
    for (TNetFichier* f : FNetFichiers)
      if (IPtr<IEnvoiPartiel> e = Supports<IEnvoiPartiel>(f)) e->SetEnvoiPartiel(false);
  // Told last: the tables see the new states.
  for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables)) t->NotifierSortieEtatBase(AEtatBase);
}

// --- the database object and its proxies

void TNetBase::AffecterBaseXi(TBaseXi* ABaseXi) {
  // The database object left behind no longer routes to this base's lists.
  if (FBaseXi && FBaseXi != ABaseXi && !FEtatsBase.Contient(TypeEtatBase::ebCopieNonProprietaire))
    TSetupBaseXi::SetListeProxies(FBaseXi, nullptr);
  FBaseXi = ABaseXi;
  MettreAJourProxies();
}

void TNetBase::MettreAJourProxies() {
  FProxiesServicesPersistance = FProxiesServicesDistants ? FProxiesServicesDistants : FProxiesServicesLocaux;
  // A copy never routes the proxies of a database object it does not own.
  if (!FBaseXi || FEtatsBase.Contient(TypeEtatBase::ebCopieNonProprietaire)) return;
  TSetupBaseXi::SetListeProxies(FBaseXi,
                                FVerrousServicesLocaux > 0 ? FProxiesServicesLocaux : FProxiesServicesPersistance);
}

void TNetBase::SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe) {
  if (AListe != FProxiesServicesLocaux) {
    TListeProxiesServicesInvocables* ancienne = std::exchange(FProxiesServicesLocaux, AListe);
    MettreAJourProxies();
    if (ancienne) ancienne->Free();
    return;
  }
  MettreAJourProxies();
}

void TNetBase::SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe) {
  if (AListe != FProxiesServicesDistants) {
    TListeProxiesServicesInvocables* ancienne = std::exchange(FProxiesServicesDistants, AListe);
    MettreAJourProxies();
    if (ancienne) ancienne->Free();
    return;
  }
  MettreAJourProxies();
}

void TNetBase::VerrouillerServicesLocaux() {
  ++FVerrousServicesLocaux;
  MettreAJourProxies();
}

void TNetBase::DeverrouillerServicesLocaux() {
  if (FVerrousServicesLocaux > 0) --FVerrousServicesLocaux;
  MettreAJourProxies();
}

// --- stored units

TNetXi* TNetBase::AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTableXi, const QString& ANomNetXi,
                               const QString& ASuffixe) {
  if (!AClasseNetXi) return nullptr;
  TXiClientServeur_* table = FBaseXi && AClasseTableXi ? FBaseXi->TableDeClasse(*AClasseTableXi) : nullptr;
  TNetXi* netXi = AClasseNetXi(this, ANomNetXi, table, FBaseXi);
  // The table reaches the converters through its base (Convertisseurs()).
  try {
    AttacherNetDonnee(ASuffixe, netXi);
  } catch (...) {
    if (NetDonnee(netXi->NomDonnee()) != netXi) netXi->Free();
    throw;
  }
  return netXi;
}

void TNetBase::AttacherNetDonnee(const QString& ASuffixe, TCustomNetDonnee* ANetDonnee) {
  TNetFichier* fichier = nullptr;
  for (TNetFichier* f : FNetFichiers)
    if (f->Suffixe().compare(ASuffixe, Qt::CaseInsensitive) == 0) {
      fichier = f;
      break;
    }
  if (!fichier) {
    fichier = Create<TNetFichier>(this, ASuffixe, FFormatterClass);
    fichier->SetListeNetFormatterClass(FListeNetFormatterClass);
    fichier->SetNomFichier(FNomBase, false);
    FNetFichiers.push_back(fichier);
  }
  if (!ANetDonnee) return;
  EnregistrerNetDonnee(ANetDonnee);
  fichier->AjouterNetDonnee(ANetDonnee);
}

void TNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee) {
  if (!ANetDonnee) return;
  // A second unit under the same name would leave the first one owned by
  // nobody while its file still lists it.
  if (FNetDonnees->CleEstPresente(ANetDonnee->NomDonnee()))
    throw EListError(Format(QStringLiteral("Donnée %s déjà déclarée"), {ANetDonnee->NomDonnee()}));
  FNetDonnees->SetValeur(ANetDonnee->NomDonnee(), ANetDonnee);
  if (ANetDonnee->Is<TCustomNetTable>()) {
    FNetTables.push_back(static_cast<TCustomNetTable*>(ANetDonnee));
    FNbNetTables = int32_t(FNetTables.size());
  }
}

TCustomNetDonnee* TNetBase::GetNetDonnee(const QString& ANom) {
  QString nom = ANom;
  if (FTranslateurNomNetDonnee) FTranslateurNomNetDonnee->TraduireNomNetDonnee(ANom, FVersionLue, nom);
  return NetDonnee(nom);
}

TNetXi* TNetBase::ChercherNetXi(const QString& ANom) {
  QString nom = ANom;
  if (FTranslateurNomNetDonnee) FTranslateurNomNetDonnee->TraduireNomNetDonnee(ANom, FVersionLue, nom);
  for (TCustomNetTable* t : FNetTables)
    if (t->NomDonnee() == nom && t->Is<TNetXi>()) return static_cast<TNetXi*>(t);
  return nullptr;
}

TCustomNetDonnee* TNetBase::NetDonnee(const QString& ANom) const {
  return FNetDonnees ? static_cast<TCustomNetDonnee*>(FNetDonnees->GetValeur(ANom)) : nullptr;
}

void TNetBase::OublierNetDonnees() {
  FNetTables.clear();
  FNbNetTables = 0;
  if (FNetDonnees) FNetDonnees->Vider();
}

void TNetBase::ReduireNetFichiers(int32_t ANombre) {
  while (int32_t(FNetFichiers.size()) > std::max(ANombre, 0)) {
    TNetFichier* f = FNetFichiers.back();
    FNetFichiers.pop_back();
    if (f == FDelegueControleBase) {
      FDelegueControleBase = nullptr;
      FDelegueFichierParametres = nullptr;
    }
    f->Free();
  }
}

TNetFichier* TNetBase::NetFichier(int32_t AIndice) const {
  return AIndice >= 0 && AIndice < NbNetFichiers() ? FNetFichiers[std::size_t(AIndice)] : nullptr;
}

int32_t TNetBase::IndiceNetFichier(TNetFichier* ANetFichier) const {
  for (std::size_t i = 0; i < FNetFichiers.size(); ++i)
    if (FNetFichiers[i] == ANetFichier) return int32_t(i);
  return -1;
}

TCustomNetTable* TNetBase::NetTable(int32_t AIndice) const {
  return AIndice >= 0 && AIndice < FNbNetTables ? FNetTables[std::size_t(AIndice)] : nullptr;
}

int32_t TNetBase::IndiceNetTable(TCustomNetTable* ANetTable) const {
  for (std::size_t i = 0; i < FNetTables.size(); ++i)
    if (FNetTables[i] == ANetTable) return int32_t(i);
  return -1;
}

int32_t TNetBase::NbNetDonnees() const { return FNetDonnees ? FNetDonnees->NombreCouples() : 0; }

TAssociationStringCardinal* TNetBase::GetNombreArticlesParTable() const {
  // A table without article reads as 0 like an absent name.
  auto* resultat = Create<TAssociationStringCardinal>(0u, false);
  for (TCustomNetTable* t : FNetTables) resultat->SetValeur(t->NomDonnee(), uint32_t(t->GetNombreArticles()));
  return resultat;
}

// --- versions

void TNetBase::GetVersionEcriture(TypeVersion& AVersion) {
  AVersion = TypeVersion{};
  if (IPtr<IInformationApplication> info = GetInformationApplication()) AVersion = info->GetVersion();
}

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AEstVersionLue) {
  const bool memesUnites = TypeVersion::EgaleA(AVersion, FVersion, 3);
  FVersion = AVersion;
  if (AEstVersionLue) FVersionLue = AVersion;
  if (memesUnites) return;
  TypeVersion ecriture;
  GetVersionEcriture(ecriture);
  // Kept until the base is freed: the units declared afterwards for the
  // writing version receive it too.
  if (!TypeVersion::EgaleA(AVersion, ecriture, 4)) {
    FreeAndNil(FConvertisseurs);
    FConvertisseurs = Create<TDictionnaireConvertisseurs>();
  }
  RedeclarerNetDonnees();
}

void TNetBase::RedeclarerNetDonnees() {
  if (TypeVersion::EgaleA(FVersion, TypeVersion{}, 3)) {
    OublierNetDonnees();
    ReduireNetFichiers(1);
    FVersionLue = TypeVersion{};
    return;
  }
  Owned<TAssociationStringObject> infos(Create<TAssociationStringObject>(true, false));
  SauverInfos(infos.get());
  OublierNetDonnees();
  ReduireNetFichiers(1);
  DeclarerNetDonnees();
  FaireApresDeclarationNetDonnees();
  RestaurerInfos(infos.get());
}

// --- name

bool TNetBase::SetNomBase(const QString& ANomBase) {
  if (FNetFichiers.empty()) return false;
  TNetFichier* controle = FNetFichiers.front();
  const QString ancienNom = controle->NomFichier();
  // A bare name is taken in the current folder; a name with a folder is kept.
  const QString nomComplet =
      ANomBase.contains(QLatin1Char('/')) ? ANomBase : QDir::current().absoluteFilePath(ANomBase);
  if (controle->SetNomFichier(nomComplet, true)) {
    controle->SetNomFichier(ancienNom, false);
    return false;
  }
  bool resultat = true;
  for (std::size_t i = 1; i < FNetFichiers.size(); ++i)
    // The same folder as the control file, even when the current folder changes later.
    if (FNetFichiers[i]->SetNomFichier(nomComplet, false)) resultat = false;
  if (!resultat) return false;
  const QString ancienneBase = std::exchange(FNomBase, controle->NomFichier());
  if (FNomBase != ancienneBase) DeclencherEvenement(TypeEvenementNetBase::evt_NomBaseChange);
  return true;
}

void TNetBase::AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass> AListe) {
  FListeNetFormatterClass = std::move(AListe);
  for (TNetFichier* f : FNetFichiers) f->SetListeNetFormatterClass(FListeNetFormatterClass);
}

IPtr<IGestionResultatVerrouillageFichier> TNetBase::GestionnaireResultatVerrouillageFichiers() const {
  return FGestionnaireResultatVerrouillageFichiers;
}

void TNetBase::SetGestionnaireResultatVerrouillageFichiers(IPtr<IGestionResultatVerrouillageFichier> AGestionnaire) {
  FGestionnaireResultatVerrouillageFichiers = std::move(AGestionnaire);
}

// --- identifier

void TNetBase::NouvelIdentifiantBase() { FIdentifiantBase = TVHFactoryGUID::CreateGUID(); }

QString TNetBase::IdentifiantBase() const {
  return FEtatsBase.Contient(TypeEtatBase::ebIdentifiantBaseNul) ? QString() : FIdentifiantBase;
}

// --- opening and closing

void TNetBase::OuvrirBase() {
  if (FBaseXi) FBaseXi->Vider();
  for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables)) {
    IPtr<IErreur> erreur;
    t->OuvrirTable(erreur);
  }
  if (!FEtatsBase.Contient(TypeEtatBase::ebEnChargementDepuisStream) && FPersonnalisationNetBase)
    FPersonnalisationNetBase->SurOuvertureBase(this);
}

void TNetBase::FermerBase() {
  if (FBaseXi && FGestionnaireEvenementsExterne) NotifierOpenClose(TypeOperationOuverture::cNotifAvantFermeture);
  if (FPersonnalisationNetBase) FPersonnalisationNetBase->SurFermetureBase(this);
  FEtatsBase.Exclure(TypeEtatBase::ebBaseChargee);
  DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
  if (FProxiesServicesLocaux) FProxiesServicesLocaux->Vider();
  if (FProxiesServicesDistants) FProxiesServicesDistants->Vider();
  if (FBaseXi) {
    FBaseXi->Vider();
    if (FGestionnaireEvenementsExterne) NotifierOpenClose(TypeOperationOuverture::cNotifApresFermeture);
  }
  for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables)) {
    IPtr<IErreur> erreur;
    t->FermerTable(erreur);
  }
}

void TNetBase::DeclencherEvenement(TypeEvenementNetBase AEvenement) {
  FGestionnaireEvenements->Event<TEvenementNetBase>().Invoke(this, AEvenement);
}

void TNetBase::NotifierOpenClose(TypeOperationOuverture AOperation) {
  if (FGestionnaireEvenementsExterne)
    FGestionnaireEvenementsExterne->Event<TNotifOpenCloseBaseXi>().Invoke(FBaseXi, AOperation);
}

// --- server treatment

bool TNetBase::CommencerTraitementServeur() {
  if (FTraitementEnCours) return false;
  FTraitementEnCours = true;
  if (FNotifiantReseau) FNotifiantReseau->CommencerTraitementReseau();
  return true;
}

void TNetBase::TerminerTraitementServeur() {
  FTraitementEnCours = false;
  if (FNotifiantReseau) FNotifiantReseau->TerminerTraitementReseau();
  try {
    for (TNetFichier* f : std::vector<TNetFichier*>(FNetFichiers))
      if (f->NecessiteFlush()) f->Flush();
  } catch (const EExceptionEcritureFichierPhysique&) {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEntree(QStringLiteral("Base"), QStringLiteral("Anomalie"),
                       QStringLiteral("Erreur écriture fichier : fermeture base"), QStringLiteral("Flush en erreur"), 1);
    FermerBase();
    throw EExceptionArretServeurNecessaire(QStringLiteral("Erreur écriture fichier : Flush"));
  }
}

// --- delegates

TNetSessionDeTravail* TNetBase::SessionDeTravail() {
  if (!FDelegueSessionDeTravail)
    FDelegueSessionDeTravail = FSessionDeTravailClass(FGestionnaireEvenements.get(), FDelegueControleBase, this);
  return FDelegueSessionDeTravail;
}

bool TNetBase::GetEstModifiee() const {
  return FDelegueSessionDeTravail && FDelegueSessionDeTravail->GetSessionModifiee();
}

void TNetBase::CreerNotifiantReseau(int32_t ASeuil, int32_t ANbNotifications, int32_t AAutorisationsSpeciales) {
  if (FNotifiantReseau) FreeAndNil(FNotifiantReseau);
  FNotifiantReseau = Create<TNetNotifiantReseau>(ASeuil, AAutorisationsSpeciales, ANbNotifications);
}

void TNetBase::SetDelegueVerifiable(TVerificateurBase* AVerifiable) {
  if (AVerifiable == FVerifiable) return;
  if (FVerifiable) {
    TSingletonVerifiables::Enlever(static_cast<IVerifiable*>(FVerifiable));
    FreeAndNil(FVerifiable);
  }
  FVerifiable = AVerifiable;
  if (FVerifiable) TSingletonVerifiables::Ajouter(static_cast<IVerifiable*>(FVerifiable));
}

// --- hooks

bool TNetBase::ChoixFichierEnregistrerSous(const QString& AInitialDir, QString& ANomFichier,
                                           bool& AAvecSuppressionFichiersResiduels) {
  ANomFichier.clear();
  AAvecSuppressionFichiersResiduels = false;
  return false;
}

bool TNetBase::DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACauseAbandonLecture,
                                                     const TypeVersion& AVersionLue, QString& AMessage,
                                                     QString& ATitre) {
  AMessage.clear();
  ATitre.clear();
  return false;
}

void TNetBase::SauverArticlesCourants() {
  for (TCustomNetTable* t : FNetTables) t->SauverArticleCourant();
}

void TNetBase::RestaurerArticlesCourants(int32_t AXiDbgDeltaProfondeur) {
  for (TCustomNetTable* t : FNetTables) t->RestaurerArticleCourant();
}

void TNetBase::NotifierDestructionNetFichier(TNetFichier* ANetFichier) {}

void TNetBase::GestionCommande(TCommandeModification* ACommandeModification, bool AForcerEcriture) {
  if (ACommandeModification) ACommandeModification->Free();
}

}  // namespace kvo
