/*
 * Draws the quantile plot of one partition. QQplot reads the chosen variables into a matrix, sorts
 * it by each column in turn and has SerieDeLaVariable fit the law, plot the points and return a
 * statistics line. The extremes, kept by the caller between calls, widen with each series and give
 * both axes one common range and the line y = x its ends. Titles, ranges and layout are set once
 * the series are in; the statistics lines come last, since their places are read from that layout.
 */
#include "stats/descriptive/qq_plot_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "core/numeric/pearson_correlation.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "stats/descriptive/partition_graphs.h"
#include "texts/descriptive.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Pearson's correlation of the pairs whose two values are present; missing when a sum of
// squares is 0 (a single point, equal values).
double Correlacion(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> xs, ys;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!EsValido(x[i]) || !EsValido(y[i])) continue;
    xs.push_back(x[i]);
    ys.push_back(y[i]);
  }
  if (xs.empty()) return MissingValue;
  const SumasCentradas s = SumarCentrado(xs, ys);
  const double denominador = std::sqrt(s.Cxx * s.Cyy);
  // The negated test also turns a NaN product into a missing result, which a plain denominador <=
  // 0 would let through.
  if (!(denominador > 0)) return MissingValue;
  return s.Cxy / denominador;
}

// The statistics line of a series: "n= 4 r= 0.999 (label)"; a missing correlation as the
// result tables write a missing number.
std::string LineaDeEstadisticos(int n, double r, const std::string& etiqueta) {
  const std::string correlacion = EsValido(r)
                                      ? RtlFormat::EscribirFijo(r, 3, currentdecimalseparator)
                                      : std::string(TextoDe(Texto::SinDato));
  return Formatear(Texto::QQLineaDeEstadisticos, std::to_string(n), correlacion, etiqueta);
}

// Grows the ranges and never narrows them. Only x is tested for missing values: the inverse of the
// law may find no quantile, while the observed values were filtered before they got here.
void Ensanchar(TExtremosQQ& e, const std::vector<double>& x, const std::vector<double>& y) {
  for (const double v : x)
    if (EsValido(v)) {
      e.xxminimo = std::min(e.xxminimo, v);
      e.xxmaximo = std::max(e.xxmaximo, v);
    }
  for (const double v : y) {
    e.yyminimo = std::min(e.yyminimo, v);
    e.yymaximo = std::max(e.yymaximo, v);
  }
}

// The series of variable q (column q of the sorted matrix): one point per valid value, at
// the fitted law's quantile of its plotting position. Returns the statistics line.
std::string SerieDeLaVariable(const TOperGen& op, const TOpcionesQQplot& opciones,
                              const TStatMatrix& datos, int q, TGrafico& g, TExtremosQQ& extremos,
                              TAjusteQQ& ajuste, std::string& etiqueta) {
  const std::string& clave = op.ClaveActiva();
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &g);
  // The series already in the graph decide the colour: in a new graph the first variable takes
  // palette entry 1, its y = x line takes 2 and the next variable 3.
  serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  etiqueta = op.LeerListaYEtiqueta(q - 1);
  if (opciones.particionesEnElMismoGrafico) etiqueta = EtiquetaConClave(etiqueta, clave);
  serie->SetEtiqueta(etiqueta);
  serie->FConnector.SetVisible(false);

  const TvectorReal& columna = datos.GetCol(q);
  // filas keeps the matrix row of each valid value, since skipping the missing ones shifts the
  // numbering: for a column with missing, 2, 5 the values are numbered 1 and 2, but filas holds 2
  // and 3.
  TvectorReal validos;
  std::vector<int> filas;
  for (int i = 1; i <= datos.GetRows(); ++i) {
    const double y = columna.Getvalue(i);
    if (!EsValido(y)) continue;
    validos.Setvalue(validos.Count() + 1, y);
    filas.push_back(i);
  }
  ajuste = AjustarQQ(opciones.distribucion, validos);

  const int n = validos.Count();
  std::vector<double> teoricos(static_cast<std::size_t>(n)), observados(teoricos.size());
  serie->PrepararParaCargarDatos(n);
  for (int i = 1; i <= n; ++i) {
    // Pairs by rank, so the matrix must already be sorted by column q. For n = 4 the positions are
    // 0.147, 0.382, 0.618 and 0.853.
    const double x = CuantilQQ(ajuste, PosicionDeGraficacion(i, n));
    const double y = validos.Getvalue(i);
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
    punto->setXX(x);
    punto->FDatos.Setvalue(1, y);
    punto->FCasos.Setvalue(1, static_cast<double>(datos.GetCaso(filas[i - 1], q)));
    teoricos[i - 1] = x;
    observados[i - 1] = y;
  }
  Ensanchar(extremos, teoricos, observados);
  // n counts every valid value, while a pair whose quantile is missing is left out of r.
  const double r = Correlacion(teoricos, observados);
  serie->Update();
  g.AddSerie(std::move(serie));
  g.coordenadas->calculate();
  return LineaDeEstadisticos(n, r, etiqueta);
}

