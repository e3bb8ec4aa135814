// "Estadísticas > Series de tiempo > Graficar series" and "Pruebas de raíz unitaria" from the
// main menu, offscreen: the plot of two series follows the selector with no form of its own
// and brings its graph forward; the unit-root dialog follows the selector and its table
// reaches the output window under "RUNIT".
#include <QtTest/QtTest>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <string>
#include <vector>

#include "analysis/ui/output_window.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "stats/timeseries/ui/unit_root_dialog.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/chart_road.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/timeseries/unit_root_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::series_plot_unit_root_road_widget_test {

using prueba::Hijo;
namespace ref = prueba::referencia_raiz_unitaria;

// mdeaths and fdeaths, first 12 months.
void TablaDeMuertes(TCorvaMainForm& ventana, std::vector<std::string>& textos) {
  // The two series are interleaved: textos[0] is the first month of mdeaths, textos[1] the first
  // month of fdeaths, and so on up to 24 strings. The cast to int drops any decimals.
  for (int i = 0; i < 12; ++i) {
    textos.push_back(std::to_string(static_cast<int>(ref::kMdeaths[i])));
    textos.push_back(std::to_string(static_cast<int>(ref::kFdeaths[i])));
  }
  // The rows hold bare pointers into textos, so they are built only once it is full: a later
  // push_back could reallocate the vector and leave them dangling. The caller owns textos for the
  // same reason, and it must outlive this use.
  std::vector<std::vector<const char*>> filas;
  // The step of two pairs the values again: i = 4 gives the third row, from textos[4] and
  // textos[5].
  for (std::size_t i = 0; i < textos.size(); i += 2)
    filas.push_back({textos[i].c_str(), textos[i + 1].c_str()});
  prueba::LlenarTablaNueva(ventana, {{"mdeaths", tdReal}, {"fdeaths", tdReal}}, filas);
}

// Both commands run in one slot on the same window and table, so the unit-root dialog is reached
// with the graph window already open.
class SeriesPlotUnitRootRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void thePlotComesForwardAndTheTestReachesTheOutput() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    // The doubles are declared outside the inner block so that they outlive the main window, which
    // is destroyed at the closing brace while they still exist.
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      std::vector<std::string> textos;
      TablaDeMuertes(ventana, textos);

      const QString grafico = QStringLiteral("Graficar series");
      QAction* item = ventana.findChild<QAction*>("ItemGraficarSeries");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      QCOMPARE(item->text(), grafico);
      // The braces hold one step for each window the command shows. Plotting has only the
      // selector; a second form would find no step here, whereas the unit-root call below passes
      // two.
      const int graficos = prueba::CorrerComando(
          ventana, "ItemGraficarSeries", {[&](QWidget& selector) {
            QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(),
                     QStringLiteral("Series a graficar"));
            // SeleccionarRespuestas returns a callable, which is run at once on this selector so
            // that the group title can be checked before the variables are assigned.
            prueba::SeleccionarRespuestas(grafico, {"mdeaths", "fdeaths"}, {})(selector);
          }});
      QCOMPARE(graficos, 1);
      QVERIFY(GraphForm);
      // This compares addresses: the current graph has to be the very object stored first in the
      // collection, not an equal one.
      QCOMPARE(G, Graficos->GetGrafico(0));
      QCOMPARE(G->Count(), 2);
      QCOMPARE(G->getSerie(0)->getetiqueta(), std::string("mdeaths"));
      QCOMPARE(G->getSerie(1)->getetiqueta(), std::string("fdeaths"));

      // This local shares its name with the namespace, yet prueba::CorrerComando still resolves,
      // because the lookup of a name before :: ignores variables.
      const QString prueba = QStringLiteral("Pruebas de raíz unitaria");
      QCOMPARE(prueba::CorrerComando(
                   ventana, "ItemPruebasDeRaizUnitaria",
                   {prueba::SeleccionarRespuestas(prueba, {"mdeaths"}, {}),
                    [](QWidget& dialogo) {
                      // The cast gives null for any other dialog. A failing QVERIFY then returns
                      // from this lambda alone, before OK is pressed.
                      auto* d = qobject_cast<TFSTRaUnit*>(&dialogo);
                      QVERIFY(d);
                      d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                    }}),
               0);
      QVERIFY(programa.ui.ui.mensajes.empty());
      VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
      QVERIFY(salida);
      auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
      QVERIFY(documento);
      // The newest result is taken from the last tab, so the check does not depend on how many
      // came before it.
      QVERIFY(documento->TabSet->tabText(documento->TabSet->count() - 1).contains("RUNIT"));
      const QString texto = documento->memo1->toPlainText();
      // The labels are decoded from UTF-8 because some carry accents, and QVERIFY2 prints the one
      // that is absent.
      for (const char* t : {"Prueba de Dickey-Fuller", "Parámetro", "Estimación", "Estadístico T",
                            "Constante", "Tendencia", "Raíz unitaria"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
    }
    // The main window died with the block above, and the global pointer to the graph window must
    // have been cleared with it.
    QVERIFY(GraphForm == nullptr);
  }

 private:
  // As a member it lives as long as the test object, so it is in place before the slot starts and
  // remains until after the slot's locals are gone.
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::series_plot_unit_root_road_widget_test

CORVANA_WIDGET_TEST(corvana::series_plot_unit_root_road_widget_test::SeriesPlotUnitRootRoadTest)
#include "series_plot_unit_root_road_widget_test.moc"
