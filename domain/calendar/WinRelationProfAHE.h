#pragma once
// Sums of a teacher's activities outside teaching, read from the teacher's
// activity relations of the base given.
#include <cstdint>
#include <optional>

#include "core/objects/Duree.h"

namespace kvo {

class TBaseXiKVO;

// The activities of the establishment (Genre Etablissement); with
// ADepuisVUV only those taken from the national data (true) or only the
// others (false). A teacher with none answers a zero duration.
TypeDuree SommeAHE(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur,
                   std::optional<bool> ADepuisVUV = std::nullopt);
// The activities of the academy (Genre Academie): the teacher's discharge.
TypeDuree SommeDecharge(const TBaseXiKVO* ABase, uint32_t ANumeroProfesseur);

}  // namespace kvo
