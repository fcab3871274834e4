#include "core/tables/Xi.h"

#include <QRandomGenerator>
#include <algorithm>

#include "core/tables/IndexXi.h"
#include "core/tables/TransactionsXi.h"

namespace kvo {

TXi::TXi(const TypeGestionContenuArticle& AGestionContenu, TFabriqueIndexCreation AFabriqueIndexCreation)
    : FGestionContenu(AGestionContenu) {
  const int32_t taille = FGestionContenu.FOffsetContenu + FGestionContenu.FTailleContenu;
  const int32_t tailleBackup = FGestionContenu.FOffsetBackup + FGestionContenu.FTailleContenu;
  FAllocateurArticles.reset(Create<TAllocateurParBloc>(taille, 10));
  FAllocateurBackups.reset(Create<TAllocateurParBloc>(tailleBackup, 5));
  FAllocateurBufferTmp.reset(Create<TAllocateurParBloc>(std::max(FGestionContenu.FTailleContenu, 1), 1));
  FArticles.reset(Create<TListeArticlesXi>());
  FTableauTrous.reset(Create<TEnsemble_Transactionnel<uint32_t>>());
  FIndexCreation_ = (AFabriqueIndexCreation ? AFabriqueIndexCreation : &TIndexCreation_::Fabriquer)(this);
}

void TXi::BeforeDestruction() {
  inherited::BeforeDestruction();
  NBDemandesTransaction = 0;
  while (FInfosTransaction) {
    Rollback();
    NBDemandesTransaction = 0;
  }
}

TXi::~TXi() {
  // Every level has ended (BeforeDestruction): each article is in the slot
  // list and no backup remains.
  try {
    NBDemandesTransaction = 0;
    while (FInfosTransaction) {
      TXi::Rollback();
      NBDemandesTransaction = 0;
    }
  } catch (...) {
  }
  FreeAndNil(FIndexCreation_);
  for (auto it = FHooks.rbegin(); it != FHooks.rend(); ++it) (*it)->Free();
  FHooks.clear();
  if (FGestionContenu.FIsManaged) {
    const int32_t n = FArticles->Count();
    for (int32_t i = 0; i < n; ++i)
      if (TArticleXi_* a = FArticles->GetItem(i)) FGestionContenu.FProcDetruire(ContenuArticle(a));
  }
}

// --- hooks and indexes ---

void TXi::AjouterHook(THookXi* AHook) { FHooks.push_back(AHook); }

void TXi::EnleverHook(THookXi* AHook) {
  std::erase(FHooks, AHook);
  std::replace(FIndexesComparaison.begin(), FIndexesComparaison.end(), static_cast<TIndexComparaison_*>(
                   dynamic_cast<TIndexComparaison_*>(AHook)), static_cast<TIndexComparaison_*>(nullptr));
  if (FIndexErreur == AHook) FIndexErreur = nullptr;
  // A level keeps the hook's backup object: it is freed with the level.
  for (TInfosTransaction* t = FInfosTransaction; t; t = t->FAncienXi.FInfosTransaction)
    for (auto& b : t->FBackupsHooks)
      if (b.first == AHook) b.first = nullptr;
}

TIndexXi* TXi::IndexDeNumero(uint32_t ANumIndex) const {
  if (ANumIndex == 0) return FIndexCreation_;
  if (ANumIndex > FIndexesComparaison.size()) return nullptr;
  return FIndexesComparaison[ANumIndex - 1];
}

void TXi::EnregistrerIndexNumerote(TIndexComparaison_* AIndex, uint32_t ANum) {
  if (ANum == 0) return;
  if (FIndexesComparaison.size() < ANum) FIndexesComparaison.resize(ANum, nullptr);
  FIndexesComparaison[ANum - 1] = AIndex;
}

// --- records ---

TInfosChamps* TXi::InfosChamps() {
  if (!FInfosChamps) FInfosChamps.reset(Create<TInfosChamps>(FGestionContenu.FTypeInfo));
  return FInfosChamps.get();
}

void TXi::VideArticle_(void* AArticle) const {
  FGestionContenu.FProcDetruire(AArticle);
  FGestionContenu.FProcConstruire(AArticle);
}

void* TXi::AllouerBufferTmp() {
  void* b = FAllocateurBufferTmp->Allouer();
  FGestionContenu.FProcConstruire(b);
  return b;
}

void TXi::LibererBufferTmp(void* ABuffer) {
  if (!ABuffer) return;
  FGestionContenu.FProcDetruire(ABuffer);
  FAllocateurBufferTmp->Liberer(ABuffer);
}

// --- reads ---

bool TXi::GetContenuArticle_(uint32_t ANumero, void* ADestination) {
  if (TArticleXi_* a = GetArticle_(ANumero)) {
    FGestionContenu.FProcCopie(ContenuArticle(a), ADestination);
    return true;
  }
  VideArticle_(ADestination);
  return false;
}

void TXi::VerifierReference(uint32_t ANumero, bool AZeroAutorise) const {
  if (ANumero == 0 && AZeroAutorise) return;
  if (!Existe(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
}

std::vector<uint32_t> TXi::NumerosArticles() const {
  std::vector<uint32_t> r;
  r.reserve(FNombreArticles);
  const uint32_t max = NumeroMax();
  if (FTableauTrous->Count() == 0) {
    for (uint32_t n = 1; n <= max; ++n) r.push_back(n);
  } else {
    for (uint32_t n = 1; n <= max; ++n)
      if (FArticles->GetItem(int32_t(n - 1))) r.push_back(n);
  }
  return r;
}

uint32_t TXi::NumeroDArticleAleatoire() const {
  if (FNombreArticles == 0) return 0;
  return FIndexCreation_->NumeroDuRang(1 + QRandomGenerator::global()->bounded(FNombreArticles));
}

// --- writes ---

uint32_t TXi::CreerArticle_Untyped(const void* AArticle) {
  FIndexErreur = nullptr;
  const bool avecTrou = FTableauTrous->Count() > 0;
  const uint32_t numero = avecTrou ? FTableauTrous->GetItem(0) : FNombreArticles + 1;
  for (THookXi* h : FHooks) {
    if (!h->AvantCreation(numero, AArticle)) {
      FIndexErreur = h;
      FResultat = cResultatCreationRefusee;
      return 0;
    }
  }
  ConcretiserTransaction();
  if (avecTrou) FTableauTrous->Delete(0);
  auto* a = static_cast<TArticleXi_*>(FAllocateurArticles->Allouer());
  a->FTag = 0;
  a->FNumero = numero;
  FGestionContenu.FProcConstruireCopie(AArticle, ContenuArticle(a));
  if (FInfosTransaction) FInfosTransaction->DeclarerCreationLocale(a);
  if (int32_t(numero - 1) < FArticles->Count()) FArticles->SetValue(int32_t(numero - 1), a);
  else FArticles->Append(a);
  ++FNombreArticles;
  for (THookXi* h : FHooks) h->ApresCreation(numero);
  FResultat = cResultatCree;
  return numero;
}

bool TXi::ModifierArticle_Untyped(uint32_t ANumero, const void* AArticle) {
  FIndexErreur = nullptr;
  TArticleXi_* a = GetArticle_(ANumero);
  if (!a) {
    FResultat = cResultatModificationInexistant;
    return false;
  }
  void* contenu = ContenuArticle(a);
  for (THookXi* h : FHooks) {
    if (!h->AvantModification(ANumero, contenu, AArticle)) {
      FIndexErreur = h;
      FResultat = cResultatModificationRefusee;
      return false;
    }
  }
  ConcretiserTransaction();
  if (FInfosTransaction && !FInfosTransaction->ArticleCreeOuModifieLocalement(a))
    FInfosTransaction->SetBackupModif(a, CreerBackup(a));
  FGestionContenu.FProcCopie(AArticle, contenu);
  for (THookXi* h : FHooks) h->ApresModification(ANumero);
  FResultat = cResultatFait;
  return true;
}

bool TXi::DetruireArticle(uint32_t ANumero) {
  FIndexErreur = nullptr;
  TArticleXi_* a = GetArticle_(ANumero);
  if (!a) {
    FResultat = cResultatSuppressionInexistant;
    return false;
  }
  ConcretiserTransaction();
  const void* contenu = ContenuArticle(a);
  for (THookXi* h : FHooks) {
    if (!h->AvantSuppression(ANumero, contenu)) {
      // Nothing is deleted; the refusal shows like those of the other writes.
      FIndexErreur = h;
      FResultat = cResultatSuppressionRefusee;
      return false;
    }
  }
  const uint32_t max = NumeroMax();
  if (ANumero < max) {
    FTableauTrous->Add(ANumero);
  } else {
    const uint32_t nouveauMax = FNombreArticles > 1 ? FIndexCreation_->NumeroDuRang(FNombreArticles - 1) : 0;
    while (FTableauTrous->Count() > 0 && FTableauTrous->GetItem(FTableauTrous->Count() - 1) > nouveauMax)
      FTableauTrous->Delete(FTableauTrous->Count() - 1);
  }
  FArticles->SetValue(int32_t(ANumero - 1), nullptr);
  LibererArticleSupprime(a);
  // The count drops first so that the observers see a consistent table.
  --FNombreArticles;
  for (THookXi* h : FHooks) h->ApresSuppression(ANumero);
  FResultat = cResultatFait;
  return true;
}

void TXi::Vider() {
  ConcretiserTransaction();
  for (THookXi* h : FHooks) h->HookVider();
  if (FInfosTransaction) {
    const int32_t n = FArticles->Count();
    for (int32_t i = 0; i < n; ++i)
      if (TArticleXi_* a = FArticles->GetItem(i)) LibererArticleSupprime(a);
  } else {
    if (FGestionContenu.FIsManaged) {
      const int32_t n = FArticles->Count();
      for (int32_t i = 0; i < n; ++i)
        if (TArticleXi_* a = FArticles->GetItem(i)) FGestionContenu.FProcDetruire(ContenuArticle(a));
    }
    FAllocateurArticles->LibererBlocs();
  }
  FTableauTrous->Clear();
  FArticles->Clear();
  FNombreArticles = 0;
  FResultat = cResultatFait;
}

void TXi::LibererArticleSupprime(TArticleXi_* AArticle) {
  if (!FInfosTransaction) {
    DetruireEtLiberer(AArticle);
  } else if (FInfosTransaction->CreationEnTransaction(AArticle)) {
    // Its slot stays taken until the level ends, so that the level's list of
    // creations never meets a recycled slot.
    FGestionContenu.FProcDetruire(ContenuArticle(AArticle));
    AArticle->FTag = -1;
  } else {
    FInfosTransaction->FArticlesADetruireSurCommit.push_back(AArticle);
  }
}

void TXi::DetruireEtLiberer(TArticleXi_* AArticle) {
  FGestionContenu.FProcDetruire(ContenuArticle(AArticle));
  AArticle->FTag = -1;
  FAllocateurArticles->Liberer(AArticle);
}

TBackupArticleXi* TXi::CreerBackup(TArticleXi_* AArticle) {
  auto* b = static_cast<TBackupArticleXi*>(FAllocateurBackups->Allouer());
  b->FArticle = AArticle;
  b->FTag = AArticle->FTag;
  FGestionContenu.FProcConstruireCopie(ContenuArticle(AArticle), ContenuBackup(b));
  return b;
}

void TXi::LibererBackup(TBackupArticleXi* ABackup) {
  FGestionContenu.FProcDetruire(ContenuBackup(ABackup));
  FAllocateurBackups->Liberer(ABackup);
}

// --- transactions ---

TXi* TXi::InitTransaction() {
  ++NBDemandesTransaction;
  return this;
}

void TXi::SauverImage(TypeImageXi& AImage) const {
  AImage.FInfosTransaction = FInfosTransaction;
  AImage.NBDemandesTransaction = NBDemandesTransaction;
  AImage.FNombreArticles = FNombreArticles;
}

void TXi::RestaurerImage(const TypeImageXi& AImage) {
  FInfosTransaction = AImage.FInfosTransaction;
  NBDemandesTransaction = AImage.NBDemandesTransaction;
  FNombreArticles = AImage.FNombreArticles;
}

void TXi::Concretiser() {
  --NBDemandesTransaction;
  TypeImageXi image;
  SauverImage(image);
  if (!FInfosTransaction) FProchainTag = 0;
  FProchainTag += 4;
  auto* infos = Create<TInfosTransaction>(this, FProchainTag, image);
  infos->FBackupsHooks.reserve(FHooks.size());
  for (THookXi* h : FHooks) infos->FBackupsHooks.emplace_back(h, h->HookInitTrans());
  FArticles->InitTrans();
  FTableauTrous->InitTrans();
  FInfosTransaction = infos;
  NBDemandesTransaction = 0;
}

void TXi::Commit() {
  if (NBDemandesTransaction > 0) {
    --NBDemandesTransaction;
    return;
  }
  if (!FInfosTransaction) return;
  if (FInfosTransaction->FAncienXi.NBDemandesTransaction > 0) {
    // The level now stands for the enclosing pending one.
    --FInfosTransaction->FAncienXi.NBDemandesTransaction;
    return;
  }
  TerminerCommit();
}

void TXi::TerminerCommit() {
  TInfosTransaction* infos = FInfosTransaction;
  infos->AppliquerModifs();
  FInfosTransaction = infos->FAncienXi.FInfosTransaction;
  FArticles->Commit();
  FTableauTrous->Commit();
  for (auto& [hook, backup] : infos->FBackupsHooks) {
    if (hook) hook->HookCommit(backup);
    if (backup) backup->Free();
    backup = nullptr;
  }
  infos->Free();
}

void TXi::Rollback() {
  if (NBDemandesTransaction > 0) {
    --NBDemandesTransaction;
    return;
  }
  if (!FInfosTransaction) return;
  TerminerRollback();
}

void TXi::TerminerRollback() {
  TInfosTransaction* infos = FInfosTransaction;
  infos->UndoModifs();
  for (auto& [hook, backup] : infos->FBackupsHooks) {
    if (hook) hook->HookRollback(backup);
    if (backup) backup->Free();
    backup = nullptr;
  }
  FTableauTrous->Rollback();
  RestaurerImage(infos->FAncienXi);
  FArticles->Rollback();
  infos->Free();
}

}  // namespace kvo
