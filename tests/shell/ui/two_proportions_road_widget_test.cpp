// The two-proportion commands from the main menu, offscreen: "Irwin-Fisher" through the
// real selector on a CDB2 table to its row in the output window, and the "Diferencia de
// proporciones" calculator typed into and computed in a comma locale.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::two_proportions_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// Both commands are driven by scripts that hold one step per expected dialog, filled and started
// before the menu action is triggered. The first script assigns roles in the selector and picks a
// success rule in the options, after which the result is read as text from the output document.
// The second works the calculator inside its own dialog, so its results are read there before it
// is closed. The same main window serves both, and the list of messages must stay empty
// throughout.
class TwoProportionsRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void irwinFisherAndTheCalculatorFromTheMenu() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // Grupo B, A, B, A, B, A; Peso 4, 1, 5, 2, 6, 3.
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/dos_grupos.cdb2");
      QVERIFY(lastdata != nullptr);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        // Each pass button acts on the current selection, so a variable is selected just before
        // its button is clicked: Peso as the variable, then Grupo as the classification.
        Elegir(*variables, {"Peso"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"Grupo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        QCOMPARE(opciones.windowTitle(),
                 QString("Prueba de Irwin-Fisher para comparación de proporciones"));
        // "mayores que ..." with the threshold beside it; then "mayores que la media".
        QVERIFY(Hijo<QLineEdit>(opciones, "Edit1")->isVisible());
        const auto botones = Hijo<QWidget>(opciones, "RadioGroup1")->findChildren<QRadioButton*>();
        QTest::mouseClick(botones[0], Qt::LeftButton);
        // The mean is computed from the data, so choosing it must hide the threshold field that
        // was visible a moment ago.
        QVERIFY(!Hijo<QLineEdit>(opciones, "Edit1")->isVisible());
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      ventana.findChild<QAction*>("ItemIrwinFisher")->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
      QVERIFY(documento);
      const QString texto = documento->memo1->toPlainText();
      QVERIFY2(texto.contains("Se consideran éxitos a valores: mayores que la media"),
               qPrintable(texto));
      // Runs of blanks are collapsed so the row can be compared cell by cell, whatever the column
      // widths. If several lines matched, the last would be kept; if none does, the list stays
      // empty and the comparison fails.
      QStringList fila;
      for (const QString& l : texto.split('\n'))
        if (l.simplified().startsWith("Grupo Peso")) fila = l.simplified().split(' ');
      // The mean is 3.5, so A (1, 2, 3) has 0 successes of 3 and B (4, 5, 6) has 3 of 3:
      // proportions 0.00 and 1.00, difference -1.00. The two-sided exact p counts both extreme
      // tables: 2 / C(6,3) = 2/20 = 0.1000.
      QCOMPARE(fila, (QStringList{"Grupo", "Peso", "A", "B", "3", "3", "0.00", "1.00", "-1.00",
                                  "0.1000"}));

      // The calculator, in a comma locale: sizes bound the successes; 0 of 4 against 4 of 4.
      prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
      Guion calculo;
      calculo.Agregar([](QWidget& d) {
        QCOMPARE(d.windowTitle(), QString("Diferencia de proporciones"));
        auto* n1 = Hijo<QSpinBox>(d, "SpinN1");
        auto* n2 = Hijo<QSpinBox>(d, "SpinN2");
        auto* x1 = Hijo<QSpinBox>(d, "SpinX1");
        auto* x2 = Hijo<QSpinBox>(d, "SpinX2");
        QCOMPARE(n1->minimum(), 2);
        QCOMPARE(n1->maximum(), 10000);
        // Sizes go in before successes: a spin box clamps setValue to its maximum, and the maximum
        // of x2 follows n2.
        n1->setValue(4);
        n2->setValue(4);
        QCOMPARE(x2->maximum(), 4);
        x1->setValue(0);
        x2->setValue(4);
        QTest::mouseClick(Hijo<QPushButton>(d, "CalcularBtn"), Qt::LeftButton);
        // 0/4 - 4/4 = -1, written with the decimal comma.
        QCOMPARE(Hijo<QLineEdit>(d, "EditDiferencia")->text(), QString("-1,000000"));
        // Again the two extreme tables: 2 / C(8,4) = 2/70 = 0.028571.
        QCOMPARE(Hijo<QLineEdit>(d, "EditP")->text(), QString("0,028571"));
        QVERIFY(Hijo<QPushButton>(d, "CalcularBtn")->isEnabled());
        // Computing leaves the dialog open and ready for another calculation, so the step has to
        // close it for the trigger to return.
        QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
      });
      calculo.Empezar();
      ventana.findChild<QAction*>("ItemDiferenciaDeProporciones")->trigger();
      QTRY_VERIFY(calculo.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
    }
  }
};

}  // namespace corvana::two_proportions_road_widget_test

CORVANA_WIDGET_TEST(corvana::two_proportions_road_widget_test::TwoProportionsRoadTest)
#include "two_proportions_road_widget_test.moc"
