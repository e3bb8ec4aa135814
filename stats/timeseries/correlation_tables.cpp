/*
 * Turns lag-indexed statistics into rows of a result document. Both table writers open with the
 * same heading routine, then append one row per lag and close the table. The coefficient table
 * takes its numbers through callbacks and its mark through a rule, so it knows nothing of the
 * series, while the portmanteau table asks the series itself.
 */
#include "stats/timeseries/correlation_tables.h"

#include <cmath>

#include "analysis/result_document.h"
#include "core/missing_value.h"
#include "core/numeric/chi_square_distribution.h"
#include "core/numeric/normal_distribution.h"
#include "core/numeric/student_t_distribution.h"
#include "stats/timeseries/time_series.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

constexpr int kGradosDeLibertadDeCoeficientes = 60;

void EncabezarTablaDeCorrelaciones(TResultado& r, const TEncabezadosDeCoeficientes& e) {
  r.SubTitle("");
  r.SubTitle(e.titulo);
  r.BeginTable();
  for (const std::string& columna : e.columnas) r.AddStr(columna);
}

// 1 - the chi-square probability of q with k degrees of freedom; missing for a missing q,
// which never reaches the distribution function (it would iterate to its limit and say so).
double PValorChiCuadrado(double q, int k) {
  return EsValido(q) ? 1 - ChiSquareDFunction(q, k, 0) : MissingValue;
}

}  // namespace

// A NaN t fails the comparison, so its mark is blank.
std::string MarcaPorTMayorQueDos(double t, double) { return std::fabs(t) > 2 ? "*" : " "; }

std::string MarcaPorPValor(double, double p) {
  // The stricter bound is tested first: p = 0.005 passes both tests and must get "**".
  if (p <= 0.01) return "**";
  if (p <= 0.05) return "*";
  return " ";
}

void TablaDeCoeficientes(TResultado& r, const TEncabezadosDeCoeficientes& encabezados, int retardos,
                         const std::function<double(int)>& coef,
                         const std::function<double(int)>& se, const TReglaDeSignificacion& regla) {
  EncabezarTablaDeCorrelaciones(r, encabezados);
  for (int k = 1; k <= retardos; ++k) {
    const double c = coef(k);
    const double e = se(k);
    const double t = c / e;
    // The t distribution is symmetric, so twice the lower tail at -|t| is the two-sided p-value;
    // |t| = 2 gives about 0.05.
    const double p = 2 * tStudentDFunction(-std::fabs(t), kGradosDeLibertadDeCoeficientes);
    r.InsertNewTableRow();
    r.AddInt(k);
    r.AddFloat(c);
    r.AddFloat(e);
    r.AddFloat(t);
    r.AddPvalue(p);
    r.AddStr(regla(t, p));
  }
  r.EndTable();
}

void TablaDePruebasDeCorrelacionSerial(TResultado& r, const TEncabezadosDeCoeficientes& encabezados,
                                       TSerieTiempo& serie, int desde, int hasta) {
  EncabezarTablaDeCorrelaciones(r, encabezados);
  const std::string separador(TextoDe(Texto::IdentifSeparador));
  for (int k = desde; k <= hasta; ++k) {
    const double bp = serie.get_BoxPierce(k);
    const double lb = serie.get_LjungBox(k);
    // A chi-square variable with k degrees of freedom has mean k and variance 2k, hence this
    // standardisation: Q = 16 at k = 8 gives (16 - 8) / 4 = 2.
    const double z = EsValido(lb) ? (lb - k) / std::sqrt(2.0 * k) : MissingValue;
    r.InsertNewTableRow();
    r.AddInt(k);
    r.AddFloat(bp);
    // The lag is printed again as the degrees of freedom of the test beside it.
    r.AddInt(k);
    r.AddPvalue(PValorChiCuadrado(bp, k));
    r.AddStr(separador);
    r.AddFloat(lb);
    r.AddInt(k);
    r.AddPvalue(PValorChiCuadrado(lb, k));
    r.AddStr(separador);
    r.AddFloat(z);
    r.AddPvalue(EsValido(z) ? 1 - NormalDFunction(z, 0, 1) : MissingValue);
  }
  r.EndTable();
}

}  // namespace corvana
