// Opening damaged graph files through the graph window's open command: the house mutations
// of a saved collection never crash or hang the window; a file that fails gets an error box
// and leaves the collection, its tabs, its file name and the current graph as they were.
#include <QtCore/QFile>
#include <QtTest/QtTest>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "tests/charts/ui/graph_window_scene.h"
#include "tests/fuzz/mutator.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_window_files_fuzz_widget_test {

class GraphWindowFilesFuzzTest : public QObject {
  Q_OBJECT

 private slots:
  void archivosDaniadosDejanLaColeccionComoEstaba() {
    prueba::EscenaDeVentana e;
    prueba::AgregarGrafico("a", 5);
    prueba::AgregarGrafico("b", 3);
    const std::string bueno = e.Archivo("bueno.cgb");
    Graficos->filename = bueno;
    Graficos->guardar();
    QFile leido(QString::fromStdString(bueno));
    QVERIFY(leido.open(QIODevice::ReadOnly));
    const QByteArray original = leido.readAll();
    QVERIFY(!original.isEmpty());
    e.Mostrar(0);

    // The window adds tabs and draws for every file it opens, so fewer variants than the
    // reader's own fuzz test, and no 10 MB lines (the reader's test has those).
    prueba::MedidaDeMutacion medida;
    medida.bitsVolteados = 300;
    medida.bytesInvalidos = 60;
    medida.lineasCambiadas = 60;
    medida.numerosExtremos = 16;
    medida.lineasLargas = 0;
    const std::vector<prueba::Variante> variantes =
        prueba::Mutador().Variantes("bueno.cgb", original.toStdString(), medida);
    const std::string daniado = e.Archivo("daniado.cgb");
    int fallidos = 0;
    for (const prueba::Variante& v : variantes) {
      QFile f(QString::fromStdString(daniado));
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(v.bytes.data(), static_cast<qint64>(v.bytes.size()));
      f.close();

      e.ui.ui.mensajes.clear();
      TGrafico* actual = G;
      e.w.CargarArchivo(daniado);
      QVERIFY2(e.w.TabSet->count() == Graficos->Count(), v.nombre.c_str());
      const bool error =
          !e.ui.ui.mensajes.empty() && e.ui.ui.mensajes.back().tipo == TipoMensaje::Error;
      if (error) {
        ++fallidos;
        QVERIFY2(!e.ui.ui.mensajes.back().texto.empty(), v.nombre.c_str());
        QVERIFY2(Graficos->Count() == 2, v.nombre.c_str());
        QVERIFY2(G == actual, v.nombre.c_str());
        QVERIFY2(Graficos->filename == bueno, v.nombre.c_str());
      }
      // What a damaged file did add goes, for the next variant.
      while (Graficos->Count() > 2) {
        const int ultimo = Graficos->Count() - 1;
        Graficos->deleteGrafico(Graficos->GetGrafico(ultimo));
        e.w.TabSet->removeTab(ultimo);
      }
      Graficos->filename = bueno;
      G = Graficos->GetGrafico(0);
    }
    QVERIFY(fallidos > 0);
  }
};

}  // namespace corvana::graph_window_files_fuzz_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_files_fuzz_widget_test::GraphWindowFilesFuzzTest)
#include "graph_window_files_fuzz_widget_test.moc"
