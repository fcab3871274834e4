#include "core/persistence/NetBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/containers/AssociationStringCardinal.h"
#include "core/containers/AssociationStringObject.h"
#include "core/containers/CompresseurZip.h"
#include "core/objects/BinaryFormatter.h"
#include "core/objects/Convertisseurs.h"
#include "core/objects/I_DisqueInfos.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/I_Registre.h"
#include "core/objects/Traduction.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/CompactageNetBase.h"
#include "core/persistence/FichierReseau.h"
#include "core/persistence/FichiersBase.h"
#include "core/persistence/NetControleBase.h"
#include "core/persistence/NetDonnee.h"
#include "core/persistence/NetFichier.h"
#include "core/persistence/NetXi.h"
#include "core/persistence/NotifiantReseau.h"
#include "core/persistence/ProxiesServicesInvocables.h"
#include "core/rtl/Assertions.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/rtl/StringList.h"
#include "core/tables/BaseXi.h"
#include "core/tables/VerificationTables.h"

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

void TNetBase::RemplacerListeProxies(TListeProxiesServicesInvocables*& AChamp, TListeProxiesServicesInvocables* AListe) {
  // The routing moves to the new list before the old one is freed.
  TListeProxiesServicesInvocables* ancienne = std::exchange(AChamp, AListe);
  MettreAJourProxies();
  if (ancienne && ancienne != AListe) ancienne->Free();
}

void TNetBase::SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe) {
  RemplacerListeProxies(FProxiesServicesLocaux, AListe);
}

void TNetBase::SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe) {
  RemplacerListeProxies(FProxiesServicesDistants, AListe);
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
      j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                         QStringLiteral("Flush en erreur"), QStringLiteral("Erreur écriture fichier : fermeture base"));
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

// --- creating and saving ---

namespace kvo {

namespace {

bool MemeNomFichier(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// Whether two names differ only by their extension (ignoring case).
bool DiffereParExtensionSeulement(const QString& A, const QString& B) {
  return MemeNomFichier(TFichiersBase::NomBaseSansExtension(A), TFichiersBase::NomBaseSansExtension(B)) &&
         !MemeNomFichier(A, B);
}

// The extra files of a base: every file found by name with the options,
// less the base's own files.
QStringList ChercherAnnexes(TNetBase* ABase, const TNetBase::TOptionsFichiersAnnexes& AOptions) {
  QStringList propres;
  for (int32_t i = 0; i < ABase->NbNetFichiers(); ++i) propres << ABase->NetFichier(i)->NomFichier();
  Owned<TStringList> liste(TFichiersBase::ChercherFichiersBase(ABase->NomBase(), AOptions.Extensions, &propres,
                                                               AOptions.AvecFichiersUtilisateurs,
                                                               AOptions.ExclureListees));
  QStringList resultat;
  for (int i = 0; i < liste->Count(); ++i) resultat << liste->Strings(i);
  return resultat;
}

void RetirerNoms(QStringList& AListe, const QStringList& ANoms) {
  for (const QString& n : ANoms)
    AListe.removeIf([&](const QString& AElement) { return MemeNomFichier(AElement, n); });
}

}  // namespace

TNetBase::TOptionsFichiersAnnexes TNetBase::TOptionsFichiersAnnexes::ParDefaut() {
  TOptionsFichiersAnnexes o;
  o.Extensions = TFichiersBase::ExtensionsIgnorees();
  return o;
}

IPtr<IErreur> TNetBase::CreerBaseMemoire(IParametrageCreationBase* AParametrageCreationBase,
                                         bool AUniquementEnMemoire) {
  TypeVersion ecriture;
  GetVersionEcriture(ecriture);
  if (FListeNetFormatterClass)
    if (TNetFormatterClass classe = FListeNetFormatterClass->GetNetFormatterEcriture())
      FProduitLu = classe->GetProduitVarnholt();
  SetVersion(ecriture, true);
  try {
    OuvrirBase();
    if (AParametrageCreationBase) AParametrageCreationBase->ParametrerCreationBase(this);
    for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables)) t->ConfigurationSurCreationBase();
    for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables)) t->GererArticlesInitiaux(false);
    InitialiserInfosUtilisateur();
    if (AUniquementEnMemoire) {
      FEtatsBase.Inclure(TypeEtatBase::ebBaseChargee);
      DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
      DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
      DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    FermerBase();
    throw;
  }
  return nullptr;
}

IPtr<IErreur> TNetBase::CreerBaseAvecFichiers(const QString& ANomFichierControle,
                                              const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                              IParametrageCreationBase* AParametrageCreationBase,
                                              IProgression* AProgression, uint8_t AGenreUtilisateur,
                                              uint32_t AIdentUtilisateur,
                                              IGestionResultatVerrouillageFichier* AGestionnaire) {
  SetNomBase(ANomFichierControle);
  CreerBaseMemoire(AParametrageCreationBase, false);
  CreerFichiersBase(ANomFichierControle, AStrategiesOuverture, AProgression, AGenreUtilisateur, AIdentUtilisateur,
                    AGestionnaire);
  return nullptr;
}

