// Pies and stars leave the graph window as pictures laid out by the tools window's own option
// handlers, both at the enlarged size and back at the size shown, without undo snapshots.
#include <QtGui/QImageReader>
#include <QtTest/QtTest>
#include <QtWidgets/QSpinBox>

#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "charts/star_plot_series.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_window_pie_export_widget_test {

namespace {

using prueba::EscenaDeHerramientas;

// Builds one series of the kind given with points (1, 2), (2, 3), (3, 4) and so on. The item type
// is a template argument because it has to go with the kind passed at run time. The series is
// filled and updated before its ownership passes to the graph.
template <class Item>
void Serie(TGrafico& g, TSerieTipo tipo, const std::string& nombre, int items) {
  auto s = CrearSerieGrafica(tipo, &g);
  s->SetEtiqueta(nombre);
  for (int i = 0; i < items; ++i) prueba::Punto<Item>(*s, i + 1, 2.0 + i);
  s->Update();
  g.AddSerie(std::move(s));
}

}  // namespace

class GraphWindowPieExportTest : public QObject {
  Q_OBJECT

 private slots:
  void tortasYEstrellasSeDisponenPorSusOpciones() {
    struct Caso {
      const char* nombre;
      std::function<void(TGrafico&)> llenar;
      // A layout value the handler rewrites: spoilt before the export, laid out again after.
      std::function<void(TGrafico&)> estropear;
      std::function<bool(const TGrafico&)> dispuesto;
    };
    // Each row spoils one value with 99, a number its correct layout never gives: pies check the
    // xx of their second item, while three stars can need at most 3 columns.
    const Caso casos[] = {
        {"tortas", [](TGrafico& g) { Serie<TPiePlotItem>(g, stPiePlot, "Soja", 4); },
         [](TGrafico& g) {
           for (int i = 0; i < 4; ++i) g.getSerie(0)->GetItem(i)->setXX(99);
         },
         [](const TGrafico& g) {
           const TItemGrafico& item = *g.getSerie(0)->GetItem(1);
           return item.getxx() != 99 && item.tag > 0;
         }},
        {"estrellas",
         [](TGrafico& g) {
           for (const char* n : {"A", "B", "C"}) Serie<TStarPlotItem>(g, ststarplot, n, 3);
         },
         [](TGrafico& g) { static_cast<TStarPlotSerie*>(g.getSerie(0))->columnasenelarreglo = 99; },
         [](const TGrafico& g) {
           return static_cast<const TStarPlotSerie*>(g.getSerie(0))->columnasenelarreglo <= 3;
         }},
    };
    // Each round has its own folders and scene, so no graph or queued answer passes from pies to
    // stars. The folders are declared before the scene and outlive it.
    for (const Caso& c : casos) {
      prueba::CarpetaDeTrabajoDePrueba trabajo;
      QTemporaryDir carpeta;
      EscenaDeHerramientas e;
      e.Mostrar();
      auto nuevo = std::make_unique<TGrafico>();
      c.llenar(*nuevo);
      TGrafico* g = Graficos->AddGrafico(std::move(nuevo));
      e.grafica->TabSetClick();
      // Counted after the tab is shown, because that first drawing may take a snapshot of its own.
      const std::size_t deshacer = g->listaundofiles.size();
      // Spoilt after the drawing on the window, so only the export that follows can put the value
      // right.
      c.estropear(*g);
      const QString archivo = carpeta.filePath(QStringLiteral("x.png"));
      e.ui.ui.archivos.push_back(archivo.toStdString());
      e.grafica->GuardarGraficoComo("png", 4);
      QVERIFY2(QImageReader(archivo).size().width() > 3 * e.grafica->Image1->width(), c.nombre);
      // By now the export has returned, so the value seen is the one left by laying the graph out
      // again at the size shown.
      QVERIFY2(c.dispuesto(*g), c.nombre);
      // The scale, the surface and the undo list are checked apart, since each could be left
      // changed while the others are restored.
      QCOMPARE(g->Fescala, 1);
      QCOMPARE(g->ElLienzo, static_cast<TLienzo*>(e.grafica->Image1));
      QCOMPARE(g->listaundofiles.size(), deshacer);
      QVERIFY(e.ui.ui.mensajes.empty());
    }
  }
};

}  // namespace corvana::graph_window_pie_export_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_pie_export_widget_test::GraphWindowPieExportTest)
#include "graph_window_pie_export_widget_test.moc"
