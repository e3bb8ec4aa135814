/*
 * Sets up the operator of the power spectrum and passes each call it makes on to
 * EspectroDePotencia, together with the headings built once in the constructor and the graph
 * collection.
 */
#include "stats/timeseries/ui/power_spectrum_dialog.h"

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/timeseries/power_spectrum_run.h"
#include "texts/timeseries.h"

namespace corvana {

TFSTEspectroPotDlg::TFSTEspectroPotDlg(QWidget* parent)
    : QDialog(parent), ResultsHeading(EncabezadosDeEspectroDePotencia()) {
  setObjectName(QStringLiteral("FSTEspectroPotDlg"));
  setWindowTitle(QTexto(Texto::EspPotTitulo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::EspPotTitulo);
  m.MethodNickName = "EspPot";
  m.HelpJump = "EspectroPot";
  m.GraphicMethod = false;
  // The empty set clears the default option, with which a new operator accepts classification
  // variables as Y.
  m.OpcionesSelector = TopcionesSelector{};
  m.SetYlabel(std::string(TextoDe(Texto::EspPotTitulo)));
}

TFSTEspectroPotDlg::~TFSTEspectroPotDlg() { Metodo.reset(); }

void TFSTEspectroPotDlg::MetodoAlgoritmo(TOperGen& operador) {
  // Without a graph collection the partition is skipped whole, tables included.
  if (Graficos == nullptr) return;
  EspectroDePotencia(operador, ResultsHeading, *Graficos);
}

}  // namespace corvana
