// The work of one call of the nonlinear regression dialog's compute method: for each
// response of the active partition, the records of the fit, the dialog's question, the two
// phases of the fit, the result tables, the saved columns and the graph of data and curve.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stats/descriptive/partition_graphs.h"
#include "stats/models/compiled_formula.h"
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

// The model's accepted formula compiled once over its labels, with the parameters' current
// values, for the values at any regressor values.
class TValorDelModelo {
 public:
  explicit TValorDelModelo(const TNonlinearRegressionModel& m);
  // The value at regressor values `x` (one per label); MissingValue when it cannot be
  // computed or the formula does not compile.
  double operator()(const double* x);

 private:
  TFormulaCompilada formula_;
  std::vector<double> valores_;
  std::size_t regresoras_;
  bool compilada_ = false;
};

// The whole call for the active partition; `coleccion` receives the graphs.
void RegresionNoLineal(TOperGen& op, TNonlinearRegressionModel& m, TOpcionesNoLineal& o,
                       TEstadoNoLineal& estado, const PreguntarNoLineal& preguntar,
                       TGraficos& coleccion);

}  // namespace corvana
