/*
 * Collects the settings of a ridge regression and starts it for each partition that has records.
 * The constructor lays out the fields and creates the operator, and FormCreate gives the operator
 * its callback and labels and fills in the starting validation share. When the operator calls
 * MetodoAlgoritmo, the form is shown if the run has not started yet, and Opciones converts the
 * typed text into numbers for RegresionRidge. Reading the options can also change the form, since
 * a share that cannot be used is replaced in its field.
 */
#include "stats/ecology/ui/ridge_regression_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <optional>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "texts/ecology.h"

namespace corvana {

namespace {

QCheckBox* CasillaRidge(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

QLineEdit* CampoRidge(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  return e;
}

// A penalty end: the typed number, 0 when the field holds none.
double ExtremoDeLambda(const QLineEdit* campo) {
  // Both penalty fields start out blank, so leaving them untouched gives 0 for each end.
  return NumeroDeCampoRidge(campo->text().toStdString()).value_or(0);
}

}  // namespace

TRidgeRegressionDialog::TRidgeRegressionDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RidgeRegressionDialog"));
  setWindowTitle(QTexto(Texto::RRTitulo));
  setModal(true);

  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 1000);
  SpinEdit1->setValue(5);
  lbLambdaMinimo = CampoRidge(this, "lbLambdaMinimo");
  lblLambdaMaximo = CampoRidge(this, "lblLambdaMaximo");
  leCrossValidationFraction = CampoRidge(this, "leCrossValidationFraction");
  cbPlotLambda = CasillaRidge(this, "cbPlotLambda", Texto::RRGraficarRCuadrado, true);
  cbPredichos = CasillaRidge(this, "cbPredichos", Texto::RRGuardarPredichos, false);
  cbSobreescribir = CasillaRidge(this, "cbSobreescribir", Texto::RRSobrescribir, true);
  cbGuardarCoeficientesdeRegresion =
      CasillaRidge(this, "cbGuardarCoeficientesdeRegresion", Texto::RRGuardarCoeficientes, false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* campos = new QFormLayout;
  campos->addRow(SpinEdit1);
  campos->addRow(QTexto(Texto::RRLambdaMinimo), lbLambdaMinimo);
  campos->addRow(QTexto(Texto::RRLambdaMaximo), lblLambdaMaximo);
  campos->addRow(QTexto(Texto::RRFraccionDeValidacion), leCrossValidationFraction);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(campos);
  for (QCheckBox* c :
       {cbPlotLambda, cbPredichos, cbSobreescribir, cbGuardarCoeficientesdeRegresion})
    principal->addWidget(c);
  principal->addWidget(botones);
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  principal->setSizeConstraint(QLayout::SetFixedSize);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  // Has to follow the creation of both the operator and the widgets, since it writes to *Metodo
  // and to leCrossValidationFraction.
  FormCreate();
}

// Destroys the operator before the base class deletes the child widgets. It is defined here
// because TOperGen is an incomplete type in the header.
TRidgeRegressionDialog::~TRidgeRegressionDialog() { Metodo.reset(); }

void TRidgeRegressionDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::RRTitulo);
  m.MethodNickName = "RR";
  m.HelpJump = "Ridge";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.SetYlabel(std::string(TextoDe(Texto::RRVariables)));
  m.SetZlabel(std::string(TextoDe(Texto::RRRegresoras)));
  // The starting share is one third, which differs from the fallback that Opciones puts in. It is
  // written with the decimal separator in force, as a number typed by the user would be.
  leCrossValidationFraction->setText(
      QString::fromStdString(RtlFormat::EscribirGeneral(1.0 / 3.0, currentdecimalseparator)));
}

// Not const, because it may rewrite the validation field. MetodoAlgoritmo calls it once per
// computed partition, so a replaced share is read back from the field on the following one.
TOpcionesRidge TRidgeRegressionDialog::Opciones() {
  std::optional<double> f =
      FraccionDeValidacionRidge(leCrossValidationFraction->text().toStdString());
  // An empty optional means the text gave no usable share. The fallback goes into the field as
  // well, so the form shows the value the run really used.
  if (!f) {
    f = kFraccionDeValidacionRidge;
    leCrossValidationFraction->setText(
        QString::fromStdString(RtlFormat::EscribirGeneral(*f, currentdecimalseparator)));
  }
  return {.repeticiones = SpinEdit1->value(),
          .lambdaMinimo = ExtremoDeLambda(lbLambdaMinimo),
          .lambdaMaximo = ExtremoDeLambda(lblLambdaMaximo),
          .fraccionDeValidacion = *f,
          .graficar = cbPlotLambda->isChecked(),
          .guardarPredichos = cbPredichos->isChecked(),
          .sobrescribir = cbSobreescribir->isChecked(),
          .guardarCoeficientes = cbGuardarCoeficientesdeRegresion->isChecked()};
}

void TRidgeRegressionDialog::MetodoAlgoritmo(TOperGen& operador) {
  // Later partitions skip the form and keep the Estado of the accepted showing, where 0 means
  // accepted and 1 cancelled.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  // A partition without records is left before the options are read or the regression is called.
  if (operador.Estado != 0 || operador.RegistrosDe.Count() == 0) return;
  operador.Error = false;
  operador.AlgoritmoEjecutado = true;
  RegresionRidge(operador, Opciones());
}

}  // namespace corvana
