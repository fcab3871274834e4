#pragma once
// The functions of persons in a company (internship supervisors ...).
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeFonctionEntreprise {
  uint32_t Ident;
  Type_ChaineCourte30 Nom;
};
KVO_ARTICLE(TableTav_FonctionEntreprise, TypeFonctionEntreprise, KVO_FIELD(Ident), KVO_FIELD(Nom))

class TXiFonctionEntreprise_Base : public TXiClientServeur<TypeFonctionEntreprise> {
  KVO_CLASS(TXiFonctionEntreprise_Base, TXiClientServeur<TypeFonctionEntreprise>)

 public:
  TXiFonctionEntreprise_Base() { FIndexParNom = CreerIndex(true, {"Nom"}, 2); }

  TIndexComparaison<TypeFonctionEntreprise>* IndexParNom() const { return FIndexParNom; }
  // The name is cut at 30 characters before the search.
  uint32_t NumeroArticleDeNom(const QString& ANom);

 protected:
  ~TXiFonctionEntreprise_Base() override = default;
  TIndexComparaison<TypeFonctionEntreprise>* FIndexParNom;
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {
  KVO_CLASS(TXiFonctionEntreprise, TXiFonctionEntreprise_Base)

 public:
  static TXiFonctionEntreprise* CreerTableIndexee() { return Create<TXiFonctionEntreprise>(); }

 protected:
  ~TXiFonctionEntreprise() override = default;
};

}  // namespace kvo