// The statistics lines at the top left of the plot, one under the other.
void EscribirLineas(TGrafico& g, const std::vector<std::string>& lineas) {
  const TCoordenadas& marco = *g.coordenadas;
  const int alto = g.TextHeight("A", g.EstadoDelCanvas.Font);
  for (std::size_t q = 0; q < lineas.size(); ++q) {
    auto texto = std::make_unique<TTitulo>(&g);
    texto->SetText(lineas[q]);
    texto->SetVisible(true);
    texto->Font.Name = "Arial";
    texto->Font.Bold = false;
    texto->Font.Italic = false;
    texto->SetDefaultFontSize(8);
    texto->SetLeft(marco.EjeX->TheBegin.X + 12);
    // With a text height of 14, the third line (q = 2) starts 33 units below the top of the frame.
    texto->SetTop(static_cast<int>(q) * alto + marco.GetTop() + 5);
    g.addEtiqueta(std::move(texto));
  }
}

}  // namespace

void RectaYX(TGrafico& g, double m, double M) {
  std::unique_ptr<TSerie> recta = CrearSerieGrafica(stScatterPlot, &g);
  recta->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  recta->SetEtiqueta(std::string(TextoDe(Texto::QQRectaYX)));
  recta->FSize = 0;
  recta->FConnector.SetVisible(true);
  recta->FConnector.Pen.Width = 1;
  recta->PrepararParaCargarDatos(2);
  // The starting extremes, 1e30 and -1e30, fail this test, so they never become points.
  if (m <= M)
    for (const double v : {m, M}) {
      TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(recta.get());
      punto->setXX(v);
      punto->FDatos.Setvalue(1, v);
    }
  recta->Update();
  g.AddSerie(std::move(recta));
}

void QQplot(TOperGen& op, const TOpcionesQQplot& opciones, TGraficosDeLaCorrida& corrida,
            TExtremosQQ& extremos, TGraficos& coleccion) {
  op.AlgoritmoEjecutado = true;
  const int variables = op.ListaY.Count();
  const bool mismoGrafico = opciones.particionesEnElMismoGrafico;
  TStatMatrix datos;
  LeerRespuestasConSusFilas(op, datos);

  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, mismoGrafico, nuevo);
  // A new graph starts its own extremes; a graph shared by partitions keeps the earlier ones, so
  // that its ranges cover their points too.
  if (nuevo) extremos = {};

  const TGrilla* tabla = op.FuenteDatos();
  const bool unaVariable = variables == 1;
  std::vector<std::string> lineas;
  std::string tituloTeorico, tituloObservado;
  double m = 1e30, M = -1e30;
  for (int q = 1; q <= variables; ++q) {
    datos.sortby(q);
    TAjusteQQ ajuste;
    std::string etiqueta;
    lineas.push_back(SerieDeLaVariable(op, opciones, datos, q, g, extremos, ajuste, etiqueta));
    const std::string observados(TextoDe(Texto::QQCuantilesObservados));
    tituloObservado = observados;
    if (unaVariable)
      tituloObservado = mismoGrafico ? observados + " (" + op.LeerListaYEtiqueta(0) + ")"
                                     : observados + "(" + etiqueta + ")";
    // One title serves all the series, so the text of the last pass stands. The parameters are
    // shown only for a single variable in a graph of its own, as otherwise they would describe
    // just one of several fits.
    tituloTeorico = TituloTeorico(ajuste, unaVariable && !mismoGrafico);
    if (tabla) {
      TEscala& escala = *g.coordenadas->PrimerEjeY().LaEscala;
      const int columna = op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, q - 1);
      escala.SetDecimales(std::max(escala.GetDecimales(), tabla->LeerDecimales(columna)));
    }
    // The range covers what is plotted so far: with variables spanning 1 to 5 and then 0 to 9, the
    // first line runs from 1 to 5 and the second from 0 to 9.
    m = std::min(extremos.xxminimo, extremos.yyminimo);
    M = std::max(extremos.xxmaximo, extremos.yymaximo);
    if (opciones.marcarRectaYX) RectaYX(g, m, M);
  }

  TCoordenadas& marco = *g.coordenadas;
  marco.EjeX->etiqueta->SetText(tituloTeorico);
  TEjeLeyenda& tituloY = *marco.PrimerEjeY().etiqueta;
  tituloY.SetText(tituloObservado);
  tituloY.setEditado(true);
  // A graph without any point keeps the ranges its series gave it.
  if (m <= M) {
    // Equal limits on both axes make y = x the diagonal of the plot.
    for (TEje* eje :
         {static_cast<TEje*>(marco.EjeX.get()), static_cast<TEje*>(&marco.PrimerEjeY())}) {
      eje->SetMin(m);
      eje->SetMax(M);
    }
  }
  const TSerie* primera = g.getSerie(0);
  if (primera && primera->Count() > 0) marco.FShiftLeft = primera->GetItem(0)->GetSize();
  // The lines are placed in the final layout, so they stand where the axes put them.
  marco.calculate();
  EscribirLineas(g, lineas);
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));
}

}  // namespace corvana
