#pragma once
// TProprietes: a tree of typed named values (developer options, print
// definitions, display settings, exchange formats ...). A value is reached by
// a dotted path: every name but the last designates a nested bag. Names are
// compared as the French user reads them, case ignored, accents counted.
//
//   Owned<TProprietes> p(Create<TProprietes>());
//   p->Affecter("Affichage.Grille.Largeur", TypeValeurProp::DepuisInteger(120));
//   int32_t l = p->Get("affichage.grille.largeur", 0);        // 120
//
// Ownership: a bag owns its entries, and through them its nested bags and
// blobs. A nested bag has exactly one owner: a bag given by the caller
// (DepuisProprietes, Lier for writing) passes to the entry that stores it; a
// bag that already has an owner, such as one read from a bag, is copied.
// Savers (TSauvegardeur) turn a bag into a stored form and back.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Object.h"
#include "core/rtl/Set.h"

namespace kvo {

class TProprietes;
class TStream;
class TStringList;

KVO_ENUM(TypeTypeProp, uint8_t, tvInteger, tvCardinal, tvInt64, tvExtended, tvString, tvBoolean, tvProprietes, tvSet,
         tvBlob, tvTDateTime)
KVO_ENUM(TypeSensLiaison, uint8_t, sLire, sEcrire)

KVO_EXCEPTION(EExceptionPropriete, Exception)
KVO_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
KVO_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
KVO_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
KVO_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)
KVO_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)

// One value. Only the field of its kind is meaningful. A value read from a
// bag (SeraFinalise) refers to the bag's own nested bag: it is the bag's,
// not the reader's.
struct TypeValeurProp {
  QByteArray VString;  // tvString, in UTF-8
  bool SeraFinalise = false;
  TypeTypeProp TypeProp = TypeTypeProp::tvInteger;
  int32_t VInteger = 0;
  uint32_t VCardinal = 0;
  int64_t VInt64 = 0;
  long double VExtended = 0;
  bool VBoolean = false;
  TProprietes* VProprietes = nullptr;
  TypeByteSet VSet;
  QByteArray VBuffer;  // tvBlob: the bytes, VTaille() of them
  TDateTime VTDateTime;

  int32_t VTaille() const { return int32_t(VBuffer.size()); }

  static TypeValeurProp DepuisInteger(int32_t AValeur);
  static TypeValeurProp DepuisCardinal(uint32_t AValeur);
  static TypeValeurProp DepuisInt64(int64_t AValeur);
  static TypeValeurProp DepuisExtended(long double AValeur);
  static TypeValeurProp DepuisChaine(const QString& AValeur);
  static TypeValeurProp DepuisBooleen(bool AValeur);
  // The bag passes to the entry that stores the value (or is copied when it
  // already belongs to a bag).
  static TypeValeurProp DepuisProprietes(TProprietes* AValeur);
  static TypeValeurProp DepuisTDateTime(TDateTime AValeur);

  // A value of another kind raises EExceptionProprieteTypeMismatch.
  int32_t EnInteger() const;
  uint32_t EnCardinal() const;
  int64_t EnInt64() const;
  long double EnExtended() const;
  QString EnChaine() const;
  bool EnBooleen() const;
  TProprietes* EnProprietes() const;
  TDateTime EnTDateTime() const;
  TypeByteSet EnSet() const;
  // A nested bag holding "_0", "_1" ... as integers or strings.
  QList<int32_t> EnIntegers() const;
  QStringList EnStrings() const;

  void VerifierType(TypeTypeProp AAttendu) const;

  // Same kind and same value: reals within 1e-16 relative, strings by the
  // case-sensitive collation, nested bags by identity. Frees nothing.
  static bool Egal(const TypeValeurProp& A, const TypeValeurProp& B);
};

class TProprietes : public TObject {
  KVO_CLASS(TProprietes, TObject)

 public:
  // One entry's value, owned by its bag; it frees its nested bag.
  class TValeurProp : public TObject {
    KVO_CLASS(TValeurProp, TObject)

   public:
    // Copies AVal; see the ownership rule at the top of this file.
    explicit TValeurProp(const TypeValeurProp& AVal);
    static TValeurProp* CreateIntegers(const QList<int32_t>& AValeurs);
    static TValeurProp* CreateStrings(const QStringList& AValeurs);
    // The first ATaille bytes of a set (at most 32), the rest empty.
    static TValeurProp* CreateSet(std::span<const uint8_t> ASet);
    static TValeurProp* CreateBlob(const QByteArray& AOctets);
    static TValeurProp* CreateBlobVide();
    // The bytes from the stream's position to its end.
    static TValeurProp* CreateBlob(TStream& AFlux);

