#include "core/rtl/MemoireProgramme.h"

#include <malloc.h>

namespace kvo {

void ReglerMemoireProgramme() {
  // Fixing these two also stops glibc from adjusting them on its own.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
  // The heap grows by at least 16 MB at a time: fewer system calls while a
  // large table fills.
  mallopt(M_TOP_PAD, 16 * 1024 * 1024);
}

}  // namespace kvo
