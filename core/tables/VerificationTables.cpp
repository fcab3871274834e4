#include "core/tables/VerificationTables.h"

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <QThread>

#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"

namespace kvo {

namespace {
// Children are reached without counting: an uncounted detached object must
// not be freed by a query.
IVerifiable* VerifiableDe(TObject* AObjet) { return dynamic_cast<IVerifiable*>(AObjet); }
ITracable* TracableDe(TObject* AObjet) { return dynamic_cast<ITracable*>(AObjet); }

const QString cFinDeLigne = QStringLiteral("\r\n");

void AjouterMessage(QString& AMessages, const QString& AMessage) {
  if (!AMessages.isEmpty()) AMessages += cFinDeLigne;
  AMessages += AMessage;
}

// A walk's working options: freed at the end of the walk, whatever happens.
template <class O, class... A>
Owned<O> OptionsDeTravail(A&&... AArgs) {
  return Owned<O>(Create<O>(std::forward<A>(AArgs)...));
}
}  // namespace

// --- options

void TOptionsVerification::AfterConstruction() {
  inherited::AfterConstruction();
  if (FTemporaire) SetEstTemporaire(true);
}

QString TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
  return EnumTraits<TypeOptionVerification>::Nom(AOption);
}

QString TChaineVerification::StrOptionsVerification(TypeOptionsVerification AOptions) {
  using Traits = EnumTraits<TypeOptionVerification>;
  QString r = QStringLiteral("[");
  bool premier = true;
  int64_t o = Traits::Low;
  while (o <= Traits::High) {
    if (!AOptions.Contient(TypeOptionVerification(o))) {
      ++o;
      continue;
    }
    int64_t fin = o;
    while (fin + 1 <= Traits::High && AOptions.Contient(TypeOptionVerification(fin + 1))) ++fin;
    if (!premier) r += QLatin1Char(',');
    premier = false;
    r += StrOptionVerification(TypeOptionVerification(o));
    if (fin > o) r += QStringLiteral("..") + StrOptionVerification(TypeOptionVerification(fin));
    o = fin + 1;
  }
  return r + QLatin1Char(']');
}

// --- TCustomVerifiable

TCustomVerifiable::~TCustomVerifiable() {
  if (FDelegueTracable) FDelegueTracable->Free();
}

int32_t TCustomVerifiable::Add(TObject* AVerifiable) {
  if (!AVerifiable) return -1;
  return TListeObjetsInterfacable::Add(AVerifiable);
}

TCustomTracable* TCustomVerifiable::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable = Create<TCustomTracable>();
  return FDelegueTracable;
}

bool TCustomVerifiable::GetTraceActive() { return DelegueTracable()->GetTraceActive(); }
void TCustomVerifiable::SetTraceActive(bool AValeur) { DelegueTracable()->SetTraceActive(AValeur); }

QString TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  TCustomTraceur* t = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  QString r = t->TracerAttribut(QStringLiteral("VerificationActive"),
                                FVerificationActive ? QStringLiteral("True") : QStringLiteral("False"));
  r += t->TracerAttribut(QStringLiteral("Options"), TChaineVerification::StrOptionsVerification(FOptionsVerification));
  return r;
}

QString TCustomVerifiable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  QString r;
  for (TObject* o : Elements())
    if (ITracable* t = TracableDe(o)) r += t->Tracer(AComplet, ATraceur);
  return r;
}

QString TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return QString();
  return TCustomTracable::TracerClasse(this, ClassName(), AComplet, ATraceur);
}

QString TCustomVerifiable::TraceDebug() { return GetTraceActive() ? Tracer(false, nullptr) : QString(); }

void TCustomVerifiable::SurErreurVerification(TOptionsVerification* AOptions, IErreur* AErreur) {
  SetVerificationActive(false);
}

void TCustomVerifiable::SetVerificationActive(bool AValeur) {
  if (AValeur == FVerificationActive) return;
  FVerificationActive = AValeur;
  if (FOnVerificationActiveChange) FOnVerificationActiveChange(this);
}

void TCustomVerifiable::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  FOptionsVerification += AOptions;
  for (TObject* o : Elements())
    if (IVerifiable* v = VerifiableDe(o)) v->ActiverOptionsVerification(AOptions);
}