    const TypeValeurProp& Valeur() const { return FValeur; }

   protected:
    ~TValeurProp() override;

   private:
    friend class TProprietes;
    // A value over a bag made here, which it owns from the start.
    static TValeurProp* CreerAvecSousProprietes(Owned<TProprietes> AProps);
    TypeValeurProp FValeur;
    // The nested bag is still the caller's until the entry is stored.
    bool FEmprunte = false;
  };

  struct TypeCoupleEnumere {
    QString PathProp;
    TypeValeurProp ValeurProp;
  };

  // The leaves, depth first, in name order at each level; nested bags
  // themselves are not yielded. Must not outlive the bag, which must not
  // change while it is walked.
  class TEnumerateurProprietes : public TObject {
    KVO_CLASS(TEnumerateurProprietes, TObject)

   public:
    TEnumerateurProprietes(const TProprietes* AProps, const QString& APrefixe);
    bool MoveNext();
    TypeCoupleEnumere GetCurrent() const;

   private:
    const TProprietes* Props;
    int Indice = -1;
    QString Prefixe;
    Owned<TEnumerateurProprietes> Fils;
  };

  TProprietes();

  // Splits at the first ".": the name before it, the rest after it. A path
  // beginning with "." raises EExceptionProprietePathInvalide.
  static void DecouperPath(const QString& APathProp, QString& ANom, QString& AReste);

  void Vider();
  int NbProprietes() const;
  // The entry at that position in name order (from 0).
  void GetPropNumero(int ANumero, QString& ANom, TypeValeurProp& AValeur) const;

  // Takes AValeur in every case (freed when it cannot be stored; a bag the
  // caller gave then stays the caller's). Missing nested bags on the way are
  // created. An existing name is replaced when AModifiable, otherwise refused
  // with EStringListError.
  void SetValeur(const QString& APathProp, TValeurProp* AValeur, bool AModifiable);

