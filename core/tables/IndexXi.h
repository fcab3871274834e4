#pragma once
// Table indexes: hooks that keep a table's articles in an order. The creation
// index (number order) is derived from the table's holes; comparison indexes
// keep the numbers sorted on record fields, optionally unique. Every keyed
// lookup is a binary search in a comparison index.
//
// Order of a comparison index: the key fields (each possibly descending),
// then unique before non-unique, then ascending number. Unique articles are
// placed at their write (a duplicate key refuses the write); non-unique ones
// wait in a pending set and are placed in one batch by the next read, so
// reads modify the index. A unique key of one integer field (the idents)
// keeps every article's number by key: its writes find a duplicate there and
// wait to be placed like non-unique ones. The placed list (ListeIndexXi.h)
// keeps beside each number a prefix of its first key field (integers, short
// strings, texts; or several leading integer fields packed together), which
// decides most comparisons without reaching the article.
//
//   TIndexComparaisonRTTI<TypeEleve>* parNom = table->CreerIndex(false, {"Nom", "!Age"}, 2);
//   uint32_t n = parNom->TrouverNumero(masque, 1);    // first article whose Nom equals the mask's
//   for (TypeXiSearch_ s = TypeXiSearch_::InitialiserParCle(parNom, &masque, 1); s.Suivant();) ...
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

#include "core/containers/CollectionTransactionnelle.h"
#include "core/containers/ListeCardinal.h"
#include "core/containers/EnsembleCardinal.h"
#include "core/objects/InfosChamps.h"
#include "core/rtl/Enums.h"
#include "core/tables/ListeIndexXi.h"
#include "core/tables/Xi.h"

namespace kvo {

KVO_ENUM(TypeModeIndexation, uint8_t, modeNonIndexe, modeUnique, modeNonUnique)
KVO_ENUM(TypeGestionAncienArticle, uint8_t, opNone, opLazyAvant, opAbsentAvant, opPresentAvant)

class TIndexXi : public THookXi {
  KVO_CLASS(TIndexXi, THookXi)

 public:
  explicit TIndexXi(TXi* ATable) : FXi(ATable) {}

  void HookVider() override { Vider(); }

  // Raises on an order fault ("Erreur de tri !" ...); nothing by default.
  virtual void VerifierIndex() {}
  virtual void Vider() {}
  // Negative, 0 or positive; ANiveau > 0 compares the first ANiveau key
  // fields only, 0 or less all of them.
  virtual int32_t ComparaisonArticles(const void* A, const void* B, int32_t ANiveau) { return 0; }
  // Cursor step: ARang and ANumero become the next article's (number 0 at the end).
  virtual void Suivant(uint32_t& ARang, uint32_t& ANumero) = 0;
  virtual uint32_t NumeroDuRang(uint32_t ARang) = 0;
  virtual uint32_t RangDuNumero(uint32_t ANumero) = 0;
  // Where a record with those key fields (and that number) stands or would go.
  virtual uint32_t RangArticle(const void* AArticle, uint32_t ANumero, int32_t ANiveau) = 0;
  virtual std::vector<uint32_t> NumerosArticles() = 0;
  virtual uint32_t Nombre() = 0;

  ListeCardinal ListeArticles();
  EnsembleCardinal RangDesNumeros(std::span<const uint32_t> ANumeros);
  // The numbers whose articles exist, in index order (equal keys by number).
  std::vector<uint32_t> TrierNumeros(std::span<const uint32_t> ANumeros);

  // The number at a rank with its record copied out (cleared, 0 when none).
  uint32_t ArticleDuRang_(uint32_t ARang, void* AArticle);

  TXi* Table() const { return FXi; }
  uint32_t DernierRangTrouve = 0;

  // Changes at each write to the index: entries lent to a cursor stay
  // valid while it does not.
  uint64_t Generation() const { return FGeneration; }
  // The placed list, whose entries of ranks ADebut..AFin (from 1, around
  // ARang) a cursor may step through itself; false when the index lends none.
  virtual bool FenetreEntrees(uint32_t ARang, const TListeIndexXi*& AListe, const TEntreeIndexXi*& AEntrees,
                              uint32_t& ADebut, uint32_t& AFin) {
    return false;
  }

