/*
 * Splits each independent variable's correlation with a dependent variable into a direct effect
 * and the effects that pass through the other independent variables. AnalisisDeSendero loads the
 * data anew for each dependent variable, putting it first, and fills the correlations of a
 * TPathAnalysis before calling Execute, which solves for the direct effects. EscribirEfectos then
 * derives the indirect effects from these and the same correlations.
 */
#include "stats/inference/path_analysis.h"

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/stat_matrix.h"
#include "stats/inference/correlation_data.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

bool TPathAnalysis::Execute() {
  const int k = Corr.GetRows() - 1;
  // Set before the inversion, so the vector has its size and its ones even when Execute fails.
  Efectos.dim(k);
  Efectos.LlenarConstante(1);
  TStatMatrix zz;
  zz.dim(k, k);
  // Variable 1 is the dependent one, so independent variable a is row a + 1 of Corr.
  for (int a = 1; a <= k; ++a)
    for (int b = 1; b <= k; ++b) zz.Setvalue(a, b, Corr.Getvalue(a + 1, b + 1));
  if (k < 1 || !zz.Invertir()) return false;
  // With two independent variables correlated 0.5, and correlations 0.6 and 0.5 with the dependent
  // one, the direct effects are 0.35 / 0.75 = 0.467 and 0.2 / 0.75 = 0.267.
  for (int a = 1; a <= k; ++a) {
    long double s = 0;
    for (int b = 1; b <= k; ++b)
      s += static_cast<long double>(zz.Getvalue(a, b)) * Corr.Getvalue(b + 1, 1);
    Efectos.Setvalue(a, static_cast<double>(s));
  }
  return true;
}

namespace {

void EscribirEfectos(TResultado& r, const TPathAnalysis& pa,
                     const std::vector<std::string>& independientes) {
  const auto k = static_cast<int>(independientes.size());
  r.BeginTable();
  for (IdTexto t : {Texto::PathEfecto, Texto::PathVia, Texto::KWCoeficientes, Texto::TextoPValor})
    r.AddStr(std::string(TextoDe(t)));
  for (int i = 1; i <= k; ++i) {
    if (i > 1) r.InsertEmptyRow();
    r.InsertNewTableRow();
    const std::string& z = independientes[static_cast<std::size_t>(i - 1)];
    r.AddStr(z);
    r.AddStr(std::string(TextoDe(Texto::PathDirecta)));
    r.AddFloat(pa.Efectos.Getvalue(i));
    r.AddStr(" ");
    // The effect through m is m's direct effect times the correlation of i with m. In the example
    // above, 0.467 + 0.267 * 0.5 gives back the total 0.6, so each block adds up to the
    // correlation written at its end.
    for (int m = 1; m <= k; ++m) {
      if (m == i) continue;
      r.AddStr(z);
      r.AddStr(independientes[static_cast<std::size_t>(m - 1)]);
      r.AddFloat(pa.Efectos.Getvalue(m) * pa.Corr.Getvalue(i + 1, m + 1));
      // A blank cell keeps the row at four columns, as only the total correlation has a p-value.
      r.AddStr(" ");
    }
    r.AddStr(std::string(TextoDe(Texto::PathRTotal)));
    r.AddStr(" ");
    r.AddFloat(pa.Corr.Getvalue(i + 1, 1));
    r.AddPvalue(pa.Corr.getprob(i + 1, 1));
  }
  r.EndTable();
}

}  // namespace

void AnalisisDeSendero(TOperGen& op) {
  if (!op.AlgoritmoEjecutado) {
    op.Estado = 0;
    op.AlgoritmoEjecutado = true;
  }
  if (op.Estado != 0) return;
  if (op.RegistrosDe.Count() == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  const int k = op.ListaZ.Count();
  std::vector<std::string> independientes;
  for (int m = 0; m < k; ++m) independientes.push_back(op.LeerListaZEtiqueta(m));
  std::string particion;
  // Labels joined by colons, then the active key; without partition variables the text stays empty
  // and its subtitle is left out.
  if (op.ListaB.Count() > 0) {
    for (int b = 0; b < op.ListaB.Count(); ++b)
      particion += (b > 0 ? ":" : "") + op.LeerListaByEtiqueta(b);
    particion += ": " + op.ClaveActiva();
  }
  TResultado& r = *op.Resultado;
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    std::vector<VariableDeCorrelacion> variables{{false, j}};
    for (int m = 1; m <= k; ++m) variables.push_back({true, m});
    TStatMatrix datos;
    const std::vector<int> filas = CargarDatosDeCorrelacion(op, variables, true, datos);
    TPathAnalysis pa;
    pa.Corr.Tipo = TTipoDistancia::Pearson;
    pa.Corr.ejecutarsilenciosamente = true;
    pa.Corr.executeEntreColumnas(datos, filas);
    op.Error = !pa.Execute();
    // Nothing has been written for this variable yet, so skipping it leaves no empty heading.
    if (op.Error) {
      op.ErrorMessage = TextoDe(Texto::CorrMatrizSingular);
      continue;
    }
    r.SubTitle("");
    if (!particion.empty()) r.SubTitle(particion);
    r.SubTitle(Formatear(Texto::PathVariableDependienteN, op.LeerListaYEtiqueta(j - 1),
                         static_cast<int>(filas.size())));
    EscribirEfectos(r, pa, independientes);
  }
}

}  // namespace corvana