void TCustomVerifiable::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  FOptionsVerification -= AOptions;
  for (TObject* o : Elements())
    if (IVerifiable* v = VerifiableDe(o)) v->DesactiverOptionsVerification(AOptions);
}

void TCustomVerifiable::Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FVerificationActive || !AOptions || AOptions->FStopperVerifications) return;
  const TypeOptionsVerification communes = FOptionsVerification * AOptions->FOptionsVerification;
  if (communes.EstVide()) return;
  Owned<TOptionsVerification> options = OptionsDeTravail<TOptionsVerification>(communes, false);
  {
    auto fin = Finally([&] { AOptions->FStopperVerifications = options->FStopperVerifications; });
    for (TObject* o : std::vector<TObject*>(Elements())) {
      IVerifiable* v = VerifiableDe(o);
      if (!v) continue;
      IPtr<IErreur> erreur;
      v->Verifier(options.get(), erreur);
      if (erreur) {
        AjouterSousErreur(erreur.get(), AErreur, QStringLiteral("TCustomVerifiable.Verifier"));
        if (communes.Contient(TypeOptionVerification::OV_ArretSurErreur)) break;
      }
      if (options->FStopperVerifications) break;
    }
  }
  if (AErreur) SurErreurVerification(AOptions, AErreur.get());
}

bool TCustomVerifiable::InstanceVerifiable(TObject* AInstance) { return VerifiableDe(AInstance) != nullptr; }

void TCustomVerifiable::VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (IVerifiable* v = VerifiableDe(AInstance)) v->Verifier(AOptions, AErreur);
}

// --- TVerificationArticle

void TVerificationArticle::GetArticle(void* AArticle) const {
  FXiObj->GetContenuArticle_(FXiObj->NumeroArticleCourant(), AArticle);
}

void TVerificationArticle::GenerationErreurStandard(const QString& ATexte, uint32_t ANumero,
                                                    IPtr<IErreur>& AErreur) const {
  const uint32_t numero = ANumero ? ANumero : NumeroArticleCourant();
  AErreur = TErreur::Creer(
      Format(QStringLiteral("%s (Table %s ArticleNumero %d)"), {ATexte, FXiObj->ClassName(), int64_t(numero)}));
}

QString TVerificationArticle::StrNumeroArticleCourant() const {
  return Format(QStringLiteral(" Numero = %d"), {int64_t(NumeroArticleCourant())});
}

void TVerificationArticle::ChainerErreurEtDetruireErreurFille(QString& ATexte, IPtr<IErreur>& AErreurFille) {
  if (!AErreurFille) return;
  AjouterMessage(ATexte, AErreurFille->GetStrMessage());
  AErreurFille = nullptr;
}

void TVerificationArticle::Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions->FVerifierCorrection = false;
}

void TVerificationArticle::ModificationArticle(uint32_t ANumero, const void* AArticle, IPtr<IErreur>& AErreur) {
  bool fait = false;
  try {
    fait = FXiObj->ModifierArticle_Untyped(ANumero, AArticle);
  } catch (...) {
    fait = false;
  }
  AErreur = TErreur::Creer(fait ? QStringLiteral("Modification article effectuée")
                                : QStringLiteral("Modification article impossible"));
}

void TVerificationArticle::SuppressionArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
  bool fait = false;
  try {
    fait = FXiObj->DetruireArticle(ANumero);
  } catch (...) {
    fait = false;
  }
  AErreur = TErreur::Creer(fait ? QStringLiteral("Suppression article effectuée")
                                : QStringLiteral("Suppression article impossible"));
}

