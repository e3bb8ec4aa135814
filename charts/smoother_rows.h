// The rows of a prepared smoother matrix as the methods read them (0-based, X and Y, usable
// when both are valid), and the walk through the neighbours of a row in order of distance,
// which the moving windows and the local regression share.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

// A view of the matrix's two columns over their stored arrays, without a copy: the windows
// of a million rows read them directly. A column shorter than the matrix reads as missing
// past its end, as Getvalue reads it (only then is it copied, padded). todasUtiles says that
// every row is usable, as the preparation, which reads every row anyway, finds it: the view
// does not read them again (false, which makes the walks test each row, is always safe).
class TFilasSuavizador {
 public:
  TFilasSuavizador(const TStatMatrix& datos, bool todasUtiles)
      : n_(datos.GetRows()),
        y_(Columna(datos, 1, rellenoY_)),
        x_(Columna(datos, 2, rellenoX_)),
        todasUtiles_(todasUtiles) {}
  TFilasSuavizador(const TFilasSuavizador&) = delete;
  TFilasSuavizador& operator=(const TFilasSuavizador&) = delete;

  int n() const { return n_; }
  double X(int k) const { return x_[static_cast<std::size_t>(k)]; }
  double Y(int k) const { return y_[static_cast<std::size_t>(k)]; }
  bool Util(int k) const { return EsValido(X(k)) && EsValido(Y(k)); }
  // Every row usable, as a matrix of two columns always is once prepared: the walks then
  // test no row.
  bool TodasUtiles() const { return todasUtiles_; }
  std::span<const double> X() const { return x_; }
  std::span<const double> Y() const { return y_; }
  // The numbers of valid X and of valid Y, whatever their frequencies.
  int ValidosX() const { return Validos(x_); }
  int ValidosY() const { return Validos(y_); }

 private:
  std::span<const double> Columna(const TStatMatrix& datos, int j,
                                  std::vector<double>& relleno) const {
    const std::span<const double> v = datos.Valores(j);
    if (static_cast<int>(v.size()) >= n_) return v.first(static_cast<std::size_t>(n_));
    relleno.assign(v.begin(), v.end());
    relleno.resize(static_cast<std::size_t>(n_), MissingValue);
    return relleno;
  }
  static int Validos(std::span<const double> v) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), EsValido));
  }

  int n_;
  std::vector<double> rellenoY_;
  std::vector<double> rellenoX_;
  std::span<const double> y_;
  std::span<const double> x_;
  bool todasUtiles_;
};

// On rows sorted by X, the rows lo..hi in increasing distance |x_k - x_i| from row i are the
// merge of the run to the left of i and the run to the right, each already in that order, so
// no candidate list is sorted. Row i comes first; of two rows at the same distance the left
// one enters first. Rows that are not usable are passed over. visitar(k, d, y_k) is called
// for each row in turn and returns false to end the walk.
template <bool todasUtiles, class Visitar>
void RecorrerVecinos(const TFilasSuavizador& filas, int i, int lo, int hi, Visitar&& visitar) {
  if (!visitar(i, 0.0, filas.Y(i))) return;
  const double xi = filas.X(i);
  if constexpr (todasUtiles) {
    // The same merge on the rows themselves, each side's next row the one beside the last.
    for (int izq = i - 1, der = i + 1;;) {
      const bool hayIzq = izq >= lo;
      const bool hayDer = der <= hi;
      if (hayIzq && (!hayDer || xi - filas.X(izq) <= filas.X(der) - xi)) {
        if (!visitar(izq, xi - filas.X(izq), filas.Y(izq))) return;
        --izq;
      } else if (hayDer) {
        if (!visitar(der, filas.X(der) - xi, filas.Y(der))) return;
        ++der;
      } else {
        return;
      }
    }
  }
  // The next usable row on each side with its distance and Y; past the end, no row.
  struct Siguiente {
    int k;
    double d = 0;
    double y = 0;
  };
  const auto avanzar = [&](Siguiente& s, int paso, int fin) {
    for (s.k += paso; s.k * paso <= fin * paso; s.k += paso) {
      const double x = filas.X(s.k);
      s.y = filas.Y(s.k);
      if (EsValido(x) && EsValido(s.y)) {
        s.d = paso > 0 ? x - xi : xi - x;
        return;
      }
    }
  };
  Siguiente izq{i};
  Siguiente der{i};
  avanzar(izq, -1, lo);
  avanzar(der, 1, hi);
  for (;;) {
    const bool hayIzq = izq.k >= lo;
    const bool hayDer = der.k <= hi;
    if (hayIzq && (!hayDer || izq.d <= der.d)) {
      if (!visitar(izq.k, izq.d, izq.y)) return;
      avanzar(izq, -1, lo);
    } else if (hayDer) {
      if (!visitar(der.k, der.d, der.y)) return;
      avanzar(der, 1, hi);
    } else {
      return;
    }
  }
}

// With every row usable, the walk tests none.
template <class Visitar>
void RecorrerVecinos(const TFilasSuavizador& filas, int i, int lo, int hi, Visitar&& visitar) {
  if (filas.TodasUtiles()) {
    RecorrerVecinos<true>(filas, i, lo, hi, visitar);
  } else {
    RecorrerVecinos<false>(filas, i, lo, hi, visitar);
  }
}

}  // namespace corvana
