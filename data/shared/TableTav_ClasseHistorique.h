#pragma once
// The history of the classes of previous years, by name (unique).
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeClasseHistorique {
  uint32_t Ident;
  QString Nom;
};
KVO_ARTICLE(TableTav_ClasseHistorique, TypeClasseHistorique, KVO_FIELD(Ident), KVO_FIELD(Nom))
extern template class TXiClientServeur<TypeClasseHistorique>;

template <>
struct TDescriptionRelation<TypeClasseHistorique> {
  static constexpr TypeDescriptionIndexDe<TypeClasseHistorique> Indexes[] = {{2, true, {"Nom"}}};
};

class TXiClasseHistorique_Base : public TXiRelation_Base<TypeClasseHistorique> {
  KVO_CLASS(TXiClasseHistorique_Base, TXiRelation_Base<TypeClasseHistorique>)

 public:
  TXiClasseHistorique_Base() { FIndexParNom = Index(2); }

  uint32_t NumeroArticleDeNom(const QString& ANom);

  TIndexComparaison<TypeClasseHistorique>* FIndexParNom;

 protected:
  ~TXiClasseHistorique_Base() override = default;
};

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  KVO_CLASS(TXiClasseHistorique, TXiClasseHistorique_Base)

 public:
  static TXiClasseHistorique* CreerTableIndexee() { return Create<TXiClasseHistorique>(); }

  // Without AAuxAccentsPre, the exact name; with it, the family's search
  // from the ASCII form (only the first entry reached counts).
  uint32_t TrouverNumeroDeNom(const QString& ANom, bool AAuxAccentsPre);

 protected:
  ~TXiClasseHistorique() override = default;
};

}  // namespace kvo
