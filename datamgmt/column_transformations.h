// The 28 transformations of the transformations dialog, each over the values of one column
// within one group (one combination of the classification criteria in one partition), in
// the order of the group's rows.
#pragma once

#include <span>

#include "core/missing_value.h"
#include "datamgmt/column_transformation_options.h"

namespace corvana {

class TvectorReal;

// What the items need besides the group's values.
struct TParametrosDeTransformacion {
  bool descendente = false;  // "Rangos": 1 goes to the largest value
  double potencia = 1;       // "Potencia"
  double factor = 1;         // "Multiplicar por..."
  // The mean and standard deviation of each of the group's rows over the valid values of
  // all selected columns (the row items), one per value; missing where the row has none.
  std::span<const double> mediaDeFila;
  std::span<const double> desvioDeFila;
  // The mean of the valid row means over every row of the partition ("Eliminar efectos").
  double mediaDeLasFilas = MissingValue;
};

// Fills `resultado`, as long as the group and every element missing on entry, with the
// item's value of each valid input; a value the item leaves undefined stays missing.
void Transformar(TTransformacion item, const TvectorReal& x, const TParametrosDeTransformacion& p,
                 TvectorReal& resultado);

}  // namespace corvana
