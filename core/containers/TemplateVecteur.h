#pragma once
// TEMPLATE_VECTEUR<T>: one value per school week 1..52 (loads, counts,
// capacities over the year), combined with week sets that say on which weeks
// an operation applies. Weeks outside 1..52 are never written; reading one
// raises ERangeError. Arithmetic wraps modulo 2^32 for both element types.
//
// TEMPLATE_LISTE_VECTEURS<V>: a fixed number of owned vectors of class V,
// operated on together.
//
//   Owned<TVecteurSemaineCardinal> v(Create<TVecteurSemaineCardinal>());
//   v->Incrementer(TypeDomaine{2, 5}, 3);        // weeks 2 and 5 hold 3
//   TypeDomaine d = v->OuEstPlusGrand(2);        // {2, 5}
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/objects/Domaine.h"
#include "core/rtl/Exceptions.h"
#include "core/rtl/Object.h"

namespace kvo {

KVO_ENUM(TypeOperationVecteur, uint8_t, opAjouter, opSoustraire, opMultiplier, opMin, opMax)

template <class T>
class TEMPLATE_VECTEUR : public TObject {
  KVO_CLASS(TEMPLATE_VECTEUR, TObject)
  static_assert(std::is_same_v<T, uint32_t> || std::is_same_v<T, int32_t>);

 public:
  using TypeValeur = T;
  using TypeOperation = TypeOperationVecteur;

  TEMPLATE_VECTEUR() { FTab.fill(T(0)); }

  void Vider() { FTab.fill(T(0)); }
  T Valeur(int32_t ASemaine) const {
    if (!TypeDomaine::EstSemaine(ASemaine)) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    return FTab[std::size_t(ASemaine - kPremiereSemaine)];
  }

  // Week AIndiceDebut + i takes the source's week 1 + i, for i = 0 .. ACount
  // while the week stays within 52, on the weeks of AFiltreIndices.
  void OpererVecteur(TypeOperation AOperation, const TEMPLATE_VECTEUR& ASource, int32_t AIndiceDebut,
                     const TypeDomaine& AFiltreIndices, int32_t ACount) {
    for (int32_t i = 0; i <= ACount && AIndiceDebut + i <= kDerniereSemaine; ++i) {
      const int32_t semaine = AIndiceDebut + i;
      if (AFiltreIndices.Contient(semaine) && i < kDerniereSemaine)
        Case(semaine) = Operer(AOperation, Case(semaine), ASource.FTab[std::size_t(i)]);
    }
  }
  void OpererScalaire(TypeOperation AOperation, T AValeur, const TypeDomaine& AFiltreIndices,
                      int32_t AIndiceDebut = kPremiereSemaine) {
    for (int32_t w : AFiltreIndices)
      if (w >= AIndiceDebut) Case(w) = Operer(AOperation, Case(w), AValeur);
  }

  void Ajouter(const TEMPLATE_VECTEUR& ASource) { Operer(TypeOperation::opAjouter, ASource, DomaineComplet); }
  void Ajouter(const TEMPLATE_VECTEUR& ASource, const TypeDomaine& AIndices) {
    Operer(TypeOperation::opAjouter, ASource, AIndices);
  }
  void Soustraire(const TEMPLATE_VECTEUR& ASource) { Operer(TypeOperation::opSoustraire, ASource, DomaineComplet); }
  void Soustraire(const TEMPLATE_VECTEUR& ASource, const TypeDomaine& AIndices) {
    Operer(TypeOperation::opSoustraire, ASource, AIndices);
  }
  void GarderMin(const TEMPLATE_VECTEUR& ASource) { Operer(TypeOperation::opMin, ASource, DomaineComplet); }
  void GarderMin(const TEMPLATE_VECTEUR& ASource, const TypeDomaine& AIndices) {
    Operer(TypeOperation::opMin, ASource, AIndices);
  }
  void GarderMin(T AVal) { OpererScalaire(TypeOperation::opMin, AVal, DomaineComplet); }
  void GarderMin(T AVal, const TypeDomaine& AIndices) { OpererScalaire(TypeOperation::opMin, AVal, AIndices); }
  void GarderMax(const TEMPLATE_VECTEUR& ASource) { Operer(TypeOperation::opMax, ASource, DomaineComplet); }
  void GarderMax(const TEMPLATE_VECTEUR& ASource, const TypeDomaine& AIndices) {
    Operer(TypeOperation::opMax, ASource, AIndices);
  }
  void GarderMax(T AVal) { OpererScalaire(TypeOperation::opMax, AVal, DomaineComplet); }
  void GarderMax(T AVal, const TypeDomaine& AIndices) { OpererScalaire(TypeOperation::opMax, AVal, AIndices); }
  void Multiplier(T AVal) { OpererScalaire(TypeOperation::opMultiplier, AVal, DomaineComplet); }

