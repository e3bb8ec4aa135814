// "Sobrevida de Kaplan-Meier" from the main menu, offscreen: open a CDB2 table, choose the
// command, assign the time, the code and a grouping variable in the real selector and accept;
// no options dialog follows, the survival table with the log-rank subtitle reaches the output
// window and one graph the collection, and the graph window comes forward. A cancelled
// selector leaves no document and no graph.
#include <QtTest/QtTest>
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

namespace corvana::kaplan_meier_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

class KaplanMeierRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputAndGraphWindows() {
    prueba::ProgramaDeCamino programa;
    // The graph window stands in as a double that records being brought forward; the
    // program's collection is the one the analysis fills.
    prueba::Diario diario;
    RegistroDeVentanas().crearVentanaDeGraficos =
        [&diario]() -> std::unique_ptr<VentanaDeGraficos> {
      return std::make_unique<prueba::GraficosDePrueba>(diario, "graficos");
    };
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/sobrevida.cdb2");
      QVERIFY(lastdata != nullptr);
      QAction* item = ventana.findChild<QAction*>("ItemSobrevidaDeKaplanMeier");
      QVERIFY(item);
      QCOMPARE(item->text(), QString("Sobrevida de Kaplan-Meier"));
      const QString titulo("Sobrevida de Kaplan-Meier");

      // Cancelled in the selector: nothing is written or drawn.
      {
        Guion guion;
        guion.Agregar([&titulo](QWidget& selector) {
          QCOMPARE(selector.windowTitle(), titulo);
          QTest::mouseClick(Hijo<QPushButton>(selector, "BtnCancel"), Qt::LeftButton);
        });
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QVERIFY(ventana.VentanaDeSalida() == nullptr);
        QCOMPARE(Graficos->Count(), 0);
        QVERIFY(diario.empty());
      }

      Guion guion;
      guion.Agregar([&titulo](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), titulo);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"Tiempo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"Codigo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        Elegir(*variables, {"Grupo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // No options dialog comes after the selector.
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());

      auto* documento = qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget());
      QVERIFY(documento);
      QCOMPARE(documento->TabSet->count(), 1);
      const QString texto = documento->memo1->toPlainText();
      // R: sum((O - E)^2 / E) over survdiff's counts, p = 1 - pchisq(., 1).
      QVERIFY2(texto.contains("Grupo Chi-cuadrado para el log rank test=2.643 p=0.104034"),
               qPrintable(texto));
      QCOMPARE(
          prueba::FilaQueEmpiezaCon(texto, {"Grupo", "Caso"}),
          QStringList({"Grupo", "Caso", "Tiempo", "Expuestos", "Muertos", "Sobrevida", "E.E."}));
      // survfit: group B at time 2, 9 at risk, 2 deaths, survival 0.7.
      QCOMPARE(prueba::FilaQueEmpiezaCon(texto, {"B", "3", "2"}).mid(0, 6),
               QStringList({"B", "3", "2", "9", "2", "0.70"}));

      QCOMPARE(Graficos->Count(), 1);
      const TGrafico& grafico = *Graficos->GetGrafico(0);
      QCOMPARE(QString::fromStdString(grafico.Titulo->FText),
               QString("Curvas de sobrevida (Kaplan-Meier)"));
      QCOMPARE(grafico.Count(), 2);
      QVERIFY(std::ranges::find(diario, "graficos:Activar") != diario.end());
    }
    Graficos.reset();
  }
};

}  // namespace corvana::kaplan_meier_road_widget_test

CORVANA_WIDGET_TEST(corvana::kaplan_meier_road_widget_test::KaplanMeierRoadTest)
#include "kaplan_meier_road_widget_test.moc"
