/*
 * Sets up an operator that builds a table of unique cases from the selected variables. The dialog
 * supplies the form the operator is built on, while the work is done by GenerarTablaDeCasosUnicos,
 * called from the operator's Algoritmo.
 */
#include "datamgmt/ui/unique_cases_dialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "datamgmt/unique_cases.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

TFormUniqueDialog::TFormUniqueDialog(QWidget* parent)
    : QDialog(parent),
      BitBtn1(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      BitBtn2(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("FormUniqueDialog"));
  setWindowTitle(QTexto(Texto::UnicosCaption));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  auto* botones = new QHBoxLayout(this);
  botones->addWidget(BitBtn1);
  botones->addWidget(BitBtn2);

  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *FMetodo;
  m.Algoritmo = [](TOperGen& operador) {
    // The operator is marked as run before the work starts, with no question to the user in
    // between.
    operador.AlgoritmoEjecutado = true;
    GenerarTablaDeCasosUnicos(operador);
  };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias};
  m.MethodTitle = TextoDe(Texto::UnicosTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::UnicosVariables)));
}

// The operator goes before the dialog's widgets, which are destroyed after this body.
TFormUniqueDialog::~TFormUniqueDialog() { FMetodo.reset(); }

}  // namespace corvana
