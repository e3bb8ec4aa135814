#include "core/platform/memory_advice.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace corvana {

void AconsejarPaginasGrandes(void* bloque, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  madvise(bloque, bytes, MADV_HUGEPAGE);
#else
  (void)bloque;
  (void)bytes;
#endif
}

}  // namespace corvana