IPtr<IErreur> TNetBase::CreerFichiersBase(const QString& ANomFichierControle,
                                          const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                          IProgression* AProgression, uint8_t AGenreUtilisateur,
                                          uint32_t AIdentUtilisateur,
                                          IGestionResultatVerrouillageFichier* AGestionnaire) {
  ActiverEtatBase(TypeEtatBase::ebEnCreation);
  auto finCreation = Finally([&] { DesactiverEtatBase(TypeEtatBase::ebEnCreation); });
  try {
    SetNomBase(ANomFichierControle);
    std::vector<TypeModeOuvertureFichier> strategies =
        AStrategiesOuverture.empty() ? GetStrategiesOuvertureParDefaut() : AStrategiesOuverture;
    VerrouillerFichiers(strategies, TypeOptionsVerrouillage{}, AGestionnaire);
    if (AProgression) {
      AProgression->SetChangeTitre(Format("Création de la base %s", {FNomBase}));
      AProgression->Afficher();
    }
    SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, nullptr,
                                         TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, AGestionnaire);
    // The new base is read back from the files just written.
    PreparerProgressionLecture(AProgression);
    OuvrirBase();
    PreparerChargement(TypeOptionsChargements{});
    LireBase(nullptr, AProgression);
    if (GererInfosUtilisateur(true))
      ChargerInfosUtilisateurDepuisFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    ControlerApresLecture();
    TerminerChargement(FVersion, TypeOptionsChargements{}, AProgression);
    SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, nullptr,
                                         TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere, AGestionnaire);
    MemoriserBaseRecente();
    DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
    DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  } catch (...) {
    FermerBaseAvecGestionParamUser(false, 0, 0, nullptr);
    ReInitialiserBaseChargee();
    throw;
  }
  return nullptr;
}

void TNetBase::MemoriserBaseRecente() { AjouterBaseRecente(FNomBase); }

bool TNetBase::SupprimerFichiersObsoletes(const QStringList& AListe) {
  bool tous = true;
  for (const QString& nom : AListe)
    if (QFileInfo::exists(nom) && !QFile::remove(nom)) tous = false;
  return tous;
}

void TNetBase::EcrireBase(IFormatter* AFormatter, IProgression* AProgression,
                          IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  IPtr<IErreur> arbre;
  const QString parent = QStringLiteral("Erreur écriture base");
  const bool propresFichiers = AFormatter == nullptr;
  bool ecritureActivee = false;
  auto fin = Finally([&] {
    if (ecritureActivee) DesactiverEtatBase(TypeEtatBase::ebEcritureDansFichierBase);
  });
  try {
    if (propresFichiers) {
      DesactiverEtatBase(TypeEtatBase::ebEnConversion);
      if (!FFichiersObsoletes.isEmpty()) {
        SupprimerFichiersObsoletes(FFichiersObsoletes);
        FFichiersObsoletes.clear();
      }
      ActiverEtatBase(TypeEtatBase::ebEcritureDansFichierBase);
      ecritureActivee = true;
      NouvelIdentifiantBase();
      // Files other than the control file that are not open are opened, or
      // created when they must be written.
      TypeOptionsVerrouillage options;
      options.Inclure(TypeOptionVerrouillage::ov_PasControleBase);
      options.Inclure(TypeOptionVerrouillage::ov_SeulementPasVerrouille);
      VerrouillerFichiers({FModeOuvertureFichier}, options, AGestionnaire);
    }
    if (AProgression) {
      AProgression->SetValeur(0);
      AProgression->SetValeurMax(NbNetFichiers() + NbNetTables());
    }
    for (TNetFichier* f : std::vector<TNetFichier*>(FNetFichiers)) {
      IPtr<IErreur> erreur;
      f->Ecrire(AFormatter, AProgression, erreur, true);
      AjouterSousErreur(erreur.get(), arbre, parent);
      if (AProgression) AProgression->Progresser();
    }
    if (ISessionDeTravail* session = SessionDeTravail()) session->ReInitialiserSession();
  } catch (const EExceptionNet& e) {
    IPtr<IErreur> porte = Supports<IErreur>(const_cast<EExceptionNet&>(e).GetResultat());
    AjouterSousErreur(porte ? porte.get() : TErreur::Creer(e.Message()).get(), arbre, parent);
    throw EExceptionEcritureFichier(IPtr<IResultat>(arbre));
  } catch (const Exception& e) {
    AjouterSousErreur(TErreur::Creer(e.Message()).get(), arbre, parent);
    throw EExceptionEcritureFichier(IPtr<IResultat>(arbre));
  } catch (const std::exception& e) {
    AjouterSousErreur(TErreur::Creer(QString::fromUtf8(e.what())).get(), arbre, parent);
    throw EExceptionEcritureFichier(IPtr<IResultat>(arbre));
  }
  AErreur = arbre;
}

IPtr<IErreur> TNetBase::SauvegarderBaseAvecInfosUtilisateurs(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                             IProgression* AProgression,
                                                             TypeOptionGestionInfosUtilisateurs AOption,
                                                             IGestionResultatVerrouillageFichier* AGestionnaire) {
  if (AProgression) AProgression->SetChangeTitre(QStringLiteral("Enregistrement base en cours"));
  IPtr<IErreur> erreur;
  EcrireBase(nullptr, AProgression, AGestionnaire, erreur);
  if (AOption == TypeOptionGestionInfosUtilisateurs::oguForcerEcriture ||
      (AOption == TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere && GererInfosUtilisateur(false))) {
    // The base is saved: a user's settings that cannot be written are not worth failing for.
    try {
      SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const Exception&) {
    }
  }
  return erreur;
}

void TNetBase::FermerBaseAvecGestionParamUser(bool AEcrireParametresUtilisateur, uint8_t AGenreUtilisateur,
                                              uint32_t AIdentUtilisateur, IProgression* AProgression) {
  if (AEcrireParametresUtilisateur && GererInfosUtilisateur(false)) {
    try {
      SauvegarderInfosUtilisateurDansFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const Exception&) {
    }
  }
  FermerBase();
}

