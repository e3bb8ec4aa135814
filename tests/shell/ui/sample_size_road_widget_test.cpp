// The sample-size calculator from the menu, offscreen: each of the four items opens the kept
// dialog on its page; powers typed with the log on reach the clipboard when it closes.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "shell/analysis_commands.h"
#include "stats/inference/ui/sample_size_dialog.h"
#include "tests/shell/ui/main_window_scenario.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::sample_size_road_widget_test {

using Mostrado = prueba::AlMostrarse<TFTamanioMuestralDMSDialog>;

// Opens the calculator from its menu items in two stages that share one kept dialog. The first
// visits the four pages and reads the sizes shown before anything is typed; the second changes
// values with the log on and compares the clipboard with the power the dialog showed. Each step
// closes the dialog itself with reject().
class SampleSizeRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void eachItemOpensItsPageAndTheLogReachesTheClipboard() {
    // The expected log holds "0.05", so the decimal separator is fixed before any dialog is shown.
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    RegistrarComandosDeAnalisis();
    Escenario e;
    e.EsperarPresentacion();
    prueba::PortapapelesDePrueba portapapeles;

    const struct {
      const char* item;
      int pagina;
    } items[] = {{"ItemTamanioMedia", 1},
                 {"ItemTamanioDiferenciaDeMedias", 0},
                 {"ItemTamanioProporcion", 2},
                 {"ItemTamanioDiferenciaDeProporciones", 3}};
    // The first run stores the dialog's address and the later ones must meet the same object.
    TFTamanioMuestralDMSDialog* conservado = nullptr;
    for (const auto& i : items) {
      QAction* item = e.ventana->findChild<QAction*>(i.item);
      QVERIFY(item && item->isEnabled());
      QString resultado;
      Mostrado paso([&](TFTamanioMuestralDMSDialog& d) {
        if (!conservado) conservado = &d;
        QCOMPARE(&d, conservado);
        QCOMPARE(d.PageControl1->currentIndex(), i.pagina);
        // Pages 0 and 1 give an empty text, as their sizes are not compared.
        resultado = i.pagina == 2 ? d.edTamanioProp->text()
                    : i.pagina == 3 ? d.edTamanioDif->text()
                                    : QString();
        d.reject();
      });
      item->trigger();
      QCOMPARE(paso.corridas, 1);
      if (i.pagina == 2) QCOMPARE(resultado, QString("384"));
      if (i.pagina == 3) QCOMPARE(resultado, QString("17287"));
    }

    QString potencia;
    Mostrado paso([&](TFTamanioMuestralDMSDialog& d) {
      // The log goes on before the values change, so that the changes are recorded.
      d.cbGuardar->setChecked(true);
      d.seTratamientos->setValue(5);
      d.edVarianza->setFocus();
      // Selecting the old variance lets the typed "2" replace it instead of joining it.
      d.edVarianza->selectAll();
      QTest::keyClicks(d.edVarianza, "2");
      QTest::keyClick(d.edVarianza, Qt::Key_Return);
      // Read while the dialog is still open, to be matched with the log's last line.
      potencia = d.edPotencia->text();
      d.reject();
    });
    e.ventana->findChild<QAction*>("ItemTamanioDiferenciaDeMedias")->trigger();
    QCOMPARE(paso.corridas, 1);
    const QStringList lineas = QString::fromStdString(portapapeles.LeerTexto()).split('\n');
    QCOMPARE(lineas.size(), 4);
    QVERIFY(lineas[0].startsWith("Número de tratamientos\t"));
    // The sixth field onwards is taken from the line itself, so this checks just the first five:
    // the variance is still 1 here and 2 in the last line.
    QCOMPARE(lineas[1], QString("5\t3\t0.05\t1\t1\t") + lineas[1].section('\t', 5));
    QCOMPARE(lineas[3], "5\t3\t0.05\t1\t2\t" + potencia);
    QVERIFY(e.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::sample_size_road_widget_test

CORVANA_WIDGET_TEST(corvana::sample_size_road_widget_test::SampleSizeRoadTest)
#include "sample_size_road_widget_test.moc"
