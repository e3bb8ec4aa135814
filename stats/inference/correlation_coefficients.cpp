/*
 * Computes correlation coefficients between the variables of ListaY and either writes them to the
 * result document, as a list or a matrix, or saves them as a table. CoeficientesDeCorrelacion
 * loads the data under a progress window and sets the coefficient type before any calculation. The
 * saved form measures pairs one at a time in GuardarComoTabla, while the displayed forms compute
 * them all beforehand.
 */
#include "stats/inference/correlation_coefficients.h"

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/number_text.h"
#include "core/services/progress_window.h"
#include "stats/inference/correlation_coefficients_table.h"
#include "stats/inference/correlation_data.h"
#include "stats/inference/correlation_pairs_export.h"
#include "stats/multivariate/distance_matrix.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::vector<std::string> Variables(const TOperGen& op) {
  std::vector<std::string> v;
  for (int i = 0; i < op.ListaY.Count(); ++i) v.push_back(op.LeerListaYEtiqueta(i));
  return v;
}

// Each pair measured on its own, kept unless its p-value is valid and above the threshold
// (so every pair without a p-value is kept), then saved as the options say.
void GuardarComoTabla(TDistancia& d, const std::vector<std::string>& variables,
                      const TOpcionesCorrelacion& o) {
  const auto k = static_cast<int>(variables.size());
  const double umbral = StrToFloat(o.umbral);
  const std::string calculando(TextoDe(Texto::DifPropCalculando));
  TBarradeProgreso progreso;
  // The compact form takes only pairs with j below i, so 4 variables give 6 pairs; the full form
  // gives 16, with both orders and each variable against itself.
  progreso.setmax(o.formatoCompacto ? k * (k - 1) / 2 : k * k);
  progreso.setCaption(calculando);
  progreso.Show();
  std::vector<ParDeCorrelacion> pares;
  int numero = 0;
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= (o.formatoCompacto ? i - 1 : k); ++j) {
      ++numero;
      progreso.next();
      const Tdist t = d.calculardistancia(d.Tipo, i, j);
      // A p-value equal to the threshold is kept. Skipped pairs have already advanced the counter
      // and the bar, so progress still reaches its maximum.
      if (EsValido(t.p) && t.p > umbral) continue;
      progreso.setCaption(Formatear("%s (%d/%d)", calculando, numero, progreso.max()));
      pares.push_back({variables[static_cast<std::size_t>(i - 1)],
                       variables[static_cast<std::size_t>(j - 1)], t.n, t.value, t.p});
    }
  progreso.cerrar();
  const std::vector<std::string> encabezado =
      EncabezamientoDeLista(TextoDeCoeficiente(o.coeficiente));
  // A text file needs a name; without one the pairs go to a new table even if a file was chosen.
  if (o.tipoTabla == TablaDeCorrelaciones::ArchivoDeTexto && !o.nombreDeLaTabla.empty())
    GuardarParesEnArchivoDeTexto(o.nombreDeLaTabla, encabezado, pares);
  else
    GuardarParesEnTablaNueva(encabezado, pares);
}

}  // namespace

// Pearson is also the result for a value outside the enumeration, as it shares the return after
// the switch.
TTipoDistancia TipoDeCoeficiente(CoeficienteDeCorrelacion c) {
  switch (c) {
    case CoeficienteDeCorrelacion::Spearman:
      return TTipoDistancia::Spearman;
    case CoeficienteDeCorrelacion::Concordancia:
      return TTipoDistancia::concordancia;
    case CoeficienteDeCorrelacion::Pearson:
      break;
  }
  return TTipoDistancia::Pearson;
}

std::string TextoDeCoeficiente(CoeficienteDeCorrelacion c) {
  switch (c) {
    case CoeficienteDeCorrelacion::Spearman:
      return std::string(TextoDe(Texto::CorrSpearman));
    case CoeficienteDeCorrelacion::Concordancia:
      return std::string(TextoDe(Texto::DistConcordancia));
    case CoeficienteDeCorrelacion::Pearson:
      break;
  }
  return std::string(TextoDe(Texto::CorrPearson));
}

void CoeficientesDeCorrelacion(TOperGen& op, const TOpcionesCorrelacion& o) {
  // Set before the check for records, so the flag is true even when the run ends with an error.
  op.AlgoritmoEjecutado = true;
  const int registros = op.RegistrosDe.Count();
  if (registros == 0) {
    op.Error = true;
    op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
    return;
  }
  const std::vector<std::string> variables = Variables(op);
  std::vector<VariableDeCorrelacion> columnas;
  // Variables are numbered from 1 in the order of ListaY, the same order as the labels in
  // variables, which are read at position minus one.
  for (int j = 1; j <= static_cast<int>(variables.size()); ++j) columnas.push_back({false, j});
  TStatMatrix datos;
  std::vector<int> filas;
  {
    TBarradeProgreso progreso;
    progreso.setmax(registros);
    progreso.setCaption(std::string(TextoDe(Texto::PreparandoDatos)));
    progreso.Show();
    filas =
        CargarDatosDeCorrelacion(op, columnas, o.eliminarRegistrosIncompletos, datos, &progreso);
    progreso.cerrar();
  }
  TDistancia d;
  d.Tipo = TipoDeCoeficiente(o.coeficiente);
  const bool lista = o.presentacion == PresentacionDeCorrelacion::Lista;
  // Saving applies only to the list form; a matrix ignores resultadosComoTabla. This path returns
  // before the result document is touched, and it prepares the data because GuardarComoTabla calls
  // calculardistancia directly.
  if (lista && o.resultadosComoTabla) {
    d.PrepararEntreColumnas(datos, filas);
    GuardarComoTabla(d, variables, o);
    return;
  }
  TResultado& r = *op.Resultado;
  r.SubTitle("");
  if (!op.ClaveActiva().empty()) r.SubTitle(op.EncabezamientoClaveActiva() + op.ClaveActiva());
  d.executeEntreColumnas(datos, filas);
  if (lista)
    ListaDeCorrelaciones(r, d, variables, o.formatoCompacto, TextoDeCoeficiente(o.coeficiente));
  else
    MatrizDeCorrelaciones(r, d, variables);
}

}  // namespace corvana
