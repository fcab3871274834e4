#include "app/services/ProxyGeneriqueServiceInvocable.h"

#include <unordered_map>

#include "app/services/DeclarationService.h"
#include "core/rtl/Format.h"
#include "core/rtl/Strings.h"

namespace kvo {

namespace {

// A read that moved nothing leaves the reader out of step: stop there.
void Verifier(int32_t ALu) {
  if (ALu < 0) TCustomFormatter::LeverErreurLecture();
}

// A count read from a stream: never more entries than bytes left.
int32_t LireCompte(IFormatter* AFormatter) {
  int32_t n = 0;
  Verifier(AFormatter->ReadInteger(n));
  if (n < 0 || n > AFormatter->GetStream()->Restant()) TCustomFormatter::LeverErreurLecture();
  return n;
}

void EcrireBloc(IFormatter* AFormatter, const QString& ANom, const QString& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

void EcrireDescription(IFormatter* AFormatter, IInterface* AObjet) {
  TFSTraceInfoInvocation::Instance()->SerialiserInterface(AObjet, AFormatter);
}

std::unordered_map<TGUID, const TDeclarationService*, TGUIDHash>& Declarations() {
  static std::unordered_map<TGUID, const TDeclarationService*, TGUIDHash> declarations;
  return declarations;
}

}  // namespace

// --- TObjetParametre

namespace {
// Gives up a counted reference without the last-release freeing.
struct TAccesRelacher : TObjetInterfacable {
  static void Relacher(TObjetInterfacable* AObjet) {
    auto relacher = &TAccesRelacher::RelacherSansLiberer;
    (AObjet->*relacher)();
  }
};
}  // namespace

TObjetParametre::TObjetParametre(TObject* AObjet, bool APosseder) : FObjet(AObjet) {
  if (!APosseder || !AObjet) return;
  auto* oi = dynamic_cast<TObjetInterfacable*>(AObjet);
  void* intf = nullptr;
  if (oi && oi->EstDetache() && AObjet->ChercherInterface(IInterface::IID, &intf))
    FReference = IPtr<IInterface>::Adopter(static_cast<IInterface*>(intf));
  else
    FPossede = true;
}

TObjetParametre::~TObjetParametre() {
  if (FPossede) FObjet->Free();
}

TObject* TObjetParametre::Ceder() {
  FPossede = false;
  if (FReference) {
    FReference.Detacher();
    TAccesRelacher::Relacher(dynamic_cast<TObjetInterfacable*>(FObjet));
  }
  return FObjet;
}

// --- TInfoParametreServiceInvocable

int32_t TInfoParametreServiceInvocable::TailleSurPile() const {
  const int32_t taille = FSerialisateur ? FSerialisateur->TailleMemoire() : 4;
  return (taille + 3) & ~3;
}

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::GetInfoSousParametreDeNomEx(const QString& ANom) const {
  return FSerialisateur ? FSerialisateur->GetInfoSousParametreDeNom(ANom) : nullptr;
}

ISerialisateurParametre* TInfoParametreServiceInvocable::Serialisateur() const {
  if (!FSerialisateur) throw Exception(Format(QStringLiteral("Le paramètre %s n'a pas de sérialiseur"), {FNomComplet}));
  return FSerialisateur.get();
}

void TInfoParametreServiceInvocable::EcrireForme(IFormatter* AFormatter) {
  AFormatter->WriteString(FNom);
  AFormatter->WriteString(FNomComplet);
  AFormatter->WriteInteger(FOffset);
  AFormatter->WriteByte(FModes.Octets[0]);
  AFormatter->SerialiserInterface(FSerialisateur.get(), TFSComplet::Instance());
}

void TInfoParametreServiceInvocable::LireForme(IFormatter* AFormatter) {
  Verifier(AFormatter->ReadString(FNom));
  Verifier(AFormatter->ReadString(FNomComplet));
  Verifier(AFormatter->ReadInteger(FOffset));
  uint8_t modes = 0;
  Verifier(AFormatter->ReadByte(modes));
  if (modes & ~uint8_t(7)) TCustomFormatter::LeverErreurLecture();
  FModes.Octets[0] = modes;
  // Only a serialiser may be built here, checked before it is made.
  TObject* o = AFormatter->DeserialiserObjet(TFSComplet::Instance(), &TSerialisateurParametre::StaticClass());
  FSerialisateur = dynamic_cast<TSerialisateurParametre*>(o);
}

void TInfoParametreServiceInvocable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  EcrireForme(AFormatter);
}

void TInfoParametreServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  LireForme(AFormatter);
}

void TInfoParametreServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation) {
  EcrireBloc(AFormatter, QStringLiteral("Classe"), ClassName());
  EcrireBloc(AFormatter, QStringLiteral("Nom"), FNom);
  AFormatter->WriteStartingBlock(QStringLiteral("Serialisateur"));
  if (FSerialisateur) EcrireDescription(AFormatter, FSerialisateur.get());
  AFormatter->WriteEndingBlock();
}

// --- TListeInfoParametresServiceInvocable

TListeInfoParametresServiceInvocable::~TListeInfoParametresServiceInvocable() { SetNombre(0); }

void TListeInfoParametresServiceInvocable::SetNombre(int32_t ANombre) {
  while (int32_t(FInfoParametres.size()) > ANombre) {
    FInfoParametres.back()->Free();
    FInfoParametres.pop_back();
  }
  while (int32_t(FInfoParametres.size()) < ANombre)
    FInfoParametres.push_back(Create<TInfoParametreServiceInvocable>(false));
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::Info(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= Nombre()) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return FInfoParametres[std::size_t(AIndice)];
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::InfoDeNom(const QString& ANom) const {
  const qsizetype point = ANom.indexOf(u'.');
  const QString premier = point < 0 ? ANom : ANom.left(point);
  for (TInfoParametreServiceInvocable* info : FInfoParametres)
    if (SameText(info->FNom, premier))
      return point < 0 ? info : info->GetInfoSousParametreDeNomEx(ANom.mid(point + 1));
  return nullptr;
}

void TListeInfoParametresServiceInvocable::Enregistrer(TInfosParametresParNomComplet* AInfos) {
  for (TInfoParametreServiceInvocable* info : FInfoParametres) {
    AInfos->EnregistrerParametre(info);
    if (info->FSerialisateur) info->FSerialisateur->Enregistrer(AInfos);
  }
}

void TListeInfoParametresServiceInvocable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(Nombre());
  for (TInfoParametreServiceInvocable* info : FInfoParametres) info->EcrireForme(AFormatter);
}

void TListeInfoParametresServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  SetNombre(LireCompte(AFormatter));
  for (TInfoParametreServiceInvocable* info : FInfoParametres) info->LireForme(AFormatter);
}

void TListeInfoParametresServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation) {
  for (TInfoParametreServiceInvocable* info : FInfoParametres) {
    AFormatter->WriteStartingBlock(QStringLiteral("Parametre"));
    EcrireDescription(AFormatter, static_cast<ISerialisableTraceInvocation*>(info));
    AFormatter->WriteEndingBlock();
  }
}

// --- TInfoMethodeServiceInvocable

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable(bool ADetacher)
    : TObjetSerialisable(ADetacher), FInfoParametres(Create<TListeInfoParametresServiceInvocable>(false)) {}

void TInfoMethodeServiceInvocable::NoterParametreInterface() {
  FOffsetInterface = FTaillePile + 8;
  FTaillePile = uint16_t(FTaillePile + 4);
}

