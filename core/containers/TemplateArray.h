#pragma once
// ARRAY_Classe<M>: the typed array over TCustomArray for the value type of
// the value-method struct M (MethodesValeurs.h). One instance per element
// type, each in a unit of its own (ArrayOfCardinal ...), the class naming
// itself through TBaseArrayOf... aliases:
//
//   Owned<TArrayOfCardinal> a(Create<TArrayOfCardinal>(0, 100));
//   a->SetToujoursTrie(true);
//   a->AjouterElement(5);  a->AjouterElement(3);        // [3, 5]
//   int32_t i;  a->ChercherElement(5u, i, 0, true);     // true, i == 1
//   for (uint32_t v : *a) ...                           // follows changes made meanwhile
//
// Out-of-range reads give the empty value; out-of-range writes, insertions
// and extractions do nothing; positional writes are refused on an
// always-sorted array.
#include <utility>
#include <vector>

#include "core/containers/CustomArray.h"
#include "core/objects/Parametres.h"
#include "core/rtl/Exceptions.h"

namespace kvo {

template <class M>
class ARRAY_Classe;

// GetEnumerator's iterator: MoveNext re-reads the count, so the walk follows
// changes made meanwhile. Starts before the first element.
template <class M>
class ARRAY_Iterateur : public TObject {
  KVO_CLASS(ARRAY_Iterateur, TObject)

 public:
  using T = typename M::TypeValeur;
  explicit ARRAY_Iterateur(ARRAY_Classe<M>* ATableau) : FTableau(ATableau) {}
  bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
  T GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

 protected:
  ~ARRAY_Iterateur() override = default;

 private:
  ARRAY_Classe<M>* FTableau;  // not owned
  int32_t FIndiceCourant = -1;
};

template <class M>
class ARRAY_Classe : public TCustomArray {
 public:
  using TypeMethodes = M;
  using T = typename M::TypeValeur;

  ARRAY_Classe(int32_t ATaille, int32_t AIncrementTaille) : TCustomArray(ATaille, AIncrementTaille) {}
  explicit ARRAY_Classe(bool ADetacher) : TCustomArray(ADetacher) {}

  // --- elements

  int32_t GetNombreElements() const override { return int32_t(FElements.size()); }
  void SetNombreElements(int32_t ANombre) override {
    if (ANombre < 0) return;
    while (GetNombreElements() > ANombre) {
      ViderElement(GetNombreElements() - 1);
      FElements.pop_back();
    }
    if (ANombre > FTaille) FTaille = ANombre;
    FElements.resize(std::size_t(ANombre), TCase{Vide()});
  }
  T GetElement(int32_t AIndice) const { return Existe(AIndice) ? At(AIndice) : Vide(); }
  void SetElement(int32_t AIndice, const T& AValeur) {
    if (FToujoursTrie || !Existe(AIndice)) return;
    ViderElement(AIndice);
    At(AIndice) = AValeur;
    FTrie = false;
  }
  void InsererElement(const T& AValeur, int32_t AIndice) {
    if (FToujoursTrie || AIndice < 0 || AIndice > GetNombreElements()) return;
    Inserer(AValeur, AIndice);
    FTrie = false;
  }
  // Always sorted: the sorted place (before the equal ones), or the place of
  // the equal value when duplicates are refused; else the new last index.
  int32_t AjouterElement(const T& AValeur) {
    if (!FToujoursTrie) {
      Inserer(AValeur, GetNombreElements());
      FTrie = false;
      return GetNombreElements() - 1;
    }
    int32_t indice = 0;
    const bool trouve = ChercherElement(AValeur, indice, 0, true);
    if (!trouve || FDoublonsAutorises) Inserer(AValeur, indice);
    return indice;
  }
  // Removes up to AMaxElementsASupprimer matches (-1: all); the number removed.
  int32_t SupprimerValeur(const T& AValeur, int32_t AMaxElementsASupprimer) {
    int32_t n = 0, indice = 0;
    while ((AMaxElementsASupprimer < 0 || n < AMaxElementsASupprimer) && ChercherElement(AValeur, indice, 0, true)) {
      ExtraireElement(indice);
      ++n;
    }
    return n;
  }
  bool SupprimerElement(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }

