#include "core/persistence/CommandeModification.h"

#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/persistence/Interlocuteur.h"
#include "core/persistence/NetXi.h"

namespace kvo {

namespace {

const QString kEnteteCommande = QStringLiteral("CMD");

// A read that the stream could not satisfy leaves the command out of step.
void Verifier(int32_t AResultat) {
  if (AResultat < 0) throw EExceptionLectureFichier();
}

IPtr<IBinaryFormatter> Binaire(IFormatter* AFormatter) {
  IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(AFormatter);
  if (!b) throw Exception(QStringLiteral("Les commandes demandent un formateur binaire"));
  return b;
}

// The class a CMD record names: an alias, or a command class by its own name.
const TClasseOrdreReseau* ClasseDeCommande(const QString& ANom) {
  // Links the aliases again should the registry have been emptied since start-up.
  DeclarerMetaInfoClasse(&TCommandeModificationArticle::StaticClass());
  DeclarerMetaInfoClasse(&TCommandeModificationParametreBase::StaticClass());
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfoParNom(ANom, m);
  if (!m) return nullptr;
  IPtr<IMetaInfoClasse> mc;
  if (IPtr<IDelegueAliasCommande> d = Supports<IDelegueAliasCommande>(m))
    mc = d->GetMetaInfoClasseAliasee();
  else
    mc = Supports<IMetaInfoClasse>(m);
  TClass classe = mc ? mc->GetClasse() : nullptr;
  // Any other class named in a file is refused: only commands are built here.
  if (!classe || !classe->InheritsFrom(TCommandeModification::StaticClass())) return nullptr;
  return dynamic_cast<const TClasseOrdreReseau*>(classe);
}

// The name a CMD record gives a command: its class's alias, else its class.
QString NomEnregistre(TCommandeModification* ACommande) {
  IPtr<IMetaInfoClasse> m = DeclarerMetaInfoClasse(&ACommande->ClassType());
  if (IPtr<IDelegueAvecAliasCommande> d = Supports<IDelegueAvecAliasCommande>(m))
    if (IPtr<IMetaInfo> alias = d->GetMetaInfoAlias()) return alias->GetNom();
  return m->GetNom();
}

}  // namespace

// --- aliases

IPtr<IMetaInfo> TDelegueAvecAliasCommande::GetMetaInfoAlias() {
  return Supports<IMetaInfo>(FLien->GetSourceDe(IDelegueAliasCommande::IID));
}

IPtr<IMetaInfoClasse> TDelegueAliasCommande::GetMetaInfoClasseAliasee() {
  return Supports<IMetaInfoClasse>(FLien->GetSourceDe(IDelegueAvecAliasCommande::IID));
}

IPtr<IMetaInfoClasse> TClasseCommandeModification::DeclarerMetaInfoClasse() const {
  TSingletonMetaInfo::EntrerSectionCritique();
  auto fin = Finally([] { TSingletonMetaInfo::SortirSectionCritique(); });
  IPtr<IMetaInfoClasse> m = TClasseOrdreReseau::DeclarerMetaInfoClasse();
  if (!m || Supports<IDelegueAvecAliasCommande>(m)) return m;
  IPtr<IMetaInfo> alias = GetMetaInfoAlias();
  // An alias already standing for another class is left to it.
  if (!alias || Supports<IDelegueAliasCommande>(alias)) return m;
  IPtr<ILienInterfaces> lienClasse, lienAlias;
  {
    // The links free their set once both have gone.
    auto* liens = Create<TReferencementMutuelDInterfaces>();
    lienClasse = liens->Lien(IDelegueAvecAliasCommande::IID);
    lienAlias = liens->Lien(IDelegueAliasCommande::IID);
  }
  lienClasse->SetSource(m.get());
  lienAlias->SetSource(alias.get());
  // Detached delegates: a refused extension frees itself at its last release.
  alias->AjouterInterface(IDelegueAliasCommande::IID, Create<TDelegueAliasCommande>(lienAlias));
  m->AjouterInterface(IDelegueAvecAliasCommande::IID, Create<TDelegueAvecAliasCommande>(lienClasse));
  return m;
}

IPtr<IMetaInfo> TCommandeModificationArticle::MetaInfoAlias() {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"_guid, QStringLiteral("MA"), m);
  return m;
}

IPtr<IMetaInfo> TCommandeModificationParametreBase::MetaInfoAlias() {
  IPtr<IMetaInfo> m;
  TSingletonMetaInfo::GetMetaInfo("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"_guid, QStringLiteral("MP"), m);
  return m;
}

// --- formats

TFormatSerialisation TFSFichierCommandes::Instance() {
  static const TFSFichierCommandes instance;
  return &instance;
}

void TFSFichierCommandes::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableFichierCommandes> s = Supports<ISerialisableFichierCommandes>(AInterface))
    s->SerialiserFichierCommandes(AFormatter, this);
  else
    TFSComplet::SerialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandes::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableFichierCommandes> s = Supports<ISerialisableFichierCommandes>(AInterface))
    s->DeserialiserFichierCommandes(AFormatter, this);
  else
    TFSComplet::DeserialiserInterface(AInterface, AFormatter);
}