void TInfoMethodeServiceInvocable::EcrireForme(IFormatter* AFormatter) {
  AFormatter->WriteString(FNom);
  AFormatter->WriteWord(FTaillePile);
  AFormatter->WriteBool(FResultatDansEax);
  AFormatter->WriteInteger(FAutorisationsSpeciales);
  AFormatter->WriteInteger(FInfoParametres->Nombre());
  for (int32_t i = 0; i < FInfoParametres->Nombre(); ++i) FInfoParametres->Info(i)->EcrireForme(AFormatter);
}

void TInfoMethodeServiceInvocable::LireForme(IFormatter* AFormatter) {
  Verifier(AFormatter->ReadString(FNom));
  Verifier(AFormatter->ReadWord(FTaillePile));
  Verifier(AFormatter->ReadBool(FResultatDansEax));
  Verifier(AFormatter->ReadInteger(FAutorisationsSpeciales));
  FInfoParametres->SetNombre(LireCompte(AFormatter));
  for (int32_t i = 0; i < FInfoParametres->Nombre(); ++i) FInfoParametres->Info(i)->LireForme(AFormatter);
  // The links between parameters travel as full names.
  TInfosParametresParNomComplet infos;
  FInfoParametres->Enregistrer(&infos);
  for (TInfoParametreServiceInvocable* info : infos.Tous())
    if (info->FSerialisateur) info->FSerialisateur->ResoudreParametresLies(&infos);
}

void TInfoMethodeServiceInvocable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  EcrireForme(AFormatter);
}

void TInfoMethodeServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  LireForme(AFormatter);
}

void TInfoMethodeServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation) {
  EcrireBloc(AFormatter, QStringLiteral("Classe"), ClassName());
  EcrireBloc(AFormatter, QStringLiteral("Nom"), FNom);
  AFormatter->WriteStartingBlock(QStringLiteral("Parametres"));
  EcrireDescription(AFormatter, static_cast<ISerialisableTraceInvocation*>(FInfoParametres.get()));
  AFormatter->WriteEndingBlock();
}

// --- TInfosParametresParNomComplet

void TInfosParametresParNomComplet::EnregistrerParametre(TInfoParametreServiceInvocable* AInfo) {
  FInfos.insert(UpperCase(AInfo->FNomComplet), AInfo);
}

TInfoParametreServiceInvocable* TInfosParametresParNomComplet::Info(const QString& ANomComplet) const {
  return FInfos.value(UpperCase(ANomComplet), nullptr);
}

std::vector<TInfoParametreServiceInvocable*> TInfosParametresParNomComplet::Tous() const {
  return std::vector<TInfoParametreServiceInvocable*>(FInfos.cbegin(), FInfos.cend());
}

// --- TGestionnaireConteneurs

TGestionnaireConteneurs::~TGestionnaireConteneurs() { Vider(); }

TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(TInfoParametreServiceInvocable* AInfo) {
  auto it = FConteneurs.find(AInfo);
  if (it != FConteneurs.end()) return it->second;
  TConteneurParametre* c = AInfo->FSerialisateur ? AInfo->FSerialisateur->CreerConteneur(this, AInfo->FNom)
                                                 : Create<TConteneurParametre>(AInfo->FNom);
  FConteneurs.emplace(AInfo, c);
  FOrdre.emplace_back(AInfo, c);
  return c;
}

void TGestionnaireConteneurs::Vider() noexcept {
  // Values free what they own (objects read and not handed out) as they go.
  for (auto it = FOrdre.rbegin(); it != FOrdre.rend(); ++it) it->second->FValeur.Vider();
  for (auto it = FOrdre.rbegin(); it != FOrdre.rend(); ++it) it->second->Free();
  FOrdre.clear();
  FConteneurs.clear();
}

// --- TAppelService

TAppelService::TAppelService(TInfoMethodeServiceInvocable* AMethode) : FMethode(AMethode) {
  TListeInfoParametresServiceInvocable* parametres = AMethode->Parametres();
  FConteneurs.reserve(std::size_t(parametres->Nombre()));
  for (int32_t i = 0; i < parametres->Nombre(); ++i) FConteneurs.push_back(FGestionnaire.GetOrCreate(parametres->Info(i)));
}

