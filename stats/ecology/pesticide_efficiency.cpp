#include "stats/ecology/pesticide_efficiency.h"

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/matrix.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "texts/ecology.h"

namespace corvana {

namespace {

// The index as a percentage, negative efficiencies taken to 0.
double EficienciaNoNegativa(double r) { return r > 0 ? r : 0; }

// M(i, k): the sum of the valid values of date k over the records of treatment i.
Tmatriz ConteosPorTratamientoYFecha(const TOperGen& op) {
  const int tratamientos = op.ListaTratamientos.Count();
  const int fechas = op.ListaY.Count();
  Tmatriz m;
  m.dim(tratamientos, fechas);
  for (int i = 1; i <= tratamientos; ++i)
    for (int k = 1; k <= fechas; ++k) m.Setvalue(i, k, 0);
  for (int c = 1; c <= op.IndiceTrat.Count(); ++c) {
    const int t = op.IndiceTrat.Getvalue(c);
    if (t < 0 || t >= tratamientos) continue;
    for (int k = 1; k <= fechas; ++k) {
      const double v = op.LeerDatosY(c, k);
      if (EsValido(v)) m.Setvalue(t + 1, k, m.Getvalue(t + 1, k) + v);
    }
  }
  return m;
}

}  // namespace

double HendersonTiltonIndex(double Ta, double Td, double Ca, double Cd) {
  // The missing code is negative, so a missing count has no index either: two of them would
  // give a positive product.
  if (!EsValido(Ta) || !EsValido(Cd) || !(Ta * Cd > 0) || !(Td >= 0) || !(Ca >= 0))
    return MissingValue;
  return EficienciaNoNegativa((1 - (Td * Ca) / (Ta * Cd)) * 100);
}

double AbbottIndex(double /*Ta*/, double Td, double /*Ca*/, double Cd) {
  if (!(Cd > 0) || !(Td >= 0)) return MissingValue;
  return EficienciaNoNegativa((1 - Td / Cd) * 100);
}

void IndicesDeEficiencia(TOperGen& op, int control) {
  const Tmatriz m = ConteosPorTratamientoYFecha(op);
  const int tratamientos = op.ListaTratamientos.Count();
  const int fechas = op.ListaY.Count();
  TResultado& r = *op.Resultado;
  if (!op.ClaveActiva().empty()) {
    r.SubTitle("");
    r.SubTitle(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  }
  r.SubTitle("");
  r.SubTitle(
      Compactar(Formatear(TextoDe(Texto::PestTestigo), op.ListaTratamientos.Strings(control))));
  r.SubTitle("");

  std::vector<std::string> filas;
  for (int i = 0; i < tratamientos; ++i)
    if (i != control) filas.push_back(op.ListaTratamientos.Strings(i));
  std::vector<std::string> columnas;
  for (int g = 2; g <= fechas; ++g) columnas.push_back(op.LeerListaYEtiqueta(g - 1));
  const int n = static_cast<int>(filas.size());
  Tmatriz ht;
  Tmatriz ab;
  ht.dim(n, fechas - 1);
  ab.dim(n, fechas - 1);
  for (int g = 2; g <= fechas; ++g) {
    int j = 0;
    for (int i = 1; i <= tratamientos; ++i) {
      if (i - 1 == control) continue;
      ++j;
      const double Ta = m.Getvalue(i, 1);
      const double Td = m.Getvalue(i, g);
      const double Ca = m.Getvalue(control + 1, 1);
      const double Cd = m.Getvalue(control + 1, g);
      ht.Setvalue(j, g - 1, HendersonTiltonIndex(Ta, Td, Ca, Cd));
      ab.Setvalue(j, g - 1, AbbottIndex(Ta, Td, Ca, Cd));
    }
  }
  // A matrix without rows or columns writes nothing, not even its title.
  op.MostrarMatriz(std::string(TextoDe(Texto::PestHendersonTilton)), ht, filas, columnas);
  op.MostrarMatriz(std::string(TextoDe(Texto::PestAbbott)), ab, filas, columnas);
}

}  // namespace corvana
