/*
 * Samples a distribution model into a curve and into polygons for its event. execute fills f over
 * the stored range, while Show evaluates the model afresh over the visible stretch, so the drawn
 * curve does not depend on FMinimo and FMaximo. Shading also refills f, with the visible samples,
 * and the Y extents are read from there. Both paths copy FIntegral into the model before
 * evaluating it, and drawing needs item 0, which converts data to pixels.
 */
#include "charts/density_series.h"

#include <algorithm>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The opacity of the shaded event on the translucent road.
constexpr double kOpacidadDelEvento = 0.7;

}  // namespace

TSerieDensidad::TSerieDensidad(TGrafico* owner) : TSerie(owner) {
  SetDensidad(std::make_unique<Tdensidad>());
  SetDefaultSize(0);
  f.dim(FnumeroDePuntos);
  SetIntegral(false);
}

TSerieDensidad::~TSerieDensidad() = default;

// The previous model is freed here, so references from GetDensidad end with it. The new one must
// not be null.
void TSerieDensidad::SetDensidad(std::unique_ptr<Tdensidad> densidad) {
  FDensidad = std::move(densidad);
  FDensidad->Serie = this;
}

// Switching back to the density does not restore the event code cleared here.
void TSerieDensidad::SetIntegral(bool b) {
  FIntegral = b;
  if (b) FDensidad->Fgraficarevento = 0;
}

// With an exclusive lower end at 0, asking for -2 stores 0.001; with an inclusive one it stores 0.
// The clamp uses the domain of the moment, so the model must be set first.
void TSerieDensidad::SetMinimo(double x) {
  const TDominioDensidad& d = FDensidad->Dominio;
  FMinimo = std::max(x, d.LIinclusive ? d.LI : d.LI + 0.001);
}

void TSerieDensidad::SetMaximo(double x) {
  const TDominioDensidad& d = FDensidad->Dominio;
  FMaximo = std::min(x, d.LSInclusive ? d.LS : d.LS - 0.001);
}

void TSerieDensidad::execute() {
  FDensidad->Integral = FIntegral;
  const int n = FnumeroDePuntos;
  f.dim(n);
  // f counts from 1. The step is the range divided by n, so the last sample falls one step short
  // of FMaximo: 0 to 10 with 200 points ends at 9.95.
  for (int i = 0; i < n; ++i)
    f.Setvalue(i + 1, FDensidad->evaluar(FMinimo + (FMaximo - FMinimo) / n * i));
  FXMIN = FMinimo;
  FXMAX = FMaximo;
  FYMIN = f.minimo();
  FYMAX = f.maximo();
}

void TSerieDensidad::ExtensionDeSusDatos(TExtension& e) const {
  e.xmin = GetMinimo();
  e.xmax = GetMaximo();
  // With no samples the Y extents stay as the caller passed them.
  if (f.Count() == 0) return;
  e.ymin = f.minimo();
  e.ymax = f.maximo();
}

double TSerieDensidad::VisibleDesde() const {
  return std::max(FDensidad->Dominio.LI, GetEjex()->FMin);
}

double TSerieDensidad::VisibleHasta() const {
  return std::min(FDensidad->Dominio.LS, GetEjex()->FMax);
}

std::vector<TPoint> TSerieDensidad::PoligonoDeSuperficie(double desde, double hasta) {
  std::vector<TPoint> puntos;
  // The negated test also turns away NaN limits.
  if (!(desde < hasta) || Count() == 0) return puntos;
  const TItemGrafico& referencia = *Item(0);
  const double lo = VisibleDesde(), hi = VisibleHasta();
  const int n = FnumeroDePuntos;
  f.dim(n);
  std::vector<TPoint> curvaDentro;
  // The last sampled x inside the area, under which the base ends so that the right edge is
  // vertical. Visible from -4 to 4 with 200 points, a limit of 1.01 ends the area at 1.00.
  double ultima = desde;
  for (int i = 0; i < n; ++i) {
    const double x = lo + (hi - lo) / n * i;
    const double y = FDensidad->evaluar(x);
    f.Setvalue(i + 1, y);
    if (desde <= x && x <= hasta) {
      curvaDentro.push_back(referencia.FitToCoord(x, y));
      ultima = x;
    }
  }
  // The base stays clear of the X axis line drawn over it.
  const int elevacion = GetEjex()->GetPen().Width / 2;
  const auto base = [&](double x) {
    TPoint p = referencia.FitToCoord(x, 0);
    p.Y -= elevacion;
    return p;
  };
  const TPoint inicio = base(desde);
  const TPoint fin = base(ultima);
  TPoint alto = referencia.FitToCoord(desde, FDensidad->evaluar(desde));
  // Screen Y grows downward, so the smaller Y is the higher point. Where the density is near 0,
  // this keeps the corner from dropping below the raised base.
  alto.Y = std::min(alto.Y, inicio.Y);
  if (!curvaDentro.empty()) curvaDentro.back().Y = std::min(curvaDentro.back().Y, fin.Y);
  // Four extra points: the two base corners, the top left corner, and the first point again to
  // close the outline.
  puntos.reserve(curvaDentro.size() + 4);
  puntos.push_back(inicio);
  puntos.push_back(alto);
  puntos.insert(puntos.end(), curvaDentro.begin(), curvaDentro.end());
  puntos.push_back(fin);
  puntos.push_back(inicio);
  return puntos;
}

