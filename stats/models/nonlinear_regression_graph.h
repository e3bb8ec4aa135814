// The graph of a nonlinear fit with one regressor: the data as points (thinned when large)
// and the fitted curve at 101 evenly spaced regressor values.
#pragma once

namespace corvana {

class TGraficos;
class TGraficosDeLaCorrida;
class TNonlinearRegressionModel;
class TOperGen;

// The number of points of the fitted curve.
inline constexpr int PuntosDeLaCurvaNoLineal = 101;

// Draws the fit of response j of the active partition: into the run's graph when
// `todosEnUno` and the run has one, else into a new graph joined to the collection.
void GraficarAjusteNoLineal(TOperGen& op, const TNonlinearRegressionModel& m, int j,
                            bool todosEnUno, TGraficosDeLaCorrida& corrida, TGraficos& coleccion);

}  // namespace corvana
