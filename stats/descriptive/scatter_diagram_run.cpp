/*
 * Builds the scatter graphs of one partition, one for each entry of ListaZ, with the entries of
 * ListaY as series. For each graph DiagramaDeDispersion fills a matrix with the horizontal column
 * first, lets CargarPuntos turn each pair of columns into points and keeps only the series that
 * got some. AjustarTamanios then evens out the sizes, a new graph goes into the collection, and
 * AjustarEscalas takes types and decimals from the source table.
 */
#include "stats/descriptive/scatter_diagram_run.h"

#include <algorithm>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/stat_matrix.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/descriptive/scatter_thinning.h"

namespace corvana {

namespace {

// The points of vertical-axis variable j (column 1 + j of the working matrix) against the
// horizontal values of column 1: every record with both values, thinned in large partitions.
void CargarPuntos(const TOperGen& op, const TStatMatrix& datos, int j, TSerie& serie) {
  const int registros = datos.GetRows();
  const TvectorReal& x = datos.GetCol(1);
  const TvectorReal& y = datos.GetCol(1 + j);
  // The share depends on all the records of the partition, not on the complete pairs: 60,000
  // records give 0.2 and a reserve of 12,000.
  TRaleoDeDispersion raleo(registros, x, y);
  serie.PrepararParaCargarDatos(raleo.Reserva());
  for (int i = 1; i <= registros; ++i) {
    const double xx = x.Getvalue(i);
    const double yy = y.Getvalue(i);
    // Conservar stands last so that an incomplete pair uses up no random number.
    if (!EsValido(xx) || !EsValido(yy) || !raleo.Conservar(xx, yy)) continue;
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(&serie);
    punto->setXX(xx);
    punto->FDatos.Setvalue(1, yy);
    punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(i));
    punto->SetRotulo(op.LeerDatosL(i));
    punto->FVolumen = op.LeerDatosS(i);
  }
}

// The series' sizes, the plot's shifts and, after the graph is in the collection, its
// scales, from the columns drawn.
void AjustarTamanios(TGrafico& g) {
  // Needs at least one series, and a point in the first, since both are read without a test; the
  // caller skips graphs without series and never adds an empty one. Sizes 6, 4 and 5 all become 4.
  int menor = g.getSerie(0)->FSize;
  for (int s = 1; s < g.Count(); ++s) menor = std::min(menor, g.getSerie(s)->FSize);
  for (int s = 0; s < g.Count(); ++s) g.getSerie(s)->FSize = menor;
  const int primero = g.getSerie(0)->GetItem(0)->GetSize();
  g.coordenadas->FShiftLeft = primero;
  g.coordenadas->FShiftBottom = primero;
}

void AjustarEscalas(const TOperGen& op, int k, TGrafico& g) {
  const TGrilla* tabla = op.FuenteDatos();
  if (!tabla) return;
  TEscala& y = *g.coordenadas->PrimerEjeY().LaEscala;
  y.SetDecimales(0);
  for (int j = 0; j < op.ListaY.Count(); ++j) {
    const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, j);
    y.SetDecimales(std::max(y.GetDecimales(), tabla->LeerDecimales(columna)));
    // Set on each pass, so the type of the last variable stands, whereas the decimals end as the
    // largest of all.
    y.SetTipo(tabla->LeerTipoDato(columna));
  }
  const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaZ, k);
  TEscala& x = *g.coordenadas->EjeX->LaEscala;
  x.SetTipo(tabla->LeerTipoDato(columna));
  x.SetDecimales(tabla->LeerDecimales(columna));
}

}  // namespace

void DiagramaDeDispersion(TOperGen& op, const TOpcionesDiagramaDeDispersion& opciones,
                          TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  const int registros = op.RegistrosDe.Count();
  if (registros == 0) return;
  op.AlgoritmoEjecutado = true;
  const int variablesY = op.ListaY.Count();
  const std::string& clave = op.ClaveActiva();
  const bool mismoGrafico = opciones.particionesEnElMismoGrafico;
  TStatMatrix datos;
  for (int k = 0; k < op.ListaZ.Count(); ++k) {
    datos.dim(registros, 1 + variablesY);
    for (int i = 1; i <= registros; ++i) {
      datos.Setvalue(i, 1, op.LeerDatosZ(i, k + 1));
      for (int j = 1; j <= variablesY; ++j) datos.Setvalue(i, 1 + j, op.LeerDatosY(i, j));
    }

    corrida.Empezar(coleccion);
    std::unique_ptr<TGrafico> nuevo;
    TGrafico& g = corrida.GraficoDeLaRanura(op, k, mismoGrafico, nuevo);
    g.coordenadas->EjeX->etiqueta->SetText(op.LeerListaZEtiqueta(k));

    for (int j = 1; j <= variablesY; ++j) {
      std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &g);
      serie->FSimbolo = circulo;
      // A skipped series uses no colour: in a new graph, if the second of three variables has no
      // points, the third takes palette entry 2.
      serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
      std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
      if (op.ListaL.Count() > 0) serie->FIdentificador.Tipo = idalfa;
      if (mismoGrafico) etiqueta = EtiquetaConClave(etiqueta, clave);
      serie->SetEtiqueta(etiqueta);
      CargarPuntos(op, datos, j, *serie);
      serie->Update();
      // A pair without points gives no series; adding it first would leave its label as
      // the Y axis's title.
      if (serie->Count() == 0) continue;
      if (opciones.itemsConectados) {
        // Sorted first, so that the connector joins the points from left to right and not in
        // record order.
        serie->ordenar(0, serie->Count() - 1);
        serie->FConnector.SetVisible(true);
      }
      g.AddSerie(std::move(serie));
    }
    // A new graph left without series is destroyed with nuevo at the end of this pass and never
    // reaches the collection.
    if (g.Count() == 0) continue;

    AjustarTamanios(g);
    if (nuevo) corrida.Agregar(coleccion, k, std::move(nuevo));
    AjustarEscalas(op, k, g);
    op.GraphicMethod = true;
  }
}

}  // namespace corvana
