// Test converter without VersionEstGeree: must never be used.
#include <cstdint>
#include <cstdlib>

namespace {
int32_t gConversions = 0;
}

extern "C" {

__attribute__((visibility("default"))) int32_t Convertir(const void*, int64_t, void** ABufferConverti,
                                                         int32_t* ATailleConvertie) {
  ++gConversions;
  *ABufferConverti = nullptr;
  *ATailleConvertie = 0;
  return 1;
}

__attribute__((visibility("default"))) void LibererMemoire(void* ABuffer) { std::free(ABuffer); }

__attribute__((visibility("default"))) int32_t NombreConversions() { return gConversions; }
}
