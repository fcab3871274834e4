#pragma once
// The foods of the canteen menus published on the web space.
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

KVO_ENUM(TypeGenrePlat, uint8_t, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)

struct TypeInternetAliment {
  uint32_t Ident;
  Type_ChaineCourte100 Nom;
  TypeGenrePlat Plat;
};
KVO_ARTICLE(TableTav_InternetAliment, TypeInternetAliment, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Plat))

class TXiInternetAliment_Base : public TXiClientServeur<TypeInternetAliment> {
  KVO_CLASS(TXiInternetAliment_Base, TXiClientServeur<TypeInternetAliment>)

 public:
  TXiInternetAliment_Base() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }

  TIndexComparaison<TypeInternetAliment>* IndexParNom() const { return FIndexParNom; }
  uint32_t NumeroArticleDeNom(const Type_ChaineCourte100& ANom) {
    TypeInternetAliment m{};
    m.Nom = ANom;
    return FIndexParNom->TrouverNumero(m);
  }

 protected:
  ~TXiInternetAliment_Base() override = default;
  TIndexComparaison<TypeInternetAliment>* FIndexParNom;
};

class TXiInternetAliment : public TXiInternetAliment_Base {
  KVO_CLASS(TXiInternetAliment, TXiInternetAliment_Base)

 public:
  static TXiInternetAliment* CreerTableIndexee() { return Create<TXiInternetAliment>(); }

 protected:
  ~TXiInternetAliment() override = default;
};

}  // namespace kvo
