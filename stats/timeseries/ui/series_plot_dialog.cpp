/*
 * Sets up the operator for plotting series and forwards each of its calls to GraficarSeries, with
 * a graph collection that lives outside the dialog.
 */
#include "stats/timeseries/ui/series_plot_dialog.h"

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/timeseries/series_plot.h"
#include "texts/timeseries.h"

namespace corvana {

TFSTGrafSeries::TFSTGrafSeries(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FSTGrafSeries"));
  setWindowTitle(QTexto(Texto::GrafSeriesDialogo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  // The lambda captures this, so the operator must not outlive the dialog; the destructor releases
  // it.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::GrafSeriesTitulo);
  m.HelpJump = "seriesgraficar";
  m.GraphicMethod = true;
  m.SetYlabel(std::string(TextoDe(Texto::GrafSeriesSeriesAGraficar)));
  m.SetZlabel(std::string(TextoDe(Texto::GrafSeriesTiempoOpcional)));
  // Z is optional and may be a classification variable; the assignment also drops the default that
  // lets Y take such variables.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
}

TFSTGrafSeries::~TFSTGrafSeries() { Metodo.reset(); }

void TFSTGrafSeries::MetodoAlgoritmo(TOperGen& operador) {
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  GraficarSeries(operador, *Graficos);
}

}  // namespace corvana
