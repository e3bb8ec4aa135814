// "Gráficos > Árbol de recorrido mínimo (MST)" from the main menu, offscreen, into the real
// graph window: without by-variables the real selector goes straight to one graph with the
// tree, which a graph file keeps as a tree; with a by-variable the form asks whether the
// partitions share the graph, and its Cancel draws nothing and says nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <memory>
#include <optional>
#include <string>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "data/table/grilla.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::spanning_tree_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// One text serves as the menu item, the selector's title and the title of the by-variable form, so
// all three are compared with the same constant.
const QString kTitulo = QStringLiteral("Árbol de recorrido mínimo (MST)");

// A new table: Dosis 0, 3, 4, 10, Rinde 0, 0, 1, 2 and Lote a, b, a, b.
void Ensayo(TCorvaMainForm& ventana) {
  // Without a file name a new table is opened. lastdata is read only after this call, when it
  // refers to that table.
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  while (t.LeerNroCampos() < 3) t.AgregarColumna(tdReal);
  // The arrays count from 0 and the table's columns from 1, hence j - 1: column 3 takes
  // nombres[2], "Lote", and is the only categorical one.
  const char* nombres[] = {"Dosis", "Rinde", "Lote"};
  for (int j = 1; j <= 3; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, j < 3 ? tdReal : tdCategoria);
  }
  // Only the shortfall is added: a table that starts with one row gains three.
  t.AgregarFilas(4 - t.LeerNroRegistros());
  // The data is laid out by column, then row: the cell at row 3, column 2 is columnas[1][2], "1".
  const char* columnas[3][4] = {{"0", "3", "4", "10"}, {"0", "0", "1", "2"}, {"a", "b", "a", "b"}};
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 4; ++i) t.grabarceldadirecta(Row{i}, Col{j}, columnas[j - 1][i - 1]);
}

