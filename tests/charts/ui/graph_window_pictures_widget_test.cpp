// The graph window's pictures and printing: the export dialog's proposal and filters, the
// enlargement around the writers (the graph back at its size, its undo list untouched, on
// every path), exporting every tab, the four copies, and one print to a PDF file.
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QTabBar>
#include <stdexcept>

#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_printing.h"
#include "charts/ui/graph_window.h"
#include "core/color.h"
#include "core/ui/my_edit.h"
#include "tests/charts/ui/graph_window_scene.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/widget_tests.h"

namespace corvana::graph_window_pictures_widget_test {

namespace {

using prueba::AgregarGrafico;
using prueba::EscenaDeVentana;
using prueba::GraficoContado;

// What stays the same across an export or a JPEG copy: the graph's surface, scale and
// picture, and its undo snapshots.
struct EstadoDelGrafico {
  // Everything except the image is read through the global G, so a tab must have been shown first
  // and its graph needs at least one series. The count comes from a static_cast that holds only
  // for graphs made by AgregarGrafico. The image is a deep copy, so painting on Image1 later
  // cannot change a state already taken.
  explicit EstadoDelGrafico(const TGraphForm& w)
      : lienzo(G->ElLienzo),
        escala(G->Fescala),
        tamanio(G->getSerie(0)->FSize),
        imagen(w.Image1->Imagen().copy()),
        instantaneas(static_cast<GraficoContado*>(G)->instantaneas),
        deshacer(G->listaundofiles) {}
  // The surface is compared as a pointer and the image by its pixels. The snapshot count and the
  // list of undo files are both kept, because a snapshot taken and then dropped from the list
  // would still show in the count.
  friend bool operator==(const EstadoDelGrafico&, const EstadoDelGrafico&) = default;
  TLienzo* lienzo;
  int escala;
  int tamanio;
  QImage imagen;
  int instantaneas;
  std::vector<std::string> deshacer;
};

// A file that cannot be opened gives an empty array, so a contains check on the result fails
// instead of reading a bad file.
QByteArray Contenido(const QString& archivo) {
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// The window whose text commit is recorded.
class VentanaQueConfirma final : public TGraphForm {
 public:
  // The base commit is not run: the call is counted and the field let go of its object, so the
  // graph's title stays as it was.
  void EdComodinExit() override {
    ++confirmaciones;
    Edcomodin->Fobject = nullptr;
  }
  int confirmaciones = 0;
};

}  // namespace

class GraphWindowPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  // Twelve graphs give tab indexes of one and two digits. The proposed name carries the index
  // twice, padded to two digits and then plain: tab 2 gives "_02_ 2 " and tab 11 gives "_11_ 11 ".
  void laExportacionProponeElNombreYElFiltroDelFormato() {
    EscenaDeVentana e;
    for (int i = 0; i < 12; ++i) AgregarGrafico("g" + std::to_string(i));
    struct Caso {
      const char* orden;
      int pestana;
      std::string nombre, filtro, extension;
    };
    const Caso casos[] = {
        {"png", 2, "Gráficos ( 357 x 353 Pixeles)_02_ 2 .png", "png,emf (*.png)", "png"},
        {"png", 11, "Gráficos ( 357 x 353 Pixeles)_11_ 11 .png", "png,emf (*.png)", "png"},
        {"jpg", 2, "Gráficos ( 357 x 353 Pixeles)_02_ 2 .jpg", "jpg,jpeg (*jpg *jpeg)", "jpg"},
        {"emf", 11, "Gráficos ( 357 x 353 Pixeles)_11_ 11 .svg", "svg (*.svg)", "svg"},
    };
    for (const Caso& c : casos) {
      e.Mostrar(c.pestana);
      // The proposed name begins with the window's caption. Setting it after the tab is shown
      // fixes the expected text whatever size the window really has.
      e.w.setWindowTitle(QStringLiteral("Gráficos ( 357 x 353 Pixeles)"));
      const EstadoDelGrafico antes(e.w);
      // Requests pile up in the recorder, so they are cleared each round; otherwise index 0 would
      // still be the first case's dialog.
      e.ui.ui.pedidos.clear();
      // No path is queued in archivos, and the recorded dialog therefore answers as if the user
      // had cancelled.
      e.w.GuardarGraficoComo(c.orden, 4);
      QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
      const PedidoDeArchivo& p = e.ui.ui.pedidos[0];
      QVERIFY(p.guardar);
      QCOMPARE(p.nombrePropuesto, c.nombre);
      QCOMPARE(p.filtro, c.filtro);
      QCOMPARE(p.extensionPorDefecto, c.extension);
      // Cancelled: nothing drawn, nothing written.
      QVERIFY(EstadoDelGrafico(e.w) == antes);
    }
    // An invalid temporary folder has an empty path, which QDir takes as the current directory, so
    // validity is checked before emptiness.
    QVERIFY(e.carpeta.isValid());
    QVERIFY(QDir(e.carpeta.path()).isEmpty());
  }

