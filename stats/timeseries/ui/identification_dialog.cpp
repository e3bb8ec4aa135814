/*
 * Connects an operator to the Box-Jenkins identification run, passing along the headings made at
 * construction. The dialog isn't shown by MetodoAlgoritmo; it holds the operator, whose callback
 * leads back here.
 */
#include "stats/timeseries/ui/identification_dialog.h"

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/timeseries/identification_run.h"
#include "texts/timeseries.h"

namespace corvana {

TFSTIdentifBoxJenkins::TFSTIdentifBoxJenkins(QWidget* parent)
    : QDialog(parent), ResultsHeading(EncabezadosDeIdentificacion()) {
  setObjectName(QStringLiteral("FSTIdentifBoxJenkins"));
  setWindowTitle(QTexto(Texto::IdentifTitulo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::IdentifTitulo);
  m.MethodNickName = "acf&pacf";
  m.HelpJump = "seriesidentificacion";
  m.GraphicMethod = false;
  m.SetYlabel(std::string(TextoDe(Texto::IdentifSeriesAIdentificar)));
}

// The operator goes before the other members because its callback refers to this object.
TFSTIdentifBoxJenkins::~TFSTIdentifBoxJenkins() { Metodo.reset(); }

void TFSTIdentifBoxJenkins::MetodoAlgoritmo(TOperGen& operador) {
  // Checked before the dereference below; with no graph collection the partition is skipped
  // silently.
  if (Graficos == nullptr) return;
  IdentificacionBoxJenkins(operador, ResultsHeading, *Graficos);
}

}  // namespace corvana
