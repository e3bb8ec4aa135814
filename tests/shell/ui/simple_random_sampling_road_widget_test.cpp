// Simple random sampling from the menu, offscreen: open a table, choose the item, assign two
// variables, a subdomain and a frequency in the selector, ask for the proportion of values
// above a typed threshold and read the table in the output window; the next run shows the
// same form with its choices.
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "shell/ui/main_window.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "stats/sampling/ui/simple_random_sampling_dialog.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/widget_tests.h"

namespace corvana::simple_random_sampling_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// One window serves two runs of the same command. The first fills in the selector and the options
// form and checks the resulting table; the second depends on what the first left behind, so the
// order cannot be changed.
class SimpleRandomSamplingRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputWindow() {
    // Declared outside the inner block so that it outlives the main window.
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/muestreo.cdb2");
      QVERIFY(lastdata != nullptr);

      // The steps are queued and the script started before the action is triggered, since a modal
      // dialog would keep trigger() from returning until something answers it.
      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Muestreo aleatorio simple"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        // Each role is filled by selecting names in the list and pressing that role's button. Peso
        // and Largo become the responses, Dominio supplies the subdomain rows "a" and "b", and
        // Frec gives the frequencies.
        Elegir(*variables, {"Peso", "Largo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"Dominio"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        Elegir(*variables, {"Frec"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarFrec"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      // A QPointer becomes null if the form is deleted, so the comparison in the second run cannot
      // match a stale address.
      QPointer<QWidget> formulario;
      guion.Agregar([&formulario](QWidget& opciones) {
        QVERIFY(qobject_cast<TMASdialog*>(&opciones));
        formulario = &opciones;
        auto* panel = Hijo<TPanelDeEstimacion>(opciones, "PanelDeEstimacion");
        // The radio buttons are picked by position among the group's children: index 2 is the
        // third option, the proportion, and index 8 below is the ninth, values above the
        // threshold. Reordering either group breaks these lines.
        panel->rgCaracteristicas->findChildren<QRadioButton*>()[2]->click();
        panel->rgDicotomizar->findChildren<QRadioButton*>()[8]->click();
        QTest::keyClicks(Hijo<QLineEdit>(opciones, "EdUmbral"), "3");
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      QAction* item = ventana.findChild<QAction*>("ItemMuestreoAleatorioSimple");
      QVERIFY(item);
      item->trigger();
      // This keeps the event loop running until the script reports its end, and only then is the
      // output read.
      QTRY_VERIFY(guion.Terminado());

      QVERIFY(programa.ui.ui.mensajes.empty());
      VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
      QVERIFY(salida);
      auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
      QVERIFY(documento);
      const QString texto = documento->memo1->toPlainText();
      QVERIFY2(texto.contains("Estimaciones para muestreo aleatorio simple"), qPrintable(texto));
      // A row is found by its first two cells, so the checks do not depend on its position in the
      // table.
      const auto fila = [&texto](const QString& a, const QString& b) {
        return prueba::FilaQueEmpiezaCon(texto, {a, b});
      };
      QCOMPARE(fila("Subdominio", "Variable"),
               (QStringList{"Subdominio", "Variable", "N", "n", "Prop.", "éxitos", "E.E.",
                            "LI(95)", "LS(95)", "CV", "VR"}));
      // Peso with its frequencies: 1, 2, 2, 3, 4, 5, 6, 7, 7, 8; six of ten above 3, and
      // the standard error sqrt(0.6 · 0.4 / 9).
      QCOMPARE(fila("Todos", "Peso").mid(0, 6),
               (QStringList{"Todos", "Peso", "Inf", "10", "0.60", "0.16"}));
      // Peso of a: 1, 2, 2, 3, 4 (one of five above 3); Largo of b: 1, 3, 5, 5, 9 (three).
      QCOMPARE(fila("a", "Peso").mid(0, 5), (QStringList{"a", "Peso", "Inf", "5", "0.20"}));
      // Three of the five values exceed 3, and 3 / 5 = 0.60. This row covers the second response
      // and the second subdomain together; mid(0, 5) stops at the proportion and leaves the error
      // and limits unchecked.
      QCOMPARE(fila("b", "Largo").mid(0, 5), (QStringList{"b", "Largo", "Inf", "5", "0.60"}));
      QVERIFY(documento->TabSet->tabText(0).contains("MAS"));

      // Again: the same form with its choices; "Cancelar" ends the run without a result.
      Guion otra;
      // No variable is assigned this time: OK is pressed on the selector as it opens, so the run
      // relies on the assignments kept from the first one.
      otra.Agregar([](QWidget& selector) {
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      otra.Agregar([&formulario](QWidget& opciones) {
        // Equal addresses show that the form was kept and presented again, not rebuilt with copied
        // values.
        QCOMPARE(&opciones, formulario.data());
        auto* panel = Hijo<TPanelDeEstimacion>(opciones, "PanelDeEstimacion");
        // The same positions as in the first run, 2 and 8, must still be checked.
        QVERIFY(panel->rgCaracteristicas->findChildren<QRadioButton*>()[2]->isChecked());
        QVERIFY(panel->rgDicotomizar->findChildren<QRadioButton*>()[8]->isChecked());
        QCOMPARE(Hijo<QLineEdit>(opciones, "EdUmbral")->text(), QString("3"));
        QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
      });
      otra.Empezar();
      item->trigger();
      QTRY_VERIFY(otra.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      // The first run left one tab, and the cancelled one must not add another.
      QCOMPARE(documento->TabSet->count(), 1);
    }
  }
};

}  // namespace corvana::simple_random_sampling_road_widget_test

CORVANA_WIDGET_TEST(corvana::simple_random_sampling_road_widget_test::SimpleRandomSamplingRoadTest)
#include "simple_random_sampling_road_widget_test.moc"
