/*
 * Ranks the variables of the active partition by how relevant they are to the class, using a
 * Relief filter once per chosen distance. Records and classes go into one matrix, from which
 * incomplete rows and then constant variables are removed before the filter sees it. For each
 * distance the top variables are written to the result document, and their names are appended as
 * one line to ListaResultados, which is never cleared here and so gathers the lines of successive
 * calls.
 */
#include "stats/genomics/feature_filter_run.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/constants.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/genomics/relieff_filter.h"
#include "texts/genomics.h"

namespace corvana {

void FiltrosSeleccionDeAtributos(TOperGen& op, const TOpcionesFiltros& o,
                                 std::vector<std::string>& ListaResultados) {
  // Set before the early returns, so it is true even when there was nothing to rank.
  op.AlgoritmoEjecutado = true;
  TResultado& r = *op.Resultado;
  // Must come before IndiceTrat is read below.
  op.IdentificarTratamientosyGenerarIndices();
  const int registros = op.RegistrosDe.Count();
  const int p = op.ListaY.Count();
  if (registros == 0 || p == 0) return;

  // One row per record, the class index last; a record without class and every row with a
  // missing value leave.
  TStatMatrix datos;
  datos.dim(registros, p + 1);
  for (int v = 1; v <= p; ++v) {
    const TvectorReal y = op.ColumnaY(v);
    const std::span<double> columna = datos.Valores(v);
    for (int w = 1; w <= registros; ++w) columna[static_cast<std::size_t>(w - 1)] = y.Getvalue(w);
  }
  {
    const std::span<double> clase = datos.Valores(p + 1);
    for (int w = 1; w <= registros; ++w) {
      // A negative index, or a record past the end of IndiceTrat, becomes missing so that
      // DropMissing removes its row. Class 0 is valid.
      const int t = w <= op.IndiceTrat.Count() ? op.IndiceTrat.Getvalue(w) : -1;
      clase[static_cast<std::size_t>(w - 1)] = t >= 0 ? t : MissingValue;
    }
  }
  datos.ResetearFlags();
  datos.DropMissing();
  const int n = datos.GetRows();
  TFiltroRelief filtro;
  // The classes are read back after the incomplete rows have gone, so entry i - 1 matches row i of
  // the matrix. They were stored as real numbers, hence the rounding.
  filtro.indicetrat.resize(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i)
    filtro.indicetrat[static_cast<std::size_t>(i - 1)] =
        static_cast<int>(std::lround(datos.Getvalue(i, p + 1)));
  // The class must leave the matrix, or it would be ranked as one more variable.
  datos.DeleteColumn(p + 1);

  if (op.ListaB.Count() > 0) r.Title(op.GetEncabezamientoClaveActiva() + op.ClaveActiva());

  // The labels and kinds of the variables kept, examined from the last to the first.
  std::vector<std::string> etiquetas(static_cast<std::size_t>(p));
  std::vector<bool> categorica(static_cast<std::size_t>(p), false);
  const TGrilla* tabla = op.FuenteDatos();
  for (int v = 0; v < p; ++v) {
    etiquetas[static_cast<std::size_t>(v)] = op.LeerListaYEtiqueta(v);
    const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, v);
    categorica[static_cast<std::size_t>(v)] =
        tabla != nullptr && columna > 0 && tabla->LeerTipoDato(columna) == tdCategoria;
  }
  // Going backwards keeps the numbers of the variables still to be examined valid after a
  // deletion. The labels and kinds are erased in step with the matrix, so position v - 1 in both
  // goes on matching column v.
  for (int v = p; v >= 1; --v) {
    // With no rows left, constancy cannot be judged, so no variable is reported.
    if (n == 0) break;
    TvectorReal& columna = datos.GetCol(v);
    // Judged on the rows that remain: a variable that varied only in dropped records counts as
    // constant. Such a variable has no spread to standardise by.
    if (columna.rango() == 0) {
      r.SubTitle(Formatear(Texto::FiltrosConstante, etiquetas[static_cast<std::size_t>(v - 1)]));
      datos.DeleteColumn(v);
      etiquetas.erase(etiquetas.begin() + (v - 1));
      categorica.erase(categorica.begin() + (v - 1));
    } else if (o.estandarizar) {
      columna.Estandarizar();
    }
  }
  datos.ResetearFlags();
  const int variables = datos.GetColumns();
  if (n == 0 || variables == 0) return;

  // The filter holds a pointer to the local matrix, which must not change while the measures run.
  filtro.data = &datos;
  filtro.categorica = categorica;
  // The percentage applies to the variables that survived, not to the p chosen.
  const int N = CantidadRetenida(o.porcentaje, variables);
  const std::string clave =
      op.ListaB.Count() > 0 ? SinBlancosAlrededorDe(op.ClaveActiva(), ':') + " " : std::string();
  for (const TMiDistancia& medida : o.medidas) {
    filtro.distancias.Tipo = medida.Ftipo;
    filtro.distancias.MITransformacion = medida.Ftransformacion;
    // Each measure starts from a fresh copy of the labels, as execute works on the names together
    // with the weights; the rows below pair nombres[q] with W[q].
    std::vector<std::string> nombres = etiquetas;
    std::vector<double> W;
    filtro.execute(W, nombres);
    r.SubTitle("");
    r.SubTitle(Formatear(Texto::FiltrosDistancia, filtro.distancias.getname()));
    r.SubTitle("");
    r.BeginTable();
    r.AddStr(std::string(TextoDe(Texto::FiltrosColumnaVariables)));
    r.AddStr(std::string(TextoDe(Texto::FiltrosColumnaRelevancia)));
    // The line opens with the partition's key, if there is one, followed by the retained names
    // separated by single blanks.
    std::string linea = clave;
    for (int q = 0; q < N; ++q) {
      const std::string etiqueta = Compactar(nombres[static_cast<std::size_t>(q)]);
      r.InsertNewTableRow();
      r.AddStr(etiqueta);
      r.AddFloat(W[static_cast<std::size_t>(q)]);
      linea += (q > 0 ? " " : "") + etiqueta;
    }
    r.EndTable();
    ListaResultados.push_back(linea);
  }
}

}  // namespace corvana