  // Binary search when sorted by AMode and AParam: ascending gives the first
  // element not smaller from AIndiceDepart, descending the last one not
  // greater up to AIndiceDepart; otherwise a linear scan (count, or -1
  // backwards, when nothing is found).
  bool ChercherElement(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                       int32_t AIndiceDepart, bool ACroissant) const {
    AIndiceTrouve = AIndiceDepart;
    const int32_t n = GetNombreElements();
    if (AIndiceDepart < 0 || AIndiceDepart >= n) return false;
    bool trouve = false;
    if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) {
      if (ACroissant) {
        int32_t lo = AIndiceDepart - 1, hi = n;
        while (lo + 1 < hi) {
          const int32_t mid = lo + (hi - lo) / 2;
          const int32_t c = M::Comparer(AValeur, At(mid), AMode, AParam);
          if (c == -1 || c == 0) {
            hi = mid;
            if (c == 0) trouve = true;
          } else if (c == 1) {
            lo = mid;
          } else {
            break;
          }
        }
        AIndiceTrouve = hi;
      } else {
        int32_t lo = -1, hi = AIndiceDepart + 1;
        while (lo + 1 < hi) {
          const int32_t mid = lo + (hi - lo) / 2;
          const int32_t c = M::Comparer(AValeur, At(mid), AMode, AParam);
          if (c == -1) {
            hi = mid;
          } else if (c == 0 || c == 1) {
            lo = mid;
            if (c == 0) trouve = true;
          } else {
            break;
          }
        }
        AIndiceTrouve = lo;
      }
      return trouve;
    }
    const int32_t pas = ACroissant ? 1 : -1;
    for (int32_t i = AIndiceDepart; i >= 0 && i < n; i += pas) {
      const int32_t c = M::Comparer(AValeur, At(i), AMode, AParam);
      if (c == 0) {
        AIndiceTrouve = i;
        return true;
      }
      if (c != -1 && c != 1) return false;
    }
    AIndiceTrouve = ACroissant ? n : -1;
    return false;
  }
  bool ChercherElement(const T& AValeur, int32_t& AIndiceTrouve, int32_t AIndiceDepart = 0,
                       bool ACroissant = true) const {
    return ChercherElement(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart, ACroissant);
  }
  bool ElementExiste(const T& AValeur) const {
    int32_t indice;
    return ChercherElement(AValeur, indice, 0, true);
  }
  // False for an empty array.
  bool EstInclusDans(const ARRAY_Classe& AContenant) const {
    if (FElements.empty()) return false;
    for (const TCase& c : FElements)
      if (!AContenant.ElementExiste(c.v)) return false;
    return true;
  }

