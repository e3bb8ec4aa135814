// A simulated confidence interval: a dot at the estimate with bars to the interval's ends,
// red when the interval misses the true parameter.
#include "charts/item_kinds.h"
#include "charts/series.h"

namespace corvana {

TIntervaloPlotItem::TIntervaloPlotItem(TSerie* serie) : TDotplotItem(serie) {
  Tipo = stIntervalos;
  Setincluyealparametro(false);
}

void TIntervaloPlotItem::Setincluyealparametro(bool incluye) {
  Fincluyealparametro = incluye;
  usomipen = !incluye;
  TPen& pen = usomipen ? MiPenPropio() : FTheSerie->FPen;
  pen.Color = incluye ? FTheSerie->FError.Pen.Color : clRed;
}

double TIntervaloPlotItem::GetYY() const {
  switch (parametro) {
    case 0:
      return FDatos.Media();
    case 1:
      return FDatos.Varianza();
    default:
      return 0;
  }
}

double TIntervaloPlotItem::GetMaxY() const {
  switch (parametro) {
    case 0:
      return FDatos.Media() + GetErrorUP();
    case 1:
      return GetErrorUP();
    default:
      return 0;
  }
}

double TIntervaloPlotItem::GetMinY() const {
  switch (parametro) {
    case 0:
      return FDatos.Media() - GetErrorDown();
    case 1:
      return GetErrorDown();
    default:
      return 0;
  }
}

void TIntervaloPlotItem::Show(TCanvas& canvas) {
  TError& barras = FTheSerie->FError;
  const TColor colorDeLasBarras = barras.Pen.Color;
  if (!Fincluyealparametro) barras.Pen.Color = GetPen().Color;
  if (parametro == 1) {
    // A variance's interval keeps its limits, not its lengths: the bars run to them.
    const TPoint p = Punto();
    const int s = GetSize();
    cuerpo.marco = {p.X - s / 2, p.Y - s / 2, p.X + s / 2, p.Y + s / 2};
    const double y = GetYY();
    DibujoComun(canvas, FErrorUp - y, y - FErrorDown);
  } else {
    TDotplotItem::Show(canvas);
  }
  barras.Pen.Color = colorDeLasBarras;
}

}  // namespace corvana
