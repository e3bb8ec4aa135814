// A sector of a pie chart. The items at one position in all series of the graph form the pie
// of one group: each sector runs from the end angle of the previous series' sector to its
// own, which the cumulative share of the visible series gives.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "charts/series.h"
#include "core/services/arithmetic_helpers.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"

namespace corvana {

namespace {

// The end angle of the sector of series k at position a: 2 pi times the share of the visible
// series 0 .. k at that position in the pie, short of a full circle; 0 when the series lacks
// the position or the pie's total is not positive.
double AnguloAcumulado(const TGrafico& grafico, int k, int a) {
  const TSerie* propia = grafico.getSerie(k);
  if (!propia || a < 0 || a >= propia->Count()) return 0;
  long double hasta = 0;
  long double total = 0;
  for (int i = 0; i < grafico.Count(); ++i) {
    const TSerie& serie = *grafico.getSerie(i);
    if (!serie.FVisible || a >= serie.Count()) continue;
    const double suma = serie.Item(a)->FDatos.suma();
    total += suma;
    if (i <= k) hasta += suma;
  }
  const double parte = total > 0 ? static_cast<double>(hasta / total) : 0;
  return 2 * std::numbers::pi * std::min(parte, 0.99999);
}

int PosicionEnElGrafico(const TSerie& serie) {
  const TGrafico& grafico = *serie.Fowner;
  for (int k = 0; k < grafico.Count(); ++k)
    if (grafico.getSerie(k) == &serie) return k;
  return -1;
}

// The drawing options of a pie series; a series of another class draws with the defaults.
struct OpcionesDeTorta {
  int decimales = 0;
  int rotulos = 0;
  double rotacion = -std::numbers::pi / 2;
  bool anillo = false;
};

OpcionesDeTorta OpcionesDe(const TSerie& serie) {
  const auto* torta = dynamic_cast<const TPiePlotSerie*>(&serie);
  if (!torta) return {};
  return {torta->PiePlotDecimales, torta->PiePlotRotulos, torta->PiePlotRotacion,
          torta->PiePlotAnillo};
}

}  // namespace

TPiePlotItem::TPiePlotItem(TSerie* serie) : TItemGrafico(serie) { Tipo = stPiePlot; }

double TPiePlotItem::YYY() const {
  return AnguloAcumulado(*FTheSerie->Fowner, PosicionEnElGrafico(*FTheSerie), GetIndice());
}

std::string TPiePlotItem::GetRotulo() const {
  const TSerie& serie = *FTheSerie;
  if (FDatos.Getvalue(1) == 0 && (serie.FYMIN != 0 || serie.FYMAX != 0)) return {};
  if (FID) return Rotulo();
  const OpcionesDeTorta opciones = OpcionesDe(serie);
  const char separador = MisFormatingSettings.DecimalSeparator;
  const std::string& nombre = serie.getetiqueta();
  const std::string pct = RtlFormat::EscribirFijo(100 * GetYY(), opciones.decimales, separador);
  const std::string v = RtlFormat::EscribirFijo(FDatos.Getvalue(1), opciones.decimales, separador);
  switch (opciones.rotulos) {
    case 0:
      return nombre;
    case 1:
      return "(" + pct + "%)";
    case 2:
      return "(" + v + ")";
    case 3:
      return v + "(" + pct + "%)";
    case 4:
      return nombre + " (" + pct + "%)";
    case 5:
      return nombre + " (" + v + ")";
    case 6:
      return nombre + ": " + v + "(" + pct + "%)";
    default:
      return {};
  }
}

void TPiePlotItem::Show(TCanvas& canvas) {
  const TSerie& serie = *FTheSerie;
  const TGrafico& grafico = *serie.Fowner;
  const OpcionesDeTorta opciones = OpcionesDe(serie);
  const int s = GetSize();
  // The pies fill the rows from the top, `tag` per row; a damaged tag counts as 1.
  const int porFila = std::max(1, tag);
  const TPoint P = FitToCoord(getxx(), s * ((serie.Count() - 1 - IDNumber) / porFila + 1) * 1.5);

  const int k = PosicionEnElGrafico(serie);
  const double r = opciones.rotacion;
  const double fin = r + YYY();
  const double inicio = k <= 0 ? r : r + AnguloAcumulado(grafico, k - 1, GetIndice());
  const double medio = inicio + (fin - inicio) / 2;

  // An exploded sector moves out along its middle.
  const double separacion = vector.Direccion.x;
  const int dx = Round(std::cos(medio) * separacion);
  const int dy = Round(std::sin(medio) * separacion);
  const TRect torta{P.X - s / 2 + dx, P.Y - s / 2 + dy, P.X + s / 2 + dx, P.Y + s / 2 + dy};

  // The body is the label's anchor beyond the rim.
  const int ax = dx + Round(P.X + std::cos(medio) * (s + 15) / 2);
  const int ay = dy + Round(P.Y + std::sin(medio) * (s + 15 + 8 * sign(std::sin(medio))) / 2);
  cuerpo.marco = {ax, ay, ax + 1, ay + 1};
  if (!FID) {
    int lugar = sign(std::cos(medio));
    if (lugar == 1 && std::sin(fin) >= 0) lugar = 7;
    if (lugar == -1 && std::sin(fin) >= 0) lugar = 5;
    posicionrelativaEtiqueta = lugar;
  }

  // A sector of no angle is drawn, as a sliver, only when it is labelled.
  const bool vacio = inicio == fin;
  if (!vacio || (!GetRotulo().empty() && serie.FSubTipo != -1)) {
    double hasta = fin;
    if (vacio)
      hasta += std::abs(std::atan2(1.01 * std::sin(fin), std::cos(fin)) -
                        std::atan2(std::sin(fin), std::cos(fin)));
    if (EFECTO3D) {
      canvas.Brush = {0x808080, bsSolid};
      canvas.Pie({torta.Left + 3, torta.Top + 3, torta.Right + 3, torta.Bottom + 3}, inicio, hasta);
    }
    canvas.Brush = serie.Fbrush;
    canvas.Pie(torta, inicio, hasta);
  }
  TItemGrafico::Show(canvas);

  if (k == grafico.Count() - 1 && opciones.anillo) {
    const int radio = serie.FSize / 4;
    canvas.Brush = {grafico.FColor, bsSolid};
    canvas.Ellipse({P.X - radio, P.Y - radio, P.X + radio, P.Y + radio});
  }
}

}  // namespace corvana