 protected:
  TXi* FXi;
  uint64_t FGeneration = 0;
};

// Number order; ranks through the table's holes: a scan below 8 holes, a
// bisection from 8 on.
class TIndexCreation_ : public TIndexXi {
  KVO_CLASS(TIndexCreation_, TIndexXi)

 public:
  using TIndexXi::TIndexXi;
  static TIndexCreation_* Fabriquer(TXi* ATable) { return Create<TIndexCreation_>(ATable); }

  void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDuRang(uint32_t ARang) override;
  uint32_t RangDuNumero(uint32_t ANumero) override;
  uint32_t RangArticle(const void* AArticle, uint32_t ANumero, int32_t ANiveau) override {
    return RangDuNumero(ANumero);
  }
  std::vector<uint32_t> NumerosArticles() override { return FXi->NumerosArticles(); }
  uint32_t Nombre() override { return FXi->NombreArticles(); }

  // The two ways of NumeroDuRang, exposed so that they can be checked together.
  uint32_t NumeroDuRangParParcours(uint32_t ARang) const;
  uint32_t NumeroDuRangParDichotomie(uint32_t ARang) const;
};

// How a key field is compared and what prefix it gives: integers inline,
// wide short strings and texts ignoring case through the fast path, anything
// else through its comparer.
KVO_ENUM(TypeGenreChampCle, uint8_t, gcAutre, gcNonSigne8, gcNonSigne16, gcNonSigne32, gcSigne8, gcSigne16,
         gcSigne32, gcChaineCourte, gcTexte)

// The key of a comparison index: one entry per field.
struct TypeChampCle {
  int32_t FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  bool FInverse = false;
  // Capacity of a wide short string compared by the fast path; 0 otherwise.
  int32_t FCapaciteChaineCourte = 0;
  TypeGenreChampCle FGenre = TypeGenreChampCle::gcAutre;
  // Bits of an integer field in a prefix of several fields; 0 otherwise.
  int32_t FBits = 0;
};

// The prefix of a wide short string of capacity ACapacite for the placed
// list: the primary weights of its first 12 characters (digits of a number
// in base 39), when every character is one the fast path decides
// (kPrefixeValide), and exact when the whole string fits without accent
// (kPrefixeExact). Answers the flags.
uint32_t PrefixeChaineCourte(const void* A, int32_t ACapacite, uint64_t& ACle);

// Wide short strings of capacity ACapacite compared as their comparer does
// (French collation, case ignored): plain letters, digits and blanks, with or
// without Latin accents, are decided here; anything else goes to the collator.
int32_t ComparerChainesCourtesRapide(const void* A, const void* B, int32_t ACapacite);

// The same two for texts (QString) compared ignoring case, as
// TBaseComparer::ComparerTexte does.
int32_t ComparerTextesRapide(const void* A, const void* B);
uint32_t PrefixeTexte(const void* A, uint64_t& ACle);

using TProcModeIndex_ = std::function<TypeModeIndexation(const void* AArticle)>;
using TMethodeComparaison_ = std::function<int32_t(const void* A, const void* B, int32_t ANiveau)>;

class TIndexComparaison_ : public TIndexXi {
  KVO_CLASS(TIndexComparaison_, TIndexXi)

 public:
  // AUnique chooses the uniform mode function (every article unique or every
  // article non-unique); a non-nil AProcMode makes the index non-uniform.
  TIndexComparaison_(TXi* ATable, uint32_t ANum, bool AUnique, TProcModeIndex_ AProcMode = {});
  // Registers the index with its table (hooks, numbered indexes), taking in
  // the articles already there.
  void AfterConstruction() override;

  // --- hooks ---
  bool AvantCreation(uint32_t ANumero, const void* AArticle) override;
  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const void* AArticle) override;
  void ApresSuppression(uint32_t ANumero) override;
  TObject* HookInitTrans() override;
  void HookRollback(TObject* ABackup) override;
  void HookCommit(TObject* ABackup) override;

