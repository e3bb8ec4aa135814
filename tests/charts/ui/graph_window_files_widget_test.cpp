// The graph window's graph files: saving the collection (asking for a name only when it has
// none, or when the main window's "save as" runs it), saving under another name (a picture's
// name writes the current graph as that picture), and opening a file, whose graphs are appended; cancelled dialogs change nothing (damaged files: the
// fuzz test beside this one).
#include <QtCore/QFile>
#include <QtTest/QtTest>
#include <QtWidgets/QTabBar>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "tests/charts/ui/graph_window_scene.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_window_files_widget_test {

namespace {

using prueba::AgregarGrafico;
using prueba::EscenaDeVentana;

// The title, then each series' name and its points "x:y".
std::string Resumen(const TGrafico& g) {
  // Series and points are appended in index order, so two graphs give the same text only if
  // titles, series labels, order and values all agree as printed.
  std::string r = g.Titulo->FText;
  for (int k = 0; k < g.Count(); ++k) {
    const TSerie& serie = *g.getSerie(k);
    r += "|" + serie.getetiqueta();
    for (int i = 0; i < serie.Count(); ++i)
      r += " " + std::to_string(serie.GetItem(i)->getxx()) + ":" +
           std::to_string(serie.GetItem(i)->FDatos.Getvalue(1));
  }
  return r;
}

// A file that can't be opened reads as empty bytes, so a startsWith or contains check on a missing
// file fails instead of stopping the test.
QByteArray Contenido(const std::string& archivo) {
  QFile f(QString::fromStdString(archivo));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace

// QtTest runs each private slot as a separate test. Each one builds its own scene and queues in
// e.ui.ui.archivos the path a file dialog is to answer with; pedidos records the dialogs asked for
// and mensajes the message boxes. Graficos and G are globals, so the checks read the collection
// straight from them.
class GraphWindowFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void guardarPideNombreSoloSinArchivoYConservaLaPestana() {
    EscenaDeVentana e;
    AgregarGrafico("a");
    AgregarGrafico("b");
    e.Mostrar(0);
    const std::string primero = e.Archivo("primero.CGB");
    e.ui.ui.archivos.push_back(primero);
    e.w.ItemGraficosGuardarClick();
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
    const PedidoDeArchivo& pedido = e.ui.ui.pedidos[0];
    QVERIFY(pedido.guardar);
    QCOMPARE(pedido.filtro, std::string("Gráficos (*.CGB) (*.CGB)"));
    QCOMPARE(pedido.extensionPorDefecto, std::string(".CGB"));
    QCOMPARE(Graficos->filename, primero);
    QVERIFY(Contenido(primero).startsWith("@@CorvaGraph@@"));
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    QVERIFY(!Graficos->modificado);

    // Again: written without a question.
    Graficos->GetGrafico(0)->Titulo->SetText("a cambiado");
    // No path is queued here; a second dialog would raise the request count from 1 to 2.
    e.w.ItemGraficosGuardarClick();
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
    QVERIFY(Contenido(primero).contains("a cambiado"));

    // The main window's "save as" item always asks.
    const std::string segundo = e.Archivo("segundo.CGB");
    e.ui.ui.archivos.push_back(segundo);
    // The collection already has a name, so only the item name passed here makes the command ask
    // again.
    e.w.ItemGraficosGuardarClick("ItemGuardarGraficoComo");
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{2});
    QCOMPARE(Graficos->filename, segundo);
    QVERIFY(QFile::exists(QString::fromStdString(segundo)));
    QCOMPARE(e.w.TabSet->currentIndex(), 0);
    QVERIFY(e.ui.ui.mensajes.empty());
  }

  void guardarComoPideSiempreYRenombraElTitulo() {
    EscenaDeVentana e;
    AgregarGrafico("a");
    AgregarGrafico("b");
    // The second tab is shown so that the final index check differs from the first tab's 0.
    e.Mostrar(1);
    Graficos->filename = e.Archivo("viejo.CGB");
    const std::string nuevo = e.Archivo("cosecha.CGB");
    e.ui.ui.archivos.push_back(nuevo);
    e.w.ItemGuardarComoClick();
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
    QCOMPARE(e.ui.ui.pedidos[0].filtro, std::string("Gráficos (*.CGB) (*.CGB)"));
    QCOMPARE(e.ui.ui.pedidos[0].extensionPorDefecto, std::string(".CGB"));
    QCOMPARE(Graficos->filename, nuevo);
    QVERIFY(QFile::exists(QString::fromStdString(nuevo)));
    // The title takes the file's base name without folder or extension: "cosecha.CGB" gives
    // "cosecha (" and what follows.
    QVERIFY2(e.w.windowTitle().startsWith(QStringLiteral("cosecha (")),
             qPrintable(e.w.windowTitle()));
    QCOMPARE(e.w.TabSet->currentIndex(), 1);
  }

