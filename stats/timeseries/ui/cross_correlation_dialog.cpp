/*
 * Sets up an operator for cross-correlations and forwards its callback to CorrelacionCruzada, with
 * the headings prepared at construction. MetodoAlgoritmo never opens the dialog, which serves as
 * the owner of the operator and its form.
 */
#include "stats/timeseries/ui/cross_correlation_dialog.h"

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/timeseries/cross_correlation_run.h"
#include "texts/timeseries.h"

namespace corvana {

TFSTCrossCorrDlg::TFSTCrossCorrDlg(QWidget* parent)
    : QDialog(parent), ResultsHeading(EncabezadosDeCorrelacionesCruzadas()) {
  setObjectName(QStringLiteral("FSTCrossCorrDlg"));
  setWindowTitle(QTexto(Texto::CorrCruzDialogo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::CorrCruzTitulo);
  m.MethodNickName = "Corr.Cruzadas";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.SetYlabel(std::string(TextoDe(Texto::CorrCruzSeries)));
}

// Drops the operator first, as its callback captures this dialog.
TFSTCrossCorrDlg::~TFSTCrossCorrDlg() { Metodo.reset(); }

void TFSTCrossCorrDlg::MetodoAlgoritmo(TOperGen& operador) {
  // The run takes the collection by reference, so without one the call ends and computes nothing.
  if (Graficos == nullptr) return;
  CorrelacionCruzada(operador, ResultsHeading, *Graficos);
}

}  // namespace corvana