  // The picture is drawn at four times the size onto the hidden picture, sized to the window
  // and three more pictures each way, written under the format's extension; afterwards the
  // graph shows as before, with no undo snapshot taken.
  void exportarAmpliaEscribeYVuelveAlTamanio() {
    EscenaDeVentana e;
    AgregarGrafico("a", 20);
    e.Mostrar(0);
    const TRect marco = e.w.MarcoDeVentana();
    // The window plus three pictures is the same as four pictures plus the window's own border.
    // With a 353 x 392 window and a 313 x 313 picture it gives 353 + 939 = 1292 by 392 + 939 =
    // 1331.
    const QSize esperado(marco.Right - marco.Left + 3 * e.w.Image1->width(),
                         marco.Bottom - marco.Top + 3 * e.w.Image1->height());
    struct Caso {
      const char* orden;
      const char* elegido;
      const char* escrito;
    };
    // The order decides the format and the chosen extension is replaced when it differs:
    // "dos.jpeg" under the png order is written as "dos.png", and the emf order writes an SVG
    // file.
    const Caso casos[] = {
        {"png", "uno.png", "uno.png"},
        {"png", "dos.jpeg", "dos.png"},
        {"jpg", "tres.png", "tres.jpg"},
        {"emf", "cuatro.emf", "cuatro.svg"},
    };
    for (const Caso& c : casos) {
      // The state is taken anew each round, so each export is compared with the graph just before
      // it and a failure points at its own format.
      const EstadoDelGrafico antes(e.w);
      e.ui.ui.archivos.push_back(e.Archivo(c.elegido));
      e.w.GuardarGraficoComo(c.orden, 4);
      const QString escrito = QString::fromStdString(e.Archivo(c.escrito));
      QVERIFY2(QFile::exists(escrito), c.escrito);
      if (std::string(c.orden) == "emf") {
        QVERIFY(Contenido(escrito).contains("<svg"));
        // SVG is text, so its size is looked for in the viewBox; a 1292 x 1331 picture must
        // contain viewBox="0 0 1292 1331".
        QVERIFY(Contenido(escrito).contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                                .arg(esperado.width())
                                                .arg(esperado.height())
                                                .toUtf8()));
      } else {
        // The size is read back from the file itself. An unreadable picture gives an invalid size,
        // so this also fails on a damaged file.
        QCOMPARE(QImageReader(escrito).size(), esperado);
      }
      QVERIFY2(EstadoDelGrafico(e.w) == antes, c.escrito);
      // Equality with the earlier state only proves that the surface did not change; this proves
      // that it is the visible picture and not the hidden one used for the export.
      QCOMPARE(G->ElLienzo, static_cast<TLienzo*>(e.w.Image1));
    }
    QVERIFY(e.ui.ui.mensajes.empty());
  }

