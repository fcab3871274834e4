#pragma once
// Tables with idents, references and a persistence link. TXiClientServeur_
// adds to the current-article table the stable identifier of each article
// (the unsigned 32-bit field "ident", indexed as numbered index 1), the
// references between tables (ReferencementsXi.h) and the stored twin that
// guarded writes go through when the table is persisted.
//
// TXiClientServeur<T> is the typed table every school table instantiates:
//
//   class TXiEleve : public TXiClientServeur<TypeEleve> {
//     KVO_CLASS(TXiEleve, TXiClientServeur<TypeEleve>)
//    public:
//     TXiEleve() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }
//     void InitialiserReferencement() override { DeclarerReference("NumeroClasse", classes, true); }
//     TIndexComparaisonRTTI<TypeEleve>* FIndexParNom;
//   };
//   uint32_t n = eleves->CreerCS(e);   // references checked, then written
//
// Guarded writes (CreerCS, ModifierCS, DetruireCS) check references and
// raise the EExceptionArticleInexistant family; the unguarded ones
// (CreerArticle, ModifierArticle, DetruireArticle) answer through Resultat().
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/objects/Resultat.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Set.h"
#include "core/tables/IndexXi.h"
#include "core/tables/XiCourant.h"

namespace kvo {

class TReferencement;
class TXiClientServeur_;

// The stored twin of a table (its stored table): guarded writes go through it
// when a table has one; it decides and writes the in-memory table itself.
// Each operation answers nil when all went well, else the error.
KVO_INTERFACE(IPersistanceXi, IInterface, "{5B0E8C7A-3D41-4F2B-9A61-7C2E4D8F1A93}")
  virtual IPtr<IErreur> CreerArticle(const void* AArticle, uint32_t& ANumero) = 0;
  virtual IPtr<IErreur> ModifierArticle(uint32_t ANumero, const void* AArticle) = 0;
  virtual IPtr<IErreur> DetruireArticle(uint32_t ANumero) = 0;
};

// The link through which a stored table attaches itself to its in-memory
// table (nil detaches). Tables are owned by their database object: the link
// counts no references.
KVO_INTERFACE(ILiaisonPersistanceXi, IInterface, "{A2413BD6-3364-4962-806E-9F975AB2BE78}")
  virtual IPtr<IPersistanceXi> GetPersistance() = 0;
  virtual void SetPersistance(IPtr<IPersistanceXi> APersistance) = 0;
};
// The name the table units give the same interface.
using IXiAvecPersistance = ILiaisonPersistanceXi;

// A list of article numbers, as the tables' lookups answer them.
using TCardinalDynArray = std::vector<uint32_t>;

KVO_ENUM(TypeOptionVerificationXiCS, uint8_t, autoriserModifReferencement, autoriserModifIdent)
using TypeOptionsVerificationXiCS = TSet<TypeOptionVerificationXiCS>;

// Tables by kind value, per enumeration type (filled by the database object).
class TAssocParGenreValeurEtTable : public TObject {
  KVO_CLASS(TAssocParGenreValeurEtTable, TObject)

 public:
  void Definir(const TTypeInfo* AGenre, std::vector<TXiClientServeur_*> ATables) { FTables[AGenre] = std::move(ATables); }
  // Empty when the type has none.
  std::vector<TXiClientServeur_*> Tables(const TTypeInfo* AGenre) const { return FTables.value(AGenre); }

 private:
  QHash<const TTypeInfo*, std::vector<TXiClientServeur_*>> FTables;
};

class TXiClientServeur_ : public TXiCourant, public ILiaisonPersistanceXi {
  KVO_CLASS(TXiClientServeur_, TXiCourant)
  KVO_IMPLEMENTS(ILiaisonPersistanceXi)