void TVerificationArticle::VerifierArticle(TOptionsVerificationArticle* AOptions, QString& AMessages) {
  if (!GetVerificationActive()) return;
  AOptions->FNumeroCorrection = 0;
  AOptions->FVerifierCorrection = true;
  const uint32_t numero = FXiObj->NumeroArticleCourant();
  if (FIgnorerVerificationArticle && FIgnorerVerificationArticle->EstAIgnorer(numero, FXiObj->Fenetre())) return;
  const TypeOptionsVerification options = AOptions->FOptionsVerification;
  while (AOptions->FVerifierCorrection && !AOptions->FStopperVerifications && FXiObj->Existe(numero)) {
    IPtr<IErreur> erreur;
    Tester(AOptions, erreur);
    if (!erreur) break;
    ChainerErreurEtDetruireErreurFille(AMessages, erreur);
    if (options.Contient(TypeOptionVerification::OV_ArretSurErreur)) {
      AOptions->FStopperVerifications = true;
      break;
    }
    if (!options.Contient(TypeOptionVerification::OV_AvecCorrection)) {
      AOptions->FVerifierCorrection = false;
      break;
    }
    // A correction that never cures its article would keep the walk here forever.
    if (AOptions->FNumeroCorrection >= cNombreMaxCorrections) break;
    ++AOptions->FNumeroCorrection;
    IPtr<IErreur> correction;
    Corriger(AOptions, correction);
    ChainerErreurEtDetruireErreurFille(AMessages, correction);
  }
}

void TVerificationArticleCorrectionSuppression::Corriger(TOptionsVerificationArticle* AOptions,
                                                         IPtr<IErreur>& AErreur) {
  SuppressionArticle(NumeroArticleCourant(), AErreur);
  AOptions->FStopperVerifications = true;
}

void TVerificationArticleCorrectionModificationAvecNumero::Corriger(TOptionsVerificationArticle* AOptions,
                                                                    IPtr<IErreur>& AErreur) {
  const uint32_t numero = NumeroArticleCourant();
  void* article = FXiObj->AllouerBufferTmp();
  auto fin = Finally([&] { FXiObj->LibererBufferTmp(article); });
  GetArticle(article);
  if (CorrigerArticle(article, numero)) {
    ModificationArticle(numero, article, AErreur);
    AOptions->FStopperVerifications = false;
  } else {
    SuppressionArticle(numero, AErreur);
    AOptions->FStopperVerifications = true;
  }
}

// --- TVerificateurTable

TVerificateurTable::TVerificateurTable(TBaseXi* ABaseXi, bool AInitialiser, TXiClientServeur_* ATable)
    : TCustomVerifiable(false), FBaseXi(ABaseXi), FXiObj(ATable) {
  if (AInitialiser) Initialiser();
}

TVerificateurTable::~TVerificateurTable() { Initialiser(); }

void TVerificateurTable::Initialiser() {
  std::vector<TVerificationArticle*> regles;
  regles.swap(FVerificateursArticles);
  for (TVerificationArticle* r : regles) r->Free();
}

void TVerificateurTable::AjouterVerificationArticle(TVerificationArticle* AVerification) {
  if (!AVerification) return;
  FVerificateursArticles.push_back(AVerification);
  AVerification->Init(FBaseXi, FXiObj);
}

void TVerificateurTable::EnleverVerificationArticle(const TClassInfo& AClasse) {
  for (auto it = FVerificateursArticles.begin(); it != FVerificateursArticles.end(); ++it) {
    if (!(*it)->InheritsFrom(AClasse)) continue;
    TVerificationArticle* r = *it;
    FVerificateursArticles.erase(it);
    r->Free();
    return;
  }
}

void TVerificateurTable::Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FVerificateursArticles.empty() || !AOptions || !GetVerificationActive() || !FXiObj) return;
  const std::vector<uint32_t> numeros = FXiObj->NumerosArticles();
  const TypeOptionsVerification communes = FOptionsVerification * AOptions->FOptionsVerification;
  if (communes.EstVide()) return;
  Owned<TOptionsVerificationArticle> options = OptionsDeTravail<TOptionsVerificationArticle>(communes, false);
  QString messages;
  {
    auto fin = Finally([&] {
      for (TVerificationArticle* r : FVerificateursArticles) r->FOptionsArticle = nullptr;
    });
    for (TVerificationArticle* r : FVerificateursArticles) r->FOptionsArticle = options.get();
    bool arret = false;
    for (uint32_t numero : numeros) {
      if (!FXiObj->AccederParNumero(numero)) continue;
      options->FStopperVerifications = false;
      for (TVerificationArticle* regle : FVerificateursArticles) {
        try {
          regle->VerifierArticle(options.get(), messages);
        } catch (const Exception& e) {
          // A failing rule must not end the walk unnoticed: its message is kept.
          AjouterMessage(messages, QStringLiteral("Exception = ") + e.Message());
        } catch (const std::exception& e) {
          AjouterMessage(messages, QStringLiteral("Exception = ") + QString::fromLocal8Bit(e.what()));
        }
        if (options->FStopperVerifications) {
          arret = communes.Contient(TypeOptionVerification::OV_ArretSurErreur);
          break;
        }
      }
      if (arret || !options->FVerifierArticleSuivant) break;
    }
  }
  if (!messages.isEmpty())
    FErreur = TErreur::Creer(FErreur ? FErreur->GetStrMessage() + cFinDeLigne + messages : messages);
  AErreur = std::move(FErreur);
  FErreur = nullptr;
  if (AErreur) SurErreurVerification(AOptions, AErreur.get());
}

