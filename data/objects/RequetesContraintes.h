#pragma once
// The workload constraints of any resource in one record: teachers and
// classes read their constraint article, a part of a class those of its
// class, groups and rooms have none. The placement engine and the constraint
// screens read them; nothing here writes.
#include <cstdint>

#include "core/containers/TypeGenreRessource.h"
#include "core/tables/BaseXi.h"
#include "data/shared/TableTav_ContraintesClasse.h"
#include "data/shared/TableTav_ContraintesProfesseur.h"
#include "data/shared/TableTav_Professeur.h"
#include "data/shared/TableTav_Salle.h"
#include "data/tables/TableKVO_Classe.h"
#include "data/tables/TableKVO_Groupe.h"
#include "data/tables/TableKVO_PartieDeClasse.h"

namespace kvo {

// The constraints of a resource of any kind; all zero for a missing one.
struct TypeContraintesRessource {
  TypeGenreRessource Genre{};
  uint32_t NumeroArticle = 0;
  uint32_t NombreDOccurences = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension{};
};

class TRequetesContraintes : public TRequetesXi {
  KVO_CLASS(TRequetesContraintes, TRequetesXi)

 public:
  // The tables are the base's; none is owned.
  TRequetesContraintes(TXiProfesseur* AXiProfesseur, TXiContraintesProfesseur* AXiContraintesProfesseur,
                       TXiClasse* AXiClasse, TXiContraintesClasse* AXiContraintesClasse,
                       TXiPartieDeClasse* AXiPartieDeClasse, TXiGroupe* AXiGroupe, TXiSalle* AXiSalle)
      : FXiContraintesProfesseur(AXiContraintesProfesseur),
        FXiContraintesClasse(AXiContraintesClasse),
        FXiProfesseur(AXiProfesseur),
        FXiClasse(AXiClasse),
        FXiPartieDeClasse(AXiPartieDeClasse),
        FXiGroupe(AXiGroupe),
        FXiSalle(AXiSalle) {}

  // The table's defaults when the teacher (class) or its constraint article is missing.
  TypeContraintesProfesseur ContraintesProfesseur(uint32_t ANumero) const;
  TypeContraintesClasse ContraintesClasse(uint32_t ANumero) const;
  TypeContraintesRessource ContraintesRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource) const;

  bool TravailEnDemiJournee(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).TravailEnDemiJournee;
  }
  uint32_t MaxHeuresParJour(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).MaxHeuresParJour;
  }
  uint32_t MaxHeuresMatin(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).MaxHeuresMatin;
  }
  uint32_t MaxHeuresApresMidi(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).MaxHeuresApresMidi;
  }
  uint32_t MaxMatinsTravailles(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).MaxMatinsTravailles;
  }
  uint32_t MaxApresMidisTravailles(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).MaxApresMidisTravailles;
  }
  uint32_t JoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).JoursLibresGarantis;
  }
  uint32_t DemiJoursLibresGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).DemiJoursLibresGarantis;
  }
  uint32_t JoursEcourtesAuPlusTotGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).JoursEcourtesAuPlusTotGarantis;
  }
  uint32_t NombreHeuresEcourteesAuPlusTot(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).NombreHeuresEcourteesAuPlusTot;
  }
  uint32_t JoursEcourtesAuPlusTardGarantis(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).JoursEcourtesAuPlusTardGarantis;
  }
  uint32_t NombreHeuresEcourteesAuPlusTard(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).NombreHeuresEcourteesAuPlusTard;
  }
  TypeJoursSemaine JoursConcernesDemiPension(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return ContraintesRessource(AGenre, ANumero).JoursConcernesDemiPension;
  }

 protected:
  ~TRequetesContraintes() override = default;

 private:
  TXiContraintesProfesseur* FXiContraintesProfesseur;
  TXiContraintesClasse* FXiContraintesClasse;
  TXiProfesseur* FXiProfesseur;
  TXiClasse* FXiClasse;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiGroupe* FXiGroupe;
  TXiSalle* FXiSalle;
};

}  // namespace kvo
