/*
 * Draws the cut-offs as connected scatter series, one for each checked curve. GraficoDeCurvas
 * lists the curves with a function that maps a cut-off to x, y and error bar, so SerieDeCurva
 * loads them all through the same loop. EjesDeCurvaRoc is a second step on a finished graph: it
 * replaces the axis titles set by the first and fixes the X range as well.
 */
#include "stats/inference/roc_curves_chart.h"

#include <functional>
#include <utility>

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/scale.h"
#include "charts/series_factory.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// One curve: its palette number, its label, whether its connector takes the brush colour,
// and its point (x, y, error bar) at a cut-off.
struct TCurva {
  bool marcada;
  int paleta;
  IdTexto etiqueta;
  bool conectorColoreado;
  std::function<void(const TPuntoDeCorte&, double& x, double& y, double& error)> punto;
};

// Builds the point function of a plain measure from two member pointers. They are captured by
// value, so the result stays valid after this call returns.
std::function<void(const TPuntoDeCorte&, double&, double&, double&)> Medida(
    double (TPuntoDeCorte::*valor)() const, int (TPuntoDeCorte::*denominador)() const) {
  return [valor, denominador](const TPuntoDeCorte& c, double& x, double& y, double& error) {
    const double v = (c.*valor)();
    x = c.corte;
    y = 100 * v;
    // Takes the fraction v, not the percentage y, because ErrorDeMedida multiplies by 100 itself:
    // v = 0.8 over 25 records gives 8.
    error = ErrorDeMedida(v, (c.*denominador)());
  };
}

std::unique_ptr<TSerie> SerieDeCurva(const TCurva& curva, const std::vector<TPuntoDeCorte>& puntos,
                                     TGrafico& grafico) {
  std::unique_ptr<TSerie> serie = CrearSerieGrafica(stScatterPlot, &grafico);
  serie->FConnector.SetVisible(true);
  serie->SetDefaultSize(0);
  serie->Fbrush.Color = TSerie::getpaleta(curva.paleta);
  // Curves without this flag keep the pen colour the series was created with.
  if (curva.conectorColoreado) serie->FConnector.Pen.Color = serie->Fbrush.Color;
  serie->SetEtiqueta(std::string(TextoDe(curva.etiqueta)));
  serie->PrepararParaCargarDatos(static_cast<int>(puntos.size()));
  for (const TPuntoDeCorte& c : puntos) {
    double x = 0, y = 0, error = 0;
    curva.punto(c, x, y, error);
    TItemGrafico* item = TItemGrafico::Create<TScatterplotItem>(serie.get());
    item->setXX(x);
    item->FDatos.Setvalue(1, y);
    // The same half-length goes up and down, so the bar is symmetric; ROC points pass 0.
    item->SetErrorUp(error);
    item->SetErrorDown(error);
  }
  serie->Update();
  return serie;
}

// Both edited flags are down while the limits are written and up afterwards, so the axis ends with
// its minimum and maximum marked as edited.
void FijarRango(TEje& eje, double minimo, double maximo) {
  eje.SetMinimoEditado(false);
  eje.SetMaximoEditado(false);
  eje.SetMin(minimo);
  eje.SetMax(maximo);
  eje.SetMinimoEditado(true);
  eje.SetMaximoEditado(true);
}

}  // namespace

std::unique_ptr<TGrafico> GraficoDeCurvas(const std::vector<TPuntoDeCorte>& puntos,
                                          const TOpcionesSensibilidad& o,
                                          const std::string& etiquetaDiagnostico) {
  using P = TPuntoDeCorte;
  // The array order is the order in which the series join the graph; the palette number is
  // independent of it, so reordering rows keeps the colours.
  const TCurva curvas[] = {
      {o.cbSensibilidad, 1, Texto::SensSensibilidad, true,
       Medida(&P::Sensibilidad, &P::DenominadorSensibilidad)},
      {o.cbEspecificidad, 0, Texto::SensEspecificidad, true,
       Medida(&P::Especificidad, &P::DenominadorEspecificidad)},
      {o.cbRoc, 2, Texto::SensCurvasRoc, false,
       [](const P& c, double& x, double& y, double& error) {
         // Here x comes from a second measure instead of the cut-off, which Medida cannot express.
         // Specificity 0.75 with sensitivity 0.9 gives the point (25, 90).
         x = 100 * (1 - c.Especificidad());
         y = 100 * c.Sensibilidad();
         error = 0;
       }},
      {o.cbVPPositivo, 3, Texto::SensVPPositivo, false,
       Medida(&P::VPPositivo, &P::DenominadorVPPositivo)},
      {o.cbVPNegativo, 4, Texto::SensVPNegativo, false,
       Medida(&P::VPNegativo, &P::DenominadorVPNegativo)},
  };
  auto grafico = std::make_unique<TGrafico>();
  for (const TCurva& curva : curvas)
    if (curva.marcada) grafico->AddSerie(SerieDeCurva(curva, puntos, *grafico));
  TCoordenadas& marco = *grafico->coordenadas;
  marco.EjeX->etiqueta->SetText(etiquetaDiagnostico);
  TEjeY& ejeY = marco.PrimerEjeY();
  FijarRango(ejeY, 0, 100);
  // Set after the series, whose first one titles the axis as it joins.
  ejeY.etiqueta->SetText(std::string(TextoDe(Texto::TablasPorcentaje)));
  // With no curve checked there is no first series, and with no cut-offs it has no items, so both
  // are tested before item 0 is read.
  if (const TSerie* primera = grafico->getSerie(0); primera && primera->Count() > 0)
    marco.FShiftLeft = primera->GetItem(0)->GetSize();
  return grafico;
}

void EjesDeCurvaRoc(TGrafico& grafico) {
  TCoordenadas& marco = *grafico.coordenadas;
  TEjeX& ejeX = *marco.EjeX;
  TEjeY& ejeY = marco.PrimerEjeY();
  // Only X needs its range here; GraficoDeCurvas has already fixed Y to 0 to 100.
  FijarRango(ejeX, 0, 100);
  ejeX.LaEscala->SetDecimales(0);
  ejeY.LaEscala->SetDecimales(0);
  const std::string porCiento(TextoDe(Texto::TablasPorCiento));
  ejeX.etiqueta->SetText(
      Formatear(Texto::SensUnoMenos, std::string(TextoDe(Texto::SensEspecificidad))) + porCiento);
  ejeY.etiqueta->SetText(std::string(TextoDe(Texto::SensSensibilidad)) + porCiento);
}

}  // namespace corvana