  void ViderElement(int32_t AIndice) override {
    if (Existe(AIndice)) M::Vider(At(AIndice), FLibererElements);
  }
  int32_t ComparerElements(int32_t AIndice1, int32_t AIndice2, TObject* AParam, int32_t AMode) override {
    return M::Comparer(GetElement(AIndice1), GetElement(AIndice2), AMode, AParam);
  }
  QString TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) override {
    return M::Tracer(GetElement(AIndice), AComplet, ATraceur);
  }
  void SerialiserElement(int32_t AIndice, IFormatter* AFormatter, TFormatSerialisation AFormat) override {
    M::Serialiser(GetElement(AIndice), AFormatter, AFormat);
  }
  void DeserialiserElement(int32_t AIndice, IFormatter* AFormatter, TFormatSerialisation AFormat) override {
    if (!Existe(AIndice)) return;
    T lu = M::Deserialiser(AFormatter, AFormat);
    ViderElement(AIndice);
    At(AIndice) = std::move(lu);
  }
  void ExtraireElement(int32_t AIndice) override {
    if (!Existe(AIndice)) return;
    ViderElement(AIndice);
    FElements.erase(FElements.begin() + AIndice);
  }
  bool EstValeurNulle(int32_t AIndice) override {
    return !Existe(AIndice) || M::EstValeurNulle(At(AIndice));
  }
  void EchangerElements(int32_t AIndice1, int32_t AIndice2) override {
    if (AIndice1 == AIndice2 || !Existe(AIndice1) || !Existe(AIndice2)) return;
    std::swap(At(AIndice1), At(AIndice2));
  }
  // The element leaves its place unreleased and is inserted at AIndiceDst
  // under InsererElement's rules; refused, it stays where it was.
  void DeplacerElement(int32_t AIndiceSrc, int32_t AIndiceDst) override {
    if (AIndiceSrc == AIndiceDst || !Existe(AIndiceSrc)) return;
    if (FToujoursTrie || AIndiceDst < 0 || AIndiceDst > GetNombreElements() - 1) return;
    TCase c = std::move(FElements[std::size_t(AIndiceSrc)]);
    FElements.erase(FElements.begin() + AIndiceSrc);
    FElements.insert(FElements.begin() + AIndiceDst, std::move(c));
    FTrie = false;
  }

  // --- whole arrays (of the same array class: EInvalidCast otherwise)

  void Assign(TCustomArray* ATableau) override {
    if (ATableau == this || !ATableau) return;
    const ARRAY_Classe& src = Meme(ATableau);
    TCustomArray::Assign(ATableau);
    // The copy shares the source's objects: only one side may free them.
    if constexpr (std::is_pointer_v<T>) FLibererElements = false;
    FElements = src.FElements;
    FTaille = GetNombreElements();
  }
  void Ajouter(TCustomArray* ATableau) override {
    const std::vector<TCase> valeurs = Meme(ATableau).FElements;  // a self-add reads a snapshot
    for (const TCase& c : valeurs) AjouterElement(c.v);
  }
  void Enlever(TCustomArray* ATableau) override {
    const std::vector<TCase> valeurs = Meme(ATableau).FElements;
    for (const TCase& c : valeurs) SupprimerElement(c.v);
  }

  // --- typed parameters

  void GetElementParam(int32_t AIndice, TCustomParametre* AParam) override {
    Parametre(AParam)->SetValeur(GetElement(AIndice));
  }
  void SetElementParam(int32_t AIndice, TCustomParametre* AParam) override {
    SetElement(AIndice, Parametre(AParam)->GetValeur());
  }
  void InsererElementParam(TCustomParametre* AParam, int32_t AIndice) override {
    InsererElement(Parametre(AParam)->GetValeur(), AIndice);
  }
  int32_t AjouterElementParam(TCustomParametre* AParam) override { return AjouterElement(Parametre(AParam)->GetValeur()); }
  int32_t SupprimerValeurParam(TCustomParametre* AParam, int32_t AMaxElementsASupprimer) override {
    return SupprimerValeur(Parametre(AParam)->GetValeur(), AMaxElementsASupprimer);
  }
  bool ChercherElementParam(TCustomParametre* AParam, int32_t& AIndiceTrouve, int32_t AIndiceDepart = 0,
                            bool ACroissant = true) override {
    return ChercherElement(Parametre(AParam)->GetValeur(), AIndiceTrouve, AIndiceDepart, ACroissant);
  }

  // --- iteration

  // A new iterator the caller frees.
  ARRAY_Iterateur<M>* GetEnumerator() { return Create<ARRAY_Iterateur<M>>(this); }
  struct iterator {
    const ARRAY_Classe* tableau;
    int32_t indice;
    T operator*() const { return tableau->GetElement(indice); }
    iterator& operator++() {
      ++indice;
      return *this;
    }
    bool operator!=(const iterator&) const { return indice < tableau->GetNombreElements(); }
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, 0}; }

 protected:
  ~ARRAY_Classe() override = default;

  static T Vide() {
    T v{};
    M::Vider(v, false);
    return v;
  }
  bool Existe(int32_t AIndice) const { return AIndice >= 0 && AIndice < GetNombreElements(); }
  void Inserer(const T& AValeur, int32_t AIndice) {
    NoterInsertion();
    FElements.insert(FElements.begin() + AIndice, TCase{AValeur});
  }
  void ReserverElements(int32_t ANombre) override {
    FElements.clear();
    FElements.resize(std::size_t(ANombre), TCase{Vide()});
  }
  static TParametreValeur<M>* Parametre(TCustomParametre* AParam) {
    auto* p = dynamic_cast<TParametreValeur<M>*>(AParam);
    if (!p) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
    return p;
  }
  static const ARRAY_Classe& Meme(TCustomArray* ATableau) {
    auto* t = dynamic_cast<ARRAY_Classe*>(ATableau);
    if (!t) throw EInvalidCast(MessageRtl(TMessageRtl::TranstypageInvalide));
    return *t;
  }

  // One slot per element (a plain vector of bool would hand out proxies,
  // not the references the value methods take).
  struct TCase {
    T v;
  };
  T& At(int32_t AIndice) { return FElements[std::size_t(AIndice)].v; }
  const T& At(int32_t AIndice) const { return FElements[std::size_t(AIndice)].v; }

  std::vector<TCase> FElements;  // size() is the count
};

}  // namespace kvo

// Inside the body of an array class: class information whose metaclass knows
// the element type and builds the class with Create(ATaille, AIncrementTaille).
#define KVO_CLASS_ARRAY(Name, Parent)                               \
 public:                                                            \
  using TMetaClasseDe##Name = ::kvo::TMetaClasseArray<Name>;        \
  KVO_CLASS_META(Name, Parent, TMetaClasseDe##Name)
