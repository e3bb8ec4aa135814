// The records x variables matrix that the correlation analyses measure: the operator's Y and
// Z values of every selected record, and the records each analysis counts.
#pragma once

#include <vector>

namespace corvana {

class TBarradeProgreso;
class TOperGen;
class Tmatriz;

// One column of the matrix: variable j (from 1) of the Y role, or of the Z role.
struct VariableDeCorrelacion {
  bool z = false;
  int j = 1;
};

// m becomes one row per selected record of the active partition and one column per
// variable, in the given order; the result holds the rows (1-based) the measures use: every
// record, or with soloCompletos only the records without a missing value in any column.
// With a progress window, it moves on with every record.
std::vector<int> CargarDatosDeCorrelacion(const TOperGen& op,
                                          const std::vector<VariableDeCorrelacion>& variables,
                                          bool soloCompletos, Tmatriz& m,
                                          TBarradeProgreso* progreso = nullptr);

}  // namespace corvana
