/*
 * Works out where the two parts of an item's error bar end and draws them. Show asks
 * ExtremoSuperior and ExtremoInferior for the ends in data units, and a part without an end is
 * skipped. Both take their direction from Sentido, so the two parts point opposite ways.
 */
#include "charts/error_bars.h"

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

namespace {

// The direction away from the base, or up when the value is on it or the item is a box.
int Sentido(double y, double base, TSerieTipo tipo) {
  // With base 0 and length 2, a value of 5 has its upper end at 7, and a value of -5 has it at -7.
  // A box at -5 has it at -3.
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

void TError::Show(const TItemGrafico& item, TCanvas& canvas, double arriba,
                  double abajo) const {
  const TSerie& serie = *item.FTheSerie;
  const TEje& ejeY = item.EjeY();
  const double xx = item.getxx();
  const double y = item.GetYY();
  const TRect& cuerpo = item.cuerpo.marco;
  const auto parte = [&](std::optional<double> fin) {
    if (!fin) return;
    canvas.Pen = Pen;
    const TPoint desde = item.FitToCoord(xx, y);
    canvas.MoveTo(desde.X, desde.Y);
    const TPoint p = item.FitToCoord(xx, *fin);
    if (BrazoVisible) canvas.LineTo(p.X, p.Y);
    // The pen moves to the cap's left edge even when the arm is hidden, so arm and cap can be
    // switched separately. The cap's width comes from the body's frame, which must be up to date
    // before this call.
    canvas.MoveTo(cuerpo.Left, p.Y);
    if (BarradeTerminacionVisible) canvas.LineTo(cuerpo.Right, p.Y);
  };
  parte(ExtremoSuperior(y, ejeY.Fbase, arriba, serie.FTipo));
  parte(ExtremoInferior(y, ejeY.Fbase, abajo, serie.FTipo));
}

}  // namespace corvana
