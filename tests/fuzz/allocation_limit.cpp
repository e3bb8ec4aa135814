// Replaces the global operator new and delete of the fuzz test program. The readers run on
// one thread, in a child process of their own; the count of bytes held is atomic all the same,
// since the test program itself may hold threads of its own.
#include "tests/fuzz/allocation_limit.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace corvana::prueba {

namespace {

// Every global new goes through Reservar and every delete through Soltar, which keep one running
// total of heap bytes held, whether or not a ceiling is set. LimitarMemoria takes that total as
// its base, and from then on Reservar refuses a request that would pass base plus limit. The
// throwing forms of new turn the refusal into std::bad_alloc, the nothrow forms return null, and
// both leave it recorded in g_rechazada.
std::atomic<std::size_t> g_vivos{0};
bool g_limitado = false;
std::size_t g_base = 0;
std::size_t g_limite = 0;
std::size_t g_pico = 0;
std::size_t g_rechazada = 0;

void* Reservar(std::size_t n, std::size_t alineacion) {
  // With 1000 bytes held at the start and a limit of 500, a request for 600 gives 1600 > 1500 and
  // is refused before malloc is reached.
  if (g_limitado && g_vivos.load(std::memory_order_relaxed) + n > g_base + g_limite) {
    if (n > g_rechazada) g_rechazada = n;
    return nullptr;
  }
  // Plain new passes alignment 0 and so takes malloc, where zero bytes become 1 because malloc(0)
  // may return null. aligned_alloc gets a multiple of the alignment: 100 bytes at 64 become 128.
  void* p = alineacion <= alignof(std::max_align_t)
                ? std::malloc(n == 0 ? 1 : n)
                : std::aligned_alloc(alineacion, (n + alineacion - 1) / alineacion * alineacion);
  if (p == nullptr) return nullptr;
  // fetch_add returns the total before the addition, so the block's size is added again.
  const std::size_t vivos =
      g_vivos.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  // Comparing before subtracting keeps the unsigned difference from wrapping when blocks older
  // than the base have been freed.
  if (g_limitado && vivos > g_base + g_pico) g_pico = vivos - g_base;
  return p;
}

void Soltar(void* p) {
  if (p == nullptr) return;
  // Subtracts the same usable size that Reservar added, read while the block still exists.
  g_vivos.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

void* ReservarOLanzar(std::size_t n, std::size_t alineacion) {
  void* p = Reservar(n, alineacion);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

void LimitarMemoria(std::size_t bytes) {
  g_base = g_vivos.load(std::memory_order_relaxed);
  g_limite = bytes;
  g_pico = 0;
  g_rechazada = 0;
  g_limitado = true;
}

// The peak and the largest refusal stay readable until the next LimitarMemoria.
void LiberarLimiteDeMemoria() { g_limitado = false; }
std::size_t ReservaRechazada() { return g_rechazada; }
std::size_t PicoDeMemoria() { return g_pico; }

}  // namespace corvana::prueba

using corvana::prueba::ReservarOLanzar;

void* operator new(std::size_t n) { return ReservarOLanzar(n, 0); }
void* operator new[](std::size_t n) { return ReservarOLanzar(n, 0); }
void* operator new(std::size_t n, std::align_val_t a) {
  return ReservarOLanzar(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return ReservarOLanzar(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return corvana::prueba::Reservar(n, 0);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return corvana::prueba::Reservar(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return corvana::prueba::Reservar(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return corvana::prueba::Reservar(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { corvana::prueba::Soltar(p); }
void operator delete[](void* p) noexcept { corvana::prueba::Soltar(p); }
// The size argument goes unused, since Soltar asks the allocator.
void operator delete(void* p, std::size_t) noexcept { corvana::prueba::Soltar(p); }
void operator delete[](void* p, std::size_t) noexcept { corvana::prueba::Soltar(p); }
void operator delete(void* p, std::align_val_t) noexcept { corvana::prueba::Soltar(p); }
void operator delete[](void* p, std::align_val_t) noexcept { corvana::prueba::Soltar(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  corvana::prueba::Soltar(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  corvana::prueba::Soltar(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { corvana::prueba::Soltar(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { corvana::prueba::Soltar(p); }
