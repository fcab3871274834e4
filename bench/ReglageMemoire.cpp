// The benchmarks run with the heap set as the program sets it in main (freed
// memory kept for reuse), before any benchmark allocates.
#include "core/rtl/MemoireProgramme.h"

namespace {
const bool kMemoireReglee = (kvo::ReglerMemoireProgramme(), true);
}  // namespace