void TNetBase::EnregistrerSous(const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                               IProgression* AProgression, IPtr<IErreur>& AErreur,
                               IGestionResultatVerrouillageFichier* AGestionnaire,
                               const TInfosFichierEnregistrerSous* AInfos, const TOptionsFichiersAnnexes& AOptions,
                               uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur) {
  AErreur = nullptr;
  const bool obsoletesEnAttente = !FFichiersObsoletes.isEmpty();
  Owned<TNetBase> copie(CreateCopie());
  copie->ActiverEtatBase(TypeEtatBase::ebCopiePourEnregistrerSous);
  const QString ancienNom = FNomBase;
  const QString ancienFichierUtilisateur =
      TFichiersBase::GetNomFichierInfosUtilisateur(ancienNom, AGenreUtilisateur, AIdentUtilisateur);
  QStringList annexes = ChercherAnnexes(this, AOptions);
  const std::vector<TypeModeOuvertureFichier> strategies =
      AStrategiesOuverture.empty() ? copie->GetStrategiesOuvertureParDefaut() : AStrategiesOuverture;

  const bool choixUtilisateur = !AInfos || AInfos->FChoixUtilisateur;
  QString cible;
  bool supprimerResiduels = false;
  bool changementNom = false;
  bool extensionSeulement = false;
  for (;;) {
    if (choixUtilisateur) {
      if (!ChoixFichierEnregistrerSous(AInfos ? AInfos->FInitialDir : QString(), cible, supprimerResiduels))
        throw EExceptionAbandonUtilisateur();
    } else {
      cible = AInfos->FNomFichierControle;
      supprimerResiduels = AInfos->FSuppressionFichiersResiduels;
    }
    if (MemeNomFichier(cible, ancienNom)) break;  // a plain save
    changementNom = true;
    extensionSeulement = DiffereParExtensionSeulement(cible, ancienNom);
    try {
      copie->SetNomBase(cible);
      copie->VerrouillerFichiers(strategies, TypeOptionsVerrouillage{}, AGestionnaire);
      if (supprimerResiduels) {
        copie->FermerFichiers();
        copie->SupprimerBase();
        copie->VerrouillerFichiers(strategies, TypeOptionsVerrouillage{}, AGestionnaire);
      }
      // A handler that raises nothing leaves the files closed on failure.
      if (!copie->NetFichier(0)->FichierOuvert())
        throw EExceptionVerrouillageFichier(Format("Impossible de créer le fichier %s", {copie->NomBase()}));
      break;
    } catch (const Exception&) {
      if (!choixUtilisateur) throw;
      copie->FermerFichiers();
    }
  }

  if (changementNom) {
    ActiverEtatBase(TypeEtatBase::ebEnEnregistrerSous);
  }
  auto fin = Finally([&] { DesactiverEtatBase(TypeEtatBase::ebEnEnregistrerSous); });
  if (changementNom) {
    if (extensionSeulement && obsoletesEnAttente) FFichiersObsoletes << ancienNom;
    // The old files are released only now, and the copy's open files pass to
    // the base without ever being closed: the new name stays locked.
    FermerFichiers();
    SetNomBase(copie->NomBase());
    FModeOuvertureFichier = copie->ModeOuvertureFichier();
    for (int32_t i = 0; i < NbNetFichiers() && i < copie->NbNetFichiers(); ++i)
      FNetFichiers[size_t(i)]->AdopterFichier(copie->NetFichier(i)->LacherFichier());
    if (obsoletesEnAttente) {
      RetirerNoms(annexes, FFichiersObsoletes);
      if (!extensionSeulement) FFichiersObsoletes.clear();
    }
  }

  if (AProgression) AProgression->Afficher();
  auto masquer = Finally([&] {
    if (AProgression) AProgression->Masquer();
  });
  // The save's own error is the answer: a save-as that could not write the
  // base must not be reported as done.
  AErreur = SauvegarderBaseAvecInfosUtilisateurs(AGenreUtilisateur, AIdentUtilisateur, AProgression,
                                                 TypeOptionGestionInfosUtilisateurs::oguEcritureSiGere,
                                                 AGestionnaire);
  if (changementNom && !obsoletesEnAttente) {
    if (GererInfosUtilisateur(false)) RetirerNoms(annexes, {ancienFichierUtilisateur});
    IPtr<IErreur> erreurCopie;
    TFichiersBase::CopierFichiersEtAnnexes(ancienNom, FNomBase, erreurCopie, &annexes, nullptr);
    if (!AErreur) AErreur = erreurCopie;
  }
  if (changementNom) {
    FaireApresEnregistrerSous(ancienNom, AProgression);
    MemoriserBaseRecente();
  }
}

IPtr<IErreur> TNetBase::EnregistrerUneCopieSous(const QString& ANomFichierComplet, bool ASupprimerFichiersResiduels) {
  if (MemeNomFichier(ANomFichierComplet, FNomBase))
    return TErreur::Creer(QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source"));
  try {
    QString message;
    if (!LeDisqueEstPret(ANomFichierComplet, false, &message)) return TErreur::Creer(message);
    IPtr<IErreur> erreur;
    Owned<TNetBase> copie(CreateCopie());
    bool reussite = false;
    // Only the files this copy created are deleted, while still held: an
    // existing target is replaced whole by a complete write or not at all,
    // and one held by another program is left to it.
    auto fin = Finally([&] {
      for (int32_t i = 0; i < copie->NbNetFichiers(); ++i) {
        TNetFichier* f = copie->NetFichier(i);
        if (!reussite && f->FichierCree()) f->SupprimerFichier();
        f->FermerFichier();
      }
    });
    copie->SetNomBase(ANomFichierComplet);
    if (ASupprimerFichiersResiduels && !copie->SupprimerBase())
      return TErreur::Creer(QStringLiteral("Impossible de supprimer les fichiers de meme nom avant écriture"));
    for (int32_t i = 0; i < copie->NbNetFichiers(); ++i) {
      erreur = copie->NetFichier(i)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture);
      if (erreur) return erreur;
    }
    copie->NouvelIdentifiantBase();
    // A copy whose write failed is no copy: its error is the answer.
    for (int32_t i = 0; i < copie->NbNetFichiers(); ++i) {
      IPtr<IErreur> e;
      copie->NetFichier(i)->Ecrire(nullptr, nullptr, e, true);
      AjouterSousErreur(e.get(), erreur, Format("Erreur écriture copie %s", {ANomFichierComplet}));
    }
    if (erreur) return erreur;
    reussite = true;
  } catch (const Exception& e) {
    return TErreur::Creer(e.Message());
  } catch (const std::exception& e) {
    return TErreur::Creer(QString::fromUtf8(e.what()));
  }
  return nullptr;
}

