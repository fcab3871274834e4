#include "data/shared/TableTav_Competence.h"

namespace kvo {

template class TXiClientServeur<TypeCompetence>;

using R = TypeCompetence;

TXiCompetence_Base::TXiCompetence_Base(TXiElementPilierDeCompetence* ATableElementPilierDeCompetence)
    : TXiRelation_Base<R>({ATableElementPilierDeCompetence}),
      FTableElementPilierDeCompetence(ATableElementPilierDeCompetence) {
  FIndexParElementPilierDeCompetenceEtOrdre = Index(2);
  FIndexParElementPilierDeCompetenceEtCodeReference = Index(3);
  FIndexParIdCompetence = Index(4);
}

uint32_t TXiCompetence_Base::NumeroArticleDElementPilierDeCompetenceEtOrdre(
    uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre) {
  return NumeroParCle(FIndexParElementPilierDeCompetenceEtOrdre,
                      Valeur(&R::NumeroElementPilierDeCompetence, ANumeroElementPilierDeCompetence),
                      Valeur(&R::Ordre, AOrdre));
}

uint32_t TXiCompetence_Base::NumeroArticleDIdCompetence(const Type_ChaineCourte5& AIdCompetence) {
  return NumeroParCle(FIndexParIdCompetence, Valeur(&R::IDCompetence, QString(AIdCompetence)));
}

TCardinalDynArray TXiCompetence_Base::NumerosArticlesDElementPilierDeCompetenceNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParElementPilierDeCompetenceEtCodeReference,
                         Valeur(&R::NumeroElementPilierDeCompetence, ANumero));
}

bool TXiCompetence::EstModifiable(uint32_t ANumero) {
  const R* c = Contenu(ANumero);
  return !c || FTableElementPilierDeCompetence->EstModifiable(c->NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(uint32_t ANumero) {
  const R* c = Contenu(ANumero);
  return !c || FTableElementPilierDeCompetence->EstSupprimable(c->NumeroElementPilierDeCompetence);
}

TCardinalDynArray TXiCompetence::NumeroArticlesSelonOrdreDElement(uint32_t ANumeroElementPilier) {
  return NumerosDepuisCle(FIndexParElementPilierDeCompetenceEtOrdre,
                          Valeur(&R::NumeroElementPilierDeCompetence, ANumeroElementPilier), Valeur(&R::Ordre, 0));
}

TCardinalDynArray TXiCompetence::NumeroArticlesSelonOrdreDePilier(uint32_t ANumeroPilier) {
  TCardinalDynArray r;
  for (uint32_t element : FTableElementPilierDeCompetence->NumeroArticlesDePilieTrieeParOrdre(ANumeroPilier)) {
    const TCardinalDynArray c = NumeroArticlesSelonOrdreDElement(element);
    r.insert(r.end(), c.begin(), c.end());
  }
  return r;
}

}  // namespace kvo
