/*
 * Writes the cluster numbers of a finished analysis into the operator's table.
 * GuardarClasificacion builds the column label and picks one of two layouts: one cell per analysed
 * record, or one row per variable. Both layouts first obtain their columns, then gather row
 * numbers and values in parallel vectors and hand these to GrabarColumnaGuardada in a single call.
 * The row layout also attaches a text describing the method, the distance, the cases and the
 * variables.
 */
#include "stats/multivariate/cluster_classification.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/missing_value.h"
#include "core/resource_strings.h"
#include "data/table/grilla.h"
#include "stats/models/saved_column.h"
#include "stats/multivariate/cluster_analysis_run.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The description's lines, each ended as a text of several lines is ended in the table.
std::string DescripcionDeLaClasificacion(const TOperGen& op, const TOpcionesConglomerados& o,
                                         const TClasificacionGuardada& c) {
  // The order here is the order of the text; an empty string becomes a blank line that sets off
  // the next section.
  std::vector<std::string> lineas{
      Formatear(Texto::CluDescripcionMetodo, TextoDe(Texto::CluMetodo), c.metodo),
      c.distancia,
      std::string(TextoDe(o.estandarizar ? Texto::ConglomeradoVariablesEstandarizadas
                                         : Texto::ConglomeradoVariablesNoEstandarizadas)),
      Formatear(Texto::ConglomeradoCasosLeidos, op.RegistrosDe.Count()),
      Formatear(Texto::ConglomeradoCasosOmitidos, op.casosomitidos),
      "",
      std::string(TextoDe(Texto::CluVariables))};
  lineas.insert(lineas.end(), c.variables.begin(), c.variables.end());
  lineas.push_back("");
  lineas.push_back(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
  lineas.insert(lineas.end(), c.criterios.begin(), c.criterios.end());
  std::string d;
  for (const std::string& l : lineas) d += l + "\r\n";
  return d;
}

void GuardarPorFilas(TOperGen& op, TGrilla& tabla, const TOpcionesConglomerados& o,
                     const TClasificacionGuardada& c, const std::string& etiqueta) {
  const int j = ColumnaParaGuardar(tabla, etiqueta, o.sobrescribir, tdEntero);
  tabla.GragarDescripcion(j, DescripcionDeLaClasificacion(op, o, c));
  // Every analysed record's cell is cleared, and written again unless it was left out: each
  // row once, so that the column is written in one pass.
  std::vector<int> filas;
  std::vector<double> valores;
  // Maps a table row to its position in filas and valores, which grow together so that equal
  // positions describe the same row.
  std::unordered_map<int, std::size_t> posicion;
  const auto celda = [&](int fila) -> double& {
    // The size is read before the push, so a new row maps to the slot it is about to fill. A row
    // met again keeps its first slot and the later value replaces the earlier one. The returned
    // reference must be used at once, because a later push may move the vector.
    const auto [it, nueva] = posicion.try_emplace(fila, filas.size());
    if (nueva) {
      filas.push_back(fila);
      valores.push_back(MissingValue);
    }
    return valores[it->second];
  };
  for (int i = 1; i <= op.RegistrosDe.Count(); ++i) celda(op.RegistrosDe.Getvalue(i));
  // The two indices are read in parallel, so the shorter one bounds the loop.
  const int n = std::min(op.IndiceCaso.Count(), op.IndiceTrat.Count());
  for (int i = 1; i <= n; ++i) {
    const int caso = op.IndiceCaso.Getvalue(i);
    const int grupo = op.IndiceTrat.Getvalue(i);
    if (caso == 0) continue;
    // The sign of caso marks a record left out, and its absolute value is still the row to write.
    // Group numbers count from 0 here and objects from 1, hence the + 1: caso 7 with grupo 2 gives
    // row 7 the cluster of object 3.
    celda(std::abs(caso)) =
        grupo < 0 || caso < 0 ? MissingValue : static_cast<double>(c.conglomeradoDe(grupo + 1));
  }
  GrabarColumnaGuardada(tabla, filas, j, valores);
  tabla.AjustarAnchoColumna(j);
}

void GuardarPorColumnas(TGrilla& tabla, const TOpcionesConglomerados& o,
                        const TClasificacionGuardada& c, const std::string& etiqueta) {
  const std::string variables(TextoDe(Texto::CluVariables));
  const int jv = ColumnaParaGuardar(tabla, variables, o.sobrescribir, tdCategoria);
  const int jc =
      ColumnaParaGuardar(tabla, std::string(TextoDe(Texto::CluPrefijoDeVariables)) + etiqueta,
                         o.sobrescribir, tdEntero);
  const int m = static_cast<int>(c.variables.size());
  // Rows must exist before they are written: 12 variables in a table of 10 rows append 2.
  if (m > tabla.LeerNroRegistros()) tabla.AgregarFilas(m - tabla.LeerNroRegistros());
  std::vector<int> filas;
  std::vector<double> valores;
  for (int i = 1; i <= m; ++i) {
    tabla.grabarceldadirecta(Row{i}, Col{jv}, c.variables[static_cast<std::size_t>(i - 1)]);
    filas.push_back(i);
    valores.push_back(c.conglomeradoDe(i));
  }
  GrabarColumnaGuardada(tabla, filas, jc, valores);
  tabla.AjustarAnchoColumna(jv);
  tabla.AjustarAnchoColumna(jc);
}

}  // namespace

void GuardarClasificacion(TOperGen& op, const TOpcionesConglomerados& o,
                          const TClasificacionGuardada& c) {
  TGrilla* tabla = op.FuenteDatos();
  if (tabla == nullptr) return;
  std::string etiqueta(TextoDe(Texto::CluConglomerado));
  // Without overwriting, k becomes part of the label, so cuts into 3 and 4 groups are saved under
  // different names.
  if (!o.sobrescribir) etiqueta += std::to_string(c.k);
  if (o.columnas)
    GuardarPorColumnas(*tabla, o, c, etiqueta);
  else
    GuardarPorFilas(op, *tabla, o, c, etiqueta);
  tabla->AjustarAnchoVentana();
}

}  // namespace corvana
