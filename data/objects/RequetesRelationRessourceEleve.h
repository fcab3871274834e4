#pragma once
// Whether a pupil may be put into a part of his class: each part he is
// already in must be linkable with it. Nothing here writes.
#include <cstdint>

#include "core/tables/BaseXi.h"
#include "data/objects/RequetesRelationPartiesDeClasse.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

class TRequetesRelationRessourceEleve : public TRequetesXi {
  KVO_CLASS(TRequetesRelationRessourceEleve, TRequetesXi)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesRelationRessourceEleve(TXiPartieDeClasse* AXiPartieDeClasse,
                                  TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                  TRequetesRelationPartiesDeClasse* ARequetesRelationPartiesDeClasse)
      : FXiPartieDeClasse(AXiPartieDeClasse),
        FXiRelationRessourceEleve(AXiRelationRessourceEleve),
        FRequetesRelationPartiesDeClasse(ARequetesRelationPartiesDeClasse) {}

  // The pupil's last class is the part's class and every part he is in may
  // be linked with it (a pupil already in the part is accepted).
  bool LElevePeutEtreAjouteDansPartie(uint32_t ANumeroEleve, uint32_t ANumeroPartie) const;

 protected:
  ~TRequetesRelationRessourceEleve() override = default;

 private:
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TRequetesRelationPartiesDeClasse* FRequetesRelationPartiesDeClasse;
};

}  // namespace kvo
