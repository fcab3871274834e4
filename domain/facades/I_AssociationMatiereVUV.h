#pragma once
// Which subject of the base a VUV subject stands for. The VUV exchange knows
// the rules (establishment, imported links) and registers its lookup in the
// extension registry; without it the links of the shared table answer: the
// first subject linked to that VUV subject.
#include <cstdint>

#include "core/objects/DictionnaireExtensions.h"
#include "core/rtl/Interface.h"

namespace kvo {

KVO_INTERFACE(IAssociationMatiereVUV, IInterface, "{989539B7-E40E-4D76-9D66-27C808D364CF}")
  // The base subject associated with that VUV subject; 0 when none.
  virtual uint32_t NumeroMatiereAssocieeALaMatiereVUVNumero(uint32_t ANumeroMatiereVUV) = 0;
};

// Nil when the VUV exchange registered none.
inline IPtr<IAssociationMatiereVUV> GetAssociationMatiereVUV() { return ExtensionDe<IAssociationMatiereVUV>(); }

// The subject of the current base associated with that VUV subject, by the
// registered lookup, else by the shared links; 0 when none (or no base is open).
uint32_t NumeroMatiereAssocieeALaMatiereVUVNumero(uint32_t ANumeroMatiereVUV);

}  // namespace kvo
