// "Estadísticas > Series de tiempo > Correlaciones cruzadas" and "Espectro de potencia" from
// the main menu, offscreen: both enabled with a table, their selectors offer their roles, no
// form follows, the tables reach the output window under "Corr.Cruzadas" and "EspPot", the
// graphs are in the collection and the graph window is not brought forward; one series for
// the cross-correlations fails with its box and leaves nothing behind.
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
#include "tests/stats/timeseries/cross_correlation_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::cross_spectrum_road_widget_test {

using prueba::Hijo;
namespace ref = prueba::referencia_cruzadas;

// The text of the output window's page of the nickname.
QString PaginaDeSalida(TCorvaMainForm& ventana, const QString& apodo) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  if (!salida) return {};
  auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
  if (!documento) return {};
  for (int i = 0; i < documento->TabSet->count(); ++i)
    if (documento->TabSet->tabText(i).contains(apodo)) {
      documento->TabSet->setCurrentIndex(i);
      return documento->memo1->toPlainText();
    }
  return {};
}

class CrossSpectrumRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void bothItemsLeadToTablesAndGraphs() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      std::vector<std::string> textos;
      for (int i = 0; i < 72; ++i) {
        textos.push_back(std::to_string(static_cast<int>(ref::kMdeaths[i])));
        textos.push_back(std::to_string(static_cast<int>(ref::kFdeaths[i])));
      }
      std::vector<std::vector<const char*>> filas;
      for (std::size_t i = 0; i < textos.size(); i += 2)
        filas.push_back({textos[i].c_str(), textos[i + 1].c_str()});
      prueba::LlenarTablaNueva(ventana, {{"mdeaths", tdReal}, {"fdeaths", tdReal}}, filas);

      struct Item {
        const char* nombre;
        QString titulo, rol, apodo, tabla;
        QStringList series;
      };
      const Item items[] = {
          {"ItemCorrelacionesCruzadas",
           "Correlaciones cruzadas",
           "Series (2)",
           "Corr.Cruzadas",
           QString::fromUtf8("Función de correlación cruzada: r(Lag)"),
           {"mdeaths", "fdeaths"}},
          {"ItemEspectroDePotencia",
           "Espectro de potencia",
           "Espectro de potencia",
           "EspPot",
           "Espectro de potencia",
           {"mdeaths"}},
      };
      int total = 0;
      for (const Item& it : items) {
        QAction* accion = ventana.findChild<QAction*>(it.nombre);
        QVERIFY(accion);
        QVERIFY(accion->isEnabled());
        QCOMPARE(accion->text(), it.titulo);
        const int graficos = prueba::CorrerComando(
            ventana, it.nombre, {[&](QWidget& selector) {
              QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), it.rol);
              prueba::SeleccionarRespuestas(it.titulo, it.series, {})(selector);
            }});
        QCOMPARE(graficos, 1);
        ++total;
        QVERIFY(programa.ui.ui.mensajes.empty());
        const QString texto = PaginaDeSalida(ventana, it.apodo);
        QVERIFY2(texto.contains(QString::fromUtf8("Información general")), it.nombre);
        QVERIFY2(texto.contains(it.tabla), it.nombre);
        // The graph is in the collection; the output window, not the graph window, is the
        // active one.
        QCOMPARE(Graficos->Count(), total);
        QVERIFY(ventana.HijaActiva() == ventana.VentanaDeSalida());
      }
      QCOMPARE(Graficos->GetGrafico(0)->getSerie(0)->getetiqueta(),
               std::string("r(mdeaths,fdeaths)"));

      // One series: the box, and no graph or page added.
      const int graficos = prueba::CorrerComando(
          ventana, "ItemCorrelacionesCruzadas", {[](QWidget& selector) {
            prueba::SeleccionarRespuestas("Correlaciones cruzadas", {"mdeaths"}, {})(selector);
          }});
      QCOMPARE(graficos, 0);
      QCOMPARE(programa.ui.ui.mensajes.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(programa.ui.ui.mensajes[0].texto),
               QString("Debe seleccionar 2 variables."));
    }
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::cross_spectrum_road_widget_test

CORVANA_WIDGET_TEST(corvana::cross_spectrum_road_widget_test::CrossSpectrumRoadTest)
#include "cross_spectrum_road_widget_test.moc"
