#pragma once
// The base on disk of one open base: the files that make it up (the control
// file first, then one file per suffix), the stored units that live in those
// files, the states of the base, the version of the files read and the
// version whose units are declared, and the delegates the rest of the system
// reaches through interfaces (control file, work session, verifier).
//
//   TNetBaseEcole* b = Create<TNetBaseEcole>(0u, baseXi, TypeEtatsBase{}, &TBinaryFormatter::StaticClass(),
//                                            nullptr, gestionnaire, &TControleEcole::CreateControleBase, nullptr);
//   b->SetVersion(versionEcriture, false);      // declares the units of that version and their files
//   b->SetNomBase("/srv/ecole/base.kvo");       // every file takes the name with its own suffix
//   b->ActiverEtatBase(TypeEtatBase::ebEnFusion);
//
// A class of base declares itself with KVO_CLASS_NET_BASE so that a copy of
// a base (CreateCopie) is built with the class of its source.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/containers/TypesUtilitaires.h"
#include "core/objects/MulticastEvent.h"
#include "core/objects/NetFormatter.h"
#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Type_ProduitVarnholt.h"
#include "core/objects/TypesStandard.h"
#include "core/objects/Version.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "core/rtl/Exceptions.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {

class TAssociationStringCardinal;
class TAssociationStringObject;
class TCommandeModification;
class TBaseXi;
class TCustomNetDonnee;
class TCustomNetTable;
class TDictionnaireConvertisseurs;
class TNetBase;
class TNetNotifiantReseau;
class TNetXi;
class TListeProxiesServicesInvocables;
class TVerificateurBase;
class TXiClientServeur_;
class TNetFichier;
class TNetControleBase;
class TNetSessionDeTravail;
struct IProgression;
struct IControleBase;
struct IGestionResultatVerrouillageFichier;
struct ICompactageNetBase;
class TCompresseurZip;
struct IParametrageCreationBase;
struct TInfosFichierEnregistrerSous;
struct INetFichierParametres;

// The class operation of an edition's control class (NetControleBase.h).
using TCreateControleBase = TNetControleBase* (*)(TNetBase* ANetBase, TClass AFormatterClass);
// The session class a base makes its session with (SessionDeTravail.h).
using TSessionDeTravailClass = TNetSessionDeTravail* (*)(TMulticastEventsManager* AGestionnaireEvenements,
                                                         IControleBase* AControleBase, IInterface* AConteneur);

KVO_ENUM(TypeEtatBase, uint8_t, ebEnChargement, enEnEcriture, ebEnCreation, ebEnConversion,
         ebIgnorerParametresUtilisateurs, ebEnConversionGrilleHoraire, ebEnFusion, ebEnEnvoiPartiel,
         ebCopieNonProprietaire, ebCopiePourEnregistrerSous, ebEnChargementDepuisStream, ebIdentifiantBaseNul,
         ebEcritureDansFichierBase, ebBaseChargee, ebEnEnregistrerSous)
using TypeEtatsBase = TSet<TypeEtatBase, 0, 15>;
static_assert(sizeof(TypeEtatsBase) == 2);

KVO_ENUM(TypeOptionChargement, uint8_t, ebChargementDepuisStream)
using TypeOptionsChargements = TSet<TypeOptionChargement, 0, 7>;

KVO_ENUM(TypeOptionGestionInfosUtilisateurs, uint8_t, oguSansEcriture, oguEcritureSiGere, oguForcerEcriture)

// ov_PasControleBase: the control file is left alone; ov_SeulementPasVerrouille:
// every file already open is left alone.
KVO_ENUM(TypeOptionVerrouillage, uint8_t, ov_PasControleBase, ov_SeulementPasVerrouille)
using TypeOptionsVerrouillage = TSet<TypeOptionVerrouillage, 0, 7>;

KVO_ENUM(TypeEvenementNetBase, uint8_t, evt_NomBaseChange, evt_ChargementBaseChange, evt_ChargementBaseChangeKVO,
         evt_FinLectureBase, evt_FinLectureParametresUtilisateurs, evt_DestructionBase)

