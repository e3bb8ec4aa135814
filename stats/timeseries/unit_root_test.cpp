/*
 * Fits the Dickey-Fuller regression to each chosen series and writes the results as tables.
 * PruebaDeRaizUnitaria copies a column into a plain vector; RegresionDickeyFuller feeds its usable
 * rows to a QR factor, solves for the coefficients and goes back to the data for the residual
 * variance. The order constant, trend, lagged level is shared by the regressor rows, the estimates
 * and the heading positions of the report, so it must change in all three together.
 */
#include "stats/timeseries/unit_root_test.h"

#include <cmath>
#include <cstddef>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "stats/models/givens_qr.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

using LargoDF = FactorQR::Largo;

// The regressors of row t (t = 2..N): 1, t and y(t - 1), as asked for.
void FilaDickeyFuller(std::vector<LargoDF>& v, bool constante, bool tendencia, int t,
                      double anterior) {
  std::size_t k = 0;
  if (constante) v[k++] = 1;
  if (tendencia) v[k++] = t;
  v[k] = anterior;
}

bool FilaDickeyFullerValida(const std::vector<double>& y, std::size_t i) {
  return EsValido(y[i]) && EsValido(y[i - 1]);
}

}  // namespace

TRegresionDickeyFuller RegresionDickeyFuller(const std::vector<double>& y, bool constante,
                                             bool tendencia) {
  const std::size_t p = (constante ? 1 : 0) + (tendencia ? 1 : 0) + 1;
  TRegresionDickeyFuller r;
  FactorQR qr(p);
  {
    BloqueDeFilas bloque(qr);
    std::vector<LargoDF> v(p);
    for (std::size_t i = 1; i < y.size(); ++i) {
      if (!FilaDickeyFullerValida(y, i)) continue;
      // The index i is 0-based and t is 1-based, and gaps are not closed up: for y = {3, 5,
      // missing, 6, 7} the rows used are t = 2 (difference 2, level 3) and t = 5 (difference 1,
      // level 6).
      FilaDickeyFuller(v, constante, tendencia, static_cast<int>(i + 1), y[i - 1]);
      bloque.Agregar(v, static_cast<LargoDF>(y[i]) - y[i - 1]);
      ++r.filas;
    }
    bloque.Vaciar();
  }
  if (static_cast<std::size_t>(r.filas) < p || !qr.RangoCompleto()) return r;

  // b from R b = Q'Δy; the inverse of R, whose rows' sums of squares are diag((X'X)^-1).
  std::vector<LargoDF> b(p, 0);
  // Back substitution from the last unknown up; the rank check above keeps the divisors R(i, i)
  // from being zero.
  for (std::size_t i = p; i-- > 0;) {
    LargoDF s = qr.Qb(i);
    for (std::size_t j = i + 1; j < p; ++j) s -= qr.R(i, j) * b[j];
    b[i] = s / qr.R(i, i);
  }
  std::vector<LargoDF> inversa(p * p, 0);  // row-major, upper triangle
  for (std::size_t j = 0; j < p; ++j) {
    inversa[j * p + j] = 1 / qr.R(j, j);
    // Each column is solved upwards from its diagonal. With R = {2, 1; 0, 4} the entry (0, 1) is
    // -(1 * 0.25) / 2 = -0.125.
    for (std::size_t i = j; i-- > 0;) {
      LargoDF s = 0;
      for (std::size_t k = i + 1; k <= j; ++k) s += qr.R(i, k) * inversa[k * p + j];
      inversa[i * p + j] = -s / qr.R(i, i);
    }
  }

  // The residuals again from the data, for their variance about their own mean.
  std::vector<LargoDF> v(p);
  LargoDF suma = 0;
  LargoDF sumaDeCuadrados = 0;
  // The first pass only sums the residuals; the second uses their mean, which need not be zero
  // when no constant is fitted.
  for (int pasada = 0; pasada < 2; ++pasada) {
    const LargoDF media = suma / r.filas;
    for (std::size_t i = 1; i < y.size(); ++i) {
      if (!FilaDickeyFullerValida(y, i)) continue;
      FilaDickeyFuller(v, constante, tendencia, static_cast<int>(i + 1), y[i - 1]);
      LargoDF e = static_cast<LargoDF>(y[i]) - y[i - 1];
      for (std::size_t k = 0; k < p; ++k) e -= v[k] * b[k];
      if (pasada == 0)
        suma += e;
      else
        sumaDeCuadrados += (e - media) * (e - media);
    }
  }
  const LargoDF s2 = sumaDeCuadrados / (r.filas - 1);
  r.estimada = true;
  for (std::size_t i = 0; i < p; ++i) {
    LargoDF a = 0;
    // With the same R, row 0 gives 0.5² + 0.125² = 0.265625, the first diagonal element of
    // (X'X)^-1. Entries left of the diagonal are zero and skipped.
    for (std::size_t j = i; j < p; ++j) a += inversa[i * p + j] * inversa[i * p + j];
    r.estimaciones.push_back(static_cast<double>(b[i]));
    r.t.push_back(static_cast<double>(b[i] / std::sqrt(s2 * a)));
  }
  return r;
}

