/*
 * Asks how many samples to draw, their size and their layout, then hands the choices to
 * MuestrearDesdeDistribucionEmpirica. The operator drives it through MetodoAlgoritmo: the form
 * runs modally, its outcome goes to Estado, and an accepted form is read by Opciones. The widgets
 * are the only store of the choices, so a form shown again opens as it was left.
 */
#include "stats/sampling/ui/empirical_sampling_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

TMuestrearDesdeDistribribucionEmpiricaDialog::TMuestrearDesdeDistribribucionEmpiricaDialog(
    QWidget* parent)
    : QDialog(parent), SpinMuestras(new QSpinBox(this)), SpinTamanio(new QSpinBox(this)) {
  setObjectName(QStringLiteral("MuestrearDesdeDistribucionEmpiricaDialog"));
  setModal(true);
  SpinMuestras->setObjectName(QStringLiteral("SpinMuestras"));
  SpinMuestras->setRange(1, 10000);
  SpinMuestras->setValue(1);
  SpinTamanio->setObjectName(QStringLiteral("SpinTamanio"));
  SpinTamanio->setRange(10, 5000);
  // Governs the arrows only: a typed 1005 is accepted, being within the range.
  SpinTamanio->setSingleStep(10);
  SpinTamanio->setValue(1000);

  auto* caja = new QGroupBox(this);
  caja->setObjectName(QStringLiteral("RGDisposicion"));
  auto* columnas = new QVBoxLayout(caja);
  Disposicion = new QButtonGroup(this);
  int id = 0;
  for (const IdTexto t : {Texto::MdeDistintasColumnas, Texto::MdeUnicaColumna}) {
    auto* boton = new QRadioButton(QTexto(t), caja);
    // Ids follow the list, 0 and 1; Opciones reads 1 as the single column.
    Disposicion->addButton(boton, id++);
    columnas->addWidget(boton);
  }
  Disposicion->button(0)->setChecked(true);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // Accepts with no check of its own, since the spin box ranges and radio buttons admit no invalid
  // entry.
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::MdeNumeroDeMuestras), SpinMuestras);
  campos->addRow(QTexto(Texto::MpTamanioMuestral), SpinTamanio);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(campos);
  principal->addWidget(caja);
  principal->addWidget(botones);

  // Created after the button box, which the operator wires through the form.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Releases the operator while the widgets read by its callback are still alive; it must be defined
// where TOperGen is complete.
TMuestrearDesdeDistribribucionEmpiricaDialog::~TMuestrearDesdeDistribribucionEmpiricaDialog() {
  Metodo.reset();
}

void TMuestrearDesdeDistribribucionEmpiricaDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "muestrafde";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Foptativas};
  m.MethodTitle = TextoDe(Texto::CmdMuestreoDesdeLaDistribucionEmpirica);
  m.MethodNickName = "MDE";
  m.SetYlabel(std::string(TextoDe(Texto::MedResVariable)));
  m.SetFLabel(std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
}

TOpcionesMuestreoEmpirico TMuestrearDesdeDistribribucionEmpiricaDialog::Opciones() const {
  TOpcionesMuestreoEmpirico o;
  o.muestras = SpinMuestras->value();
  o.tamanio = SpinTamanio->value();
  o.unicaColumna = Disposicion->checkedId() == 1;
  return o;
}

void TMuestrearDesdeDistribribucionEmpiricaDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Never marked as run, so the form shows at every partition.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  // A cancelled form leaves Estado at 1, and no samples are drawn for the partition.
  if (operador.Estado != 0) return;
  MuestrearDesdeDistribucionEmpirica(operador, Opciones());
}

}  // namespace corvana
