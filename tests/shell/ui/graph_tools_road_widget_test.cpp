// The graph tools window on the real main window, offscreen: the first graph makes it beside
// the graph window as a minimised, disabled child tagged -30 at its place; the collection
// enables it, the graph window's activation restores it filled from the newest graph while
// the graph window stays active, and closing it minimises it; beside a maximised graph window
// it leaves the Y axis in sight.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_picture.h"
#include "charts/y_axes.h"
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
      // In the area, at its least size.
      QVERIFY(sub->parentWidget()->rect().contains(sub->geometry()));
      QTRY_COMPARE(sub->size(), GraphToolsForm->TamanioMinimo());
      QVERIFY(sub->width() >= 263 && sub->height() >= 450);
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

  // Beside a maximised graph window the tools window, coming forward, leaves the graph's Y axis
  // and its scale in sight: there is no room beside it, so it goes to the area's other side.
  void juntoAUnGraficoMaximizadoElEjeYQuedaALaVista() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    TGraphToolsForm::leerPuntosPorPulgada = [] { return 96.0; };
    {
      TCorvaMainForm ventana;
      ventana.resize(1000, 700);
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      auto g = std::make_unique<TGrafico>();
      auto serie = std::make_unique<TSerie>(g.get());
      serie->SetEtiqueta("plantas");
      g->AddSerie(std::move(serie));
      Graficos->AddGrafico(std::move(g));
      ventana.ActivarGraficos();
      auto* herramientas = qobject_cast<QMdiSubWindow*>(GraphToolsForm->parentWidget());
      QWidget* grafica = GraphForm;
      while (grafica && grafica->parentWidget() != herramientas->parentWidget())
        grafica = grafica->parentWidget();
      QVERIFY(grafica);
      grafica->showMaximized();
      QTRY_VERIFY(grafica->isMaximized());
      G->FNeedRepaint = true;
      G->Show();
      herramientas->showMinimized();
      ventana.ActivarGraficos();
      QVERIFY(!herramientas->isMinimized());
      const TEjeY& eje = *G->coordenadas->EjesY->EjeActual();
      const int x =
          GraphForm->Image1->mapTo(herramientas->parentWidget(), QPoint(eje.TheBegin.X, 0)).x();
      QVERIFY(x > grafica->x());
      const QRect aLaVista(QPoint(grafica->x(), grafica->y()), QPoint(x, grafica->geometry().bottom()));
      QVERIFY2(!herramientas->geometry().intersects(aLaVista),
               qPrintable(QStringLiteral("tools at %1,%2 %3x%4, axis at %5")
                              .arg(herramientas->x())
                              .arg(herramientas->y())
                              .arg(herramientas->width())
                              .arg(herramientas->height())
                              .arg(x)));
      QVERIFY(herramientas->parentWidget()->rect().contains(herramientas->geometry()));
    }
    TGraphToolsForm::leerPuntosPorPulgada = {};
  }
};

}  // namespace corvana::graph_tools_road_widget_test

CORVANA_WIDGET_TEST(corvana::graph_tools_road_widget_test::GraphToolsRoadTest)
#include "graph_tools_road_widget_test.moc"
