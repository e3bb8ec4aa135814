/*
 * Sets up the operator of the Mantel test and passes its calls on to PruebaDeMantelEntreMatrices.
 * FormCreate installs a callback that captures this dialog, so the dialog must outlive any run of
 * the operator it owns.
 */
#include "stats/multivariate/ui/mantel_dialog.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "stats/multivariate/mantel_run.h"
#include "texts/multivariate.h"

namespace corvana {

TFMantelDialog::TFMantelDialog(QWidget* parent)
    : QDialog(parent), Metodo(std::make_unique<TOperGen>()) {
  setObjectName(QStringLiteral("FMantelDialog"));
  setWindowTitle(QTexto(Texto::MantelTitulo));
  FormCreate();
}

TFMantelDialog::~TFMantelDialog() = default;

void TFMantelDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump.clear();
  m.GraphicMethod = true;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::MantelTitulo);
  m.MethodNickName = TextoDe(Texto::MantelApodo);
  m.SetYlabel(std::string(TextoDe(Texto::MantelColumnas)));
}

void TFMantelDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The test takes the graph collection by reference, so without one the call ends with nothing
  // computed.
  if (!Graficos) return;
  PruebaDeMantelEntreMatrices(operador, *Graficos);
}

}  // namespace corvana