  void unaImagenQueNoSeEscribeSeInformaYElGraficoVuelve() {
    EscenaDeVentana e;
    AgregarGrafico("a", 20);
    e.Mostrar(0);
    const EstadoDelGrafico antes(e.w);
    // Neither "no" nor "no/hay" exists in the scratch folder, so the file cannot be created and
    // the export takes its failure path: one error message and the graph restored.
    e.ui.ui.archivos.push_back(e.Archivo("no/hay/carpeta.png"));
    e.w.GuardarGraficoComo("png", 4);
    QCOMPARE(e.ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(e.ui.ui.mensajes[0].tipo, TipoMensaje::Error);
    QVERIFY(EstadoDelGrafico(e.w) == antes);
  }

  void todosExportaCadaPestanaYVuelveALaRecordada() {
    EscenaDeVentana e;
    for (const char* t : {"a", "b", "c"}) AgregarGrafico(t);
    e.Mostrar(1);
    e.w.setWindowTitle(QStringLiteral("G"));
    // Answers are used in the order of the tabs. The missing one in the middle cancels tab 1 only:
    // tab 2 must still be asked for and written, which gives three dialogs but two files.
    e.ui.ui.archivos = {e.Archivo("p0.png"), std::nullopt, e.Archivo("p2.png")};
    e.w.GuardarTodosComo("png");
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{3});
    // arg replaces both %1 marks with the index, so the last tab must contain "_02_ 2 .png".
    for (int i = 0; i < 3; ++i)
      QVERIFY(QString::fromStdString(e.ui.ui.pedidos[i].nombrePropuesto)
                  .contains(QStringLiteral("_0%1_ %1 .png").arg(i)));
    QVERIFY(QFile::exists(QString::fromStdString(e.Archivo("p0.png"))));
    QVERIFY(QFile::exists(QString::fromStdString(e.Archivo("p2.png"))));
    QCOMPARE(QDir(e.carpeta.path()).entryList(QDir::Files).size(), 2);
    // The tab bar and the global G are checked apart, since the export moves through all tabs and
    // both have to come back to tab 1.
    QCOMPARE(e.w.TabSet->currentIndex(), 1);
    QCOMPARE(G, Graficos->GetGrafico(1));
  }

  void copiarEligeLaFormaPorElDibujo() {
    EscenaDeVentana e;
    AgregarGrafico("a", 10);
    e.Mostrar(0);
    const QSize picture = e.w.Image1->size();

    e.w.ItemGraficosCopiarClick();
    QCOMPARE(e.portapapeles.tipoDeDatos, std::string("image/svg+xml"));
    // The vector copy is not enlarged: its image has the size of the picture on the window.
    QCOMPARE(e.portapapeles.imagen.size(), picture);

    // Drawn through the translucent road: the enlarged JPEG, then the graph as before.
    G->ContieneLlamadasaD2D = true;
    const EstadoDelGrafico antes(e.w);
    e.w.ItemGraficosCopiarClick();
    QCOMPARE(e.portapapeles.tipoDeDatos, std::string("image/jpeg"));
    // FF D8 opens every JPEG stream, so the bytes on the clipboard are checked and not just the
    // type they are labelled with.
    QVERIFY(e.portapapeles.datos.starts_with("\xFF\xD8"));
    // The enlarged width is the window plus three pictures, hence strictly more than three: 1292
    // against 939 for a picture 313 wide.
    QVERIFY(e.portapapeles.imagen.width() > 3 * picture.width());
    QVERIFY(EstadoDelGrafico(e.w) == antes);

    // A picture drawn by R goes as the picture shown.
    e.w.TabSetClick();
    // The kind is changed after the redraw, so Image1 still shows the scatter points and only the
    // copy's choice of form sees an R graph.
    G->getSerie(0)->FTipo = stRgraph;
    e.w.ItemGraficosCopiarClick();
    QCOMPARE(e.portapapeles.tipoDeDatos, std::string("image/bmp"));
    QCOMPARE(e.portapapeles.imagen, e.w.Image1->Imagen());
    QVERIFY(e.ui.ui.mensajes.empty());
  }

