// The partial least squares dialog offscreen: its controls, captions and defaults, the
// operator it configures, the spin reset to the number of predictors on every show, the
// handlers of "Guardar variables latentes" and "Triplot", and a cancelled run.
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <string>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/ecology/partial_least_squares.h"
#include "stats/ecology/ui/partial_least_squares_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::partial_least_squares_dialog_widget_test {

// Tests the path from the predictor list of the operator to the controls of the dialog, and from
// the controls to the options of a run. PredictoresPLS refills ListaZ with a chosen number of
// names, and the dialog reads that number when it is shown, so the list has to be filled before
// show(). Opciones() then collects the state of the controls at the moment it is called. The last
// test calls the algorithm directly on a separate operator to follow a cancel.
void PredictoresPLS(TOperGen& m, int cuantos) {
  m.ListaZ.Clear();
  for (int j = 1; j <= cuantos; ++j) m.ListaZ.Add("z" + std::to_string(j));
}

// The tests share no dialog; each slot creates one and fills the predictors itself where it needs
// them.
class PartialLeastSquaresDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsDefaultsAndOperator() {
    prueba::UiDePrueba ui;
    TFpartialLeastSquareDialog d;
    QCOMPARE(d.windowTitle(), QString("Mínimos cuadrados parciales (PLS)"));
    QCOMPARE(d.RadioGroup1->title(), QString("Algoritmo de estimación"));
    QStringList items;
    for (const QRadioButton* b : d.RadioGroup1->findChildren<QRadioButton*>()) items << b->text();
    QCOMPARE(items, (QStringList{"SVD", "NIPALS"}));
    // Position 0 is SVD and position 1 is NIPALS; the options carry this position as algoritmo.
    QCOMPARE(d.RadioGroup1->ItemIndex(), 0);
    QCOMPARE(d.Label1->text(), QString("Raíces"));
    QVERIFY(d.findChild<QWidget*>("PanelRoots"));
    // The member and the widget found by its object name must be the same object.
    QCOMPARE(d.findChild<QSpinBox*>("SpinEdit1"), d.SpinEdit1);
    const struct {
      const char* nombre;
      const char* rotulo;
      bool marcada;
    } casillas[] = {{"cbGuardarVariablesLatentes", "Guardar variables latentes", true},
                    {"CbEstandarizarYs", "Estandarizar Ys", true},
                    {"CbEstandarizarXs", "Estandarizar Xs", true},
                    {"cbSobreescribir", "Sobrescribir", true},
                    {"cbTriplot", "Triplot", false}};
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString::fromUtf8(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
    }
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Mínimos cuadrados parciales (PLS)"));
    QCOMPARE(m.MethodNickName, std::string("xxxx"));
    QVERIFY(!m.GraphicMethod);
    QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::YaceptaClasificatorias}));
    QCOMPARE(m.getXlabel(), std::string("Variables de clasificación"));
    QCOMPARE(m.GetYlabel(), std::string("Variables dependientes"));
    QCOMPARE(m.getZlabel(), std::string("Variables predictoras"));
    QCOMPARE(m.CLabel(), std::string("Color"));
    QVERIFY(d.PLS);
    // The calculation object exists as soon as the dialog is built, with two latent variables
    // before any options are applied.
    QCOMPARE(d.PLS->NVL, 2);
  }

  // Every show puts the spin back at the number of predictors, whatever was chosen.
  void spinResetOnEveryShow() {
    prueba::UiDePrueba ui;
    TFpartialLeastSquareDialog d;
    PredictoresPLS(*d.Metodo, 3);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.SpinEdit1->value(), 3);
    QCOMPARE(d.SpinEdit1->maximum(), 3);
    QCOMPARE(d.SpinEdit1->minimum(), 1);
    d.SpinEdit1->setValue(1);
    // The options take the value now in the spin, so a choice below the number of predictors is
    // respected while the dialog stays open.
    QCOMPARE(d.Opciones().latentes, 1);
    d.hide();
    PredictoresPLS(*d.Metodo, 5);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The maximum has to grow from 3 to 5 before the value is set, since a QSpinBox limits its
    // value to the current range. The earlier choice of 1 is dropped.
    QCOMPARE(d.SpinEdit1->value(), 5);
    QCOMPARE(d.SpinEdit1->maximum(), 5);
  }

  // "Guardar variables latentes" shows or hides "Sobrescribir"; "Triplot" copies its state
  // into the operator's graph flag; the options follow the controls.
  void handlersAndOptions() {
    prueba::UiDePrueba ui;
    TFpartialLeastSquareDialog d;
    PredictoresPLS(*d.Metodo, 4);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // isVisible() is true just when the parent window is shown as well, which is why this test
    // shows the dialog first.
    QVERIFY(d.cbSobreescribir->isVisible());
    d.cbGuardarVariablesLatentes->click();
    QVERIFY(!d.cbSobreescribir->isVisible());
    // The second click checks the box again, so guardarLatentes is expected to be true at the end.
    d.cbGuardarVariablesLatentes->click();
    QVERIFY(d.cbSobreescribir->isVisible());
    d.cbTriplot->click();
    QVERIFY(d.Metodo->GraphicMethod);
    d.cbTriplot->click();
    QVERIFY(!d.Metodo->GraphicMethod);
    // The third click leaves the box checked after an on and an off, as the expected o.triplot
    // below needs.
    d.cbTriplot->click();
    d.RadioGroup1->SetItemIndex(1);
    // This box and the next start checked, so one click turns them off; CbEstandarizarXs is left
    // alone and stays on.
    d.CbEstandarizarYs->click();
    d.cbSobreescribir->click();
    const TOpcionesPLS o = d.Opciones();
    QCOMPARE(o.algoritmo, 1);
    // The spin was not touched, so it still holds the 4 predictors set before the show.
    QCOMPARE(o.latentes, 4);
    QVERIFY(!o.estandarizarYs && o.estandarizarXs && o.guardarLatentes && !o.sobrescribir &&
            o.triplot);
  }

  // A cancelled dialog ends the run silently: state 1, nothing written.
  void cancelEndsTheRun() {
    prueba::UiDePrueba ui;
    TFpartialLeastSquareDialog d;
    TOperGen op;
    // The algorithm is called here without Ejecutar, so the test supplies the result that is
    // examined afterwards.
    op.Resultado = std::make_unique<TResultado>();
    // The reject is queued first because MetodoAlgoritmo waits for the dialog to close.
    QTimer::singleShot(0, &d, [&d] { d.reject(); });
    d.MetodoAlgoritmo(op);
    QCOMPARE(op.Estado, 1);
    QVERIFY(!op.AlgoritmoEjecutado);
    QVERIFY(op.Resultado->Lineas().empty());
    QVERIFY(ui.ui.Textos().empty());
  }
};

}  // namespace corvana::partial_least_squares_dialog_widget_test

CORVANA_WIDGET_TEST(
    corvana::partial_least_squares_dialog_widget_test::PartialLeastSquaresDialogTest)
#include "partial_least_squares_dialog_widget_test.moc"
