#pragma once
// What a course states about one of its resources: the other resources
// that go with it, and the subject, weighting, alternation, site and label
// that apply, seen from a resource, from one course-resource relation or
// from a pupil; and the teaching teams of a resource and of classes.
// Nothing here writes. Every addition to a record's arrays keeps them
// ascending without repeats, so successive searches into one record add up.
#include <cstdint>

#include "core/containers/ListeCardinal.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesRessource.h"
#include "data/objects/TypeTableauIndices.h"
#include "data/params/ParametresSite.h"
#include "data/shared/TableTav_Alternance.h"
#include "data/shared/TableTav_Matiere.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

class TRequetesPrecisions : public TRequetesXi {
  KVO_CLASS(TRequetesPrecisions, TRequetesXi)

 public:
  // The tables, block and query object are the base's; none is owned.
  TRequetesPrecisions(TXiCours* AXiCours, TXiAlternance* AXiAlternance,
                      TXiRelationCoursRessource* AXiRelationCoursRessource,
                      TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiSalle* AXiSalle,
                      TXiMatiere* AXiMatiere, TXiProfesseur* AXiProfesseur,
                      TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiPartieDeClasse* AXiPartieDeClasse,
                      TParametresSite* AParametresSite, TRequetesRessource* ARequetesRessources)
      : FXiCours(AXiCours),
        FXiAlternance(AXiAlternance),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FRequetesRessources(ARequetesRessources),
        FXiSalle(AXiSalle),
        FParametresSite(AParametresSite),
        FXiRelationGroupeComposante(AXiRelationGroupeComposante),
        FXiMatiere(AXiMatiere),
        FXiProfesseur(AXiProfesseur),
        FXiRelationRessourceEleve(AXiRelationRessourceEleve),
        FXiPartieDeClasse(AXiPartieDeClasse) {}

  // The course seen from the resource and the resources linked to it (a
  // class and its parts, a part's class and the part). AOuvrirNouvellesPrecisions
  // starts the record afresh; otherwise the search adds to it. When none of
  // those resources is in the course on ADomaine, the course's own value
  // answers the value searches. A course to read that is missing raises
  // EExceptionArticleInexistant.
  void ChercherPrecisionsDuCours(TypeGenreRecherchePrecision AGenreRecherchePrecision, uint32_t ANumeroCours,
                                 uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                 const TypeDomaine& ADomaine, TypePrecisionsDuCours& APrecisionsDuCours,
                                 bool AOuvrirNouvellesPrecisions) const;
  // The course seen from the first of the pupil's parts that is in it, else
  // from its class; the record starts afresh and stays empty when neither is.
  void ChercherPrecisionsDuCoursPourLEleveNumero(uint32_t ANumeroEleve,
                                                 TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                                 uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                 TypePrecisionsDuCours& APrecisionsDuCours) const;
  // What one relation states; a missing relation raises EExceptionArticleInexistant.
  void ChercherPrecisionsDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource,
                                                          TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                                          const TypeDomaine& ADomaine,
                                                          TypePrecisionsDuCours& APrecisionsDuCours,
                                                          bool AOuvrirNouvellesPrecisions) const;
  // The single teachers (never a group of teachers) of the normal courses,
  // fathers left out, of the resource and its linked resources; ascending.
  ListeCardinal ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                    uint32_t ANumeroRessource,
                                                                    const TypeDomaine& ADomaine) const;
  // The teaching teams of the classes together, without ASaufProfesseurNumero; ascending, each once.
  TCardinalDynArray EquipePedagogiqueDeClasses(const TCardinalDynArray& ATableauClasses, const TypeDomaine& ADomaine,
                                               uint32_t ASaufProfesseurNumero) const;

 protected:
  ~TRequetesPrecisions() override = default;

 private:
  static void InitialiserPrecisionsDuCours(TypePrecisionsDuCours& APrecisionsDuCours);
  // The course's relations with the resource on ADomaine: the first one
  // speaks for it. AExiste becomes True when there is one.
  void ChercherPrecisionsDeLaRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, bool& AExiste,
                                       TypePrecisionsDuCours& APrecisionsDuCours, const TypeDomaine& ADomaine,
                                       uint32_t ANumeroCours,
                                       TypeGenreRecherchePrecision AGenreRecherchePrecision) const;
  // The routine of the relation's resource kind.
  void PrecisionsDeRelation(uint32_t ANumeroRelation, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                            uint32_t ANumeroCours, TypeGenreRecherchePrecision AGenreRecherchePrecision,
                            const TypeDomaine& ADomaine, TypePrecisionsDuCours& APrecisionsDuCours) const;
  void PrecisionsDeRelationProfesseur(uint32_t ANumeroRelation, TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                      TypePrecisionsDuCours& APrecisionsDuCours, const TypeDomaine& ADomaine,
                                      uint32_t ANumeroProfesseur, uint32_t ANumeroCours) const;
  void PrecisionsDeRelationGroupeOuClasse(uint32_t ANumeroRelation,
                                          TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                          TypePrecisionsDuCours& APrecisionsDuCours, const TypeDomaine& ADomaine,
                                          uint32_t ANumeroCours) const;
  void PrecisionsDeRelationSalle(uint32_t ANumeroRelation, TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                 TypePrecisionsDuCours& APrecisionsDuCours, const TypeDomaine& ADomaine,
                                 uint32_t ANumeroSalle, uint32_t ANumeroCours) const;
  void AjouterProfesseursDeLaRessourceDansCours(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                const TypeDomaine& ADomaine, ListeCardinal& AListe,
                                                uint32_t ANumeroCours) const;

  // The distinct resources of kind AGenre of the course on ADomaine, added to the record.
  void AjouterRessourcesDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                TypePrecisionsDuCours& APrecisionsDuCours) const;
  // The groups of the course, then its classes and parts that no group of
  // the record has as a component.
  void AjouterGroupesEtLeursClasses(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                    TypePrecisionsDuCours& APrecisionsDuCours) const;
  // The room sites of the course on ADomaine, 0 included.
  void AjouterSitesDesSalles(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                             TypePrecisionsDuCours& APrecisionsDuCours) const;
  // The course's weekly or fortnightly alternation that its period and
  // whole-year weeks already say: never reported.
  bool EstAlternanceStandardDuCours(const TypeCours& ACours, uint32_t ANumeroAlternance) const;

  TXiCours* FXiCours;
  TXiAlternance* FXiAlternance;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TRequetesRessource* FRequetesRessources;
  TXiSalle* FXiSalle;
  TParametresSite* FParametresSite;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiMatiere* FXiMatiere;
  TXiProfesseur* FXiProfesseur;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiPartieDeClasse* FXiPartieDeClasse;
};

}  // namespace kvo