  // --- index ---
  void VerifierIndex() override;
  void Vider() override;
  int32_t ComparaisonArticles(const void* A, const void* B, int32_t ANiveau) override {
    return Comparer(A, B, ANiveau);
  }
  void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDuRang(uint32_t ARang) override;
  uint32_t RangDuNumero(uint32_t ANumero) override;
  uint32_t RangArticle(const void* AArticle, uint32_t ANumero, int32_t ANiveau) override;
  std::vector<uint32_t> NumerosArticles() override;
  uint32_t Nombre() override;
  bool FenetreEntrees(uint32_t ARang, const TListeIndexXi*& AListe, const TEntreeIndexXi*& AEntrees,
                      uint32_t& ADebut, uint32_t& AFin) override;
  // The field descriptors compared (empty for a method index).
  virtual std::vector<TInfoChamp*> ListeChamps() const;
  QString ToString() const;

  // --- lookups on a mask ---
  uint32_t TrouverNumero_(const void* AMasque, int32_t ANiveau);
  std::vector<uint32_t> TrouverNumeros_(const void* AMasque, int32_t ANiveau);
  uint32_t NombreArticlesEgaux_(const void* AMasque, int32_t ANiveau);
  // Calls AAction for each number whose article equals the mask, in order,
  // until it answers true (then true).
  template <class F>
  bool ParcourirEgaux_(const void* AMasque, int32_t ANiveau, F&& AAction);

  uint32_t Num() const { return FNum; }
  bool EstUniforme() const { return !FProcModeIndexation_; }
  bool EstUniformementUnique() const { return !FProcModeIndexation_ && FUnique; }
  int32_t NombreChampsCle() const { return FMethode ? 0 : int32_t(FCles.size()); }
  TypeModeIndexation Mode(const void* AArticle) const {
    if (!FProcModeIndexation_) return FUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    return FProcModeIndexation_(AArticle);
  }
  // The placed list and the pending set, for checks.
  const TListeIndexXi& ArticlesTries() const { return *FArticlesTries; }
  const TEnsembleAttenteXi& ArticlesModifies() const { return *FArticlesModifies; }
  // The numbers by key of a unique integer index, whose writes then wait to
  // be placed like non-unique ones (nil for other indexes).
  const TNumerosParCleXi* NumerosParCle() const { return FNumerosParCle.get(); }
  // Places the pending articles.
  void AppliquerModifies() {
    if (FArticlesModifies->Count()) PlacerModifies();
  }

 protected:
  ~TIndexComparaison_() override;
  // The key: fields, or a method.
  void DefinirChamps(const TypeComparateurChamps& AComparateur);
  void DefinirMethode(TMethodeComparaison_ AMethode) { FMethode = std::move(AMethode); }
  virtual QString TexteComparaison() const;

  int32_t Comparer(const void* A, const void* B, int32_t ANiveau) const {
    if (FMethode) return FMethode(A, B, ANiveau);
    const std::size_t n = ANiveau > 0 && std::size_t(ANiveau) < FCles.size() ? std::size_t(ANiveau) : FCles.size();
    for (std::size_t i = 0; i < n; ++i) {
      const TypeChampCle& c = FCles[i];
      const int32_t r = ComparerChamp(c, static_cast<const char*>(A) + c.FOffset, static_cast<const char*>(B) + c.FOffset);
      if (r != 0) return c.FInverse ? -r : r;
    }
    return 0;
  }
  static int32_t ComparerChamp(const TypeChampCle& AChamp, const char* A, const char* B) {
    using enum TypeGenreChampCle;
    switch (AChamp.FGenre) {
      case gcNonSigne8: return Ordre<uint8_t>(A, B);
      case gcNonSigne16: return Ordre<uint16_t>(A, B);
      case gcNonSigne32: return Ordre<uint32_t>(A, B);
      case gcSigne8: return Ordre<int8_t>(A, B);
      case gcSigne16: return Ordre<int16_t>(A, B);
      case gcSigne32: return Ordre<int32_t>(A, B);
      case gcChaineCourte: return ComparerChainesCourtesRapide(A, B, AChamp.FCapaciteChaineCourte);
      case gcTexte: return ComparerTextesRapide(A, B);
      case gcAutre: break;
    }
    return AChamp.FComparateur(A, B);
  }
  template <class V>
  static int32_t Ordre(const char* A, const char* B) {
    V a, b;
    std::memcpy(&a, A, sizeof(V));
    std::memcpy(&b, B, sizeof(V));
    return a < b ? -1 : (b < a ? 1 : 0);
  }

