#pragma once
// Availability records (wishes, soft and hard unavailabilities, two levels
// of priority) of teachers, classes, rooms and courses: whose records apply
// to a resource, which records do not fit the fortnights of a calendar, and
// which articles have records of each kind at a place, split by fortnight.
// Nothing here writes.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "core/tables/BaseXi.h"
#include "data/objects/RequetesDomaines.h"
#include "data/params/ParametresAnnee.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_RelationSalles.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Cours.h"
#include "data/tables/TableKVO_Disponibilite.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

// The articles having records of each kind (a sorted set per kind).
using TypeMappingGenreDisponibiliteRessources = TEnumArray<TypeGenreDisponibilite, EnsembleCardinal>;
using TypeTableauXiDeGenreDispo = TEnumArray<TypeGenreArticleDispo, TXiClientServeur_*>;

// Two short-string buffers of ATaille bytes: 0 for the same buffer or the
// same bytes, else -1 or 1 by the French collation with case ignored. A size
// below 4, above 512 or odd raises EConvertError "Taille incorrecte pour une
// chaîne courte (%d)", before anything is read.
int32_t ComparerChainesCourtesSansCasse(const void* APremiere, const void* ASeconde, int32_t ATaille);

class TRequetesDisponibilite : public TRequetesXi {
  KVO_CLASS(TRequetesDisponibilite, TRequetesXi)

 public:
  // The tables, the block and the week-set queries are the base's; none is owned.
  TRequetesDisponibilite(TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse, TXiSalle* AXiSalle, TXiCours* AXiCours,
                         TXiDisponibilite* AXiDisponibilite, TXiPartieDeClasse* AXiPartieDeClasse,
                         TXiRelationSalles* AXiRelationSalles, TParametresAnnee* AParametresAnnee,
                         TRequetesDomaines* ARequetesDomaines)
      : FXiProfesseur(AXiProfesseur),
        FXiCours(AXiCours),
        FXiClasse(AXiClasse),
        FXiSalle(AXiSalle),
        FXiDisponibilite(AXiDisponibilite),
        FXiPartieDeClasse(AXiPartieDeClasse),
        FXiRelationSalles(AXiRelationSalles),
        FParametresAnnee(AParametresAnnee),
        FRequetesDomaines(ARequetesDomaines) {
    using enum TypeGenreArticleDispo;
    FTableauXiDeGenreDispo[GA_Professeur] = AXiProfesseur;
    FTableauXiDeGenreDispo[GA_Classe] = AXiClasse;
    FTableauXiDeGenreDispo[GA_Salle] = AXiSalle;
    FTableauXiDeGenreDispo[GA_Cours] = AXiCours;
  }

  // A part's class, a room's topmost room group (itself when in none), any other resource itself.
  uint32_t NumeroArticleDisponibilitesPourRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                 uint32_t ANumeroRessource) const;
  // A record that holds neither all the first-fortnight weeks nor all the
  // second's, and whose widening to the calendar's periods changes its
  // fortnights; never a course's or a missing one.
  bool LaDisponibiliteRessourceNumeroEstIncompatibleAvecLeCalendrierNumero(uint32_t ANumeroDisponibilite,
                                                                            uint32_t ANumeroCalendrier) const;
  TCardinalDynArray NumerosIndisponibilitesIncompatiblesAvecCalendrierNumero(TypeGenreArticleDispo AGenreArticle,
                                                                            uint32_t ANumeroArticle,
                                                                            uint32_t ANumeroCalendrier, bool ATout,
                                                                            const TypeDomaine& ADomaineDeReference) const;
  // The articles of that kind with a record holding the place, by kind of
  // record: in the first mapping for the first-fortnight weeks of ADomaine,
  // in the second for the second's; only the selected articles when a selection is given.
  void MappingsGenreDisponibiliteRessourcesPourGenreArticleDispoSurPlace(
      TypeGenreArticleDispo AGenreArticleDispo, const TypeDomaine& ADomaine, uint32_t APlace,
      TypeMappingGenreDisponibiliteRessources& AMappingQ1, TypeMappingGenreDisponibiliteRessources& AMappingQ2,
      const TCardinalDynArray* ASelectionNumerosArticles = nullptr) const;

  const TypeTableauXiDeGenreDispo& TableauXiDeGenreDispo() const { return FTableauXiDeGenreDispo; }

 protected:
  ~TRequetesDisponibilite() override = default;

 private:
  TypeTableauXiDeGenreDispo FTableauXiDeGenreDispo{};
  TXiProfesseur* FXiProfesseur;
  TXiCours* FXiCours;
  TXiClasse* FXiClasse;
  TXiSalle* FXiSalle;
  TXiDisponibilite* FXiDisponibilite;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiRelationSalles* FXiRelationSalles;
  TParametresAnnee* FParametresAnnee;
  TRequetesDomaines* FRequetesDomaines;
};

}  // namespace kvo