void TVerificateurTable::VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* ATable, IPtr<IErreur>& AErreur,
                                          TVerificationArticle* AVerification, TypeOptionsVerification AOptions) {
  Owned<TVerificateurTable> verificateur(Create<TVerificateurTable>(ABaseXi, true, ATable));
  verificateur->AjouterVerificationArticle(AVerification);
  Owned<TOptionsVerification> options = OptionsDeTravail<TOptionsVerification>(AOptions, false);
  verificateur->Verifier(options.get(), AErreur);
}

// --- TVerificateurBase

void TVerificateurBase::AfterConstruction() {
  inherited::AfterConstruction();
  CreerVerificateursTables();
  ApresCreerVerificateursTables();
}

TVerificateurBase::~TVerificateurBase() {
  for (TVerificateurTable* v : FDictionnaireVerificateurTable) v->Free();
}

void TVerificateurBase::AjouterVerificateurTable(TVerificateurTable* AVerificateur) {
  if (!AVerificateur) return;
  TVerificateurTable*& place = FDictionnaireVerificateurTable[AVerificateur->GetClassXi()];
  if (place && place != AVerificateur) place->Free();
  place = AVerificateur;
}

TVerificateurTable* TVerificateurBase::GetVerificateurTable(const TXiClientServeur_* ATable) const {
  return ATable ? FDictionnaireVerificateurTable.value(ATable->ClassName()) : nullptr;
}

void TVerificateurBase::Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AOptions || !GetVerificationActive() || !FBaseXi) return;
  const TypeOptionsVerification communes = FOptionsVerification * AOptions->FOptionsVerification;
  if (communes.EstVide()) return;
  Owned<TOptionsVerificationBase> options = OptionsDeTravail<TOptionsVerificationBase>(FBaseXi, false, communes);
  const std::vector<TXiClientServeur_*> tables = FBaseXi->Tables();
  for (TXiClientServeur_* t : tables) t->SauverCourant();
  auto fin = Finally([&] {
    for (TXiClientServeur_* t : tables) t->RestaurerCourant();
  });

  IPtr<IErreur> erreur;
  TraiterAvantVerifier(options.get(), erreur);
  AjouterSousErreur(erreur.get(), AErreur, QStringLiteral("TVerificateurBase.Verifier : TraiterAvantVerifier"));

  const bool interruptible = !communes.Contient(TypeOptionVerification::OV_AvecCorrection) &&
                             !communes.Contient(TypeOptionVerification::OV_InvocationManuelle);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    TVerificateurTable* verificateur = GetVerificateurTable(tables[i]);
    if (!verificateur) continue;
    verificateur->Verifier(options.get(), erreur);
    if (erreur) {
      options->SetTableEnErreur(int32_t(i));
      AjouterSousErreur(erreur.get(), AErreur, QStringLiteral("TVerificateurBase.Verifier : Erreur de vérification"));
      if (communes.Contient(TypeOptionVerification::OV_ArretSurErreur)) break;
    }
    // An idle walk gives way to the user at once.
    if (interruptible && MessagesEnAttente()) break;
  }

  TraiterApresVerifier(options.get(), erreur);
  AjouterSousErreur(erreur.get(), AErreur, QStringLiteral("TVerificateurBase.Verifier : TraiterApresVerifier"));
  if (AErreur) SurErreurVerification(AOptions, AErreur.get());
}