static void RefuserAncienFormat() { throw Exception(QStringLiteral("L'écriture dans un ancien format n'est pas supportée")); }

TFormatSerialisation TFSFichierCommandesPlusFormat::Instance() {
  static const TFSFichierCommandesPlusFormat instance;
  return &instance;
}

void TFSFichierCommandesPlusFormat::SerialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (Supports<ISerialisableFichierCommandesPlusFormat>(AInterface)) RefuserAncienFormat();
  TFSFichierCommandes::SerialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandesPlusFormat::DeserialiserInterface(IInterface* AInterface, IFormatter* AFormatter) const {
  if (IPtr<ISerialisableFichierCommandesPlusFormat> s = Supports<ISerialisableFichierCommandesPlusFormat>(AInterface))
    s->DeserialiserFichierCommandesPlusFormat(AFormatter, this);
  else
    TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

TFormatSerialisation TFSFichierCommandesAvantArticleNetXiSerialise::Instance() {
  static const TFSFichierCommandesAvantArticleNetXiSerialise instance;
  return &instance;
}

void TFSFichierCommandesAvantArticleNetXiSerialise::SerialiserInterface(IInterface* AInterface,
                                                                        IFormatter* AFormatter) const {
  if (Supports<ISerialisableFichierCommandesAvantArticleNetXiSerialise>(AInterface)) RefuserAncienFormat();
  TFSFichierCommandes::SerialiserInterface(AInterface, AFormatter);
}

void TFSFichierCommandesAvantArticleNetXiSerialise::DeserialiserInterface(IInterface* AInterface,
                                                                          IFormatter* AFormatter) const {
  if (IPtr<ISerialisableFichierCommandesAvantArticleNetXiSerialise> s =
          Supports<ISerialisableFichierCommandesAvantArticleNetXiSerialise>(AInterface))
    s->DeserialiserFichierCommandesAvantArticleNetXiSerialise(AFormatter, this);
  else
    TFSFichierCommandes::DeserialiserInterface(AInterface, AFormatter);
}

// --- TArticleNetXiSerialise

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumeroArticle)
    : TObjetSerialisable(false), FNetBase(ANetXi->NetBase()), FNomDonnee(ANetXi->NomDonnee()) {
  FTaille = ANetXi->TailleNetArticle();
  // Always the table's size, so that the table writes exactly what the size announces.
  FNetArticle = QByteArray(FTaille, '\0');
  if (ANumeroArticle != 0) ANetXi->SerialisationXiArticle(ANumeroArticle, FIdent, FNetArticle);
}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetBase* ANetBase, QString ANomDonnee)
    : TObjetSerialisable(false), FNetBase(ANetBase), FNomDonnee(std::move(ANomDonnee)) {}

TArticleNetXiSerialise* TArticleNetXiSerialise::CreerEtSerialiserContenu(TNetXi* ANetXi, const void* AContenu) {
  TArticleNetXiSerialise* a = Create<TArticleNetXiSerialise>(ANetXi, 0u);
  IPtr<IErreur> erreur;
  ANetXi->SerialiserArticle_(AContenu, a->FNetArticle, erreur, 0, false);
  if (ANetXi->Xi()) a->FIdent = ANetXi->Xi()->GetIdent_(AContenu);
  return a;
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  if (TNetXi* t = Table()) t->ClearNetArticle(FNetArticle, false);
}