  // A week outside 1..52 is left alone.
  void Incrementer(int32_t AIndice, T AValeur) {
    if (TypeDomaine::EstSemaine(AIndice)) Case(AIndice) = Operer(TypeOperation::opAjouter, Case(AIndice), AValeur);
  }
  void Incrementer(const TypeDomaine& AIndices, T AValeur) {
    OpererScalaire(TypeOperation::opAjouter, AValeur, AIndices);
  }
  void Decrementer(int32_t AIndice, T AValeur) {
    if (TypeDomaine::EstSemaine(AIndice))
      Case(AIndice) = Operer(TypeOperation::opSoustraire, Case(AIndice), AValeur);
  }
  void Decrementer(const TypeDomaine& AIndices, T AValeur) {
    OpererScalaire(TypeOperation::opSoustraire, AValeur, AIndices);
  }
  void AffecterValeur(const TypeDomaine& AIndices, T AValeur) {
    for (int32_t w : AIndices) Case(w) = AValeur;
  }

  // An empty set answers true with 0.
  bool ValeurHomogene(const TypeDomaine& AIndices, T& AVal) const {
    AVal = T(0);
    bool premier = true;
    for (int32_t w : AIndices) {
      if (premier) {
        AVal = Case(w);
        premier = false;
      } else if (Case(w) != AVal) {
        return false;
      }
    }
    return true;
  }

  // Strict comparisons, with a value or week by week with another vector.
  TypeDomaine OuEstPlusGrand(T ASeuil) const {
    return Ou([&](int32_t w) { return Case(w) > ASeuil; });
  }
  TypeDomaine OuEstPlusPetit(T ASeuil) const {
    return Ou([&](int32_t w) { return Case(w) < ASeuil; });
  }
  TypeDomaine OuEstEgal(T AVal) const {
    return Ou([&](int32_t w) { return Case(w) == AVal; });
  }
  TypeDomaine OuEstPlusGrand(const TEMPLATE_VECTEUR& ASeuils) const {
    return Ou([&](int32_t w) { return Case(w) > ASeuils.Case(w); });
  }
  TypeDomaine OuEstPlusPetit(const TEMPLATE_VECTEUR& ASeuils) const {
    return Ou([&](int32_t w) { return Case(w) < ASeuils.Case(w); });
  }

 protected:
  ~TEMPLATE_VECTEUR() override = default;

  T& Case(int32_t ASemaine) { return FTab[std::size_t(ASemaine - kPremiereSemaine)]; }
  const T& Case(int32_t ASemaine) const { return FTab[std::size_t(ASemaine - kPremiereSemaine)]; }

