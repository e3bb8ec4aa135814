/*
 * Builds one graph from two series laid over the same lag categories: bars for the coefficients,
 * then dots that serve only to carry the error bars of the band. Each series is created against
 * the graph, filled, updated and then moved into it, and the finished graph is moved into the
 * collection. The coefficients and standard errors come from callbacks that are called only while
 * the graph is being built.
 */
#include "stats/timeseries/correlograms.h"

#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

constexpr int kTamanioDeCorrelograma = 6;

// The case number, label and size of record k of the partition.
void RegistroDelRetardo(const TOperGen& op, int k, TItemGrafico& item) {
  item.FCasos.Setvalue(1, op.RegistrosDe.Getvalue(k));
  item.SetRotulo(op.LeerDatosL(k));
  item.FVolumen = op.LeerDatosS(k);
}

}  // namespace

void GraficarCorrelograma(const TOperGen& op, const TCorrelograma& c, const std::string& etiqueta,
                          int K, TGraficos& coleccion) {
  // Integer division: K = 25 draws lags 1 to 12.
  const int retardos = K / 2;
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> barras = CrearSerieGrafica(StbarPlot, g.get());
  barras->SetEtiqueta(etiqueta);
  // The count is read before the bars join the graph; the dots read it after AddSerie, so the
  // order of these steps decides both colours.
  barras->Fbrush.Color = TSerie::getpaleta(g->Count() + c.desplazamientoDeColor);
  barras->SetDefaultSize(kTamanioDeCorrelograma);
  barras->PrepararParaCargarDatos(retardos);
  std::vector<std::string> categorias;
  for (int k = 1; k <= retardos; ++k) {
    auto* barra = TItemGrafico::Create<TBarPlotItem>(barras.get());
    // Positions start at 0 while lags start at 1, matching the index of the lag's label in the
    // category list.
    barra->setXX(k - 1);
    barra->SetXlabel(std::to_string(k));
    barra->FDatos.Setvalue(1, c.coef(k));
    RegistroDelRetardo(op, k, *barra);
    categorias.push_back(std::to_string(k));
  }
  barras->Update();
  g->AddSerie(std::move(barras));

  std::unique_ptr<TSerie> bandas = CrearSerieGrafica(stDotPlot, g.get());
  bandas->SetEtiqueta(std::string(TextoDe(Texto::IdentifIC)) + etiqueta);
  bandas->Fbrush.Color = TSerie::getpaleta(g->Count());
  bandas->SetDefaultSize(kTamanioDeCorrelograma);
  // The dot itself is hidden, which leaves just its error bars in view.
  bandas->FRellenoCuerpoVisible = false;
  bandas->FBordeCuerpoVisible = false;
  bandas->FError.UpVisible = true;
  bandas->FError.DownVisible = true;
  bandas->FError.BrazoVisible = false;
  bandas->FError.Pen.Width = 1;
  bandas->PrepararParaCargarDatos(retardos);
  for (int k = 1; k <= retardos; ++k) {
    auto* punto = TItemGrafico::Create<TDotplotItem>(bandas.get());
    punto->setXX(k - 1);
    punto->SetXlabel(std::to_string(k));
    punto->FDatos.Setvalue(1, 0);
    // With the dot at 0, a standard error of 0.1 draws a band from -0.2 to 0.2.
    punto->SetErrorUp(2 * c.se(k));
    punto->SetErrorDown(2 * c.se(k));
    RegistroDelRetardo(op, k, *punto);
  }
  bandas->Update();
  g->AddSerie(std::move(bandas));

  g->Titulo->SetText(c.titulo);
  TCoordenadas& marco = *g->coordenadas;
  TEje& ejeX = *marco.EjeX;
  ejeX.etiqueta->SetText(std::string(TextoDe(Texto::IdentifLags)));
  ejeX.LaEscala->SetTipo(tdCategoria);
  ejeX.ListaCategorias = std::move(categorias);
  // The added 1 keeps the value above zero for short series: K = 8 gives 1, K = 50 gives 6.
  ejeX.RotulosVisiblesDeCategorias = K / 10 + 1;
  marco.PrimerEjeY().Fbase = 0;
  coleccion.AddGrafico(std::move(g));
}

}  // namespace corvana
