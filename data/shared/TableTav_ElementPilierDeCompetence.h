#pragma once
// The elements of a competence pillar: the pillar (never 0), an order
// unique within it, a reference code and a label. An element is modifiable
// and deletable exactly when its pillar is.
#include <QString>
#include <cstdint>
#include <vector>

#include "data/shared/TableTav_PilierDeCompetence.h"

namespace kvo {

struct TypeElementPilierDeCompetence {
  uint32_t Ident;
  uint32_t NumeroPilierDeCompetence;
  int32_t Ordre;
  QString CodeReference;
  QString Libelle;
};
KVO_ARTICLE(TableTav_ElementPilierDeCompetence, TypeElementPilierDeCompetence, KVO_FIELD(Ident),
            KVO_FIELD(NumeroPilierDeCompetence), KVO_FIELD(Ordre), KVO_FIELD(CodeReference), KVO_FIELD(Libelle))

class TXiElementPilierDeCompetence_Base : public TXiClientServeur<TypeElementPilierDeCompetence> {
  KVO_CLASS(TXiElementPilierDeCompetence_Base, TXiClientServeur<TypeElementPilierDeCompetence>)

 public:
  using T = TypeElementPilierDeCompetence;
  explicit TXiElementPilierDeCompetence_Base(TXiPilierDeCompetence* ATablePilierDeCompetence)
      : FTablePilierDeCompetence(ATablePilierDeCompetence) {
    FIndexParPilierEtOrdre = CreerIndex(true, {"NumeroPilierDeCompetence", "Ordre"}, 2);
    FIndexParPilierEtCodeReference = CreerIndex(false, {"NumeroPilierDeCompetence", "CodeReference"}, 3);
  }
  void InitialiserReferencement() override {
    inherited::InitialiserReferencement();
    DeclarerReference("NumeroPilierDeCompetence", FTablePilierDeCompetence, false);
  }
  TIndexComparaison<T>* IndexParPilierEtOrdre() const { return FIndexParPilierEtOrdre; }
  TIndexComparaison<T>* IndexParPilierEtCodeReference() const { return FIndexParPilierEtCodeReference; }
  uint32_t NumeroArticleDePilierEtOrdre(uint32_t ANumeroPilierDeCompetence, int32_t AOrdre) {
    return FIndexParPilierEtOrdre->TrouverNumero(T{0, ANumeroPilierDeCompetence, AOrdre, {}, {}});
  }
  // By reference code.
  std::vector<uint32_t> NumerosArticlesDePilierDeCompetenceNumero(uint32_t ANumero) {
    return FIndexParPilierEtCodeReference->TrouverNumeros(T{0, ANumero, 0, {}, {}}, 1);
  }

 protected:
  ~TXiElementPilierDeCompetence_Base() override = default;
  TXiPilierDeCompetence* FTablePilierDeCompetence;
  TIndexComparaison<T>* FIndexParPilierEtOrdre;
  TIndexComparaison<T>* FIndexParPilierEtCodeReference;
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
  KVO_CLASS(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base)

 public:
  using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;
  static TXiElementPilierDeCompetence* CreerTableIndexee(TXiPilierDeCompetence* ATablePilierDeCompetence) {
    return Create<TXiElementPilierDeCompetence>(ATablePilierDeCompetence);
  }

  // The elements of orders 0 and up, ascending: the cursor starts at order
  // 0, so negative orders are left out.
  std::vector<uint32_t> NumeroArticlesDePilieTrieeParOrdre(uint32_t ANumeroPilier) {
    std::vector<uint32_t> r;
    for (TypeIter<T> it = FIndexParPilierEtOrdre->InitSearch(T{0, ANumeroPilier, 0, {}, {}}); it.Suivant();) {
      if (it.FArticle.Contenu().NumeroPilierDeCompetence != ANumeroPilier) break;
      r.push_back(it.Numero());
    }
    return r;
  }
  // As the element's pillar; a missing element raises
  // EExceptionArticleInexistant (its service checks it exists first).
  bool EstModifiable(uint32_t ANumero) override {
    return FTablePilierDeCompetence->EstModifiable(Get(ANumero).NumeroPilierDeCompetence);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return FTablePilierDeCompetence->EstSupprimable(Get(ANumero).NumeroPilierDeCompetence);
  }

 protected:
  ~TXiElementPilierDeCompetence() override = default;
};

}  // namespace kvo
