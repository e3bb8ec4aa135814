// A ceiling on the memory that one reader run may take through operator new, counted in the
// fuzz test program itself: an allocation that would pass it fails with std::bad_alloc and
// is remembered, so that a reader which swallows the exception is still caught.
#pragma once

#include <cstddef>

namespace corvana::prueba {

// Starts counting from what is held now; at most `bytes` more may be held at once.
void LimitarMemoria(std::size_t bytes);
// Ends the ceiling.
void LiberarLimiteDeMemoria();
// The largest request refused since LimitarMemoria, 0 when none was.
std::size_t ReservaRechazada();
// The most held at once, beyond the start, since LimitarMemoria.
std::size_t PicoDeMemoria();

}  // namespace corvana::prueba
