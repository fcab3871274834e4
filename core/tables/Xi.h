#pragma once
// Article tables: fixed-size records ("articles") of one record type,
// addressed by number from 1. TXi owns the articles (block-allocated, the
// record at the same offset in each), gives out numbers (the smallest free
// one first), runs its hooks around every write and keeps the lazy nested
// transactions (TransactionsXi.h).
//
// Unguarded writes never raise: they answer through Resultat() and, when a
// hook refused, IndexErreur():
//   CreerArticle_Untyped      1 created, -2 refused (0 answered)
//   ModifierArticle_Untyped   0 done, -4 missing article, -5 refused
//   DetruireArticle           0 done, -3 missing article, -6 refused
//
//   uint32_t n = table->CreerArticle_Untyped(&rec);
//   if (!n && table->Resultat() == cResultatCreationRefusee) ... table->IndexErreur() ...
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "core/containers/AllocateurParBloc.h"
#include "core/containers/CollectionTransactionnelle.h"
#include "core/objects/InfosChamps.h"
#include "core/rtl/Object.h"
#include "core/rtl/TypeInfo.h"
#include "core/tables/ExceptionsXi.h"

namespace kvo {

class TXi;
class TIndexXi;
class TIndexCreation_;
class TIndexComparaison_;
class TInfosTransaction;

// Result codes of the table operations.
inline constexpr int32_t cResultatCree = 1;
inline constexpr int32_t cResultatFait = 0;
inline constexpr int32_t cResultatCreationRefusee = -2;
inline constexpr int32_t cResultatSuppressionInexistant = -3;
inline constexpr int32_t cResultatModificationInexistant = -4;
inline constexpr int32_t cResultatModificationRefusee = -5;
inline constexpr int32_t cResultatSuppressionRefusee = -6;

// Header of an article; the record follows at TypeGestionContenuArticle::
// FOffsetContenu. FTag: 0 made outside any transaction, -1 released, -2
// created in a transaction committed at the outermost level, else the tag of
// a live transaction level + 1 (created there) or + 2 (modified there).
struct TArticleXi_ {
  int32_t FTag;
  uint32_t FNumero;
};

// Header of the backup copy of a modified article: the live article and the
// tag it had before the modification; the record follows at
// TypeGestionContenuArticle::FOffsetBackup.
struct TBackupArticleXi {
  TArticleXi_* FArticle;
  int32_t FTag;
};

// How a table handles the records of its type: the plain byte forms for
// trivially copyable records, constructed values otherwise.
struct TypeGestionContenuArticle {
  const TTypeInfo* FTypeInfo = nullptr;
  bool FIsManaged = false;
  bool FForcerDestructeur = false;
  int32_t FOffsetContenu = 0;
  int32_t FOffsetBackup = 0;
  int32_t FTailleContenu = 0;
  // Copy over a constructed record.
  void (*FProcCopie)(const void* ASource, void* ADestination) = nullptr;
  // Copy into raw memory (construction).
  void (*FProcConstruireCopie)(const void* ASource, void* ADestination) = nullptr;
  // Value-initialisation of raw memory (all zeros for plain records).
  void (*FProcConstruire)(void* ADestination) = nullptr;
  // Destruction (nothing for plain records).
  void (*FProcDetruire)(void* AContenu) = nullptr;

  template <class T>
  static TypeGestionContenuArticle De();
};

template <class T>
TypeGestionContenuArticle TypeGestionContenuArticle::De() {
  static_assert(alignof(T) <= 16);
  TypeGestionContenuArticle g;
  g.FTypeInfo = TypeInfo<T>();
  g.FIsManaged = !std::is_trivially_copyable_v<T>;
  auto arrondi = [](std::size_t ATaille) { return int32_t((ATaille + alignof(T) - 1) & ~(alignof(T) - 1)); };
  g.FOffsetContenu = arrondi(sizeof(TArticleXi_));
  g.FOffsetBackup = arrondi(sizeof(TBackupArticleXi));
  g.FTailleContenu = int32_t(sizeof(T));
  if constexpr (std::is_trivially_copyable_v<T>) {
    g.FProcCopie = [](const void* S, void* D) { std::memmove(D, S, sizeof(T)); };
    g.FProcConstruireCopie = [](const void* S, void* D) { std::memcpy(D, S, sizeof(T)); };
    g.FProcConstruire = [](void* D) { std::memset(D, 0, sizeof(T)); };
    g.FProcDetruire = [](void*) {};
  } else {
    g.FProcCopie = [](const void* S, void* D) { *static_cast<T*>(D) = *static_cast<const T*>(S); };
    g.FProcConstruireCopie = [](const void* S, void* D) { ::new (D) T(*static_cast<const T*>(S)); };
    g.FProcConstruire = [](void* D) {
      std::memset(D, 0, sizeof(T));
      ::new (D) T();
    };
    g.FProcDetruire = [](void* C) { std::destroy_at(static_cast<T*>(C)); };
  }
  return g;
}

// An observer of a table's writes. The "before" operations may refuse (the
// first refusal stops the write, nothing changed); the "after" ones follow
// only when every hook accepted.
class THookXi : public TObject {
  KVO_CLASS(THookXi, TObject)

