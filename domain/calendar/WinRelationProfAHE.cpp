#include "domain/calendar/WinRelationProfAHE.h"

#include "data/objects/BaseXiKVO.h"

namespace kvo {

namespace {

template <class F>
TypeDuree Somme(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur, F&& ARetenir) {
  TypeDuree r;
  TXiRelationProfAHE* relations = ABase->FRelationProfAHE;
  for (uint32_t n : relations->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    const TypeRelationProfAHE* relation = relations->Contenu(n);
    const TypeAHE* activite = relation ? ABase->FAHE->Contenu(relation->NumeroAHE) : nullptr;
    if (activite && ARetenir(*activite)) r += relation->DureeAHE;
  }
  return r;
}

}  // namespace

TypeDuree SommeAHE(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur, std::optional<bool> ADepuisVUV) {
  return Somme(ABase, ANumeroProfesseur, [&](const TypeAHE& A) {
    return A.Genre == TypeGenreAHE::Etablissement && (!ADepuisVUV || A.DepuisVUV == *ADepuisVUV);
  });
}

TypeDuree SommeDecharge(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur) {
  return Somme(ABase, ANumeroProfesseur, [](const TypeAHE& A) { return A.Genre == TypeGenreAHE::Academie; });
}

}  // namespace kvo
