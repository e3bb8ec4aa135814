// "Didácticas > Intervalos de confianza" from the main menu, offscreen: the dialog comes up
// modally without a table; OK builds one graph of the simulated intervals and the graph
// window comes forward; "Cancelar" adds no graph.
#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <memory>

#include "charts/graph_collection.h"
#include "charts/interval_series.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/support/widget_tests.h"

namespace corvana::confidence_interval_road_widget_test {

using prueba::Guion;
using prueba::Hijo;

class ConfidenceIntervalRoadTest : public QObject {
  Q_OBJECT

  // Runs the command and presses the button of the dialog; the graphs made.
  void Correr(const char* boton, int& graficos, bool& activadas) {
    prueba::ProgramaDeCamino programa;
    prueba::Diario diario;
    RegistroDeVentanas().crearVentanaDeGraficos =
        [&diario]() -> std::unique_ptr<VentanaDeGraficos> {
      return std::make_unique<prueba::GraficosDePrueba>(diario, "graficos");
    };
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY_WITH_TIMEOUT(!ventana.FUnaVez, 5000);
      QAction* item = ventana.findChild<QAction*>("ItemDidacticasIntervalosDeConfianza");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      Guion guion;
      guion.Agregar([boton](QWidget& dialogo) {
        QCOMPARE(dialogo.windowTitle(), QString("Generación de intervalos de confianza"));
        QTest::mouseClick(Hijo<QPushButton>(dialogo, boton), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());
      graficos = Graficos->Count();
      if (graficos == 1)
        QVERIFY(dynamic_cast<TSerieIntervalos*>(Graficos->GetGrafico(0)->getSerie(0)));
      activadas = std::ranges::find(diario, "graficos:Activar") != diario.end();
    }
    Graficos.reset();
  }

 private slots:
  void okShowsTheGraph() {
    bool activadas = false;
    int graficos = -1;
    Correr("BitBtn1", graficos, activadas);
    QCOMPARE(graficos, 1);
    QVERIFY(activadas);
  }

  void cancelAddsNoGraph() {
    bool activadas = true;
    int graficos = -1;
    Correr("BitBtn2", graficos, activadas);
    QCOMPARE(graficos, 0);
    QVERIFY(!activadas);
  }
};

}  // namespace corvana::confidence_interval_road_widget_test

CORVANA_WIDGET_TEST(corvana::confidence_interval_road_widget_test::ConfidenceIntervalRoadTest)
#include "confidence_interval_road_widget_test.moc"
