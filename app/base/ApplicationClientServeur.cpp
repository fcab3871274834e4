#include "app/base/ApplicationClientServeur.h"

#include <QCoreApplication>
#include <cmath>

#include "app/base/JournalEvenements.h"
#include "app/base/PaysDistribution.h"
#include "core/persistence/ListeNetBases.h"

namespace kvo {

std::function<void()> gAvantTraiterMessages;
std::function<void()> gApresTraiterMessages;

namespace {

// Registers AService under AIID and answers what was registered before.
IPtr<IInterface> Remplacer(const TGUID& AIID, IInterface* AService) {
  IPtr<IInterface> avant = TSingletonDictionnaireExtensions::GetExtension(AIID);
  TSingletonDictionnaireExtensions::SupprimerExtension(AIID);
  if (AService) TSingletonDictionnaireExtensions::AjouterExtension(AIID, AService);
  return avant;
}

}  // namespace

std::function<IPtr<IMajGlobalesTablesXi>()>& TFabriquesApplication::MajGlobalesTablesXiKVO() {
  static std::function<IPtr<IMajGlobalesTablesXi>()> f;
  return f;
}

std::function<IPtr<IInterface>()>& TFabriquesApplication::DroitDeKVO() {
  static std::function<IPtr<IInterface>()> f;
  return f;
}

std::function<void()>& TFabriquesApplication::LibererBasesUtilisateurs() {
  static std::function<void()> f;
  return f;
}

TApplicationClientServeur::~TApplicationClientServeur() {
  for (TArrayOfBooleen*& c : FChangements) FreeAndNil(c);
  FListInterfaceNotification.reset();
  if (auto& liberer = TFabriquesApplication::LibererBasesUtilisateurs()) {
    try {
      liberer();
    } catch (...) {
    }
  }
}

QString TApplicationClientServeur::LangueMajFtp() {
  using enum TypePaysDistribution;
  switch (GetPaysDistribution()) {
    case FRANCE: return QStringLiteral("fr");
    case ITALIE: return QStringLiteral("it");
    case BELGIQUE: return QStringLiteral("be");
    case SUISSE: return QStringLiteral("ch");
    case PAYSBAS: return QStringLiteral("ne");
    case ALLEMAGNE: return QStringLiteral("al");
    case ANGLETERRE: return QStringLiteral("an");
    case MAROC: return QStringLiteral("ar");
  }
  return {};
}

void TApplicationClientServeur::Initialize() {
  inherited::Initialize();
  if (FCompteurInitialisations != 1) return;
  AvantInitialize();
  auto& fabriqueMaj = TFabriquesApplication::MajGlobalesTablesXiKVO();
  if (fabriqueMaj) ListeNetBases()->SetMajGlobalesTablesXi(fabriqueMaj().get());
  IPtr<IJournauxEvenements> journaux(Create<TJournaux>());
  FJournauxPrecedents = Remplacer(IJournauxEvenements::IID, journaux.get());
  auto& fabriqueDroit = TFabriquesApplication::DroitDeKVO();
  IPtr<IInterface> droit = fabriqueDroit ? fabriqueDroit() : IPtr<IInterface>();
  FDroitPrecedent = Remplacer(cGuidDroitDeKVO, droit.get());
  FEnregistre = true;
}

void TApplicationClientServeur::LancerApplication() {
  inherited::LancerApplication();
  IPtr<IJournauxEvenements> j = GetJournauxEvenements();
  if (!j) return;
  j->CreerJournaux();
  struct TCategorieApplication {
    const char* Ident;
    const char* Nom;
    const char* Description;
  } static const categories[] = {
      {"Application", "Application", ""},
      {"Sauvegarde", "Sauvegarde", "Erreurs survenues lors de la sauvegarde d'un fichier"},
      {"Archivage", "Archivage", "Erreurs survenues au cours de l'archivage d'une base"},
      {"Export", "Export QUIRANE", "Erreurs survenues au cours de l'export vers QUIRANE"},
      {"Base", "Compactage base", "Erreurs survenues au cours du compactage base"},
  };
  for (const auto& c : categories)
    j->DeclarerCategorie(QString::fromUtf8(c.Ident), QString::fromUtf8(c.Nom), 1, 1, false,
                         QString::fromUtf8(c.Description));
}

void TApplicationClientServeur::Finalize() {
  if (FCompteurInitialisations == 1 && FEnregistre) {
    FEnregistre = false;
    ListeNetBases()->SetMajGlobalesTablesXi(nullptr);
    Remplacer(cGuidDroitDeKVO, FDroitPrecedent.get());
    Remplacer(IJournauxEvenements::IID, FJournauxPrecedents.get());
    FDroitPrecedent = nullptr;
    FJournauxPrecedents = nullptr;
  }
  inherited::Finalize();
}

void TApplicationClientServeur::AjouterAbonne(IInterface* AAbonne) {
  if (!AAbonne) return;
  if (!FListInterfaceNotification) FListInterfaceNotification.reset(Create<TInterfaceList>());
  if (FListInterfaceNotification->IndexOf(AAbonne) < 0) FListInterfaceNotification->Add(AAbonne);
}

void TApplicationClientServeur::SupprimerAbonne(IInterface* AAbonne) {
  if (FListInterfaceNotification) FListInterfaceNotification->Remove(AAbonne);
}

Owned<TInterfaceList> TApplicationClientServeur::GetListeAbonnes(const TGUID& AGuid) {
  Owned<TInterfaceList> r(Create<TInterfaceList>());
  if (!FListInterfaceNotification) return r;
  for (int32_t i = 0; i < FListInterfaceNotification->Count(); ++i) {
    IPtr<IInterface> a = FListInterfaceNotification->Items(i);
    void* p = nullptr;
    if (a && a->QueryInterface(AGuid, &p) == S_OK && p) {
      // The reference the query took is the object's own count: given back
      // through the subscriber, whose interface type is known.
      a->Release();
      r->Add(a.get());
    }
  }
  return r;
}

TArrayOfBooleen* TApplicationClientServeur::Changements(bool APourSocle, bool ACreer) {
  TArrayOfBooleen*& c = FChangements[APourSocle ? 1 : 0];
  if (!c && ACreer) {
    c = Create<TArrayOfBooleen>(0, 100);
    c->AjouterElement(false);
    c->AjouterElement(false);
  }
  return c;
}

void TApplicationClientServeur::NotifierChangement(EnumTypeChangement AChangement) {
  TApplicationClientServeur* a = ApplicationClientServeurCourante();
  if (RangBaseCourante() != 0) return;
  for (bool socle : {false, true}) {
    TArrayOfBooleen* c = a->Changements(socle, true);
    if (int32_t(AChangement) < c->GetNombreElements()) c->SetElement(int32_t(AChangement), true);
  }
}

bool TApplicationClientServeur::ChangementEffectueDuType(EnumTypeChangement AChangement, bool APourSocle) {
  TArrayOfBooleen* c = ApplicationClientServeurCourante()->Changements(APourSocle, false);
  return c && c->GetElement(int32_t(AChangement));
}

void TApplicationClientServeur::CleanChangements(bool APourSocle) {
  TArrayOfBooleen* c = ApplicationClientServeurCourante()->Changements(APourSocle, false);
  if (!c || int32_t(RangBaseCourante()) != RangBasePrincipale()) return;
  c->SetNombreElements(0);
  c->AjouterElement(false);
  c->AjouterElement(false);
}

int32_t TApplicationClientServeur::RangBasePrincipale() { return NetBaseChargeeDeNumero(0) ? 0 : -1; }

int32_t TApplicationClientServeur::RangNetBaseLibre(int32_t ASaufRang) {
  for (int32_t rang = 0; rang <= 3; ++rang)
    if (rang != ASaufRang && !NetBaseChargeeDeNumero(uint32_t(rang))) return rang;
  return -1;
}

TDateTime TApplicationClientServeur::DateTimeExecution(TDateTime AHeure) {
  return std::isinf(AHeure.Value) ? Now() : AHeure;
}

TApplicationClientServeur* TApplicationClientServeur::GetApplicationClientServeur() {
  return ApplicationClientServeurCourante();
}

TApplicationClientServeur* ApplicationClientServeurCourante() {
  TApplicationVarnholt* a = GetApplicationVarnholt();
  if (!a->Is<TApplicationClientServeur>()) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
  return static_cast<TApplicationClientServeur*>(a);
}

void TraiterMessagesEnSauvantCourants() {
  if (gAvantTraiterMessages) gAvantTraiterMessages();
  struct TFin {
    ~TFin() {
      if (gApresTraiterMessages) gApresTraiterMessages();
    }
  } fin;
  QCoreApplication::processEvents();
}

}  // namespace kvo