 public:
  virtual bool AvantCreation(uint32_t ANumero, const void* AArticle) { return true; }
  virtual void ApresCreation(uint32_t ANumero) {}
  virtual bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) { return true; }
  virtual void ApresModification(uint32_t ANumero) {}
  virtual bool AvantSuppression(uint32_t ANumero, const void* AArticle) { return true; }
  virtual void ApresSuppression(uint32_t ANumero) {}
  virtual void HookVider() {}
  // Taken when a transaction level of the table is materialised; handed back
  // to HookCommit or HookRollback at its end, then freed by the table.
  virtual TObject* HookInitTrans() { return nullptr; }
  virtual void HookRollback(TObject* ABackup) {}
  virtual void HookCommit(TObject* ABackup) {}
  virtual int32_t Identifiant() { return 0; }
};

// What a transaction level keeps of its table to restore it on rollback.
struct TypeImageXi {
  TInfosTransaction* FInfosTransaction = nullptr;  // the enclosing level
  uint32_t NBDemandesTransaction = 0;               // pending levels around this one
  uint32_t FNombreArticles = 0;
  uint32_t FCompteurIdent = 0;
  // What a table keeps besides its articles (standard roles, built-in
  // numbers), saved and restored by the table's own overrides.
  std::vector<uint32_t> FEtatTable;
};

using TFabriqueIndexCreation = TIndexCreation_* (*)(TXi* ATable);
using TListeArticlesXi = TListe_Transactionnelle<TArticleXi_*>;

class TXi : public TObject {
  KVO_CLASS(TXi, TObject)
  friend class TInfosTransaction;

 public:
  TXi(const TypeGestionContenuArticle& AGestionContenu, TFabriqueIndexCreation AFabriqueIndexCreation);

  // --- writes (never raise) ---
  virtual uint32_t CreerArticle_Untyped(const void* AArticle);
  virtual bool ModifierArticle_Untyped(uint32_t ANumero, const void* AArticle);
  virtual bool DetruireArticle(uint32_t ANumero);
  virtual void Vider();

  // --- transactions ---
  virtual TXi* InitTransaction();
  virtual void Commit();
  virtual void Rollback();
  bool EnTransaction() const { return NBDemandesTransaction > 0 || FInfosTransaction; }
  uint32_t NombreDemandesTransaction() const { return NBDemandesTransaction; }
  TInfosTransaction* InfosTransaction() const { return FInfosTransaction; }

  // --- reads ---
  // Copies the record out; a missing article leaves a zero-filled destination.
  virtual bool GetContenuArticle_(uint32_t ANumero, void* ADestination);
  TArticleXi_* GetArticle_(uint32_t ANumero) const {
    if (ANumero == 0 || ANumero > NumeroMax()) return nullptr;
    return FArticles->GetItem(int32_t(ANumero - 1));
  }
  void* ContenuArticle(TArticleXi_* AArticle) const {
    return reinterpret_cast<char*>(AArticle) + FGestionContenu.FOffsetContenu;
  }
  // The record of an existing article (no check: indexes hold existing numbers).
  const void* ContenuNumero(uint32_t ANumero) const { return ContenuArticle(FArticles->GetItem(int32_t(ANumero - 1))); }
  bool Existe(uint32_t ANumero) const {
    if (ANumero == 0 || ANumero > NumeroMax()) return false;
    return FTableauTrous->Count() == 0 || FArticles->GetItem(int32_t(ANumero - 1)) != nullptr;
  }
  bool ExisteOuNul(uint32_t ANumero) const { return ANumero == 0 || Existe(ANumero); }
  // A walk in another order than the numbers' fetches ahead the slot of an
  // article it will reach (AArticle false), then the article itself.
  void Precharger(uint32_t ANumero, bool AArticle) const {
    if (ANumero == 0 || ANumero > NumeroMax()) return;
    TArticleXi_* const* slot = FArticles->Donnees() + (ANumero - 1);
    if (!AArticle) return PrechargerLigne(slot);
    if (const TArticleXi_* a = *slot) {
      PrechargerLigne(a);
      PrechargerLigne(reinterpret_cast<const char*>(a) + FGestionContenu.FOffsetContenu + FGestionContenu.FTailleContenu - 1);
    }
  }
  // One cache line fetched ahead. GCC drops a __builtin_prefetch whose
  // address comes from a load behind a test, as here: the instruction is
  // written out.
  static void PrechargerLigne(const void* A) {
#if defined(__x86_64__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(A)));
#else
    __builtin_prefetch(A);
#endif
  }
  // Raises EExceptionArticleInexistant unless the number exists (or is 0 and
  // AZeroAutorise).
  void VerifierReference(uint32_t ANumero, bool AZeroAutorise) const;
  std::vector<uint32_t> NumerosArticles() const;
  uint32_t NumeroDArticleAleatoire() const;
  uint32_t NombreArticles() const { return FNombreArticles; }
  // The highest number in use.
  uint32_t NumeroMax() const { return FNombreArticles + uint32_t(FTableauTrous->Count()); }
  const TEnsemble_Transactionnel<uint32_t>& Trous() const { return *FTableauTrous; }