// The base's own events, on its events manager.
using TEvenementNetBase = TMethod<void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)>;
// Opening and closing of the database object, on the external events manager.
using TNotifOpenCloseBaseXi = TMethod<void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// Given by the builder of a base.
KVO_INTERFACE(IPersonnalisationNetBase, IInterface, "{45DFB8A5-6756-4C53-9ECA-E6CB874A16B4}")
  // By OuvrirBase, except while the base is read from a stream.
  virtual void SurOuvertureBase(TNetBase* ANetBase) = 0;
  // At the end of a load from a stream, in place of SurOuvertureBase.
  virtual void SurChargementDepuisStream(TNetBase* ANetBase) = 0;
  virtual void SurFermetureBase(TNetBase* ANetBase) = 0;
  // The formatter classes a new base takes.
  virtual void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) = 0;
};

KVO_INTERFACE(IInfosNetBase, IInterface, "{5B0E8C31-2F47-4D9A-A6E3-71C94D2B8F05}")
  virtual TypeVersion GetVersionLue() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual void GetVersionEcriture(TypeVersion& AVersion) = 0;
  virtual TypeEtatsBase GetEtatsBase() = 0;
  virtual uint32_t GetRangBase() = 0;
};

KVO_INTERFACE(IBaseDeDonnees, IInterface, "{9D3F6A27-84C1-4E5B-B0D8-3A61F7E2C94B}")
  virtual bool EnSimulation() = 0;
  virtual bool EnTransaction() = 0;
  virtual bool CommencerTraitementServeur() = 0;
  virtual void TerminerTraitementServeur() = 0;
};

// The class operation of a base class: a new base of that class. CreateCopie
// uses it to build a copy of the class of its source.
class TClasseNetBase : public TClassInfo {
 public:
  using TClassInfo::TClassInfo;
  virtual TNetBase* CreerNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TClass AFormatterClass,
                                 IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
                                 TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                 TCreateControleBase ANetControleBaseClass,
                                 TSessionDeTravailClass ASessionDeTravailClass) const = 0;
};

template <class T>
class TMetaClasseNetBase : public TClasseNetBase {
 public:
  using TClasseNetBase::TClasseNetBase;
  TNetBase* CreerNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TClass AFormatterClass,
                         IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                         TCreateControleBase ANetControleBaseClass,
                         TSessionDeTravailClass ASessionDeTravailClass) const override;
};

#define KVO_CLASS_NET_BASE(Name, Parent) KVO_CLASS_META(Name, Parent, ::kvo::TMetaClasseNetBase<Name>)

// The class of a stored table: builds one on its base for an in-memory table.
using TNetXiClass = TNetXi* (*)(TNetBase* ANetBase, const QString& ANomNetXi, TXiClientServeur_* AXi,
                                TBaseXi* ABaseXi);

// Attached: its owner (the list of open bases) frees it. It answers
// IControleBase and INetFichierParametres through its control file,
// ISessionDeTravail through its work session and IVerifiable through its
// verifier.
class TNetBase : public TObjetInterfacable, public IInfosNetBase, public IBaseDeDonnees {
  KVO_CLASS_NET_BASE(TNetBase, TObjetInterfacable)
  KVO_INTERFACE_TABLE(IInfosNetBase, IBaseDeDonnees)