 private:
  // Two's-complement wrap for both signednesses (no signed overflow).
  static T Operer(TypeOperation AOperation, T A, T B) {
    switch (AOperation) {
      case TypeOperation::opAjouter: return T(uint32_t(A) + uint32_t(B));
      case TypeOperation::opSoustraire: return T(uint32_t(A) - uint32_t(B));
      case TypeOperation::opMultiplier: return T(uint32_t(A) * uint32_t(B));
      case TypeOperation::opMin: return B < A ? B : A;
      case TypeOperation::opMax: return B > A ? B : A;
    }
    return A;
  }
  // The public vector forms: weeks 1..52 against the source's weeks 1..52.
  void Operer(TypeOperation AOperation, const TEMPLATE_VECTEUR& ASource, const TypeDomaine& AIndices) {
    OpererVecteur(AOperation, ASource, kPremiereSemaine, AIndices, kDerniereSemaine - 1);
  }
  template <class P>
  TypeDomaine Ou(P APredicat) const {
    TypeDomaine d;
    uint64_t m = 0;
    for (int32_t w = kPremiereSemaine; w <= kDerniereSemaine; ++w)
      if (APredicat(w)) m |= TypeDomaine::Bit(w);
    d.EcrireSemaines(m);
    return d;
  }

  std::array<T, kDerniereSemaine> FTab;
};

template <class V>
class TEMPLATE_LISTE_VECTEURS : public TObject {
  KVO_CLASS(TEMPLATE_LISTE_VECTEURS, TObject)

 public:
  using TypeValeur = typename V::TypeValeur;

  explicit TEMPLATE_LISTE_VECTEURS(int32_t ANbVecteurs) {
    FVecteurs.reserve(std::size_t(ANbVecteurs > 0 ? ANbVecteurs : 0));
    for (int32_t i = 0; i < ANbVecteurs; ++i) FVecteurs.push_back(Create<V>());
  }

  int32_t NbVecteurs() const { return int32_t(FVecteurs.size()); }
  // ERangeError outside 0..NbVecteurs-1.
  V* GetVecteur(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NbVecteurs()) throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
    return FVecteurs[std::size_t(AIndice)];
  }

  // Vector by vector at the same index; the other list must hold at least as
  // many vectors (ERangeError otherwise, before anything changes).
  void Ajouter(const TEMPLATE_LISTE_VECTEURS& ASource) {
    VerifierTaille(ASource);
    for (std::size_t i = 0; i < FVecteurs.size(); ++i) FVecteurs[i]->Ajouter(*ASource.FVecteurs[i]);
  }
  void Soustraire(const TEMPLATE_LISTE_VECTEURS& ASource) {
    VerifierTaille(ASource);
    for (std::size_t i = 0; i < FVecteurs.size(); ++i) FVecteurs[i]->Soustraire(*ASource.FVecteurs[i]);
  }
  void Ajouter(const V& AVecteur) {
    for (V* v : FVecteurs) v->Ajouter(AVecteur);
  }
  void Soustraire(const V& AVecteur) {
    for (V* v : FVecteurs) v->Soustraire(AVecteur);
  }
  void Vider() {
    for (V* v : FVecteurs) v->Vider();
  }
  void Incrementer(const TypeDomaine& AIndices, TypeValeur AValeur) {
    for (V* v : FVecteurs) v->Incrementer(AIndices, AValeur);
  }
  void Decrementer(const TypeDomaine& AIndices, TypeValeur AValeur) {
    for (V* v : FVecteurs) v->Decrementer(AIndices, AValeur);
  }
  void Multiplier(TypeValeur AVal) {
    for (V* v : FVecteurs) v->Multiplier(AVal);
  }

 protected:
  ~TEMPLATE_LISTE_VECTEURS() override {
    for (V* v : FVecteurs) v->Free();
  }

 private:
  void VerifierTaille(const TEMPLATE_LISTE_VECTEURS& ASource) const {
    if (ASource.FVecteurs.size() < FVecteurs.size())
      throw ERangeError(MessageRtl(TMessageRtl::VerificationEtendue));
  }

  std::vector<V*> FVecteurs;  // owned
};

}  // namespace kvo
