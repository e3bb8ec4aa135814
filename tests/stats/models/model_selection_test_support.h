// The data sets of the model-selection tests (model_selection_reference.h) as a response,
// its regressors and their names, loaded into a model with a constant the way the
// regression run loads one: "const" first, then one column per regressor.
#pragma once

#include <string>
#include <vector>

#include "stats/models/linear_model.h"
#include "tests/stats/models/linear_model_test_support.h"
#include "tests/stats/models/model_selection_reference.h"

namespace corvana::prueba {

struct ConjuntoDeSeleccion {
  std::vector<double> y;
  std::vector<std::vector<double>> x;
  std::vector<std::string> regresoras;
};

namespace ref_sel = referencia_seleccion;

inline ConjuntoDeSeleccion Swiss() {
  return {ref_sel::Swiss_Fertility,
          {ref_sel::Swiss_Agriculture, ref_sel::Swiss_Examination, ref_sel::Swiss_Education,
           ref_sel::Swiss_Catholic, ref_sel::Swiss_Infant_Mortality},
          ref_sel::Swiss_Regresoras};
}

inline ConjuntoDeSeleccion Mtcars() {
  return {ref_sel::Mtcars_mpg,
          {ref_sel::Mtcars_cyl, ref_sel::Mtcars_disp, ref_sel::Mtcars_hp, ref_sel::Mtcars_drat,
           ref_sel::Mtcars_wt, ref_sel::Mtcars_qsec, ref_sel::Mtcars_vs, ref_sel::Mtcars_am,
           ref_sel::Mtcars_gear, ref_sel::Mtcars_carb},
          ref_sel::Mtcars_Regresoras};
}

inline ConjuntoDeSeleccion EnElPaso() {
  return {ref_sel::EnElPaso_y,
          {ref_sel::EnElPaso_x1, ref_sel::EnElPaso_x2, ref_sel::EnElPaso_x3, ref_sel::EnElPaso_x4},
          ref_sel::EnElPaso_Regresoras};
}

inline ConjuntoDeSeleccion Dependiente() {
  return {ref_sel::Dependiente_y,
          {ref_sel::Dependiente_x1, ref_sel::Dependiente_xc, ref_sel::Dependiente_x3,
           ref_sel::Dependiente_x4},
          ref_sel::Dependiente_Regresoras};
}

inline ConjuntoDeSeleccion Ruido() {
  return {ref_sel::Ruido_y, {ref_sel::Ruido_x1, ref_sel::Ruido_x2}, ref_sel::Ruido_Regresoras};
}

// Loads the set and returns the column names, "const" first.
inline std::vector<std::string> Cargar(TLinearRegressionModel& m, const ConjuntoDeSeleccion& c,
                                       const std::vector<double>& pesos = {}) {
  Llenar(m, c.x, c.y, true, pesos);
  std::vector<std::string> nombres{"const"};
  nombres.insert(nombres.end(), c.regresoras.begin(), c.regresoras.end());
  return nombres;
}

}  // namespace corvana::prueba
