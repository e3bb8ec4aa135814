#include "charts/error_bars.h"

#include "core/services/arithmetic_helpers.h"

namespace corvana {

namespace {

// The direction away from the base, or up when the value is on it or the item is a box.
int Sentido(double y, double base, TSerieTipo tipo) {
  return y - base != 0 && tipo != stBoxPlot ? sign(y - base) : 1;
}

}  // namespace

void TError::assign(const TError& fuente) {
  Pen = fuente.Pen;
  Tipo = fuente.Tipo;
  Confianza = fuente.Confianza;
  Prediccion = fuente.Prediccion;
  UpVisible = fuente.UpVisible;
  DownVisible = fuente.DownVisible;
  BrazoVisible = fuente.BrazoVisible;
  BarradeTerminacionVisible = fuente.BarradeTerminacionVisible;
}

std::optional<double> TError::ExtremoSuperior(double y, double base, double largo,
                                              TSerieTipo tipo) const {
  if (largo <= 0 || !UpVisible) return std::nullopt;
  return y + Sentido(y, base, tipo) * largo;
}

std::optional<double> TError::ExtremoInferior(double y, double base, double largo,
                                              TSerieTipo tipo) const {
  if (largo <= 0 || !DownVisible) return std::nullopt;
  return y - Sentido(y, base, tipo) * largo;
}

}  // namespace corvana
