/*
 * Asks for a number k and whether names are preserved, then stacks the operator's columns in
 * blocks. The operator's algorithm calls MetodoAlgoritmo, which opens the dialog, and BitBtn1Click
 * accepts only when ColumnasEnBloquesCompletos agrees to the number of columns in ListaY and k.
 * FMetodo's ListaY must therefore be filled before the dialog is shown. On acceptance Opciones
 * reads the widgets and ApilarBloquesDeColumnas does the work.
 */
#include "datamgmt/ui/stack_columns_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

TFConcatenarColumnasVerticalmenteDialog::TFConcatenarColumnasVerticalmenteDialog(QWidget* parent)
    : QDialog(parent),
      SpinEdit1(new QSpinBox(this)),
      cbpreservarNombreColumnasPrimerBloque(
          new QCheckBox(QTexto(Texto::ApiladoPreservarNombres), this)),
      BitBtn1(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      BitBtn2(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("FConcatenarColumnasVerticalmenteDialog"));
  setWindowTitle(QTexto(Texto::ApiladoCaption));
  setModal(true);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 32000);
  SpinEdit1->setValue(1);
  cbpreservarNombreColumnasPrimerBloque->setObjectName(
      QStringLiteral("cbpreservarNombreColumnasPrimerBloque"));
  cbpreservarNombreColumnasPrimerBloque->setChecked(true);
  cbpreservarNombreColumnasPrimerBloque->setVisible(false);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  // Connected after setValue, because SpinEdit1Change reveals the names box, which has to stay
  // hidden until the number is altered.
  connect(SpinEdit1, &QSpinBox::valueChanged, this,
          &TFConcatenarColumnasVerticalmenteDialog::SpinEdit1Change);
  // Goes through BitBtn1Click and not straight to accept, so the check on the columns can keep the
  // dialog open.
  connect(BitBtn1, &QPushButton::clicked, this,
          &TFConcatenarColumnasVerticalmenteDialog::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

  auto* tamanio = new QHBoxLayout;
  auto* rotulo = new QLabel(QTexto(Texto::ApiladoBloques), this);
  rotulo->setBuddy(SpinEdit1);
  tamanio->addWidget(rotulo);
  tamanio->addWidget(SpinEdit1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(BitBtn1);
  botones->addWidget(BitBtn2);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(tamanio);
  principal->addWidget(cbpreservarNombreColumnasPrimerBloque);
  principal->addLayout(botones);

  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The operator was built on formulario_ and its algorithm holds this, so it is destroyed before
// the rest of the dialog.
TFConcatenarColumnasVerticalmenteDialog::~TFConcatenarColumnasVerticalmenteDialog() {
  FMetodo.reset();
}

void TFConcatenarColumnasVerticalmenteDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector =
      TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Xoptativas, TOpSel::YAceptaFechas};
  m.MethodTitle.clear();
  m.SetYlabel(std::string(TextoDe(Texto::ApiladoColumnas)));
  m.SetXlabel(std::string(TextoDe(Texto::HerramientaCopiarOpcional)));
}

// Nothing hides the box again: once the number has changed it stays visible, even if the number
// returns to 1.
void TFConcatenarColumnasVerticalmenteDialog::SpinEdit1Change(int valor) {
  if (valor > 0) cbpreservarNombreColumnasPrimerBloque->setVisible(true);
}

void TFConcatenarColumnasVerticalmenteDialog::BitBtn1Click() {
  const int k = SpinEdit1->value();
  if (!ColumnasEnBloquesCompletos(FMetodo->ListaY.Count(), k)) {
    Ui().Error(Formatear(Texto::ApiladoNoDivisible, k));
    return;
  }
  accept();
}

TOpcionesApilado TFConcatenarColumnasVerticalmenteDialog::Opciones() const {
  TOpcionesApilado o;
  o.k = SpinEdit1->value();
  // Asks isHidden and not isVisible, because the dialog has closed by the time MetodoAlgoritmo
  // reads this and isVisible would be false for its children. A number never moved from 1 gives
  // false although the box is ticked; changing it to 2 reveals the ticked box and gives true.
  o.preservarNombres = !cbpreservarNombreColumnasPrimerBloque->isHidden() &&
                       cbpreservarNombreColumnasPrimerBloque->isChecked();
  return o;
}

void TFConcatenarColumnasVerticalmenteDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Shown every time the algorithm runs: once per partition.
  operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  // Set after a cancel as well; Estado, 0 or 1, is what tells the two outcomes apart.
  operador.AlgoritmoEjecutado = true;
  if (operador.Estado != 0) return;
  ApilarBloquesDeColumnas(operador, Opciones());
}

}  // namespace corvana