 public:
  // ANetControleBaseClass makes the control file (a base always has one: nil
  // raises EAbstractError); ASessionDeTravailClass nil: TNetSessionDeTravail.
  TNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase, TClass AFormatterClass,
           IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
           TMulticastEventsManager* AGestionnaireEvenementsExterne, TCreateControleBase ANetControleBaseClass,
           TSessionDeTravailClass ASessionDeTravailClass);
  // The control file, then the database object (through the virtual AffecterBaseXi).
  void AfterConstruction() override;
  void BeforeDestruction() override;

  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // A new base of the same class on the same database object, marked
  // ebCopieNonProprietaire, with this base's version and tables' information.
  TNetBase* CreateCopie();
  void CopierDepuisNetBase(TNetBase* ANetBaseSource);
  // What each stored table keeps across a change of version or a copy.
  void SauverInfos(TAssociationStringObject* AInfos);
  void RestaurerInfos(TAssociationStringObject* AInfos);

  // --- states ---
  TypeEtatsBase EtatsBase() const { return FEtatsBase; }
  // Tables are told before the state is set; nothing when already set.
  void ActiverEtatBase(TypeEtatBase AEtatBase);
  // Tables are told after the state is cleared; nothing when absent.
  void DesactiverEtatBase(TypeEtatBase AEtatBase);

  // --- the database object ---
  // Not owned; nil drops the current one.
  virtual void AffecterBaseXi(TBaseXi* ABaseXi);
  TBaseXi* BaseXi() const { return FBaseXi; }

  // --- stored units ---
  // Nil for a nil class; else the stored table of the in-memory table of
  // class AClasseTableXi, attached to the file of suffix ASuffixe.
  virtual TNetXi* AjouterNetXi(TNetXiClass AClasseNetXi, TClass AClasseTableXi, const QString& ANomNetXi,
                               const QString& ASuffixe);
  // The file of that suffix (made, named after the base, when new); then the
  // unit, when given, is registered and added to the file.
  void AttacherNetDonnee(const QString& ASuffixe, TCustomNetDonnee* ANetDonnee);
  // Takes ownership; a second unit under a name already registered raises EListError.
  void EnregistrerNetDonnee(TCustomNetDonnee* ANetDonnee);
  // Through the reading formatter's translation when one is set; nil when unknown.
  TCustomNetDonnee* GetNetDonnee(const QString& ANom);
  TNetXi* ChercherNetXi(const QString& ANom);
  // The unit registered under exactly that name (no translation); nil when none.
  TCustomNetDonnee* NetDonnee(const QString& ANom) const;
  // Frees every stored unit.
  void OublierNetDonnees();
  // Frees the files from the last one down to index ANombre.
  void ReduireNetFichiers(int32_t ANombre);
  // While a file is read: the reading formatter translates the units' names
  // of the read version (not owned; nil clears).
  void SetTranslateurNomNetDonnee(TNetFormatter* ATraducteur) { FTranslateurNomNetDonnee = ATraducteur; }
  TNetFormatter* TranslateurNomNetDonnee() const { return FTranslateurNomNetDonnee; }

  int32_t NbNetFichiers() const { return int32_t(FNetFichiers.size()); }
  TNetFichier* NetFichier(int32_t AIndice) const;
  // -1 when absent.
  int32_t IndiceNetFichier(TNetFichier* ANetFichier) const;
  int32_t NbNetTables() const { return FNbNetTables; }
  TCustomNetTable* NetTable(int32_t AIndice) const;
  int32_t IndiceNetTable(TCustomNetTable* ANetTable) const;
  int32_t NbNetDonnees() const;
  // A new name -> article count association (the caller frees it).
  TAssociationStringCardinal* GetNombreArticlesParTable() const;

  // --- versions ---
  const TypeVersion& Version() const { return FVersion; }
  const TypeVersion& VersionLue() const { return FVersionLue; }
  TypeVersion GetVersion() override { return FVersion; }
  TypeVersion GetVersionLue() override { return FVersionLue; }
  // The application's version; the zero version when no application
  // information is registered.
  void GetVersionEcriture(TypeVersion& AVersion) override;
  // A change on the first three numbers redeclares the units; converters are
  // made when the version differs from the writing version.
  void SetVersion(const TypeVersion& AVersion, bool AEstVersionLue);
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
  TypeProduitVarnholt ProduitLu() const { return FProduitLu; }
  void SetProduitLu(TypeProduitVarnholt AProduit) { FProduitLu = AProduit; }

  // --- name, files, formatters ---
  // Full name of the control file.
  const QString& NomBase() const { return FNomBase; }
  virtual bool SetNomBase(const QString& ANomBase);
  TNetControleBase* ControleBase() const { return FDelegueControleBase; }
  TClass FormatterClass() const { return FFormatterClass; }
  IPtr<IListeNetFormatterClass> ListeNetFormatterClass() const { return FListeNetFormatterClass; }
  // Given to every file too.
  void AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass> AListe);
  TypeModeOuvertureFichier ModeOuvertureFichier() const { return FModeOuvertureFichier; }
  void SetModeOuvertureFichier(TypeModeOuvertureFichier AMode) { FModeOuvertureFichier = AMode; }
  IPtr<IGestionResultatVerrouillageFichier> GestionnaireResultatVerrouillageFichiers() const;
  void SetGestionnaireResultatVerrouillageFichiers(IPtr<IGestionResultatVerrouillageFichier> AGestionnaire);

  // --- identifier ---
  void NouvelIdentifiantBase();
  // Empty while ebIdentifiantBaseNul is set.
  QString IdentifiantBase() const;
  void EffacerIdentifiantBase() { FIdentifiantBase.clear(); }

  // --- opening and closing ---
  virtual void OuvrirBase();
  // The files stay open and locked.
  virtual void FermerBase();

  // --- proxies ---
  // Owned; assigning another list frees the previous one.
  void SetProxiesServicesLocaux(TListeProxiesServicesInvocables* AListe);
  void SetProxiesServicesDistants(TListeProxiesServicesInvocables* AListe);
  TListeProxiesServicesInvocables* ProxiesServicesLocaux() const { return FProxiesServicesLocaux; }
  TListeProxiesServicesInvocables* ProxiesServicesDistants() const { return FProxiesServicesDistants; }
  TListeProxiesServicesInvocables* ProxiesServicesPersistance() const { return FProxiesServicesPersistance; }
  void MettreAJourProxies();
  void VerrouillerServicesLocaux();
  void DeverrouillerServicesLocaux();
  uint32_t VerrousServicesLocaux() const { return FVerrousServicesLocaux; }

  // --- server treatment ---
  bool CommencerTraitementServeur() override;
  // Flushes the files; a physical flush failure closes the base and raises
  // EExceptionArretServeurNecessaire.
  void TerminerTraitementServeur() override;
  bool EnSimulation() override { return FRangBase != 0; }
  bool EnTransaction() override { return false; }

  // --- modification commands ---
  // A base without transactions produces no command.
  virtual bool NetModifierAutorise() { return false; }
  // Only a transactional base queues or writes commands: here the command is freed.
  virtual void GestionCommande(TCommandeModification* ACommandeModification, bool AForcerEcriture);

  // --- delegates ---
  // Made on first use.
  TNetSessionDeTravail* SessionDeTravail();
  TNetNotifiantReseau* NotifiantReseau() const { return FNotifiantReseau; }
  virtual void CreerNotifiantReseau(int32_t ASeuil, int32_t ANbNotifications, int32_t AAutorisationsSpeciales);
  // Owned; registered among the verifiables while assigned.
  void SetDelegueVerifiable(TVerificateurBase* AVerifiable);
  TVerificateurBase* DelegueVerifiable() const { return FVerifiable; }
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements.get(); }
  TMulticastEventsManager* GestionnaireEvenementsExterne() const { return FGestionnaireEvenementsExterne; }
  IPtr<IPersonnalisationNetBase> PersonnalisationNetBase() const { return FPersonnalisationNetBase; }

  // --- published properties ---
  virtual bool GetEstChargee() { return FEtatsBase.Contient(TypeEtatBase::ebBaseChargee); }
  // The work session says so; false without a session.
  bool GetEstModifiee() const;
  uint32_t RangBase() const { return FRangBase; }
  TypeEtatsBase GetEtatsBase() override { return FEtatsBase; }
  uint32_t GetRangBase() override { return FRangBase; }

  // --- hooks, neutral here ---
  virtual IPtr<IErreur> AvantLectureBase() { return nullptr; }
  virtual IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) { return nullptr; }
  virtual void FaireApresEnregistrerSous(const QString& AAncienNom, IProgression* AProgression) {}
  // Descendants create every stored unit of the version held in Version().
  virtual void DeclarerNetDonnees() { DeclarerParametresBase(); }
  virtual void DeclarerParametresBase() {}
  virtual void FaireApresDeclarationNetDonnees() {}
  virtual void CopierProprietesDepuis(TNetBase* ANetBaseSource);
  virtual std::vector<TypeModeOuvertureFichier> GetStrategiesOuvertureParDefaut() {
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
  }
  virtual void TraiterFichiersManquants(const QStringList& AListe) {}
  virtual bool GererInfosUtilisateur(bool AEnLecture) { return false; }
  // A refusal raises EExceptionControlePostLecture.
  virtual void ControlerApresLecture() {}
  virtual void FaireApresMiseAJourVersion(const TypeVersion& AVersion) {}
  // The user interface chooses; here: no file.
  virtual bool ChoixFichierEnregistrerSous(const QString& AInitialDir, QString& ANomFichier,
                                           bool& AAvecSuppressionFichiersResiduels);
  virtual void NotifierFichiersObsoletes(const QStringList& AListe) {}
  virtual bool PreparerChargement(TypeOptionsChargements AOptionsChargement) { return true; }
  virtual bool TerminerChargement(const TypeVersion& AVersionLue, TypeOptionsChargements AOptionsChargement,
                                  IProgression* AProgression) {
    return true;
  }
  virtual void TraiterApresChargementBase() {}
  // The whole base: without a formatter to its own files (each replaced
  // whole), with one into the formatter, one length-prefixed stream per file.
  // A failure raises EExceptionEcritureFichier with the tree under
  // "Erreur écriture base"; errors the files return come back in AErreur.
  virtual void EcrireBase(IFormatter* AFormatter, IProgression* AProgression,
                          IGestionResultatVerrouillageFichier* AGestionnaire, IPtr<IErreur>& AErreur);
  // Empties both texts; false.
  virtual bool DeterminerMessageChargementImpossible(TypeCauseAbandonLecture ACauseAbandonLecture,
                                                     const TypeVersion& AVersionLue, QString& AMessage,
                                                     QString& ATitre);
  virtual void ReInitialiserBaseChargee() {}
  virtual void SauverArticlesCourants();
  virtual void RestaurerArticlesCourants(int32_t AXiDbgDeltaProfondeur);
  virtual IPtr<IErreur> InitialiserInfosUtilisateur() { return nullptr; }
  virtual IPtr<IErreur> LireInfosUtilisateur(IFormatter* AFormatter, IProgression* AProgression) { return nullptr; }
  virtual IPtr<IErreur> EcrireInfosUtilisateur(IFormatter* AFormatter) { return nullptr; }
  virtual IPtr<IErreur> FaireApresChargementUtilisateur() { return nullptr; }
  // A file tells its base when it is destroyed.
  virtual void NotifierDestructionNetFichier(TNetFichier* ANetFichier);

  // --- creating and saving ---
  // Which extra files of a base go with it when it is saved under another
  // name or copied: the files of the base's name whose extension is (not)
  // listed, and the per-user files. By default every file of the name except
  // the ignored extensions, with the per-user files.
  struct TOptionsFichiersAnnexes {
    QStringList Extensions;
    bool AvecFichiersUtilisateurs = true;
    bool ExclureListees = true;
    static TOptionsFichiersAnnexes ParDefaut();
  };
  IPtr<IErreur> CreerBaseMemoire(IParametrageCreationBase* AParametrageCreationBase, bool AUniquementEnMemoire);
  IPtr<IErreur> CreerBaseAvecFichiers(const QString& ANomFichierControle,
                                      const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                      IParametrageCreationBase* AParametrageCreationBase, IProgression* AProgression,
                                      uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                      IGestionResultatVerrouillageFichier* AGestionnaire);
  // Always nil; failures are raised, the new base is closed.
  IPtr<IErreur> CreerFichiersBase(const QString& ANomFichierControle,
                                  const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                  IProgression* AProgression, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                  IGestionResultatVerrouillageFichier* AGestionnaire);
  IPtr<IErreur> SauvegarderBaseAvecInfosUtilisateurs(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                     IProgression* AProgression,
                                                     TypeOptionGestionInfosUtilisateurs AOption,
                                                     IGestionResultatVerrouillageFichier* AGestionnaire);
  void FermerBaseAvecGestionParamUser(bool AEcrireParametresUtilisateur, uint8_t AGenreUtilisateur,
                                      uint32_t AIdentUtilisateur, IProgression* AProgression);
  // The base takes the target's name and the copy's locks on the new files;
  // AErreur: the error of the save, else that of the copy of the extra files.
  // AInfos nil or asking for the user's choice: ChoixFichierEnregistrerSous
  // (false raises EExceptionAbandonUtilisateur).
  void EnregistrerSous(const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture, IProgression* AProgression,
                       IPtr<IErreur>& AErreur, IGestionResultatVerrouillageFichier* AGestionnaire,
                       const TInfosFichierEnregistrerSous* AInfos, const TOptionsFichiersAnnexes& AOptions,
                       uint32_t AIdentUtilisateur, uint8_t AGenreUtilisateur);
  // Never raises: any failure is the answer, and a copy that failed is deleted.
  IPtr<IErreur> EnregistrerUneCopieSous(const QString& ANomFichierComplet, bool ASupprimerFichiersResiduels);
  IPtr<IErreur> EnregistrerUneCopieSous(const QString& ANomFichierComplet, bool ASupprimerFichiersResiduels,
                                        const TOptionsFichiersAnnexes& AOptions);
  // Files of an older version that the next own write deletes.
  const QStringList& FichiersObsoletes() const { return FFichiersObsoletes; }
  void SetFichiersObsoletes(const QStringList& AListe) { FFichiersObsoletes = AListe; }
  // True when every file named was deleted (or absent).
  virtual bool SupprimerFichiersObsoletes(const QStringList& AListe);
  // The base's name at the top of the recent bases.
  virtual void MemoriserBaseRecente();

  // --- files and locking ---
  // For each mode in order, opens every file concerned (created when the
  // base is being created or written); the first mode where none failed
  // becomes ModeOuvertureFichier(). A failed attempt closes every file and
  // deletes only the files it created; the files of the last failed attempt
  // are kept (FichiersEnEchecVerrouillage). AGestionnaire nil: the base's handler.
  virtual void VerrouillerFichiers(const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                   TypeOptionsVerrouillage AOptions, IGestionResultatVerrouillageFichier* AGestionnaire);
  void SignalerEchecVerrouillage(IGestionResultatVerrouillageFichier* AGestionnaire, TypeModeOuvertureFichier AMode,
                                 TypeModeOuvertureFichier AProchainMode, const QStringList& AFichiersEnEchec);
  void SignalerReussiteVerrouillage(IGestionResultatVerrouillageFichier* AGestionnaire,
                                    TypeModeOuvertureFichier AMode);
  const QStringList& FichiersEnEchecVerrouillage() const { return FFichiersEnEchecVerrouillage; }
  // Releases every lock.
  void FermerFichiers();
  int32_t NbFichiersManquants() const;
  int32_t GetTailleBase() const;
  bool FichierControleOuvert() const;
  bool VerifierValiditeFichiersOuverts(bool ATentativeCorrection);
  QStringList NomsFichiers() const;
  // Stops at the first file that cannot be deleted (false).
  bool SupprimerFichiers();
  // Then the per-user files, failures there ignored.
  bool SupprimerBase();
  // Each file's whole content into AFormatter; a handle lost for good raises
  // EExceptionEcritureFichier when AWithExceptions.
  void SerialiserBase(IFormatter* AFormatter, bool AWithExceptions);
  IPtr<IErreur> CopierBase(const QString& ANomCopie);
  IPtr<IErreur> CopierBase(const QString& ANomCopie, const TOptionsFichiersAnnexes& AOptions);
  // Failures raise EExceptionNet.
  bool ZipperBase(TCompresseurZip* AZipper);
  bool ZipperBase(TCompresseurZip* AZipper, const TOptionsFichiersAnnexes& AOptions);
  static bool ZipperFichiersEtAnnexes(TCompresseurZip* AZipper, const QStringList* AAnnexes,
                                      const std::vector<TNetFichier*>* AFichiersPropres);
  static bool ZipperFichiersBase(TCompresseurZip* AZipper, const QString& ANomBase, const QStringList& AExtensions,
                                 bool AAvecFichiersUtilisateurs, bool AExclureListees);
  QString GetNomFichierInfosUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) const;
  QString GetNomFichierImpressionUtilisateur(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur) const;
  // Never raises: the per-user settings never stop a load.
  void ChargerInfosUtilisateurDepuisFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            IProgression* AProgression);
  // Exceptions pass to the caller.
  void CopierInfosUtilisateurEnMemoireSous(const QString& ANomFichierConfig, IProgression* AProgression);
  void SauvegarderInfosUtilisateurDansFichier(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                              IProgression* AProgression);

  // --- loading ---
  // Raises EExceptionNet when the file cannot be opened as a base, before
  // anything is locked.
  void AnalyserFichierPourOuverture(const QString& ANomFichier, TNetFormatterClass& AFormatterClass,
                                    TypeProduitVarnholt& AProduit, TypeVersion& AVersion);
  // -3 without a control file, -1 when it is not open; else the code of the
  // formatter-class list for the open control file.
  int32_t InfosVersionFichier(TNetFormatterClass& AFormatterClass, TypeVersion& AVersion,
                              TypeProduitVarnholt& AProduit);
  // True when it decided alone (AErreur final, possibly nil).
  virtual bool ControlerVersionFichier(int32_t ACode, TNetFormatterClass AFormatterClass, IPtr<IErreur>& AErreur,
                                       const TypeVersion& AVersion);
  void PreparerProgressionLecture(IProgression* AProgression);
  QString GetMessageConversion(const TypeVersion& AVersionCible);
  // Analysis, lock, read, conversion to the writing version, after-load
  // hooks. A read that returned errors leaves the base open read-only, the
  // errors in ErreursChargement().
  IPtr<IErreur> LireBaseDepuisFichiers(const QString& ANomFichierControle,
                                       const std::vector<TypeModeOuvertureFichier>& AStrategiesOuverture,
                                       IProgression* AProgression, uint8_t AGenreUtilisateur,
                                       uint32_t AIdentUtilisateur, IGestionResultatVerrouillageFichier* AGestionnaire);
  // Every file; the tree of what went wrong under "Erreur lecture base".
  virtual IPtr<IErreur> LireBase(IFormatter* AFormatter, IProgression* AProgression);
  IPtr<IErreur> LireBaseDepuisStream(IFormatter* AFormatter, IProgression* AProgression);
  // The files stay locked read-only when true; false for a missing file
  // (nothing locked) or any failure.
  bool LireParametresSeulement(const QString& ANomFichier);
  // The texts of a refused load (that of a base left uncompacted names the
  // version read).
  QString MessageCauseAbandonLecture(TypeCauseAbandonLecture ACause);
  // The errors of the last load (nil when it read cleanly).
  IPtr<IErreur> ErreursChargement() const { return FErreursChargement; }
  // Asked when an older file still holds commands; nil: none.
  IPtr<ICompactageNetBase> CompactageBase() const;
  void SetCompactageBase(IPtr<ICompactageNetBase> ACompactage);

 protected:
  void RemplacerListeProxies(TListeProxiesServicesInvocables*& AChamp, TListeProxiesServicesInvocables* AListe);
  ~TNetBase() override;

  // Saves the tables' information, forgets the units and their files,
  // declares the units of Version() and restores the information.
  void RedeclarerNetDonnees();
  void DeclencherEvenement(TypeEvenementNetBase AEvenement);
  void NotifierOpenClose(TypeOperationOuverture AOperation);

  TMulticastEventsManager* FGestionnaireEvenementsExterne;  // not owned
  Owned<TMulticastEventsManager> FGestionnaireEvenements;
  bool FTraitementEnCours = false;
  TVerificateurBase* FVerifiable = nullptr;                 // owned
  TNetSessionDeTravail* FDelegueSessionDeTravail = nullptr;  // owned
  TSessionDeTravailClass FSessionDeTravailClass;
  TCreateControleBase FNetControleBaseClass;
  TNetControleBase* FDelegueControleBase = nullptr;  // the first file, owned with the files
  // Not counted: the control file belongs to this base.
  INetFichierParametres* FDelegueFichierParametres = nullptr;
  TNetNotifiantReseau* FNotifiantReseau = nullptr;  // owned
  IPtr<IGestionResultatVerrouillageFichier> FGestionnaireResultatVerrouillageFichiers;
  TypeEtatsBase FEtatsBase;
  TClass FFormatterClass;
  QString FIdentifiantBase;
  TNetFormatter* FTranslateurNomNetDonnee = nullptr;   // not owned
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;  // owned
  TBaseXi* FBaseXi = nullptr;                          // not owned
  IPtr<IPersonnalisationNetBase> FPersonnalisationNetBase;
  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  uint32_t FRangBase;
  TypeModeOuvertureFichier FModeOuvertureFichier = TypeModeOuvertureFichier::GOF_Aucun;
  TListeProxiesServicesInvocables* FProxiesServicesLocaux = nullptr;    // owned
  TListeProxiesServicesInvocables* FProxiesServicesDistants = nullptr;  // owned
  TListeProxiesServicesInvocables* FProxiesServicesPersistance = nullptr;
  uint32_t FVerrousServicesLocaux = 0;
  TypeVersion FVersion;
  TypeVersion FVersionLue;
  TypeProduitVarnholt FProduitLu = TypeProduitVarnholt::PVH_NONASSIGNE;
  QString FNomBase;
  std::vector<TNetFichier*> FNetFichiers;           // owned
  TAssociationStringObject* FNetDonnees = nullptr;  // owns the units
  std::vector<TCustomNetTable*> FNetTables;         // the tables of FNetDonnees, in declaration order
  int32_t FNbNetTables = 0;
  // --- creating and saving ---
  QStringList FFichiersObsoletes;
  QStringList FFichiersEnEchecVerrouillage;
  // --- loading ---
  IPtr<IErreur> FErreursChargement;
  IPtr<ICompactageNetBase> FCompactageBase;
  // A compaction was already tried in this opening: the next load does not ask again.
  bool FCompactageTente = false;
};