// --- pending messages

// Qt's dispatcher on this platform runs GLib's main context: asking that
// context whether a source (posted events, window-system input, timers,
// sockets) is ready dispatches nothing.
bool MessagesEnAttente() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) return false;
  GMainContext* contexte = g_main_context_get_thread_default();
  if (!contexte) contexte = g_main_context_default();
  return g_main_context_pending(contexte) != 0;
}

// --- TServiceVerifiables

TServiceVerifiables::~TServiceVerifiables() {
  if (FDelegueVerifiable) FDelegueVerifiable->Free();
}

TCustomVerifiable* TServiceVerifiables::Delegue() {
  if (!FDelegueVerifiable) FDelegueVerifiable = Create<TCustomVerifiable>(false);
  return FDelegueVerifiable;
}

bool TServiceVerifiables::Ajouter(IInterface* AInterface) {
  if (!Supports<IVerifiable>(AInterface)) return false;
  return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface) {
  if (!Supports<IVerifiable>(AInterface)) return false;
  return TServiceInterfaces::Enlever(AInterface);
}

std::vector<IPtr<IVerifiable>> TServiceVerifiables::Verifiables() {
  std::vector<IPtr<IVerifiable>> r;
  TInterfaceList* liste = Interfaces();
  for (int32_t i = 0; i < liste->Count(); ++i)
    if (IPtr<IVerifiable> v = Supports<IVerifiable>(liste->Items(i))) r.push_back(v);
  return r;
}

void TServiceVerifiables::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  for (const IPtr<IVerifiable>& v : Verifiables()) v->ActiverOptionsVerification(AOptions);
}

void TServiceVerifiables::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  for (const IPtr<IVerifiable>& v : Verifiables()) v->DesactiverOptionsVerification(AOptions);
}

void TServiceVerifiables::Verifier(TOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!AOptions || !GetVerificationActive()) return;
  const TypeOptionsVerification communes = GetOptionsVerification() * AOptions->FOptionsVerification;
  if (communes.EstVide()) return;
  for (const IPtr<IVerifiable>& v : Verifiables()) {
    Owned<TOptionsVerification> options = OptionsDeTravail<TOptionsVerification>(communes, false);
    IPtr<IErreur> erreur;
    v->Verifier(options.get(), erreur);
    AjouterSousErreur(erreur.get(), AErreur, QStringLiteral("TServiceVerifiables.Verifier"));
  }
  if (AErreur)
    if (TMulticastEventsManager* m = GestionnaireEvenementsServices())
      m->Event<TErreurVerificationEvent>().Invoke(this, AErreur.get());
}

void TServiceVerifiables::TraiterService(IPtr<IErreur>& AErreur) {
  Owned<TOptionsVerification> options = OptionsDeTravail<TOptionsVerification>(GetOptionsVerification(), false);
  Verifier(options.get(), AErreur);
}

// --- TSingletonVerifiables

TStockageDonnees* TSingletonVerifiables::CreerStockage() { return Create<TStockageInterfacesParThread>(nullptr); }

TServiceVarnholt* TSingletonVerifiables::CreerService(const QString&, TStockageDonnees* AStockage) {
  return Create<TServiceVerifiables>(QStringLiteral("TSingletonVerifiables"), AStockage);
}

TServiceVerifiables* TSingletonVerifiables::ServiceVerifiables() {
  return static_cast<TServiceVerifiables*>(Service(true));
}

TypeOptionsVerification TSingletonVerifiables::GetOptionsVerification() {
  return ServiceVerifiables()->GetOptionsVerification();
}

void TSingletonVerifiables::SetOptionsVerification(TypeOptionsVerification AOptions) {
  ServiceVerifiables()->SetOptionsVerification(AOptions);
}

void TSingletonVerifiables::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  ServiceVerifiables()->ActiverOptionsVerification(AOptions);
}

void TSingletonVerifiables::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  ServiceVerifiables()->DesactiverOptionsVerification(AOptions);
}

}  // namespace kvo
