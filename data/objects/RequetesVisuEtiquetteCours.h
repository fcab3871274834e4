#pragma once
// The label a course shows on a set of weeks: the text, reason and code of
// the label assigned to it in the first of those weeks, or else of the
// built-in label of what happened to it (cancelled by a class absence or by
// hand, teachers absent, a class council, replaced, moved, maintained).
// Nothing here writes.
#include <QString>
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_RelationCours.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

class TRequetesAbsenceRessource;
class TRequetesSubstituts;
class TRequetesVisuRessource;

class TRequetesVisuEtiquetteCours : public TRequetesVisu {
  KVO_CLASS(TRequetesVisuEtiquetteCours, TRequetesVisu)

 public:
  // The tables and query objects are the base's; none is owned.
  TRequetesVisuEtiquetteCours(TXiEtiquetteCours* AXiEtiquetteCours, TXiCours* AXiCours,
                              TXiAnnulationCours* AXiAnnulationCours, TXiAbsenceRessource* AXiAbsenceRessource,
                              TXiRelationCoursEtiquette* AXiRelationCoursEtiquette,
                              TXiRelationCoursRessource* AXiRelationCoursRessource,
                              TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                              TRequetesSubstituts* ARequetesSubstituts,
                              TRequetesAbsenceRessource* ARequetesAbsenceRessource,
                              TRequetesVisuRessource* ARequetesVisuRessource)
      : FXiEtiquetteCours(AXiEtiquetteCours),
        FXiCours(AXiCours),
        FXiAnnulationCours(AXiAnnulationCours),
        FXiAbsenceRessource(AXiAbsenceRessource),
        FRequetesSubstituts(ARequetesSubstituts),
        FRequetesAbsenceRessource(ARequetesAbsenceRessource),
        FRequetesVisuRessource(ARequetesVisuRessource),
        FXiRelationCoursEtiquette(AXiRelationCoursEtiquette),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiRelationCoursSubstitut(AXiRelationCoursSubstitut) {}

  // Every operation reads the course with Get: a number that is no course
  // raises EExceptionArticleInexistant. AGenreRessourceAffichage is the kind
  // of resource whose grid shows the course; AAvecProfsRemplaces asks that a
  // replacement name the teachers it replaces.

  // What happened to the course on ADomaine, as a built-in label.
  QString StrLibelleDynamiqueCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                            TypeGenreRessource AGenreRessourceAffichage, bool AAvecProfsRemplaces);
  QString StrRaisonDynamiqueCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine, bool AAvecProfsRemplaces);
  // Empty for a course nothing happened to, or whose absent teachers have
  // different reasons.
  QString StrCodeDynamiqueCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine, bool AAvecProfsRemplaces);
  // The label assigned in the first week of ADomaine, else the dynamic one.
  QString StrLibelleEtiquetteCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                            TypeGenreRessource AGenreRessourceAffichage, bool AAvecProfsRemplaces);
  QString StrRaisonEtiquetteCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine, bool AAvecProfsRemplaces);
  QString StrCodeCoursActualise(uint32_t ANumeroCours, TypeDomaine ADomaine, bool AAvecProfsRemplaces);

  // Only the teacher, class and room wordings of a label are shown: groups
  // show the class wording, every other kind the teacher's.
  static TypeGenreRessource GenreLibelleEtiquette(TypeGenreRessource AGenreRessourceAffichage);

 protected:
  ~TRequetesVisuEtiquetteCours() override = default;

 private:
  // The origin of the built-in label of what happened to the course on
  // ADomaine; APlusieursMotifs tells that its absent teachers' reasons differ
  // (the origin is then the user's).
  TypeOrigineCreationEtiquetteCours OrigineDynamiqueCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                          bool AAvecProfsRemplaces, bool& APlusieursMotifs);
  TypeOrigineCreationEtiquetteCours OrigineCoursNormal(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                       bool& APlusieursMotifs);
  TypeOrigineCreationEtiquetteCours OrigineSubstitut(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                     bool AAvecProfsRemplaces);
  // The label text (ALibelle) or the reason of the dynamic label.
  QString TexteDynamiqueCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenreRessource AGenreLibelle,
                              bool ALibelle, bool AAvecProfsRemplaces);
  // The replacement text naming the gone teachers, or the maintained label
  // for a replaced co-taught course; ATexte is kept otherwise.
  void TexteRemplacement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenreRessource AGenreLibelle,
                         bool ALibelle, bool AAvecProfsRemplaces, QString& ATexte);
  // Whether the connected user may see class councils.
  static bool PeutVoirConseils();
  // The label assigned to the course in the first week of ADomaine; 0 when none.
  uint32_t EtiquetteAffectee(uint32_t ANumeroCours, const TypeDomaine& ADomaine);

  TXiEtiquetteCours* FXiEtiquetteCours;
  TXiCours* FXiCours;
  TXiAnnulationCours* FXiAnnulationCours;
  TXiAbsenceRessource* FXiAbsenceRessource;
  TRequetesSubstituts* FRequetesSubstituts;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource;
  TRequetesVisuRessource* FRequetesVisuRessource;
  TXiRelationCoursEtiquette* FXiRelationCoursEtiquette;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
};

}  // namespace kvo