 public:
  int32_t QueryInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterface(AIID, AObj) ? S_OK : E_NOINTERFACE;
  }
  int32_t AddRef() override { return 1; }
  int32_t Release() noexcept override { return 1; }

  TXiClientServeur_(const TypeGestionContenuArticle& AGestionContenu, TFabriqueIndexCreation AFabriqueIndexCreation);
  // Makes the ident index when no index was made before.
  void AfterConstruction() override;

  // Declares the table's references (DeclarerReference...); nothing by default.
  virtual void InitialiserReferencement() {}
  // How the ident index is made: none, unique or non-unique. The table asks
  // when it makes its first index, so a table that answers otherwise makes
  // its own indexes in AfterConstruction.
  virtual TypeModeIndexation ModeGestionIdent() { return TypeModeIndexation::modeUnique; }
  const TClassInfo& ClassTypeXiCS() const { return ClassType(); }

  // --- idents ---
  bool AIdent() const { return FOffsetIdent >= 0; }
  uint32_t GetIdent_(const void* AArticle) const;
  void SetIdent_(void* AArticle, uint32_t AIdent) const;
  uint32_t IdentEnNumero(uint32_t AIdent);
  uint32_t NumeroEnIdent(uint32_t ANumero) const;
  std::vector<uint32_t> NumerosEnIdent(std::span<const uint32_t> ANumeros) const;
  // 0 for 0; a value that no article matches raises EExceptionArticleInexistant.
  uint32_t IdentEnNumeroEx(uint32_t AIdent);
  uint32_t NumeroEnIdentEx(uint32_t ANumero) const;
  uint32_t GetIdentValide() { return ++FCompteurIdent; }
  void SetCompteurIdent(uint32_t ACompteur) { FCompteurIdent = ACompteur; }
  uint32_t CompteurIdent() const { return FCompteurIdent; }
  std::vector<uint32_t> ListeArticlesParIdent();
  TIndexComparaison_* IndexParIdent_() const { return FIndexParIdent_; }
  TInfoChamp* InfoChampIdent() const { return FInfochampIdent; }

  // --- persistence ---
  IPtr<IPersistanceXi> GetPersistance() override { return FPersistance; }
  void SetPersistance(IPtr<IPersistanceXi> APersistance) override { FPersistance = std::move(APersistance); }
  bool AvecPersistance() const { return bool(FPersistance); }

  // --- references ---
  void SetInfoParGenre(TAssocParGenreValeurEtTable* AInfo) { FInfoParGenre = AInfo; }
  TAssocParGenreValeurEtTable* InfoParGenre() const { return FInfoParGenre; }
  void DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise);
  void DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise);
  void DeclarerReferenceDuGenre(const TTypeInfo* AGenre, bool AParIdent, bool ANullAutorise,
                                const QString& ANomChampGenre, const QString& ANomChamp);
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }
  const std::vector<TReferencement*>& ReferencementsInverses() const { return FReferencementsInverses; }

  bool EstValide(const TReferencement* AReferencement, const void* AArticle) const;
  std::vector<TReferencement*> ReferencesInvalides(const void* AArticle) const;
  bool ReferencesExternesValides(uint32_t ANumero) const;
  void VerifierReferences(const void* AArticle) const;
  void VerifierReferencesCreation(const void* AArticle) const { VerifierReferences(AArticle); }
  void VerifierReferencesModification(uint32_t ANumero, const void* AArticle);
  void VerifierSuppression(uint32_t ANumero);

  // Questions on an article of this table, through the references that point
  // to it (an article referring to itself does not count).
  bool ArticleEstReference(uint32_t ANumero);
  bool ArticleEstReferencePar(uint32_t ANumero, const TXiClientServeur_* ATable);
  bool ArticleEstReferenceSaufPourTables(uint32_t ANumero, std::span<TXiClientServeur_* const> ATables);
  uint32_t NombreReferencantsPourArticle(uint32_t ANumero);
  std::vector<uint32_t> NumerosReferencantsPourArticle(uint32_t ANumero, const TXiClientServeur_* ATable);

  void SetAutoriserTousReferencementsNuls(bool AValeur);
  bool AutoriserTousReferencementsNuls() const { return FAutoriserTousReferencementsNuls; }

  // --- guarded writes, untyped ---
  uint32_t CreerCS_(const void* AArticle);
  void ModifierCS_(uint32_t ANumero, const void* AArticle);
  void DetruireCS_(uint32_t ANumero);

 protected:
  ~TXiClientServeur_() override;
  void SauverImage(TypeImageXi& AImage) const override;
  void RestaurerImage(const TypeImageXi& AImage) override;
  // The ident index (numbered 1); supplied by the typed table.
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique) { return nullptr; }
  // Makes the ident index once, before any other index.
  void AssurerIndexIdent();

  int32_t FOffsetIdent = -1;
  uint32_t FCompteurIdent = 0;
  TIndexComparaison_* FIndexParIdent_ = nullptr;
  TAssocParGenreValeurEtTable* FInfoParGenre = nullptr;
  bool FAutoriserTousReferencementsNuls = false;
  std::vector<TReferencement*> FReferencements;         // owned
  std::vector<TReferencement*> FReferencementsInverses;  // not owned
  IPtr<IPersistanceXi> FPersistance;
  TInfoChamp* FInfochampIdent = nullptr;

 private:
  friend class TReferencementSimple;
  friend class TReferencementParGenre;
  bool FIndexIdentFait = false;
  void AjouterReference(TReferencement* AReferencement);
  // Calls AAction(reference, referencing number) for each inverse reference
  // accepted by AFiltre and each of its referencing articles, until it answers true.
  template <class Filtre, class Action>
  bool ParcourirReferencants(uint32_t ANumero, Filtre&& AFiltre, Action&& AAction);
};

