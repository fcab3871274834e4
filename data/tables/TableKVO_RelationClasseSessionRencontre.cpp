#include "data/tables/TableKVO_RelationClasseSessionRencontre.h"

namespace kvo {

template class TXiClientServeur<TypeRelationClasseSessionRencontre>;

using R = TypeRelationClasseSessionRencontre;

TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base(
    TXiClasse* ATableClasse, TXiSessionRencontre* ATableSessionRencontre)
    : TXiRelation_Base<R>({ATableClasse, ATableSessionRencontre}),
      FTableClasse(ATableClasse),
      FTableSessionRencontre(ATableSessionRencontre) {
  FIndexParSessionEtClasse = Index(2);
  FIndexParClasseEtSession = Index(3);
}

uint32_t TXiRelationClasseSessionRencontre_Base::NumeroArticleDeSessionEtClasse(uint32_t ANumeroSession,
                                                                                uint32_t ANumeroClasse) {
  return NumeroParCle(FIndexParSessionEtClasse, Valeur(&R::NumeroSession, ANumeroSession),
                      Valeur(&R::NumeroClasse, ANumeroClasse));
}
TCardinalDynArray TXiRelationClasseSessionRencontre_Base::NumerosArticlesDeClasseNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParClasseEtSession, Valeur(&R::NumeroClasse, ANumero));
}
TCardinalDynArray TXiRelationClasseSessionRencontre_Base::NumerosArticlesDeSessionNumero(uint32_t ANumero) {
  return NumerosParIndex(FIndexParSessionEtClasse, Valeur(&R::NumeroSession, ANumero));
}
TCardinalDynArray TXiRelationClasseSessionRencontre_Base::NumerosClassesDeSessionNumero(uint32_t ANumero) {
  return AutreCote(FIndexParSessionEtClasse, Valeur(&R::NumeroSession, ANumero), &R::NumeroClasse);
}
TCardinalDynArray TXiRelationClasseSessionRencontre_Base::NumerosSessionsDeClasseNumero(uint32_t ANumero) {
  return AutreCote(FIndexParClasseEtSession, Valeur(&R::NumeroClasse, ANumero), &R::NumeroSession);
}

}  // namespace kvo
