// The floating graph panels: what the "Panel" command opens, when a panel draws its graph and
// when it only copies the back buffer, the refresh after every drawing of the graph, the
// sizing and tiling by double click, the tab a click selects, and the link between panel and
// graph, which either side can end.
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <algorithm>

#include "charts/graph_panel_link.h"
#include "charts/ui/graph_panel.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_panel_widget_test {

namespace {

using prueba::EscenaDeHerramientas;

QAction* Accion(const QWidget& w, const char* nombre) {
  auto* a = w.findChild<QAction*>(QString::fromLatin1(nombre));
  if (!a) qFatal("no action %s", nombre);
  return a;
}

// The graph window and the tools window on `graficos` graphs of one series each, the last
// one current, with the panel maker of the program.
struct EscenaDePaneles {
  explicit EscenaDePaneles(int graficos = 1) {
    escena.Mostrar();
    for (int i = 0; i < graficos; ++i) g.push_back(escena.Llenar({"Serie"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    InstalarPanelDeGrafico();
  }
  ~EscenaDePaneles() { InstalarCreadorDePanel({}); }
  // Opens the panel of graph i through the graph window's command.
  TFPanelGrafico* Abrir(int i) {
    escena.grafica->TabSet->setCurrentIndex(i);
    Accion(*escena.grafica, "ItemMostrarEnPanelSeparado")->trigger();
    return dynamic_cast<TFPanelGrafico*>(g[static_cast<std::size_t>(i)]->FPanel.get());
  }
  const QImage& ImagenDeLaVentana() const { return escena.grafica->Lienzo()->Imagen(); }

  // Graphs drawn with undo on take snapshots in the working folder.
  prueba::CarpetaDeTrabajoDePrueba trabajo;
  EscenaDeHerramientas escena;
  std::vector<TGrafico*> g;
};

}  // namespace

class GraphPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void UnPanelNuevoTieneSuTamanioDeDisenoYFlota() {
    TFPanelGrafico panel;
    QCOMPARE(panel.size(), QSize(TFPanelGrafico::AnchoDeDiseno, TFPanelGrafico::AltoDeDiseno));
    QCOMPARE(panel.size(), QSize(301, 275));
    QVERIFY(panel.windowFlags().testFlag(Qt::Tool));
    QVERIFY(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(panel.Image1->hasScaledContents());
    // With no graph nothing is drawn and the window stays closed.
    panel.update();
    QVERIFY(!panel.isVisible());
  }

  // The command opens a shown panel captioned with the graph's 0-based index, sized to the
  // graph window's picture area and with the window's size constraints.
  void ElComandoAbreElPanelDelGraficoActual() {
    EscenaDePaneles e(2);
    TGraphForm& w = *e.escena.grafica;
    w.setMinimumSize(200, 180);
    TFPanelGrafico* panel = e.Abrir(1);
    QVERIFY(panel);
    QCOMPARE(panel->migrafico(), e.g[1]);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->windowTitle(), QStringLiteral("Panel #1"));
    QCOMPARE(panel->size(), QSize(w.width() - 2, w.height() - w.TabSet->height() -
                                                     w.ActionToolBar1->height() - 2));
    QCOMPARE(panel->minimumSize(), w.minimumSize());
    QCOMPARE(panel->maximumSize(), w.maximumSize());
    QCOMPARE(panel->Image1->geometry(), panel->rect());
    // The panel shows the graph at its own size.
    QCOMPARE(panel->Imagen().size(), panel->size());
    // One panel per graph.
    Accion(w, "ItemMostrarEnPanelSeparado")->trigger();
    QCOMPARE(e.g[1]->FPanel.get(), static_cast<TPanelDeGrafico*>(panel));
    QVERIFY(!e.g[0]->FPanel);
  }

  // A panel of the back buffer's size takes the buffer as it stands, drawing nothing; a panel
  // of another size draws the graph at its size, takes no undo step, and leaves the graph
  // window's picture as it was.
  void ElPanelCopiaOSeDibujaSegunSuTamanio() {
    EscenaDePaneles e;
    TGrafico& g = *e.g[0];
    TFPanelGrafico* panel = e.Abrir(0);
    QVERIFY(panel);
    const QSize ventana = g.LaImagen.size();

    panel->resize(ventana);
    // A drawing would compose the picture anew; the marked buffer shows it was only copied.
    g.LaImagen.fill(Qt::green);
    const auto pasos = g.listaundofiles.size();
    panel->update();
    QCOMPARE(panel->Imagen(), g.LaImagen);
    QCOMPARE(g.listaundofiles.size(), pasos);

    g.FNeedRepaint = true;
    g.Show();
    const QImage antes = e.ImagenDeLaVentana();
    const auto pasosAntes = g.listaundofiles.size();
    panel->Fresized = false;
    panel->resize(ventana.width() / 2, ventana.height() / 2);
    QVERIFY(panel->Fresized);
    QCOMPARE(panel->Imagen().size(), QSize(ventana.width() / 2, ventana.height() / 2));
    QVERIFY(prueba::PixelesDeColor(panel->Imagen(), clWhite) > 0);
    QCOMPARE(e.ImagenDeLaVentana(), antes);
    QCOMPARE(g.LaImagen.size(), ventana);
    QCOMPARE(g.listaundofiles.size(), pasosAntes);
    QCOMPARE(g.ElLienzo, e.escena.grafica->Lienzo());
    QCOMPARE(g.FPanel.get(), static_cast<TPanelDeGrafico*>(panel));
  }

  // Every drawing of the graph reaches the panel: a change of the graph shows in it.
  void CadaDibujoDelGraficoRefrescaElPanel() {
    EscenaDePaneles e;
    TGrafico& g = *e.g[0];
    TFPanelGrafico* panel = e.Abrir(0);
    QVERIFY(panel);
    panel->resize(150, 120);
    const int rojoAntes = prueba::PixelesDeColor(panel->Imagen(), prueba::kRojo);
    QVERIFY(rojoAntes > 0);
    g.getSerie(0)->Fbrush.Color = prueba::kAzul;
    g.FNeedRepaint = true;
    g.Show();
    QCOMPARE(prueba::PixelesDeColor(panel->Imagen(), prueba::kRojo), 0);
    QVERIFY(prueba::PixelesDeColor(panel->Imagen(), prueba::kAzul) > 0);
    QCOMPARE(panel->Imagen().size(), QSize(150, 120));
  }

  // Shift double click gives every panel this one's size; with Ctrl too the panels are tiled
  // two a row from the right edge of the screen, from the top 70.
  void ElDobleClicIgualaYAcomodaLosPaneles() {
    EscenaDePaneles e(3);
    std::vector<TFPanelGrafico*> p;
    for (int i = 0; i < 3; ++i) p.push_back(e.Abrir(i));
    for (TFPanelGrafico* panel : p) QVERIFY(panel);
    p[0]->resize(160, 110);
    p[1]->resize(140, 130);
    p[2]->resize(170, 100);

    // Without Shift nothing happens.
    QTest::mouseDClick(p[1]->Image1, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    QCOMPARE(p[0]->size(), QSize(160, 110));
    QVERIFY(p[1]->Fresized);

    QTest::mouseDClick(p[1]->Image1, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QCOMPARE(MyShift, static_cast<unsigned>(ssShift));
    for (TFPanelGrafico* panel : p) {
      QCOMPARE(panel->size(), QSize(140, 130));
      QCOMPARE(panel->Imagen().size(), QSize(140, 130));
    }
    QVERIFY(!p[1]->Fresized);

    p[0]->move(300, 300);
    QTest::mouseDClick(p[1]->Image1, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                       QPoint(5, 5));
    const int ancho = p[1]->screen()->geometry().width();
    const struct {
      int izquierda, arriba;
    } esperados[] = {{std::max(20, ancho - 140), 70},
                     {std::max(20, ancho - 2 * 140), 70},
                     {std::max(20, ancho - 140), 70 + 130}};
    for (int i = 0; i < 3; ++i)
      QCOMPARE(p[static_cast<std::size_t>(i)]->pos(),
               QPoint(esperados[i].izquierda, esperados[i].arriba));
  }

  void UnClicEnElPanelTraeSuGrafico() {
    EscenaDePaneles e(2);
    TFPanelGrafico* panel = e.Abrir(0);
    QVERIFY(panel);
    e.escena.grafica->TabSet->setCurrentIndex(1);
    QCOMPARE(G, e.g[1]);
    QTest::mouseClick(panel->Image1, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(e.escena.grafica->TabSet->currentIndex(), 0);
    QCOMPARE(G, e.g[0]);
  }

  // Closing the panel unlinks it and the window goes; releasing the graph closes its panel.
  // Neither side keeps a link to the other.
  void CerrarElPanelOLiberarElGraficoCortaElEnlace() {
    {
      EscenaDePaneles e;
      QPointer<TFPanelGrafico> panel = e.Abrir(0);
      QVERIFY(panel);
      panel->close();
      QVERIFY(!e.g[0]->FPanel);
      QVERIFY(!panel->migrafico());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(panel.isNull());
      // The graph draws on without a panel, and a new one can be opened.
      e.g[0]->Show();
      QVERIFY(e.Abrir(0));
    }
    {
      EscenaDePaneles e(2);
      QPointer<TFPanelGrafico> panel = e.Abrir(0);
      QVERIFY(panel);
      Graficos->deleteGrafico(e.g[0]);
      QVERIFY(panel.isNull());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(Graficos->Count(), 1);
    }
  }

  // The key handler records the keys, as the double click does.
  void LasTeclasQuedanRegistradas() {
    TFPanelGrafico panel;
    panel.FormKeyDown(Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(MyShift, static_cast<unsigned>(ssShift | ssCtrl));
    MyShift = 0;
  }
};

}  // namespace corvana::graph_panel_widget_test

CORVANA_WIDGET_TEST(corvana::graph_panel_widget_test::GraphPanelTest)
#include "graph_panel_widget_test.moc"
