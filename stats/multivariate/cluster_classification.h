// The cluster of each analysed record (or of each variable) written back into the operator's
// table as a column, with a description of the analysis that made it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvana {

class TOperGen;
struct TOpcionesConglomerados;

struct TClasificacionGuardada {
  int k = 0;
  std::string metodo;     // the linkage's name, "Kmeans" or "Kmeans para grandes muestras"
  std::string distancia;  // the description's line on the measure
  std::vector<std::string> variables, criterios;  // the labels of the Y and X roles
  std::function<int(int)> conglomeradoDe;         // the cluster of object i (1-based)
};

// By rows: the column "Conglomerado" (overwriting) or "Conglomerado<k>", its description, the
// cells of the analysed records cleared and then each record given its group's cluster, an
// empty cell for a record left out. By columns: the columns "Variables" and "V" + that label,
// one row per variable (rows are appended to a shorter table). Nothing without a table.
void GuardarClasificacion(TOperGen& op, const TOpcionesConglomerados& o,
                          const TClasificacionGuardada& c);

}  // namespace corvana
