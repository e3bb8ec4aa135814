// The work of one call of the distance and similarity matrices' compute method: the active
// partition loaded by rows (groups) or by columns (variables), then, for each ticked measure,
// its matrix written as a lower-triangular result table, or saved as a full matrix into a new
// table, or saved as one row per pair into the run's pair table.
#pragma once

#include <vector>

#include "stats/multivariate/distance_kinds.h"

namespace corvana {

class TDistancia;
class TGrilla;
class TOperGen;

// The choices of the form as the run reads them.
struct TOpcionesDistancias {
  bool columnas = false;  // "Columnas": between the variables instead of the rows
  bool estandarizar = true;
  bool guardarComoTabla = false;   // "Guardar resultados como tabla"
  bool guardarComoVector = false;  // "Guardar triangular inferior como vector"
  // The ticked measures with their transformations, in list order.
  std::vector<TMiDistancia> medidas;
};

// The result table is written only when neither save box is ticked.
inline bool ConTablaDeResultados(const TOpcionesDistancias& o) {
  return !o.guardarComoTabla && !o.guardarComoVector;
}

// What the partitions of one run share: the tables opened for its first writes.
struct TCorridaDeDistancias {
  // A new run: its next writes open new tables.
  void Iniciar() { *this = {}; }

  bool primeratabla = true;                 // the next full matrix opens the table
  bool primeratablacomovector = true;       // the next pair write opens the pair table
  int registrosdelaparticion = 0;           // pair-table rows before the active partition
  TGrilla* MatricesDeDistancias = nullptr;  // the full-matrix table of the run (not owned)
  TGrilla* MatricesComoVectores = nullptr;  // the pair table of the run (not owned)
  int filasDeMatrices = 0;                  // full-matrix rows written in the run
};

// Runs the analysis of the operator's active partition; distancias is the dialog's matrix,
// whose data it sets for the run. A partition without records (or without items once loaded)
// fails with "No hay datos para el conjunto seleccionado" and writes nothing.
void MatricesDeDistanciasYSimilitudes(TOperGen& op, const TOpcionesDistancias& o,
                                      TDistancia& distancias, TCorridaDeDistancias& corrida);

}  // namespace corvana
