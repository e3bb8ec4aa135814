// The rows of a prepared smoother matrix as the methods read them (0-based, X and Y, usable
// when both are valid), and the walk through the neighbours of a row in order of distance,
// which the moving windows and the local regression share.
#pragma once

#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

// A view of the matrix's two columns, without a copy: for a million rows a copy costs more
// than the calls through the columns it would save.
class TFilasSuavizador {
 public:
  explicit TFilasSuavizador(const TStatMatrix& datos)
      : y_(datos.GetCol(1)), x_(datos.GetCol(2)), n_(datos.GetRows()) {}
  int n() const { return n_; }
  double X(int k) const { return x_.Getvalue(k + 1); }
  double Y(int k) const { return y_.Getvalue(k + 1); }
  bool Util(int k) const { return EsValido(X(k)) && EsValido(Y(k)); }
  // The numbers of valid X and of valid Y, whatever their frequencies.
  int ValidosX() const { return Validos(x_); }
  int ValidosY() const { return Validos(y_); }

 private:
  int Validos(const TvectorReal& v) const {
    int validos = 0;
    for (int k = 1; k <= n_; ++k) validos += EsValido(v.Getvalue(k));
    return validos;
  }

  const TvectorReal& y_;
  const TvectorReal& x_;
  int n_;
};

// On rows sorted by X, the rows lo..hi in increasing distance |x_k - x_i| from row i are the
// merge of the run to the left of i and the run to the right, each already in that order, so
// no candidate list is sorted. Row i comes first; of two rows at the same distance the left
// one enters first. Rows that are not usable are passed over. visitar(k, d, y_k) is called
// for each row in turn and returns false to end the walk.
template <class Visitar>
void RecorrerVecinos(const TFilasSuavizador& filas, int i, int lo, int hi, Visitar&& visitar) {
  if (!visitar(i, 0.0, filas.Y(i))) return;
  const double xi = filas.X(i);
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

}  // namespace corvana