TInfoParametreServiceInvocable* TAppelService::Info(int32_t AIndice) const {
  return FMethode->Parametres()->Info(AIndice);
}

void TAppelService::EcrireEntrees(IFormatter* AFormateur) {
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TInfoParametreServiceInvocable* info = Info(i);
    if (info->FModes.Contient(TypeModeParametre::mpEntrant))
      info->Serialisateur()->ConteneurVersFormateur(Conteneur(i), AFormateur, false);
  }
}

void TAppelService::LireEntrees(IFormatter* AFormateur) {
  for (int32_t i = 0; i < NombreParametres(); ++i) {
    TInfoParametreServiceInvocable* info = Info(i);
    if (info->FModes.Contient(TypeModeParametre::mpEntrant))
      info->Serialisateur()->FormateurVersConteneur(Conteneur(i), AFormateur, false);
  }
}

void TAppelService::EcrireSorties(IFormatter* AFormateur) {
  for (int32_t i = NombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* info = Info(i);
    if (info->FModes.Contient(TypeModeParametre::mpSortant))
      info->Serialisateur()->ConteneurVersFormateur(Conteneur(i), AFormateur, info->RetourSurPlace());
  }
}

void TAppelService::LireSorties(IFormatter* AFormateur) {
  for (int32_t i = NombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* info = Info(i);
    if (info->FModes.Contient(TypeModeParametre::mpSortant))
      info->Serialisateur()->FormateurVersConteneur(Conteneur(i), AFormateur, info->RetourSurPlace());
  }
}

// --- declarations

const TDeclarationService* DeclarationDeService(const TGUID& AGuid) {
  auto it = Declarations().find(AGuid);
  return it == Declarations().end() ? nullptr : it->second;
}

void RecenserDeclarationService(const TDeclarationService* ADeclaration) {
  Declarations()[ADeclaration->Guid] = ADeclaration;
}

Owned<TBinaryFormatter> CreerFormateurAppel(TStream* AFlux, IContexteSerialisation* AContexte) {
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(AFlux, false, true, TEncodage::UTF8()));
  f->SetContexte(AContexte);
  return f;
}

// --- TProxyGeneriqueServiceInvocable

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
  FStub.reset();
  SetNombreMethodes(0);
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& AIID, void** AObj) {
  if (inherited::ChercherInterface(AIID, AObj)) return true;
  return FStub && AIID == FService && FDeclaration->Guid == FService && FStub->ChercherInterface(AIID, AObj);
}