IPtr<IErreur> TNetBase::EnregistrerUneCopieSous(const QString& ANomFichierComplet, bool ASupprimerFichiersResiduels,
                                                const TOptionsFichiersAnnexes& AOptions) {
  IPtr<IErreur> erreur = EnregistrerUneCopieSous(ANomFichierComplet, ASupprimerFichiersResiduels);
  if (erreur) return erreur;
  try {
    if (!FNetFichiers.empty() && FNetFichiers.front()->FichierOuvert() &&
        !MemeNomFichier(TFichiersBase::NomBaseSansExtension(ANomFichierComplet),
                        TFichiersBase::NomBaseSansExtension(FNomBase))) {
      QStringList annexes = ChercherAnnexes(this, AOptions);
      IPtr<IErreur> ignoree;
      TFichiersBase::CopierFichiersEtAnnexes(FNomBase, ANomFichierComplet, ignoree, &annexes, nullptr);
    }
  } catch (const Exception& e) {
    return TErreur::Creer(e.Message());
  }
  return nullptr;
}

// --- files and locking

void TNetBase::VerrouillerFichiers(const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                   TypeOptionsVerrouillage AOptions,
                                   IGestionResultatVerrouillageFichier* AGestionnaire) {
  using enum TypeEtatBase;
  const bool creation = FEtatsBase.Contient(ebEnCreation) || FEtatsBase.Contient(ebCopiePourEnregistrerSous);
  FFichiersEnEchecVerrouillage.clear();
  for (std::size_t iMode = 0; iMode < AStrategiesOuverture.size(); ++iMode) {
    const TypeModeOuvertureFichier mode = AStrategiesOuverture[iMode];
    QStringList echecs, manquants;
    std::vector<TNetFichier*> crees;
    for (std::size_t i = 0; i < FNetFichiers.size(); ++i) {
      TNetFichier* f = FNetFichiers[i];
      if (i == 0 && AOptions.Contient(TypeOptionVerrouillage::ov_PasControleBase)) continue;
      if (f->FichierOuvert() && AOptions.Contient(TypeOptionVerrouillage::ov_SeulementPasVerrouille)) continue;
      f->FermerFichier();
      auto creer = [&] {
        if (f->CreerFichier(mode))
          echecs << f->NomFichier();
        else if (f->FichierCree())
          crees.push_back(f);
      };
      try {
        // Never a wait here: a file held elsewhere fails this mode at once
        // and the handler decides what comes next.
        if (f->LeFichierExiste()) {
          if (f->OuvrirFichier(mode, false)) echecs << f->NomFichier();
        } else if (creation) {
          creer();
        } else if (f->EstALire()) {
          if (FEtatsBase.Contient(ebEcritureDansFichierBase))
            creer();
          else
            manquants << f->NomFichier();
        }
      } catch (const Exception&) {
        f->FermerFichier();
        echecs << f->NomFichier();
      }
    }
    if (!manquants.isEmpty()) TraiterFichiersManquants(manquants);
    if (echecs.isEmpty()) {
      FModeOuvertureFichier = mode;
      SignalerReussiteVerrouillage(AGestionnaire, mode);
      return;
    }
    // Only the files this attempt made go, while still held by us, so that
    // nobody can have opened them in between; existing files are untouched.
    for (TNetFichier* f : crees) f->SupprimerFichier();
    FermerFichiers();
    FFichiersEnEchecVerrouillage = echecs;
    const TypeModeOuvertureFichier prochain =
        iMode + 1 < AStrategiesOuverture.size() ? AStrategiesOuverture[iMode + 1] : TypeModeOuvertureFichier::GOF_Aucun;
    SignalerEchecVerrouillage(AGestionnaire, mode, prochain, echecs);
  }
}

void TNetBase::SignalerEchecVerrouillage(IGestionResultatVerrouillageFichier* AGestionnaire,
                                         TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AProchainMode,
                                         const QStringList& AFichiersEnEchec) {
  IPtr<IGestionResultatVerrouillageFichier> g =
      AGestionnaire ? IPtr<IGestionResultatVerrouillageFichier>(AGestionnaire) : FGestionnaireResultatVerrouillageFichiers;
  if (g) g->GestionEchecVerrouillage(this, AMode, AProchainMode, AFichiersEnEchec);
}

void TNetBase::SignalerReussiteVerrouillage(IGestionResultatVerrouillageFichier* AGestionnaire,
                                            TypeModeOuvertureFichier AMode) {
  IPtr<IGestionResultatVerrouillageFichier> g =
      AGestionnaire ? IPtr<IGestionResultatVerrouillageFichier>(AGestionnaire) : FGestionnaireResultatVerrouillageFichiers;
  if (g) g->GestionReussiteVerrouillage(this, AMode);
}

void TNetBase::FermerFichiers() {
  for (TNetFichier* f : FNetFichiers) f->FermerFichier();
}

int32_t TNetBase::NbFichiersManquants() const {
  int32_t n = 0;
  for (TNetFichier* f : FNetFichiers)
    if (!f->LeFichierExiste()) ++n;
  return n;
}

int32_t TNetBase::GetTailleBase() const {
  int64_t total = 0;
  for (TNetFichier* f : FNetFichiers) total += std::max<int32_t>(f->GetTailleFichier(), 0);
  return int32_t(uint32_t(uint64_t(total)));
}