// The window of a typed table: the table in the word just before the record.
template <class T>
struct TFenetreXi {
  TXiCourant* FTable = nullptr;
  T FArticle{};
};

template <class T>
class TXiClientServeur : public TXiClientServeur_ {
  KVO_CLASS(TXiClientServeur, TXiClientServeur_)

 public:
  using TTypeArticle = T;

  // The table's constructor (CreerTable): the uniqueness of the ident index
  // follows ModeGestionIdent alone, whatever AUniciteIndexIdent says.
  explicit TXiClientServeur(bool AUniciteIndexIdent = true)
      : TXiClientServeur_(TArticleXi<T>::InitialiserGestionContenu(), &TIndexCreation<T>::Fabriquer) {
    if constexpr (std::is_standard_layout_v<TFenetreXi<T>>)
      static_assert(offsetof(TFenetreXi<T>, FArticle) == sizeof(void*), "the window follows the table's word");
    FFenetre.FTable = this;
    FPointeurFenetre = &FFenetre.FArticle;
  }

  // --- reads ---
  T Get(uint32_t ANumero) const {
    const T* p = Contenu(ANumero);
    if (!p) throw EExceptionArticleInexistant(this, ANumero);
    return *p;
  }
  // A copy of the record; false and AArticle cleared when the article is missing.
  bool TryGet(uint32_t ANumero, T& AArticle) { return GetContenuArticle_(ANumero, &AArticle); }
  // The stored record, nil when missing: no copy (inner loops).
  const T* Contenu(uint32_t ANumero) const {
    TArticleXi_* a = GetArticle_(ANumero);
    return a ? static_cast<const T*>(ContenuArticle(a)) : nullptr;
  }
  // The article object (its record read in place); nil when missing.
  TArticleXi<T> GetArticle(uint32_t ANumero) const { return TArticleXi<T>(GetArticle_(ANumero)); }
  TArticleXi<T> GetArticleEx(uint32_t ANumero) const {
    TArticleXi_* a = GetArticle_(ANumero);
    if (!a) throw EExceptionArticleInexistant(this, ANumero);
    return TArticleXi<T>(a);
  }

  // --- unguarded writes ---
  // 0 when an index refused it (Resultat() -2): a caller always looks.
  [[nodiscard]] uint32_t CreerArticle(const T& AArticle) { return CreerArticle_Untyped(&AArticle); }
  bool ModifierArticle(uint32_t ANumero, const T& AArticle, TypeOptionsVerificationXiCS AOptions = {}) {
    return ModifierArticle_Untyped(ANumero, &AArticle);
  }

  // --- guarded writes ---
  // With a persistence, the stored record (its new ident) comes back into AArticle.
  // Without a persistence a refusal answers 0 (no exception): a caller always looks.
  [[nodiscard]] uint32_t CreerCS(T& AArticle) {
    const uint32_t n = CreerCS_(&AArticle);
    if (n && FPersistance) TryGet(n, AArticle);
    return n;
  }
  [[nodiscard]] uint32_t CreerCS(const T& AArticle) { return CreerCS_(&AArticle); }
  void ModifierCS(uint32_t ANumero, T& AArticle) {
    ModifierCS_(ANumero, &AArticle);
    if (FPersistance) TryGet(ANumero, AArticle);
  }
  void ModifierCS(uint32_t ANumero, const T& AArticle) { ModifierCS_(ANumero, &AArticle); }
  void DetruireCS(uint32_t ANumero) { DetruireCS_(ANumero); }
  // A reference whose target is chosen by the kind field ANomChampGenre, of
  // enumeration E: the kind's ordinal indexes the tables that the database
  // object registered for E (a kind beyond them designates no table).
  using TXiClientServeur_::DeclarerReferenceDuGenre;
  template <class E>
  void DeclarerReferenceDuGenre(const QString& ANomChamp, const QString& ANomChampGenre, bool ANullAutorise,
                                bool AParIdent = false) {
    TXiClientServeur_::DeclarerReferenceDuGenre(TypeInfo<E>(), AParIdent, ANullAutorise, ANomChampGenre, ANomChamp);
  }
  std::vector<TReferencement*> ListeReferencesInvalides(const T& AArticle) const { return ReferencesInvalides(&AArticle); }
  void ExceptionSurReferencesInvalides(const T& AArticle) const { VerifierReferences(&AArticle); }

