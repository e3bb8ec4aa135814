// "Gráficos > Histograma" from the main menu, offscreen: two Y variables and a by-variable
// in the real selector give one graph per variable and partition, each with one histogram of
// relative frequencies in automatic classes, no polygon and no fit, coloured from the
// palette and titled after its partition; the options form is never shown and the graph
// window comes forward.
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <algorithm>
#include <memory>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/histogram.h"
#include "charts/plot_frame.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/support/widget_tests.h"

namespace corvana::histogram_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

// Runs the menu item from the trigger to the finished graphs and then inspects the chart model
// directly, not the picture. A script answers the selector, the graphs arrive in the global
// collection Graficos, and a double in place of the graph window writes its calls into diario. The
// double and the collection are set up before the main window, and the collection is released
// after it.
class HistogramRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void oneGraphPerVariableAndPartitionWithTheDesignedOptions() {
    prueba::ProgramaDeCamino programa;
    prueba::Diario diario;
    // Captures diario by reference, so diario is declared ahead of the window and outlives the
    // double.
    RegistroDeVentanas().crearVentanaDeGraficos =
        [&diario]() -> std::unique_ptr<VentanaDeGraficos> {
      return std::make_unique<prueba::GraficosDePrueba>(diario, "graficos");
    };
    Graficos = std::make_unique<TGraficos>();
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/variedades.cdb2");
      QVERIFY(lastdata != nullptr);
      QAction* item = ventana.findChild<QAction*>("ItemHistograma");
      QVERIFY(item);
      QVERIFY(item->isEnabled());

      // The steps are added and the script started before the item is triggered, so that it is
      // ready when the selector appears.
      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Histograma"));
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"Rendimiento", "Altura"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
        Elegir(*variables, {"Variedad"});
        Hijo<QPushButton>(selector, "BtnPasarBy")->click();
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // The options form does not follow the selector.
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());

      // Variety by variety, Rendimiento then Altura; Altura has one missing value in B.
      struct Esperado {
        const char* variable;
        const char* clave;
        int observaciones;
      };
      // The partition varies slowest: graph g belongs to partition g / 2 and variable g % 2. Graph
      // 3 is therefore Altura in B, the one with 3 observations.
      const Esperado esperados[] = {{"Rendimiento", "A", 4}, {"Altura", "A", 4},
                                    {"Rendimiento", "B", 4}, {"Altura", "B", 3},
                                    {"Rendimiento", "C", 4}, {"Altura", "C", 4}};
      // Checked before the loop, which indexes the collection up to 5.
      QCOMPARE(Graficos->Count(), 6);
      for (int g = 0; g < 6; ++g) {
        const Esperado& e = esperados[g];
        const TGrafico& grafico = *Graficos->GetGrafico(g);
        QCOMPARE(grafico.Count(), 1);
        // The cast gives null for any other kind of series, and the check after it ends the test
        // before h is used.
        auto* h = dynamic_cast<const THistograma*>(grafico.getSerie(0));
        QVERIFY(h);
        QCOMPARE(QString::fromStdString(h->getetiqueta()), QString("Histograma-") + e.variable);
        QCOMPARE(h->FTipo, sthistograma);
        // The colour is the same in all six graphs, so it does not advance from one graph to the
        // next.
        QCOMPARE(h->Fbrush.Color, TColor(0x80FFFF));
        QCOMPARE(h->HistogramaTipo, int(htRelativa));
        // The class count comes from the observations of the graph's own partition, so Altura in B
        // is worked out from 3 and not 4. nclass holds two more than ClasesAutomaticas returns.
        QCOMPARE(h->nclass, ClasesAutomaticas(e.observaciones) + 2);
        QCOMPARE(h->Y.NumeroDeObservaciones(), e.observaciones);
        QVERIFY(!h->poligono && !h->FConnector.FVisible);
        QVERIFY(h->cuerpovisible);
        QCOMPARE(h->FAjuste, int(ajNinguno));
        QCOMPARE(QString::fromStdString(grafico.Titulo->FText), QString("Variedad = ") + e.clave);
        const TEjeY& ejeY = grafico.coordenadas->PrimerEjeY();
        QCOMPARE(QString::fromStdString(ejeY.etiqueta->FText), QString("frecuencia relativa"));
        QCOMPARE(ejeY.LaEscala->GetDecimales(), 2);
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0, so
        // the axis has to start at exactly zero.
        QCOMPARE(ejeY.FMin, 0.0);
        const TEjeX& ejeX = *grafico.coordenadas->EjeX;
        QCOMPARE(QString::fromStdString(ejeX.etiqueta->FText), QString(e.variable));
        QCOMPARE(ejeX.LaEscala->GetDecimales(), 1);
        // The X axis reaches half of d beyond the histogram's limits on both sides: limits of 2
        // and 10 with d = 2 would give an axis from 1 to 11.
        QCOMPARE(ejeX.FMin, h->GetLimiteInferior() - h->d / 2);
        QCOMPARE(ejeX.FMax, h->GetLimiteSuperior() + h->d / 2);
      }
      // Searches for the entry instead of comparing the whole diary, since only the activation
      // matters here and not what else was recorded or in which order.
      QVERIFY(std::ranges::find(diario, "graficos:Activar") != diario.end());
    }
    // The inner block has already destroyed the main window, so the window never outlives the
    // collection.
    Graficos.reset();
  }
};

}  // namespace corvana::histogram_road_widget_test

// The macro takes the fully qualified class name because it stands outside the namespace.
CORVANA_WIDGET_TEST(corvana::histogram_road_widget_test::HistogramRoadTest)
#include "histogram_road_widget_test.moc"
