// The 8 row-wise combinations of the transformations dialog: one value per row from that
// row's values in all selected columns. The row means and standard deviations of the row
// transformations come from here too.
#pragma once

#include <span>

#include "datamgmt/column_transformation_options.h"

namespace corvana {

class TvectorReal;

// Combines the values of one row; the statistics are those of TvectorReal over the valid
// values (variance and standard deviation 0 for one value, missing for none). The linear
// combination is missing as soon as one value is. `trabajo` is a vector the caller keeps
// from row to row, as long as the row, so that a long table makes no vector per row.
double CombinarFila(TCombinacion c, std::span<const double> fila, const TvectorReal& coeficientes,
                    TvectorReal& trabajo);

}  // namespace corvana
