#include "stats/ecology/partial_least_squares.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/dot_products.h"

namespace corvana {

namespace {

// The long loops run over the columns' own arrays: n may be large, and every product of the
// library would first copy X into a plain array of its own.
std::vector<const double*> ColumnasPLS(const Tmatriz& m) {
  std::vector<const double*> c(static_cast<std::size_t>(m.GetColumns()));
  for (int j = 1; j <= m.GetColumns(); ++j)
    c[static_cast<std::size_t>(j - 1)] = m.Valores(j).data();
  return c;
}

// a'b of two matrices with the same rows, a.cols x b.cols, in one pass of dot products.
void CruzadoPLS(const Tmatriz& a, const Tmatriz& b, TStatMatrix& c) {
  const int p = a.GetColumns();
  const int q = b.GetColumns();
  std::vector<double> s(static_cast<std::size_t>(p) * static_cast<std::size_t>(q));
  ProductosPunto(ColumnasPLS(a), ColumnasPLS(b), static_cast<std::size_t>(a.GetRows()), false,
                 s.data());
  c.dim(p, q);
  for (int j = 1; j <= q; ++j) {
    std::span<double> destino = c.Valores(j);
    for (int i = 1; i <= p; ++i)
      destino[static_cast<std::size_t>(i - 1)] =
          s[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(p) * (j - 1)];
  }
  c.ResetearFlags();
}

// a'a, each pair of columns once.
void CruzadoSimetricoPLS(const Tmatriz& a, TStatMatrix& c) {
  const int p = a.GetColumns();
  const auto m = static_cast<std::size_t>(p);
  std::vector<double> s(m * m);
  const std::vector<const double*> columnas = ColumnasPLS(a);
  ProductosPunto(columnas, columnas, static_cast<std::size_t>(a.GetRows()), true, s.data());
  c.dim(p, p);
  for (std::size_t j = 0; j < m; ++j) {
    std::span<double> destino = c.Valores(static_cast<int>(j) + 1);
    for (std::size_t i = 0; i < m; ++i) destino[i] = i <= j ? s[i + m * j] : s[j + m * i];
  }
  c.ResetearFlags();
}

// destino = sum over the columns a of m of pesos[a] * column a.
void CombinarColumnasPLS(const Tmatriz& m, std::span<const double> pesos,
                         std::span<double> destino) {
  std::fill(destino.begin(), destino.end(), 0.0);
  for (int a = 1; a <= m.GetColumns(); ++a) {
    const double f = pesos[static_cast<std::size_t>(a - 1)];
    const std::span<const double> x = m.Valores(a);
    for (std::size_t k = 0; k < destino.size(); ++k) destino[k] += f * x[k];
  }
}

std::vector<double> ColumnaPLS(const Tmatriz& m, int j) {
  const std::span<const double> c = m.Valores(j);
  return {c.begin(), c.end()};
}

void CopiarEnColumnaPLS(Tmatriz& m, int j, std::span<const double> v) {
  std::span<double> destino = m.Valores(j);
  std::copy(v.begin(), v.end(), destino.begin());
}

double SumaDeProductosPLS(std::span<const double> a, std::span<const double> b) {
  long double s = 0;
  for (std::size_t k = 0; k < a.size(); ++k) s += static_cast<long double>(a[k]) * b[k];
  return static_cast<double>(s);
}

// A matrix of zeros.
void CerosPLS(Tmatriz& m, int filas, int columnas) {
  m.dim(filas, columnas);
  m.SetToZero();
}

}  // namespace

void TPartialLeastSquare::execute() {
  if (Algoritmo == 0) {
    PorDeflacion();
  } else if (Algoritmo == 1) {
    PorNucleo();
  }
}

void TPartialLeastSquare::PorDeflacion() {
  const int n = X.GetRows();
  const int p = X.GetColumns();
  const int m = Y.GetColumns();
  CerosPLS(W, p, NVL);
  TStatMatrix Qt;
  CerosPLS(Qt, m, NVL);
  CerosPLS(P, p, NVL);
  CerosPLS(B, NVL, NVL);
  CerosPLS(T, n, NVL);
  TStatMatrix U;
  CerosPLS(U, n, NVL);
  av.dim(NVL);

  const auto filas = static_cast<std::size_t>(n);
  std::vector<double> t(filas);
  std::vector<double> u(filas);
  std::vector<double> cargas(static_cast<std::size_t>(p));
  for (int i = 1; i <= NVL; ++i) {
    // The directions of X'Y of largest covariance between the deflated blocks.
    TStatMatrix E;
    CruzadoPLS(X, Y, E);
    E.svd();
    av.Setvalue(i, E.GetAutovalores().Getvalue(1));
    const std::vector<double> w = ColumnaPLS(E.GetAutovecX(), 1);
    const std::vector<double> q = ColumnaPLS(E.GetAutovecXprima(), 1);
    CopiarEnColumnaPLS(W, i, w);
    CopiarEnColumnaPLS(Qt, i, q);

    CombinarColumnasPLS(X, w, t);
    const double tt = SumaDeProductosPLS(t, t);
    CombinarColumnasPLS(Y, q, u);
    CopiarEnColumnaPLS(T, i, t);
    CopiarEnColumnaPLS(U, i, u);
    const double* columnaT = t.data();
    ProductosPunto(ColumnasPLS(X), std::span<const double* const>(&columnaT, 1), filas, false,
                   cargas.data());
    for (double& c : cargas) c /= tt;
    CopiarEnColumnaPLS(P, i, cargas);
    const double b = SumaDeProductosPLS(u, t) / tt;
    B.Setvalue(i, i, b);

    // X := X - t p', Y := Y - b t q', in place.
    for (int a = 1; a <= p; ++a) {
      const double f = cargas[static_cast<std::size_t>(a - 1)];
      std::span<double> x = X.Valores(a);
      for (std::size_t k = 0; k < filas; ++k) x[k] -= t[k] * f;
    }
    for (int c = 1; c <= m; ++c) {
      const double f = b * q[static_cast<std::size_t>(c - 1)];
      std::span<double> y = Y.Valores(c);
      for (std::size_t k = 0; k < filas; ++k) y[k] -= t[k] * f;
    }
  }
  X.ResetearFlags();
  Y.ResetearFlags();

  // R = W (P'W)^-: the weights of the undeflated X.
  Qt.transpuesta(Q);
  TStatMatrix PW;
  P.PosMultiplicarTranspuestaPor(W, PW);
  PW.GInvertir();
  TStatMatrix R;
  W.PosMultiplicarPor(PW, R);
  if (Metodo) {
    Metodo->MostrarMatriz("P", P);
    Metodo->MostrarMatriz("U", U);
    Metodo->MostrarMatriz("B", B);
  }
  TStatMatrix BQ;
  B.PosMultiplicarPor(Q, BQ);
  R.PosMultiplicarPor(BQ, B);
  Q.transponer();
}

void TPartialLeastSquare::PorNucleo() {
  const int p = X.GetColumns();
  const int m = Y.GetColumns();
  // Both cross products in one pass over the rows each; X and Y stay as they are.
  TStatMatrix S;
  CruzadoPLS(X, Y, S);
  TStatMatrix C;
  CruzadoSimetricoPLS(X, C);
  TStatMatrix D;
  D.SetToIdentity(p);
  CerosPLS(W, p, NVL);
  CerosPLS(P, p, NVL);
  CerosPLS(Q, m, NVL);
  av.dim(NVL);

  for (int i = 1; i <= NVL; ++i) {
    // The dominant eigenvector of S'S, the values in descending order again with their
    // vectors dragged along.
    TStatMatrix E;
    S.PosMultiplicarTranspuestaPor(S, E);
    E.svd();
    TvectorReal valores;
    E.GetAutovalores().CopiarEn(valores);
    Tmatriz vectores(E.GetAutovecX());
    valores.MultiplicarPorEscalar(-1);
    valores.OrdenarArrastrando(vectores, 1, valores.Count());
    valores.MultiplicarPorEscalar(-1);
    // The first singular value of the deflated S, as the first algorithm keeps it.
    av.Setvalue(i, std::sqrt(std::max(0.0, valores.Getvalue(1))));
    TvectorReal e;
    vectores.GetCol(1).CopiarEn(e);

    TvectorReal w;
    S.PosMultiplicarPorVector(e, w);
    TvectorReal proyectado;
    D.PosMultiplicarPorVector(w, proyectado);
    const double norma = std::sqrt(proyectado.SumaDeCuadrados());
    if (norma > 0) proyectado.MultiplicarPorEscalar(1 / norma);
    W.SetCol(i, proyectado);

    TvectorReal Cw;
    C.PosMultiplicarPorVector(proyectado, Cw);
    const double c = proyectado.ProductoPunto(Cw);
    TvectorReal carga = Cw;
    carga.MultiplicarPorEscalar(1 / c);
    P.SetCol(i, carga);
    TvectorReal q;
    S.PosMultiplicarTranspuestaPor(proyectado, q);
    q.MultiplicarPorEscalar(1 / c);
    Q.SetCol(i, q);

    // S := S - c p q', C := C - c p p', D := D - w p'.
    Tmatriz pq;
    carga.ProductoExterno(q, &pq);
    S.SumarMatriz(-c, pq);
    Tmatriz pp;
    carga.ProductoExterno(carga, &pp);
    C.SumarMatriz(-c, pp);
    Tmatriz wp;
    proyectado.ProductoExterno(carga, &wp);
    D.SumarMatriz(-1, wp);
  }

  W.PosMultiplicarPorTranspuesta(Q, B);
  // T := X W on the undeflated X, column by column over its arrays.
  const int n = X.GetRows();
  T.dim(n, NVL);
  std::vector<double> t(static_cast<std::size_t>(n));
  for (int i = 1; i <= NVL; ++i) {
    CombinarColumnasPLS(X, ColumnaPLS(W, i), t);
    CopiarEnColumnaPLS(T, i, t);
  }
  T.ResetearFlags();
}

}  // namespace corvana
