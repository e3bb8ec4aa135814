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

using prueba::Elegir;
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

// The selector with the responses and Lote as the classification.
std::function<void(QWidget&)> Seleccionar(QString titulo, QStringList respuestas) {
  return [titulo, respuestas](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), titulo);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, respuestas);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    Elegir(*variables, {"Lote"});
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
  void theThreeCommandsBuildTheirGraphsWithoutShowingTheirForms() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);

      // Classes in rows: the colours counted by lot.
      TGrafico* filas = Correr(ventana, "ItemCategoriasEnFilas",
                               QStringLiteral("Gráfico de sectores"), {"Color"});
      QVERIFY(filas);
      QVERIFY(GraphForm);
      QCOMPARE(G, filas);
      QCOMPARE(filas->Count(), 3);
      QCOMPARE(filas->getSerie(0)->FSubTipo, -1);
      QCOMPARE(filas->getSerie(1)->getetiqueta(), std::string("rojo"));
      QCOMPARE(Sectores(*filas, 1), (std::vector<double>{1, 2}));
      QCOMPARE(Sectores(*filas, 2), (std::vector<double>{1, 0}));

      // Classes in columns: the sums of the weights and heights by lot.
      TGrafico* columnas = Correr(ventana, "ItemCategoriasEnColumnas",
                                  QStringLiteral("Gráfico de sectores"), {"Peso", "Altura"});
      QVERIFY(columnas);
      QCOMPARE(G, columnas);
      QCOMPARE(columnas->Count(), 3);
      QCOMPARE(columnas->getSerie(1)->getetiqueta(), std::string("Peso"));
      QCOMPARE(Sectores(*columnas, 1), (std::vector<double>{3, 8}));
      QCOMPARE(Sectores(*columnas, 2), (std::vector<double>{8, 14}));

      // A star per lot.
      TGrafico* estrellas = Correr(ventana, "ItemGraficoDeEstrellas",
                                   QStringLiteral("Gráfico de Estrellas"), {"Peso", "Altura"});
      QVERIFY(estrellas);
      QCOMPARE(G, estrellas);
      QCOMPARE(estrellas->Count(), 2);
      QVERIFY(dynamic_cast<TStarPlotSerie*>(estrellas->getSerie(0)));
      QCOMPARE(estrellas->getSerie(1)->getetiqueta(), std::string("b"));
      QCOMPARE(GraphForm->TabSet->count(), 3);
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