TNetXi* TArticleNetXiSerialise::Table() const {
  if (!FNetBase) return nullptr;
  TCustomNetDonnee* d = FNetBase->NetDonnee(FNomDonnee);
  return d && d->Is<TNetXi>() ? static_cast<TNetXi*>(d) : nullptr;
}

void TArticleNetXiSerialise::EcrireContenu(IFormatter* AFormatter) {
  AFormatter->WriteCardinal(FIdent);
  AFormatter->WriteInteger(FTaille);
  if (TNetXi* t = Table()) t->EcrireNetArticle_(AFormatter, FNetArticle);
}

void TArticleNetXiSerialise::LireContenu(IFormatter* AFormatter) {
  Verifier(AFormatter->ReadCardinal(FIdent));
  int32_t taille = 0;
  Verifier(AFormatter->ReadInteger(taille));
  TNetXi* t = Table();
  // A size that the bytes left or the table contradict would leave the
  // reader out of step: stop here rather than allocate or misread.
  if (taille < 0 || taille > AFormatter->GetStream()->Restant() || (t && taille != t->TailleNetArticle()))
    throw EExceptionLectureFichier(
        Format(QStringLiteral("%s : taille d'article incorrecte %d (décalage ?)"), {FNomDonnee, taille}));
  FTaille = taille;
  if (!t) return;
  FNetArticle = QByteArray(FTaille, '\0');
  t->LireNetArticle_(AFormatter, FNetArticle);
}

// --- TCommandeModification

void TCommandeModification::TraiterOrdre(IPtr<IResultat>& AResultat) {
  IPtr<IErreur> erreur;
  if (FNetDonnee) FNetDonnee->TraiterCommandeModification(this, erreur);
  AResultat = erreur;
}

void TCommandeModification::SerialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserRequete(AFormatter, AFormat);
  SerialiserFichierCommandes(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserRequete(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserRequete(AFormatter, AFormat);
  DeserialiserFichierCommandes(AFormatter, AFormat);
}

void TCommandeModification::SerialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation) {
  AFormatter->WriteString(FNetDonnee ? FNetDonnee->NomDonnee() : QString());
  EcrireCorps(AFormatter);
}

void TCommandeModification::LireNetDonnee(IFormatter* AFormatter) {
  QString nom;
  Verifier(AFormatter->ReadString(nom));
  IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  if (!contexte) throw EListError(QStringLiteral("Elément introuvable"));
  TObject* o = contexte->GetObjetConnu(nom);
  if (!o || !o->Is<TCustomNetDonnee>()) throw EListError(QStringLiteral("Elément introuvable"));
  FNetDonnee = static_cast<TCustomNetDonnee*>(o);
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* AFormatter, TFormatSerialisation) {
  LireNetDonnee(AFormatter);
  LireCorps(AFormatter);
}

void TCommandeModification::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TFormatSerialisation) {
  QString ignore;
  Verifier(AFormatter->ReadString(ignore));
  bool ignoreB = false;
  Verifier(AFormatter->ReadBool(ignoreB));
  LireNetDonnee(AFormatter);
  LireCorpsAncienFormat(AFormatter);
}

void TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                                   TFormatSerialisation) {
  bool ignore = false;
  Verifier(AFormatter->ReadBool(ignore));
  LireNetDonnee(AFormatter);
  LireCorpsAncienFormat(AFormatter);
}

// --- TCommandeModificationArticle

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ANetXi, TInterlocuteur* AInterlocuteur,
                                                           uint32_t ANumero, TypeNetCommande ACommande)
    : TCommandeModification(ANetXi, AInterlocuteur) {
  SetCommande(int32_t(ACommande));
  FArticleNetXiSerialise = Create<TArticleNetXiSerialise>(ANetXi, ANumero);
}

TCommandeModificationArticle::~TCommandeModificationArticle() {
  if (FArticleNetXiSerialise) FArticleNetXiSerialise->Free();
}

TArticleNetXiSerialise* TCommandeModificationArticle::Article() {
  if (!FArticleNetXiSerialise)
    FArticleNetXiSerialise = Create<TArticleNetXiSerialise>(FNetDonnee ? FNetDonnee->NetBase() : nullptr,
                                                            FNetDonnee ? FNetDonnee->NomDonnee() : QString());
  return FArticleNetXiSerialise;
}

