#pragma once
// Questions on the absences of resources: whether a teacher's absence
// accompanies that of a class or group (a trip), which teachers accompany
// one absence only, whether two absences can be merged, the timetable limits
// and the week set of an absence, the half-days a teacher is away, and
// whether a resource is absent at a date. Nothing here writes.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/ParametresGrille.h"
#include "data/objects/RequetesPlaces.h"
#include "data/params/ParametresAnnee.h"
#include "data/shared/Type_StatutMotif.h"
#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_JourFerie.h"
#include "data/tables/TableKVO_MotifAbsenceRessource.h"
#include "data/tables/TableKVO_RelationAbsenceProf.h"

namespace kvo {

class TRequetesAbsenceRessource : public TRequetesXi {
  KVO_CLASS(TRequetesAbsenceRessource, TRequetesXi)

 public:
  // The tables, blocks and place queries are the base's; none is owned.
  TRequetesAbsenceRessource(TXiAbsenceRessource* AXiAbsenceRessource, TXiRelationAbsenceProf* AXiRelationAbsenceProf,
                            TXiMotifAbsenceRessource* AXiMotifAbsenceRessource, TParametresGrille* AParametresGrille,
                            TParametresAnnee* AParametresAnnee, TXiJourFerie* AXiJourFerie,
                            TRequetesPlaces* ARequetesPlaces)
      : FXiAbsenceRessource(AXiAbsenceRessource),
        FXiRelationAbsenceProf(AXiRelationAbsenceProf),
        FXiMotifAbsenceRessource(AXiMotifAbsenceRessource),
        FParametresGrille(AParametresGrille),
        FParametresAnnee(AParametresAnnee),
        FXiJourFerie(AXiJourFerie),
        FRequetesPlaces(ARequetesPlaces) {}

  // A teacher's absence covering that of a group, class or part, for the
  // same reason whose teacher status is "accompanying" (and, with
  // ATenirCompteAssociations, a teacher associated with it). Both absences
  // are read with Get: a missing one raises EExceptionArticleInexistant.
  bool LAbsenceNumeroEstAccompagnanteDeLAbsenceNumero(uint32_t ANumeroAbsenceAccompagnante, uint32_t ANumeroAbsence,
                                                      bool ATenirCompteAssociations) const;
  // ... and of no other absence.
  bool LAbsenceNumeroEstAccompagnanteUniquementDeLAbsenceNumero(uint32_t ANumeroAbsenceAccompagnante,
                                                                uint32_t ANumeroAbsence,
                                                                bool ATenirCompteAssociations) const;
  // The teachers' absences accompanying that absence only, their teacher
  // not ignored; empty for a missing absence.
  TCardinalDynArray NumerosAbsenceAccompagnantUniquementAbsenceNumero(
      uint32_t ANumeroAbsence, const TCardinalDynArray& AAccompagnateursAIgnorer) const;
  // The absence AAbsence can be merged with the stored absence ANumeroRessource:
  // same reason and resource, and it ends just before it, or on the last
  // place of a day with the other starting a day later (closed days skipped).
  bool UnionPossibleAvecAbsenceNumero(uint32_t ANumeroRessource, const TypeAbsenceRessource& AAbsence) const;
  // The first and last places on open days, as timetable places with their
  // weeks; a missing absence raises EExceptionArticleInexistant.
  bool LimitesDeLAbsenceNumero(uint32_t ANumeroAbsence, uint32_t& ADebut, uint32_t& AFin, uint32_t& ASemaineDebut,
                               uint32_t& ASemaineFin) const;
  // The days (counted from the first day of week 1) of the teacher's absent
  // mornings and afternoons, public holidays and closed days left out.
  void DemiJourneesAbsenceProfesseurNumero(uint32_t ANumeroProfesseur, EnsembleCardinal& AListeJoursAbsencesMatin,
                                           EnsembleCardinal& AListeJoursAbsencesApresMidi) const;
  TypeStatutMotif StatutMotifDeAbsenceNumero(uint32_t ANumeroAbsence) const;
  TypeDomaine DomaineDeLAbsenceNumero(uint32_t ANumeroAbsenceRessource) const;
  // Absent at that place of the day; with APlaceDansJour at or beyond the
  // places of a day, absent for the whole day.
  bool LaRessourceNumeroDuGenreEstAbsenteALaDate(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                 TDateTime ADate, uint32_t APlaceDansJour) const;

 protected:
  ~TRequetesAbsenceRessource() override = default;

 private:
  void AjouterDemiJourneesAbsence(const TypeAbsenceRessource& AAbsence, EnsembleCardinal& AMatins,
                                  EnsembleCardinal& AApresMidis) const;
  bool Accompagne(const TypeAbsenceRessource& A, uint32_t ANumeroAbsence, const TypeAbsenceRessource& B,
                  bool ATenirCompteAssociations) const;

  TXiAbsenceRessource* FXiAbsenceRessource;
  TXiRelationAbsenceProf* FXiRelationAbsenceProf;
  TXiMotifAbsenceRessource* FXiMotifAbsenceRessource;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TXiJourFerie* FXiJourFerie;
  TRequetesPlaces* FRequetesPlaces;
};

}  // namespace kvo
