/*
 * Gathers the valid values of the first Y variable into one series, writes its summary, tabulates
 * its spectrum at K + 1 evenly spaced frequencies from 0 to 0.5 and plots the same points. The
 * table and the graph read the ordinates from the same series object with the same K, so rows and
 * points agree. The headings are found by position in one vector, whose order the code depends on.
 */
#include "stats/timeseries/power_spectrum_run.h"

#include <algorithm>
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
#include "charts/series_factory.h"
#include "core/missing_value.h"
#include "stats/timeseries/time_series.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

constexpr int kTamanioDeEspectro = 5;

void InformacionGeneralDelEspectro(TResultado& r, const std::vector<std::string>& h,
                                   const std::string& etiqueta, const TSerieTiempo& serie) {
  r.SubTitle(h[0]);
  r.SubTitle(h[1]);
  r.BeginTable();
  // Five headings for the five cells added below; both must keep the same number and order.
  for (std::size_t i = 2; i <= 6; ++i) r.AddStr(h[i]);
  r.InsertNewTableRow();
  r.AddStr(etiqueta);
  r.AddInt(serie.Count());
  r.AddFloat(serie.Media());
  r.AddFloat(serie.Varianza());
  r.AddFloat(serie.Desvio());
  r.EndTable();
}

// The frequency of row i = 0..K, in cycles per observation.
double FrecuenciaDeFila(int i, int K) { return 0.5 * i / K; }

void TablaDelEspectro(TResultado& r, const std::vector<std::string>& h, TSerieTiempo& serie,
                      int K) {
  r.SubTitle(h[0]);
  r.SubTitle(h[7]);
  r.BeginTable();
  r.AddStr(h[8]);
  r.AddStr(h[9]);
  // Row 0 is frequency 0 and the ordinates count from 1, hence i + 1; with K = 5 the rows are 0,
  // 0.1, ..., 0.5.
  for (int i = 0; i <= K; ++i) {
    r.InsertNewTableRow();
    r.AddFloat(FrecuenciaDeFila(i, K));
    r.AddFloat(serie.Get_esppot(i + 1));
  }
  r.EndTable();
}

void GraficarEspectro(const TOperGen& op, const std::vector<std::string>& h, TSerieTiempo& serie,
                      int K, TGraficos& coleccion) {
  auto g = std::make_unique<TGrafico>();
  std::unique_ptr<TSerie> puntos = CrearSerieGrafica(stScatterPlot, g.get());
  puntos->SetEtiqueta(h[7]);
  puntos->Fbrush.Color = TSerie::getpaleta(g->Count() + 2);
  puntos->SetDefaultSize(kTamanioDeEspectro);
  puntos->FConnector.SetVisible(true);
  puntos->PrepararParaCargarDatos(K + 1);
  double menor = 9e32;
  for (int i = 0; i <= K; ++i) {
    const double valor = serie.Get_esppot(i + 1);
    menor = std::min(menor, valor);
    auto* punto = TItemGrafico::Create<TScatterplotItem>(puntos.get());
    punto->setXX(FrecuenciaDeFila(i, K));
    punto->FDatos.Setvalue(1, valor);
    // The index reaches K + 1, which stays within the series once it has two values: 10 values
    // give K = 5 and 6 points.
    punto->FCasos.Setvalue(1, op.RegistrosDe.Getvalue(i + 1));
    punto->SetRotulo(op.LeerDatosL(i + 1));
    punto->FVolumen = op.LeerDatosS(i + 1);
  }
  puntos->Update();
  // Taken before the move, which leaves puntos empty; item 0 exists because K is at least 1 here.
  const int primerTamanio = puntos->GetItem(0)->GetSize();
  g->AddSerie(std::move(puntos));

  g->Titulo->SetText(h[7]);
  g->Titulo->SetVisible(false);
  TCoordenadas& marco = *g->coordenadas;
  TEje& ejeX = *marco.EjeX;
  ejeX.etiqueta->SetText(h[7]);
  ejeX.SetPosicion(centrado);
  ejeX.SetMin(0);
  // A negative ordinate would fall below an axis starting at 0, so the minimum is then not set
  // here.
  if (menor >= 0) marco.PrimerEjeY().SetMin(0);
  marco.FShiftLeft = 2 * primerTamanio;
  coleccion.AddGrafico(std::move(g));
}

}  // namespace

std::vector<std::string> EncabezadosDeEspectroDePotencia() {
  const IdTexto textos[] = {Texto::IdentifInformacionGeneral,
                            Texto::IdentifSerie,
                            Texto::IdentifObs,
                            Texto::IdentifMedia,
                            Texto::IdentifVarianza,
                            Texto::IdentifDE,
                            Texto::EspPotTitulo,
                            Texto::EspPotTitulo,
                            Texto::IdentifCoef};
  // The blank at position 0 shifts the list by one: textos[0] is h[1]. The title text appears
  // twice, as h[7] over the table and graph and as h[8] over the first column.
  std::vector<std::string> h{" "};
  for (IdTexto t : textos) h.emplace_back(TextoDe(t));
  return h;
}

void EspectroDePotencia(TOperGen& op, const std::vector<std::string>& h, TGraficos& coleccion) {
  op.AlgoritmoEjecutado = true;
  // Only the first series; its missing values are skipped and the rest closes up.
  TSerieTiempo serie;
  const TvectorReal y = op.ColumnaY(1);
  for (int i = 1; i <= y.Count(); ++i)
    if (EsValido(y.Getvalue(i))) serie.Setvalue(serie.Count() + 1, y.Getvalue(i));
  TResultado& r = *op.Resultado;
  // Precedes the size check, so a short series still gets its summary.
  InformacionGeneralDelEspectro(r, h, op.LeerListaYEtiqueta(0), serie);
  // With fewer than two values there is no Fourier frequency: K = 0 and every sum divides
  // by 0.
  if (serie.Count() < 2) {
    r.Warning(std::string(TextoDe(Texto::EspPotPocosDatos)));
    return;
  }
  const int K = serie.Count() / 2;
  TablaDelEspectro(r, h, serie, K);
  GraficarEspectro(op, h, serie, K, coleccion);
}

}  // namespace corvana