  int32_t Resultat() const { return FResultat; }
  void SetResultat(int32_t AResultat) { FResultat = AResultat; }
  THookXi* IndexErreur() const { return FIndexErreur; }

  // --- records ---
  const TypeGestionContenuArticle& GestionContenu() const { return FGestionContenu; }
  const TTypeInfo* TypeInfoArticle() const { return FGestionContenu.FTypeInfo; }
  TInfosChamps* InfosChamps();
  virtual void InitialiserArticle_(void* AArticle) {}
  void VideArticle_(void* AArticle) const;
  // Temporary records (search masks), value-initialised; give them back.
  void* AllouerBufferTmp();
  void LibererBufferTmp(void* ABuffer);

  virtual bool EstModifiable(uint32_t ANumero) { return true; }
  virtual bool EstSupprimable(uint32_t ANumero) { return true; }

  // --- hooks and indexes ---
  // The table owns its hooks.
  void AjouterHook(THookXi* AHook);
  // Gives the hook back to the caller.
  void EnleverHook(THookXi* AHook);
  const std::vector<THookXi*>& Hooks() const { return FHooks; }
  TIndexCreation_* IndexCreation_() const { return FIndexCreation_; }
  int32_t NombreIndexesComparaison() const { return int32_t(FIndexesComparaison.size()); }
  // 0: the creation index; k: the numbered index k (nil when none).
  TIndexXi* IndexDeNumero(uint32_t ANumIndex) const;
  void EnregistrerIndexNumerote(TIndexComparaison_* AIndex, uint32_t ANum);

  // Forward iteration over the numbers in use: for (uint32_t n : *table).
  struct TIterateurNumeros {
    const TXi* FTable;
    uint32_t FNumero;
    uint32_t operator*() const { return FNumero; }
    TIterateurNumeros& operator++() {
      const uint32_t max = FTable->NumeroMax();
      do ++FNumero;
      while (FNumero <= max && !FTable->Existe(FNumero));
      return *this;
    }
    bool operator!=(const TIterateurNumeros& B) const { return FNumero != B.FNumero; }
  };
  TIterateurNumeros begin() const { return ++TIterateurNumeros{this, 0}; }
  TIterateurNumeros end() const { return TIterateurNumeros{this, NumeroMax() + 1}; }

 protected:
  // Open levels end as rollbacks before anything is freed.
  void BeforeDestruction() override;
  ~TXi() override;

  // What a transaction level saves and restores besides the collections.
  virtual void SauverImage(TypeImageXi& AImage) const;
  virtual void RestaurerImage(const TypeImageXi& AImage);
  // Called before the first write of a pending level (and by Vider).
  void ConcretiserTransaction() {
    if (NBDemandesTransaction > 0) Concretiser();
  }

  TInfosTransaction* FInfosTransaction = nullptr;
  Owned<TAllocateurParBloc> FAllocateurBackups;
  Owned<TAllocateurParBloc> FAllocateurArticles;
  Owned<TAllocateurParBloc> FAllocateurBufferTmp;
  TypeGestionContenuArticle FGestionContenu;
  uint32_t FNombreArticles = 0;
  std::vector<THookXi*> FHooks;
  Owned<TListeArticlesXi> FArticles;
  Owned<TEnsemble_Transactionnel<uint32_t>> FTableauTrous;
  Owned<TInfosChamps> FInfosChamps;
  TIndexCreation_* FIndexCreation_ = nullptr;
  THookXi* FIndexErreur = nullptr;
  uint32_t NBDemandesTransaction = 0;
  int32_t FResultat = 0;
  std::vector<TIndexComparaison_*> FIndexesComparaison;

 private:
  void Concretiser();
  // Deletion step: the article leaves at once, at level end or at commit.
  void LibererArticleSupprime(TArticleXi_* AArticle);
  void DetruireEtLiberer(TArticleXi_* AArticle);
  TBackupArticleXi* CreerBackup(TArticleXi_* AArticle);
  void LibererBackup(TBackupArticleXi* ABackup);
  void* ContenuBackup(TBackupArticleXi* ABackup) const {
    return reinterpret_cast<char*>(ABackup) + FGestionContenu.FOffsetBackup;
  }
  void TerminerCommit();
  void TerminerRollback();
  int32_t FProchainTag = 0;
};

}  // namespace kvo