  // Ajouter: a new entry (an existing name raises EStringListError).
  void Ajouter(const QString& APathProp, const TypeValeurProp& AVal);
  void AjouterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs);
  void AjouterStrings(const QString& APathProp, const QStringList& AValeurs);
  void AjouterSet(const QString& APathProp, std::span<const uint8_t> ASet);
  void AjouterBlob(const QString& APathProp, const QByteArray& AOctets);
  void AjouterBlob(const QString& APathProp, TStream& AFlux);
  // Affecter: store or replace.
  void Affecter(const QString& APathProp, const TypeValeurProp& AVal);
  void AffecterIntegers(const QString& APathProp, const QList<int32_t>& AValeurs);
  void AffecterStrings(const QString& APathProp, const QStringList& AValeurs);
  void AffecterSet(const QString& APathProp, std::span<const uint8_t> ASet);
  void AffecterBlob(const QString& APathProp, const QByteArray& AOctets);
  void AffecterBlob(const QString& APathProp, TStream& AFlux);

  // A copy of the value at the path (its nested bag stays this bag's); False
  // when the path holds nothing. An intermediate name that holds no nested
  // bag raises EExceptionProprietePathInvalide.
  bool Chercher(const QString& APathProp, TypeValeurProp& AValeur) const;
  // Raises EExceptionProprieteInexistante when absent.
  TypeValeurProp GetAvecException(const QString& APathProp) const;
  bool ProprieteExiste(const QString& APathProp) const;

  // The value at the path, or ADefault when absent; another kind raises.
  int32_t Get(const QString& APathProp, int32_t ADefault) const;
  uint32_t Get(const QString& APathProp, uint32_t ADefault) const;
  int64_t Get(const QString& APathProp, int64_t ADefault) const;
  long double Get(const QString& APathProp, long double ADefault) const;
  double Get(const QString& APathProp, double ADefault) const { return double(Get(APathProp, (long double)ADefault)); }
  TDateTime Get(const QString& APathProp, TDateTime ADefault) const;
  QString Get(const QString& APathProp, const QString& ADefault) const;
  QString Get(const QString& APathProp, const char* ADefault) const { return Get(APathProp, QString::fromUtf8(ADefault)); }
  bool Get(const QString& APathProp, bool ADefault) const;
  // The nested bag itself, still this bag's.
  TProprietes* Get(const QString& APathProp, TProprietes* ADefault) const;
  QList<int32_t> GetIntegers(const QString& APathProp, const QList<int32_t>& ADefault) const;
  QStringList GetStrings(const QString& APathProp, const QStringList& ADefault) const;
  // Copies the first bytes of the stored set into ASet (at most 32); False when absent.
  bool GetSet(const QString& APathProp, std::span<uint8_t> ASet) const;
  // Empty when absent.
  QByteArray GetBlob(const QString& APathProp) const;
  // Writes the bytes at the stream's position, then rewinds the stream to 0.
  void BlobToStream(const QString& APathProp, TStream& ACible) const;

  // Reading (sLire) leaves AVal unchanged when the path holds nothing;
  // writing (sEcrire) adds the value with Ajouter. A bag written passes to
  // this bag; a bag read is this bag's own.
  void Lier(const QString& APathProp, int32_t& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, uint32_t& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, int64_t& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, long double& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, TDateTime& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, QString& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, bool& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, TProprietes*& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, QList<int32_t>& AVal, TypeSensLiaison AMode);
  void Lier(const QString& APathProp, QStringList& AVal, TypeSensLiaison AMode);
  // Stored as an integer; read back from its low byte. A byte that is no
  // value of E raises ERangeError rather than give an enumeration no code knows.
  template <EnumKvo E>
  void LierEnum(const QString& APathProp, E& AVal, TypeSensLiaison AMode);
  void LierSet(const QString& APathProp, std::span<uint8_t> ASet, TypeSensLiaison AMode);
  template <class E, int64_t Min, int64_t Max>
  void LierSet(const QString& APathProp, TSet<E, Min, Max>& ASet, TypeSensLiaison AMode) {
    LierSet(APathProp, std::span<uint8_t>(ASet.Octets), AMode);
  }
  void LierBlob(const QString& APathProp, TStream& AFlux, TypeSensLiaison AMode);

  // Removes and frees the entry; with ASupprimerPropsVide, the nested bags
  // left empty are removed too, upwards. False when absent.
  bool Supprimer(const QString& APathProp, bool ASupprimerPropsVide);
  // Takes the nested bag at the path out of this bag, unfreed, and hands it
  // to the caller; nil when absent. Another kind raises.
  TProprietes* DetacherSousPropriete(const QString& APathProp);

  // A deep copy: nested bags and blobs included.
  TProprietes* CreerCopie() const;
  // For each leaf path of this bag that ASource holds, takes ASource's value;
  // with APurgerSource, removes that path from ASource.
  void Update(TProprietes* ASource, bool APurgerSource);

  Owned<TEnumerateurProprietes> GetEnumerator() const;

 protected:
  ~TProprietes() override;

 private:
  enum class TDescente { Lire, Verifier, Creer };
  // The bag holding the last name of the path, that name in ANom; nil when a
  // name on the way is absent, or (Verifier) holds no nested bag.
  TProprietes* Niveau(const QString& APathProp, QString& ANom, TDescente AMode) const;
  TValeurProp* Entree(int AIndice) const;
  TValeurProp* ChercherEntree(const QString& APathProp) const;
  bool SupprimerDans(const QString& APathProp, bool ASupprimerPropsVide);

  Owned<TStringList> FProps;
  // Held by an entry: storing it elsewhere copies it.
  bool FPossede = false;
};

template <EnumKvo E>
void TProprietes::LierEnum(const QString& APathProp, E& AVal, TypeSensLiaison AMode) {
  if (AMode == TypeSensLiaison::sEcrire) {
    Ajouter(APathProp, TypeValeurProp::DepuisInteger(int32_t(EnumTraits<E>::Ord(AVal))));
    return;
  }
  TypeValeurProp v;
  if (Chercher(APathProp, v)) AVal = EnumTraits<E>::DepuisOrd(uint8_t(v.EnInteger()));
}

// Base of the savers that turn a bag into a stored form and back.
class TSauvegardeur : public TObject {
  KVO_CLASS(TSauvegardeur, TObject)

 public:
  virtual int32_t Lire(TProprietes* AProps) = 0;
  virtual void Ecrire(TProprietes* AProps) = 0;
  virtual void Rewind() = 0;
  // Reads the saved bag into APropsInconnues (emptied first; a temporary bag
  // when nil), then updates APropsRef from it: APropsRef keeps its own paths
  // and takes their saved values; APropsInconnues ends with the saved values
  // whose paths APropsRef does not know. Answers Lire's result.
  virtual int32_t MettreAJour(TProprietes* APropsRef, TProprietes* APropsInconnues);
};

}  // namespace kvo
