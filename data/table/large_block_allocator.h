// The allocator of a table column's cells: a block of a large table (2 MiB and more) is
// taken in whole huge pages and the system is asked to back it with them. A column of a
// million cells then costs a handful of page faults instead of thousands, which is most of
// the time spent making the columns of a large table. Smaller blocks are ordinary ones.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

#include "core/platform/memory_advice.h"

namespace corvana {

template <class T>
class AsignadorDeBloquesGrandes {
 public:
  using value_type = T;

  AsignadorDeBloquesGrandes() noexcept = default;
  template <class U>
  AsignadorDeBloquesGrandes(const AsignadorDeBloquesGrandes<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kPaginaGrande) return std::allocator<T>().allocate(n);
    const std::size_t entero = Redondeado(bytes);
    void* p = ::operator new (entero, std::align_val_t{kPaginaGrande});
    // Only advice: where the system has no huge pages the block is an ordinary one.
    AconsejarPaginasGrandes(p, entero);
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < kPaginaGrande)
      std::allocator<T>().deallocate(p, n);
    else
      ::operator delete (p, std::align_val_t{kPaginaGrande});
  }

  friend bool operator==(const AsignadorDeBloquesGrandes&,
                         const AsignadorDeBloquesGrandes&) noexcept {
    return true;
  }

 private:
  static std::size_t Redondeado(std::size_t bytes) {
    return (bytes + kPaginaGrande - 1) / kPaginaGrande * kPaginaGrande;
  }
};

}  // namespace corvana
