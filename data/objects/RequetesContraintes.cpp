#include "data/objects/RequetesContraintes.h"

namespace kvo {

TypeContraintesProfesseur TRequetesContraintes::ContraintesProfesseur(uint32_t ANumero) const {
  if (const TypeProfesseur* p = FXiProfesseur->Contenu(ANumero))
    if (const TypeContraintesProfesseur* c = FXiContraintesProfesseur->Contenu(p->NumeroContraintes)) return *c;
  return FXiContraintesProfesseur->NouvelArticle();
}

TypeContraintesClasse TRequetesContraintes::ContraintesClasse(uint32_t ANumero) const {
  if (const TypeClasse* k = FXiClasse->Contenu(ANumero))
    if (const TypeContraintesClasse* c = FXiContraintesClasse->Contenu(k->NumeroContraintes)) return *c;
  return FXiContraintesClasse->NouvelArticle();
}

namespace {
void ReporterClasse(TypeContraintesRessource& R, const TypeContraintesClasse& C) {
  R.TravailEnDemiJournee = C.TravailEnDemiJournee;
  R.MaxHeuresParJour = C.MaxHeuresParJour;
  R.MaxHeuresMatin = C.MaxHeuresMatin;
  R.MaxHeuresApresMidi = C.MaxHeuresApresMidi;
  R.MaxMatinsTravailles = C.MaxMatinsTravailles;
  R.MaxApresMidisTravailles = C.MaxApresMidisTravailles;
  R.JoursEcourtesAuPlusTotGarantis = C.JoursEcourtesAuPlusTotGarantis;
  R.NombreHeuresEcourteesAuPlusTot = C.NombreHeuresEcourteesAuPlusTot;
  R.JoursEcourtesAuPlusTardGarantis = C.JoursEcourtesAuPlusTardGarantis;
  R.NombreHeuresEcourteesAuPlusTard = C.NombreHeuresEcourteesAuPlusTard;
  R.JoursConcernesDemiPension = C.JoursConcernesDemiPension;
}
}  // namespace

TypeContraintesRessource TRequetesContraintes::ContraintesRessource(TypeGenreRessource AGenreRessource,
                                                                    uint32_t ANumeroRessource) const {
  TypeContraintesRessource r{};
  using enum TypeGenreRessource;
  switch (AGenreRessource) {
    case Professeur:
      if (const TypeProfesseur* p = FXiProfesseur->Contenu(ANumeroRessource)) {
        r.NombreDOccurences = p->NombreDoccurences;
        const TypeContraintesProfesseur c = ContraintesProfesseur(ANumeroRessource);
        r.TravailEnDemiJournee = c.TravailEnDemiJournee;
        r.MaxHeuresParJour = c.MaxHeuresParJour;
        r.MaxHeuresMatin = c.MaxHeuresMatin;
        r.MaxHeuresApresMidi = c.MaxHeuresApresMidi;
        r.MaxMatinsTravailles = c.MaxMatinsTravailles;
        r.MaxApresMidisTravailles = c.MaxApresMidisTravailles;
        r.JoursLibresGarantis = c.JoursLibresGarantis;
        r.DemiJoursLibresGarantis = c.DemiJoursLibresGarantis;
        r.JoursEcourtesAuPlusTotGarantis = c.JoursEcourtesAuPlusTotGarantis;
        r.NombreHeuresEcourteesAuPlusTot = c.NombreHeuresEcourteesAuPlusTot;
        r.JoursEcourtesAuPlusTardGarantis = c.JoursEcourtesAuPlusTardGarantis;
        r.NombreHeuresEcourteesAuPlusTard = c.NombreHeuresEcourteesAuPlusTard;
        r.JoursConcernesDemiPension = c.JoursConcernesDemiPension;
      } else {
        return r;
      }
      break;
    case Groupe:
      if (!FXiGroupe->Contenu(ANumeroRessource)) return r;
      r.NombreDOccurences = 1;
      break;
    case Classe:
      if (!FXiClasse->Contenu(ANumeroRessource)) return r;
      r.NombreDOccurences = 1;
      ReporterClasse(r, ContraintesClasse(ANumeroRessource));
      break;
    case PartieDivision:
      if (const TypePartieDeClasse* p = FXiPartieDeClasse->Contenu(ANumeroRessource)) {
        r = ContraintesRessource(Classe, p->NumeroClasse);
        r.NombreDOccurences = 1;
      } else {
        return r;
      }
      break;
    case Salle:
      if (const TypeSalle* s = FXiSalle->Contenu(ANumeroRessource)) {
        r.NombreDOccurences = s->NombreDOccurences;
      } else {
        return r;
      }
      break;
    default: return r;
  }
  r.Genre = AGenreRessource;
  r.NumeroArticle = ANumeroRessource;
  return r;
}

}  // namespace kvo