bool TNetBase::FichierControleOuvert() const {
  return !FNetFichiers.empty() && FNetFichiers.front()->IsValidHandleFichier();
}

bool TNetBase::VerifierValiditeFichiersOuverts(bool ATentativeCorrection) {
  try {
    for (TNetFichier* f : FNetFichiers) f->VerifierValiditeFichierOuvert(ATentativeCorrection);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

QStringList TNetBase::NomsFichiers() const {
  QStringList noms;
  for (TNetFichier* f : FNetFichiers) noms << f->NomFichier();
  return noms;
}

bool TNetBase::SupprimerFichiers() {
  for (TNetFichier* f : FNetFichiers)
    if (!f->SupprimerFichier()) return false;
  return true;
}

bool TNetBase::SupprimerBase() {
  if (!SupprimerFichiers()) return false;
  QDir dossier(TFichiersBase::DossierFichiersUtilisateurs(FNomBase));
  for (const QFileInfo& i : dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    SupprimerFichierVerrouille(i.absoluteFilePath());
  return true;
}

void TNetBase::SerialiserBase(IFormatter* AFormatter, bool AWithExceptions) {
  for (TNetFichier* f : FNetFichiers) {
    if (!f->FichierOuvert() || f->IsValidHandleFichier()) continue;
    try {
      f->VerifierValiditeFichierOuvert(true);
    } catch (const EExceptionEcritureFichier&) {
      if (AWithExceptions) throw EExceptionEcritureFichier();
    }
  }
  for (TNetFichier* f : FNetFichiers) f->SerialiserFichier(AFormatter);
}

IPtr<IErreur> TNetBase::CopierBase(const QString& ANomCopie) {
  try {
    const bool forcerSuffixe = FNetFichiers.size() > 1;
    for (TNetFichier* f : FNetFichiers)
      if (IPtr<IErreur> e = f->CopierFichierPossible(ANomCopie, forcerSuffixe)) return e;
    // Held exclusively, the files can only be read through our own handles.
    const bool copieOS = FModeOuvertureFichier != TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
    for (TNetFichier* f : FNetFichiers)
      if (IPtr<IErreur> e = f->CopierFichier(ANomCopie, copieOS, forcerSuffixe)) return e;
  } catch (const Exception& e) {
    return TErreur::Creer(e.Message());
  }
  return nullptr;
}

IPtr<IErreur> TNetBase::CopierBase(const QString& ANomCopie, const TOptionsFichiersAnnexes& AOptions) {
  if (IPtr<IErreur> e = CopierBase(ANomCopie)) return e;
  const QStringList propres = NomsFichiers();
  Owned<TStringList> annexes(TFichiersBase::ChercherFichiersBase(
      FNomBase, AOptions.Extensions, &propres, AOptions.AvecFichiersUtilisateurs, AOptions.ExclureListees));
  QStringList noms;
  for (int i = 0; i < annexes->Count(); ++i) noms << annexes->Strings(i);
  IPtr<IErreur> erreur;
  TFichiersBase::CopierFichiersEtAnnexes(FNomBase, ANomCopie, erreur, &noms, nullptr);
  return erreur;
}

bool TNetBase::ZipperFichiersEtAnnexes(TCompresseurZip* AZipper, const QStringList* AAnnexes,
                                       const std::vector<TNetFichier*>* AFichiersPropres) {
  try {
    bool tout = true;
    if (AFichiersPropres)
      for (TNetFichier* f : *AFichiersPropres)
        if (f->LeFichierExiste() && f->FichierOuvert() && !f->ZipperFichier(AZipper)) tout = false;
    if (AAnnexes)
      for (const QString& nom : *AAnnexes)
        if (!AZipper->AjouterFichier(nom, true)) tout = false;
    return tout;
  } catch (const Exception& e) {
    throw EExceptionNet(e.Message());
  }
}

bool TNetBase::ZipperFichiersBase(TCompresseurZip* AZipper, const QString& ANomBase, const QStringList& AExtensions,
                                  bool AAvecFichiersUtilisateurs, bool AExclureListees) {
  Owned<TStringList> fichiers(
      TFichiersBase::ChercherFichiersBase(ANomBase, AExtensions, nullptr, AAvecFichiersUtilisateurs, AExclureListees));
  QStringList noms;
  for (int i = 0; i < fichiers->Count(); ++i) noms << fichiers->Strings(i);
  return ZipperFichiersEtAnnexes(AZipper, &noms, nullptr);
}

bool TNetBase::ZipperBase(TCompresseurZip* AZipper) { return ZipperFichiersEtAnnexes(AZipper, nullptr, &FNetFichiers); }

bool TNetBase::ZipperBase(TCompresseurZip* AZipper, const TOptionsFichiersAnnexes& AOptions) {
  const QStringList propres = NomsFichiers();
  Owned<TStringList> annexes(TFichiersBase::ChercherFichiersBase(
      FNomBase, AOptions.Extensions, &propres, AOptions.AvecFichiersUtilisateurs, AOptions.ExclureListees));
  QStringList noms;
  for (int i = 0; i < annexes->Count(); ++i) noms << annexes->Strings(i);
  return ZipperFichiersEtAnnexes(AZipper, &noms, &FNetFichiers);
}

QString TNetBase::GetNomFichierInfosUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) const {
  return TFichiersBase::GetNomFichierInfosUtilisateur(FNomBase, AGenreUtilisateur, AIdentUtilisateur);
}

QString TNetBase::GetNomFichierImpressionUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) const {
  return TFichiersBase::GetNomFichierImpressionUtilisateur(FNomBase, AGenreUtilisateur, AIdentUtilisateur);
}

void TNetBase::ChargerInfosUtilisateurDepuisFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                    IProgression* AProgression) {
  if (AProgression) AProgression->SetChangeTitre(QStringLiteral("Chargement des paramètres utilisateur"));
  const QString nom = GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur);
  if (QFileInfo::exists(nom)) {
    try {
      Owned<TFichierReseau> fichier(Create<TFichierReseau>(nom, TypeModeOuvertureFichier::GOF_LectureSeule,
                                                           &TBinaryFormatter::StaticClass(), false, false, true));
      LireInfosUtilisateur(fichier->Formatter(), AProgression);
      DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    } catch (const Exception&) {
      // The per-user settings never stop a load.
    }
  } else {
    InitialiserInfosUtilisateur();
  }
  DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  FaireApresChargementUtilisateur();
}

