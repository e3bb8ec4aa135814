#include "core/platform/heap_reuse.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace corvana {

void ReutilizarBloquesLiberados() noexcept {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  // A block below the threshold comes from the heap, so freeing it leaves it there for reuse.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  // The heap gives its free top back only once more than this is free.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace corvana