// The returned step runs later, when the selector appears, so porLote is captured by value; a
// reference would dangle once this function returns.
std::function<void(QWidget&)> Seleccionar(bool porLote) {
  return [porLote](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), kTitulo);
    // Whatever an earlier run left assigned is cleared first. The by-variable test passes through
    // the selector three times on one window and needs the same start each time.
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), QStringLiteral("Eje Y"));
    QCOMPARE(Hijo<QGroupBox>(selector, "CajaZ")->title(), QStringLiteral("Eje X"));
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, {"Rinde"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    Elegir(*variables, {"Dosis"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
    // The by-variables are on the second page, index 1, which is brought forward before its button
    // is used.
    if (porLote) {
      Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
      Elegir(*variables, {"Lote"});
      Hijo<QPushButton>(selector, "BtnPasarBy")->click();
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

}  // namespace

// Each slot builds its own program, graph collection and window, so the graph counts start from
// zero in both and neither depends on the other.
class SpanningTreeRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutByVariablesTheTreeComesStraightAfterTheSelector() {
    prueba::ProgramaDeCamino programa;
    // The collection and the tools outlive the window, which is destroyed at the end of the inner
    // block.
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemArbolDeRecorridoMinimoMST");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      QCOMPARE(item->text(), kTitulo);

      Guion guion;
      // A single step is queued, because this command has to finish without a second form.
      guion.Agregar(Seleccionar(false));
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // No form comes after the selector, and nothing is said.
      QTest::qWait(50);
      // The wait above lets pending events run, so a form opened late would be active by now and
      // fail this check.
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());

      QCOMPARE(Graficos->Count(), 1);
      TGrafico& g = *Graficos->GetGrafico(0);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(G, &g);
      QCOMPARE(g.Count(), 1);
      // getSerie gives a base pointer; the cast yields null for any other kind of series, so the
      // next check proves the type.
      const auto* arbol = dynamic_cast<const TMSpanningTree*>(g.getSerie(0));
      QVERIFY(arbol);
      QCOMPARE(arbol->getetiqueta(), std::string("Rinde"));
      // The tree keeps one item per point, four here, although only three links join them.
      QCOMPARE(arbol->Count(), 4);
      // The subtitle checked below is the sum of squared link lengths: 9 + 2 + 37 = 48. The pairs
      // left out are 1-3 with 17, 2-4 with 53 and 1-4 with 104; using any of them in place of a
      // link would give a larger sum.
      QCOMPARE(g.Titulo->FText, std::string("Árbol de recorrido mínimo"));
      // The links 1-2, 2-3 and 3-4: 3^2 + (1^2 + 1^2) + (6^2 + 1^2).
      QCOMPARE(g.SubTitulo->FText, std::string("SC(ARM)=48.000"));
      QCOMPARE(g.coordenadas->EjeX->etiqueta->FText, std::string("Dosis"));
      QCOMPARE(g.coordenadas->PrimerEjeY().etiqueta->FText, std::string("Eje CoordenadoRinde"));

      // The program reads a stored tree back as a tree, from its stored items.
      Graficos->filename = programa.carpetas.Ruta("arbol.cgb");
      // guardar takes no path, so filename has to be set before it is called.
      Graficos->guardar();
      // Reading into a separate collection leaves the original graph alive, so the stored items
      // can be compared with those of arbol.
      TGraficos leidos;
      leidos.cargar(Graficos->filename);
      QCOMPARE(leidos.Count(), 1);
      const auto* leido = dynamic_cast<const TMSpanningTree*>(leidos.GetGrafico(0)->getSerie(0));
      QVERIFY(leido);
      // The type tag must survive as well as the class.
      QCOMPARE(leido->FTipo, stMSTPlot);
      QCOMPARE(leido->Count(), 4);
      for (int i = 0; i < 4; ++i)
        QCOMPARE(leido->GetItem(i)->vector.Direccion.x, arbol->GetItem(i)->vector.Direccion.x);
    }
    // Destroying the main window must also clear the global pointer to the graph window.
    QVERIFY(GraphForm == nullptr);
  }

  void aByVariableAsksWhetherThePartitionsShareTheGraph() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemArbolDeRecorridoMinimoMST");
      QVERIFY(item);
      // 0: OK as offered, 1: checked, 2: Cancel.
      const auto correr = [&](int eleccion) {
        Guion guion;
        guion.Agregar(Seleccionar(true));
        guion.Agregar([eleccion](QWidget& d) {
          QCOMPARE(d.windowTitle(), kTitulo);
          auto* mismo = Hijo<QCheckBox>(d, "cbParEnMismoGrafico");
          QVERIFY(mismo->isVisible());
          QCOMPARE(mismo->text(), QStringLiteral("particiones en el mismo gráfico"));
          // This holds on every run, including the cancelled one that follows the run where the
          // box was checked, so that choice must not be carried over.
          QVERIFY(!mismo->isChecked());
          if (eleccion == 2) {
            QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
            // Leaving here keeps the step from going on to press OK on a form already cancelled.
            return;
          }
          if (eleccion == 1) mismo->click();
          QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        });
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
      };

      // Unchecked: a graph per lot, titled with it.
      correr(0);
      // Lote a has rows 1 and 3 and Lote b rows 2 and 4, so there are two graphs, each with a tree
      // of two points.
      QCOMPARE(Graficos->Count(), 2);
      const char* titulos[] = {"Lote = a", "Lote = b"};
      for (int k = 0; k < 2; ++k) {
        const TGrafico& g = *Graficos->GetGrafico(k);
        QCOMPARE(g.Titulo->FText, std::string(titulos[k]));
        QCOMPARE(g.Count(), 1);
        QCOMPARE(g.getSerie(0)->getetiqueta(), std::string("Rinde"));
        QCOMPARE(g.getSerie(0)->Count(), 2);
      }

      // Checked: one graph with a tree per lot.
      correr(1);
      // The two graphs of the first run remain, and 2 + 1 = 3; the new one is at index 2.
      QCOMPARE(Graficos->Count(), 3);
      const TGrafico& g = *Graficos->GetGrafico(2);
      QCOMPARE(g.Count(), 2);
      // Within a shared graph the label gains the lot, since "Rinde" alone would not tell the two
      // trees apart.
      QCOMPARE(g.getSerie(0)->getetiqueta(), std::string("Rinde-a"));
      QCOMPARE(g.getSerie(1)->getetiqueta(), std::string("Rinde-b"));
      // The tab brought forward is the one of the graph just drawn.
      QCOMPARE(GraphForm->TabSet->currentIndex(), 2);

      // Cancel: nothing drawn, nothing said.
      correr(2);
      // The count stays at the 3 left by the previous run.
      QCOMPARE(Graficos->Count(), 3);
      QVERIFY(programa.ui.ui.mensajes.empty());
      // None of the three runs may open the output window, as this command's results are graphs
      // alone.
      QVERIFY(ventana.VentanaDeSalida() == nullptr);
    }
  }

 private:
  // Being a member, it spans both slots and is released with the test object.
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::spanning_tree_road_widget_test

CORVANA_WIDGET_TEST(corvana::spanning_tree_road_widget_test::SpanningTreeRoadTest)
#include "spanning_tree_road_widget_test.moc"
