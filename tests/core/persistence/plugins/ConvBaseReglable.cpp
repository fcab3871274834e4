// Test converter that handles PVH_KVO version 14 and then misbehaves as the
// test asks (DefinirComportement): refuses, or claims success with a nil
// image, a negative, zero or oversized size. Every image it hands out is a
// real allocation, so that a missing LibererMemoire shows as a leak too.
#include <cstdint>
#include <cstdlib>

namespace {
int32_t gComportement = 0;
int32_t gConversions = 0;
int32_t gLiberations = 0;
}  // namespace

extern "C" {

// 0 refuses (an image allocated all the same), 1 nil image, 2 negative size,
// 3 zero size, 4 seventeen times the original, 5 the original unchanged.
__attribute__((visibility("default"))) void DefinirComportement(int32_t AComportement) {
  gComportement = AComportement;
}

__attribute__((visibility("default"))) uint8_t VersionEstGeree(int32_t AProduit, int32_t AVersion, int32_t,
                                                                int32_t, int32_t) {
  return AProduit == 2 && AVersion == 14;
}

__attribute__((visibility("default"))) int32_t Convertir(const void* ABuffer, int64_t ATaille,
                                                         void** ABufferConverti, int32_t* ATailleConvertie) {
  ++gConversions;
  const auto* entree = static_cast<const unsigned char*>(ABuffer);
  auto* copie = static_cast<unsigned char*>(std::malloc(size_t(ATaille) * 17 + 1));
  for (int64_t i = 0; i < ATaille * 17; ++i) copie[i] = entree[i % ATaille];
  *ABufferConverti = copie;
  *ATailleConvertie = int32_t(ATaille);
  switch (gComportement) {
    case 0: return 0;
    case 1:
      std::free(copie);
      *ABufferConverti = nullptr;
      return 1;
    case 2: *ATailleConvertie = -5; return 1;
    case 3: *ATailleConvertie = 0; return 1;
    case 4: *ATailleConvertie = int32_t(ATaille * 17); return 1;
    default: return 1;
  }
}

__attribute__((visibility("default"))) void LibererMemoire(void* ABuffer) {
  ++gLiberations;
  std::free(ABuffer);
}

__attribute__((visibility("default"))) int32_t NombreConversions() { return gConversions; }
__attribute__((visibility("default"))) int32_t NombreLiberations() { return gLiberations; }
}
