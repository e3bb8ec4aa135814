// The commands of the graph tools window's series menu that derive a new series from each
// selected one: its smoothed curve, its contour and its minimum spanning tree.
#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/contour_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/smoothed_series.h"
#include "charts/spanning_tree_link.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "charts/y_axes.h"
#include "core/missing_value.h"
#include "core/ui_services.h"
#include "texts/charts.h"
#include "texts/shared.h"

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

// The items of the series that become points of its tree: those with both coordinates, in
// their order, as the tree keeps the rows of its matrix.
std::vector<const TItemGrafico*> PuntosDelArbol(const TSerie& s) {
  std::vector<const TItemGrafico*> puntos;
  for (int i = 0; i < s.Count(); ++i) {
    const TItemGrafico* item = s.GetItem(i);
    if (EsValido(item->getxx()) && EsValido(item->GetYY())) puntos.push_back(item);
  }
  return puntos;
}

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

void TGraphToolsForm::itemMSTClick() {
  const ArbolDeLaSerie arbolDe = ArbolDeLaSerieInstalado();
  if (!G || !arbolDe) return;
  // The tree titles its axes after the series' ones; both titles stay as they are, and the
  // X title stays locked afterwards.
  G->coordenadas->EjeX->etiqueta->setEditado(true);
  try {
    const TituloYBloqueado bloqueo(*G);
    for (TSerie* s : SeriesSeleccionadas()) {
      TSerie& arbol = arbolDe(*s, *G);
      arbol.Fbrush.Color = s->Fbrush.Color;
      arbol.SetEtiqueta(arbol.getetiqueta() + "_" + s->getetiqueta());
      // Item i of the tree is the i-th point with both coordinates: a point left out keeps
      // the labels of the others on their own points.
      const std::vector<const TItemGrafico*> puntos = PuntosDelArbol(*s);
      const int n = std::min(arbol.Count(), static_cast<int>(puntos.size()));
      for (int i = 0; i < n; ++i) {
        const TItemGrafico& origen = *puntos[static_cast<std::size_t>(i)];
        TItemGrafico& item = *arbol.GetItem(i);
        item.SetRotulo(origen.Rotulo());
        item.SetMitamanio(origen.GetSize());
        item.usomibrush = origen.usomibrush;
        item.MiBrushPropio().Color = origen.GetBrush().Color;
      }
    }
  } catch (const std::exception&) {
    // The trees made before stay; the one that failed was never added.
    Ui().Error(std::string(TextoDe(Texto::ErrorInespecifico)));
  }
  if (GraphForm) GraphForm->TabSetClick();
}

}  // namespace corvana
