// Where plotted items live. A large scatter makes its items by the million; taken one by one
// from the general heap they cost a page fault every few items on first touch and leave the
// heap so cut up that the next graph's items are slow to find. Items instead come from
// pieces of one huge page each, one run of pieces per item size: a piece hands out its
// blocks in order, takes freed ones back for reuse, and goes back to the system once its
// last block is freed (the only piece of a size with room stays, for the next item).
#pragma once

#include <cstddef>

namespace corvana::memoria_de_items {

// A block of at least `bytes` bytes aligned to 16; raises std::bad_alloc when there is none.
void* Tomar(std::size_t bytes);
// Takes back a block from Tomar of the same `bytes`; nullptr is ignored.
void Devolver(void* bloque, std::size_t bytes) noexcept;
// The pieces held from the system now.
std::size_t PiezasTomadas() noexcept;

}  // namespace corvana::memoria_de_items
