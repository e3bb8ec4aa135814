// "Estadísticas > Series de tiempo > Identificación (autocorrelación: fac y fap)" from the main
// menu, offscreen: enabled with a table, its selector offers "Series a identificar", no form
// follows, the tables reach the output window under "acf&pacf" and the graph window comes
// forward on the second of its two correlograms.
#include <QtTest/QtTest>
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
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/chart_road.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/timeseries/time_series_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::identification_road_widget_test {

using prueba::Hijo;

// Runs the autocorrelation command once from its menu action and checks what comes out at the far
// end. A new table is filled with the reference series, one scripted step answers the selector,
// and the run is then read back from the output document and from the globals GraphForm, G and
// Graficos. The table must be filled before the action is looked at, and the graph checks must
// come while the main window still exists.
const QString kTitulo = QStringLiteral("Identificación (autocorrelación: fac y fap)");

class IdentificationRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theSelectorLeadsToTablesAndCorrelograms() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      // The inner block destroys the window while the program, collection and tools declared above
      // it are still alive, so its state after closing can be checked below.
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // These strings own the characters: filas keeps bare c_str() pointers into them. The vector
      // must be complete before the next loop, since growing it could move the strings and leave
      // those pointers dangling.
      std::vector<std::string> textos;
      for (double v : prueba::referencia_series::kLh) textos.push_back(std::to_string(v));
      std::vector<std::vector<const char*>> filas;
      for (const std::string& t : textos) filas.push_back({t.c_str()});
      prueba::LlenarTablaNueva(ventana, {{"lh", tdReal}}, filas);
      QAction* item = ventana.findChild<QAction*>("ItemIdentificacionAutocorrelacionFacYFap");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      QCOMPARE(item->text(), kTitulo);

      const int graficos = prueba::CorrerComando(
          ventana, "ItemIdentificacionAutocorrelacionFacYFap", {[](QWidget& selector) {
            QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(),
                     QStringLiteral("Series a identificar"));
            prueba::SeleccionarRespuestas(kTitulo, {"lh"}, {})(selector);
          }});
      QCOMPARE(graficos, 2);
      QVERIFY(programa.ui.ui.mensajes.empty());

      VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
      QVERIFY(salida);
      auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
      QVERIFY(documento);
      QVERIFY(documento->TabSet->tabText(0).contains("acf&pacf"));
      const QString texto = documento->memo1->toPlainText();
      for (const char* titulo :
           {"Información general", "Función autocorrelación: r(k)",
            "Función autocorrelación parcial: phi(k)", "Pruebas correlación serial"})
        QVERIFY2(texto.contains(QString::fromUtf8(titulo)), titulo);
      // simplified() reduces the column padding to single blanks. The blank after 48 demands a
      // further cell and keeps a row such as "lh 480" from matching.
      bool filaDeLh = false;
      for (const QString& l : texto.split('\n'))
        filaDeLh = filaDeLh || l.simplified().startsWith(QStringLiteral("lh 48 "));
      QVERIFY2(filaDeLh, qPrintable(texto));

      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 2);
      QCOMPARE(GraphForm->TabSet->currentIndex(), 1);
      // Tabs and collection both count from 0, so the selected tab 1 and G must refer to the same
      // second graph.
      QCOMPARE(G, Graficos->GetGrafico(1));
      QCOMPARE(G->Titulo->FText, std::string("Función autocorrelación parcial: phi(k)"));
    }
    // The window is gone by now, and the global must be null rather than point to a destroyed
    // form.
    QVERIFY(GraphForm == nullptr);
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::identification_road_widget_test

CORVANA_WIDGET_TEST(corvana::identification_road_widget_test::IdentificationRoadTest)
#include "identification_road_widget_test.moc"
