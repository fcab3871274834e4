#pragma once
// Per-kind containers of resource numbers (one list or set per kind of
// resource) and the cursor that walks the (kind, number) pairs of the sets,
// kind by kind, each kind ascending.
#include <cstdint>

#include "core/containers/EnsembleCardinal.h"
#include "core/containers/ListeCardinal.h"
#include "core/containers/TypeGenreRessource.h"
#include "core/rtl/Enums.h"

namespace kvo {

using TypeListesRessources = TEnumArray<TypeGenreRessource, ListeCardinal>;
using TypeEnsemblesRessources = TEnumArray<TypeGenreRessource, EnsembleCardinal>;

struct TypeEnumEnsembleRessources {
  TypeEnsemblesRessources FEns;
  TypeGenreRessource FGenre = TypeGenreRessource::Professeur;
  int32_t FIdx = -1;
};

inline void ViderEnsemblesRessources(TypeEnsemblesRessources& AEnsembles) {
  for (EnsembleCardinal& e : AEnsembles.Elements) e.Clear();
}
inline void ViderListesRessources(TypeListesRessources& AListes) {
  for (ListeCardinal& l : AListes.Elements) l.Clear();
}
inline int32_t NombreTotalRessources(const TypeEnsemblesRessources& AEnsembles) {
  int32_t n = 0;
  for (const EnsembleCardinal& e : AEnsembles.Elements) n += e.Count();
  return n;
}
inline void InitialiserEnumEnsembleRessources(TypeEnumEnsembleRessources& AEnum, const TypeEnsemblesRessources& AEns) {
  AEnum.FEns = AEns;
  AEnum.FGenre = TypeGenreRessource::Professeur;
  AEnum.FIdx = -1;
}
inline TypeGenreRessourceEtNumero EnumEnsembleRessourcesCourant(const TypeEnumEnsembleRessources& AEnum) {
  return {AEnum.FGenre, AEnum.FEns[AEnum.FGenre].GetItem(AEnum.FIdx)};
}
inline void CopierEnumEnsembleRessources(const TypeEnumEnsembleRessources& ASource, TypeEnumEnsembleRessources& ACible) {
  ACible = ASource;
}
// True while a pair is current.
inline bool EnumEnsembleRessourcesSuivant(TypeEnumEnsembleRessources& AEnum) {
  ++AEnum.FIdx;
  while (AEnum.FGenre < TypeGenreRessource::Salle && AEnum.FIdx >= AEnum.FEns[AEnum.FGenre].Count()) {
    AEnum.FIdx = 0;
    AEnum.FGenre = EnumTraits<TypeGenreRessource>::Succ(AEnum.FGenre);
  }
  return AEnum.FIdx < AEnum.FEns[AEnum.FGenre].Count();
}

}  // namespace kvo
