#include "data/objects/RequetesRelationRessourceEleve.h"

namespace kvo {

bool TRequetesRelationRessourceEleve::LElevePeutEtreAjouteDansPartie(uint32_t ANumeroEleve,
                                                                     uint32_t ANumeroPartie) const {
  if (FXiRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve) !=
      FXiPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumeroPartie))
    return false;
  for (uint32_t q : FXiRelationRessourceEleve->NumerosPartiesDeEleveNumero(ANumeroEleve))
    if (FRequetesRelationPartiesDeClasse->LeLienEntreLesPartiesNEstPasPossible(q, ANumeroPartie)) return false;
  return true;
}

}  // namespace kvo
