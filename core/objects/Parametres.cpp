#include "core/objects/Parametres.h"

#include "core/rtl/Finally.h"
#include "core/persistence/ExceptionsNet.h"

namespace kvo {

namespace {

struct TVerrouMetaInfo {
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

QString TracerAvecParagraphe(TObject* AObjet, bool AActive, TCustomTraceur* ATraceur,
                             const std::function<QString(TCustomTraceur*)>& AContenu) {
  if (!AActive) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r = t->TracerDebutParagraphe(QStringLiteral("classe"), AObjet->ClassName());
  t->SetIndentation(t->Indentation() + 1);
  r += AContenu(t);
  t->SetIndentation(t->Indentation() - 1);
  r += t->TracerFinParagraphe(QStringLiteral("classe"));
  return r;
}

}  // namespace

// --- TClasseParametre

void TClasseParametre::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) const {
  AMetaInfo->AjouterInterface(IInstanciateur::IID, Create<TInstanciateurParametre>(this));
  AMetaInfo->AjouterInterface(IInstanciateurParametre::IID, Create<TInstanciateurParametre>(this));
}

IPtr<IMetaInfoClasse> TClasseParametre::DeclarerMetaInfoClasse() const {
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> m = TClasseObjetSerialisable::DeclarerMetaInfoClasse();
  if (!m || Supports<IAvecMetaInfoTypeDonnee>(m)) return m;
  IPtr<IMetaInfo> type = DeclarerMetaInfoTypeDonnee();
  if (!type) return m;
  m->AjouterInterface(IAvecMetaInfoTypeDonnee::IID, Create<TAvecMetaInfoTypeDonnee>(type));
  if (IPtr<IAvecClasseParametre> lien = Supports<IAvecClasseParametre>(type))
    lien->SetMetaInfoClasseParametre(m.get());
  else
    type->AjouterInterface(IAvecClasseParametre::IID, Create<TAvecClasseParametre>(m.get()));
  return m;
}

TCustomParametre* TClasseParametre::CreerParNom(const QString& ANom, bool ATemporaire) const {
  TObject* o = Creer(false);
  auto* p = dynamic_cast<TCustomParametre*>(o);
  if (!p) {
    if (o) o->Free();
    return nullptr;
  }
  p->SetNom(ANom);
  if (ATemporaire) p->SetEstTemporaire(true);
  return p;
}

// --- TCustomParametre

TCustomParametre::~TCustomParametre() {
  if (FDelegueTracable) FDelegueTracable->Free();
}

TCustomTracable* TCustomParametre::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable = Create<TCustomTracable>();
  return FDelegueTracable;
}

bool TCustomParametre::GetTraceActive() { return DelegueTracable()->GetTraceActive(); }
void TCustomParametre::SetTraceActive(bool AValeur) { DelegueTracable()->SetTraceActive(AValeur); }

void TCustomParametre::Assign(TCustomParametre* ASrc) {
  FNom = ASrc->FNom;
  FLibererValeur = ASrc->FLibererValeur;
}

void TCustomParametre::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNom);
  AFormatter->WriteBool(FLibererValeur);
  AFormatter->WriteInteger(FIndiceParcours);
  SerialiserValeur(AFormatter, AFormat);
}

void TCustomParametre::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  // The held value goes with the flag it was held under, before a new flag
  // is read.
  ViderValeur();
  inherited::DeserialiserTout(AFormatter, AFormat);
  FNom.clear();
  AFormatter->ReadString(FNom);
  AFormatter->ReadBool(FLibererValeur);
  AFormatter->ReadInteger(FIndiceParcours);
  DeserialiserValeur(AFormatter, AFormat);
}

QString TCustomParametre::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  return TracerAvecParagraphe(this, GetTraceActive(), ATraceur,
                              [&](TCustomTraceur* t) { return TracerAttributs(t) + TracerElements(AComplet, t); });
}

QString TCustomParametre::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : QString(); }

// --- TInstanciateurParametre

TObject* TInstanciateurParametre::Instancier() { return InstancierParametre(QString(), false); }

