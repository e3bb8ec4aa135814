// "Gráficos > Q-Q plot" from the main menu, offscreen, into the real graph window: a new
// table whose variable holds 1, 2, 3, 4, the real selector, the options dialog with the
// normal and the line y = x, and one graph with R's normal quantiles at ppoints(4, 3/8)
// (qnorm(p, 2.5, sqrt(5/3))), the sorted values with their rows, the statistics line and
// the titles. The partitions' box shows only with a by-variable; Cancel draws nothing and
// says nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/descriptive/qq_plot_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::qq_plot_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
namespace ref = prueba::referencia_qq;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// A new table: Peso holding 1, 2, 3, 4 and Lote a, a, b, b.
void Ensayo(TCorvaMainForm& ventana) {
  // Opening with no path makes a new table, and lastdata is dereferenced straight after, so this
  // call has to come first.
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  const char* nombres[] = {"Peso", "Lote"};
  for (int j = 1; j <= 2; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, j == 1 ? tdReal : tdCategoria);
  }
  // Only the shortfall is added, so the table ends with four records whatever it started with: one
  // that begins with 1 row gets 3 more.
  t.AgregarFilas(4 - t.LeerNroRegistros());
  const char* lotes[] = {"a", "a", "b", "b"};
  // Out of order, so that the rows travel with the sorted values.
  const char* pesos[] = {"3", "1", "4", "2"};
  // Rows and columns count from 1 and the arrays from 0, hence i - 1. Peso becomes 3, 1, 4, 2 down
  // the rows, so the ascending values come from rows 2, 4, 1, 3, the order the first test expects.
  for (int i = 1; i <= 4; ++i) {
    t.grabarceldadirecta(Row{i}, Col{1}, pesos[i - 1]);
    t.grabarceldadirecta(Row{i}, Col{2}, lotes[i - 1]);
  }
}