void TProxyGeneriqueServiceInvocable::SetNombreMethodes(int32_t ANombre) {
  while (int32_t(FInfoMethodes.size()) > ANombre) {
    FInfoMethodes.back()->Free();
    FInfoMethodes.pop_back();
  }
  while (int32_t(FInfoMethodes.size()) < ANombre) FInfoMethodes.push_back(Create<TInfoMethodeServiceInvocable>(false));
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::InfoMethode(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= NombreMethodes()) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  return FInfoMethodes[std::size_t(AIndice)];
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::InfoMethodeDeNom(const QString& ANom) const {
  for (TInfoMethodeServiceInvocable* m : FInfoMethodes)
    if (SameText(m->FNom, ANom)) return m;
  return nullptr;
}

IPtr<IInterface> TProxyGeneriqueServiceInvocable::ConstruireConcentrateur() {
  const TDeclarationService* d = DeclarationDeService(FService);
  if (d != FDeclaration) {
    FStub.reset();
    FDeclaration = d;
    if (d) FStub.reset(d->CreerStub(this));
  }
  return IPtr<IInterface>(static_cast<IProxyServiceInvocable*>(this));
}

void TProxyGeneriqueServiceInvocable::AppelSortant(int32_t AIndiceMethode, TAppelService& AAppel) {
  if (!FInvocateur) throw Exception(Format(QStringLiteral("Aucun invocateur pour le service %s"), {FNomService}));
  IPtr<IContexteSerialisation> contexte = FInvocateur->GetContexteSerialisation();
  Owned<TMemoryStream> flux(Create<TMemoryStream>());
  Owned<TBinaryFormatter> f = CreerFormateurAppel(flux.get(), contexte.get());
  AAppel.EcrireEntrees(f.get());
  FInvocateur->InvoquerService(FService, AIndiceMethode, AAppel.Methode()->FAutorisationsSpeciales, flux.get());
  flux->SetPosition(0);
  AAppel.LireSorties(f.get());
  if (flux->Restant() != 0)
    throw EReadError(Format(QStringLiteral("Réponse de %s.%s : %d octets en trop"),
                            {FNomService, AAppel.Methode()->FNom, flux->Restant()}));
}

void TProxyGeneriqueServiceInvocable::InvoquerLocalement(int32_t AIndiceMethode,
                                                         IContexteSerialisation* AContexteSerialisation,
                                                         TStream* ADonnees) {
  // The three operations of IInterface are never called from afar.
  if (AIndiceMethode < 3 || AIndiceMethode >= NombreMethodes())
    throw Exception(Format(QStringLiteral("L'indice de méthode %d est invalide"), {AIndiceMethode}));
  if (!FDeclaration || !FServiceImpl)
    throw Exception(Format(QStringLiteral("Le service %s n'a pas d'implémentation dans ce programme"), {FNomService}));
  TInfoMethodeServiceInvocable* methode = InfoMethode(AIndiceMethode);
  TAppelService appel(methode);
  Owned<TBinaryFormatter> f = CreerFormateurAppel(ADonnees, AContexteSerialisation);
  ADonnees->SetPosition(0);
  appel.LireEntrees(f.get());
  if (ADonnees->Restant() != 0)
    throw EReadError(Format(QStringLiteral("Appel de %s.%s : %d octets en trop"),
                            {FNomService, methode->FNom, ADonnees->Restant()}));
  FDeclaration->Distribuer(FServiceImpl.get(), AIndiceMethode, appel);
  // The reply replaces the request.
  ADonnees->SetSize(0);
  ADonnees->SetPosition(0);
  appel.EcrireSorties(f.get());
}

void TProxyGeneriqueServiceInvocable::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNomService);
  AFormatter->WriteInteger(NombreMethodes());
  for (TInfoMethodeServiceInvocable* m : FInfoMethodes) m->EcrireForme(AFormatter);
}

void TProxyGeneriqueServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Verifier(AFormatter->ReadString(FNomService));
  SetNombreMethodes(LireCompte(AFormatter));
  for (TInfoMethodeServiceInvocable* m : FInfoMethodes) m->LireForme(AFormatter);
  ConstruireConcentrateur();
}

void TProxyGeneriqueServiceInvocable::SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTraceInvocation(AFormatter, AFormat);
  EcrireBloc(AFormatter, QStringLiteral("NomService"), FNomService);
  AFormatter->WriteStartingBlock(QStringLiteral("Methodes"));
  for (int32_t i = 3; i < NombreMethodes(); ++i) {
    AFormatter->WriteStartingBlock(QStringLiteral("Methode"));
    EcrireDescription(AFormatter, static_cast<ISerialisableTraceInvocation*>(InfoMethode(i)));
    AFormatter->WriteEndingBlock();
  }
  AFormatter->WriteEndingBlock();
}

void InitialiserModule_ProxyGeneriqueServiceInvocable() {
  DeclarerMetaInfoClasse(&TInfoParametreServiceInvocable::StaticClass());
  DeclarerMetaInfoClasse(&TListeInfoParametresServiceInvocable::StaticClass());
  DeclarerMetaInfoClasse(&TInfoMethodeServiceInvocable::StaticClass());
  DeclarerMetaInfoClasse(&TProxyGeneriqueServiceInvocable::StaticClass());
}

}  // namespace kvo
