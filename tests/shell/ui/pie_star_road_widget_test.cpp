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
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/working_folder.h"

namespace corvana {

using prueba::Guion;
using prueba::Hijo;

namespace {

// A new table: Lote a, a, b, b; Color rojo, azul, rojo, rojo; Peso 1, 2, 3, 5; Altura 4, 4, 6, 8.
void Ensayo(TCorvaMainForm& ventana) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  const char* nombres[] = {"Lote", "Color", "Peso", "Altura"};
  const TTipoDato tipos[] = {tdCategoria, tdCategoria, tdReal, tdReal};
  for (int j = 1; j <= 4; ++j) {
    // A new table may hold fewer columns.
    if (t.LeerColumnas(j) == nullptr) t.AgregarColumna(tipos[j - 1]);
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, tipos[j - 1]);
  }
  t.AgregarFilas(4 - t.LeerNroRegistros());
  const char* celdas[4][4] = {{"a", "rojo", "1", "4"},
                              {"a", "azul", "2", "4"},
                              {"b", "rojo", "3", "6"},
                              {"b", "rojo", "5", "8"}};
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) t.grabarceldadirecta(Row{i}, Col{j}, celdas[i - 1][j - 1]);
}

// Clicks the variables, each scrolled into view first.
void ElegirAlaVista(QListWidget& lista, const QStringList& textos) {
  Qt::KeyboardModifiers teclas;
  for (int i = 0; i < lista.count(); ++i) {
    if (!textos.contains(lista.item(i)->text())) continue;
    lista.scrollToItem(lista.item(i));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, teclas,
                      lista.visualItemRect(lista.item(i)).center());
    teclas = Qt::ControlModifier;
  }
}

// The selector with the responses and Lote as the classification.
std::function<void(QWidget&)> Seleccionar(QString titulo, QStringList respuestas) {
  return [titulo, respuestas](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), titulo);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    ElegirAlaVista(*variables, respuestas);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    ElegirAlaVista(*variables, {"Lote"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

// Runs the menu item through the selector alone and gives the graph it built.
TGrafico* Correr(TCorvaMainForm& ventana, const char* nombre, QString titulo,
                 QStringList respuestas) {
  QAction* item = ventana.findChild<QAction*>(nombre);
  if (!item) return nullptr;
  const int antes = Graficos->Count();
  Guion guion;
  guion.Agregar(Seleccionar(titulo, respuestas));
  guion.Empezar();
  item->trigger();
  if (!QTest::qWaitFor([&] { return guion.Terminado(); })) return nullptr;
  QTest::qWait(50);
  if (QApplication::activeModalWidget() != nullptr || Graficos->Count() != antes + 1)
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

}  // namespace corvana

QTEST_MAIN(corvana::PieStarRoadTest)
#include "pie_star_road_widget_test.moc"