  // With no path queued, each of the four commands asks once and gets a cancelled dialog.
  void losDialogosCanceladosNoCambianNada() {
    EscenaDeVentana e;
    AgregarGrafico("a");
    e.Mostrar(0);
    const QString titulo = e.w.windowTitle();
    e.w.ItemGraficosGuardarClick();
    e.w.ItemGuardarComoClick();
    // The name is set only in memory. From here a plain save would write without asking, hence the
    // "save as" item below, and the file's absence afterwards shows that a cancelled dialog wrote
    // nothing to the old name.
    Graficos->filename = e.Archivo("existe.CGB");
    e.w.ItemGraficosGuardarClick("ItemGuardarGraficoComo");
    e.w.ItemCargarClick();
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{4});
    QCOMPARE(Graficos->filename, e.Archivo("existe.CGB"));
    QVERIFY(!QFile::exists(QString::fromStdString(e.Archivo("existe.CGB"))));
    QCOMPARE(Graficos->Count(), 1);
    QCOMPARE(e.w.windowTitle(), titulo);
    QVERIFY(e.ui.ui.mensajes.empty());
  }

  void unaEscrituraFallidaSeInformaYConservaElNombre() {
    EscenaDeVentana e;
    AgregarGrafico("a");
    Graficos->filename = e.Archivo("bueno.CGB");
    // The folders "no/existe" are not created by this test, so the file can't be opened for
    // writing.
    e.ui.ui.archivos.push_back(e.Archivo("no/existe/malo.CGB"));
    e.w.ItemGuardarComoClick();
    QCOMPARE(Graficos->filename, e.Archivo("bueno.CGB"));
    QCOMPARE(e.ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(e.ui.ui.mensajes[0].tipo, TipoMensaje::Error);
    // A successful save clears this flag; after a failed one it must stay set, as the changes are
    // still unsaved.
    QVERIFY(Graficos->modificado);
  }

  // A picture's name under either "save as" writes the current graph as that picture, in the
  // format its extension names, and leaves the collection's file as it was.
  void unNombreDeImagenGuardaElGraficoComoEsaImagen() {
    // comienzo holds the first bytes expected in the written file; delPrograma chooses the main
    // window's item over the graph window's own command.
    struct Caso {
      const char* nombre;
      QByteArray comienzo;
      bool delPrograma;
    };
    // Both commands meet a raster and another format, and "JPG" in capitals checks that the
    // extension's case doesn't matter.
    const Caso casos[] = {
        {"cosecha.png", QByteArray("\x89PNG"), false},
        {"cosecha.JPG", QByteArray("\xFF\xD8\xFF"), true},
        {"cosecha.jpeg", QByteArray("\xFF\xD8\xFF"), false},
        {"cosecha.svg", QByteArray("<?xml"), true},
    };
    for (const Caso& c : casos) {
      // A fresh scene for each case keeps the request count at 1 and the message list empty.
      EscenaDeVentana e;
      AgregarGrafico("a");
      AgregarGrafico("b");
      e.Mostrar(1);
      Graficos->filename = e.Archivo("coleccion.CGB");
      const std::string imagen = e.Archivo(c.nombre);
      e.ui.ui.archivos.push_back(imagen);
      if (c.delPrograma)
        e.w.ItemGraficosGuardarClick("ItemGuardarGraficoComo");
      else
        e.w.ItemGuardarComoClick();
      QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
      // The graph files stay the dialog's default.
      QCOMPARE(e.ui.ui.pedidos[0].filtro, std::string("Gráficos (*.CGB) (*.CGB)"));
      const QByteArray escrito = Contenido(imagen);
      // This check must pass first: an empty or missing file would also satisfy the "does not
      // contain" check after it.
      QVERIFY2(escrito.startsWith(c.comienzo), c.nombre);
      QVERIFY2(!escrito.contains("@@CorvaGraph@@"), c.nombre);
      QCOMPARE(Graficos->filename, e.Archivo("coleccion.CGB"));
      QVERIFY(!QFile::exists(QString::fromStdString(e.Archivo("coleccion.CGB"))));
      QCOMPARE(e.w.TabSet->currentIndex(), 1);
      QVERIFY(e.ui.ui.mensajes.empty());
    }
  }

  void abrirAgregaLosMismosGraficosYMuestraElUltimo() {
    EscenaDeVentana e;
    AgregarGrafico("a", 4);
    AgregarGrafico("b", 2);
    const std::string archivo = e.Archivo("ida.cgb");
    // Saving directly on the collection opens no dialog, so the single request counted below
    // belongs to the open command.
    Graficos->filename = archivo;
    Graficos->guardar();

    e.ui.ui.archivos.push_back(archivo);
    e.w.ItemCargarClick();
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
    QVERIFY(!e.ui.ui.pedidos[0].guardar);
    QCOMPARE(e.ui.ui.pedidos[0].filtro, std::string("CorvaGraf (*.cgb) (*.cgb)"));
    // The file's two graphs are appended to the two already there: 0 and 1 are the originals, 2
    // and 3 their copies, and the last copy becomes current.
    QCOMPARE(Graficos->Count(), 4);
    QCOMPARE(e.w.TabSet->count(), 4);
    QCOMPARE(e.w.TabSet->currentIndex(), 3);
    QCOMPARE(G, Graficos->GetGrafico(3));
    // The same graphs: titles, series and points.
    for (int i = 0; i < 2; ++i)
      QCOMPARE(Resumen(*Graficos->GetGrafico(i + 2)), Resumen(*Graficos->GetGrafico(i)));
    // Guards the comparison above: if Resumen gave the same text for every graph, the loop would
    // pass without proving anything.
    QVERIFY(Resumen(*Graficos->GetGrafico(2)) != Resumen(*Graficos->GetGrafico(3)));
    QVERIFY(e.ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::graph_window_files_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_files_widget_test::GraphWindowFilesTest)
#include "graph_window_files_widget_test.moc"
