#pragma once
// The history of the pupils of previous years: name, first name and date of
// birth, a unique triple.
#include <QString>
#include <cstdint>

#include "core/rtl/DateTime.h"
#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeEleveHistorique {
  uint32_t Ident;
  QString Nom;
  QString Prenom;
  TDateTime DateDeNaissance;
};
KVO_ARTICLE(TableTav_EleveHistorique, TypeEleveHistorique, KVO_FIELD(Ident), KVO_FIELD(Nom), KVO_FIELD(Prenom),
            KVO_FIELD(DateDeNaissance))
extern template class TXiClientServeur<TypeEleveHistorique>;

template <>
struct TDescriptionRelation<TypeEleveHistorique> {
  static constexpr TypeDescriptionIndexDe<TypeEleveHistorique> Indexes[] = {
      {2, true, {"Nom", "Prenom", "DateDeNaissance"}}};
};

class TXiEleveHistorique_Base : public TXiRelation_Base<TypeEleveHistorique> {
  KVO_CLASS(TXiEleveHistorique_Base, TXiRelation_Base<TypeEleveHistorique>)

 public:
  TXiEleveHistorique_Base() { FIndexParNomPrenomEtdateDeNaissance = Index(2); }

  uint32_t NumeroArticleDeNomPrenomEtdateDeNaissance(const QString& ANom, const QString& APrenom,
                                                     TDateTime ADateDeNaissance);

  TIndexComparaison<TypeEleveHistorique>* FIndexParNomPrenomEtdateDeNaissance;

 protected:
  ~TXiEleveHistorique_Base() override = default;
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  KVO_CLASS(TXiEleveHistorique, TXiEleveHistorique_Base)

 public:
  static TXiEleveHistorique* CreerTableIndexee() { return Create<TXiEleveHistorique>(); }

 protected:
  ~TXiEleveHistorique() override = default;
};

}  // namespace kvo
