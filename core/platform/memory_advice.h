// Hints to the system about how a block of memory will be used. They change no contents and
// may be ignored: a system without the feature just leaves the block as it is.
#pragma once

#include <cstddef>

namespace corvana {

// The size of one huge page of the system.
inline constexpr std::size_t kPaginaGrande = std::size_t{2} << 20;

// Asks for the block to be backed by huge pages, so that filling a large one costs a handful
// of page faults instead of one per small page.
void AconsejarPaginasGrandes(void* bloque, std::size_t bytes) noexcept;

}  // namespace corvana