void TNetBase::CopierInfosUtilisateurEnMemoireSous(const QString& ANomFichierConfig, IProgression* AProgression) {
  if (AProgression) AProgression->SetChangeTitre(QStringLiteral("Enregistrement des paramètres utilisateurs"));
  if (!LeDisqueEstPret(ANomFichierConfig, false)) return;
  QDir().mkpath(QFileInfo(ANomFichierConfig).absolutePath());
  // Written in memory first, then replacing the file whole: a failure
  // leaves the previous settings as they were.
  Owned<TMemoryStream> image(Create<TMemoryStream>());
  {
    Owned<TFichierReseau> memoire(Create<TFichierReseau>(image.get(), false, &TBinaryFormatter::StaticClass()));
    EcrireInfosUtilisateur(memoire->Formatter());
  }
  Owned<TFichierReseau> fichier(Create<TFichierReseau>(ANomFichierConfig, TypeModeOuvertureFichier::GOF_LectureEcriture,
                                                       &TBinaryFormatter::StaticClass(), true, true, false));
  try {
    fichier->RemplacerContenu(*image);
  } catch (...) {
    if (fichier->FichierCree()) fichier->FichierVerrouille()->Supprimer();
    throw;
  }
}

void TNetBase::SauvegarderInfosUtilisateurDansFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                      IProgression* AProgression) {
  CopierInfosUtilisateurEnMemoireSous(GetNomFichierInfosUtilisateur(AGenreUtilisateur, AIdentUtilisateur),
                                      AProgression);
}

// --- loading

IPtr<ICompactageNetBase> TNetBase::CompactageBase() const { return FCompactageBase; }

void TNetBase::SetCompactageBase(IPtr<ICompactageNetBase> ACompactage) { FCompactageBase = std::move(ACompactage); }

namespace {

QString VersionEnTexte(const TypeVersion& AVersion) {
  if (IPtr<IInformationApplication> information = GetInformationApplication())
    return information->NumeroVersionEnChaine(AVersion, 4, QString());
  return NumeroVersionEnChaineStandard(AVersion, 4, QString());
}

// A file of the base that no opening mode could lock: held by another
// program, or not writable.
QString MessageFichierNonVerrouille(const QString& ANomFichier) {
  const QFileInfo info(ANomFichier);
  if (info.exists() && !info.isWritable()) return Format("Le fichier %s est en lecture seule.", {info.fileName()});
  return Format("Le fichier %s est en cours d'utilisation.", {info.fileName()});
}

// The tree of a failed read, with the exception's own error attached.
void AttacherErreur(const Exception& AException, IPtr<IErreur>& AArbre, const QString& AParent) {
  IPtr<IErreur> erreur;
  if (const auto* net = dynamic_cast<const EExceptionNet*>(&AException))
    erreur = Supports<IErreur>(const_cast<EExceptionNet*>(net)->GetResultat());
  if (!erreur) erreur = TErreur::Creer(AException.Message());
  AjouterSousErreur(erreur.get(), AArbre, AParent);
}

}  // namespace

void TNetBase::AnalyserFichierPourOuverture(const QString& ANomFichier, TNetFormatterClass& AFormatterClass,
                                            TypeProduitVarnholt& AProduit, TypeVersion& AVersion) {
  AFormatterClass = nullptr;
  AProduit = TypeProduitVarnholt::PVH_NONASSIGNE;
  AVersion = TypeVersion{};
  const int32_t code = FListeNetFormatterClass
                           ? FListeNetFormatterClass->InfosVersionNomFichier(ANomFichier, AFormatterClass, AVersion,
                                                                             AProduit)
                           : -1;
  IPtr<IErreur> erreur;
  if (!ControlerVersionFichier(code, AFormatterClass, erreur, AVersion)) {
    switch (code) {
      case -3: erreur = TErreur::Creer(QStringLiteral("Le fichier n'existe pas !")); break;
      case -2: erreur = TErreur::Creer(QStringLiteral("Le fichier est utilisé par un autre processus")); break;
      case 1:
        // A header was read: the file is a base unless no reader came with it.
        if (AFormatterClass) break;
        [[fallthrough]];
      case -1: erreur = TErreur::Creer(QStringLiteral("Fichier invalide")); break;
      default: break;
    }
  }
  if (erreur) throw EExceptionNet(IPtr<IResultat>(erreur));
}

int32_t TNetBase::InfosVersionFichier(TNetFormatterClass& AFormatterClass, TypeVersion& AVersion,
                                      TypeProduitVarnholt& AProduit) {
  AFormatterClass = nullptr;
  AVersion = TypeVersion{};
  if (FNetFichiers.empty()) return -3;
  TNetFichier* controle = FNetFichiers.front();
  if (!controle->FichierOuvert() || !FListeNetFormatterClass) return -1;
  return FListeNetFormatterClass->InfosVersionFormatter(controle->Fichier()->Formatter(), controle->Suffixe(),
                                                        AFormatterClass, AVersion, AProduit);
}