std::vector<std::string> EncabezadosDeRaizUnitaria() {
  // Positions 2 and 3 are not used by the report.
  const IdTexto textos[] = {Texto::RaizUnitariaPruebaDeDickeyFuller, Texto::RaizUnitariaNoUsado,
                            Texto::RaizUnitariaNoUsado,             Texto::RaizUnitariaParametro,
                            Texto::RaizUnitariaEstimacion,          Texto::RaizUnitariaEstadisticoT,
                            Texto::RaizUnitariaConstante,           Texto::RaizUnitariaTendencia,
                            Texto::RaizUnitariaRaizUnitaria};
  // The leading empty text shifts the list by one, so textos[3] lands at position 4.
  std::vector<std::string> h{std::string()};
  for (IdTexto t : textos) h.emplace_back(TextoDe(t));
  return h;
}

void PruebaDeRaizUnitaria(TOperGen& op, const std::vector<std::string>& h,
                          const TOpcionesRaizUnitaria& o) {
  TResultado& r = *op.Resultado;
  r.SubTitle(h[0]);
  if (o.dickeyFuller) r.SubTitle(h[1]);
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    r.SubTitle(op.LeerListaYEtiqueta(j - 1));
    TRegresionDickeyFuller ajuste;
    if (o.dickeyFuller) {
      const TvectorReal columna = op.ColumnaY(j);
      std::vector<double> y;
      y.reserve(static_cast<std::size_t>(columna.Count()));
      for (int i = 1; i <= columna.Count(); ++i) y.push_back(columna.Getvalue(i));
      ajuste = RegresionDickeyFuller(y, o.constante, o.tendencia);
      if (!ajuste.estimada) {
        r.Warning(std::string(TextoDe(Texto::RaizUnitariaDisenioSingular)));
        continue;
      }
    }
    r.BeginTable();
    for (int i = 4; i <= 6; ++i) r.AddStr(h[static_cast<std::size_t>(i)]);
    // Also false when the box is unchecked, as no fit was made, which leaves the header row alone.
    if (ajuste.estimada) {
      // Heading positions in the order of the estimates: with the trend alone they are {8, 9}, for
      // estimaciones[0] and [1].
      std::vector<std::size_t> filas;
      if (o.constante) filas.push_back(7);
      if (o.tendencia) filas.push_back(8);
      filas.push_back(9);
      for (std::size_t i = 0; i < filas.size(); ++i) {
        r.InsertNewTableRow();
        r.AddStr(h[filas[i]]);
        r.AddFloat(ajuste.estimaciones[i]);
        r.AddFloat(ajuste.t[i]);
      }
    }
    r.EndTable();
  }
}

}  // namespace corvana
