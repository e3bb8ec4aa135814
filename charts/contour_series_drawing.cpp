// The drawing of a contour series: the outline of a layer or an ellipse, filled or open,
// with the radii from the centroid to its edges; or the error bars about the centroid.
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/contour_series.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/globals.h"

namespace corvana {

namespace {

// The half-length in pixels of the caps across the error bars.
constexpr int kTopeMinimo = 3;
constexpr int kTopeMaximo = 15;

// Puts the bounds in order first, since std::clamp is undefined when the lower bound exceeds the
// upper: Acotar(12, 10, 0) gives 10. An axis whose FMin lies above its FMax therefore works too.
double Acotar(double v, double a, double b) {
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace

// Builds the half-width from the spread of one column: a t quantile times a base for ctIP and
// ctIC, the base alone for ctEE and ctDE. The outline kinds fall to default and give 0.
double TseriedeContornos::Semiancho(int columna) const {
  if (datos.GetColumns() < columna) return 0;
  const TvectorReal& v = datos.GetCol(columna);
  const int n = v.NumeroDeObservaciones();
  double medida = MissingValue;
  switch (contorno) {
    case ctIP:
    case ctIC: {
      // Two-sided quantile: with confianza 95 the probability is 1 - 0.05 / 2 = 0.975. The degrees
      // of freedom are held at 1 or more, so a column with a single observation doesn't ask for 0.
      const double t =
          InverseTStudentDFunction(1 - (1 - confianza / 100.0) / 2, std::max(n - 1, 1));
      const double base = contorno == ctIP ? v.Desvio() : v.ErrorEstandar();
      if (EsValido(t) && EsValido(base)) medida = t * base;
      break;
    }
    case ctEE:
      medida = v.ErrorEstandar();
      break;
    case ctDE:
      medida = v.Desvio();
      break;
    default:
      break;
  }
  // A 0 keeps DibujarBarras free of missing and infinite ends; that arm then shrinks to its cap at
  // the centre.
  return EsValido(medida) && std::isfinite(medida) ? medida : 0;
}

void TseriedeContornos::Show(TCanvas& canvas) {
  if (FVisible && Count() > 0) {
    // Depends on the order of TContornos: kinds up to ctElipsedeConfianza have an outline in
    // DatosXY, the later ones are error bars.
    if (contorno <= ctElipsedeConfianza) {
      DibujarContorno(canvas);
    } else {
      DibujarBarras(canvas);
    }
  }
  TSerie::Show(canvas);
}

// Needs the centre item, which Show checks for, because its FitToCoord maps every point. The
// connector pen set here is also the one DibujarRadios draws with.
void TseriedeContornos::DibujarContorno(TCanvas& canvas) {
  const TItemGrafico& referencia = *Item(0);
  std::vector<TPoint> puntos;
  puntos.reserve(static_cast<std::size_t>(DatosXY.GetRows()));
  if (DatosXY.GetColumns() >= 2)
    for (int i = 1; i <= DatosXY.GetRows(); ++i) {
      const double y = DatosXY.Getvalue(i, 1), x = DatosXY.Getvalue(i, 2);
      // A missing value has no place on the screen.
      if (EsValido(x) && EsValido(y)) puntos.push_back(referencia.FitToCoord(x, y));
    }
  if (puntos.size() < 2) return;
  canvas.Pen = FConnector.Pen;
  if (rellenovisible) {
    canvas.Brush = Fbrush;
    if (Direct2dSuported) {
      Fowner->ContieneLlamadasaD2D = true;
      if (FConnector.FVisible) canvas.Polygon(puntos, Fopacity);
    } else {
      canvas.Polygon(puntos);
    }
  } else if (FConnector.FVisible) {
    canvas.Brush = {Fowner->FColor, bsSolid};
    canvas.Polyline(puntos);
  }
  if (contorno == ctNoParametrico && radiosvisibles) {
    try {
      DibujarRadios(canvas);
    } catch (...) {
      // The radii are a help to the eye; the outline stands without them.
    }
  }
  canvas.Brush = Fbrush;
}

// Rebuilds radios at each drawing. Each radius runs from the centroid to the foot of the
// perpendicular on an edge's line; edges with a missing end add no row.
void TseriedeContornos::DibujarRadios(TCanvas& canvas) {
  Sectores.clear();
  radios.dim(0, 2);
  const TItemGrafico& centro = *Item(0);
  const double cx = centro.getxx(), cy = centro.GetYY();
  if (!EsValido(cx) || !EsValido(cy)) return;
  const TEje& ejeX = *GetEjex();
  const TEje& ejeY = centro.EjeY();
  const TPenStyle estilo = canvas.Pen.Style;
  canvas.Pen.Style = psDot;
  const TPoint desde = centro.FitToCoord(cx, cy);
  // Every edge but the closing one, from point k to point k + 1.
  for (int k = 1; k + 1 < DatosXY.GetRows(); ++k) {
    const double y1 = DatosXY.Getvalue(k, 1), x1 = DatosXY.Getvalue(k, 2);
    const double y2 = DatosXY.Getvalue(k + 1, 1), x2 = DatosXY.Getvalue(k + 1, 2);
    if (!EsValido(x1) || !EsValido(y1) || !EsValido(x2) || !EsValido(y2)) continue;
    double fx, fy;
    // Two coinciding points also land here, so the division by the squared length further down
    // doesn't meet 0 / 0.
    if (x1 == x2) {
      fx = x1;
      fy = cy;
    } else if (y1 == y2) {
      fx = cx;
      fy = y1;
    } else {
      const double dx = x2 - x1, dy = y2 - y1;
      // Position of the foot along the edge. From (0, 0) to (4, 4) with the centroid at (4, 0), t
      // = 16 / 32 = 0.5 and the foot is (2, 2).
      const double t = ((cx - x1) * dx + (cy - y1) * dy) / (dx * dx + dy * dy);
      fx = x1 + t * dx;
      fy = y1 + t * dy;
    }
    // The foot is held within the axis ranges before it is stored, so radios keeps the end as
    // drawn.
    fx = Acotar(fx, ejeX.FMin, ejeX.FMax);
    fy = Acotar(fy, ejeY.FMin, ejeY.FMax);
    const int fila = radios.GetRows() + 1;
    radios.AddRow();
    radios.Setvalue(fila, 1, fy);
    radios.Setvalue(fila, 2, fx);
    const TPoint hasta = centro.FitToCoord(fx, fy);
    canvas.MoveTo(desde.X, desde.Y);
    canvas.LineTo(hasta.X, hasta.Y);
  }
  canvas.Pen.Style = estilo;
}

void TseriedeContornos::DibujarBarras(TCanvas& canvas) {
  const TItemGrafico& centro = *Item(0);
  const double mx = centro.getxx(), my = centro.GetYY();
  if (!EsValido(mx) || !EsValido(my)) return;
  const double hx = Semiancho(2), hy = Semiancho(1);
  // Half the item size, held between the two limits: size 0 gives 3, size 20 gives 10, size 40
  // gives 15.
  const int tope = std::max(std::min(FSize / 2, kTopeMaximo), kTopeMinimo);
  const TPen pluma = canvas.Pen;
  canvas.Pen = FConnector.Pen;
  const TPoint c = centro.FitToCoord(mx, my);
  // Draws one arm from the centre and its cap, which crosses it at right angles: a horizontal arm
  // gets a vertical cap.
  const auto brazo = [&](double x, double y, bool horizontal) {
    const TPoint p = centro.FitToCoord(x, y);
    canvas.MoveTo(c.X, c.Y);
    canvas.LineTo(p.X, p.Y);
    if (horizontal) {
      canvas.MoveTo(p.X, p.Y - tope);
      canvas.LineTo(p.X, p.Y + tope + 1);
    } else {
      canvas.MoveTo(p.X - tope, p.Y);
      canvas.LineTo(p.X + tope + 1, p.Y);
    }
  };
  brazo(mx + hx, my, true);
  brazo(mx - hx, my, true);
  brazo(mx, my + hy, false);
  brazo(mx, my - hy, false);
  canvas.Pen = pluma;
}

}  // namespace corvana
