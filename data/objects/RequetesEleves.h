#pragma once
// The questions about pupils that screens and pupil imports share: the
// pupils of a class, part or group, the groups and teachers of a pupil, and
// which pupil of the base is the person an incoming record describes, tried
// through matching rules of decreasing strictness. Names are compared
// ignoring case and accents; the look-ups go through the pupil table's
// indexes. Nothing here writes.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesPrecisions.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Eleve.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

KVO_ENUM(TypeRechercheEleveCompatible, uint8_t, RechercheEleveCompatibleComplet, RechercheEleveCompatiblePremierPrenom,
         RechercheEleveCompatibleAvecDateVide, RechercheEleveCompatible3PrenomsAvecDateVide,
         RechercheEleveCompatibleAvecPrenomVide, RechercheEleveCompatibleSansLaDate,
         RechercheEleveCompatible3PrenomsSansLaDate, RechercheEleveCompatibleParNumeroNational,
         RechercheEleveCompatibleParNumeroDansEtabEt2Champs)
using TypeRecherchesEleveCompatible = TSet<TypeRechercheEleveCompatible>;
static_assert(sizeof(TypeRecherchesEleveCompatible) == 2);

class TRequetesEleves : public TRequetesXi {
  KVO_CLASS(TRequetesEleves, TRequetesXi)

 public:
  // The tables and query object are the base's; none is owned.
  TRequetesEleves(TRequetesPrecisions* ARequetesPrecisions, TXiRelationCoursRessource* AXiRelationCoursRessource,
                  TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                  TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiProfesseur* AXiProfesseur,
                  TXiCours* AXiCours, TXiEleve* AXiEleve)
      : FRequetesPrecisions(ARequetesPrecisions),
        FXiRelationCoursRessource(AXiRelationCoursRessource),
        FXiRelationRessourceEleve(AXiRelationRessourceEleve),
        FXiRelationGroupeComposante(AXiRelationGroupeComposante),
        FXiProfesseur(AXiProfesseur),
        FXiCours(AXiCours),
        FXiEleve(AXiEleve) {}

  // The pupils of a class or part, or of the classes and parts composing a
  // group; ascending, each once. Teachers and rooms have none.
  TCardinalDynArray NumerosElevesDeRessourceNumeroDuGenre(uint32_t ANumeroRessource,
                                                          TypeGenreRessource AGenreRessource) const;
  // The groups having the pupil's class or one of its parts as a component; ascending, each once.
  TCardinalDynArray NumerosGroupesDeLEleveNumero(uint32_t ANumeroEleve) const;
  // The teachers of the normal courses, fathers left out, of the pupil's
  // classes and parts on ADomaine.
  EnsembleCardinal EnsembleProfesseursDeEleveNumero(uint32_t ANumeroEleve, const TypeDomaine& ADomaine) const;
  // The pupil of the base that AEleveAChercher describes, 0 when none: the
  // rules of ATypeRecherches are tried from the strictest. A rule that finds
  // several pupils ends the search with 0 unless AAccepterPremierEleve,
  // which takes the first of them in name order.
  uint32_t TrouverEleveCompatible(const TypeEleve& AEleveAChercher, TypeRecherchesEleveCompatible ATypeRecherches,
                                  bool AAccepterPremierEleve) const;

 protected:
  ~TRequetesEleves() override = default;

 private:
  // The pupil of the same national number; an empty number identifies nobody.
  uint32_t TrouverEleveParNumeroNational(const TypeEleve& AEleve) const;
  // The pupil of the same number in the establishment when two of name,
  // first name and birth date are the same too; an empty number identifies nobody.
  uint32_t TrouverEleveParNumeroDansEtablissement(const TypeEleve& AEleve) const;
  // The same name, birth date and first ANombrePrenoms first names.
  uint32_t TrouverEleveParNomPrenomsEtDate(const TypeEleve& AEleve, int ANombrePrenoms) const;
  static bool PrenomsIdentiques(const TypeEleve& AEleve, const TypeEleve& AEleveAChercher, int ANombrePrenoms);
  // The same name, birth date and first word of the first name.
  uint32_t TrouverEleveParPremierPrenom(const TypeEleve& AEleve, bool AAccepterPremierEleve, bool& AAmbiguite) const;
  // The same name and first ANombrePrenoms first names, whatever the birth date.
  uint32_t TrouverEleveSansLaDate(const TypeEleve& AEleve, bool AAccepterPremierEleve, bool& AAmbiguite,
                                  int ANombrePrenoms) const;
  // Walks the index by name from the pupils named ADepart on, while the
  // name is the same as AEleve's but for case and accents, calling AAction
  // (number, record) until it answers True.
  template <class F>
  void ParcourirMemeNom(const TypeEleve& AEleve, const QString& ADepart, F&& AAction) const;

  TRequetesPrecisions* FRequetesPrecisions;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiProfesseur* FXiProfesseur;
  TXiCours* FXiCours;
  TXiEleve* FXiEleve;
};

}  // namespace kvo