template <class T>
TNetBase* TMetaClasseNetBase<T>::CreerNetBase(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                                              TClass AFormatterClass,
                                              IPtr<IPersonnalisationNetBase> APersonnalisationNetBase,
                                              TMulticastEventsManager* AGestionnaireEvenementsExterne,
                                              TCreateControleBase ANetControleBaseClass,
                                              TSessionDeTravailClass ASessionDeTravailClass) const {
  if constexpr (std::is_abstract_v<T>) {
    throw EAbstractError(MessageRtl(TMessageRtl::ErreurAbstraite));
  } else {
    return Create<T>(AIBase, ABaseXi, AEtatsBase, AFormatterClass, std::move(APersonnalisationNetBase),
                     AGestionnaireEvenementsExterne, ANetControleBaseClass, ASessionDeTravailClass);
  }
}

// The stored-table class of T: builds T(base, database object, table, name).
template <class T>
TNetXi* CreerNetXi(TNetBase* ANetBase, const QString& ANomNetXi, TXiClientServeur_* AXi, TBaseXi* ABaseXi) {
  return Create<T>(ANetBase, ABaseXi, AXi, ANomNetXi);
}

}  // namespace kvo

// Everyone reaching a base reaches its session and control file.
#include "core/persistence/SessionDeTravail.h"
