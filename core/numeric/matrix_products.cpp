// The products of Tmatriz: with matrices and vectors, with and without transposition, and
// the cross products of the linear models. Each reads its operands into plain arrays, sums in
// extended precision, and hands the whole result to the target at the end, so the target may
// be an operand.
#include <string>
#include <utility>
#include <vector>

#include "core/numeric/dot_products.h"
#include "core/numeric/matrix.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

// Shows the conformity message when the sizes do not match.
bool Conforman(bool conforman, IdTexto mensaje) {
  if (!conforman) Ui().Informacion(std::string(TextoDe(mensaje)));
  return conforman;
}

// Pointers to the consecutive runs of largo values in plano.
std::vector<const double*> Tramos(const std::vector<double>& plano, int cuantos, int largo) {
  std::vector<const double*> p(static_cast<std::size_t>(cuantos));
  for (std::size_t k = 0; k < p.size(); ++k)
    p[k] = plano.data() + k * static_cast<std::size_t>(largo);
  return p;
}

std::vector<double> ValoresDe(const TvectorReal& x, int n) {
  std::vector<double> v(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) v[static_cast<std::size_t>(i - 1)] = x.Getvalue(i);
  return v;
}

// The p x q products of izquierda's p runs of n values with derecha's q runs, column-major.
std::vector<double> Productos(const std::vector<double>& izquierda, int p,
                              const std::vector<double>& derecha, int q, int n,
                              bool triangulo = false) {
  std::vector<double> salida(static_cast<std::size_t>(p) * static_cast<std::size_t>(q));
  const auto izq = Tramos(izquierda, p, n);
  const auto der = Tramos(derecha, q, n);
  ProductosPunto(izq, der, static_cast<std::size_t>(n), triangulo, salida.data());
  return salida;
}

// x'A, for the filas x cols matrix whose columns lie in columnas one after another.
std::vector<double> PorLaIzquierda(const std::vector<double>& x,
                                   const std::vector<double>& columnas, int filas, int cols) {
  return Productos(x, 1, columnas, cols, filas);
}

}  // namespace

std::vector<double> Tmatriz::Plano(const ComoPlano& como) const {
  const int filas = GetRows();
  const int cols = GetColumns();
  std::vector<double> plano(static_cast<std::size_t>(filas) * static_cast<std::size_t>(cols));
  std::vector<double> relleno;
  for (int j = 1; j <= cols; ++j) {
    const double* valores = Columna(j, filas, relleno);
    const TvectorReal& columna = *columnas_[static_cast<std::size_t>(j - 1)];
    for (int i = 1; i <= filas; ++i) {
      double x = valores[i - 1];
      if (como.soloValidos && !EsValido(x)) {
        x = 0;
      } else {
        if (como.ponderar && i <= columna.Count())
          x *= columna.FrecuenciaEn(static_cast<std::size_t>(i - 1));
        if (como.pesos != nullptr) x *= como.pesos->Getvalue(i);
      }
      const auto fila = static_cast<std::size_t>(i - 1);
      const auto col = static_cast<std::size_t>(j - 1);
      plano[como.porFilas ? col + fila * static_cast<std::size_t>(cols)
                          : fila + col * static_cast<std::size_t>(filas)] = x;
    }
  }
  return plano;
}

void Tmatriz::Entregar(std::vector<double>&& valores, TvectorReal& y) {
  TvectorReal nuevo;
  nuevo.dim(static_cast<int>(valores.size()));
  nuevo.valores_ = std::move(valores);
  y = std::move(nuevo);
}

void Tmatriz::PosMultiplicarPor(const Tmatriz& b, Tmatriz& c) const {
  if (!Conforman(GetColumns() == b.GetRows(), Texto::MatricesNoConformanAB)) return;
  const int p = GetRows();
  const int q = b.GetColumns();
  c.Recibir(
      p, q,
      Productos(Plano({.porFilas = true, .ponderar = true}), p, b.Plano({}), q, GetColumns()));
}

void Tmatriz::PosMultiplicarPor(const TvectorReal& x, TvectorReal& y) const {
  PosMultiplicarPorVector(x, y);
}