  // --- records ---
  void ViderArticle(T& AArticle) const { VideArticle_(&AArticle); }
  // The defaults of a new article; cleared unless the table says otherwise
  // (an override calls the inherited one first).
  virtual void InitialiserArticle(T& AArticle) { ViderArticle(AArticle); }
  void InitialiserArticle_(void* AArticle) override { InitialiserArticle(*static_cast<T*>(AArticle)); }
  // A new record with the table's defaults.
  T NouvelArticle() {
    T a{};
    InitialiserArticle(a);
    return a;
  }
  T& ArticleCourant() { return FFenetre.FArticle; }
  // Points the engine's window at ArticleCourant (done by the constructor).
  void InitialiserFenetre() { FPointeurFenetre = &FFenetre.FArticle; }

  // --- indexes (number 0: unnumbered) ---
  TIndexComparaisonMethode<T>* CreerIndex(bool AUnique, std::function<int32_t(const T&, const T&, int32_t)> AMethode,
                                          uint32_t ANumIndex) {
    AssurerIndexIdent();
    return Create<TIndexComparaisonMethode<T>>(this, ANumIndex, AUnique, std::move(AMethode));
  }
  TIndexComparaisonRTTI<T>* CreerIndex(bool AUnique, const QStringList& AChamps, uint32_t ANumIndex = 0) {
    AssurerIndexIdent();
    return Create<TIndexComparaisonRTTI<T>>(this, ANumIndex, AUnique, AChamps);
  }
  // The method is not used: the fields decide.
  TIndexComparaisonRTTI<T>* CreerIndex(bool AUnique, const QStringList& AChamps,
                                       std::function<int32_t(const T&, const T&, int32_t)> AMethode,
                                       uint32_t ANumIndex) {
    return CreerIndex(AUnique, AChamps, ANumIndex);
  }
  // Each article's mode decided by AMode (a uniform non-unique index without it).
  TIndexComparaisonRTTI<T>* CreerIndexNonUniforme(const QStringList& AChamps, uint32_t ANumIndex,
                                                  std::function<TypeModeIndexation(const T&)> AMode) {
    AssurerIndexIdent();
    if (!AMode) return Create<TIndexComparaisonRTTI<T>>(this, ANumIndex, false, AChamps);
    return Create<TIndexComparaisonRTTI<T>>(
        this, ANumIndex, false, AChamps,
        TProcModeIndex_([m = std::move(AMode)](const void* A) { return m(*static_cast<const T*>(A)); }));
  }
  // The filter form: a method of the table (ModeIndexOrigineCreation ...).
  template <class Table>
  TIndexComparaisonRTTI<T>* CreerIndexNonUniforme(const QStringList& AChamps, uint32_t ANumIndex,
                                                  TypeModeIndexation (Table::*AFiltre)(const T&)) {
    Table* table = static_cast<Table*>(this);
    return CreerIndexNonUniforme(AChamps, ANumIndex, [table, AFiltre](const T& A) { return (table->*AFiltre)(A); });
  }
  // The ident index, number 1, when T has a Cardinal field "ident"; nil otherwise.
  virtual TIndexComparaison<T>* CreerIndexParIdent(bool AUnique) {
    if (!AIdent()) return nullptr;
    return Create<TIndexComparaisonRTTI<T>>(this, 1u, AUnique, QStringList{QStringLiteral("ident")});
  }
  TIndexCreation<T>* IndexCreation() const { return static_cast<TIndexCreation<T>*>(FIndexCreation_); }
  TIndexComparaison<T>* IndexParIdent() const { return static_cast<TIndexComparaison<T>*>(FIndexParIdent_); }

 protected:
  ~TXiClientServeur() override = default;
  TIndexComparaison_* CreerIndexIdent(bool AUnique) override { return CreerIndexParIdent(AUnique); }

 private:
  TFenetreXi<T> FFenetre;
};

// The same typed table used through numbers only: no window navigation nor
// current-article writes.
template <class T>
class TXiClientServeurSansCourant : public TXiClientServeur<T> {
  KVO_CLASS(TXiClientServeurSansCourant, TXiClientServeur<T>)

 private:
  using TXiCourant::AccederAuDernier;
  using TXiCourant::AccederAuPremier;
  using TXiCourant::AccederParNumero;
  using TXiCourant::AccederParRang;
  using TXiCourant::Avancer;
  using TXiCourant::ChercherCourant;
  using TXiCourant::CreerArticleCourant;
  using TXiCourant::DetruireArticleCourant;
  using TXiCourant::ModifierArticleCourant;
  using TXiCourant::ParcourirCourant;
  using TXiCourant::Reculer;
  using TXiCourant::RestaurerCourant;
  using TXiCourant::SauverCourant;

 protected:
  ~TXiClientServeurSansCourant() override = default;
};

}  // namespace kvo