bool TNetBase::ControlerVersionFichier(int32_t ACode, TNetFormatterClass AFormatterClass, IPtr<IErreur>& AErreur,
                                       const TypeVersion& AVersion) {
  (void)ACode;
  (void)AFormatterClass;
  AErreur = nullptr;
  TypeVersion ecriture;
  GetVersionEcriture(ecriture);
  if (!TypeVersion::PlusAncienneQue(ecriture, AVersion, 3)) return false;
  AErreur = TErreur::Creer(QStringLiteral("Lecture de base ultérieure impossible"));
  return true;
}

QString TNetBase::GetMessageConversion(const TypeVersion& AVersionCible) {
  return Format("Conversion de la base de %s en %s", {VersionEnTexte(FVersionLue), VersionEnTexte(AVersionCible)});
}

void TNetBase::PreparerProgressionLecture(IProgression* AProgression) {
  if (!AProgression) return;
  TypeVersion ecriture;
  GetVersionEcriture(ecriture);
  if (TypeVersion::PlusAncienneQue(FVersionLue, ecriture, 3) || FEtatsBase.Contient(TypeEtatBase::ebEnConversion))
    AProgression->SetChangeTitre(GetMessageConversion(ecriture));
  else
    AProgression->SetChangeTitre(Format("Lecture de la base %s", {FNomBase}));
  AProgression->SetValeur(0);
  AProgression->SetValeurMax(NbNetFichiers() + NbNetTables());
  AProgression->Afficher();
}

IPtr<IErreur> TNetBase::LireBase(IFormatter* AFormatter, IProgression* AProgression) {
  using enum TypeEtatBase;
  const QString parent = QStringLiteral("Erreur lecture base");
  IPtr<IErreur> arbre;
  FIdentifiantBase.clear();
  NotifierOpenClose(TypeOperationOuverture::cNotifAvantOuverture);
  if (AProgression) AProgression->SetValeur(0);
  try {
    AjouterSousErreur(AvantLectureBase().get(), arbre, parent);
    FEtatsBase.Exclure(ebBaseChargee);
    FEtatsBase.Inclure(ebEnChargement);
    QStringList lues;
    {
      auto fin = Finally([&] { FEtatsBase.Exclure(ebEnChargement); });
      for (TNetFichier* f : std::vector<TNetFichier*>(FNetFichiers)) {
        IPtr<IErreur> erreur;
        f->Lire(AFormatter, lues, erreur, AProgression);
        AjouterSousErreur(erreur.get(), arbre, parent);
        if (AProgression) AProgression->Progresser();
      }
      if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();
    }
    const bool depuisStream = FEtatsBase.Contient(ebEnChargementDepuisStream);
    for (TCustomNetTable* t : std::vector<TCustomNetTable*>(FNetTables))
      if (!lues.contains(t->NomDonnee())) t->GererArticlesInitiaux(depuisStream);
    if (depuisStream && FPersonnalisationNetBase) FPersonnalisationNetBase->SurChargementDepuisStream(this);
    AjouterSousErreur(FaireApresChargementBase(AProgression).get(), arbre, parent);
    FEtatsBase.Inclure(ebBaseChargee);
    DeclencherEvenement(TypeEvenementNetBase::evt_ChargementBaseChange);
    NotifierOpenClose(TypeOperationOuverture::cNotifApresOuverture);
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionAbandonLecture& e) {
    AttacherErreur(e, arbre, parent);
    throw EExceptionAbandonLecture(e.Cause(), IPtr<IResultat>(arbre), e.Titre());
  } catch (const Exception& e) {
    AttacherErreur(e, arbre, parent);
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, IPtr<IResultat>(arbre));
  }
  return arbre;
}

IPtr<IErreur> TNetBase::LireBaseDepuisStream(IFormatter* AFormatter, IProgression* AProgression) {
  FEtatsBase.Inclure(TypeEtatBase::ebEnChargementDepuisStream);
  auto fin = Finally([&] { FEtatsBase.Exclure(TypeEtatBase::ebEnChargementDepuisStream); });
  IPtr<IErreur> erreur = LireBase(AFormatter, AProgression);
  DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
  return erreur;
}

