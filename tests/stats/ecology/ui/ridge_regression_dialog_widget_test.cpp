// The ridge regression dialog offscreen: its controls and defaults, the operator it sets up,
// and the fields as the run reads them (an unusable validation share shown as 0.3 again, the
// other decimal separator repaired, empty penalty ends read as 0).
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <string>

#include "analysis/analysis_operator.h"
#include "stats/ecology/ui/ridge_regression_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::ridge_regression_dialog_widget_test {

// Checks the ridge dialog at rest and then the reading of its text fields. Opciones() is the
// meeting point: it converts the texts to numbers, and for a bad validation share it also writes
// the replacement back into the field. Both tests fix the decimal separator before building the
// dialog, because the texts they compare contain decimals.
class RidgeRegressionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAndOperator() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TRidgeRegressionDialog d;
    auto* k = d.findChild<QSpinBox*>("SpinEdit1");
    // Value, minimum and maximum of the number of repetitions, which the options return as
    // repeticiones.
    QCOMPARE((QList<int>{k->value(), k->minimum(), k->maximum()}), (QList<int>{5, 1, 1000}));
    // The default share is one third, written with fifteen decimals.
    QCOMPARE(d.findChild<QLineEdit*>("leCrossValidationFraction")->text(),
             QString("0.333333333333333"));
    QVERIFY(d.findChild<QLineEdit*>("lbLambdaMinimo")->text().isEmpty());
    QVERIFY(d.findChild<QLineEdit*>("lblLambdaMaximo")->text().isEmpty());
    struct Casilla {
      const char* nombre;
      const char* texto;
      bool marcada;
    };
    // The boxes are looked up by object name, so renaming a widget breaks this test even if its
    // caption stays the same.
    for (const Casilla& c : {Casilla{"cbPlotLambda", "Graficar R-cuadrado vs Lambda", true},
                             Casilla{"cbPredichos", "Guardar valores predichos", false},
                             Casilla{"cbSobreescribir", "Sobrescribir", true},
                             Casilla{"cbGuardarCoeficientesdeRegresion",
                                     "Guardar coeficientes de regresión", false}}) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString::fromUtf8(c.texto));
      QCOMPARE(caja->isChecked(), c.marcada);
    }
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Regresion lineal Ridge"));
    QCOMPARE(m.MethodNickName, std::string("RR"));
    QCOMPARE(m.HelpJump, std::string("Ridge"));
    QVERIFY(!m.GraphicMethod);
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
    QCOMPARE(m.getZlabel(), std::string("Regresoras"));
  }

  void fieldsAsTheRunReadsThem() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TRidgeRegressionDialog d;
    // The share must lie strictly between 0 and 1: both ends are refused, as are a negative number
    // and plain text.
    for (const char* malo : {"0", "1", "-1", "texto"}) {
      d.leCrossValidationFraction->setText(QString::fromLatin1(malo));
      QCOMPARE(d.Opciones().fraccionDeValidacion, 0.3);
      // Calling Opciones() changes the field, so the user sees the share that the run will use.
      // The text is set again in each turn for that reason.
      QCOMPARE(d.leCrossValidationFraction->text(), QString("0.3"));
    }
    // The comma is read as a decimal separator although the point is in force, giving 0.25.
    d.leCrossValidationFraction->setText("0,25");
    d.lbLambdaMinimo->setText("0,5");
    d.lblLambdaMaximo->setText("x");
    d.SpinEdit1->setValue(1000);
    const TOpcionesRidge o = d.Opciones();
    QCOMPARE(o.fraccionDeValidacion, 0.25);
    // A usable share is left as typed; the repair affects the number and not the text.
    QCOMPARE(d.leCrossValidationFraction->text(), QString("0,25"));
    QCOMPARE(o.lambdaMinimo, 0.5);
    // The text "x" is no number and is read as 0, without an error.
    QCOMPARE(o.lambdaMaximo, 0.0);
    QCOMPARE(o.repeticiones, 1000);
    d.lbLambdaMinimo->clear();
    // A cleared field gives 0 and does not keep the 0.5 read before.
    QCOMPARE(d.Opciones().lambdaMinimo, 0.0);
  }
};

}  // namespace corvana::ridge_regression_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::ridge_regression_dialog_widget_test::RidgeRegressionDialogTest)
#include "ridge_regression_dialog_widget_test.moc"
