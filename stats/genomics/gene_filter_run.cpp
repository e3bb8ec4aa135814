/*
 * Ranks the genes of an expression table by how well they separate groups of arrays. FiltrarGenes
 * turns the array labels into class codes, loads genes by arrays, transposes so that arrays become
 * the cases, and lets TFiltroRelief weight and sort the genes. The result then takes one of two
 * exits: a relevance column saved into the table, or a listing of the top share with percentiles
 * from PercentilDeRango.
 */
#include "stats/genomics/gene_filter_run.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/genomics/relieff_filter.h"
#include "stats/genomics/replicate_groups.h"
#include "stats/models/saved_column.h"
#include "texts/genomics.h"
#include "texts/shared.h"

namespace corvana {

// Dividing by G + 1 keeps the result strictly between 0 and 100 for ranks 1 to G: with G = 99,
// rank 1 gives 99 and rank 99 gives 1.
double PercentilDeRango(int q, int G) {
  return static_cast<double>(G - q + 1) / static_cast<double>(G + 1) * 100.0;
}

void FiltrarGenes(TOperGen& op, const TOpcionesGenes& o) {
  TFiltroRelief filtro;
  // The count is tested first, so the labels are coded only when there is exactly one per Y
  // column.
  if (static_cast<int>(o.etiquetas.size()) != op.ListaY.Count() ||
      !CodigosDeGrupos(o.etiquetas, filtro.indicetrat)) {
    op.Error = true;
    op.ErrorMessage = std::string(TextoDe(Texto::ErrorInespecifico));
    return;
  }
  op.AlgoritmoEjecutado = true;
  TResultado& r = *op.Resultado;

  // Genes x arrays of the mean per gene code, then arrays (cases) x genes (variables).
  TStatMatrix datos;
  op.CargarDatosPorFila(datos, 0, false, true, true);
  const int G = datos.GetRows();
  if (G == 0) return;
  std::vector<std::string> genes;
  for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
    genes.push_back(Compactar(op.ListaTratamientos.Strings(t)));
  // G must be read before this, because afterwards the rows are arrays.
  datos.transponer();
  datos.ResetearFlags();

  filtro.data = &datos;
  filtro.distancias.Tipo = TTipoDistancia::Euclidean;
  // execute reorders this copy together with W, while genes keeps the treatment order that the
  // lookup by t needs.
  std::vector<std::string> nombres = genes;
  std::vector<double> W;
  filtro.execute(W, nombres);

  if (o.guardarRelevancias) {
    TGrilla* tabla = op.FuenteDatos();
    if (tabla == nullptr) return;
    std::map<std::string, double> peso;
    for (std::size_t q = 0; q < nombres.size(); ++q) peso[nombres[q]] = W[q];
    const int j = ColumnaParaGuardar(*tabla, std::string(TextoDe(Texto::FiltrosColumnaRelevancia)),
                                     o.sobrescribir);
    std::vector<int> registros;
    std::vector<double> valores;
    for (int w = 1; w <= op.RegistrosDe.Count(); ++w) {
      // w is 1-based but t indexes genes from 0. A record with no treatment index, or one outside
      // 0 to G - 1, gets a missing value.
      const int t = w <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(w) : -1;
      registros.push_back(op.RegistrosDe.Getvalue(w));
      valores.push_back(t >= 0 && t < G ? peso[genes[static_cast<std::size_t>(t)]] : MissingValue);
    }
    GrabarColumnaGuardada(*tabla, registros, j, valores);
    tabla->AjustarAnchoColumna(j);
    tabla->AjustarAnchoVentana();
    r.Title(std::string(TextoDe(Texto::GenesRelevanciasGuardadas)));
    return;
  }

  if (op.ListaB.Count() > 0) r.Title(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());
  r.SubTitle("");
  r.SubTitle(Formatear(Texto::FiltrosDistancia, filtro.distancias.getname()));
  r.SubTitle("");
  r.BeginTable();
  r.AddStr(std::string(TextoDe(Texto::FiltrosColumnaVariables)));
  r.AddStr(std::string(TextoDe(Texto::FiltrosColumnaRelevancia)));
  r.AddStr(std::string(TextoDe(Texto::FiltrosColumnaPercentil)));
  const int N = CantidadRetenida(o.porcentaje, G);
  for (int q = 1; q <= N; ++q) {
    r.InsertNewTableRow();
    r.AddStr(nombres[static_cast<std::size_t>(q - 1)]);
    r.AddFloat(W[static_cast<std::size_t>(q - 1)]);
    r.AddFloat(PercentilDeRango(q, G));
  }
  r.EndTable();
}

}  // namespace corvana
