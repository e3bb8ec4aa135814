// "Gráficos > Gráfico de tortas > Categorías en filas", "> Categorías en columnas" and
// "Gráfico de Estrellas" from the main menu, offscreen, into the real graph window: a new
// table, the real selector, no options form shown, and the graph each command builds, with
// the graph window brought forward.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <functional>
#include <optional>
#include <string>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/pie_plot_series.h"
#include "charts/star_plot_series.h"
#include "charts/ui/graph_window.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/chart_road.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::pie_star_road_widget_test {

using prueba::Guion;
using prueba::Hijo;

namespace {

// A new table: Lote a, a, b, b; Color rojo, azul, rojo, rojo; Peso 1, 2, 3, 5; Altura 4, 4, 6, 8.
void Ensayo(TCorvaMainForm& ventana) {
  prueba::LlenarTablaNueva(
      ventana, {{"Lote", tdCategoria}, {"Color", tdCategoria}, {"Peso", tdReal}, {"Altura", tdReal}},
      {{"a", "rojo", "1", "4"}, {"a", "azul", "2", "4"}, {"b", "rojo", "3", "6"}, {"b", "rojo", "5", "8"}});
}

// Runs the menu item through the selector alone (Lote as the classification) and gives the
// graph it built.
TGrafico* Correr(TCorvaMainForm& ventana, const char* nombre, QString titulo,
                 QStringList respuestas) {
  const int antes = Graficos->Count();
  if (prueba::CorrerComando(ventana, nombre,
                            {prueba::SeleccionarRespuestas(titulo, respuestas, "Lote")}) != 1)
    return nullptr;
  return Graficos->GetGrafico(antes);
}

std::vector<double> Sectores(const TGrafico& g, int k) {
  std::vector<double> v;
  const TSerie& s = *g.getSerie(k);
  for (int i = 0; i < s.Count(); ++i) v.push_back(s.Item(i)->FDatos.Getvalue(1));
  return v;
}

}  // namespace

class PieStarRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theCommandsBuildTheirGraphsWithoutShowingTheirForms_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("respuestas");
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<QList<double>>("primera");
    QTest::addColumn<QList<double>>("segunda");
    // Classes in rows: the colours counted by lot, after the lots' identification.
    QTest::newRow("filas") << "ItemCategoriasEnFilas"
                           << "Gráfico de sectores" << QStringList{"Color"}
                           << QStringList{"Identificación de grupos", "rojo", "azul"}
                           << QList<double>{1, 2} << QList<double>{1, 0};
    // Classes in columns: the sums of the weights and heights by lot.
    QTest::newRow("columnas") << "ItemCategoriasEnColumnas"
                              << "Gráfico de sectores" << QStringList{"Peso", "Altura"}
                              << QStringList{"Identificación de grupos", "Peso", "Altura"}
                              << QList<double>{3, 8} << QList<double>{8, 14};
    // A star per lot, sorted.
    QTest::newRow("estrellas") << "ItemGraficoDeEstrellas"
                               << "Gráfico de Estrellas" << QStringList{"Peso", "Altura"}
                               << QStringList{"a", "b"} << QList<double>{} << QList<double>{};
  }

  void theCommandsBuildTheirGraphsWithoutShowingTheirForms() {
    QFETCH(QString, item);
    QFETCH(QString, titulo);
    QFETCH(QStringList, respuestas);
    QFETCH(QStringList, series);
    QFETCH(QList<double>, primera);
    QFETCH(QList<double>, segunda);
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      TGrafico* g = Correr(ventana, item.toUtf8().constData(), titulo, respuestas);
      QVERIFY(g);
      QVERIFY(GraphForm);
      QCOMPARE(G, g);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(g->Count(), series.size());
      for (int k = 0; k < g->Count(); ++k)
        QCOMPARE(QString::fromStdString(g->getSerie(k)->getetiqueta()), series[k]);
      if (primera.isEmpty()) {
        QVERIFY(dynamic_cast<TStarPlotSerie*>(g->getSerie(0)));
      } else {
        QCOMPARE(g->getSerie(0)->FSubTipo, -1);
        QCOMPARE(Sectores(*g, 1), std::vector<double>(primera.begin(), primera.end()));
        QCOMPARE(Sectores(*g, 2), std::vector<double>(segunda.begin(), segunda.end()));
      }
      QVERIFY(programa.ui.ui.mensajes.empty());
    }
    QVERIFY(GraphForm == nullptr);
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::pie_star_road_widget_test

CORVANA_WIDGET_TEST(corvana::pie_star_road_widget_test::PieStarRoadTest)
#include "pie_star_road_widget_test.moc"