void TCommandeModificationArticle::DecoderArticle() {
  if (!FFormateurNetXiSerialise) return;
  Owned<TBinaryFormatter> formateur(FFormateurNetXiSerialise.release());
  if (FArticleNetXiSerialise) FreeAndNil(FArticleNetXiSerialise);
  TStream* flux = formateur->GetStream();
  flux->SetPosition(0);
  TArticleNetXiSerialise* a = Article();
  FFormatNetXiSerialise->DeserialiserInterface(static_cast<ISerialisableFichierCommandes*>(a), formateur.get());
  if (flux->Restant() != 0)
    throw EExceptionLectureFichier(
        Format(QStringLiteral("%s : article de commande mal formé (décalage ?)"), {FNetDonnee ? FNetDonnee->NomDonnee() : QString()}));
}

const QByteArray& TCommandeModificationArticle::Buffer() {
  DecoderArticle();
  return Article()->NetArticle();
}

uint32_t TCommandeModificationArticle::Ident() {
  DecoderArticle();
  return Article()->Ident();
}

void TCommandeModificationArticle::EcrireCorps(IFormatter* AFormatter) {
  AFormatter->WriteInteger(FCommande);
  DecoderArticle();
  Owned<TMemoryStream> contenu(Create<TMemoryStream>());
  {
    Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(contenu.get(), false, true, AFormatter->GetEncodage()));
    TFSFichierCommandes::Instance()->SerialiserInterface(static_cast<ISerialisableFichierCommandes*>(Article()),
                                                        f.get());
  }
  Binaire(AFormatter)->WriteStream(contenu.get());
}

void TCommandeModificationArticle::LireCorps(IFormatter* AFormatter) {
  int32_t commande = 0;
  Verifier(AFormatter->ReadInteger(commande));
  SetCommande(commande);
  Owned<TBinaryFormatter> f(Create<TBinaryFormatter>(nullptr, false, true, AFormatter->GetEncodage()));
  Verifier(Binaire(AFormatter)->ReadStream(f->GetStream()));
  if (FArticleNetXiSerialise) FreeAndNil(FArticleNetXiSerialise);
  FFormateurNetXiSerialise.reset(f.release());
  FFormatNetXiSerialise = TFSFichierCommandes::Instance();
}

void TCommandeModificationArticle::LireCorpsAncienFormat(IFormatter* AFormatter) {
  int32_t commande = 0;
  Verifier(AFormatter->ReadInteger(commande));
  SetCommande(commande);
  FFormateurNetXiSerialise.reset();
  if (FArticleNetXiSerialise) FreeAndNil(FArticleNetXiSerialise);
  Article()->LireContenu(AFormatter);
}

// --- TCommandeModificationParametreBase

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee,
                                                                       TInterlocuteur* AInterlocuteur,
                                                                       const TCustomParametres& AParametres,
                                                                       uint32_t AIdentifiantMethode,
                                                                       QString ANomParametresBase)
    : TCommandeModification(ANetDonnee, AInterlocuteur),
      FNomParametresBase(std::move(ANomParametresBase)),
      FIdentifiantMethode(AIdentifiantMethode),
      FParametres(Create<TDictionnaireParametres>()) {
  for (TCustomParametre* p : AParametres)
    if (p) FParametres->AjouterParametre(p);
}

void TCommandeModificationParametreBase::EcrireCorps(IFormatter* AFormatter) {
  AFormatter->WriteString(FNomParametresBase);
  AFormatter->WriteInteger(int32_t(FIdentifiantMethode));
  const int32_t n = FParametres->NombreCouples();
  AFormatter->WriteInteger(n);
  for (int32_t i = 0; i < n; ++i) {
    const QString nom = FParametres->NiemeCle(i);
    AFormatter->WriteString(nom);
    AFormatter->SerialiserObjet(FParametres->GetValeur(nom), TFSElements::Instance());
  }
}

