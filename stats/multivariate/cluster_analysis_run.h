// The work of one call of the cluster analysis' compute method once its dialog is accepted:
// the active partition loaded by rows (groups) or by columns (variables), then, for each
// checked measure, its distances and the hierarchical or the k-means analysis, with the
// result tables, the dendrograms or the k-means chart, and the saved classification.
#pragma once

#include <string>
#include <vector>

#include "stats/multivariate/distance_kinds.h"

namespace corvana {

class TDistancia;
class TGraficos;
class TOperGen;

// The choices of the form as the run reads them.
struct TOpcionesConglomerados {
  // The form of agglomeration: hierarchical ("J", page "Jerárquicos") or k-means ("NJ").
  bool jerarquico = true;
  // "Método": 0 single, 1 complete, 2 average, 3 weighted average, 4 weighted centroid,
  // 5 unweighted centroid, 6 Ward.
  int metodo = 2;
  // "Principio de aglomeración": 0 k-means on the distances, 1 on the data.
  int principio = 1;
  int configuracionesIniciales = 5;
  // "Medidas Resumen": the summary of a group's records (TOperGen::CargarDatosPorFila).
  int tipoResumen = 0;
  bool columnas = false;  // "Conglomerar": the variables instead of the rows
  bool guardarClasificacion = false;
  bool sobrescribir = true;
  int k = 1;          // the spin
  bool soloK = true;  // "Solo %d conglomerados"; otherwise every k from 2
  bool soloRegistrosCompletos = true;
  bool estandarizar = true;
  bool mostrarVariables = false;
  bool mostrarDistancias = false;
  bool tablaDistancias = false;
  bool dendrograma = true;
  bool paginar = false;
  bool correrOrigen = false;
  std::string pivote;  // the pivot group's name; empty for none
  // The selected columns are the distance matrix ("Provista por el usuario").
  bool matrizProvista = false;
  // The checked measures with their transformations, in list order.
  std::vector<TMiDistancia> medidas;
};

// "Kmeans para grandes muestras" on the k-means form: no distance matrix, incomplete records
// always dropped.
inline bool KmeansGrandesMuestras(const TOpcionesConglomerados& o) {
  return !o.jerarquico && o.principio == 1;
}

// Runs the analysis of the operator's active partition into its result document, its table
// and the graph collection; distancias is the dialog's matrix, whose data it sets for the
// run. A refused run (no records, a supplied matrix that is not square, grouped statistics
// that fail for Mahalanobis) sets the operator's error and saves nothing.
void AnalisisDeConglomerados(TOperGen& op, const TOpcionesConglomerados& o, TDistancia& distancias,
                             TGraficos& graficos);

}  // namespace corvana
