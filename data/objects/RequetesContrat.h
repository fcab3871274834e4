#pragma once
// A group of the timetable names a contract (the funding status of its
// teaching); the VUV divisions its classes are tied to carry one too. These
// queries say whether the two agree and whether the group's may be changed.
// Nothing here writes.
#include <cstdint>

#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Contrat.h"
#include "data/shared/TableTav_DivisionVUV.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Groupe.h"

namespace kvo {

class TRequetesContrat : public TRequetesXi {
  KVO_CLASS(TRequetesContrat, TRequetesXi)

 public:
  // The code of the contract under which a group may differ from its classes.
  static constexpr char16_t cCodeContratDerogatoire = u'3';

  // The tables are the base's; none is owned.
  TRequetesContrat(TXiClasse* AXiClasse, TXiContrat* AXiContrat, TXiDivisionVUV* AXiDivisionVUV, TXiGroupe* AXiGroupe,
                   TXiRelationGroupeComposante* AXiRelationGroupeComposante)
      : FXiClasse(AXiClasse),
        FXiContrat(AXiContrat),
        FXiDivisionVUV(AXiDivisionVUV),
        FXiGroupe(AXiGroupe),
        FXiRelationGroupeComposante(AXiRelationGroupeComposante) {}

  // Whether the group's contract is the one its classes' VUV divisions agree
  // on (or the contract of code "3" while they agree on it). ANumeroContratOK
  // receives the contract they agree on, the empty contract when they
  // disagree or a class has no VUV division; it is left as it is when the
  // group is missing (then False). A class read through the group that does
  // not exist raises EExceptionArticleInexistant.
  bool LeContratDuGroupeNumeroEstValide(uint32_t ANumeroGroupe, uint32_t& ANumeroContratOK) const;
  // Valid, and the classes agree on the contract of code "3".
  bool LeContratDuGroupeNumeroEstModifiable(uint32_t ANumeroGroupe) const;

 protected:
  ~TRequetesContrat() override = default;

 private:
  // The contract of code "3"; 0 when the table has none.
  uint32_t NumeroContratDerogatoire() const;

  TXiClasse* FXiClasse;
  TXiContrat* FXiContrat;
  TXiDivisionVUV* FXiDivisionVUV;
  TXiGroupe* FXiGroupe;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
};

}  // namespace kvo