void TCommandeModificationParametreBase::LireCorps(IFormatter* AFormatter) {
  Verifier(AFormatter->ReadString(FNomParametresBase));
  int32_t methode = 0;
  Verifier(AFormatter->ReadInteger(methode));
  FIdentifiantMethode = uint32_t(methode);
  int32_t n = 0;
  Verifier(AFormatter->ReadInteger(n));
  // Each parameter takes at least its name's count and its class name's.
  if (n < 0 || int64_t(n) * 8 > AFormatter->GetStream()->Restant())
    throw EExceptionLectureFichier(Format(QStringLiteral("Nombre de paramètres incorrect %d (décalage ?)"), {n}));
  for (int32_t i = 0; i < n; ++i) {
    QString nom;
    Verifier(AFormatter->ReadString(nom));
    TObject* o = AFormatter->DeserialiserObjet(TFSElements::Instance(), &TCustomParametre::StaticClass());
    if (!o) continue;
    auto* p = static_cast<TCustomParametre*>(o);
    p->SetNom(nom);
    FParametres->AjouterParametre(p);
  }
}

// --- CMD records

void EcrireEnregistrementCommande(IFormatter* AFormatter, TCommandeModification* ACommande,
                                  TFormatSerialisation AFormat) {
  TStream* flux = AFormatter->GetStream();
  AFormatter->WriteString(kEnteteCommande);
  const int64_t positionTaille = flux->Position();
  AFormatter->WriteInteger(0);
  const int64_t debut = flux->Position();
  AFormatter->WriteString(NomEnregistre(ACommande));
  AFormat->SerialiserInterface(static_cast<ISerialisableFichierCommandes*>(ACommande), AFormatter);
  const int64_t fin = flux->Position();
  flux->SetPosition(positionTaille);
  AFormatter->WriteInteger(int32_t(fin - debut));
  flux->SetPosition(fin);
}

TCommandeModification* LireEnregistrementCommande(IFormatter* AFormatter, TFormatSerialisation AFormat,
                                                  const QString& ANomFichier) {
  TStream* flux = AFormatter->GetStream();
  TCommandeModification* commande = nullptr;
  try {
    QString entete;
    Verifier(AFormatter->ReadString(entete));
    if (entete != kEnteteCommande) throw EExceptionLectureFichier();
    int32_t taille = 0;
    Verifier(AFormatter->ReadInteger(taille));
    if (taille < 0 || taille > flux->Restant()) throw EExceptionLectureFichier();
    const int64_t debut = flux->Position();
    QString alias;
    Verifier(AFormatter->ReadString(alias));
    const TClasseOrdreReseau* classe = ClasseDeCommande(alias);
    if (!classe) throw EExceptionLectureFichier();
    // An abstract class builds nothing.
    commande = static_cast<TCommandeModification*>(classe->CreerOrdre(nullptr));
    if (!commande) throw EExceptionLectureFichier();
    commande->SetEstTemporaire(false);
    AFormat->DeserialiserInterface(static_cast<ISerialisableFichierCommandes*>(commande), AFormatter);
    if (flux->Position() - debut != taille) throw EExceptionLectureFichier();
    return commande;
  } catch (const EListError&) {
    // A unit the base does not have: the context's own error.
    if (commande) commande->Free();
    throw;
  } catch (...) {
    if (commande) commande->Free();
    throw EExceptionLectureStream(Format(QStringLiteral("LireCommande %s : Erreur chargement"), {ANomFichier}));
  }
}

void RejouerCommandes(IFormatter* AFormatter, TFormatSerialisation AFormat, const QString& ANomFichier,
                      IPtr<IErreur>& AErreur) {
  TStream* flux = AFormatter->GetStream();
  while (flux->Restant() > 0) {
    TCommandeModification* c = LireEnregistrementCommande(AFormatter, AFormat, ANomFichier);
    auto fin = Finally([c] { c->Free(); });
    IPtr<IResultat> resultat;
    c->Executer(&TComportementLocal::StaticClass(), 0, resultat);
    if (IPtr<IErreur> e = Supports<IErreur>(resultat)) {
      if (!AErreur)
        AErreur = e;
      else
        AErreur->Add(e.get());
    }
  }
}

void InitialiserModule_CommandeModification() {
  // Links each concrete class to its alias; a record may name either.
  DeclarerMetaInfoClasse(&TCommandeModificationArticle::StaticClass());
  DeclarerMetaInfoClasse(&TCommandeModificationParametreBase::StaticClass());
  DeclarerMetaInfoFormats({TFSFichierCommandes::Instance(), TFSFichierCommandesPlusFormat::Instance(),
                           TFSFichierCommandesAvantArticleNetXiSerialise::Instance()});
}

}  // namespace kvo
