// TVectorEntero: the 1-based vector of integers used for index lists, group numbers and
// counts. It caches its sum and extremes, which callers ask for repeatedly while they
// walk groups; any change of content drops the caches.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvana {

class TvectorReal;

class TVectorEntero {
 public:
  int Count() const { return static_cast<int>(elementos_.size()); }
  // Clears the sorted flag and the caches.
  void Inicializar();
  // Removes every element, clears the caches and creates n elements holding 0.
  void dim(int n);
  // Raises ErrorDeIndice outside 1..Count: integers have no missing value.
  std::int32_t Getvalue(int i) const;
  // 1 <= i <= Count replaces; i > Count appends one element at the end, whatever i is.
  void Setvalue(int i, std::int32_t v);
  // The elements in order (position i at index i - 1), valid while the vector is unchanged:
  // how a reader hands a list of a million record numbers on without a call per element.
  std::span<const std::int32_t> Elementos() const { return elementos_; }
  // The content becomes these elements, with the sorted flag and the caches cleared: how a
  // list built in one pass is handed over whole.
  void Asignar(std::vector<std::int32_t> elementos);
  // Raises ErrorDeIndice outside 1..Count.
  void deleteitem(int i);
  void SetToZero() { SetTo(0); }
  void SetTo(std::int32_t v);
  // Element k (1..Count) becomes start + k - 1.
  void llenarconsecuencia(std::int32_t start);
  // 32-bit arithmetic: products that do not fit wrap around.
  void multiplicarporEscalar(std::int32_t c);
  void CopiarEn(TVectorEntero& x) const;
  void CopiarEn(TvectorReal& x) const;
  // 32-bit sum (wrapping around), cached.
  std::int32_t GetSuma() const;
  // Cached; 0 for an empty vector.
  std::int32_t maximo() const;
  std::int32_t minimo() const;
  // Sum over 1..Count of each 32-bit product (wrapping around), accumulated in 64 bits.
  // x shorter than this vector raises ErrorDeIndice.
  std::int64_t ProductoInterno(const TVectorEntero& x) const;
  // Ascending quicksort of positions lo..hi.
  void ordenar(int lo, int hi);
  // Exchanges positions i and j, so that a sort of another vector can drag this one.
  void Exchange(int i, int j);
  bool GetSorted() const { return Fsorted; }
  void Setsorted(bool b) { Fsorted = b; }

 protected:
  // Frees every element without touching the caches; dim refills at once.
  void FreeMemoria() { elementos_.clear(); }

 private:
  std::vector<std::int32_t> elementos_;

  bool Fsorted = false;
  mutable bool FMinimoCalculado = false;
  mutable bool FMaximoCalculado = false;
  mutable std::int32_t FMinimo = 0;
  mutable std::int32_t FMaximo = 0;
  mutable std::int32_t FSuma = 0;
  mutable bool FsumaCalculada = false;
};

}  // namespace corvana
