#pragma once
// Short texts of a course's attributes (election mode, kind of forecast
// duration, status), the display state of its block in the grid and the
// default way its teachers' sessions are printed. Nothing here writes.
#include <QString>
#include <cstdint>

#include "core/tables/BaseXi.h"
#include "data/objects/RequetesCours.h"
#include "data/shared/Type_GenreDureePrev.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/Type_EtatCours.h"
#include "data/tables/Type_ModaliteDElection.h"
#include "data/tables/Type_StatutCours.h"

namespace kvo {

class TRequetesVisuCours : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuCours, TRequetesVisu)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesVisuCours(TXiCours* AXiCours, TXiRelationCoursRessource* AXiRelationCoursRessource,
                     TRequetesCours* ARequetesCours)
      : FXiCours(AXiCours), FXiRelationCoursRessource(AXiRelationCoursRessource), FRequetesCours(ARequetesCours) {}

  // Untranslated: the mode's name, or its letter ("S", "O", "F", "N", "X";
  // empty for no mode); "??" (abbreviated "?") for a value out of range.
  static QString StrModaliteDElection(TypeModaliteDElection AModaliteDElection, bool AAvecAbbreviation);
  // Untranslated; empty for a value out of range.
  static QString StrGenreDureePrev(TypeGenreDureePrev AGenreDureePrev);
  // Translated; "??" for a value out of range.
  static QString StrStatutCours(TypeStatutCours ATypeStatutCours);
  // A child course shows its father's state; a missing course is a failure.
  TypeEtatUICours EtatUI(uint32_t ANoCours) const;
  // For a father course: by groups when every teacher relation names a
  // group, else by classes or by parts as its resources and children say;
  // none for another course.
  TypeImpSeancesProfs ImpressionSeancesProfsParDefautDuCours(uint32_t ANumeroCours) const;

 protected:
  ~TRequetesVisuCours() override = default;

 private:
  TXiCours* FXiCours;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TRequetesCours* FRequetesCours;
};

}  // namespace kvo
