#pragma once
// Substitute courses: a course of status EnseignementRemplacement stands in
// for an ordinary course (its initial course) on some weeks. How a
// substitute differs from its initial course and what kind of change that
// makes it, which substitutes of a course remain once some kinds are left
// out, whether a course is still held or turned into study-hall duty at a
// place, who replaces whom, on which weeks a course is cancelled and why,
// and the weeks a teacher replaced in each substitute for the hours
// balance. Nothing here writes.
#include <cstdint>
#include <span>

#include "core/containers/AssociationCardinalDomaine.h"
#include "core/objects/Domaine.h"
#include "core/rtl/DateTime.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Set.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesConseils.h"
#include "data/objects/RequetesPlaces.h"
#include "data/objects/RequetesRessource.h"
#include "data/objects/RequetesSessionsConseil.h"
#include "data/params/ParametresAnnee.h"
#include "data/tables/TableKVO_AnnulationCours.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_RelationCours.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"
#include "data/tables/Type_CauseAnnulationCours.h"

namespace kvo {

// What a substitute keeps of its initial course, one flag a bit (16 bits).
KVO_ENUM(TypeDifferenceSubstitut, uint8_t, dsMemesPlacesExactes, dsPlacesIncluses, dsMemeDuree, dsDomaineInclus,
         dsMemesRessources, dsMemesEleves, dsRemplacementSimple, dsOrphelin, dsAvecProfsInclus, dsMemeMatiere,
         dsPlacesIncluant, dsAvecElevesInclus, dsMemesProfs, dsMemesSalles, dsAvecSallesIncluses, dsElevesEnCommun)
using TypeDifferencesSubstitut = TSet<TypeDifferenceSubstitut>;
static_assert(sizeof(TypeDifferencesSubstitut) == 2);

// The kind of change a substitute is.
KVO_ENUM(TypeComparaisonSubstitut, uint8_t, csSubstitutMaintenuIdentique, csSubstitutMaintenu, csSubstitutDeplace,
         csSubstitutMemesRessources, csSubstitutRemplaceIdentique, csSubstitutRemplace, csSubstitutOrphelin,
         csSubstitutRessourceAbsente, csSubstitutModifie)
using TypeComparaisonsSubstitut = TSet<TypeComparaisonSubstitut>;
static_assert(sizeof(TypeComparaisonsSubstitut) == 2);

// Who counts as a replacing teacher: the teachers new in the substitute;
// also the initial course's own teachers when the substitute moved; the new
// teacher of a one-for-one exchange only.
KVO_ENUM(TypeDeterminationRemplacement, uint8_t, drProfsNouveauxSontRemplacants,
         drProfsNouveauxOuDeplacesSontRemplacants, drRemplacantsSimplesSeulement)

KVO_ENUM(TypeFiltreCoursSubstituts, uint8_t, fcsIgnorerMaintenus, fcsIgnorerPermanence)
using TypeFiltresCoursSubstituts = TSet<TypeFiltreCoursSubstituts>;

// The first rule whose flags a substitute's differences all hold gives its
// class: AAvec when it also holds the deciding flag, else ASans.
struct TypeRegleComparaisonSubstitut {
  TypeDifferencesSubstitut Requises;
  TypeDifferenceSubstitut Decisive;
  TypeComparaisonSubstitut Avec;
  TypeComparaisonSubstitut Sans;
};

class TRequetesSubstituts : public TRequetesXi {
  KVO_CLASS(TRequetesSubstituts, TRequetesXi)

 public:
  // "Any place" for the tests at a place.
  static constexpr uint32_t cToutePlace = UINT32_MAX;

  // The tables, blocks and query objects are the base's; none is owned.
  TRequetesSubstituts(TXiCours* AXiCours, TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                      TXiRelationCoursRessource* AXiRelationCoursRessource, TXiAnnulationCours* AXiAnnulationCours,
                      TRequetesRessource* ARequetesRessource, TRequetesPlaces* ARequetesPlaces,
                      TParametresAnnee* AParametresAnnee, TRequetesSessionsConseil* ARequetesSessionsConseil,
                      TRequetesConseils* ARequetesConseils)
      : FXiCours(AXiCours),
        FXiRelationCoursSubstitut(AXiRelationCoursSubstitut),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiAnnulationCours(AXiAnnulationCours),
        FRequetesRessource(ARequetesRessource),
        FParametresAnnee(AParametresAnnee),
        FRequetesPlaces(ARequetesPlaces),
        FRequetesSessionsConseil(ARequetesSessionsConseil),
        FRequetesConseils(ARequetesConseils) {}

