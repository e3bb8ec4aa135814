// The graph window on the real main window, offscreen: graphs added to the program's
// collection make the one graph window, show one tab each and, once the main window activates
// the window, the newest graph with the tools window filled from it; the window's keys win
// over the main menu's while it is active.
#include <cstdlib>

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "tests/shell/ui/road_program.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_window_road_widget_test {

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

void AgregarGrafico(const std::string& titulo) {
  auto g = std::make_unique<TGrafico>();
  g->Titulo->SetText(titulo);
  auto serie = std::make_unique<TSerie>(g.get());
  serie->SetEtiqueta(titulo);
  g->AddSerie(std::move(serie));
  Graficos->AddGrafico(std::move(g));
}

}  // namespace

class GraphWindowRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void tresGraficosDanTresPestanasYElUltimoALaVista() {
    prueba::ProgramaDeCamino programa;
    Coleccion coleccion;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      for (const char* t : {"Rendimiento", "Altura", "Peso"}) AgregarGrafico(t);
      QVERIFY(GraphToolsForm);
      GraphToolsForm->edTitulo->clear();
      ventana.ActivarGraficos();

      // The chart model's maker and the main window's registry gave the same one child.
      QVERIFY(GraphForm);
      VentanaDeGraficos* hija = ventana.VentanaGrafica();
      QVERIFY(hija);
      QCOMPARE(hija->Widget(), static_cast<QWidget*>(GraphForm));
      int hijasDeGraficos = 0;
      for (VentanaHija* h : ventana.Hijas()) hijasDeGraficos += h->Tag() == TagVentanaDeGraficos;
      QCOMPARE(hijasDeGraficos, 1);
      QCOMPARE(hija->CantidadDePestanas(), 3);
      QTabBar* pestanas = GraphForm->TabSet;
      QCOMPARE(pestanas->tabText(0), QStringLiteral(" 0 "));
      QCOMPARE(pestanas->tabText(1), QStringLiteral(" 1 "));
      QCOMPARE(pestanas->tabText(2), QStringLiteral(" 2 "));
      QCOMPARE(pestanas->currentIndex(), 2);
      QCOMPARE(G, Graficos->GetGrafico(2));
      QCOMPARE(GraphToolsForm->edTitulo->text(), QStringLiteral("Peso"));
      QVERIFY(GraphForm->isEnabled());
      QVERIFY(GraphForm->Image1->height() > 0);
      QCOMPARE(GraphForm->Image1->Imagen().size(), GraphForm->Image1->size());
      QCOMPARE(ventana.HijaActiva(), hija);
      // First shown centred in the main window's area (where it fits).
      {
        auto* sub = qobject_cast<QMdiSubWindow*>(GraphForm->parentWidget());
        QVERIFY(sub && sub->mdiArea());
        const QRect area = sub->mdiArea()->viewport()->rect();
        if (area.width() >= sub->width())
          QVERIFY(std::abs(sub->geometry().center().x() - area.center().x()) <= 1);
        if (area.height() >= sub->height())
          QVERIFY(std::abs(sub->geometry().center().y() - area.center().y()) <= 1);
      }

      // Ctrl+A animates the graphs here, where the main menu would select all.
      ventana.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&ventana));
      GraphForm->setFocus();
      QTRY_VERIFY(GraphForm->hasFocus());
      QTest::keyClick(GraphForm, Qt::Key_A, Qt::ControlModifier);
      QVERIFY(GraphForm->Timer1->isActive());
      QTest::keyClick(GraphForm, Qt::Key_A, Qt::ControlModifier);
      QVERIFY(!GraphForm->Timer1->isActive());

      // The main window's drawing-mode key switches the renderer's road as the window's own.
      const bool camino = Direct2dSuported;
      QAction* modo = ventana.findChild<QAction*>(QStringLiteral("ActionDibujo"));
      QVERIFY(modo);
      modo->trigger();
      QCOMPARE(Direct2dSuported, !camino);
      modo->trigger();
      QCOMPARE(Direct2dSuported, camino);

      // Closing minimises the window; it stays a child of the main window.
      hija->Widget()->parentWidget()->close();
      QTRY_VERIFY(static_cast<QWidget*>(GraphForm->parentWidget())->isMinimized());
      QCOMPARE(ventana.VentanaGrafica(), hija);
      ventana.ActivarGraficos();
      QVERIFY(!GraphForm->parentWidget()->isMinimized());
    }
    QVERIFY(GraphForm == nullptr);
    QCOMPARE(Graficos->Count(), 0);
  }
};

}  // namespace corvana::graph_window_road_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_road_widget_test::GraphWindowRoadTest)
#include "graph_window_road_widget_test.moc"
