#include "data/shared/TableTav_Statut.h"

namespace kvo {

template class TXiClientServeur<TypeStatut>;

TXiStatut_Base::TXiStatut_Base() {
  FIndexParOrigineCreationEtLibelle = CreerIndex(false, {"!OrigineCreation", "Libelle"}, 4);
  FIndexParOrigineCreationEtStatut = CreerIndex(false, {"!OrigineCreation", "Statut"}, 5);
}

void TXiStatut::InitialiserArticle(TypeStatut& AStatut) {
  inherited::InitialiserArticle(AStatut);
  AStatut.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  AStatut.Statut = TypeStatutProfesseur::STP_Definitif;
}

TypeModeIndexation TXiStatut::ModeIndexationOrigineCreation(const TypeStatut& AValeur) {
  return ModeOrigineCreationPre(AValeur.OrigineCreation, TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire,
                                TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif);
}

}  // namespace kvo
