// Copies, rearrangements, element-wise arithmetic and traces of Tmatriz. Results that go to
// another matrix are built whole first, so the target may be this matrix or an operand.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numeric/matrix.h"

namespace corvana {

namespace {

std::size_t Indice(int i, int j, int filas) {
  return static_cast<std::size_t>(i - 1) +
         static_cast<std::size_t>(filas) * static_cast<std::size_t>(j - 1);
}

// The GetRows x GetColumns values of f(i, j), column-major.
template <class F>
std::vector<double> Generar(int filas, int cols, F&& f) {
  std::vector<double> v(static_cast<std::size_t>(std::max(filas, 0)) *
                        static_cast<std::size_t>(std::max(cols, 0)));
  for (int j = 1; j <= cols; ++j) {
    for (int i = 1; i <= filas; ++i) v[Indice(i, j, filas)] = f(i, j);
  }
  return v;
}

}  // namespace

// --- Copies and rearrangements -------------------------------------------------------------

void Tmatriz::CopiarEn(Tmatriz& a) const {
  if (&a == this) return;
  const int filas = GetRows();
  const int cols = GetColumns();
  if (Fsimetrica) {
    std::vector<double> v(static_cast<std::size_t>(filas) * static_cast<std::size_t>(cols),
                          MissingValue);
    for (int i = 1; i <= filas; ++i) {
      for (int j = 1; j <= std::min(i, cols); ++j) {
        const double x = Getvalue(i, j);
        v[Indice(i, j, filas)] = x;
        if (i <= cols && j <= filas) v[Indice(j, i, filas)] = x;
      }
    }
    a.Recibir(filas, cols, std::move(v));
    return;
  }
  a.dim(filas, cols);
  for (int j = 1; j <= cols; ++j) GetCol(j).CopiarEn(a.GetCol(j));
  a.ResetearFlags();
}

void Tmatriz::CopiarDesde(const Tmatriz& a) { a.CopiarEn(*this); }

void Tmatriz::transponer() {
  if (Fsimetrica) return;
  const int filas = GetRows();
  const int cols = GetColumns();
  Recibir(cols, filas, Generar(cols, filas, [this](int i, int j) { return Getvalue(j, i); }));
}

void Tmatriz::transpuesta(Tmatriz& a) const {
  const bool simetrica = Fsimetrica;
  CopiarEn(a);
  if (!simetrica) a.transponer();
}

void Tmatriz::vect(TvectorReal& v) const {
  TvectorReal apilados;
  const bool frecuencias = std::any_of(columnas_.begin(), columnas_.end(),
                                       [](const auto& c) { return !c->frecuencias_.empty(); });
  const bool casos = std::any_of(columnas_.begin(), columnas_.end(),
                                 [](const auto& c) { return !c->casos_.empty(); });
  for (const auto& c : columnas_) {
    apilados.valores_.insert(apilados.valores_.end(), c->valores_.begin(), c->valores_.end());
    for (std::size_t k = 0; k < c->valores_.size(); ++k) {
      if (frecuencias) apilados.frecuencias_.push_back(c->FrecuenciaEn(k));
      if (casos) apilados.casos_.push_back(c->CasoEn(k));
    }
  }
  apilados.Inicializar();
  v = std::move(apilados);
}

void Tmatriz::Diagonalizar(Tmatriz& a) const {
  const int n = GetRows();
  a.Recibir(n, n, Generar(n, n, [this](int i, int j) { return i == j ? Getvalue(i, i) : 0.0; }));
}

void Tmatriz::absM(Tmatriz& a) const {
  a.Recibir(GetRows(), GetColumns(), Generar(GetRows(), GetColumns(), [this](int i, int j) {
              const double x = Getvalue(i, j);
              return EsValido(x) ? std::fabs(x) : MissingValue;
            }));
}

void Tmatriz::MultiplicacionElementoPorElemento(const Tmatriz& b, Tmatriz& a) const {
  a.Recibir(GetRows(), GetColumns(), Generar(GetRows(), GetColumns(), [&](int i, int j) {
              return Getvalue(i, j) * b.Getvalue(i, j);
            }));
}

void Tmatriz::productopuntoapunto(const Tmatriz& b, Tmatriz& c) const {
  MultiplicacionElementoPorElemento(b, c);
}

void Tmatriz::ProductoKroneker(const Tmatriz& b, Tmatriz& c) const {
  const int fb = b.GetRows();
  const int cb = b.GetColumns();
  const int filas = GetRows() * fb;
  c.Recibir(filas, GetColumns() * cb, Generar(filas, GetColumns() * cb, [&](int fila, int col) {
              const int i = (fila - 1) / fb + 1;
              const int j = (col - 1) / cb + 1;
              return Getvalue(i, j) * b.Getvalue(fila - fb * (i - 1), col - cb * (j - 1));
            }));
}

// --- Arithmetic in place ---------------------------------------------------------------------

void Tmatriz::Reemplazar(const std::vector<double>& valores) {
  const auto filas = static_cast<std::size_t>(GetRows());
  for (std::size_t j = 0; j < columnas_.size(); ++j) {
    TvectorReal& c = *columnas_[j];
    if (c.valores_.size() < filas) {
      c.valores_.resize(filas);
      c.AjustarOpcionales();
    }
    std::copy_n(valores.begin() + static_cast<std::ptrdiff_t>(j * filas), filas,
                c.valores_.begin());
    c.Inicializar();
  }
  Cambio();
}

void Tmatriz::SumarMatriz(const Tmatriz& a) { SumarMatriz(1.0, a); }

void Tmatriz::RestarMatriz(const Tmatriz& a) {
  Reemplazar(Generar(GetRows(), GetColumns(),
                     [&](int i, int j) { return Getvalue(i, j) - a.Getvalue(i, j); }));
}

void Tmatriz::SumarMatriz(double c, const Tmatriz& a) {
  Reemplazar(Generar(GetRows(), GetColumns(),
                     [&](int i, int j) { return Getvalue(i, j) + c * a.Getvalue(i, j); }));
}

void Tmatriz::MultiplicarPorEscalar(double e) {
  const auto filas = static_cast<std::size_t>(GetRows());
  for (auto& c : columnas_) {
    const std::size_t n = std::min(filas, c->valores_.size());
    for (std::size_t i = 0; i < n; ++i) {
      if (EsValido(c->valores_[i])) c->valores_[i] *= e;
    }
    c->Inicializar();
  }
  // A multiple of a symmetric matrix is symmetric.
  ResetearFlags();
}

double Tmatriz::total() const {
  long double s = 0;
  for (const auto& c : columnas_) s += c->suma();
  return static_cast<double>(s);
}

double Tmatriz::Traza() const {
  if (GetRows() != GetColumns()) return MissingValue;
  long double s = 0;
  for (int i = 1; i <= GetRows(); ++i) s += Getvalue(i, i);
  return static_cast<double>(s);
}

double Tmatriz::TrazaDelProductoMatrizTranspuestaPorArgumento(const Tmatriz& y) const {
  const TvectorReal vacia;
  long double s = 0;
  for (int j = 1; j <= GetColumns(); ++j) {
    s += GetCol(j).ProductoPunto(j <= y.GetColumns() ? y.GetCol(j) : vacia);
  }
  return static_cast<double>(s);
}

double Tmatriz::TrazaDelProductoMatrizPorArgumentoTranspuesto(const Tmatriz& y) const {
  long double s = 0;
  for (int j = 1; j <= GetColumns(); ++j) {
    for (int i = 1; i <= GetRows(); ++i) {
      const double a = Getvalue(i, j);
      const double b = y.Getvalue(i, j);
      if (EsValido(a) && EsValido(b)) s += static_cast<long double>(a) * b;
    }
  }
  return static_cast<double>(s);
}

}  // namespace corvana
