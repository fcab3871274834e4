#include "data/tables/Type_Rencontres.h"

namespace kvo {

TypePrioriteRencontre PrioriteRencontreDesVoeux(TypeVoeuRencontre AVoeuProfesseur, TypeVoeuRencontre AVoeuEleve) {
  using enum TypeVoeuRencontre;
  using enum TypePrioriteRencontre;
  struct TCas {
    TypeVoeuRencontre Professeur, Eleve;
    TypePrioriteRencontre Priorite;
  };
  static constexpr TCas cas[] = {{Indispensable, Indispensable, PR1}, {Indispensable, Souhaite, PR2},
                                 {Souhaite, Indispensable, PR3},      {Indispensable, Facultatif, PR4},
                                 {Facultatif, Indispensable, PR5},    {Souhaite, Souhaite, PR6},
                                 {Souhaite, Facultatif, PR7}};
  for (const TCas& c : cas)
    if (c.Professeur == AVoeuProfesseur && c.Eleve == AVoeuEleve) return c.Priorite;
  return PR8;
}

uint32_t CompacterRaisonEchecRencontre(const TypeRaisonEchecRencontre& ARaison) {
  using enum TypeGenreRaisonEchecRencontre;
  switch (ARaison.Genre) {
    case rerToutEssaye:
    case rerParIndispoCroisee:
      return uint32_t(ARaison.Genre);
    case rerParSaturation:
      return uint32_t(ARaison.Genre) | uint32_t(ARaison.GenreRessource) << 8 |
             uint32_t(ARaison.ParInterRencontres ? 1 : 0) << 16;
    default:
      return 0;
  }
}

TypeRaisonEchecRencontre DecompacterRaisonEchecRencontre(uint32_t AValeur) {
  using enum TypeGenreRaisonEchecRencontre;
  TypeRaisonEchecRencontre r;
  const uint8_t genre = uint8_t(AValeur & 0xFF);
  if (genre > uint8_t(EnumTraits<TypeGenreRaisonEchecRencontre>::High)) return r;
  r.Genre = TypeGenreRaisonEchecRencontre(genre);
  if (r.Genre == rerParSaturation) {
    r.GenreRessource = uint8_t((AValeur >> 8) & 0xFF);
    r.ParInterRencontres = (AValeur >> 16) != 0;
  }
  return r;
}

}  // namespace kvo
