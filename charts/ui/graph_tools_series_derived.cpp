// The commands of the graph tools window's series menu that derive a new series from each
// selected one: its smoothed curve and its contour.
#include <algorithm>
#include <cmath>
#include <memory>

#include "charts/axis.h"
#include "charts/contour_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/smoothed_series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "charts/y_axes.h"
#include "texts/charts.h"

namespace corvana {

namespace {

// The local regression's span: 50 points of the series, at most half of them.
constexpr double kPuntosDelEntorno = 50;
constexpr double kFraccionMaxima = 0.5;
constexpr double kCincoDecimales = 1e5;

// A series that the graph put on its first Y axis goes to the axis of the series it comes
// from.
void AlEjeDe(TGrafico& g, TSerie& nueva, const TSerie& origen) {
  if (!nueva.RemoverSubscripcion()) return;
  TEjes& ejes = *g.coordenadas->EjesY;
  int eje = 0;
  for (int i = 0; i < ejes.Count(); ++i)
    if (ejes.GetEje(i) == origen.FEjeY) eje = i;
  nueva.SubscribirAlEjeY(eje, false);
}

// The title of the first Y axis keeps its text while the new series join the graph, and
// its lock returns to what it was afterwards.
class TituloYBloqueado {
 public:
  explicit TituloYBloqueado(TGrafico& g)
      : titulo_(*g.coordenadas->PrimerEjeY().etiqueta), antes_(titulo_.FEditado) {
    titulo_.setEditado(true);
  }
  ~TituloYBloqueado() { titulo_.setEditado(antes_); }
  TituloYBloqueado(const TituloYBloqueado&) = delete;
  TituloYBloqueado& operator=(const TituloYBloqueado&) = delete;

 private:
  TTitulo& titulo_;
  bool antes_;
};

}  // namespace

void TGraphToolsForm::SuavizarSerieClick() {
  if (!G) return;
  {
    const TituloYBloqueado bloqueo(*G);
    for (TSerie* s : SeriesSeleccionadas()) {
      const int n = s->Count();
      // A smoother on no rows has nothing to draw.
      if (n == 0) continue;
      auto suavizada = std::make_unique<TSerieSuavizada>(G);
      suavizada->SetTipo(stSmootedScatterPlot);
      suavizada->Settiposuavizado(stRegLocPonderada);
      suavizada->SetEtiqueta(s->getetiqueta() + std::string(TextoDe(Texto::SufijoSuavizada)));
      suavizada->Fbrush.Color = TSerie::getpaleta(G->Count() + 1);
      suavizada->FPR1 =
          std::round(std::min(kPuntosDelEntorno / n, kFraccionMaxima) * kCincoDecimales) /
          kCincoDecimales;
      suavizada->datos.dim(n, 2);
      for (int i = 0; i < n; ++i) {
        const TItemGrafico& item = *s->GetItem(i);
        suavizada->datos.Setvalue(i + 1, 1, item.GetYY());
        suavizada->datos.Setvalue(i + 1, 2, item.getxx());
      }
      suavizada->execute();
      TSerie& nueva = *suavizada;
      G->AddSerie(std::move(suavizada));
      AlEjeDe(*G, nueva, *s);
    }
  }
  if (GraphForm) GraphForm->TabSetClick();
  Paneles->SmoothRadioGroupClick();
}

void TGraphToolsForm::DibujarcontornosClick() {
  if (!G) return;
  {
    const TituloYBloqueado bloqueo(*G);
    for (TEje* eje : {static_cast<TEje*>(G->coordenadas->EjeX.get()),
                      static_cast<TEje*>(&G->coordenadas->PrimerEjeY())}) {
      eje->SetMinimoEditado(true);
      eje->SetMaximoEditado(true);
    }
    for (TSerie* s : SeriesSeleccionadas()) {
      if (s->Count() <= 1) continue;
      auto contorno = std::make_unique<TseriedeContornos>(G);
      contorno->SetTipo(stCountorPlot);
      contorno->SetDefaultSize(0);
      contorno->contorno = ctNoParametrico;
      contorno->SetEtiqueta(Formatear(TextoDe(Texto::NombreDeContorno), s->getetiqueta()));
      contorno->Fbrush.Color = s->Fbrush.Color;
      int filas = 0;
      for (int i = 0; i < s->Count(); ++i) filas += s->GetItem(i)->FDatos.Count();
      contorno->datos.dim(filas, 2);
      int fila = 0;
      for (int i = 0; i < s->Count(); ++i) {
        const TItemGrafico& item = *s->GetItem(i);
        for (int j = 1; j <= item.FDatos.Count(); ++j) {
          ++fila;
          contorno->datos.Setvalue(fila, 1, item.FDatos.Getvalue(j));
          contorno->datos.Setvalue(fila, 2, item.getxx());
          // Column 1's case numbers mark the points that a contour layer used, so the table
          // row goes with the X value.
          const double caso = j <= item.FCasos.Count() ? item.FCasos.Getvalue(j) : 0;
          contorno->datos.SetCaso(fila, 2, std::max<std::intptr_t>(0, std::llround(caso)));
        }
      }
      contorno->execute();
      TSerie& nueva = *contorno;
      G->AddSerie(std::move(contorno));
      AlEjeDe(*G, nueva, *s);
    }
  }
  if (GraphForm) GraphForm->TabSetClick();
}

}  // namespace corvana
