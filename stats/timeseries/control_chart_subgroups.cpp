#include "stats/timeseries/control_chart_subgroups.h"

#include <algorithm>

#include "analysis/analysis_operator.h"

namespace corvana {

std::vector<TvectorReal> ObservacionesDeSubgrupos(const TOperGen& op) {
  std::vector<TvectorReal> columnas;
  columnas.reserve(static_cast<std::size_t>(op.ListaY.Count()));
  for (int j = 1; j <= op.ListaY.Count(); ++j) columnas.push_back(op.ColumnaY(j));
  return columnas;
}

TSubgrupoDeControl SubgrupoDeControl(const std::vector<TvectorReal>& observaciones, int i) {
  TSubgrupoDeControl s;
  long double& suma = s.suma;
  for (const TvectorReal& y : observaciones) {
    const double x = y.Getvalue(i);
    if (!EsValido(x)) continue;
    suma += x;
    s.minimo = s.m == 0 ? x : std::min(s.minimo, x);
    s.maximo = s.m == 0 ? x : std::max(s.maximo, x);
    ++s.m;
  }
  if (s.m == 0) return s;
  // The second pass about the first mean, with the correction term, keeps the digits that a
  // one-pass sum of squares loses on large values.
  const long double media = suma / s.m;
  long double desvios = 0, cuadrados = 0;
  for (const TvectorReal& y : observaciones) {
    const double x = y.Getvalue(i);
    if (!EsValido(x)) continue;
    const long double d = x - media;
    desvios += d;
    cuadrados += d * d;
  }
  s.media = static_cast<double>(media + desvios / s.m);
  s.ssc = static_cast<double>(cuadrados - desvios * desvios / s.m);
  return s;
}

}  // namespace corvana
