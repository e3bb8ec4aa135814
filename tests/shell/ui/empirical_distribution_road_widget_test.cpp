// "Gráficos > Gráfico de la distribución empírica" from the main menu, offscreen, into the
// real graph window: a new table whose variable holds 1, 2, 2, 4; without by-variables the
// real selector goes straight to one graph with R's step line (ecdf and type-1 quartiles);
// with a by-variable the dialog asks whether the partitions share the graph, and its Cancel
// draws nothing and says nothing.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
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
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/descriptive/empirical_distribution_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::empirical_distribution_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
namespace ref = prueba::referencia_empirica;

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

const QString kTitulo = QStringLiteral("Gráfico de la distribución empírica");

// A new table: Peso holding 1, 2, 2, 4 and Lote a, b, a, c.
void Ensayo(TCorvaMainForm& ventana) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  const char* nombres[] = {"Peso", "Lote"};
  for (int j = 1; j <= 2; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, j == 1 ? tdReal : tdCategoria);
  }
  t.AgregarFilas(4 - t.LeerNroRegistros());
  const char* pesos[] = {"1", "2", "2", "4"};
  const char* lotes[] = {"a", "b", "a", "c"};
  for (int i = 1; i <= 4; ++i) {
    t.grabarceldadirecta(Row{i}, Col{1}, pesos[i - 1]);
    t.grabarceldadirecta(Row{i}, Col{2}, lotes[i - 1]);
  }
}

std::function<void(QWidget&)> Seleccionar(bool porLote) {
  return [porLote](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), kTitulo);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnReset"), Qt::LeftButton);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, {"Peso"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    if (porLote) {
      Hijo<QTabWidget>(selector, "PageControl")->setCurrentIndex(1);
      Elegir(*variables, {"Lote"});
      Hijo<QPushButton>(selector, "BtnPasarBy")->click();
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

}  // namespace

class EmpiricalDistributionRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutByVariablesTheStepLineComesStraightAfterTheSelector() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemGraficoDeLaDistribucionEmpirica");
      QVERIFY(item);
      QCOMPARE(item->text(), QStringLiteral("Gráfico de la distribución &empírica"));

      Guion guion;
      guion.Agregar(Seleccionar(false));
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      // No options dialog comes after the selector, and nothing is said.
      QTest::qWait(50);
      QVERIFY(QApplication::activeModalWidget() == nullptr);
      QVERIFY(programa.ui.ui.mensajes.empty());

      QCOMPARE(Graficos->Count(), 1);
      TGrafico& g = *Graficos->GetGrafico(0);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
      QCOMPARE(G, &g);
      QCOMPARE(g.Count(), 1);
      const TSerie& serie = *g.getSerie(0);
      QCOMPARE(serie.getetiqueta(), std::string("Peso"));
      QCOMPARE(serie.Count(), 8);
      for (int i = 0; i < 8; ++i) {
        QVERIFY(std::fabs(serie.Item(i)->getxx() - ref::UnoDosDosCuatroX[i]) < 1e-14);
        QCOMPARE(serie.Item(i)->GetYY(), ref::UnoDosDosCuatroY[i]);
      }
      const TCoordenadas& marco = *g.coordenadas;
      QCOMPARE(marco.PrimerEjeY().FMin, 0.0);
      QCOMPARE(marco.PrimerEjeY().FMax, 1.0);
      QCOMPARE(marco.PrimerEjeY().etiqueta->FText, std::string("Distribución empírica"));
      QCOMPARE(marco.EjeX->etiqueta->FText, std::string("Valores observados"));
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
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemGraficoDeLaDistribucionEmpirica");
      QVERIFY(item);
      // 0: OK as offered, 1: checked, 2: Cancel.
      const auto correr = [&](int eleccion) {
        Guion guion;
        guion.Agregar(Seleccionar(true));
        guion.Agregar([eleccion](QWidget& d) {
          // The frame captions the dialog with the method's title when it shows it.
          QCOMPARE(d.windowTitle(), kTitulo);
          QVERIFY(d.font().bold());
          auto* mismo = Hijo<QCheckBox>(d, "cbParEnMismoGrafico");
          QCOMPARE(mismo->text(), QStringLiteral("particiones en el mismo gráfico"));
          QVERIFY(!mismo->isChecked());
          if (eleccion == 2) {
            QTest::mouseClick(Hijo<QPushButton>(d, "CancelBtn"), Qt::LeftButton);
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

      // Unchecked: three graphs, each titled with its lot.
      correr(0);
      QCOMPARE(Graficos->Count(), 3);
      const char* titulos[] = {"Lote = a", "Lote = b", "Lote = c"};
      for (int k = 0; k < 3; ++k)
        QCOMPARE(Graficos->GetGrafico(k)->Titulo->FText, std::string(titulos[k]));
      // Lot b holds one value: from (2, 0) up to (2, 1), ending at (2, 1).
      const TSerie& b = *Graficos->GetGrafico(1)->getSerie(0);
      QCOMPARE(b.Count(), 4);
      QCOMPARE(b.Item(0)->GetYY(), 0.0);
      QCOMPARE(b.Item(3)->GetYY(), 1.0);
      QCOMPARE(b.Item(3)->getxx(), 2.0);

      // Checked: one graph with a series per lot.
      correr(1);
      QCOMPARE(Graficos->Count(), 4);
      const TGrafico& g = *Graficos->GetGrafico(3);
      QCOMPARE(g.Count(), 3);
      const char* series[] = {"Peso-a", "Peso-b", "Peso-c"};
      for (int s = 0; s < 3; ++s) QCOMPARE(g.getSerie(s)->getetiqueta(), std::string(series[s]));
      QCOMPARE(GraphForm->TabSet->currentIndex(), 3);

      // Cancel: nothing drawn, nothing said.
      correr(2);
      QCOMPARE(Graficos->Count(), 4);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QVERIFY(ventana.VentanaDeSalida() == nullptr);
    }
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::empirical_distribution_road_widget_test

CORVANA_WIDGET_TEST(corvana::empirical_distribution_road_widget_test::EmpiricalDistributionRoadTest)
#include "empirical_distribution_road_widget_test.moc"
