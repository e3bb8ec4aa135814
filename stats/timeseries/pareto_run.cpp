/*
 * Sums the defects of each Y variable, turns the grand total into a common divisor and builds the
 * bar series of the diagram, one for all records or one per treatment. The columns are read once
 * and shared by the totals and every series. Each series is configured, loaded and executed in
 * that order, and its execution also writes its frequency table into the operator's document.
 */
#include "stats/timeseries/pareto_run.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "core/resource_strings.h"
#include "core/services/text_helpers.h"
#include "stats/timeseries/pareto_series.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

std::string TextoDelDiagramaDePareto(IdTexto id) { return std::string(TextoDe(id)); }

std::vector<TvectorReal> ColumnasDePareto(const TOperGen& op) {
  std::vector<TvectorReal> columnas;
  columnas.reserve(static_cast<std::size_t>(op.ListaY.Count()));
  for (int j = 1; j <= op.ListaY.Count(); ++j) columnas.push_back(op.ColumnaY(j));
  return columnas;
}

TvectorReal SumasDePareto(const std::vector<TvectorReal>& columnas) {
  TvectorReal totales;
  for (std::size_t j = 0; j < columnas.size(); ++j) {
    long double suma = 0;
    columnas[j].ParaCadaValido([&suma](double x, std::int32_t) { suma += x; });
    totales.Setvalue(static_cast<int>(j) + 1, static_cast<double>(suma));
  }
  return totales;
}

}  // namespace

TvectorReal CalcularErroresTotales(const TOperGen& op) {
  return SumasDePareto(ColumnasDePareto(op));
}

void DiagramaDePareto(TOperGen& op, TvectorReal& ErroresTotales, TGraficos& graficos) {
  op.Estado = 0;
  op.AlgoritmoEjecutado = true;
  auto grafico = std::make_unique<TGrafico>();
  const std::vector<TvectorReal> columnas = ColumnasDePareto(op);
  ErroresTotales = SumasDePareto(columnas);
  long double total = 0;
  for (int j = 1; j <= ErroresTotales.Count(); ++j) total += ErroresTotales.Getvalue(j);
  // Every series divides by this one grand total, so treatment bars stack to the type's overall
  // share: 30 of 50 defects split 18 and 12 give 0.36 and 0.24, together 0.6.
  const int divisor = static_cast<int>(RedondeoDePareto(static_cast<double>(total)));

  const std::string nombre = TextoDelDiagramaDePareto(Texto::ParetoTitulo);
  const auto serieDePareto = [&](int tratamiento, const std::string& etiqueta, bool conGrafico) {
    auto serie = std::make_unique<TPareto>(grafico.get());
    serie->Metodo = &op;
    serie->tratamientoactivo = tratamiento;
    serie->VectorDeErroresTotales = &ErroresTotales;
    serie->Seterrorestotales(divisor);
    serie->SetEtiqueta(etiqueta);
    // Count() grows with each series added, so the next one takes another palette index.
    serie->Fbrush.Color = TSerie::getpaleta(grafico->Count());
    serie->cargardatos(columnas);
    serie->execute(conGrafico);
    // Without a graph the series has done its work once the table is written, and it is destroyed
    // here.
    if (!conGrafico) return;
    serie->Update();
    serie->SetYmin(0);
    grafico->AddSerie(std::move(serie));
  };
  if (op.ListaX.Count() == 0) {
    serieDePareto(-1, nombre, true);
  } else {
    op.IdentificarTratamientosyGenerarIndices();
    // With treatments the table over all records comes first, without bars of its own, which would
    // count each defect twice in the stack.
    serieDePareto(-1, nombre, false);
    for (int t = 0; t < op.ListaTratamientos.Count(); ++t)
      serieDePareto(t, nombre + "(" + Compactar(op.ListaTratamientos.Strings(t)) + ")", true);
  }

  TGrafico* g = graficos.AddGrafico(std::move(grafico));
  TEje& ejeX = *g->coordenadas->EjeX;
  // The axis is ordered by a copy, so the caller gets ErroresTotales in variable order.
  TvectorReal orden;
  ErroresTotales.CopiarEn(orden);
  ejeX.OrdenarSegun(orden, 2);
  ejeX.etiqueta->SetText(TextoDelDiagramaDePareto(Texto::ParetoTiposDeError));
  g->coordenadas->PrimerEjeY().etiqueta->SetText(
      TextoDelDiagramaDePareto(Texto::ParetoFrecuenciasRelativas));
  std::string titulo = nombre;
  if (!op.ClaveActiva().empty())
    titulo += "-" + op.GetEncabezamientoClaveActiva() + op.ClaveActiva();
  g->Titulo->SetText(titulo);
}

}  // namespace corvana