void TSerieDensidad::graficarsuperficie(TCanvas& canvas, double desde, double hasta) {
  if (!(desde < hasta)) return;
  canvas.Pen.Style = psClear;
  const std::vector<TPoint> puntos = PoligonoDeSuperficie(desde, hasta);
  if (puntos.empty()) return;
  superficies.push_back(puntos);
  if (Direct2dSuported) {
    Fowner->ContieneLlamadasaD2D = true;
    canvas.Polygon(puntos, kOpacidadDelEvento);
  } else {
    canvas.Polygon(puntos);
  }
}

void TSerieDensidad::Show(TCanvas& canvas) {
  // Emptied before the visibility test, so a hidden series keeps no shapes from an earlier
  // drawing.
  superficies.clear();
  curva.clear();
  if (!FVisible) return;
  Fowner->coordenadas->calculate();
  canvas.Brush = Fbrush;
  Tdensidad& d = *FDensidad;
  d.Integral = FIntegral;
  const double lo = VisibleDesde(), hi = VisibleHasta();

  // The first series starts a new subtitle; later ones append to it, parted by "; ".
  std::string subtitulo = Fowner->getSerie(0) == this ? std::string() : Fowner->SubTitulo->FText;
  if (d.Fgraficarevento >= 1 && d.Fgraficarevento <= 3) {
    const double li = d.evento.getLIValue(), ls = d.evento.getLSValue();
    // Code 1 selects the lower tail, 2 the upper and 3 both; this matters only for the
    // complementary event. Seen from -4 to 4, an event from -1 to 2 shades that middle stretch,
    // while its complement with code 3 shades -4 to -1 and 2 to 4. A limit outside the view gives
    // an empty stretch, which graficarsuperficie skips.
    const bool inferior = d.Fgraficarevento != 2, superior = d.Fgraficarevento != 1;
    if (!d.evento.Feventocomplementario) {
      graficarsuperficie(canvas, std::max(lo, li), std::min(hi, ls));
    } else {
      if (inferior) graficarsuperficie(canvas, lo, std::max(lo, li));
      if (superior) graficarsuperficie(canvas, std::min(hi, ls), hi);
    }
    if (!subtitulo.empty()) subtitulo += "; ";
    subtitulo += d.GetNombre() + ": " + std::string(TextoDe(Texto::DensPEvento)) + "=" +
                 RtlFormat::EscribirFijo(d.probabilidaddelevento(), 4, currentdecimalseparator);
  }

  if (Count() > 0) {
    const TItemGrafico& referencia = *Item(0);
    // Replaces the clear pen that shading leaves on the canvas.
    canvas.Pen = FConnector.Pen;
    const int n = FnumeroDePuntos;
    curva.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
      const double x = lo + (hi - lo) / n * i;
      curva.push_back(referencia.FitToCoord(x, d.evaluar(x)));
    }
    canvas.Polyline(curva);
  }

  Fowner->SubTitulo->SetText(subtitulo);
  Fowner->Titulo->SetText(std::string(
      TextoDe(FIntegral ? Texto::DensFuncionDeDistribucion : Texto::DensFuncionDeDensidad)));
  if (FEjeY)
    FEjeY->etiqueta->SetText(
        std::string(TextoDe(FIntegral ? Texto::DensProbabilidadAcumulada : Texto::HistDensidad)));
  TSerie::Show(canvas);
}

void TSerieDensidad::copiaren(TSerieDensidad& otra) const {
  otra.f = f;
  Tdensidad& d = *otra.FDensidad;
  // The distribution goes first: the parameters are then copied position by position, and the
  // range below is clamped to the other model's domain.
  d.SetDistribucion(FDensidad->FModeloDeDistribucion);
  FDensidad->LosParametros.copiaren(d.LosParametros);
  FDensidad->evento.copiaren(d.evento);
  otra.SetMinimo(FMinimo);
  otra.SetMaximo(FMaximo);
  d.Fgraficarevento = FDensidad->Fgraficarevento;
  auto* centro = TItemGrafico::Create<TScatterplotItem>(&otra);
  centro->setXX(FDensidad->Centro());
  centro->FDatos.Setvalue(1, 0);
  // Set directly, because SetIntegral(true) would clear the event code copied above. execute comes
  // last, as it samples with this switch.
  otra.FIntegral = FIntegral;
  otra.execute();
}

}  // namespace corvana
