/*
 * Runs an exact test for two proportions from four spin boxes and shows the difference and its p
 * in read-only boxes. Each sample size drives the upper limit of its successes, so x never exceeds
 * n when the calculation starts. CalcularClick does the whole job in one blocking call: it
 * announces the work, locks the buttons, computes, writes the results or an error text, and
 * unlocks. The dialog stays open afterwards for another calculation.
 */
#include "stats/inference/ui/proportions_calculator_dialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "stats/inference/two_proportions.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Also the first maximum of the success boxes, so raising it moves both together.
constexpr int TamanoMinimo = 2;
constexpr int TamanoMaximo = 10000;

QSpinBox* Caja(QWidget* padre, const char* nombre, int minimo, int maximo, IdTexto ayuda) {
  auto* caja = new QSpinBox(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setRange(minimo, maximo);
  caja->setToolTip(QTexto(ayuda));
  return caja;
}

QLineEdit* Resultado(QWidget* padre, const char* nombre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(QString::fromLatin1(nombre));
  caja->setReadOnly(true);
  return caja;
}

}  // namespace

TFDiferenciaDeProporciones::TFDiferenciaDeProporciones(QWidget* parent)
    : QDialog(parent),
      SpinN1(Caja(this, "SpinN1", TamanoMinimo, TamanoMaximo, Texto::DifPropHintN1)),
      SpinN2(Caja(this, "SpinN2", TamanoMinimo, TamanoMaximo, Texto::DifPropHintN2)),
      SpinX1(Caja(this, "SpinX1", 0, TamanoMinimo, Texto::DifPropHintX1)),
      SpinX2(Caja(this, "SpinX2", 0, TamanoMinimo, Texto::DifPropHintX2)),
      EditDiferencia(Resultado(this, "EditDiferencia")),
      EditP(Resultado(this, "EditP")) {
  setObjectName(QStringLiteral("FDiferenciaDeProporciones"));
  setWindowTitle(QTexto(Texto::DifPropCaption));
  setModal(true);
  // Connected after the boxes have their ranges, so no signal is needed at the start: the sizes
  // begin at 2, and the success boxes were created with that same maximum.
  connect(SpinN1, &QSpinBox::valueChanged, this, [this] { TamanoCambiado(SpinN1, SpinX1); });
  connect(SpinN2, &QSpinBox::valueChanged, this, [this] { TamanoCambiado(SpinN2, SpinX2); });

  auto* botones = new QDialogButtonBox(this);
  // The action role does not close the dialog, unlike Cancelar, which is connected to reject.
  CalcularBtn = botones->addButton(QTexto(Texto::DifPropCalcular), QDialogButtonBox::ActionRole);
  CancelBtn = botones->addButton(QTexto(Texto::BotonCancelar), QDialogButtonBox::RejectRole);
  HelpBtn = botones->addButton(QTexto(Texto::Ayuda), QDialogButtonBox::HelpRole);
  CalcularBtn->setObjectName(QStringLiteral("CalcularBtn"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  CalcularBtn->setDefault(true);
  connect(CalcularBtn, &QPushButton::clicked, this, &TFDiferenciaDeProporciones::CalcularClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { AbrirHelp("proporciones"); });

  auto* rejilla = new QGridLayout;
  rejilla->addWidget(new QLabel(QTexto(Texto::DifPropTamanos), this), 0, 0);
  rejilla->addWidget(SpinN1, 0, 1);
  rejilla->addWidget(SpinN2, 0, 2);
  rejilla->addWidget(new QLabel(QTexto(Texto::DifPropExitos), this), 1, 0);
  rejilla->addWidget(SpinX1, 1, 1);
  rejilla->addWidget(SpinX2, 1, 2);
  rejilla->addWidget(new QLabel(QTexto(Texto::DifPropDiferencia), this), 2, 0);
  rejilla->addWidget(EditDiferencia, 2, 1, 1, 2);
  rejilla->addWidget(new QLabel(QTexto(Texto::DifPropP), this), 3, 0);
  rejilla->addWidget(EditP, 3, 1, 1, 2);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(rejilla);
  principal->addWidget(botones);
}

void TFDiferenciaDeProporciones::TamanoCambiado(QSpinBox* tamano, QSpinBox* exitos) {
  // Lowering the maximum also pulls the current value down: with 15 successes, changing the size
  // from 20 to 10 leaves 10. An erased size text sets the maximum to 0.
  exitos->setMaximum(tamano->text().isEmpty() ? 0 : tamano->value());
}

void TFDiferenciaDeProporciones::CalcularClick() {
  for (QLineEdit* e : {EditDiferencia, EditP}) e->setText(QTexto(Texto::DifPropCalculando));
  // This must come before processEvents, which can deliver pending clicks; an enabled Calcular
  // could then start a second run inside this one.
  for (QPushButton* b : {CalcularBtn, CancelBtn, HelpBtn}) b->setEnabled(false);
  // Lets the waiting text appear before the computation blocks the event loop.
  QApplication::processEvents();
  try {
    // The counts are copied to double variables for the call, which gives its answers through
    // delta and p.
    double p1 = SpinX1->value();
    double p2 = SpinX2->value();
    double delta = 0, p = 0;
    ProbExacDifProp(SpinN1->value(), SpinN2->value(), p1, p2, delta, p);
    EditDiferencia->setText(QDesdeUtf8(RtlFormat::EscribirFijo(delta, 6, currentdecimalseparator)));
    EditP->setText(QDesdeUtf8(RtlFormat::EscribirFijo(p, 6, currentdecimalseparator)));
  } catch (...) {
    // Both boxes get the error text, so a difference already written is not left beside a failed
    // p.
    for (QLineEdit* e : {EditDiferencia, EditP}) e->setText(QTexto(Texto::DifPropError));
  }
  // Placed after the catch, which takes any exception, so the buttons come back whether the test
  // succeeded or failed.
  for (QPushButton* b : {CalcularBtn, CancelBtn, HelpBtn}) b->setEnabled(true);
}

}  // namespace corvana
