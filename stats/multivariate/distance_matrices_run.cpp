/*
 * Takes the active partition from loaded records to written matrices. An empty selection, or one
 * that loads no rows or columns, sets the operator's error before anything is written. Otherwise
 * the same TDistancia is refilled for each chosen measure, so a measure's table and saves must be
 * finished before the next execute replaces the values. The run record passed to the saving
 * functions carries table pointers and row positions from one partition to the next.
 */
#include "stats/multivariate/distance_matrices_run.h"

#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/numeric/stat_matrix.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/cluster_distance_tables.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/distance_matrix_saving.h"
#include "texts/shared.h"

namespace corvana {

namespace {

void RehusarDistancias(TOperGen& op) {
  op.Error = true;
  op.ErrorMessage = TextoDe(Texto::NoHayDatosParaElConjuntoSeleccionado);
}

// The item names of the loaded rows: the groups (or records) by rows, the labels of the
// variables left in the role list by columns.
std::vector<std::string> NombresDeItems(const TOperGen& op, bool columnas, int n) {
  std::vector<std::string> nombres;
  // Exactly n names come back, padded with empty strings when the list is shorter, so names and
  // items stay aligned by position.
  for (int i = 0; i < n; ++i)
    if (columnas)
      nombres.push_back(i < op.ListaY.Count() ? op.LeerListaYEtiqueta(i) : std::string());
    else
      nombres.push_back(i < op.ListaTratamientos.Count()
                            ? Compactar(op.ListaTratamientos.Strings(i))
                            : std::string());
  return nombres;
}

}  // namespace

void MatricesDeDistanciasYSimilitudes(TOperGen& op, const TOpcionesDistancias& o,
                                      TDistancia& distancias, TCorridaDeDistancias& corrida) {
  if (op.RegistrosDe.Count() == 0) {
    RehusarDistancias(op);
    return;
  }
  TStatMatrix datos;
  if (!o.columnas) {
    op.CargarDatosPorFila(datos, 0, o.estandarizar, false, true);
  } else {
    op.CargarDatosPorColumnas(datos, 0, o.estandarizar, true);
    // TDistancia measures between rows, so the variables must become rows here; n below then
    // counts variables.
    datos.transponer();
  }
  const int n = datos.GetRows();
  if (n == 0 || datos.GetColumns() == 0) {
    RehusarDistancias(op);
    return;
  }
  const std::vector<std::string> nombres = NombresDeItems(op, o.columnas, n);
  // Taken once, before the loop over measures, so that each measure of this partition fills the
  // same pair rows in its own column.
  corrida.registrosdelaparticion =
      corrida.MatricesComoVectores ? corrida.MatricesComoVectores->LeerNroRegistros() : 0;

  TResultado& r = *op.Resultado;
  distancias.data = &datos;
  for (const TMiDistancia& medida : o.medidas) {
    distancias.Tipo = medida.Ftipo;
    distancias.MITransformacion = medida.Ftransformacion;
    distancias.Almacenar = true;
    distancias.execute();
    if (!op.ClaveActiva().empty()) r.Title(TituloDeParticion(op));
    if (ConTablaDeResultados(o)) {
      r.SubTitle(distancias.getname());
      TablaTriangular(r, nombres,
                      [&distancias](int i, int j) { return distancias.Getvalue(i, j); });
    }
    if (o.guardarComoTabla) GuardarMatrizCompleta(corrida, distancias, medida.nombre, nombres);
    if (o.guardarComoVector)
      GuardarMatrizComoVector(op, corrida, distancias, medida.nombre, nombres);
  }
  // datos is local to this call, so the engine must not keep pointing at it after the return.
  distancias.data = nullptr;
}

}  // namespace corvana
