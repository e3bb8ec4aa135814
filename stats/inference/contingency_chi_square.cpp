/*
 * Computes the association statistics of one table of counts and, when strata are given, a
 * stratified test. The caller points FrecuenciasAbsolutas at the table and calls execute, which
 * first fills the expected frequencies and gl, because kappa, both chi-squares and the
 * coefficients are derived from them. Estratificar then pools observed minus expected counts and
 * their covariances over the strata into one statistic. A coefficient or p-value that cannot be
 * computed stays missing.
 */
#include "stats/inference/contingency_chi_square.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/semidefinite_form.h"
#include "core/ui_services.h"
#include "texts/inference.h"

namespace corvana {

namespace {

// The largest number of free cells, (r - 1)(c - 1), for which the stratified test builds and
// inverts its covariance matrix.
constexpr int MaximoDeCeldasLibres = 2500;
// Normal quantile for two-sided 95% limits, applied on the logarithm of the odds ratio.
constexpr double Z975 = 1.96;

// The chi-square upper tail; missing for a statistic that is not a number.
double ColaSuperior(double x, int grados) {
  if (!std::isfinite(x)) return MissingValue;
  return 1 - ChiSquareDFunction(x, grados, 0);
}

double SumaDeFila(const TStatMatrix& t, int i) {
  double s = 0;
  for (int j = 1; j <= t.GetColumns(); ++j) s += t.Getvalue(i, j);
  return s;
}

double SumaDeColumna(const TStatMatrix& t, int j) {
  double s = 0;
  for (int i = 1; i <= t.GetRows(); ++i) s += t.Getvalue(i, j);
  return s;
}

// The sums of the Mantel-Haenszel odds ratio over the 2 x 2 strata, with the cross products
// of the variance of its logarithm.
struct SumasMantelHaenszel {
  double R = 0, S = 0, PR = 0, QS = 0, PS = 0, QR = 0;

