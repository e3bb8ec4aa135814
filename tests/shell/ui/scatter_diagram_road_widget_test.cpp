// "Diagrama de dispersión" from the main menu, offscreen, into the real graph window: the
// real graphs selector with two "Eje Y" variables and one "Eje X" and no by-variable goes
// straight to one graph, its tab selected; with a by-variable the options dialog asks
// whether the partitions share the graph, and its Cancel draws nothing and says nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <memory>
#include <string>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::scatter_diagram_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

const QString kTitulo = QStringLiteral("Diagrama de dispersión");

// The selector's step: Peso and perhaps Largo on the vertical axis, Frec on the horizontal
// one and perhaps Dominio as by-variable.
std::function<void(QWidget&)> Seleccionar(const QStringList& y, bool porDominio) {
  return [y, porDominio](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), kTitulo);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(), QStringLiteral("Eje Y"));
    QCOMPARE(Hijo<QGroupBox>(selector, "CajaZ")->title(), QStringLiteral("Eje X"));
    QCOMPARE(Hijo<QGroupBox>(selector, "CajaTamano")->title(), QStringLiteral("Tamaño"));
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, y);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    Elegir(*variables, {"Frec"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
    if (porDominio) {
      // The by-variables are on the selector's second page.
      Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
      Elegir(*variables, {"Dominio"});
      Hijo<QPushButton>(selector, "BtnPasarBy")->click();
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

QStringList Etiquetas(const TGrafico& g) {
  QStringList e;
  for (int s = 0; s < g.Count(); ++s) e << QString::fromStdString(g.getSerie(s)->getetiqueta());
  return e;
}

}  // namespace

class ScatterDiagramRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutByVariablesTheGraphComesStraightAfterTheSelector() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/muestreo.cdb2");
      QVERIFY(lastdata != nullptr);
      QAction* item = ventana.findChild<QAction*>("ItemDiagramaDeDispersion");
      QVERIFY(item);
      QCOMPARE(item->text(), QStringLiteral("Diagrama de &dispersión"));

      Guion guion;
      guion.Agregar(Seleccionar({"Peso", "Largo"}, false));
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // No options dialog comes after the selector, and nothing is said.
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QVERIFY(ventana.VentanaDeSalida() == nullptr);

      QCOMPARE(Graficos->Count(), 1);
      TGrafico& g = *Graficos->GetGrafico(0);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(GraphForm->TabSet->currentIndex(), 0);
      QCOMPARE(G, &g);
      QCOMPARE(Etiquetas(g), QStringList({"Peso", "Largo"}));
      QCOMPARE(QString::fromStdString(g.coordenadas->EjeX->etiqueta->FText),
               QStringLiteral("Frec"));
      for (int s = 0; s < 2; ++s) {
        const TSerie& serie = *g.getSerie(s);
        QCOMPARE(serie.FTipo, stScatterPlot);
        QCOMPARE(serie.FSimbolo, circulo);
        QCOMPARE(serie.Fbrush.Color, TSerie::getpaleta(s + 1));
        QCOMPARE(serie.Count(), lastdata->LeerNroRegistros());
      }
      // Record 7's point of the second series: its Frec, its Largo and its row.
      const TSerie& largo = *g.getSerie(1);
      const TItemGrafico& punto = *largo.Item(6);
      QCOMPARE(static_cast<int>(punto.FCasos.Getvalue(1)), 7);
      QCOMPARE(lastdata->LeerEtiqueta(4), std::string("Frec"));
      QCOMPARE(lastdata->LeerEtiqueta(3), std::string("Largo"));
      QCOMPARE(punto.getxx(), lastdata->LeerValor(Row(7), Col(4)));
      QCOMPARE(punto.GetYY(), lastdata->LeerValor(Row(7), Col(3)));
    }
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
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/muestreo.cdb2");
      QAction* item = ventana.findChild<QAction*>("ItemDiagramaDeDispersion");
      QVERIFY(item);
      // The dialog's step: it offers its defaults, then takes the choice (or Cancel).
      const auto dialogo = [](int choice) {
        return [choice](QWidget& d) {
          QCOMPARE(d.windowTitle(), kTitulo);
          auto* mismo = Hijo<QCheckBox>(d, "cbParEnMismoGrafico");
          auto* conectados = Hijo<QCheckBox>(d, "cbConnected");
          QCOMPARE(mismo->text(), QStringLiteral("Particiones en el mismo gráfico"));
          QCOMPARE(conectados->text(), QStringLiteral("Ítems conectados"));
          QVERIFY(mismo->isChecked());
          QVERIFY(!conectados->isChecked());
          if (choice == 2) {
            QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
            return;
          }
          if (choice == 1) mismo->click();
          QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        };
      };
      const auto correr = [&](int choice) {
        Guion guion;
        guion.Agregar(Seleccionar({"Peso"}, true));
        guion.Agregar(dialogo(choice));
        guion.Empezar();
        item->trigger();
        QTRY_VERIFY(guion.Terminado());
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
      };

      // Checked: one graph whose series carry the partitions' keys.
      correr(0);
      QCOMPARE(Graficos->Count(), 1);
      QCOMPARE(Etiquetas(*Graficos->GetGrafico(0)), QStringList({"Peso-a", "Peso-b"}));
      QCOMPARE(QString::fromStdString(Graficos->GetGrafico(0)->Titulo->FText),
               QStringLiteral("Título"));

      // Unchecked: a graph per partition, titled after it.
      correr(1);
      QCOMPARE(Graficos->Count(), 3);
      for (int k = 1; k <= 2; ++k) {
        const TGrafico& g = *Graficos->GetGrafico(k);
        QCOMPARE(Etiquetas(g), QStringList({"Peso"}));
        QCOMPARE(QString::fromStdString(g.Titulo->FText),
                 k == 1 ? QStringLiteral("Dominio = a") : QStringLiteral("Dominio = b"));
      }
      QCOMPARE(GraphForm->TabSet->currentIndex(), 2);

      // Cancel: nothing drawn, nothing said.
      correr(2);
      QCOMPARE(Graficos->Count(), 3);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QVERIFY(ventana.VentanaDeSalida() == nullptr);
    }
  }
};

}  // namespace corvana::scatter_diagram_road_widget_test

CORVANA_WIDGET_TEST(corvana::scatter_diagram_road_widget_test::ScatterDiagramRoadTest)
#include "scatter_diagram_road_widget_test.moc"
