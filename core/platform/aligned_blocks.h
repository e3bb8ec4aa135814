// Large blocks taken straight from the system, aligned to their own size, for the memory
// pools that find a block's piece by masking its address.
#pragma once

#include <cstddef>

namespace corvana {

// The size and alignment of every block: one huge page of the system.
inline constexpr std::size_t kBloqueAlineado = std::size_t{2} << 20;

// A fresh block of kBloqueAlineado bytes starting at a multiple of kBloqueAlineado, advised
// for huge pages; nullptr when the system has none to give.
void* PedirBloqueAlineado() noexcept;
// Gives back a block from PedirBloqueAlineado.
void DevolverBloqueAlineado(void* bloque) noexcept;

}  // namespace corvana
