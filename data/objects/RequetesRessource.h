#pragma once
// What every part of the program asks about the five resource kinds: their
// occurrences, their calendar, the resources linked to them (a class and its
// parts, a part and its class, a group and its components, a room and its
// room groups), their absences, whether and how they are in a course, and
// the subjects they teach there. Nothing here writes; a missing article
// answers 0, False or an empty result unless an operation says it raises.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/containers/Type_Collections_GenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_Calendrier.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_RelationSalles.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_AbsenceRessource.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/Type_ListesRessources.h"

namespace kvo {

KVO_ENUM(TypeOrdreParcoursAbsence, uint8_t, opaParMotif, opaParPlaceDebut)
KVO_ENUM(TypeOptionParcoursAbsences, uint8_t, opaAvecClasseMere, opaAvecComposantes)
using TypeOptionsParcoursAbsences = TSet<TypeOptionParcoursAbsences>;

class TRequetesRessource : public TRequetesXi {
  KVO_CLASS(TRequetesRessource, TRequetesXi)

 public:
  // The tables and the kind registry are the base's; none is owned.
  TRequetesRessource(TXiProfesseur* AXiProfesseur, TXiGroupe* AXiGroupe, TXiClasse* AXiClasse,
                     TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                     TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiCalendrier* AXiCalendrier,
                     TXiRelationPartiesDeClasse* AXiRelationPartiesDeClasse, TXiRelationSalles* AXiRelationSalles,
                     TXiAbsenceRessource* AXiAbsenceRessource, TXiRelationCoursRessource* AXiRelationCoursRessource,
                     TXiCours* AXiCours, TXiMatiere* AXiMatiere, TXiPartition* AXiPartition,
                     TAssocParGenreValeurEtTable* AInfoParGenre)
      : FXiProfesseur(AXiProfesseur),
        FXiGroupe(AXiGroupe),
        FXiClasse(AXiClasse),
        FXiPartieDeClasse(AXiPartieDeClasse),
        FXiSalle(AXiSalle),
        FXiCalendrier(AXiCalendrier),
        FXiRelationGroupeComposante(AXiRelationGroupeComposante),
        FXiRelationPartiesDeClasse(AXiRelationPartiesDeClasse),
        FXiRelationSalles(AXiRelationSalles),
        FXiAbsenceRessource(AXiAbsenceRessource),
        FXiPartition(AXiPartition),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiCours(AXiCours),
        FXiMatiere(AXiMatiere),
        FInfoParGenre(AInfoParGenre) {}

