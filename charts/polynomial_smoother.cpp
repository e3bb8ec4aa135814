/*
 * Fits a polynomial through the normal equations and evaluates it at each valid X. execute()
 * prepares the data, has construirXprimaXyXprimaY() fill x, XprimaX and beta, then inverts the
 * matrix in place. The member beta changes meaning on the way: first the sums of y times powers of
 * x, then the coefficients.
 */
#include "charts/polynomial_smoother.h"

#include <vector>

#include "core/missing_value.h"
#include "core/services/progress_window.h"
#include "texts/charts.h"

namespace corvana {

void TpolinomialSmooth::construirXprimaXyXprimaY() {
  const TStatMatrix& m = *Data;
  m.GetCol(2).CopiarEn(x);
  x.Estandarizar(true);
  const int terminos = grado + 1;
  const TvectorReal& y = m.GetCol(1);
  // Sums of the powers 0 .. 2g and of y times the powers 0 .. g, in extended precision.
  std::vector<long double> potencias(static_cast<std::size_t>(2 * grado + 1), 0.0L);
  std::vector<long double> cruzadas(static_cast<std::size_t>(terminos), 0.0L);
  for (int i = 1; i <= x.Count(); ++i) {
    const double xi = x.Getvalue(i);
    const double yi = y.Getvalue(i);
    if (!EsValido(xi) || !EsValido(yi)) continue;
    long double p = 1;
    for (std::size_t k = 0; k < potencias.size(); ++k) {
      potencias[k] += p;
      if (k < cruzadas.size()) cruzadas[k] += p * yi;
      p *= xi;
    }
  }
  XprimaX.dim(terminos, terminos);
  beta.dim(terminos);
  for (int r = 1; r <= terminos; ++r) {
    // Entry (r, c) depends only on r + c, so 2g + 1 sums fill the whole matrix: with grado 2,
    // entries (2, 3) and (3, 2) both take potencias[3].
    for (int c = 1; c <= terminos; ++c)
      XprimaX.Setvalue(r, c, static_cast<double>(potencias[static_cast<std::size_t>(r + c - 2)]));
    beta.Setvalue(r, static_cast<double>(cruzadas[static_cast<std::size_t>(r - 1)]));
  }
}

void TpolinomialSmooth::execute() {
  if (!PrepararDatos() || grado < 0) return;
  const int n = Data->GetRows();
  TBarradeProgreso barra;
  barra.setCaption(std::string(TextoDe(Texto::Suavizando)));
  barra.setMostrarCadaTantoPorciento(5);
  barra.setmax(n);
  barra.Show();
  construirXprimaXyXprimaY();
  // When the inversion reports failure, column 3 stays as PrepararDatos() left it.
  if (XprimaX.GInvertir()) {
    XprimaX.PosMultiplicarPor(beta, beta);
    TvectorReal& suavizada = Data->GetCol(3);
    for (int i = 1; i <= n; ++i) {
      const double xi = x.Getvalue(i);
      if (EsValido(xi)) {
        long double valor = 0;
        // Horner's scheme from the highest power down: coefficients 1, 2, 3 at xi = 2 give 3, then
        // 8, then 17.
        for (int r = grado + 1; r >= 1; --r) valor = valor * xi + beta.Getvalue(r);
        suavizada.Setvalue(i, static_cast<double>(valor));
      }
      barra.setposicion(i);
    }
    Data->ResetearFlags();
  }
  barra.cerrar();
}

}  // namespace corvana
