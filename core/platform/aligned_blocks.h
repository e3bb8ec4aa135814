// Large blocks taken straight from the system, aligned to their own size, for the memory
// pools that find a block's piece by masking its address. They come from the system rather
// than from the heap so that a block given back leaves the program's memory at once.
#pragma once

#include <cstddef>

#include "core/platform/memory_advice.h"

namespace corvana {

// The size and alignment of every block: one huge page of the system.
inline constexpr std::size_t kBloqueAlineado = kPaginaGrande;

// A fresh block of kBloqueAlineado bytes starting at a multiple of kBloqueAlineado, advised
// for huge pages; nullptr when the system has none to give.
void* PedirBloqueAlineado() noexcept;
// Gives back a block from PedirBloqueAlineado.
void DevolverBloqueAlineado(void* bloque) noexcept;

}  // namespace corvana
