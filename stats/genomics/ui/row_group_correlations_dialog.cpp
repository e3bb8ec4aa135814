/*
 * Sets up the operator that correlates two groups of rows, with its titles, role labels and
 * selector options, and leaves the computation to CorrelacionesPorFila. The dialog adds no input
 * of its own.
 */
#include "stats/genomics/ui/row_group_correlations_dialog.h"

#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "stats/genomics/row_group_correlations.h"
#include "texts/genomics.h"

namespace corvana {

TFcorrelacionesporfilaDialog::TFcorrelacionesporfilaDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FcorrelacionesporfilaDialog"));
  setWindowTitle(QTexto(Texto::CorFilasTitulo));
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  // No capture is needed because the computation depends on the operator alone.
  m.Algoritmo = [](TOperGen& operador) { CorrelacionesPorFila(operador); };
  m.GraphicMethod = false;
  m.MethodTitle = TextoDe(Texto::CorFilasTitulo);
  m.MethodNickName = TextoDe(Texto::CorFilasApodo);
  // The help topic is the same text as the nickname, so changing that text changes both.
  m.HelpJump = TextoDe(Texto::CorFilasApodo);
  m.SetYlabel(std::string(TextoDe(Texto::CorFilasRolY)));
  m.SetXlabel(std::string(TextoDe(Texto::CorFilasRolX)));
  m.SetZlabel(std::string(TextoDe(Texto::CorFilasRolZ)));
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Zoptativas,
                                         TOpSel::ZaceptaClasificatorias};
}

// Releases the operator before the base class destructor deletes the dialog's children.
TFcorrelacionesporfilaDialog::~TFcorrelacionesporfilaDialog() { Metodo.reset(); }

}  // namespace corvana