TCustomParametre* TInstanciateurParametre::InstancierParametre(const QString& ANom, bool ATemporaire) {
  return static_cast<const TClasseParametre*>(FClasse)->CreerParNom(ANom, ATemporaire);
}

// --- TDictionnaireParametres

void TDictionnaireParametres::AjouterParametre(TCustomParametre* AParametre) {
  if (!AParametre) return;
  AParametre->SetEstTemporaire(false);
  TObject* ancien = GetValeur(AParametre->GetNom());
  SetValeur(AParametre->GetNom(), AParametre);
  // The association replaces a value without freeing it.
  if (ancien && ancien != AParametre) ancien->Free();
}

TCustomParametre* TDictionnaireParametres::GetParametre(const QString& ANomParametre) const {
  return static_cast<TCustomParametre*>(GetValeur(ANomParametre));
}

template <class P>
bool TDictionnaireParametres::TryGet(const QString& ANomParametre, typename P::TypeValeur& AValeur) const {
  TCustomParametre* p = GetParametre(ANomParametre);
  if (!p) return false;
  AValeur = ParametreDeType<P>(p)->GetValeur();
  return true;
}

template <class P>
typename P::TypeValeur TDictionnaireParametres::Get(const QString& ANomParametre) const {
  TCustomParametre* p = GetParametre(ANomParametre);
  if (!p) throw EExceptionLectureFichier(QStringLiteral("Nom de paramètres inconnu"));
  return ParametreDeType<P>(p)->GetValeur();
}

