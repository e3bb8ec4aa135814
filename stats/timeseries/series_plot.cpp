/*
 * Draws the Y columns of a partition as connected points over time in one graph. RotulosDeTiempo
 * first gives one text per record, and that vector serves twice: as the label of the drawn points
 * and then as the categories of the X axis, so a point's X and its category share the index t - 1.
 * Finished series pass to the graph, and the finished graph passes to the collection.
 */
#include "stats/timeseries/series_plot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "data/table/grilla.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

constexpr int kTamanoDePuntoDeSerie = 5;

// The text of each record on the time axis: the categorical Z column's text at the record's
// row, otherwise the record's index.
std::vector<std::string> RotulosDeTiempo(const TOperGen& op, int n) {
  const TGrilla* tabla = op.FuenteDatos();
  int columna = -1;
  if (op.ListaZ.Count() > 0) columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, 0);
  // The type is read only after the table and the column are known to exist; a false result here
  // also keeps tabla untouched in the loop.
  const bool categorica =
      tabla != nullptr && columna >= 0 && tabla->LeerTipoDato(columna) == tdCategoria;
  std::vector<std::string> rotulos;
  rotulos.reserve(static_cast<std::size_t>(n));
  for (int t = 1; t <= n; ++t)
    rotulos.push_back(categorica ? tabla->LeerCelda(Row{op.RegistrosDe.Getvalue(t)}, Col{columna})
                                 : std::to_string(t));
  return rotulos;
}

}  // namespace

void GraficarSeries(TOperGen& op, TGraficos& coleccion) {
  op.AlgoritmoEjecutado = true;
  const int n = op.RegistrosDe.Count();
  auto g = std::make_unique<TGrafico>();
  g->Titulo->SetText("");
  TEje& ejeX = *g->coordenadas->EjeX;
  ejeX.etiqueta->SetText(op.ListaZ.Count() > 0 ? op.LeerListaZEtiqueta(0)
                                               : std::string(TextoDe(Texto::GrafSeriesTiempo)));
  std::vector<std::string> rotulos = RotulosDeTiempo(op, n);
  for (int j = 1; j <= op.ListaY.Count(); ++j) {
    std::unique_ptr<TSerie> serie = CrearSerieGrafica(stDotPlot, g.get());
    serie->SetEtiqueta(op.LeerListaYEtiqueta(j - 1));
    serie->Fbrush.Color = TSerie::getpaleta(g->Count());
    serie->FConnector.SetVisible(true);
    serie->FSimbolo = circulo;
    serie->SetDefaultSize(kTamanoDePuntoDeSerie);
    const TvectorReal y = op.ColumnaY(j);
    serie->PrepararParaCargarDatos(n);
    for (int t = 1; t <= n; ++t) {
      // The record is skipped but its position is not reused: values 4, missing, 7 give items at X
      // = 0 and X = 2.
      if (!EsValido(y.Getvalue(t))) continue;
      auto* punto = TItemGrafico::Create<TDotplotItem>(serie.get());
      punto->setXX(t - 1);
      punto->SetXlabel(rotulos[static_cast<std::size_t>(t - 1)]);
      punto->FDatos.Setvalue(1, y.Getvalue(t));
      punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(t));
      punto->SetRotulo(op.LeerDatosL(t));
      punto->FVolumen = op.LeerDatosS(t);
    }
    serie->Update();
    g->AddSerie(std::move(serie));
  }
  ejeX.LaEscala->SetTipo(tdCategoria);
  // Must follow the loop above, which still indexes rotulos for its points.
  ejeX.ListaCategorias = std::move(rotulos);
  // Up to 5 records give 1; 6 give 6 / 5 + 1 = 2 and 100 give 21.
  ejeX.RotulosVisiblesDeCategorias = n >= 6 ? n / 5 + 1 : 1;
  coleccion.AddGrafico(std::move(g));
}

}  // namespace corvana
