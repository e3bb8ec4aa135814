/*
 * Builds the operator for expanding rows into columns and hands it out through Metodo. The
 * constructor creates it on a FormularioQt, then sets its algorithm, selector options and labels;
 * when the algorithm runs, it marks the operator as executed and calls ExpandirFilasComoColumnas
 * without opening this dialog.
 */
#include "datamgmt/ui/rows_to_columns_dialog.h"

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "datamgmt/rows_to_columns.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

TFGenerarColumnasPCClassDialog::TFGenerarColumnasPCClassDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FGenerarColumnasPCClassDialog"));
  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *FMetodo;
  m.Algoritmo = [](TOperGen& operador) {
    operador.AlgoritmoEjecutado = true;
    ExpandirFilasComoColumnas(operador);
  };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas,
                                         TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::ExpandirTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::ExpandirVariables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacion)));
  m.SetZlabel(std::string(TextoDe(Texto::HerramientaCopiarOpcional)));
}

// The operator was built on formulario_, so it goes before the base destructor deletes the
// dialog's children.
TFGenerarColumnasPCClassDialog::~TFGenerarColumnasPCClassDialog() { FMetodo.reset(); }

void TFGenerarColumnasPCClassDialog::FijarTitulo(const std::string& titulo) {
  setWindowTitle(QDesdeUtf8(titulo));
}

}  // namespace corvana