  // A teacher's or room's occurrence count, 1 for the other kinds, 0 for a missing article.
  uint32_t NombreOccurrences(TypeGenreRessource AGenre, uint32_t ANumero) const;
  // A group of teachers or of rooms.
  bool EstUnGroupeDeRessources(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t NumeroArticleVideDuGenre(TypeGenreRessource AGenreRessource) const;
  // A class's own, a part's class's, a group's first component's; 0 otherwise.
  uint32_t NumeroCalendrier(TypeGenreRessource AGenre, uint32_t ANumero) const;

  // The resource itself and, as the flags ask, the groups holding it, its
  // class, its parts or linked parts, its components, its room groups.
  ListeGenreRessource ListeRessourcesLiees(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                           bool AAussiLesPartiesLiees, bool AAussiLaMere, bool AAussiLesGroupes,
                                           bool AToutesLesSalles) const;
  // The absences of the resource and of its linked resources, in the order
  // of the absence index by resource then reason (or start) then start (or reason).
  TCardinalDynArray NumerosAbsencesDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                               TypeOrdreParcoursAbsence AOrdreParcoursAbsence,
                                               TypeOptionsParcoursAbsences AOptionsParcoursAbsences) const;
  bool LaRessourceNumeroDuGenreEstAbsenteEntrePlaces(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                     uint32_t APlaceDebut, uint32_t APlaceFin,
                                                     bool AAvecClasseMere) const;
  // Ascending, each once, over the resource, its parts and its class.
  TCardinalDynArray NumerosCoursDeRessourcesLieesNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                               uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                               const TypeEnsembleStatut& AStatutsCours,
                                                               const TypeEnsembleParenteCours& AParentesRefusees) const;
  // ANoRelationResultat is 0 when the answer is False.
  bool LaRessourceNumeroDuGenreEstDansLeCoursNumero(uint32_t& ANoRelationResultat, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaineDeReference, bool AAussiCoursFils,
                                                    const TCardinalDynArray& ARelationsAIgnorer = {}) const;
  bool LaRessourceNumeroDuGenreEstDansLeCoursNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                    uint32_t ANumeroCours, const TypeDomaine& ADomaineDeReference,
                                                    bool AAussiCoursFils,
                                                    const TCardinalDynArray& ARelationsAIgnorer = {}) const {
    uint32_t relation;
    return LaRessourceNumeroDuGenreEstDansLeCoursNumero(relation, AGenreRessource, ANumeroRessource, ANumeroCours,
                                                        ADomaineDeReference, AAussiCoursFils, ARelationsAIgnorer);
  }
  // The most relations of the resource (or, with AAvecRessourcesLiees, of
  // the rooms of its group or its linked parts) that the course holds in one week of ADomaine.
  uint32_t NombreDOccurencesNecessairesPourCoursNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                       bool AAvecRessourcesLiees) const;
  // False for a missing course.
  bool ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(uint32_t& ANoRelationCoursRessourceTrouvee,
                                                          TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                          uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                          bool AAvecGroupe, bool AIgnorerLesPartiesLiees,
                                                          bool AUniquementDansCoursFils,
                                                          const TCardinalDynArray& ARelationsAIgnorer = {}) const;
  bool ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                          uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                          bool AAvecGroupe, bool AIgnorerLesPartiesLiees,
                                                          bool AUniquementDansCoursFils,
                                                          const TCardinalDynArray& ARelationsAIgnorer = {}) const {
    uint32_t relation;
    return ChercherSiRessourceNumeroDuGenreEstDansCoursNumero(relation, AGenreRessource, ANumeroRessource, ANumeroCours,
                                                              ADomaine, AAvecGroupe, AIgnorerLesPartiesLiees,
                                                              AUniquementDansCoursFils, ARelationsAIgnorer);
  }
  // A class of the first among the second's classes, a part among its parts,
  // or the class of a part of the first among its classes.
  bool ClasseOuPartiePresenteDans(const TypeEnsemblesRessources& AClassesEtParties1,
                                  const TypeEnsemblesRessources& AClassesEtParties2) const;
  bool IlExisteUneRelationCoursRessourceParmisRessourcesLiees(uint32_t& ANumeroRelation, uint32_t ANumeroCours,
                                                              uint32_t ANumeroRessource,
                                                              TypeGenreRessource AGenreRessource,
                                                              const TypeDomaine& ADomaine, bool AAussiLesPartiesLiees,
                                                              bool AAussiLaMere, bool AAussiLesGroupes,
                                                              bool AToutesLesSalles,
                                                              TypeGenresRessource AExcepteGenresLies = {}) const;
  // Appends to AListeMatieres; a missing course raises EExceptionArticleInexistant.
  void ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(uint32_t ANumeroCours,
                                                                 TypeGenreRessource AGenreRessource,
                                                                 uint32_t ANumeroRessource, bool AAvecMatierePere,
                                                                 const TypeDomaine& ADomaine,
                                                                 ListeCardinal& AListeMatieres) const;
  // A parent course whose children hold fewer occurrences of the room, or
  // none of the other resource; a missing course raises EExceptionArticleInexistant.
  bool LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(TypeGenreRessource AGenreRessource,
                                                              uint32_t ANumeroRessource, uint32_t ANumeroCours) const;

 protected:
  ~TRequetesRessource() override = default;

 private:
  bool Existe(TypeGenreRessource AGenre, uint32_t ANumero) const;
  // The first relation of the course and resource meeting ADomaine and not to be ignored.
  bool RelationNonIgnoreeDeRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t& ANumeroRelation,
                                              const TCardinalDynArray& ARelationsAIgnorer,
                                              const TypeDomaine& ADomaine, uint32_t ANumeroCours) const;
  // Two linked parts; for rooms, ARessource is the group directly holding
  // AAutreRessource or its topmost group.
  bool EstRessourceLieeDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AAutreRessource) const;

  TXiProfesseur* FXiProfesseur;
  TXiGroupe* FXiGroupe;
  TXiClasse* FXiClasse;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiSalle* FXiSalle;
  TXiCalendrier* FXiCalendrier;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiRelationPartiesDeClasse* FXiRelationPartiesDeClasse;
  TXiRelationSalles* FXiRelationSalles;
  TXiAbsenceRessource* FXiAbsenceRessource;
  TXiPartition* FXiPartition;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiCours* FXiCours;
  TXiMatiere* FXiMatiere;
  TAssocParGenreValeurEtTable* FInfoParGenre;
};

}  // namespace kvo