IPtr<IErreur> TNetBase::LireBaseDepuisFichiers(const QString& ANomFichierControle,
                                               const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                               IProgression* AProgression, uint8_t AGenreUtilisateur,
                                               uint32_t AIdentUtilisateur,
                                               IGestionResultatVerrouillageFichier* AGestionnaire) {
  bool charge = false, accepte = false, compactageNecessaire = false;
  FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;
  FErreursChargement = nullptr;

  TNetFormatterClass classe = nullptr;
  TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
  TypeVersion versionLue;
  AnalyserFichierPourOuverture(ANomFichierControle, classe, produit, versionLue);
  FProduitLu = produit;
  SetVersion(versionLue, true);
  SetNomBase(ANomFichierControle);
  std::vector<TypeModeOuvertureFichier> strategies =
      AStrategiesOuverture.empty() ? GetStrategiesOuvertureParDefaut() : AStrategiesOuverture;

  bool relancer = false;
  {
    auto fin = Finally([&] {
      if (AProgression) AProgression->Masquer();
      if (charge && accepte) {
        MemoriserBaseRecente();
        return;
      }
      FermerFichiers();
      FermerBase();
      ReInitialiserBaseChargee();
      FErreursChargement = nullptr;
      relancer = compactageNecessaire;
    });
    VerrouillerFichiers(strategies, TypeOptionsVerrouillage{}, AGestionnaire);
    // Every mode refused and the handler raised nothing: the user hears of
    // the lock, not of a read error.
    if (FModeOuvertureFichier == TypeModeOuvertureFichier::GOF_Aucun && !FFichiersEnEchecVerrouillage.isEmpty())
      throw EExceptionVerrouillageFichier(MessageFichierNonVerrouille(FFichiersEnEchecVerrouillage.front()));
    if (FModeOuvertureFichier == TypeModeOuvertureFichier::GOF_LectureEcriture ||
        FModeOuvertureFichier == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive) {
      // Held for writing, nobody else can be saving these files: temporary
      // files of their replacement left by a crash or a full disk go.
      for (TNetFichier* f : FNetFichiers)
        if (f->FichierOuvert()) SupprimerTemporairesResiduels(f->NomFichier());
    }
    OuvrirBase();
    PreparerChargement(TypeOptionsChargements{});
    PreparerProgressionLecture(AProgression);
    try {
      FErreursChargement = LireBase(nullptr, AProgression);
      if (GererInfosUtilisateur(true))
        ChargerInfosUtilisateurDepuisFichier(AGenreUtilisateur, AIdentUtilisateur, AProgression);
      charge = true;
      if (AProgression) AProgression->Masquer();
    } catch (const EExceptionLectureCommandesSurConversion&) {
      compactageNecessaire = true;
    } catch (const EExceptionAbandonLecture& e) {
      if (e.Cause() != TypeCauseAbandonLecture::ResterSilencieux) {
        QString message, titre;
        if (DeterminerMessageChargementImpossible(e.Cause(), versionLue, message, titre))
          throw EExceptionAbandonLecture(e.Cause(), message, titre);
      }
      throw;
    }
    if (charge) {
      TypeVersion ecriture;
      GetVersionEcriture(ecriture);
      const bool conversion = !TypeVersion::EgaleA(versionLue, ecriture, 3);
      QStringList obsoletes;
      if (conversion) obsoletes = NomsFichiers();
      SetVersion(ecriture, false);
      if (conversion) {
        try {
          VerrouillerFichiers({FModeOuvertureFichier},
                              TypeOptionsVerrouillage{TypeOptionVerrouillage::ov_PasControleBase}, AGestionnaire);
        } catch (...) {
          charge = false;
          throw;
        }
        for (const QString& nom : NomsFichiers()) obsoletes.removeAll(nom);
        if (!obsoletes.isEmpty()) {
          NotifierFichiersObsoletes(obsoletes);
          FFichiersObsoletes = obsoletes;
        }
      }
      FaireApresMiseAJourVersion(FVersion);
      ControlerApresLecture();
      accepte = true;
      TerminerChargement(versionLue, TypeOptionsChargements{}, AProgression);
      DeclencherEvenement(TypeEvenementNetBase::evt_FinLectureBase);
      // What failed to load must not be lost by the next save: the base
      // stays open for reading only, its errors kept for the caller.
      // Warnings alone (a cut last command taken out, converted values)
      // leave the base writable; they are still reported.
      if (ContientErreurs(FErreursChargement.get())) {
        const IPtr<IErreur> erreurs = FErreursChargement;
        VerrouillerFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, TypeOptionsVerrouillage{}, AGestionnaire);
        if (FModeOuvertureFichier != TypeModeOuvertureFichier::GOF_LectureSeule || !FichierControleOuvert())
          accepte = false;
        FErreursChargement = erreurs;
      }
    }
  }
  if (relancer) {
    // One compaction per opening: a file that still holds commands after it
    // would otherwise send the load round for ever. Without a compactor the
    // caller hears why the base stays closed.
    if (FCompactageTente || !FCompactageBase ||
        !FCompactageBase->Compacter(ANomFichierControle, FProduitLu, AProgression, versionLue))
      throw EExceptionAbandonLecture(TypeCauseAbandonLecture::CommandeSurConversion,
                                     MessageCauseAbandonLecture(TypeCauseAbandonLecture::CommandeSurConversion),
                                     QStringLiteral("Ouverture impossible"));
    FCompactageTente = true;
    auto fin = Finally([&] { FCompactageTente = false; });
    return LireBaseDepuisFichiers(ANomFichierControle, AStrategiesOuverture, AProgression, AGenreUtilisateur,
                                  AIdentUtilisateur, AGestionnaire);
  }
  return FErreursChargement;
}

bool TNetBase::LireParametresSeulement(const QString& ANomFichier) {
  if (!QFileInfo::exists(ANomFichier)) return false;
  try {
    TNetFormatterClass classe = nullptr;
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version;
    AnalyserFichierPourOuverture(ANomFichier, classe, produit, version);
    FProduitLu = produit;
    SetVersion(version, false);
    SetNomBase(ANomFichier);
    VerrouillerFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, TypeOptionsVerrouillage{}, nullptr);
    OuvrirBase();
    TNetFichier* controle = FNetFichiers.front();
    if (!controle->FichierOuvert()) return false;
    TNetFormatterClass lecture = FListeNetFormatterClass ? FListeNetFormatterClass->GetNetFormatterLecture(controle) : nullptr;
    if (!lecture) throw EExceptionFormatFichierInconnu(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"));
    (void)lecture;
    IPtr<IErreur> erreur = controle->LireParametresSeulement();
    if (erreur) throw EExceptionLectureFichier(IPtr<IResultat>(erreur));
  } catch (const Exception&) {
    return false;
  }
  return true;
}

QString TNetBase::MessageCauseAbandonLecture(TypeCauseAbandonLecture ACause) {
  switch (ACause) {
    case TypeCauseAbandonLecture::VersionUlterieure:
      return QStringLiteral("Cette base est illisible car enregistrée avec une version ultérieure !");
    case TypeCauseAbandonLecture::CommandeSurConversion: {
      TypeVersion ecriture;
      GetVersionEcriture(ecriture);
      return MessageBaseNonCompactee(FVersionLue, ecriture);
    }
    default:
      return QStringLiteral("Votre installation ne vous permet pas de lire cette base !");
  }
}

}  // namespace kvo
