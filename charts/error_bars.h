// TError: the error-bar setting of a series: which measure the bars show, at which levels,
// which parts are drawn and with which pen. The plotted item computes the lengths; this
// setting decides where each part of a bar ends.
#pragma once

#include <optional>

#include "charts/drawing_tools.h"
#include "charts/series_kind.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TItemGrafico;
class TSerie;

enum TErrorTipo : int {
  etNinguno,
  etErrorEstandar,
  etDesviacionEstandar,
  etConfianza,
  etPrediccion,
  etPercentil,
  etMinMax,
  etConstante,
  etPropio
};

class TError {
 public:
  explicit TError(TSerie* serie) : LaSerie(serie) {}

  // Copies everything but the owning series.
  void assign(const TError& fuente);
  // Its record of the graph file.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);
  // Draws the item's error bars, `arriba` and `abajo` long: each visible part from the
  // item's value to its end, with a cap as wide as the item's body.
  void Show(const TItemGrafico& item, TCanvas& canvas, double arriba, double abajo) const;

  // The value where the upper (lower) part of the bar of an item of value y ends, against
  // the base b of its Y axis, for a length `largo`; none when that part is not drawn. Away
  // from the base for every kind but boxes, so a bar hanging below the base grows downward.
  std::optional<double> ExtremoSuperior(double y, double base, double largo, TSerieTipo tipo) const;
  std::optional<double> ExtremoInferior(double y, double base, double largo, TSerieTipo tipo) const;

  TSerie* LaSerie;
  TErrorTipo Tipo = etErrorEstandar;
  // The confidence level, or the constant length with etConstante.
  double Confianza = 0.95;
  double Prediccion = 0.95;
  bool UpVisible = false;
  bool DownVisible = false;
  bool BrazoVisible = true;
  bool BarradeTerminacionVisible = true;
  TPen Pen;
};

}  // namespace corvana