// Builds the script step that answers the variable selector: Peso goes to Y and, with porLote,
// Lote goes to the by-variables. The flag is captured by value because the step runs after this
// function has returned. A failed check leaves only the step, before OK is clicked.
std::function<void(QWidget&)> Seleccionar(bool porLote) {
  return [porLote](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), QStringLiteral("Q-Q plot"));
    // The second test goes through the selector twice, so each pass starts by clearing whatever
    // assignment it holds.
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, {"Peso"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    if (porLote) {
      // The by-variables are on the second page (index 1), while the same variable list serves
      // both pages.
      Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
      Elegir(*variables, {"Lote"});
      Hijo<QPushButton>(selector, "BtnPasarBy")->click();
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

}  // namespace

// Both tests create the program, the empty collection and the tools double before the main window,
// and keep the window in an inner block, so that it is destroyed while the others still exist.
class QQPlotRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theNormalQQPlotOfOneToFour() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      // The flag drops only once events have run after show(), so the wait comes before a table is
      // opened.
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemQQPlot");
      QVERIFY(item);
      QCOMPARE(item->text(), QStringLiteral("&Q-Q plot"));

      // One step per dialog, in the order they appear: the selector, then the options. The script
      // is started before the item is triggered, because the dialogs open from that trigger and
      // need their answers ready.
      Guion guion;
      guion.Agregar(Seleccionar(false));
      guion.Agregar([](QWidget& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Q-Q plot"));
        auto* leyes = Hijo<GrupoDeRadio>(d, "rgDistribucion");
        QCOMPARE(leyes->title(), QStringLiteral("Distribución"));
        QStringList textos;
        // The texts are compared as an ordered list, which also fixes the position of each law;
        // index 0 below is therefore Normal.
        for (QRadioButton* b : leyes->findChildren<QRadioButton*>()) textos << b->text();
        QCOMPARE(textos, QStringList({"Normal", "Chi cuadrado", "Exponencial", "Weibull", "Gumbel",
                                      "Beta"}));
        QCOMPARE(leyes->ItemIndex(), 0);
        auto* recta = Hijo<QCheckBox>(d, "cbMarcarRectaYX");
        QCOMPARE(recta->text(), QStringLiteral("Mostrar recta y=x"));
        QVERIFY(recta->isChecked());
        // Without by-variables there are no partitions to share the graph.
        QVERIFY(!Hijo<QCheckBox>(d, "cbParEnMismoGrafico")->isVisible());
        QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // Events still queued after the last step get time to run, so a late dialog or message would
      // be caught by the next two checks.
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());

      QCOMPARE(Graficos->Count(), 1);
      TGrafico& g = *Graficos->GetGrafico(0);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(G, &g);
      // The first series holds the points, the second the line y = x that the ticked box asked
      // for.
      QCOMPARE(g.Count(), 2);
      const TSerie& serie = *g.getSerie(0);
      QCOMPARE(serie.getetiqueta(), std::string("Peso"));
      QCOMPARE(serie.Count(), 4);
      // Source row of each sorted value: 1 was typed in row 2, 2 in row 4, 3 in row 1 and 4 in row
      // 3.
      const int filas[] = {2, 4, 1, 3};
      // The x tolerance is scaled by the standard deviation. The squared deviations of 1 to 4 from
      // 2.5 add up to 5, over 3 gives 5/3, and its root is 1.291, so the limit is about 1.3e-6.
      // The y values are small whole numbers and can be compared exactly.
      for (int i = 0; i < 4; ++i) {
        const TItemGrafico& p = *serie.Item(i);
        // The normal's inverse (AS 111) is good to about 1e-6 in standard units.
        QVERIFY(std::fabs(p.getxx() - ref::UnoACuatroNormalCuantiles[i]) <
                1e-6 * std::sqrt(5.0 / 3));
        QCOMPARE(p.GetYY(), double(i + 1));
        QCOMPARE(static_cast<int>(p.FCasos.Getvalue(1)), filas[i]);
      }
      QCOMPARE(g.getSerie(1)->getetiqueta(), std::string("Recta Y=X"));
      // Only the points carry a statistics label; the reference line has none.
      QVERIFY(g.etiqueta(0) && !g.etiqueta(1));
      QCOMPARE(g.etiqueta(0)->FText, std::string("n= 4 r= 0.999 (Peso)"));
      const TCoordenadas& marco = *g.coordenadas;
      // The second parameter in the title is the variance, 5/3 = 1.6667, not the standard
      // deviation.
      QCOMPARE(marco.EjeX->etiqueta->FText, std::string("Cuantiles de una Normal(2.5,1.6667)"));
      QCOMPARE(marco.PrimerEjeY().etiqueta->FText, std::string("Cuantiles observados(Peso)"));
      // Both axes share the range of the observed values. The normal quantiles fall inside it,
      // from about 1.15 to 3.85, so they don't widen it.
      QCOMPARE(marco.EjeX->FMin, 1.0);
      QCOMPARE(marco.EjeX->FMax, 4.0);
      QCOMPARE(marco.PrimerEjeY().FMin, 1.0);
      QCOMPARE(marco.PrimerEjeY().FMax, 4.0);
    }
    // Checked after the block because it is the main window's end that leaves no graph window
    // behind.
    QVERIFY(GraphForm == nullptr);
  }

  void aByVariableOffersThePartitionsBoxAndCancelDrawsNothing() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemQQPlot");
      QVERIFY(item);
      // Runs the whole road once, with a fresh script each time, and ends the options dialog with
      // OK or Cancel. A failed check inside it returns from this lambda only.
      const auto correr = [&](bool aceptar) {
        Guion guion;
        guion.Agregar(Seleccionar(true));
        guion.Agregar([aceptar](QWidget& d) {
          auto* mismo = Hijo<QCheckBox>(d, "cbParEnMismoGrafico");
          QVERIFY(mismo->isVisible());
          QCOMPARE(mismo->text(), QStringLiteral("Particiones en el mismo gráfico"));
          QVERIFY(!mismo->isChecked());
          QTest::mouseClick(Hijo<QPushButton>(d, aceptar ? "OKBtn" : "CancelBtn"), Qt::LeftButton);
        });
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
      };

      // A graph per lot, titled after it.
      correr(true);
      // Lote has two values, and with the box left unticked each one gets its own graph, a before
      // b.
      QCOMPARE(Graficos->Count(), 2);
      QCOMPARE(Graficos->GetGrafico(0)->Titulo->FText, std::string("Lote = a"));
      QCOMPARE(Graficos->GetGrafico(1)->Titulo->FText, std::string("Lote = b"));

      // Cancel: nothing drawn, nothing said.
      correr(false);
      // The two graphs are those of the accepted run, which stay in the collection. The message
      // and output window checks come last, so they cover both runs.
      QCOMPARE(Graficos->Count(), 2);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QVERIFY(ventana.VentanaDeSalida() == nullptr);
    }
  }

 private:
  // A member rather than a local, so one working folder serves both tests and outlives everything
  // they create.
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::qq_plot_road_widget_test

CORVANA_WIDGET_TEST(corvana::qq_plot_road_widget_test::QQPlotRoadTest)
#include "qq_plot_road_widget_test.moc"
