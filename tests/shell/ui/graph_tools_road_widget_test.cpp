// The graph tools window on the real main window, offscreen: the first graph makes it beside
// the graph window as a minimised, disabled child tagged -30 at its place; the collection
// enables it, the graph window's activation restores it filled from the newest graph while
// the graph window stays active, and closing it minimises it.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_tools_road_widget_test {

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

}  // namespace

class GraphToolsRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void elPrimerGraficoHaceLaVentanaDeHerramientas() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    TGraphToolsForm::leerPuntosPorPulgada = [] { return 96.0; };
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      auto g = std::make_unique<TGrafico>();
      QVERIFY(GraphToolsForm);
      auto* sub = qobject_cast<QMdiSubWindow*>(GraphToolsForm->parentWidget());
      QVERIFY(sub && sub->mdiArea() == ventana.AreaMDI());
      QVERIFY(sub->isMinimized());
      QVERIFY(!GraphToolsForm->isEnabled());
      QCOMPARE(sub->windowTitle(), QStringLiteral("Herramientas gráficas"));
      QVERIFY(sub->windowFlags() & Qt::WindowMinimizeButtonHint);
      QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
      std::vector<VentanaHija*> herramientas;
      for (VentanaHija* h : ventana.Hijas())
        if (h->Widget() == GraphToolsForm) herramientas.push_back(h);
      QCOMPARE(herramientas.size(), std::size_t(1));
      QCOMPARE(herramientas[0]->Tag(), -30);
      QCOMPARE(sub->property("Tag").toInt(), -30);
      QCOMPARE(ventana.HijaActiva(), ventana.VentanaGrafica());

      g->Titulo->SetText("Altura");
      auto serie = std::make_unique<TSerie>(g.get());
      serie->SetEtiqueta("plantas");
      g->AddSerie(std::move(serie));
      Graficos->AddGrafico(std::move(g));
      QVERIFY(GraphToolsForm->isEnabled());
      ventana.ActivarGraficos();
      QVERIFY(!sub->isMinimized());
      QCOMPARE(sub->pos(), QPoint(TGraphToolsForm::Izquierda, TGraphToolsForm::Arriba));
      QCOMPARE(sub->size(), QSize(263, 450));
      QCOMPARE(GraphToolsForm->edTitulo->text(), QStringLiteral("Altura"));
      QCOMPARE(GraphToolsForm->LbSeries->count(), 1);
      QCOMPARE(GraphToolsForm->Tag(), 0);
      QCOMPARE(ventana.HijaActiva(), ventana.VentanaGrafica());

      // Closing minimises it; it stays the one tools window.
      sub->close();
      QTRY_VERIFY(sub->isMinimized());
      QCOMPARE(qobject_cast<QMdiSubWindow*>(GraphToolsForm->parentWidget()), sub);
      ventana.ActivarGraficos();
      QVERIFY(!sub->isMinimized());
    }
    QVERIFY(GraphToolsForm == nullptr);
    TGraphToolsForm::leerPuntosPorPulgada = {};
  }
};

}  // namespace corvana::graph_tools_road_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_road_widget_test::GraphToolsRoadTest)
#include "graph_tools_road_widget_test.moc"
