// The work of one call of the nonlinear regression dialog's compute method: for each
// response of the active partition, the records of the fit, the dialog's question, the two
// phases of the fit, the result tables, the saved columns and the graph of data and curve.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stats/descriptive/partition_graphs.h"
#include "stats/models/nonlinear_regression_model.h"
#include "stats/models/nonlinear_regression_options.h"

namespace corvana {

class TGraficos;
class TOperGen;

// Shows the dialog for response j (1-based) with the model's records loaded; true when the
// user accepted, with the options and the model's formula and parameters as accepted.
using PreguntarNoLineal = std::function<bool(int j, TOpcionesNoLineal& opciones)>;

// What a run keeps from one call to the next, and the dialog from one run to the next.
struct TEstadoNoLineal {
  // The variable selection changed since the last accepted run.
  bool seleccionCambiada = true;
  // The compact table has its header written and is still open.
  bool tablaCompactaAbierta = false;
  TGraficosDeLaCorrida graficos;
  // The parameter values shown before the fit ("Val.Ini."), in parameter order.
  std::vector<double> valoresIniciales;
};

// Fills the model's records for response j of the active partition: y, the first regressor,
// sig, the regressor values and which records have all of them, the labels and the weights.
void CargarDatosNoLineal(TOperGen& op, TNonlinearRegressionModel& m, int j);

// The syntax check: the formula compiles, has a parameter and gives a value at some record.
// Discovers the parameters. False for an empty formula too.
bool ComprobarModeloNoLineal(TNonlinearRegressionModel& m);

// The model value at regressor values `x` (one per label) with the current parameters;
// MissingValue when it cannot be computed.
double ValorDelModelo(const TNonlinearRegressionModel& m, const std::vector<double>& x);

// The whole call for the active partition; `coleccion` receives the graphs.
void RegresionNoLineal(TOperGen& op, TNonlinearRegressionModel& m, TOpcionesNoLineal& o,
                       TEstadoNoLineal& estado, const PreguntarNoLineal& preguntar,
                       TGraficos& coleccion);

}  // namespace corvana
