#pragma once
// The enumerations offered in the web space's forms.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeInternetEnumere {
  uint32_t Ident;
  Type_ChaineCourte20 Nom;
  bool ChoixMultiple;
};
KVO_ARTICLE(TableTav_InternetEnumere, TypeInternetEnumere, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(ChoixMultiple))

class TXiInternetEnumere_Base : public TXiClientServeur<TypeInternetEnumere> {
  KVO_CLASS(TXiInternetEnumere_Base, TXiClientServeur<TypeInternetEnumere>)

 public:
  TXiInternetEnumere_Base() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }

  TIndexComparaison<TypeInternetEnumere>* IndexParNom() const { return FIndexParNom; }
  uint32_t NumeroArticleDeNom(const Type_ChaineCourte20& ANom) {
    TypeInternetEnumere m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m);
  }

 protected:
  ~TXiInternetEnumere_Base() override = default;
  TIndexComparaison<TypeInternetEnumere>* FIndexParNom;
};

class TXiInternetEnumere : public TXiInternetEnumere_Base {
  KVO_CLASS(TXiInternetEnumere, TXiInternetEnumere_Base)

 public:
  static TXiInternetEnumere* CreerTableIndexee() { return Create<TXiInternetEnumere>(); }

 protected:
  ~TXiInternetEnumere() override = default;
};

}  // namespace kvo
