#pragma once
// Raw memory blocks that are always zero-filled when obtained or grown, and
// the two trace points that mark a traced section (empty in this build).
#include <QString>
#include <cstdint>

namespace kvo {

// A zero-filled block of ATaille bytes; nil for 0 (or a negative size).
void* AllouerBlocZero(int32_t ATaille);
// Moves ABloc to a new zero-filled block of ANouvelleTaille bytes holding the
// first min(old, new) bytes of the old one, frees the old one and answers the
// new one (also stored in ABloc). Nothing happens when the sizes are equal.
void* ReallouerBlocZero(void*& ABloc, int32_t AAncienneTaille, int32_t ANouvelleTaille);
// Frees the block and clears the reference.
void LibererBloc(void*& ABloc, int32_t ATaille = 0);

void TraceDebut(const QString& ATexte, int32_t ANiveau);
void TraceFin(const QString& ATexte, int32_t ANiveau);

}  // namespace kvo
