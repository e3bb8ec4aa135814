// The diagnostic charts of a linear regression, drawn by the chart side of the program after
// a model is reported; the run calls them through this interface and draws nothing without one.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TLinearRegressionModel;
class TOperGen;
struct TOpcionesRegresion;

// What a chart needs of the model just reported: the model, the names of its design columns,
// the options that choose the charts, the dependent variable (1-based in ListaY) and, per
// design column, whether it comes from a date regressor (its axis then shows dates).
struct TModeloGraficable {
  TOperGen& operador;
  TLinearRegressionModel& modelo;
  const std::vector<std::string>& columnas;
  const TOpcionesRegresion& opciones;
  int variableY;
  std::vector<bool> columnaDeFecha;
};

class TGraficosDeRegresion {
 public:
  virtual ~TGraficosDeRegresion() = default;
  // The charts chosen on the diagnostic page, in their order; called only when the model has
  // a positive error sum of squares.
  virtual void Diagnosticos(const TModeloGraficable& m) = 0;
  // The fitted line with its bands; called when "Ajuste" or a band is on.
  virtual void Ajuste(const TModeloGraficable& m) = 0;
};

}  // namespace corvana
