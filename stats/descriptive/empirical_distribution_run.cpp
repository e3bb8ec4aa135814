#include "stats/descriptive/empirical_distribution_run.h"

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
#include "texts/descriptive.h"

namespace corvana {

std::vector<TEscalon> EscalonesDeLaDistribucionEmpirica(const TvectorReal& ordenada) {
  std::vector<TEscalon> escalones;
  const int N = ordenada.NumeroDeObservaciones();
  if (N == 0) return escalones;
  const double q1 = ordenada.Q1();
  const double q3 = ordenada.Q3();
  const double f = EsValido(q1) && EsValido(q3) ? (q3 - q1) / 5 : 0;
  const int k = ordenada.Count();
  // Two corners per value at most, and the two ends.
  escalones.reserve(2 * static_cast<std::size_t>(k) + 2);
  escalones.push_back({ordenada.minimo() - f, 0, true});
  double h = 0;
  int c = 0;
  for (int i = 1; i <= k; ++i) {
    const double v = ordenada.Getvalue(i);
    if (!EsValido(v)) continue;
    ++c;
    // A jump is drawn once at the end of each run of equal values.
    if (i < k && ordenada.Getvalue(i + 1) == v) continue;
    escalones.push_back({v, h, true});
    h = static_cast<double>(c) / N;
    escalones.push_back({v, h, false, ordenada.GetCaso(i)});
  }
  escalones.push_back({ordenada.maximo() + f, h, true});
  return escalones;
}

namespace {

// The series of variable e (column e of the sorted matrix); none without valid values.
std::unique_ptr<TSerie> SerieDeLaVariable(const TOperGen& op, bool mismoGrafico,
                                          const TStatMatrix& datos, int e, TGrafico& g) {
  const std::vector<TEscalon> escalones = EscalonesDeLaDistribucionEmpirica(datos.GetCol(e));
  if (escalones.empty()) return nullptr;
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &g);
  serie->Fbrush.Color = TSerie::getpaleta(g.Count() + 1);
  std::string etiqueta = op.LeerListaYEtiqueta(e - 1);
  if (mismoGrafico) etiqueta = EtiquetaConClave(etiqueta, op.ClaveActiva());
  serie->SetEtiqueta(etiqueta);
  serie->FConnector.SetVisible(true);
  // The steps are joined in the order they were added, not by X.
  serie->FConnector.SetOrdenado(false);
  serie->FSize = 0;
  serie->FIdentificador.Tipo = IdY;
  serie->PrepararParaCargarDatos(static_cast<int>(escalones.size()));
  for (const TEscalon& p : escalones) {
    TItemGrafico* punto = TItemGrafico::Create<TScatterplotItem>(serie.get());
    punto->setXX(p.x);
    punto->FDatos.Setvalue(1, p.y);
    if (p.sinSimbolo)
      punto->SetMitamanio(0);
    else
      punto->FCasos.Setvalue(1, static_cast<double>(p.caso));
  }
  serie->Update();
  return serie;
}

}  // namespace

void DistribucionEmpirica(TOperGen& op, const TOpcionesDistribucionEmpirica& opciones,
                          TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  op.AlgoritmoEjecutado = true;
  const int variables = op.ListaY.Count();
  const bool mismoGrafico = opciones.particionesEnElMismoGrafico;
  TStatMatrix datos;
  LeerRespuestasConSusFilas(op, datos);

  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, mismoGrafico, nuevo);
  const TGrilla* tabla = op.FuenteDatos();
  for (int e = 1; e <= variables; ++e) {
    datos.sortby(e);
    std::unique_ptr<TSerie> serie = SerieDeLaVariable(op, mismoGrafico, datos, e, g);
    if (!serie) continue;
    TSerie& agregada = *serie;
    g.AddSerie(std::move(serie));
    TCoordenadas& marco = *g.coordenadas;
    marco.calculate();
    agregada.FEjeY->SetMin(0);
    agregada.FEjeY->SetMax(1);
    marco.PrimerEjeY().etiqueta->SetText(std::string(TextoDe(Texto::DEmpDistribucionEmpirica)));
    marco.EjeX->etiqueta->SetText(std::string(TextoDe(Texto::DEmpValoresObservados)));
    if (tabla)
      marco.EjeX->LaEscala->SetDecimales(
          tabla->LeerDecimales(op.indice_en_fuente_datos_del_elemento_lista(op.ListaY, e - 1)));
  }
  if (g.Count() == 0) return;

  TCoordenadas& marco = *g.coordenadas;
  const TSerie& primera = *g.getSerie(0);
  if (primera.Count() > 0) {
    marco.FShiftLeft = primera.GetItem(0)->GetSize();
    marco.FShiftBottom = primera.GetItem(0)->GetSize();
  }
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));
  marco.FShiftBottom = marco.GetShiftBottom() + 3;
}

}  // namespace corvana
