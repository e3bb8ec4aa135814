#include "core/platform/aligned_blocks.h"

#include <cstdint>
#include <cstdlib>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define CORVANA_CON_MMAP 1
#endif

namespace corvana {

#ifdef CORVANA_CON_MMAP

void* PedirBloqueAlineado() noexcept {
  // Twice the size is mapped and the ends outside the aligned block are unmapped again.
  constexpr std::size_t kMapeo = 2 * kBloqueAlineado;
  void* mapeo = mmap(nullptr, kMapeo, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapeo == MAP_FAILED) return nullptr;
  const auto desde = reinterpret_cast<std::uintptr_t>(mapeo);
  const std::uintptr_t inicio = (desde + kBloqueAlineado - 1) / kBloqueAlineado * kBloqueAlineado;
  if (inicio > desde) munmap(mapeo, inicio - desde);
  const std::uintptr_t fin = inicio + kBloqueAlineado;
  if (desde + kMapeo > fin) munmap(reinterpret_cast<void*>(fin), desde + kMapeo - fin);
  void* bloque = reinterpret_cast<void*>(inicio);
  AconsejarPaginasGrandes(bloque, kBloqueAlineado);
  return bloque;
}

void DevolverBloqueAlineado(void* bloque) noexcept {
  if (bloque) munmap(bloque, kBloqueAlineado);
}

#else

void* PedirBloqueAlineado() noexcept {
  return std::aligned_alloc(kBloqueAlineado, kBloqueAlineado);
}

void DevolverBloqueAlineado(void* bloque) noexcept { std::free(bloque); }

#endif

}  // namespace corvana