  void copiarComoBmpJpgYConFondoTransparente() {
    EscenaDeVentana e;
    AgregarGrafico("a", 10);
    e.Mostrar(0);
    // The colour needs a redraw before Image1 shows it, and the BMP copy is compared with Image1
    // pixel by pixel.
    G->FColor = clTeal;
    e.w.TabSetClick();

    e.w.CopiarComoBMPClick();
    QCOMPARE(e.portapapeles.tipoDeDatos, std::string("image/bmp"));
    QVERIFY(e.portapapeles.datos.starts_with("BM"));
    QCOMPARE(e.portapapeles.imagen, e.w.Image1->Imagen());

    const EstadoDelGrafico antes(e.w);
    e.w.CopiarComoJPGClick();
    QCOMPARE(e.portapapeles.tipoDeDatos, std::string("image/jpeg"));
    QVERIFY(e.portapapeles.imagen.width() > 3 * e.w.Image1->width());
    QVERIFY(EstadoDelGrafico(e.w) == antes);

    e.w.ItemGraficosCopiarClick();
    // The ordinary copy serves as the control: its corner pixel is opaque, so the zero alpha found
    // after the next command comes from that command and not from how the picture is read.
    QCOMPARE(qAlpha(e.portapapeles.imagen.pixel(0, 0)), 255);
    e.w.CopiarConFondoTransparenteClick();
    QCOMPARE(e.portapapeles.tipoDeDatos, std::string("image/svg+xml"));
    QCOMPARE(qAlpha(e.portapapeles.imagen.pixel(0, 0)), 0);
    // The background is transparent only in the copy; the graph must keep its own colour
    // afterwards.
    QCOMPARE(G->FColor, clTeal);
  }

  // Every copy and export commits the text under edit first.
  void cadaImagenConfirmaElTextoEnEdicion() {
    // The scene is built by hand because the window has to be a VentanaQueConfirma. Locals are
    // destroyed in reverse order, so the window goes first, while the collection and the recorders
    // still exist.
    prueba::UiDePrueba ui;
    prueba::PortapapelesDePrueba portapapeles;
    prueba::CarpetaDeTrabajoDePrueba trabajo;
    prueba::ColeccionDeGraficosVacia coleccion;
    QTemporaryDir carpeta;
    VentanaQueConfirma w;
    w.leerPuntosPorPulgada = [] { return 96.0; };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    AgregarGrafico("a");
    w.TabSetClick();
    const std::function<void()> ordenes[] = {
        [&] { w.ItemGraficosCopiarClick(); },
        [&] { w.CopiarComoBMPClick(); },
        [&] { w.CopiarComoJPGClick(); },
        [&] { w.CopiarConFondoTransparenteClick(); },
        [&] {
          // Each run of the export uses up one answer, so the order queues its own path.
          ui.ui.archivos.push_back(carpeta.filePath(QStringLiteral("x.png")).toStdString());
          w.GuardarGraficoComo("png", 4);
        },
    };
    for (const auto& orden : ordenes) {
      // Pending events run before the edit is set up, so a commit or a re-layout left over from
      // showing the window is not counted against the order under test.
      QCoreApplication::processEvents();
      // The title stands for a text under edit; no typing is needed, as the commit itself is
      // replaced.
      w.Edcomodin->Fobject = G->Titulo.get();
      w.confirmaciones = 0;
      orden();
      QCOMPARE(w.confirmaciones, 1);
    }
  }