  // The entry of the placed list for the article ANumero whose record is AArticle.
  TEntreeIndexXi EntreeArticle(uint32_t ANumero, const void* AArticle) const;
  // A placed entry against a record (ACible its entry), on ANiveau fields.
  int32_t ComparerEntree(const TEntreeIndexXi& AEntree, const TEntreeIndexXi& ACible, const void* AArticle,
                         int32_t ANiveau) const {
    const uint32_t d = AEntree.FDrapeaux & ACible.FDrapeaux;
    if (d & kPrefixeValide) {
      if (FChampsPrefixe == 1) {
        // The prefix of the first field (a search's every probe comes here).
        if (AEntree.FCle != ACible.FCle) return AEntree.FCle < ACible.FCle ? -1 : 1;
        if ((d & kPrefixeExact) && (FCles.size() == 1 || ANiveau == 1)) return 0;
      } else {
        const int32_t n = ANiveau > 0 && ANiveau < int32_t(FCles.size()) ? ANiveau : int32_t(FCles.size());
        uint64_t a = AEntree.FCle, b = ACible.FCle;
        if (n < FChampsPrefixe) {
          // Compared on fewer fields than the prefix holds: their bits only.
          a &= FMasquesPrefixe[std::size_t(n)];
          b &= FMasquesPrefixe[std::size_t(n)];
        }
        if (a != b) return a < b ? -1 : 1;
        if ((d & kPrefixeExact) && n <= FChampsPrefixe) return 0;
      }
    }
    return Comparer(FXi->ContenuNumero(AEntree.FNumero), AArticle, ANiveau);
  }
  // The mode of a placed entry.
  TypeModeIndexation ModeEntree(const TEntreeIndexXi& AEntree) const {
    return FProcModeIndexation_ ? FProcModeIndexation_(FXi->ContenuNumero(AEntree.FNumero)) : Mode(nullptr);
  }

  uint32_t FNum;
  Owned<TListeIndexXi> FArticlesTries;
  TypeModeIndexation FModeIndexation = TypeModeIndexation::modeNonIndexe;
  TypeGestionAncienArticle FHintOpAncienArticle = TypeGestionAncienArticle::opNone;
  TProcModeIndex_ FProcModeIndexation_;
  bool FUnique;
  bool FDoublonTrouve = false;
  uint32_t FAncienRang = 0;
  uint32_t FNouveauRang = 0;
  Owned<TEnsembleAttenteXi> FArticlesModifies;
  TypeComparateurChamps FComparateurChamps;
  std::vector<TypeChampCle> FCles;
  TMethodeComparaison_ FMethode;
  // The first key field gives the entries' prefixes (none for a method).
  TypeGenreChampCle FGenrePrefixe = TypeGenreChampCle::gcAutre;
  // The leading key fields an exact prefix holds whole: 1, or more when
  // several leading integer fields fit together in 64 bits (each field's
  // bits after those of the fields before it, from the top).
  int32_t FChampsPrefixe = 1;
  // By count of leading fields below FChampsPrefixe: their bits of a prefix.
  std::vector<uint64_t> FMasquesPrefixe;
  // A kept key whose record changed without moving (equal keys, another prefix).
  bool FNouveauPrefixe = false;
  TEntreeIndexXi FNouvelleEntree{};
  // The entry of the record that the last RechercheRang placed.
  TEntreeIndexXi FEntreeRecherchee{};
  // A unique key of one integer field: every indexed article's number by
  // key, so that a write finds a duplicate without the placed list and
  // waits to be placed with the others in one sort.
  Owned<TNumerosParCleXi> FNumerosParCle;
  // The keys of the article being written (with FNumerosParCle): the one it
  // had, the one it gets.
  uint32_t FCleAncienne = 0;
  uint32_t FCleNouvelle = 0;