  // Needs n above 0. The stratum 10, 5 / 4, 11 with n = 30 has P = 0.7, Q = 0.3, Rk = 110 / 30 =
  // 3.67 and Sk = 20 / 30 = 0.67; alone it gives the odds ratio R / S = 5.5.
  void Agregar(const TStatMatrix& t, double n) {
    const double a = t.Getvalue(1, 1), b = t.Getvalue(1, 2);
    const double c = t.Getvalue(2, 1), d = t.Getvalue(2, 2);
    const double P = (a + d) / n, Q = (b + c) / n;
    const double Rk = a * d / n, Sk = b * c / n;
    R += Rk;
    S += Sk;
    PR += P * Rk;
    QS += Q * Sk;
    PS += P * Sk;
    QR += Q * Rk;
  }
};

}  // namespace

double TotalDeTabla(const TStatMatrix& tabla) {
  double N = 0;
  for (int j = 1; j <= tabla.GetColumns(); ++j) N += SumaDeColumna(tabla, j);
  return N;
}

// Writes gl as well as the matrix, so every call replaces the degrees of freedom. In the table 10,
// 5 / 4, 11 cell (1, 1) expects 15 * 14 / 30 = 7, and gl is 1.
void TPruebaChiCuadrado::CalcularFrecuenciasEsperadas(const TStatMatrix& tabla,
                                                      TStatMatrix& esperadas) {
  const int r = tabla.GetRows();
  const int c = tabla.GetColumns();
  esperadas.dim(r, c);
  const double N = TotalDeTabla(tabla);
  if (r > 1 && c > 1) {
    std::vector<double> filas(static_cast<std::size_t>(r));
    for (int i = 1; i <= r; ++i) filas[i - 1] = SumaDeFila(tabla, i);
    for (int j = 1; j <= c; ++j) {
      const double columna = SumaDeColumna(tabla, j);
      for (int i = 1; i <= r; ++i) esperadas.Setvalue(i, j, filas[i - 1] * columna / N);
    }
    gl = (r - 1) * (c - 1);
  } else if (r == 1 && c > 1) {
    for (int j = 1; j <= c; ++j) esperadas.Setvalue(1, j, N / c);
    gl = c - 1;
  } else if (c == 1 && r > 1) {
    for (int i = 1; i <= r; ++i) esperadas.Setvalue(i, 1, N / r);
    gl = r - 1;
  } else {
    gl = 0;
  }
}

// Agreement is counted by position: row i and column i are taken as the same category. For 10, 5 /
// 4, 11, po = 21 / 30 = 0.7, pe = (7 + 8) / 30 = 0.5 and Kappa = 0.2 / 0.5 = 0.4. The early
// returns leave Kappa as execute reset it.
void TPruebaChiCuadrado::CalcularKappa(double N) {
  const TStatMatrix& O = *FrecuenciasAbsolutas;
  const int r = O.GetRows();
  if (r != O.GetColumns() || N <= 0) return;
  double po = 0, pe = 0;
  for (int i = 1; i <= r; ++i) {
    const double e = FrecuenciasEsperadas.Getvalue(i, i);
    if (!EsValido(e)) return;
    po += O.Getvalue(i, i);
    pe += e;
  }
  po /= N;
  pe /= N;
  // pe is 1 when all counts fall in one diagonal cell; the quotient would be 0 / 0.
  if (pe < 1) Kappa = (po - pe) / (1 - pe);
}

void TPruebaChiCuadrado::execute(std::span<const TStatMatrix* const> tablasporestrato) {
  const TStatMatrix& O = *FrecuenciasAbsolutas;
  CalcularFrecuenciasEsperadas(O, FrecuenciasEsperadas);
  EstadisticoChi = 0;
  EstadisticoG = 0;
  EstadisticoChi_p_value = EstadisticoG_p_Value = MissingValue;
  CramerContingencyCoef = PearsonContingencyCoef = Kappa = MissingValue;
  const double N = TotalDeTabla(O);
  CalcularKappa(N);
  long double chi = 0, g = 0;
  for (int j = 1; j <= O.GetColumns(); ++j) {
    for (int i = 1; i <= O.GetRows(); ++i) {
      const double o = O.Getvalue(i, j);
      const double e = FrecuenciasEsperadas.Getvalue(i, j);
      // The negated test also skips the NaN expectations of a table whose total is 0, besides the
      // 0 of an empty row or column.
      if (!(e > 0)) continue;
      chi += (o - e) * (o - e) / e;
      // An empty cell adds 0, the limit of o ln(o / e); evaluating it would give 0 times minus
      // infinity, a NaN.
      if (o > 0) g += o * std::log(o / e);
    }
  }
  EstadisticoChi = static_cast<double>(chi);
  EstadisticoG = static_cast<double>(g);
  if (EsValido(EstadisticoChi) && gl >= 1) {
    EstadisticoG *= 2;
    EstadisticoChi_p_value = ColaSuperior(EstadisticoChi, gl);
    EstadisticoG_p_Value = ColaSuperior(EstadisticoG, gl);
    if (N > 0) {
      // Cramér's V = sqrt(chi / (N (min(r, c) - 1))), 1 at complete association.
      const int m = std::min(O.GetRows(), O.GetColumns()) - 1;
      // For 10, 5 / 4, 11 the chi-square is 4.82 and m is 1, so V = sqrt(4.82 / 30) = 0.40.
      if (m >= 1) CramerContingencyCoef = std::sqrt(EstadisticoChi / (N * m));
      PearsonContingencyCoef = std::sqrt(EstadisticoChi / (N + EstadisticoChi));
    }
  }
  M2CMH = PCMH = ORMH = EELOGORMH = LIICORMH = LSICORMH = MissingValue;
  // A single entry would be the marginal table alone; two entries already mean one stratum.
  if (tablasporestrato.size() >= 2)
    Estratificar(tablasporestrato.first(tablasporestrato.size() - 1));
}

void TPruebaChiCuadrado::Estratificar(std::span<const TStatMatrix* const> estratos) {
  const int r = FrecuenciasAbsolutas->GetRows();
  const int c = FrecuenciasAbsolutas->GetColumns();
  const int q = (r - 1) * (c - 1);
  // V takes q * q doubles, 50 MB at the limit of 2500 cells. Beyond it the stratified fields stay
  // missing.
  if (q > MaximoDeCeldasLibres) {
    Ui().Informacion(std::string(TextoDe(Texto::TablaMuyGrandeParaCochranMantelHaenszel)));
    return;
  }
  if (q < 1) return;
  const auto fr = static_cast<std::size_t>(r - 1);
  const auto fc = static_cast<std::size_t>(c - 1);
  const auto nq = static_cast<std::size_t>(q);
  // The free cells are numbered column by column, u = i + (r - 1)(j - 1) from 0.
  std::vector<double> v(nq, 0.0);
  std::vector<double> V(nq * nq, 0.0);
  std::vector<double> filas(fr), columnas(fc), A(fr * fr), B(fc * fc);
  SumasMantelHaenszel mh;
  // A separate matrix keeps the main table's FrecuenciasEsperadas intact. gl is still rewritten
  // per stratum, so the strata must share the main table's shape.
  TStatMatrix esperadas;
  for (const TStatMatrix* estrato : estratos) {
    const TStatMatrix& t = *estrato;
    const double n = TotalDeTabla(t);
    // A stratum without records has no expected frequencies (0/0) and adds nothing.
    if (!(n > 0)) continue;
    CalcularFrecuenciasEsperadas(t, esperadas);
    // The last row and column are left out: with the margins fixed, their differences follow from
    // the others and would make V singular.
    for (std::size_t j = 0; j < fc; ++j) {
      columnas[j] = SumaDeColumna(t, static_cast<int>(j) + 1);
      for (std::size_t i = 0; i < fr; ++i) {
        const int fi = static_cast<int>(i) + 1, cj = static_cast<int>(j) + 1;
        v[i + fr * j] += t.Getvalue(fi, cj) - esperadas.Getvalue(fi, cj);
      }
    }
    for (std::size_t i = 0; i < fr; ++i) filas[i] = SumaDeFila(t, static_cast<int>(i) + 1);
    // The hypergeometric covariance of cells (i, j) and (i', j') factors into a row part
    // n(i.)(d(i, i') n - n(i'.)) and a column part n(.j)(d(j, j') n - n(.j')).
    for (std::size_t i2 = 0; i2 < fr; ++i2)
      for (std::size_t i = 0; i < fr; ++i)
        A[i + fr * i2] = filas[i] * ((i == i2 ? n : 0) - filas[i2]);
    for (std::size_t j2 = 0; j2 < fc; ++j2)
      for (std::size_t j = 0; j < fc; ++j)
        B[j + fc * j2] = columnas[j] * ((j == j2 ? n : 0) - columnas[j2]);
    // In a stratum of one record n - 1 is 0 and A and B are all 0, so without the floor of 1 the
    // quotient 0 / 0 would put NaN in V.
    const double divisor = n * n * std::trunc(std::max(n - 1, 1.0));
    for (std::size_t j2 = 0; j2 < fc; ++j2)
      for (std::size_t i2 = 0; i2 < fr; ++i2) {
        // V is stored by columns. For the single free cell of 10, 5 / 4, 11 it gains 15 * 15 * 14
        // * 16 / (900 * 29) = 1.93, while v gains 10 - 7 = 3.
        double* columnaV = V.data() + (i2 + fr * j2) * nq;
        for (std::size_t j = 0; j < fc; ++j) {
          const double b = B[j + fc * j2] / divisor;
          const double* a = A.data() + fr * i2;
          double* destino = columnaV + fr * j;
          for (std::size_t i = 0; i < fr; ++i) destino[i] += a[i] * b;
        }
      }
    if (t.GetRows() == 2 && t.GetColumns() == 2) mh.Agregar(t, n);
  }
  // With either sum at 0 the ratio or its logarithm is not finite. Tables larger than 2 x 2 never
  // reach Agregar, so they also stop here.
  if (mh.R > 0 && mh.S > 0) {
    ORMH = mh.R / mh.S;
    // The variance of the logarithm with the cross products of each stratum's P, Q, R and S.
    const double varianza =
        mh.PR / (2 * mh.R * mh.R) + (mh.PS + mh.QR) / (2 * mh.R * mh.S) + mh.QS / (2 * mh.S * mh.S);
    EELOGORMH = std::sqrt(varianza);
    LIICORMH = std::exp(std::log(ORMH) - Z975 * EELOGORMH);
    LSICORMH = std::exp(std::log(ORMH) + Z975 * EELOGORMH);
  }
  // A row or column level empty in every stratum leaves zeros in V, which then has no ordinary
  // inverse.
  const double m2 = FormaCuadraticaInversaGeneralizada(V, nq, v);
  if (!EsValido(m2) || !std::isfinite(m2)) return;
  M2CMH = m2;
  PCMH = ColaSuperior(M2CMH, gl);
}

}  // namespace corvana
