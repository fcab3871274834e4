#pragma once
// References between stored tables: an article number in memory, the
// referenced article's ident in the file. Every stored table converts its
// references with these two routines, which never stop a reading or a
// writing: an unresolved reference gives 0 (or the default) and adds a
// warning to the article's error, the article being read or written all the
// same.
//
//   n = IdentEnNumeroAvecErreur(civilites, ident, false, 0, false, erreurArticle, personnes);
//
// Error tree, under a warning made on first use (an existing AErreur takes
// the child directly):
//   "Erreur conversion déserialisation TXiPersonne"
//     "Article inexistant TXiCivilite - IDENT = 12"
// and on writing "Erreur conversion sérialisation %s" / "... - Numero = %d".
#include <cstdint>

#include "core/objects/Resultat.h"

namespace kvo {

class TXiClientServeur_;

// AIdent known to ATable: its number. 0 and not AObligatoire: 0, no error.
// Otherwise ADefaut when AAvecDefaut, else 0 and the error. ATableAppelante
// (the table being read) names the parent error; nil tables answer as an
// unknown ident.
uint32_t IdentEnNumeroAvecErreur(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, uint32_t ADefaut,
                                 bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableAppelante);
// The mirror on writing: an existing article's ident, ADefaut or 0 otherwise.
uint32_t NumeroEnIdentAvecErreur(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, uint32_t ADefaut,
                                 bool AAvecDefaut, IPtr<IErreur>& AErreur, TXiClientServeur_* ATableAppelante);

// The names the timetable tables use for the same two routines.
inline uint32_t ConvertirIdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                       uint32_t ADefaut, bool AAvecDefaut, IPtr<IErreur>& AErreur,
                                       TXiClientServeur_* ATableAppelante) {
  return IdentEnNumeroAvecErreur(ATable, AIdent, AObligatoire, ADefaut, AAvecDefaut, AErreur, ATableAppelante);
}
inline uint32_t ConvertirNumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                                       uint32_t ADefaut, bool AAvecDefaut, IPtr<IErreur>& AErreur,
                                       TXiClientServeur_* ATableAppelante) {
  return NumeroEnIdentAvecErreur(ATable, ANumero, AObligatoire, ADefaut, AAvecDefaut, AErreur, ATableAppelante);
}

}  // namespace kvo