void Tmatriz::PosMultiplicarPorVector(const TvectorReal& x, TvectorReal& y) const {
  if (!Conforman(GetColumns() == x.Count(), Texto::MatrizPorVectorNoConforman)) return;
  Entregar(Productos(Plano({.porFilas = true, .ponderar = true}), GetRows(),
                     ValoresDe(x, GetColumns()), 1, GetColumns()),
           y);
}

void Tmatriz::PreMultiplicarPorVector(const TvectorReal& x, TvectorReal& y) const {
  if (!Conforman(GetRows() == x.Count(), Texto::VectorPorMatrizNoConforman)) return;
  Entregar(PorLaIzquierda(ValoresDe(x, GetRows()), Plano({}), GetRows(), GetColumns()), y);
}

void Tmatriz::PosMultiplicarTranspuestaPor(const TvectorReal& x, TvectorReal& y) const {
  if (!Conforman(GetRows() == x.Count(), Texto::TranspuestaPorVectorNoConforman)) return;
  // A'x and x'A are the same sums.
  Entregar(PorLaIzquierda(ValoresDe(x, GetRows()), Plano({}), GetRows(), GetColumns()), y);
}

void Tmatriz::PosMultiplicarTranspuestaPor(const Tmatriz& b, Tmatriz& c) const {
  if (!Conforman(GetRows() == b.GetRows(), Texto::MatricesNoConformanTranspuesta)) return;
  const int p = GetColumns();
  const int q = b.GetColumns();
  c.Recibir(p, q, Productos(Plano({.ponderar = true}), p, b.Plano({}), q, GetRows()));
}

void Tmatriz::PosMultiplicarPorTranspuesta(const Tmatriz& b, Tmatriz& c) const {
  if (!Conforman(GetColumns() == b.GetColumns(), Texto::MatricesNoConformanTranspuesta)) return;
  const int p = GetRows();
  const int q = b.GetRows();
  c.Recibir(p, q,
            Productos(Plano({.porFilas = true, .ponderar = true, .soloValidos = true}), p,
                      b.Plano({.porFilas = true, .soloValidos = true}), q, GetColumns()));
}

void Tmatriz::PosMultiplicarTranspuestaPor(const Tmatriz& b, const TvectorReal& w,
                                           Tmatriz& c) const {
  if (!Conforman(GetRows() == b.GetRows(), Texto::MatricesNoConformanTranspuesta)) return;
  const int p = GetColumns();
  const int q = b.GetColumns();
  c.Recibir(p, q, Productos(Plano({.ponderar = true, .pesos = &w}), p, b.Plano({}), q, GetRows()));
}

void Tmatriz::PosMultiplicarTranspuestaPor(const TvectorReal& x, const TvectorReal& w,
                                           TvectorReal& y) const {
  if (!Conforman(GetRows() == x.Count(), Texto::MatrizYVectorNoConformanTAx)) return;
  std::vector<double> xw = ValoresDe(x, GetRows());
  for (std::size_t k = 0; k < xw.size(); ++k) xw[k] *= w.Getvalue(static_cast<int>(k) + 1);
  Entregar(PorLaIzquierda(xw, Plano({}), GetRows(), GetColumns()), y);
}

void Tmatriz::XprimaX(Tmatriz& a, const TvectorReal* w) const {
  const int n = GetColumns();
  // Each pair of columns once: a(i, j) for i <= j carries the frequencies of column j.
  std::vector<double> s = Productos(Plano({}), n, Plano({.ponderar = true, .pesos = w}), n,
                                    GetRows(), /*triangulo=*/true);
  const auto m = static_cast<std::size_t>(n);
  for (std::size_t j = 0; j < m; ++j) {
    for (std::size_t i = j + 1; i < m; ++i) s[i + m * j] = s[j + m * i];
  }
  a.Recibir(n, n, std::move(s));
  a.Fsimetrica = true;
}

void Tmatriz::XprimaMX(Tmatriz& a, const Tmatriz& m) const {
  Tmatriz t;
  PosMultiplicarTranspuestaPor(m, t);
  if (GetRows() != m.GetRows()) return;
  t.PosMultiplicarPor(*this, a);
}

}  // namespace corvana
