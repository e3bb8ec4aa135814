// The work of one call of the transformations dialog's algorithm once its choices are made:
// the chosen transformation of each selected column, or the chosen combination of all of
// them, within every group of the classification criteria of the operator's active
// partition, written into the operator's table.
#pragma once

#include "datamgmt/column_transformation_options.h"

namespace corvana {

class TOperGen;

void TransformarColumnas(TOperGen& operador, const TOpcionesTransformacion& opciones);

}  // namespace corvana
