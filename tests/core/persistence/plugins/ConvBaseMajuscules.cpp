// Test converter: handles product PVH_KVO (2) version 14; the converted image
// is the original upper-cased (ASCII) and reversed.
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace {
int32_t gConversions = 0;
int32_t gLiberations = 0;
}  // namespace

extern "C" {

__attribute__((visibility("default"))) uint8_t VersionEstGeree(int32_t AProduit, int32_t AVersion, int32_t,
                                                                int32_t, int32_t) {
  return AProduit == 2 && AVersion == 14;
}

__attribute__((visibility("default"))) int32_t Convertir(const void* ABuffer, int64_t ATaille,
                                                         void** ABufferConverti, int32_t* ATailleConvertie) {
  ++gConversions;
  auto* sortie = static_cast<unsigned char*>(std::malloc(ATaille > 0 ? size_t(ATaille) : 1));
  const auto* entree = static_cast<const unsigned char*>(ABuffer);
  for (int64_t i = 0; i < ATaille; ++i) sortie[ATaille - 1 - i] = static_cast<unsigned char>(std::toupper(entree[i]));
  *ABufferConverti = sortie;
  *ATailleConvertie = int32_t(ATaille);
  return 1;
}

__attribute__((visibility("default"))) void LibererMemoire(void* ABuffer) {
  ++gLiberations;
  std::free(ABuffer);
}

__attribute__((visibility("default"))) int32_t NombreConversions() { return gConversions; }
__attribute__((visibility("default"))) int32_t NombreLiberations() { return gLiberations; }
}
