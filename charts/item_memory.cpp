#include "charts/item_memory.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#include "core/platform/aligned_blocks.h"

namespace corvana::memoria_de_items {

namespace {

constexpr std::size_t kGrano = 16;
// Larger blocks come from the general heap: no item is near this size.
constexpr std::size_t kMayorBloque = 4096;
constexpr std::size_t kTamanios = kMayorBloque / kGrano + 1;

// The head of a piece, at its start; its blocks follow.
struct Pieza {
  // Neighbours in the list of pieces of its size that have room, which it is in exactly
  // while it has room.
  Pieza* anterior = nullptr;
  Pieza* siguiente = nullptr;
  // Freed blocks, each holding the next one in its first bytes.
  void* libres = nullptr;
  // The first block never handed out.
  char* proximo = nullptr;
  std::size_t enUso = 0;
  // The size of its blocks, in grains.
  std::size_t granos = 0;
};
constexpr std::size_t kCabecera = (sizeof(Pieza) + kGrano - 1) / kGrano * kGrano;

// The size of a block, in grains; an empty one takes a grain.
std::size_t GranosDe(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kGrano - 1) / kGrano; }

struct Estado {
  std::mutex cerrojo;
  // Per block size (in grains), the pieces with room, the one to take from first.
  std::array<Pieza*, kTamanios> conLugar{};
  std::size_t piezas = 0;
};

// Never destroyed: items of graphs held in globals are freed after static destruction begins.
Estado& Estado_() {
  static Estado* const estado = new Estado;
  return *estado;
}

Pieza* PiezaDe(void* bloque) {
  return reinterpret_cast<Pieza*>(reinterpret_cast<std::uintptr_t>(bloque) &
                                  ~(std::uintptr_t{kBloqueAlineado} - 1));
}

bool TieneLugar(const Pieza& p) {
  const char* fin = reinterpret_cast<const char*>(&p) + kBloqueAlineado;
  return p.libres != nullptr ||
         static_cast<std::size_t>(fin - p.proximo) >= p.granos * kGrano;
}

void Enlazar(Estado& e, Pieza& p) {
  Pieza*& cabeza = e.conLugar[p.granos];
  p.anterior = nullptr;
  p.siguiente = cabeza;
  if (cabeza) cabeza->anterior = &p;
  cabeza = &p;
}

void Desenlazar(Estado& e, Pieza& p) {
  if (p.anterior)
    p.anterior->siguiente = p.siguiente;
  else
    e.conLugar[p.granos] = p.siguiente;
  if (p.siguiente) p.siguiente->anterior = p.anterior;
  p.anterior = p.siguiente = nullptr;
}

// Every block handed out again from the start, as in a fresh piece.
void Vaciar(Pieza& p) {
  p.libres = nullptr;
  p.proximo = reinterpret_cast<char*>(&p) + kCabecera;
}

Pieza* PiezaNueva(Estado& e, std::size_t granos) {
  void* memoria = PedirBloqueAlineado();
  if (!memoria) return nullptr;
  auto* p = new (memoria) Pieza;
  p->granos = granos;
  Vaciar(*p);
  ++e.piezas;
  Enlazar(e, *p);
  return p;
}

}  // namespace

void* Tomar(std::size_t bytes) {
  if (bytes > kMayorBloque) return ::operator new(bytes);
  const std::size_t granos = GranosDe(bytes);
  Estado& e = Estado_();
  const std::lock_guard<std::mutex> cerrado(e.cerrojo);
  Pieza* p = e.conLugar[granos];
  if (!p && !(p = PiezaNueva(e, granos))) throw std::bad_alloc();
  void* bloque;
  if (p->libres) {
    bloque = p->libres;
    p->libres = *static_cast<void**>(bloque);
  } else {
    bloque = p->proximo;
    p->proximo += granos * kGrano;
  }
  ++p->enUso;
  if (!TieneLugar(*p)) Desenlazar(e, *p);
  return bloque;
}

void Devolver(void* bloque, std::size_t bytes) noexcept {
  if (!bloque) return;
  if (bytes > kMayorBloque) {
    ::operator delete(bloque);
    return;
  }
  Estado& e = Estado_();
  const std::lock_guard<std::mutex> cerrado(e.cerrojo);
  Pieza& p = *PiezaDe(bloque);
  const bool llena = !TieneLugar(p);
  *static_cast<void**>(bloque) = p.libres;
  p.libres = bloque;
  if (llena) Enlazar(e, p);
  if (--p.enUso > 0) return;
  // An empty piece goes back unless it is the only one of its size with room.
  if (p.anterior || p.siguiente) {
    Desenlazar(e, p);
    --e.piezas;
    p.~Pieza();
    DevolverBloqueAlineado(&p);
  } else {
    Vaciar(p);
  }
}

std::size_t PiezasTomadas() noexcept {
  Estado& e = Estado_();
  const std::lock_guard<std::mutex> cerrado(e.cerrojo);
  return e.piezas;
}

}  // namespace corvana::memoria_de_items
