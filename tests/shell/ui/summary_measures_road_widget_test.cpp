// The main road of the program, offscreen: open a CDB2 table, choose "Medidas resumen",
// assign two variables and a classification variable in the selector, accept the options
// and read the table in the output window's document.
#include <QtCore/QPointer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <functional>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "stats/descriptive/ui/summary_measures_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::summary_measures_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// One test runs the menu item twice in the same window, first accepted and then cancelled. The
// second run depends on the roles, the dialog and the output tab that the first one left.
class SummaryMeasuresRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void aTableOpenedAndSummarisedReachesTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      // Runs the event loop until the window clears FUnaVez; the table is opened only after that.
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);

      // The steps are queued in the order in which the dialogs appear, and each one receives its
      // dialog and ends by pressing the button that closes it.
      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Medidas resumen"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"Rendimiento", "Altura"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"Variedad"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      // Outlives both scripts, so that the second run can compare its dialog with this one; it
      // turns null if the dialog is deleted in between, and that comparison then fails.
      QPointer<QWidget> dialogo;
      guion.Agregar([&dialogo](QWidget& opciones) {
        QCOMPARE(opciones.windowTitle(), QString("Medidas resumen"));
        QVERIFY(qobject_cast<TDescEstatDialog*>(&opciones));
        dialogo = &opciones;
        // The click toggles the box, so the "Mediana" column expected below also relies on it
        // starting unchecked.
        QTest::mouseClick(Hijo<QCheckBox>(opciones, "cbMediana"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      // Started before the trigger, so the script is already under way when the item brings up its
      // first dialog.
      guion.Empezar();
      QAction* item = ventana.findChild<QAction*>("ItemMedidasResumen");
      QVERIFY(item);
      item->trigger();
      QTRY_VERIFY(guion.Terminado());

      QVERIFY(programa.ui.ui.mensajes.empty());
      VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
      QVERIFY(salida);
      auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
      QVERIFY(documento);
      const QString texto = documento->memo1->toPlainText();
      QVERIFY2(texto.contains("Medidas resumen"), qPrintable(texto));
      // Rendimiento of A: 4.5, 5, 5.5, 6; Altura of B: 90, 95, 105 and one missing value.
      const QStringList lineas = texto.split('\n');
      // Finds a table row by its first two words. simplified() reduces the column padding to
      // single spaces, so split gives one entry per cell as long as no cell contains a space;
      // without a match the result is an empty list.
      const auto fila = [&](const QString& variedad, const QString& variable) {
        for (const QString& l : lineas) {
          const QStringList c = l.simplified().split(' ');
          if (c.size() >= 2 && c[0] == variedad && c[1] == variable) return c;
        }
        return QStringList();
      };
      QCOMPARE(fila("Variedad", "Variable"), (QStringList{"Variedad", "Variable", "n", "Media",
                                                          "D.E.", "Mín", "Máx", "Mediana"}));
      // The mean is 21 / 4 = 5.25, the deviation sqrt(1.25 / 3) = 0.65 with divisor n - 1, and the
      // median (5 + 5.5) / 2 = 5.25.
      QCOMPARE(fila("A", "Rendimiento"),
               (QStringList{"A", "Rendimiento", "4", "5.25", "0.65", "4.50", "6.00", "5.25"}));
      // The missing value is left out of n as well: 290 / 3 = 96.67, and sqrt(116.67 / 2) = 7.64.
      QCOMPARE(fila("B", "Altura"),
               (QStringList{"B", "Altura", "3", "96.67", "7.64", "90.00", "105.00", "95.00"}));
      QCOMPARE(fila("C", "Altura")[2], QString("4"));
      QVERIFY(documento->TabSet->tabText(0).contains("EstDesc"));

      // Again: the selector keeps its roles and the same dialog keeps its choices;
      // "Cancelar" ends the run without a message and without a result.
      Guion otra;
      // Nothing is assigned this time, so the options come up only if the selector still holds the
      // earlier roles.
      otra.Agregar([](QWidget& selector) {
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      otra.Agregar([&dialogo](QWidget& opciones) {
        QCOMPARE(&opciones, dialogo.data());
        QVERIFY(Hijo<QCheckBox>(opciones, "cbMediana")->isChecked());
        QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
      });
      otra.Empezar();
      item->trigger();
      QTRY_VERIFY(otra.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      // Still the single tab of the first run: the cancelled one added none.
      QCOMPARE(documento->TabSet->count(), 1);
    }
  }
};

}  // namespace corvana::summary_measures_road_widget_test

CORVANA_WIDGET_TEST(corvana::summary_measures_road_widget_test::SummaryMeasuresRoadTest)
#include "summary_measures_road_widget_test.moc"
