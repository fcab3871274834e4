#pragma once
// The possible answers of a form enumeration: a text once per enumeration;
// an enumeration with answers cannot go.
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_InternetEnumere.h"

namespace kvo {

struct TypeInternetListeReponse {
  uint32_t Ident;
  uint32_t NumeroEnumere;
  uint32_t RangAffiche;
  Type_ChaineCourte30 Texte;
};
KVO_ARTICLE(TableTav_InternetListeReponse, TypeInternetListeReponse, KVO_FIELD(Ident), KVO_FIELD(NumeroEnumere),
            KVO_FIELD(RangAffiche), KVO_FIELD(Texte))

class TXiInternetListeReponse_Base : public TXiClientServeur<TypeInternetListeReponse> {
  KVO_CLASS(TXiInternetListeReponse_Base, TXiClientServeur<TypeInternetListeReponse>)

 public:
  explicit TXiInternetListeReponse_Base(TXiInternetEnumere* ATableInternetEnumere)
      : FTableInternetEnumere(ATableInternetEnumere) {
    FIndexParEnumereEtRangAffiche = CreerIndex(false, {"NumeroEnumere", "RangAffiche"}, 2);
    FIndexParEnumereEtTexte = CreerIndex(true, {"NumeroEnumere", "Texte"}, 3);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroEnumere", FTableInternetEnumere, false);
  }

  TIndexComparaison<TypeInternetListeReponse>* IndexParEnumereEtRangAffiche() const {
    return FIndexParEnumereEtRangAffiche;
  }
  TIndexComparaison<TypeInternetListeReponse>* IndexParEnumereEtTexte() const { return FIndexParEnumereEtTexte; }
  uint32_t NumeroArticleDEnumereEtTexte(uint32_t ANumeroEnumere, const Type_ChaineCourte30& ATexte) {
    return FIndexParEnumereEtTexte->TrouverNumero(TypeInternetListeReponse{0, ANumeroEnumere, 0, ATexte});
  }
  // The answers of an enumeration in the order of their texts.
  std::vector<uint32_t> NumerosArticlesDEnumereNumero(uint32_t ANumero) {
    return FIndexParEnumereEtTexte->TrouverNumeros(TypeInternetListeReponse{0, ANumero, 0, {}}, 1);
  }

 protected:
  ~TXiInternetListeReponse_Base() override = default;
  TXiInternetEnumere* FTableInternetEnumere;
  TIndexComparaison<TypeInternetListeReponse>* FIndexParEnumereEtRangAffiche;
  TIndexComparaison<TypeInternetListeReponse>* FIndexParEnumereEtTexte;
};

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
  KVO_CLASS(TXiInternetListeReponse, TXiInternetListeReponse_Base)

 public:
  using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;
  static TXiInternetListeReponse* CreerTableIndexee(TXiInternetEnumere* ATableInternetEnumere) {
    return Create<TXiInternetListeReponse>(ATableInternetEnumere);
  }

 protected:
  ~TXiInternetListeReponse() override = default;
};

}  // namespace kvo