 private:
  void PlacerModifies();
  uint32_t RechercheRang(const void* AArticle, uint32_t ANumero, int32_t ANiveau, TypeModeIndexation AMode);
  uint32_t RangExact(const void* AArticle, TypeModeIndexation AMode, uint32_t ANumero);
  void LocaliserAncien(uint32_t ANumero, const void* AAncien, TypeModeIndexation AModeAncien);
  void Placer(uint32_t ARang, const TEntreeIndexXi& AEntree);
  void ApresPlacement() const;
  // The first rank whose article equals the mask (0 when none).
  uint32_t PremierRangEgal(const void* AMasque, int32_t ANiveau);
  // The key of a record in FNumerosParCle: its prefix's low 32 bits.
  uint32_t CleDirecte(const void* AArticle) const { return uint32_t(EntreeArticle(0, AArticle).FCle); }
};

template <class F>
bool TIndexComparaison_::ParcourirEgaux_(const void* AMasque, int32_t ANiveau, F&& AAction) {
  uint32_t r = PremierRangEgal(AMasque, ANiveau);
  if (!r) return false;
  const int32_t n = FArticlesTries->Count();
  for (int32_t i = int32_t(r) - 1; i < n; ++i) {
    const uint32_t num = FArticlesTries->GetItem(i);
    if (Comparer(FXi->ContenuNumero(num), AMasque, ANiveau) != 0) break;
    if (AAction(num)) return true;
  }
  return false;
}

// A comparison index on named fields ("!Nom" descending); unknown names and
// fields without comparer raise EExceptionErreurCreationIndex.
class TIndexComparaisonChamps_ : public TIndexComparaison_ {
  KVO_CLASS(TIndexComparaisonChamps_, TIndexComparaison_)

 public:
  TIndexComparaisonChamps_(TXi* ATable, uint32_t ANum, bool AUnique, const QStringList& ANomsChamps,
                           TProcModeIndex_ AProcMode = {});
};

// An index compared by a method of the table.
class TIndexComparaisonMethode_ : public TIndexComparaison_ {
  KVO_CLASS(TIndexComparaisonMethode_, TIndexComparaison_)

 public:
  TIndexComparaisonMethode_(TXi* ATable, uint32_t ANum, bool AUnique, TMethodeComparaison_ AMethode);
};

// The name of a record type as the typed classes over it show it: its unit
// and its name ("TableTav_Civilite.TypeCivilite") when the type declares its
// unit (KvoUniteType(const T*), found by argument-dependent lookup), else its
// name alone.
template <class T>
const char* NomQualifieType() {
  static const QByteArray nom = [] {
    QByteArray n(TypeInfo<T>()->Name);
    if constexpr (requires(const T* p) { KvoUniteType(p); }) n = QByteArray(KvoUniteType(static_cast<const T*>(nullptr))) + '.' + n;
    return n;
  }();
  return nom.constData();
}

namespace detail {
// "Classe<Unite.Type>", kept for the life of the process.
const char* NomClasseGenerique(const char* AClasse, const char* AType);
}  // namespace detail

}  // namespace kvo