bool TDictionnaireParametres::TryGetBoolean(const QString& ANom, bool& AValeur) const {
  return TryGet<TParametreBooleen>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetInteger(const QString& ANom, int32_t& AValeur) const {
  return TryGet<TParametreInteger>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetCardinal(const QString& ANom, uint32_t& AValeur) const {
  return TryGet<TParametreCardinal>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetChaine(const QString& ANom, QString& AValeur) const {
  return TryGet<TParametreString>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetReal(const QString& ANom, double& AValeur) const {
  return TryGet<TParametreReal>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDateTime(const QString& ANom, TDateTime& AValeur) const {
  return TryGet<TParametreDateTime>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetInt64(const QString& ANom, int64_t& AValeur) const {
  return TryGet<TParametreInt64>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDomaine(const QString& ANom, TypeDomaine& AValeur) const {
  return TryGet<TParametreDomaine>(ANom, AValeur);
}

bool TDictionnaireParametres::GetBoolean(const QString& ANom) const { return Get<TParametreBooleen>(ANom); }
int32_t TDictionnaireParametres::GetInteger(const QString& ANom) const { return Get<TParametreInteger>(ANom); }
uint32_t TDictionnaireParametres::GetCardinal(const QString& ANom) const { return Get<TParametreCardinal>(ANom); }
QString TDictionnaireParametres::GetChaine(const QString& ANom) const { return Get<TParametreString>(ANom); }
double TDictionnaireParametres::GetReal(const QString& ANom) const { return Get<TParametreReal>(ANom); }
TDateTime TDictionnaireParametres::GetDateTime(const QString& ANom) const { return Get<TParametreDateTime>(ANom); }
int64_t TDictionnaireParametres::GetInt64(const QString& ANom) const { return Get<TParametreInt64>(ANom); }
TypeDomaine TDictionnaireParametres::GetDomaine(const QString& ANom) const { return Get<TParametreDomaine>(ANom); }

// --- TProprietePubliee

TProprietePubliee::TProprietePubliee(TClass AClasseParente, const QString& ALibelle, const QString& ANomDuType,
                                     TTypeKind AType, TClass AClasse, bool AStockee)
    : TObjetInterfacable(false),
      FClasseParente(AClasseParente),
      FLibelle(ALibelle),
      FNomDuType(ANomDuType.toUpper()),
      FType(AType),
      FClasse(AClasse ? AClasse : &TObject::StaticClass()),
      FStockee(AStockee) {}

TProprietePubliee::TProprietePubliee(TClass AClasseParente, const TInfosPropriete& AInfos)
    : TProprietePubliee(AClasseParente, QString::fromLatin1(AInfos.Nom), QString::fromLatin1(AInfos.NomDuType),
                        AInfos.Genre, AInfos.Genre == TTypeKind::tkClass ? AInfos.Classe : nullptr, AInfos.Stockee) {
  FSensible = AInfos.EstSensible;
}

TProprietePubliee::~TProprietePubliee() {
  if (FDelegueTracable) FDelegueTracable->Free();
}

TCustomTracable* TProprietePubliee::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable = Create<TCustomTracable>();
  return FDelegueTracable;
}

bool TProprietePubliee::GetTraceActive() { return DelegueTracable()->GetTraceActive(); }
void TProprietePubliee::SetTraceActive(bool AValeur) { DelegueTracable()->SetTraceActive(AValeur); }

QString TProprietePubliee::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r = t->TracerAttribut(QStringLiteral("Libelle"), FLibelle);
  r += t->TracerAttribut(QStringLiteral("NomDuType"), FNomDuType);
  r += t->TracerAttribut(QStringLiteral("Type"), EnumTraits<TTypeKind>::Nom(FType));
  if (FType == TTypeKind::tkClass) r += t->TracerAttribut(QStringLiteral("Classe"), FClasse->ClassName());
  return r;
}

QString TProprietePubliee::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  return TracerAvecParagraphe(this, GetTraceActive(), ATraceur,
                              [&](TCustomTraceur* t) { return TracerAttributs(t) + TracerElements(AComplet, t); });
}

QString TProprietePubliee::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : QString(); }

// --- TListeProprietesPubliees

TListeProprietesPubliees::TListeProprietesPubliees(TClass AClasseParente, TypeClasseProprietePubliee AClasseElements)
    : TObjectList(true),
      FClasseParente(AClasseParente),
      FClasseElements(AClasseElements ? AClasseElements : &TProprietePubliee::StaticClass()) {}

void TListeProprietesPubliees::AfterConstruction() {
  inherited::AfterConstruction();
  Remplir();
}

int32_t TListeProprietesPubliees::AjouterProprieteVide() {
  return Add(FClasseElements->Creer(FClasseParente, QString(), QString(), TTypeKind::tkUnknown, nullptr, false));
}

void TListeProprietesPubliees::Remplir() {
  if (!FClasseParente) return;
  std::vector<TClass> chaine;
  for (TClass c = FClasseParente; c; c = c->Parent()) chaine.insert(chaine.begin(), c);
  for (TClass c : chaine) {
    for (const TInfosPropriete& infos : ProprietesPublieesDe(c)) {
      // The list stays as long as the positions handed out, so an index
      // below the running position lands on an existing entry.
      const int32_t position = infos.AIndiceDeclare() ? infos.IndiceDeclare : Count();
      if (position < 0) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
      while (Count() < position) AjouterProprieteVide();
      if (position < Count())
        Propriete(position)->Verifier(infos);
      else
        Add(FClasseElements->Creer(FClasseParente, infos));
    }
  }
}

// --- module

void InitialiserModule_Parametres() {
  TParametreBooleen::StaticClass().DeclarerMetaInfoClasse();
  TParametreCardinal::StaticClass().DeclarerMetaInfoClasse();
  TParametreDuree::StaticClass().DeclarerMetaInfoClasse();
  TParametreInt64::StaticClass().DeclarerMetaInfoClasse();
  TParametreInteger::StaticClass().DeclarerMetaInfoClasse();
  TParametreInterface::StaticClass().DeclarerMetaInfoClasse();
  TParametreObject::StaticClass().DeclarerMetaInfoClasse();
  TParametreReal::StaticClass().DeclarerMetaInfoClasse();
  TParametreSingle::StaticClass().DeclarerMetaInfoClasse();
  TParametreString::StaticClass().DeclarerMetaInfoClasse();
  TParametreDateTime::StaticClass().DeclarerMetaInfoClasse();
  TParametreDomaine::StaticClass().DeclarerMetaInfoClasse();
  TParametreClass::StaticClass().DeclarerMetaInfoClasse();
}

}  // namespace kvo
