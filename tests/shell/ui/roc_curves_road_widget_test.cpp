// "Curvas de sensibilidad - especificidad" from the main menu, offscreen: open a CDB2 table,
// choose the command, assign a response and two diagnostic variables in the real selector,
// check "Curvas ROC" in the options dialog and accept; the table of areas reaches the output
// window, one graph per diagnostic variable the collection, and the graph window comes
// forward.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <memory>

#include "analysis/ui/output_window.h"
#include "charts/graph_collection.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/support/widget_tests.h"

namespace corvana::roc_curves_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// Drives the ROC analysis through the real main window, selector, options dialog and output
// window, with a diary-writing double in place of the graph window. A script of two steps, started
// before the menu item is triggered, fills each modal dialog as it comes up. The results are then
// read from three places: the output text, the global graph collection and the diary. The main
// window lives in an inner block, so it is gone before the collection is emptied and the window
// registry is given back.
class RocCurvesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputAndGraphWindows() {
    prueba::ProgramaDeCamino programa;
    prueba::Diario diario;
    // Must come after `programa`, whose constructor registers the real graph window; its
    // destructor puts the earlier registry back, which also drops this lambda and its reference to
    // `diario`.
    RegistroDeVentanas().crearVentanaDeGraficos =
        [&diario]() -> std::unique_ptr<VentanaDeGraficos> {
      return std::make_unique<prueba::GraficosDePrueba>(diario, "graficos");
    };
    // A fresh collection, so the count and the indexes checked below belong to this run's graphs
    // alone.
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // Enfermo 0 0 0 0 1 1 1 1 0 1; Prueba 1 2 3 3 3 4 5 6 2 2; Marcador above 6 exactly
      // for the ill.
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/diagnostico.cdb2");
      QVERIFY(lastdata != nullptr);
      QAction* item = ventana.findChild<QAction*>("ItemCurvasDeSensibilidadEspecificidad");
      QVERIFY(item);
      QCOMPARE(item->text(), QString("Curvas de sensibilidad - especificidad"));

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Curvas de sensibilidad - especificidad"));
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"Enfermo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        // Elegir holds Ctrl from the second item on, so both variables are selected together and
        // one press of the button passes them.
        Elegir(*variables, {"Prueba", "Marcador"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        // The launch captions the options dialog with the method's title.
        QCOMPARE(opciones.windowTitle(), QString("Curvas de sensibilidad - especificidad"));
        QCOMPARE(Hijo<QLabel>(opciones, "Label1")->text(), QString("Enfermo"));
        QVERIFY(Hijo<QWidget>(opciones, "RgValoresdeCorte")->isVisible());
        QVERIFY(!Hijo<QWidget>(opciones, "gbCategorias")->isVisible());
        QVERIFY(Hijo<QLineEdit>(opciones, "Edit1")->isVisible());
        QTest::mouseClick(Hijo<QCheckBox>(opciones, "cbRoc"), Qt::LeftButton);
        // Checking "cbRoc" disables this box, so the state is read between that click and the
        // accepting one.
        QVERIFY(!Hijo<QCheckBox>(opciones, "cbSensibilidad")->isEnabled());
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      // The script looks for dialogs from timers, so it has to be running before the trigger
      // brings up the first one.
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());

      QVERIFY(ventana.VentanaDeSalida() != nullptr);
      auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
      QVERIFY(documento);
      const QString texto = documento->memo1->toPlainText();
      QVERIFY2(texto.contains("Curvas ROC") && texto.contains("Variable:Enfermo"),
               qPrintable(texto));
      // Rows are split at spaces, so the heading "Variables de diagnóstico" counts as three cells
      // and four columns give six.
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"Variables"}),
               QStringList({"Variables", "de", "diagnóstico", "Area", "E.E.", "p-valor"}));
      // R: pROC::auc 0.84, Hanley-McNeil 0.134756, 1 - pnorm(0.34 / 0.134756) = 0.005817.
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"Prueba"}),
               QStringList({"Prueba", "0.8400", "0.1348", "0.0058"}));
      // Every ill case is above every healthy one, hence area 1 and error 0; the p-value cell is
      // left out of the comparison.
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"Marcador"}).mid(0, 3),
               QStringList({"Marcador", "1.0000", "0.0000"}));

      QCOMPARE(Graficos->Count(), 2);
      const TGrafico& prueba = *Graficos->GetGrafico(0);
      QCOMPARE(QString::fromStdString(prueba.Titulo->FText), QString("Variable:Enfermo"));
      // The subtitle rounds the area and its error to three decimals, where the table shows four:
      // 0.1348 there is 0.135 here.
      QCOMPARE(QString::fromStdString(prueba.SubTitulo->FText),
               QString("Area = 0.840 ± 0.135 - p-valor = 0.0058"));
      QCOMPARE(prueba.Count(), 1);
      QCOMPARE(prueba.getSerie(0)->Count(), 4);
      QCOMPARE(QString::fromStdString(Graficos->GetGrafico(1)->SubTitulo->FText),
               QString("Area = 1.000 ± 0.000 - p-valor < 0.0001"));
      QVERIFY(std::ranges::find(diario, "graficos:Activar") != diario.end());
    }
    Graficos.reset();
  }
};

}  // namespace corvana::roc_curves_road_widget_test

CORVANA_WIDGET_TEST(corvana::roc_curves_road_widget_test::RocCurvesRoadTest)
#include "roc_curves_road_widget_test.moc"