// KVO_CLASS for a class template over an article record T: its class name is
// the template's name with the record's qualified name in angle brackets, as
// the index texts show it ("TIndexComparaisonRTTI<TableTav_Civilite.TypeCivilite>").
#define KVO_CLASS_ARTICLE(Name, Parent, T)                                                              \
 public:                                                                                                \
  using inherited = Parent;                                                                             \
  static const ::kvo::TClassInfo& StaticClass() {                                                       \
    static const ::kvo::TClassInfo info(::kvo::detail::NomClasseGenerique(#Name, ::kvo::NomQualifieType<T>()), \
                                        &Parent::StaticClass(), ::kvo::detail::FinaliseurDe<Name>());    \
    return info;                                                                                        \
  }                                                                                                     \
  const ::kvo::TClassInfo& ClassType() const override { return StaticClass(); }                         \
                                                                                                        \
 private:

namespace kvo {

// Search cursor over an index. State 0 to check, 1 running, 2 ended.
// Over a comparison index, the cursor steps itself through the entries of
// the index's block around it (its window) while the index is unchanged.
struct TypeXiSearch_ {
  uint8_t FEtatRecherche = 2;
  uint32_t FRang = 0;
  uint32_t FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TXi* FTableXi = nullptr;
  const TListeIndexXi* FListe = nullptr;
  const TEntreeIndexXi* FEntrees = nullptr;  // ranks FDebutFenetre..FFinFenetre
  uint32_t FDebutFenetre = 0;
  uint32_t FFinFenetre = 0;
  uint64_t FGeneration = 0;

  // From the first article whose first ANiveau key fields are not below the
  // mask's; the caller stops when the key changes.
  static TypeXiSearch_ InitialiserParCle(TIndexXi* AIndex, const void* AMasque, int32_t ANiveau);
  static TypeXiSearch_ InitialiserParIndex(TIndexXi* AIndex);
  // The same over a table's numbered index (0: the creation index), the table
  // being found from its window, which also gives the key; an unknown table or
  // index gives an ended cursor.
  static TypeXiSearch_ InitialiserParCleSurIndex(const void* AFenetre, uint32_t ANumIndex, int32_t ANiveau);
  static TypeXiSearch_ InitialiserSurIndex(const void* AFenetre, uint32_t ANumIndex);
  bool Suivant() {
    if (FEtatRecherche == 1 && FEntrees && FRang >= FDebutFenetre && FRang < FFinFenetre &&
        FIndex->Generation() == FGeneration && FEntrees[FRang - FDebutFenetre].FNumero == FNumero) {
      FNumero = FEntrees[FRang + 1 - FDebutFenetre].FNumero;
      ++FRang;
      // The articles of a walk lie anywhere: their slots and records are
      // fetched a few steps ahead.
      FTableXi->Precharger(FListe->NumeroProche(int32_t(FRang) + 24), false);
      FTableXi->Precharger(FListe->NumeroProche(int32_t(FRang) + 12), true);
      return true;
    }
    return SuivantParIndex();
  }
  bool SuivantAvecContenu(void* AArticle);

 private:
  bool SuivantParIndex();
};

template <class T>
struct TypeIter;

// Where the record lies in an article of records T (TypeGestionContenuArticle::De<T>).
template <class T>
constexpr std::size_t OffsetContenuArticle() {
  return (sizeof(TArticleXi_) + alignof(T) - 1) & ~(alignof(T) - 1);
}

// The article object of a typed table: the stored article itself, read in
// place (no copy). Nil for a missing article.
template <class T>
class TArticleXi {
 public:
  TArticleXi() = default;
  explicit TArticleXi(TArticleXi_* AArticle) : FArticle(AArticle) {}

  bool IsNil() const { return FArticle == nullptr; }
  explicit operator bool() const { return FArticle != nullptr; }
  // The record; only on an article that is not nil.
  const T& Contenu() const {
    return *reinterpret_cast<const T*>(reinterpret_cast<const char*>(FArticle) + OffsetContenuArticle<T>());
  }
  uint32_t Numero() const { return FArticle ? FArticle->FNumero : 0; }
  TArticleXi_* Article() const { return FArticle; }
  // How a table handles records T.
  static TypeGestionContenuArticle InitialiserGestionContenu() { return TypeGestionContenuArticle::De<T>(); }
  friend bool operator==(const TArticleXi&, const TArticleXi&) = default;

 private:
  TArticleXi_* FArticle = nullptr;
};

// Typed operations over an index of records T.
template <class T, class Base>
class TIndexType : public Base {
 public:
  using Base::Base;

  uint32_t ArticleDuRang(uint32_t ARang, T& AArticle) { return this->ArticleDuRang_(ARang, &AArticle); }
  // Every article of the index, in its order.
  TypeIter<T> FromStart() { return TypeIter<T>(TypeXiSearch_::InitialiserParIndex(this)); }
};

template <class T>
class TIndexCreation : public TIndexType<T, TIndexCreation_> {
  KVO_CLASS_ARTICLE(TIndexCreation, TIndexCreation_, T)

 public:
  using TIndexType<T, TIndexCreation_>::TIndexType;
  static TIndexCreation_* Fabriquer(TXi* ATable) { return Create<TIndexCreation<T>>(ATable); }
};

template <class T>
class TIndexComparaison : public TIndexType<T, TIndexComparaisonChamps_> {
  KVO_CLASS_ARTICLE(TIndexComparaison, TIndexComparaisonChamps_, T)

 public:
  using TIndexType<T, TIndexComparaisonChamps_>::TIndexType;

  uint32_t TrouverNumero(const T& AMasque, int32_t ANiveau = 0) { return this->TrouverNumero_(&AMasque, ANiveau); }
  // The number, and the article's record copied over AMasqueEtContenu; when
  // none, 0 and the mask left as given.
  uint32_t TrouverArticle(T& AMasqueEtContenu, int32_t ANiveau = 0) {
    const uint32_t n = this->TrouverNumero_(&AMasqueEtContenu, ANiveau);
    if (n) this->FXi->GetContenuArticle_(n, &AMasqueEtContenu);
    return n;
  }
  std::vector<uint32_t> TrouverNumeros(const T& AMasque, int32_t ANiveau = 0) {
    return this->TrouverNumeros_(&AMasque, ANiveau);
  }
  uint32_t NombreArticlesEgaux(const T& AMasque, int32_t ANiveau = 0) {
    return this->NombreArticlesEgaux_(&AMasque, ANiveau);
  }
  // From the first article whose first ANiveau key fields (all when 0 or
  // less) are not below the mask's, to the end of the index: the caller stops
  // when the key no longer matches.
  TypeIter<T> InitSearch(const T& AMasque, int32_t ANiveau = 0) {
    return TypeIter<T>(TypeXiSearch_::InitialiserParCle(this, &AMasque, ANiveau));
  }
};

template <class T>
class TIndexComparaisonRTTI : public TIndexComparaison<T> {
  KVO_CLASS_ARTICLE(TIndexComparaisonRTTI, TIndexComparaison<T>, T)

 public:
  using TIndexComparaison<T>::TIndexComparaison;
};

// Typed method comparison: the typed records, the level.
template <class T>
class TIndexComparaisonMethode : public TIndexComparaison<T> {
  KVO_CLASS_ARTICLE(TIndexComparaisonMethode, TIndexComparaison<T>, T)

 public:
  TIndexComparaisonMethode(TXi* ATable, uint32_t ANum, bool AUnique,
                           std::function<int32_t(const T&, const T&, int32_t)> AMethode)
      : TIndexComparaison<T>(ATable, ANum, AUnique, QStringList{}) {
    this->DefinirMethode([m = std::move(AMethode)](const void* A, const void* B, int32_t ANiveau) {
      return m(*static_cast<const T*>(A), *static_cast<const T*>(B), ANiveau);
    });
  }

 protected:
  QString TexteComparaison() const override { return QStringLiteral("(méthode)"); }
};

// A cursor over a typed index: FArticle is the article reached by the last
// step, nil before the first step and after the end.
template <class T>
struct TypeIter {
  TypeXiSearch_ FSearch;
  TArticleXi<T> FArticle;

  TypeIter() = default;
  explicit TypeIter(const TypeXiSearch_& ACurseur) : FSearch(ACurseur) {}
  bool Suivant() {
    if (!FSearch.Suivant()) {
      FArticle = {};
      return false;
    }
    FArticle = TArticleXi<T>(FSearch.FTableXi->GetArticle_(FSearch.FNumero));
    return true;
  }
  // The same step, the record also copied into AContenu.
  bool SuivantAvecContenu(T& AContenu) {
    if (!Suivant()) return false;
    AContenu = FArticle.Contenu();
    return true;
  }
  uint32_t Numero() const { return FArticle.Numero(); }
};

// Traversal procedures: the traversal stops at the first that answers true.
using TypeProcedureParcours = bool (*)(void* AParametre);
using TypeProcedureParcoursObject = std::function<bool(void* AParametre)>;
bool ConditionToujoursVraie(void* AParametre);

// A plain routine where the method form of a procedure is expected.
class TAppelRoutine : public TObject {
  KVO_CLASS(TAppelRoutine, TObject)

 public:
  explicit TAppelRoutine(TypeProcedureParcours ARoutine) : FRoutine(ARoutine) {}
  TypeProcedureParcoursObject GetProcedureParcoursObjet() const { return FRoutine; }

 protected:
  ~TAppelRoutine() override = default;

 private:
  TypeProcedureParcours FRoutine;
};
// Adds 1 to the int32_t that AParametre points to; answers false.
bool CompterArticle(void* AParametre);

}  // namespace kvo
