// An ordered list of texts, each of which may carry an owned object: the shape shared by a
// table's columns (cell texts with their colours), its row flags (with the row colours) and
// its column list (labels with their columns). A list of many short texts (a column's
// cells, the row flags) keeps them as TextoCompacto, half the size of a std::string; it
// then takes and gives its texts as views. A large list's texts lie in huge pages.
#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/table/compact_text.h"
#include "data/table/large_block_allocator.h"

namespace corvana {

// A value never handed out before, from one counter for the whole program; never 0.
inline std::uint64_t NuevoSelloDeContenido() {
  static std::atomic<std::uint64_t> contador{0};
  return contador.fetch_add(1, std::memory_order_relaxed) + 1;
}

template <class T, class Texto = std::string>
class ListaDeTextos {
  static constexpr bool kCompacta = std::is_same_v<Texto, TextoCompacto>;

 public:
  ListaDeTextos() = default;
  // A moved list takes its stamp along with its items; the emptied one gets a fresh stamp.
  ListaDeTextos(ListaDeTextos&& otra) noexcept
      : textos_(std::move(otra.textos_)),
        objetos_(std::move(otra.objetos_)),
        sello_(otra.sello_.load(std::memory_order_relaxed)) {
    otra.Cambiado();
  }
  ListaDeTextos& operator=(ListaDeTextos&& otra) noexcept {
    if (this != &otra) {
      textos_ = std::move(otra.textos_);
      objetos_ = std::move(otra.objetos_);
      sello_.store(otra.sello_.load(std::memory_order_relaxed), std::memory_order_relaxed);
      otra.Cambiado();
    }
    return *this;
  }
  friend void swap(ListaDeTextos& a, ListaDeTextos& b) noexcept {
    a.textos_.swap(b.textos_);
    a.objetos_.swap(b.objetos_);
    const std::uint64_t s = a.sello_.load(std::memory_order_relaxed);
    a.sello_.store(b.sello_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    b.sello_.store(s, std::memory_order_relaxed);
  }

  // A stamp of the texts: two reads that give the same stamp saw the same texts, so what was
  // worked out from the texts under one stamp still holds under it. Every change of the list
  // (every non-const member) retires its stamp; the next one is drawn here, when asked, so
  // that writing a million cells does not touch the shared counter a million times. Safe to
  // call from several threads at once (they all get the same stamp), not during a change.
  std::uint64_t Sello() const {
    std::uint64_t s = sello_.load(std::memory_order_acquire);
    if (s != 0) return s;
    const std::uint64_t nuevo = NuevoSelloDeContenido();
    return sello_.compare_exchange_strong(s, nuevo, std::memory_order_acq_rel) ? nuevo : s;
  }

  // What a text is handed in as and read out as. A view read from a compact list stays
  // valid while its own item is neither written nor moved: writing another item does not
  // move it, inserting or deleting items may.
  using TextoDado = std::conditional_t<kCompacta, std::string_view, std::string>;
  using TextoLeido = std::conditional_t<kCompacta, std::string_view, const std::string&>;

  int Count() const { return static_cast<int>(textos_.size()); }

  TextoLeido Strings(int i) const { return textos_[Indice(i)]; }
  void SetString(int i, TextoDado texto) {
    Cambiado();
    textos_[Indice(i)] = std::move(texto);
  }

  // The object attached to item i, or none.
  T* Objeto(int i) const {
    const auto k = Indice(i);
    return objetos_.empty() ? nullptr : objetos_[k].get();
  }
  // Attaches an object to item i, freeing the one it had.
  void FijarObjeto(int i, std::unique_ptr<T> objeto) {
    Cambiado();
    const auto k = Indice(i);
    if (objetos_.empty()) {
      if (!objeto) return;
      objetos_.resize(textos_.size());
    }
    objetos_[k] = std::move(objeto);
  }

  void Add(TextoDado texto, std::unique_ptr<T> objeto = nullptr) {
    Insert(Count(), std::move(texto), std::move(objeto));
  }
  void Insert(int i, TextoDado texto, std::unique_ptr<T> objeto = nullptr) {
    assert(i >= 0 && i <= Count());
    Cambiado();
    textos_.emplace(textos_.begin() + i, std::move(texto));
    if (!objetos_.empty() || objeto) {
      objetos_.resize(textos_.size() - 1);
      objetos_.insert(objetos_.begin() + i, std::move(objeto));
    }
  }
  // Removes n items from i on; the later items move up in one shift, so deleting a block
  // of rows costs one pass over a column, not one per row.
  void EliminarTramo(int i, int n) {
    assert(i >= 0 && n >= 0 && i + n <= Count());
    Cambiado();
    textos_.erase(textos_.begin() + i, textos_.begin() + i + n);
    if (!objetos_.empty()) objetos_.erase(objetos_.begin() + i, objetos_.begin() + i + n);
  }
  void Delete(int i) { EliminarTramo(i, 1); }
  // Inserts n items holding the text, without objects, at i, in one shift.
  void InsertarTramo(int i, int n, std::string_view texto) {
    assert(i >= 0 && n >= 0 && i <= Count());
    Cambiado();
    // Empty texts at the end are made in place: a new column of a large table gets its
    // million cells without copying one.
    if (i == Count() && texto.empty())
      textos_.resize(textos_.size() + static_cast<std::size_t>(n));
    else
      textos_.insert(textos_.begin() + i, static_cast<std::size_t>(n), Texto(texto));
    if (!objetos_.empty()) {
      std::vector<std::unique_ptr<T>> vacios(static_cast<std::size_t>(n));
      objetos_.insert(objetos_.begin() + i, std::make_move_iterator(vacios.begin()),
                      std::make_move_iterator(vacios.end()));
    }
  }
  // Keeps, in order, the items whose flag is set (one flag per item), in one pass.
  void Conservar(const std::vector<bool>& conservar) {
    assert(conservar.size() == textos_.size());
    Cambiado();
    std::size_t k = 0;
    for (std::size_t i = 0; i < textos_.size(); ++i) {
      if (!conservar[i]) continue;
      if (k != i) {
        textos_[k] = std::move(textos_[i]);
        if (!objetos_.empty()) objetos_[k] = std::move(objetos_[i]);
      }
      ++k;
    }
    textos_.resize(k);
    if (!objetos_.empty()) objetos_.resize(k);
  }
  // Exchanges items i and k with their objects.
  void Exchange(int i, int k) {
    Cambiado();
    std::swap(textos_[Indice(i)], textos_[Indice(k)]);
    if (!objetos_.empty()) std::swap(objetos_[Indice(i)], objetos_[Indice(k)]);
  }
  // Moves item `desde` to position `hasta`; the items between shift by one.
  void Move(int desde, int hasta) {
    Cambiado();
    const auto rotar = [&](auto& v) {
      const auto a = v.begin() + static_cast<std::ptrdiff_t>(Indice(desde));
      const auto b = v.begin() + static_cast<std::ptrdiff_t>(Indice(hasta));
      if (a < b)
        std::rotate(a, a + 1, b + 1);
      else
        std::rotate(b, a, a + 1);
    };
    rotar(textos_);
    if (!objetos_.empty()) rotar(objetos_);
  }
  void Clear() {
    Cambiado();
    textos_.clear();
    objetos_.clear();
  }

 private:
  // Retires the stamp. Changes never run beside reads, so a plain store is enough.
  void Cambiado() { sello_.store(0, std::memory_order_relaxed); }

  std::size_t Indice(int i) const {
    assert(i >= 0 && i < Count());
    return static_cast<std::size_t>(i);
  }

  std::vector<Texto, AsignadorDeBloquesGrandes<Texto>> textos_;
  // Empty while no item has an object, so plain lists of texts (cells without colours, the
  // usual case) cost nothing more than their texts.
  std::vector<std::unique_ptr<T>> objetos_;
  // 0 while no stamp has been drawn since the last change.
  mutable std::atomic<std::uint64_t> sello_{0};
};

}  // namespace corvana