  // The popup's items reach these commands (the popup is built beside the window).
  void losItemsDelMenuLleganALasOrdenes() {
    EscenaDeVentana e;
    AgregarGrafico("a");
    e.Mostrar(0);
    struct Caso {
      const char* item;
      std::string filtro;  // the dialog the item opens; empty: a copy
      std::string tipoCopiado;
    };
    const Caso casos[] = {
        {"ItemCopiar", "", "image/svg+xml"},
        {"ItemCopiarConFondoTransparente", "", "image/svg+xml"},
        {"ItemCopiarComoJPG", "", "image/jpeg"},
        {"ItemCopiarComoBMP", "", "image/bmp"},
        {"ItemPNGActual", "png,emf (*.png)", ""},
        {"ItemJPGActual", "jpg,jpeg (*jpg *jpeg)", ""},
        {"ItemEMFActual", "svg (*.svg)", ""},
        {"ItemPNGTodos", "png,emf (*.png)", ""},
        {"ItemGuardarGrafico", "Gráficos (*.CGB) (*.CGB)", ""},
        {"ItemGuardarComo", "Gráficos (*.CGB) (*.CGB)", ""},
        {"ItemAbrirGrafico", "CorvaGraf (*.cgb) (*.cgb)", ""},
    };
    for (const Caso& c : casos) {
      auto* accion = e.w.findChild<QAction*>(QString::fromLatin1(c.item));
      QVERIFY2(accion, c.item);
      // Both records are cleared because neighbouring rows can expect the same value: the first
      // two copies are both SVG, and the second would pass without copying anything.
      e.ui.ui.pedidos.clear();
      e.portapapeles.tipoDeDatos.clear();
      accion->trigger();
      if (c.filtro.empty()) {
        QCOMPARE(e.portapapeles.tipoDeDatos, c.tipoCopiado);
      } else {
        QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
        QCOMPARE(e.ui.ui.pedidos[0].filtro, c.filtro);
      }
    }
  }

  void imprimirAUnPdf() {
    EscenaDeVentana e;
    AgregarGrafico("a", 10);
    e.Mostrar(0);
    const QString pdf = e.carpeta.filePath(QStringLiteral("grafico.pdf"));
    int elecciones = 0;
    // This hook takes the place of the print dialog. It sets up the printer it is given, and its
    // result says whether to go on: true prints, false cancels.
    e.w.elegirImpresora = [&](QPrinter& impresora) {
      ++elecciones;
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(pdf);
      return true;
    };
    e.w.ItemImprimirClick();
    QCOMPARE(elecciones, 1);
    QCOMPARE(prueba::PaginasDePdf(pdf.toStdString()), 1);
    QVERIFY(e.ui.ui.mensajes.empty());

    // Cancelled in the dialog: nothing printed.
    QFile::remove(pdf);
    e.w.elegirImpresora = [](QPrinter&) { return false; };
    e.w.ItemImprimirClick();
    QVERIFY(!QFile::exists(pdf));
  }

  // 600 printer pixels per inch from a 96 one: the picture scaled by 6, not 6.25, and the
  // document ended although the drawing fails.
  void laImpresionEscalaEnEnterosYTerminaSiElDibujoFalla() {
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("falla.pdf"));
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(pdf);
    impresora.setResolution(600);
    QRect marco;
    bool lanzada = false;
    try {
      ImprimirImagen(impresora, QSize(400, 300), 96, [&](QPainter& lienzo, const QRect& r) {
        marco = r;
        // Something is painted before the failure so that the page has content when the document
        // is ended.
        lienzo.fillRect(r, Qt::black);
        throw std::runtime_error("dibujo");
      });
    } catch (const std::runtime_error&) {
      lanzada = true;
    }
    // The exception must still reach the caller: ending the document may not swallow it.
    QVERIFY(lanzada);
    // 600 / 96 is 6.25, cut to 6, so 400 x 300 becomes 2400 x 1800.
    QCOMPARE(marco.size(), QSize(2400, 1800));
    // The picture is centred but kept at least 50 pixels from the left edge. A page 4800 wide
    // gives (4800 - 2400) / 2 = 1200; one 2450 wide would give 25, raised to 50.
    QCOMPARE(marco.left(), std::max((impresora.width() - 2400) / 2, 50));
    // A printer left active would mean that the document was never ended, and the PDF read next
    // would be incomplete.
    QVERIFY(impresora.printerState() != QPrinter::Active);
    QCOMPARE(prueba::PaginasDePdf(pdf.toStdString()), 1);
  }
};

}  // namespace corvana::graph_window_pictures_widget_test

CORVANA_WIDGET_TEST(corvana::graph_window_pictures_widget_test::GraphWindowPicturesTest)
#include "graph_window_pictures_widget_test.moc"
