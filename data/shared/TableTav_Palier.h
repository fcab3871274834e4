#pragma once
// The levels of the reference of competences ("Palier Collège", "Palier
// Lycée" ...), ranked; label and code are unique.
#include <QString>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypePalier {
  uint32_t Ident;
  QString Libelle;
  QString Code;
  int32_t Ordre;
  QString EquivalenceCadreEuropeen;
};
KVO_ARTICLE(TableTav_Palier, TypePalier, KVO_FIELD(Ident), KVO_FIELD(Libelle), KVO_FIELD(Code), KVO_FIELD(Ordre),
            KVO_FIELD(EquivalenceCadreEuropeen))
extern template class TXiClientServeur<TypePalier>;

template <>
struct TDescriptionRelation<TypePalier> {
  static constexpr TypeDescriptionIndexDe<TypePalier> Indexes[] = {
      {2, true, {"Libelle"}}, {3, true, {"Code"}}, {4, false, {"Ordre"}}};
};

class TXiPalier_Base : public TXiRelation_Base<TypePalier> {
  KVO_CLASS(TXiPalier_Base, TXiRelation_Base<TypePalier>)

 public:
  TXiPalier_Base();

  uint32_t NumeroArticleDeLibelle(const QString& ALibelle);
  uint32_t NumeroArticleDeCode(const QString& ACode);

  TIndexComparaison<TypePalier>* FIndexParLibelle;
  TIndexComparaison<TypePalier>* FIndexParCode;
  TIndexComparaison<TypePalier>* FIndexParOrdre;

 protected:
  ~TXiPalier_Base() override = default;
};

class TXiPalier : public TXiPalier_Base {
  KVO_CLASS(TXiPalier, TXiPalier_Base)

 public:
  static TXiPalier* CreerTableIndexee() { return Create<TXiPalier>(); }

  // The level whose label is the running language's "Palier Collège"
  // (respectively "Palier Lycée"); 0 when none.
  uint32_t GetNumeroPalierCollege();
  uint32_t GetNumeroPalierLycee();
  bool EstDeNiveauCollege(uint32_t ANumero);
  bool EstDeNiveauLycee(uint32_t ANumero);
  // Every level by rank, equal ranks by ascending number.
  TCardinalDynArray NumerosArticlesTriesParOrdre();

  static QString LibellePalierCollege();
  static QString LibellePalierLycee();

 protected:
  ~TXiPalier() override = default;
};

}  // namespace kvo
