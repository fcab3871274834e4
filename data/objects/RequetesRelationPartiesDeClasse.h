#pragma once
// Whether one pupil may belong to two parts of a class: not when the parts
// make one group together, share a course, or have courses at the same time
// (a part's placed course at the time of a course of the other part or of
// its whole class). Nothing here writes.
#include <cstdint>

#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesRessource.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

class TRequetesRelationPartiesDeClasse : public TRequetesXi {
  KVO_CLASS(TRequetesRelationPartiesDeClasse, TRequetesXi)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesRelationPartiesDeClasse(TXiRelationGroupeComposante* AXiRelationGroupeComposante,
                                   TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
                                   TXiPartieDeClasse* AXiPartieDeClasse, TRequetesRessource* ARequetesRessource)
      : FXiRelationGroupeComposante(AXiRelationGroupeComposante),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiCours(AXiCours),
        FXiPartieDeClasse(AXiPartieDeClasse),
        FRequetesRessource(ARequetesRessource) {}

  // True when a pupil may not belong to both parts: they compose a common
  // group, or a normal course of the second forbids it (whatever its weeks).
  // A part with itself is always possible.
  bool LeLienEntreLesPartiesNEstPasPossible(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const;
  // The normal courses of the second part, over weeks they hold, that forbid
  // the link; ascending, each once. Groups are not looked at.
  TCardinalDynArray NumerosCoursInterdisantLiensEntresParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) const;

 protected:
  ~TRequetesRelationPartiesDeClasse() override = default;

 private:
  // Whether the course-resource relation of a part forbids the link with
  // ANumeroPartie1: the part is in that course (or in a neighbouring
  // brother of a child course) over the relation's weeks, or the course is
  // placed at the time of a normal course of ANumeroPartie1 or of its class.
  bool LaRelationInterditLeLien(uint32_t ANumeroRelation, uint32_t ANumeroPartie1) const;

  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiCours* FXiCours;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TRequetesRessource* FRequetesRessource;
};

}  // namespace kvo
