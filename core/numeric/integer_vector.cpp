#include "core/numeric/integer_vector.h"

#include <algorithm>
#include <utility>

#include "core/numeric/list_index.h"
#include "core/numeric/quicksort.h"
#include "core/numeric/real_vector.h"

namespace corvana {

namespace {

// The low 32 bits as a signed value: what 32-bit arithmetic gives, without the undefined
// behaviour of a signed overflow.
std::int32_t Envolver32(std::int64_t x) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(x));
}

}  // namespace

void TVectorEntero::Inicializar() {
  Fsorted = false;
  FsumaCalculada = FMinimoCalculado = FMaximoCalculado = false;
}

void TVectorEntero::dim(int n) {
  FreeMemoria();
  Inicializar();
  if (n > 0) elementos_.assign(static_cast<std::size_t>(n), 0);
}

std::int32_t TVectorEntero::Getvalue(int i) const {
  if (i < 1 || i > Count()) throw ErrorDeIndice(i);
  return elementos_[static_cast<std::size_t>(i - 1)];
}

void TVectorEntero::Setvalue(int i, std::int32_t v) {
  if (i < 1) throw ErrorDeIndice(i);
  if (i > Count()) {
    elementos_.push_back(v);
  } else {
    elementos_[static_cast<std::size_t>(i - 1)] = v;
  }
  Inicializar();
}

void TVectorEntero::Asignar(std::vector<std::int32_t> elementos) {
  elementos_ = std::move(elementos);
  Inicializar();
}

void TVectorEntero::deleteitem(int i) {
  if (i < 1 || i > Count()) throw ErrorDeIndice(i);
  elementos_.erase(elementos_.begin() + (i - 1));
  // The sum and the extremes of the old content would be wrong now.
  Inicializar();
}

void TVectorEntero::SetTo(std::int32_t v) {
  std::fill(elementos_.begin(), elementos_.end(), v);
  Inicializar();
}

void TVectorEntero::llenarconsecuencia(std::int32_t start) {
  for (std::size_t k = 0; k < elementos_.size(); ++k) {
    elementos_[k] = Envolver32(start + static_cast<std::int64_t>(k));
  }
  Inicializar();
}

void TVectorEntero::multiplicarporEscalar(std::int32_t c) {
  for (std::int32_t& x : elementos_) x = Envolver32(static_cast<std::int64_t>(x) * c);
  Inicializar();
}

void TVectorEntero::CopiarEn(TVectorEntero& x) const {
  if (&x == this) return;
  x.Inicializar();
  x.elementos_ = elementos_;
}

void TVectorEntero::CopiarEn(TvectorReal& x) const {
  x.dim(Count());
  for (int i = 1; i <= Count(); ++i) x.Setvalue(i, elementos_[static_cast<std::size_t>(i - 1)]);
}

std::int32_t TVectorEntero::GetSuma() const {
  if (!FsumaCalculada) {
    std::int64_t s = 0;
    for (const std::int32_t x : elementos_) s += x;
    // Wrapping once at the end gives the same low 32 bits as wrapping every addition.
    FSuma = Envolver32(s);
    FsumaCalculada = true;
  }
  return FSuma;
}

std::int32_t TVectorEntero::maximo() const {
  if (!FMaximoCalculado) {
    FMaximo = elementos_.empty() ? 0 : *std::max_element(elementos_.begin(), elementos_.end());
    FMaximoCalculado = true;
  }
  return FMaximo;
}

std::int32_t TVectorEntero::minimo() const {
  if (!FMinimoCalculado) {
    FMinimo = elementos_.empty() ? 0 : *std::min_element(elementos_.begin(), elementos_.end());
    FMinimoCalculado = true;
  }
  return FMinimo;
}

std::int64_t TVectorEntero::ProductoInterno(const TVectorEntero& x) const {
  std::int64_t s = 0;
  for (int i = 1; i <= Count(); ++i) {
    s += Envolver32(static_cast<std::int64_t>(elementos_[static_cast<std::size_t>(i - 1)]) *
                    x.Getvalue(i));
  }
  return s;
}

void TVectorEntero::ordenar(int lo, int hi) {
  if (lo < hi) {
    if (lo < 1) throw ErrorDeIndice(lo);
    if (hi > Count()) throw ErrorDeIndice(hi);
    OrdenarRapido(
        lo, hi, [this](int i) { return elementos_[static_cast<std::size_t>(i - 1)]; },
        [this](int i, int j) {
          std::swap(elementos_[static_cast<std::size_t>(i - 1)],
                    elementos_[static_cast<std::size_t>(j - 1)]);
        });
  }
  // Only a sort of the whole vector makes the whole vector ordered, as for real vectors.
  if (lo <= 1 && hi >= Count()) Fsorted = true;
}

void TVectorEntero::Exchange(int i, int j) {
  if (i < 1 || i > Count()) throw ErrorDeIndice(i);
  if (j < 1 || j > Count()) throw ErrorDeIndice(j);
  std::swap(elementos_[static_cast<std::size_t>(i - 1)],
            elementos_[static_cast<std::size_t>(j - 1)]);
  Fsorted = false;
}

}  // namespace corvana
