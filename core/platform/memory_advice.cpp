#include "core/platform/memory_advice.h"

#include <cstdint>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace corvana {

void AconsejarPaginasGrandes(void* bloque, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  // Only the whole huge pages inside the block can be backed by them; the advice is given
  // for those, so any block may be handed in, aligned or not.
  constexpr std::uintptr_t kPagina = kPaginaGrande;
  const auto desde = reinterpret_cast<std::uintptr_t>(bloque);
  const std::uintptr_t inicio = (desde + kPagina - 1) / kPagina * kPagina;
  const std::uintptr_t fin = (desde + bytes) / kPagina * kPagina;
  if (fin > inicio) madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_HUGEPAGE);
#else
  (void)bloque;
  (void)bytes;
#endif
}

}  // namespace corvana