  // The classification rules, in the order they are tried.
  static std::span<const TypeRegleComparaisonSubstitut> ReglesComparaison();
  static TypeComparaisonSubstitut DifferencesSubstitut2ComparaisonSubstitut(TypeDifferencesSubstitut ADiff);

  // The substitute (its resources over ADomaineRessources) against its
  // initial course (over the substitution weeks); {dsOrphelin} without
  // initial course. A missing course raises EExceptionArticleInexistant.
  TypeDifferencesSubstitut ComparerSubstitutEtCoursInitial(uint32_t ANumeroSubstitut,
                                                           const TypeDomaine& ADomaineRessources) const;
  // A substitute classed csSubstitutMaintenu (not the identical one).
  bool LeSubstitutNumeroEstUnCoursMaintenuSurLeDomaine(uint32_t ANumeroSubstitut, const TypeDomaine& ADomaine) const;
  // The substitutes of the course on the weeks, in the link table's order,
  // without the kinds the filter leaves out.
  TCardinalDynArray NumerosSubstitutsPourCoursNumeroSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                               TypeFiltresCoursSubstituts AFiltre) const;
  // Over the substitutes (not maintained) covering APlace (cToutePlace: any):
  // one passing suffices; with AAuSensStrict all must pass and one must exist.
  bool LeCoursNumeroEstEnPermanenceSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                bool AAuSensStrict, uint32_t APlace) const;
  bool LeCoursNumeroEstMaintenuParAumoinsUnProfSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                            bool AAuSensStrict, uint32_t APlace) const;
  bool LeCoursNumeroEstMaintenuSurLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAuSensStrict,
                                            uint32_t APlace) const;
  bool LeProfEstRemplacantDansSubstitut(uint32_t AProf, uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                        TypeDeterminationRemplacement ADeterminationRemplacement) const;
  // Weeks or places beyond the initial course's; False without initial course.
  bool LeSubstitutNumeroEstDeplace(uint32_t ANumeroSubstitut) const;
  // Adds to the association, for each substitute in which the teacher
  // replaced, the weeks whose day of the substitute lies in the range.
  void AjouterRemplacementsPourProf(uint32_t AProf, TDateTime ADateDebut, TDateTime ADateFin,
                                    TypeDeterminationRemplacement ADeterminationRemplacement,
                                    bool ACompterUniquementSurAbsences,
                                    TAssociationCardinalDomaine* AAssoSubstitutDomaine) const;
  // The weeks the course is not held for the causes of the filter.
  TypeDomaine DomaineAnnulationCoursNumero(uint32_t ANumeroCours, TypeCausesAnnulationCours AFiltre) const;
  TypeDomaine DomaineAnnulationCoursNumeroPourDomaine(uint32_t ANumeroCours, TypeCausesAnnulationCours AFiltre,
                                                      const TypeDomaine& ADomaineFiltre) const;
  bool CoursEstAnnuleSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                TypeCausesAnnulationCours AFiltre) const;
  // True for an empty ADomaine.
  bool CoursEstAnnuleSurToutLeDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      TypeCausesAnnulationCours AFiltre) const;
  // The initial course's teachers missing from the substitute; ascending.
  TCardinalDynArray ProfsAyantDisparuDansSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine) const;

 protected:
  ~TRequetesSubstituts() override = default;

 private:
  // The shared walk of the three tests at a place.
  template <class Test>
  bool TestSubstitutsALaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAuSensStrict,
                              uint32_t APlace, Test APasse) const;
  TypeEnsemblesRessources Ressources(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;

  TXiCours* FXiCours;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiAnnulationCours* FXiAnnulationCours;
  TRequetesRessource* FRequetesRessource;
  TParametresAnnee* FParametresAnnee;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesSessionsConseil* FRequetesSessionsConseil;
  TRequetesConseils* FRequetesConseils;
};

}  // namespace kvo
