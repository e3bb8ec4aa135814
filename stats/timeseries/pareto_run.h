// The Pareto diagram of defect types: each Y variable counts one type's defects per record;
// the run draws each type's share of the grand total as bars ordered from the most to the
// least frequent, one bar series per treatment of the X variables when there are some, and
// writes the frequency tables.
#pragma once

#include "core/numeric/real_vector.h"

namespace corvana {

class TGraficos;
class TOperGen;

// Per Y variable, the sum of its valid values over the records of the partition.
TvectorReal CalcularErroresTotales(const TOperGen& op);

// One partition's diagram and tables; `ErroresTotales` receives the grand totals.
void DiagramaDePareto(TOperGen& op, TvectorReal& ErroresTotales, TGraficos& graficos);

}  // namespace corvana
