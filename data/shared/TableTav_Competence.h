#pragma once
// The competences of the reference of competences, each in an element of a
// pillar, ranked within it (a unique rank), with a unique identifier (the
// empty one included). Competences under a built-in pillar can be neither
// modified nor deleted.
#include <QString>
#include <cstdint>

#include "data/shared/TableTav_ElementPilierDeCompetence.h"
#include "data/shared/Type_ChaineCourte.h"
#include "data/tables/RelationsXi.h"

namespace kvo {

struct TypeCompetence {
  uint32_t Ident;
  uint32_t NumeroElementPilierDeCompetence;
  int32_t Ordre;
  QString CodeReference;
  QString Libelle;
  QString IDCompetence;
  bool Optionnel;
};
KVO_ARTICLE(TableTav_Competence, TypeCompetence, KVO_FIELD(Ident), KVO_FIELD(NumeroElementPilierDeCompetence),
            KVO_FIELD(Ordre), KVO_FIELD(CodeReference), KVO_FIELD(Libelle), KVO_FIELD(IDCompetence),
            KVO_FIELD(Optionnel))
extern template class TXiClientServeur<TypeCompetence>;

template <>
struct TDescriptionRelation<TypeCompetence> {
  static constexpr TypeDescriptionIndexDe<TypeCompetence> Indexes[] = {
      {2, true, {"NumeroElementPilierDeCompetence", "Ordre"}},
      {3, false, {"NumeroElementPilierDeCompetence", "CodeReference"}},
      {4, true, {"IdCompetence"}}};
  static constexpr TypeDescriptionReference References[] = {{"NumeroElementPilierDeCompetence", 0, false}};
};

class TXiCompetence_Base : public TXiRelation_Base<TypeCompetence> {
  KVO_CLASS(TXiCompetence_Base, TXiRelation_Base<TypeCompetence>)

 public:
  explicit TXiCompetence_Base(TXiElementPilierDeCompetence* ATableElementPilierDeCompetence);

  uint32_t NumeroArticleDElementPilierDeCompetenceEtOrdre(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre);
  // Identifiers beyond five characters cannot be looked up this way.
  uint32_t NumeroArticleDIdCompetence(const Type_ChaineCourte5& AIdCompetence);
  // By reference code.
  TCardinalDynArray NumerosArticlesDElementPilierDeCompetenceNumero(uint32_t ANumero);

  TXiElementPilierDeCompetence* FTableElementPilierDeCompetence;
  TIndexComparaison<TypeCompetence>* FIndexParElementPilierDeCompetenceEtOrdre;
  TIndexComparaison<TypeCompetence>* FIndexParElementPilierDeCompetenceEtCodeReference;
  TIndexComparaison<TypeCompetence>* FIndexParIdCompetence;

 protected:
  ~TXiCompetence_Base() override = default;
};

class TXiCompetence : public TXiCompetence_Base {
  KVO_CLASS(TXiCompetence, TXiCompetence_Base)

 public:
  using TXiCompetence_Base::TXiCompetence_Base;
  static TXiCompetence* CreerTableIndexee(TXiElementPilierDeCompetence* ATableElementPilierDeCompetence) {
    return Create<TXiCompetence>(ATableElementPilierDeCompetence);
  }

  // As the competence's element (so as its pillar); True for a number
  // without competence, which protects nothing.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // The competences of the element, ranks 0 and up ascending: the walk
  // starts at rank 0, so negative ranks are left out.
  TCardinalDynArray NumeroArticlesSelonOrdreDElement(uint32_t ANumeroElementPilier);
  // Element by element of the pillar (in their order), each element's
  // competences in their order.
  TCardinalDynArray NumeroArticlesSelonOrdreDePilier(uint32_t ANumeroPilier);

 protected:
  ~TXiCompetence() override = default;
};

}  // namespace kvo
