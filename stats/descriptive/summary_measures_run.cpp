/*
 * Fills the summary table for the active partition, one treatment at a time. The treatments are
 * identified first, then a table object is set up over the operator's result with the chosen
 * measures and labels. Depending on the layout, records are gathered into one vector reused for
 * each variable or into a matrix with all variables side by side. The operator's executed flag
 * persists between calls and makes the heading appear once, while the closing step is told whether
 * more partitions with records follow.
 */
#include "stats/descriptive/summary_measures_run.h"

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/case_counts.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/progress_window.h"
#include "stats/descriptive/summary_measures_table.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Collects the labels in list order, so position i in each vector matches variable i of its list.
// Only the first frequency variable is used; without one, the frequency label is left as
// constructed.
TRotulosDeMedidasResumen Rotulos(const TOperGen& op) {
  TRotulosDeMedidasResumen r;
  for (int i = 0; i < op.ListaB.Count(); ++i) r.porVariables.push_back(op.LeerListaByEtiqueta(i));
  for (int i = 0; i < op.ListaX.Count(); ++i) r.clasificacion.push_back(op.LeerListaXEtiqueta(i));
  for (int i = 0; i < op.ListaY.Count(); ++i) r.variables.push_back(op.LeerListaYEtiqueta(i));
  if (op.ListaF.Count() > 0) r.frecuencia = op.LeerListaFEtiqueta(0);
  return r;
}

// One vector per treatment, refilled for each variable; missing values stay in it.
void Horizontal(TOperGen& op, TTablaDeMedidasResumen& tabla) {
  const TListaTratamientos& tratamientos = op.ListaTratamientos;
  const int variables = op.ListaY.Count();
  const std::string titulo(TextoDe(Texto::PreparandoLosResultados));
  TBarradeProgreso progreso;
  progreso.setmax(tratamientos.Count() * variables);
  progreso.setCaption(titulo);
  progreso.Show();
  TvectorReal valores;
  for (int t = 0; t < tratamientos.Count(); ++t) {
    const TVectorEntero& casos = *tratamientos.Objects(t);
    const std::vector<std::int32_t> f = FrecuenciasDeCasos(op, casos);
    valores.dim(casos.Count());
    // Frequencies belong to the records, not to a variable, so they are set once per treatment and
    // only the values are replaced in the loop below. Vector positions start at 1, while the
    // frequency list starts at 0.
    for (int i = 1; i <= casos.Count(); ++i) valores.SetFreq(i, f[static_cast<std::size_t>(i - 1)]);
    for (int j = 1; j <= variables; ++j) {
      for (int i = 1; i <= casos.Count(); ++i)
        valores.Setvalue(i, op.LeerDatosY(casos.Getvalue(i), j));
      // The table counts variables from 0 and the data reader from 1, hence j - 1. The missing
      // count is taken from the vector itself, which still holds the missing values.
      tabla.FilaHorizontal(op.ClaveActiva(), tratamientos.Strings(t), j - 1, valores,
                           valores.Nmis());
      progreso.next();
      progreso.setCaption(
          Formatear(Texto::MedResProgreso, titulo, progreso.posicion(), progreso.max()));
    }
  }
  progreso.cerrar();
}

// One matrix per treatment, a column per variable holding its valid values only; the
// missing count is the treatment's records less the values stored.
void Vertical(TOperGen& op, TTablaDeMedidasResumen& tabla) {
  const TListaTratamientos& tratamientos = op.ListaTratamientos;
  const int variables = op.ListaY.Count();
  TBarradeProgreso progreso;
  progreso.setmax(tratamientos.Count() * variables);
  progreso.Show();
  for (int t = 0; t < tratamientos.Count(); ++t) {
    const TVectorEntero& casos = *tratamientos.Objects(t);
    const std::vector<std::int32_t> frecuencias = FrecuenciasDeCasos(op, casos);
    TStatMatrix datos;
    // The columns start empty and grow one by one, so they may end with different lengths when
    // variables miss values in different records.
    datos.dim(0, variables);
    for (int i = 1; i <= casos.Count(); ++i) {
      const int caso = casos.Getvalue(i);
      const std::int32_t f = frecuencias[static_cast<std::size_t>(i - 1)];
      for (int j = 1; j <= variables; ++j) {
        const double y = op.LeerDatosY(caso, j);
        if (!EsValido(y)) continue;
        TvectorReal& columna = datos.GetCol(j);
        // Writing one place past the end lengthens the column, so Count() in the next line is
        // already the position of the new value. Setting the frequency first would put it on the
        // previous value.
        columna.Setvalue(columna.Count() + 1, y);
        columna.SetFreq(columna.Count(), f);
      }
    }
    // These pointers refer to columns inside datos, so they hold only for this treatment and only
    // while the matrix is not changed.
    std::vector<const TvectorReal*> columnas;
    std::vector<int> faltantes;
    for (int j = 1; j <= variables; ++j) {
      columnas.push_back(&datos.GetCol(j));
      // Counts records, not frequencies: 10 records with 8 stored values give 2 missing, whatever
      // their weights.
      faltantes.push_back(casos.Count() - datos.GetCol(j).Count());
    }
    tabla.FilasVerticales(op.ClaveActiva(), tratamientos.Strings(t), columnas, faltantes);
    // All variables of a treatment are written in one call, so the bar moves by that many steps
    // and still ends at treatments times variables.
    progreso.setposicion(progreso.posicion() + variables);
  }
  progreso.cerrar();
}

}  // namespace

// Handles one partition per call. The table object is rebuilt each time, so what joins the calls
// into a single table is the operator's result and its executed flag.
void MedidasResumen(TOperGen& op, const TOpcionesMedidasResumen& opciones,
                    const std::vector<std::string>& LP) {
  op.IdentificarTratamientos();
  TTablaDeMedidasResumen tabla(*op.Resultado, opciones.tipoDePercentil,
                               MedidasElegidas(opciones, LP), Rotulos(op));
  const std::string& clave = op.ClaveActiva();
  const bool horizontal = opciones.presentacion == TPresentacion::Horizontal;
  // The flag doubles as the mark that the heading is written: a later partition finds it set and
  // adds only rows. Clearing it between partitions would repeat the heading.
  if (!op.AlgoritmoEjecutado) {
    if (horizontal)
      tabla.EncabezamientoHorizontal();
    else
      tabla.EncabezamientoVertical(!clave.empty());
    op.AlgoritmoEjecutado = true;
  }
  if (horizontal)
    Horizontal(op, tabla);
  else
    Vertical(op, tabla);
  // Partitions without records are skipped, so the one table ends after the last partition
  // that has any, not necessarily at the last key.
  tabla.Terminar(!op.SiguenParticionesConRegistros(clave), !op.Claves.empty());
}

}  // namespace corvana
