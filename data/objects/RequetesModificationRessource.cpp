#include "data/objects/RequetesModificationRessource.h"

#include <array>
#include <vector>

namespace kvo {

namespace {
using G = TypeGenreRessource;
using GE = TypeGenreRessourceEx;
}  // namespace

TDateTime TRequetesModificationRessource::DerniereDateDeModificationRessourceNumeroDuGenre(
    TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
    TypeGenreModificationRessource AGenreModification, const TypeDomaine& ADomaine) const {
  std::array<std::vector<uint32_t>, EnumTraits<GE>::Count> listes;
  const auto ajouter = [&](G AGenre, uint32_t ANumero) {
    listes[uint8_t(GenreRessourceExDeGenreRessource(AGenre))].push_back(ANumero);
  };
  if (AGenreRessourceEx == GE::greEleve) {
    for (uint32_t n : FXiRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroRessource)) {
      const TypeRelationRessourceEleve& r = *FXiRelationRessourceEleve->Contenu(n);
      if (r.GenreRessource == G::Classe || r.GenreRessource == G::PartieDivision)
        ajouter(r.GenreRessource, r.NumeroRessource);
    }
  } else if (uint8_t(AGenreRessourceEx) <= uint8_t(GE::greSalle)) {
    const G genre = GenreRessourceDeGenreRessourceEx(AGenreRessourceEx);
    for (const TypeGenreRessourceEtNumero& r : FRequeteRessource->ListeRessourcesLiees(
             genre, ANumeroRessource, genre == G::Groupe || genre == G::Classe, genre == G::PartieDivision, false,
             false))
      ajouter(r.Genre, r.Numero);
  }
  const TypeDomaine semaines = ADomaine * DomaineComplet;
  TDateTime r;
  for (GE genre : ToutesLesValeurs<GE>{}) {
    for (uint32_t ressource : listes[uint8_t(genre)]) {
      const TypeModificationRessource* m = FXiModificationRessource->Contenu(
          FXiModificationRessource->NumeroArticleDeGenreModificationEtRessource(genre, ressource, AGenreModification));
      if (!m) continue;
      for (int semaine : semaines)
        if (m->DatesModification[semaine].Value > r.Value) r = m->DatesModification[semaine];
    }
  }
  return r;
}

}  // namespace kvo
