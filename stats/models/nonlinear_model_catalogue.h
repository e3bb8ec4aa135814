// The catalogue of growth, dose-response and segmented curves of one regressor that the
// nonlinear regression dialog offers, and the starting values each entry computes from the
// data of the fit, mostly by straight-line fits of linearised responses.
#pragma once

#include <string>

#include "core/resource_strings.h"
#include "stats/models/nonlinear_regression_model.h"

namespace corvana {

struct TEntradaDeCatalogoNoLineal {
  IdTexto nombre;
  // Every "%s" stands for the regressor's label.
  const char* formula;
};

// The 23 entries, in the chooser's order.
std::span<const TEntradaDeCatalogoNoLineal> CatalogoNoLineal();

// The entry's formula with the regressor's label in place of every "%s".
std::string FormulaDeCatalogo(int entrada, const std::string& regresora);

// Writes "#" + the entry's name and its formula into the model's editor, rediscovers the
// parameters (each at 0.001) and sets the entry's starting values from the model's y and Z.
void ElegirModeloDeCatalogo(int entrada, TNonlinearRegressionModel& modelo);
// The entry's starting values alone, into the parameters by position.
void ValoresInicialesDeCatalogo(int entrada, TNonlinearRegressionModel& modelo);

// The smoothing span of the segmented entries for N records: 0.5 up to 100, 50/N above.
double SpanDeSuavizado(int registros);

}  // namespace corvana
