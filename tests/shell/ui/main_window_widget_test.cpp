/*
 * Checks the main window from program start to destruction: start arguments, the start screen, the
 * roads by which files open, the hand-over from a second start, edit commands, menus, recent files
 * and closing. Most tests build an Escenario and read the diary in which the window doubles record
 * their calls. Tests of the start itself mostly build a TCorvaMainForm by hand, because files and
 * hooks must be in place before its constructor runs. They wait for FUnaVez to turn false before
 * acting, since the first showing is still under way until then.
 */
#include <QtNetwork/QLocalSocket>
#include <QtTest/QtTest>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <memory>
#include <string>
#include <tuple>

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/platform/instance_handover.h"
#include "core/platform/r_installation.h"
#include "core/platform/text_file.h"
#include "core/platform/user.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/startup.h"
#include "r/ui/r_menu.h"
#include "shell/status_cell.h"
#include "shell/ui/main_window.h"
#include "tests/shell/ui/main_window_scenario.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::main_window_widget_test {

using prueba::DatosDePrueba;
using prueba::RegistroDePrueba;

namespace {

bool Contiene(const prueba::Diario& diario, const std::string& linea) {
  return std::find(diario.begin(), diario.end(), linea) != diario.end();
}

// Texts of the menu's actions from index `desde` to the end. The result is empty when the menu has
// no action at that index.
std::vector<std::string> TitulosDespuesDe(QMenu* menu, int desde) {
  std::vector<std::string> titulos;
  const QList<QAction*> acciones = menu->actions();
  for (qsizetype i = desde; i < acciones.size(); ++i)
    titulos.push_back(acciones[i]->text().toStdString());
  return titulos;
}

// Records the order in which the start screen shows and R is detected.
class VigiaDePantalla : public QObject {
 public:
  // Keeps a reference to the caller's list, so the screen and the R hook write into one sequence
  // and their order can be compared.
  explicit VigiaDePantalla(std::vector<std::string>& orden) : orden_(orden) {}
  int intervalo = -1;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // The filter sits on the application and sees the events of its objects, so the object name
    // picks out the start screen.
    if (evento->type() == QEvent::Show && objeto->objectName() == QLatin1String("StartUpScreen")) {
      orden_.push_back("pantalla");
      // Read at the moment of showing, so the real duration is known even when the screen is
      // closed early. Without a timer, `intervalo` stays -1.
      if (auto* timer = objeto->findChild<QTimer*>(QStringLiteral("Timer")))
        intervalo = timer->interval();
    }
    // Lets the event go on to its receiver; the filter only watches.
    return false;
  }

 private:
  std::vector<std::string>& orden_;
};

// Runs `hacer` once the first showing has ended (it may run inside the start screen's own
// loop, so nothing may wait for it there).
template <class F>
void AlTerminarPresentacion(TCorvaMainForm& ventana, F hacer) {
  // Owned by the window, which is also the connection's context, so no tick can arrive after the
  // window has gone.
  auto* vigia = new QTimer(&ventana);
  QObject::connect(vigia, &QTimer::timeout, &ventana, [&ventana, vigia, hacer] {
    if (ventana.FUnaVez) return;
    // Stopped first, so that an event loop turned inside `hacer` cannot run it a second time.
    vigia->stop();
    hacer();
  });
  vigia->start(5);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithoutArgumentMaximisedWithItsStatusCell() {
    prueba::CarpetasDePrueba carpetas;
    prueba::UiDePrueba ui;
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    PasosDeArranque pasos;
    QString titulo, panel;
    bool maximizada = false;
    pasos.ejecutarVentanaPrincipal = [&](const std::string& archivo) {
      TCorvaMainForm ventana(archivo);
      ventana.show();
      AlTerminarPresentacion(ventana, [&] {
        // Copied out here because the window is a local of the step and is gone when
        // ArrancarPrograma returns.
        titulo = ventana.windowTitle();
        maximizada = ventana.isMaximized();
        panel = ventana.findChild<QLabel*>(QStringLiteral("Panel1"))->text();
        ventana.close();
        // Ends exec() with 0, the value the step returns and ArrancarPrograma is expected to pass
        // on.
        QCoreApplication::quit();
      });
      return QCoreApplication::exec();
    };
    QCOMPARE(ArrancarPrograma({}, pasos), 0);
    QCOMPARE(titulo, QStringLiteral("Corvana"));
    QVERIFY(maximizada);
    // Rights and the presence of R depend on the machine, so the expected text is built from the
    // same queries. An administrator with R installed gives "A-R Port = disabled/IR".
    const QString tipo = verificaRinstalado() ? QStringLiteral("IR") : QStringLiteral("LR");
    const QString derechos = IsWindowsAdministrator() ? QStringLiteral("A") : QStringLiteral("U");
    QCOMPARE(panel, derechos + QStringLiteral("-R Port = disabled/") + tipo);
    QVERIFY(fs::EsCarpeta(RutaMisPreferencias));
    QVERIFY(fs::EsCarpeta(RUTATEMPORAL));
  }

  // The status cell keeps its 120 pixels at least and widens to its whole text: the R port
  // and the R kind stay readable.
  void theStatusCellShowsItsWholeText() {
    Escenario e;
    e.EsperarPresentacion();
    auto* panel = e.ventana->findChild<QLabel*>(QStringLiteral("Panel1"));
    QWidget* barra = e.ventana->findChild<QWidget*>(QStringLiteral("Panel3"));
    QVERIFY(panel && barra);
    // Three texts of different length, from one without a port to one with a five-digit port.
    for (const auto& [administrador, conector, puerto] :
         {std::tuple{true, true, "8080"}, std::tuple{false, false, ""},
          std::tuple{true, true, "65535"}}) {
      const std::string texto = TextoDelPanelDeEstado(administrador, conector, puerto, "IR");
      panel->setText(QString::fromStdString(texto));
      // Applies the new size hint at once; otherwise the widths below would be those of the
      // previous text until the event loop ran.
      barra->layout()->activate();
      QVERIFY2(panel->contentsRect().width() >=
                   panel->fontMetrics().horizontalAdvance(panel->text()),
               texto.c_str());
      QVERIFY(panel->width() >= 120);
    }
  }

  void startsWithATableArgumentAndOpensIt() {
    RegistroDePrueba registro;
    prueba::CarpetasDePrueba carpetas;
    prueba::UiDePrueba ui;
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    const std::string archivo = carpetas.Escribir("tabla.cdb2", "x");
    PasosDeArranque pasos;
    // Starts at -1, so a callback that never ran cannot be mistaken for a window without children.
    int hijas = -1;
    pasos.ejecutarVentanaPrincipal = [&](const std::string& a) {
      TCorvaMainForm ventana(a);
      ventana.show();
      AlTerminarPresentacion(ventana, [&] {
        hijas = static_cast<int>(ventana.Hijas().size());
        ventana.close();
        QCoreApplication::quit();
      });
      return QCoreApplication::exec();
    };
    QCOMPARE(ArrancarPrograma({archivo}, pasos), 0);
    QCOMPARE(hijas, 1);
    QVERIFY(Contiene(registro.diario, "datos1:AbrirTabla " + archivo));
  }

  void startScreenAndRDetectionOrder_data() {
    QTest::addColumn<bool>("conArchivo");
    QTest::addColumn<QString>("orden");
    QTest::addColumn<int>("intervalo");
    QTest::newRow("with a file") << true << "pantalla,R" << 1000;
    QTest::newRow("without a file") << false << "R,pantalla" << 3200;
  }
  // Runs the first showing with its real durations and compares the joined sequence of events.
  // With a file the screen comes before R and lasts 1000 ms; without one R is looked for first and
  // the screen lasts 3200 ms.
  void startScreenAndRDetectionOrder() {
    QFETCH(bool, conArchivo);
    QFETCH(QString, orden);
    QFETCH(int, intervalo);
    prueba::CarpetasDePrueba carpetas;
    prueba::UiDePrueba ui;
    RegistroDePrueba registro;
    InicializarModulo();
    InicializarAplicacion("Corvana");
    std::vector<std::string> pasos;
    // Replaces the detection of R with a note in the shared list. It is set before the window is
    // built, so no detection is missed.
    RegistroDeVentanas().ActivarR = [&] {
      pasos.push_back("R");
      return false;
    };
    VigiaDePantalla vigia(pasos);
    qApp->installEventFilter(&vigia);
    // The real durations, ended at once by a key as the user may.
    TCorvaMainForm::DuracionDePantallaInicialFija.reset();
    // Looks for a visible start screen every 5 ms and presses space on it, so the test need not
    // wait out the 1000 or 3200 ms.
    QTimer cerrador;
    connect(&cerrador, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("StartUpScreen") && w->isVisible())
          QTest::keyClick(w, Qt::Key_Space);
    });
    cerrador.start(5);
    {
      // The inner block destroys the window while the filter, the hook's list and the closing
      // timer still exist.
      TCorvaMainForm ventana(conArchivo ? carpetas.Ruta("a.txt") : std::string());
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
    }
    qApp->removeEventFilter(&vigia);
    // The value is static and outlives this test, so it is set back to the 0 the other tests use.
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    std::string unido;
    // Joins the steps with commas, so {"R", "pantalla"} becomes "R,pantalla". A second showing or
    // a second detection would lengthen the text and fail the comparison.
    for (const std::string& p : pasos) unido += (unido.empty() ? "" : ",") + p;
    QCOMPARE(QString::fromStdString(unido), orden);
    QCOMPARE(vigia.intervalo, intervalo);
  }

  void openingATableAlreadyOpenBringsItForward() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    e.ventana->AbrirTabla(std::string("/d/dos.cdb2"));
    e.registro.diario.clear();
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    QCOMPARE(e.ventana->Hijas().size(), std::size_t{2});
    // The whole diary is compared: a second "AbrirTabla" line would mean that the table had been
    // read again.
    QCOMPARE(e.registro.diario, (prueba::Diario{"datos1:ActualizarBarraEstado"}));
    QCOMPARE(e.ventana->Datos, e.registro.datos[0]);
    QCOMPARE(e.ventana->HijaActiva(), e.registro.datos[0]);
  }

  // The window acts as the analyses' link to the program for as long as it lives: it is the
  // registered link after construction, and destroying it leaves none.
  void analysisFrameHandsResultsToTheOutputWindow() {
    Escenario e;
    e.EsperarPresentacion();
    QCOMPARE(VentanaPrincipalDeAnalisis(),
             static_cast<EnlaceConVentanaPrincipal*>(e.ventana.get()));
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    QCOMPARE(e.ventana->Datos, e.registro.datos[0]);

    auto resultado = std::make_unique<TResultado>();
    resultado->Title("Medidas resumen");
    e.ventana->AgregarResultado(resultado, "MR");
    // The call takes the document over and leaves the caller's pointer empty.
    QVERIFY(!resultado);
    QVERIFY(e.registro.salida != nullptr);
    QVERIFY(Contiene(e.registro.diario, "salida:Agregar MR"));
    QCOMPARE(e.registro.salida->resultados.at(0)->GetItem(1), std::string("Medidas resumen"));
    e.ventana.reset();
    QVERIFY(VentanaPrincipalDeAnalisis() == nullptr);
  }

  // A missing name and an empty name both ask for a new table, and a new table counts as edited
  // from the start. The second request must not reuse the first window, although both have the
  // same name.
  void twoNewTablesGiveTwoWindowsMarkedEdited() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::nullopt);
    e.ventana->AbrirTabla(std::string());
    QCOMPARE(e.ventana->Hijas().size(), std::size_t{2});
    for (DatosDePrueba* d : e.registro.datos) {
      QCOMPARE(d->archivo, std::string("Nueva tabla"));
      QVERIFY(d->LaTabla()->FEditada);
      QVERIFY(d->activaciones > 0);
    }
    // Read without emitting the menu's aboutToShow, so opening the tables must already have
    // enabled the items.
    for (const char* item : {"ItemGuardarTabla", "ItemGuardarTablaComo", "ItemCerrarTabla"})
      QVERIFY(e.ventana->findChild<QAction*>(QLatin1String(item))->isEnabled());
  }

  void openResults_data() {
    QTest::addColumn<int>("resultado");
    QTest::addColumn<bool>("importada");
    QTest::addColumn<int>("hijas");
    QTest::addColumn<QStringList>("mensajes");
    QTest::addColumn<bool>("editada");
    QTest::newRow("opened, own type") << 1 << false << 1 << QStringList{} << false;
    // An imported table counts as edited as soon as it opens, unlike one of the program's own
    // type.
    QTest::newRow("opened, imported") << 1 << true << 1 << QStringList{} << true;
    QTest::newRow("cancelled") << 2 << false << 0 << QStringList{} << false;
    QTest::newRow("failed") << 3 << false << 0
                            << QStringList{"La tabla \"/d/t.cdb2\" no pudo abrirse"} << false;
  }
  // Covers the outcomes a data window can report on opening. A cancelled opening leaves neither
  // window nor message, a failed one leaves only the message, and in both cases Datos stays null.
  void openResults() {
    QFETCH(int, resultado);
    QFETCH(bool, importada);
    QFETCH(int, hijas);
    QFETCH(QStringList, mensajes);
    QFETCH(bool, editada);
    Escenario e;
    e.EsperarPresentacion();
    // The hook sets the outcome on the double as it is created, so it must be in place before
    // AbrirTabla.
    e.registro.alCrearDatos = [&](DatosDePrueba& d) {
      d.resultado = resultado;
      d.importada = importada;
    };
    e.ventana->AbrirTabla(std::string("/d/t.cdb2"));
    QCOMPARE(static_cast<int>(e.ventana->Hijas().size()), hijas);
    QStringList vistos;
    for (const std::string& t : e.ui.ui.Textos()) vistos << QString::fromStdString(t);
    QCOMPARE(vistos, mensajes);
    // Only the rows that end with a child window have a table to look at.
    if (hijas == 1) QCOMPARE(e.registro.datos[0]->LaTabla()->FEditada, editada);
    if (hijas == 0) QVERIFY(e.ventana->Datos == nullptr);
  }

  void openingReturnsMaximisedChildrenToNormal() {
    Escenario e;
    e.EsperarPresentacion();
    // Gives the area one child to maximise before the table is opened.
    e.ventana->VerificarOutputForm();
    QMdiSubWindow* sub = e.ventana->AreaMDI()->subWindowList().front();
    sub->showMaximized();
    e.ventana->AbrirTabla(std::string("/d/t.cdb2"));
    QVERIFY(!sub->isMaximized());
  }

  // One file name through the four roads into the window its road chooses.
  void roadsByExtension_data() {
    // The road matters as much as the extension. A .cgb file given as an argument reaches
    // CargarArchivo, from the dialog it reaches AbrirGrafico, and dropped it is opened as a table.
    // An unknown extension is tried as a table when it is an argument but skipped when it comes
    // from the dialog. Rows such as .CXRES, .CGB and .R check that case does not matter.
    QTest::addColumn<QString>("camino");
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("argument .cgb") << "tipo"
                                   << "g.cgb"
                                   << "graficos:CargarArchivo /d/g.cgb";
    QTest::newRow("argument .CXRES") << "tipo"
                                     << "r.CXRES"
                                     << "salida:Cargar /d/r.CXRES";
    QTest::newRow("argument .r") << "tipo"
                                 << "s.r"
                                 << "R:CargarPrograma /d/s.r";
    QTest::newRow("argument .RData") << "tipo"
                                     << "w.RData"
                                     << "R:cargarEspacioDeTrabajo /d/w.RData";
    QTest::newRow("argument unknown") << "tipo"
                                      << "x.zzz"
                                      << "datos1:AbrirTabla /d/x.zzz";
    QTest::newRow("dialog .CGB") << "dialogo"
                                 << "g.CGB"
                                 << "graficos:AbrirGrafico /d/g.CGB";
    QTest::newRow("dialog .cxres") << "dialogo"
                                   << "r.cxres"
                                   << "salida:ActionCargarResultados /d/r.cxres";
    QTest::newRow("dialog .R") << "dialogo"
                               << "s.R"
                               << "R:CargarPrograma /d/s.R";
    QTest::newRow("dialog .csv") << "dialogo"
                                 << "t.csv"
                                 << "datos1:AbrirTabla /d/t.csv";
    // The same kind of file loads a workspace when given as an argument; from the dialog nothing
    // may open.
    QTest::newRow("dialog .rdata skipped") << "dialogo"
                                           << "w.rdata"
                                           << "";
    QTest::newRow("dialog unknown skipped") << "dialogo"
                                            << "x.zzz"
                                            << "";
    QTest::newRow("drop .cgb as table") << "soltar"
                                        << "g.cgb"
                                        << "datos1:AbrirTabla /d/g.cgb";
    QTest::newRow("hand-over .cgb") << "entrega"
                                    << "g.cgb"
                                    << "graficos:CargarArchivo /d/g.cgb";
    QTest::newRow("hand-over forward slashes") << "entrega"
                                               << "sub/t.cdb2"
                                               << "datos1:AbrirTabla /d/sub/t.cdb2";
  }
  void roadsByExtension() {
    QFETCH(QString, camino);
    QFETCH(QString, archivo);
    QFETCH(QString, esperado);
    Escenario e;
    e.EsperarPresentacion();
    const std::string nombre = "/d/" + archivo.toStdString();
    if (camino == "tipo") e.ventana->abrirtablapordobleclic(nombre);
    if (camino == "dialogo") e.ventana->AbrirArchivosElegidos({nombre});
    if (camino == "soltar") e.ventana->AbrirArchivosSoltados({nombre});
    if (camino == "entrega") {
      ArchivoDeTexto entrega;
      // Only the first line of the hand-over file names a file to open. The second is there to
      // show that it is ignored, since one load at most is expected.
      entrega.lineas = {nombre, "/otra/linea.cgb"};
      QVERIFY(EscribirArchivoDeTexto(ArchivoDeEntrega(), entrega));
      e.ventana->RecibirEntrega(MarcaDeArchivoEntregado);
    }
    // Keeps the calls that carry an absolute path, recognised by " /", and drops SetFileName,
    // which carries one without loading. "datos1:AbrirTabla /d/x.zzz" stays, while
    // "datos1:ActualizarBarraEstado" goes.
    prueba::Diario cargas;
    for (const std::string& l : e.registro.diario)
      if (l.find(" /") != std::string::npos && l.find("SetFileName") == std::string::npos)
        cargas.push_back(l);
    // An empty expectation becomes an empty list, so the skipped rows demand that no load happened
    // at all.
    const prueba::Diario esperadas =
        esperado.isEmpty() ? prueba::Diario{} : prueba::Diario{esperado.toStdString()};
    QCOMPARE(cargas, esperadas);
  }

  void openDialogHasItsFiltersAndSampleFolder() {
    Escenario e;
    e.EsperarPresentacion();
    // Points the program's folder at the scratch one, where the sample folder can be created for
    // the dialog to start in.
    DefaultPath = e.carpetas.Raiz();
    QVERIFY(fs::CrearCarpeta(DefaultPath + "Datos"));
    e.ventana->findChild<QAction*>(QStringLiteral("ItemAbrirDatosDePrueba"))->trigger();
    QCOMPARE(e.dialogos, 1);
    // Eleven filters, so index 10 below is the last one.
    QCOMPARE(e.filtros.size(), 11);
    QVERIFY(
        e.filtros[0].startsWith(QStringLiteral("Todos los archivos compatibles... (*.CDB *.CDB2")));
    QCOMPARE(e.filtros[10], QStringLiteral("Scripts de R(*.R) (*.r)"));
    QCOMPARE(QDir(QString::fromStdString(e.carpetaDelDialogo)).dirName(), QStringLiteral("Datos"));
    // The sample folder is asked for once; the next opening starts where the last table was.
    e.ventana->AbrirTabla(std::string("/tmp/t.cdb2"));
    e.ventana->findChild<QAction*>(QStringLiteral("ActionAbrir"))->trigger();
    QCOMPARE(e.carpetaDelDialogo, std::string("/tmp"));
  }

  void fileTypesAreRegisteredAtEveryStartAndTheirFailureIsSwallowed() {
    prueba::CarpetasDePrueba carpetas;
    prueba::UiDePrueba ui;
    RegistroDePrueba registro;
    InicializarModulo();
    InicializarAplicacion("Corvana");
    PrepararCarpetaTemporal();
    int registros = 0;
    // Set before the window is built, because the constructor is what calls it. The exception must
    // not leave the constructor.
    RegistroDeVentanas().registrarExtensiones = [&] {
      ++registros;
      throw ErrorCorvana("No se puede crear el archivo corvana.desktop");
    };
    TCorvaMainForm ventana{std::string()};
    QCOMPARE(registros, 1);
    // The window goes on to listen for second starts, and nothing is shown.
    QLocalSocket cliente;
    // A successful connection shows that the constructor went on past the exception and opened its
    // channel.
    cliente.connectToServer(QString::fromStdString(CanalDeEntrega()));
    QVERIFY(cliente.waitForConnected(1000));
    QVERIFY(ui.ui.mensajes.empty());
  }

  void handOverOverTheLocalSocket_data() {
    QTest::addColumn<int>("marca");
    QTest::addColumn<int>("hijas");
    QTest::newRow("marker 255 opens the file") << 255 << 1;
    QTest::newRow("other marker only restores") << 7 << 0;
  }
  void handOverOverTheLocalSocket() {
    QFETCH(int, marca);
    QFETCH(int, hijas);
    Escenario e;
    e.EsperarPresentacion();
    // Minimised so that the restoring, which both markers must cause, can be seen.
    e.ventana->showMinimized();
    ArchivoDeTexto entrega;
    entrega.lineas = {"/d/t.cdb2"};
    // The message carries only a number, and the path travels in this file, so the file has to be
    // written before the message is sent. With marker 7 it is there too, yet must not be opened.
    QVERIFY(EscribirArchivoDeTexto(ArchivoDeEntrega(), entrega));
    QLocalSocket cliente;
    cliente.connectToServer(QString::fromStdString(CanalDeEntrega()));
    QVERIFY(cliente.waitForConnected(1000));
    cliente.write(QByteArray::number(marca) + "\n");
    // The client lives in the same thread as the window, so the wait keeps turning the event loop
    // between short reads of 10 ms instead of blocking in one long read.
    QTRY_VERIFY(cliente.canReadLine() || cliente.waitForReadyRead(10));
    QCOMPARE(cliente.readLine(), QByteArray("0\n"));
    // Compared straight after the answer without retrying, so the file must be open by the time
    // "0" is sent.
    QCOMPARE(static_cast<int>(e.ventana->Hijas().size()), hijas);
    QVERIFY(!e.ventana->isMinimized());
  }

  void closingWalksChildrenLastToFirst_data() {
    QTest::addColumn<QList<bool>>("cancelan");
    QTest::addColumn<bool>("cerrada");
    QTest::addColumn<int>("quedan");
    QTest::addColumn<bool>("graficosEliminados");
    // The graph window and three data windows make four children. The walk closes datos3, then
    // datos2 refuses and ends it, which leaves the graph window, datos1 and datos2: three. When
    // nobody refuses, only the graph window remains.
    QTest::newRow("middle cancels") << QList<bool>{false, true, false} << false << 3 << false;
    QTest::newRow("none cancels") << QList<bool>{false, false, false} << true << 1 << true;
    QTest::newRow("no data windows") << QList<bool>{} << true << 1 << true;
  }
  void closingWalksChildrenLastToFirst() {
    QFETCH(QList<bool>, cancelan);
    QFETCH(bool, cerrada);
    QFETCH(int, quedan);
    QFETCH(bool, graficosEliminados);
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->abrirtablapordobleclic("/d/g.cgb");  // the graph window, first child
    for (int i = 0; i < cancelan.size(); ++i) {
      // Set anew for each table, so the double created in round i takes answer i; cancelan[1]
      // belongs to datos2.
      e.registro.alCrearDatos = [&, i](DatosDePrueba& d) { d.cancelarCierre = cancelan[i]; };
      e.ventana->AbrirTabla(std::string("/d/t") + std::to_string(i) + ".cdb2");
    }
    e.registro.diario.clear();
    QCOMPARE(e.ventana->close(), cerrada);
    // The graph window is not asked: it goes with the main window.
    QCOMPARE(static_cast<int>(e.ventana->Hijas().size()), quedan);
    QCOMPARE(Contiene(e.registro.diario, "graficos:EliminarTodos"), graficosEliminados);
    // The last window opened must be the first one asked.
    if (cancelan.size() == 3) QCOMPARE(e.registro.diario[0], std::string("datos3:ConsultarCierre"));
    // datos1 is last in the walk, so it may be asked only when no window before it refused.
    QVERIFY(!Contiene(e.registro.diario, "datos1:ConsultarCierre") || cerrada);
  }

  // An exception thrown while a child closes must stop the closing, show its text to the user and
  // leave both the main window and the child in place.
  void aFailureWhileClosingKeepsTheWindow() {
    Escenario e;
    e.EsperarPresentacion();
    e.registro.alCrearDatos = [](DatosDePrueba& d) { d.fallarAlCerrar = true; };
    e.ventana->AbrirTabla(std::string("/d/t.cdb2"));
    QVERIFY(!e.ventana->close());
    QCOMPARE(e.ventana->Hijas().size(), std::size_t{1});
    QCOMPARE(e.ui.ui.Textos(), (std::vector<std::string>{"falla al cerrar"}));
    // Lets the double close normally when the scenario is destroyed.
    e.registro.datos[0]->fallarAlCerrar = false;
  }

  void modifiedGraphCollectionIsOfferedForSavingBeforeTheGraphsGo() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->abrirtablapordobleclic("/d/g.cgb");
    e.registro.graficos->archivoColeccion = "/d/g.cgb";
    e.registro.graficos->modificada = true;
    // Answers are queued before the question is asked; this one says yes to saving.
    e.ui.ui.respuestas = {Respuesta::Si};
    e.registro.diario.clear();
    QVERIFY(e.ventana->close());
    QCOMPARE(e.ui.ui.preguntas,
             (std::vector<std::string>{
                 "El archivo gráfico /d/g.cgb han sido modificado, ¿lo quiere guardar?"}));
    // The order is the point: once the graphs have been removed there would be nothing left to
    // save.
    QCOMPARE(e.registro.diario, (prueba::Diario{"graficos:Guardar", "graficos:EliminarTodos"}));
  }

  void destructionSavesListsPreferencesAndStopsTheConnector() {
    auto e = std::make_unique<Escenario>();
    e->EsperarPresentacion();
    bool conectorCerrado = false;
    RegistroDeVentanas().cerrarConectorR = [&] { conectorCerrado = true; };
    // Seven entries against a limit of four: the saved list must hold r0 to r3, the front of the
    // list.
    for (int i = 0; i < 7; ++i)
      e->ventana->UltimosArchivosAbiertos().push_back("/d/r" + std::to_string(i) + ".cdb2");
    ActualizarPreferencias("prf_prueba", "1");
    // Copied beforehand so that the files are looked for in the folder that was in use while the
    // window lived.
    const std::string carpeta = RutaMisPreferencias;
    // Only the window is destroyed here. Its destructor has to write the lists and preferences and
    // stop the connector, without close() having been called.
    e->ventana.reset();
    QVERIFY(conectorCerrado);
    const auto recientes = LeerArchivoDeTexto(carpeta + "ultimosarchivos");
    QVERIFY(recientes);
    QCOMPARE(recientes->lineas.size(), std::size_t{4});
    QCOMPARE(recientes->lineas[0], std::string("/d/r0.cdb2"));
    QVERIFY(fs::Existe(carpeta + "colores"));
    const auto prefs = LeerArchivoDeTexto(carpeta + "preferencias.txt");
    QVERIFY(prefs);
    // Preferences are stored one per line as name=value. The position is left open because other
    // preferences may be there too.
    QVERIFY(std::find(prefs->lineas.begin(), prefs->lineas.end(), "prf_prueba=1") !=
            prefs->lineas.end());
  }

  void recentFilesListAtMostFourAfterTheSeparator() {
    prueba::CarpetasDePrueba carpetas;
    InicializarModulo();
    InicializarAplicacion("Corvana");
    ArchivoDeTexto lista;
    for (int i = 0; i < 7; ++i) lista.lineas.push_back("/d/r" + std::to_string(i) + ".cdb2");
    // Written before the window is built, since the list must come from the file and not from
    // files opened during the test.
    QVERIFY(EscribirArchivoDeTexto(RutaMisPreferencias + "ultimosarchivos", lista));
    RegistroDePrueba registro;
    prueba::UiDePrueba ui;
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    QMenu* archivo = ventana.MenuArchivo();
    // The constant is the index of the first recent file, so the action just before it must be the
    // separator. A change to the fixed items of this menu has to keep the constant in step.
    QVERIFY(archivo->actions()[PuntoDeInsersionListaArchivo - 1]->isSeparator());
    // Seven paths were stored and four are shown, by file name without the folder.
    QCOMPARE(TitulosDespuesDe(archivo, PuntoDeInsersionListaArchivo),
             (std::vector<std::string>{"r0.cdb2", "r1.cdb2", "r2.cdb2", "r3.cdb2"}));
    // Listing again (as a closing data window does) does not double the entries.
    ventana.ActualizarListadeArchivosUsados();
    QCOMPARE(TitulosDespuesDe(archivo, PuntoDeInsersionListaArchivo).size(), std::size_t{4});
  }

  void recentFileChosen_data() {
    QTest::addColumn<bool>("existe");
    QTest::newRow("present") << true;
    QTest::newRow("missing") << false;
  }
  // A recent file that exists opens directly. A missing one is reported and the open dialog
  // appears once; it is given no answer here, so no window results.
  void recentFileChosen() {
    QFETCH(bool, existe);
    Escenario e;
    e.EsperarPresentacion();
    const std::string archivo =
        existe ? e.carpetas.Escribir("r.cdb2", "x") : e.carpetas.Ruta("falta.cdb2");
    e.ventana->UltimosArchivosAbiertos() = {archivo};
    // Rebuilds the menu from the replaced list, which is what creates ItemReciente0 for this path.
    e.ventana->ActualizarListadeArchivosUsados();
    e.ventana->findChild<QAction*>(QStringLiteral("ItemReciente0"))->trigger();
    QCOMPARE(e.ventana->Hijas().size(), std::size_t{existe ? 1u : 0u});
    QCOMPARE(e.dialogos, existe ? 0 : 1);
    if (!existe)
      QCOMPARE(e.ui.ui.Textos(),
               (std::vector<std::string>{"La tabla \"" + archivo + "\" no se encuentra"}));
    // The list keeps its length in both rows: opening a file already listed must not add a second
    // entry.
    QCOMPARE(e.ventana->UltimosArchivosAbiertos().size(), std::size_t{1});
  }

  // The stored size is kept within 8 to 24 points: 30 becomes 24, 5 becomes 8, and 18 passes
  // unchanged.
  void activationAppliesTheMenuFontSize_data() {
    QTest::addColumn<QString>("guardado");
    QTest::addColumn<int>("aplicado");
    QTest::newRow("30") << "30" << 24;
    QTest::newRow("5") << "5" << 8;
    QTest::newRow("18") << "18" << 18;
  }
  void activationAppliesTheMenuFontSize() {
    QFETCH(QString, guardado);
    QFETCH(int, aplicado);
    Escenario e;
    e.EsperarPresentacion();
    ActualizarPreferencias("pfrTheMainMenuFontSize", guardado.toStdString());
    QEvent activacion(QEvent::ActivationChange);
    e.ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(e.ventana.get()));
    // Sent by hand because the size is read on activation, and the window may already have been
    // active when the preference changed.
    QApplication::sendEvent(e.ventana.get(), &activacion);
    QCOMPARE(MainMenuFont.pointSize(), aplicado);
  }

  // Each row gives the complete list of calls the active child may receive. Cutting in the output
  // window only copies, pasting into a table also adjusts the window's width, and an empty list
  // means that the command does nothing for that kind of child.
  void editCommandsFollowTheActiveChildsTag_data() {
    QTest::addColumn<QString>("hija");
    QTest::addColumn<QString>("comando");
    QTest::addColumn<QStringList>("esperado");
    const auto fila = [](const char* h, const char* c, QStringList e) {
      QTest::newRow((std::string(h) + " " + c).c_str()) << h << c << e;
    };
    fila("datos", "Cortar", {"datos1:Cortar"});
    fila("datos", "Copiar", {"datos1:Copiar"});
    fila("datos", "Pegar", {"datos1:Pegar", "datos1:AjustarAnchoVentana"});
    fila("datos", "CopiarConNombres", {"datos1:Copiar"});
    fila("datos", "Deshacer", {"datos1:Deshacer"});
    fila("datos", "SeleccionarTodo", {"datos1:SeleccionarTodo"});
    fila("salida", "Cortar", {"salida:Copiar"});
    fila("salida", "Pegar", {});
    fila("salida", "Deshacer", {});
    fila("salida", "SeleccionarTodo", {"salida:SeleccionarTodo"});
    fila("graficos", "Copiar", {"graficos:Copiar"});
    fila("graficos", "Deshacer", {"graficos:Deshacer"});
    fila("graficos", "SeleccionarTodo", {});
    fila("graficos", "CopiarConNombres", {});
  }
  void editCommandsFollowTheActiveChildsTag() {
    QFETCH(QString, hija);
    QFETCH(QString, comando);
    QFETCH(QStringList, esperado);
    Escenario e;
    e.EsperarPresentacion();
    if (hija == "datos") e.ventana->AbrirTabla(std::string("/d/t.cdb2"));
    if (hija == "salida") e.ventana->VerificarOutputForm();
    if (hija == "graficos") e.ventana->abrirtablapordobleclic("/d/g.cgb");
    // Acts as a table copied earlier whose cells still count as the clipboard's contents.
    prueba::TablaDePrueba pendiente;
    GrillaCopiadaAlClipboard = pendiente.tabla.get();
    // Drops what opening and activating the child wrote, so the comparison sees only the command's
    // own calls.
    e.registro.diario.clear();
    // Maps the row's text to the method to call; at() throws for a name that is not listed, so a
    // misspelt row cannot pass unnoticed.
    const std::map<QString, void (TCorvaMainForm::*)()> comandos = {
        {"Cortar", &TCorvaMainForm::Cortar},
        {"Copiar", &TCorvaMainForm::Copiar},
        {"Pegar", &TCorvaMainForm::Pegar},
        {"CopiarConNombres", &TCorvaMainForm::CopiarConNombres},
        {"Deshacer", &TCorvaMainForm::Deshacer},
        {"SeleccionarTodo", &TCorvaMainForm::SeleccionarTodo}};
    (e.ventana.get()->*comandos.at(comando))();
    QStringList visto;
    for (const std::string& l : e.registro.diario) visto << QString::fromStdString(l);
    QCOMPARE(visto, esperado);
    // A new copy replaces the earlier one, so the remembered table must be forgotten whichever
    // kind of child did the copying.
    if (comando == "Copiar" || comando == "Cortar") QVERIFY(GrillaCopiadaAlClipboard == nullptr);
    // The diary shows a plain Copiar for this command, so the flag on the table is what tells it
    // apart.
    if (comando == "CopiarConNombres" && hija == "datos")
      QVERIFY(e.registro.datos[0]->LaTabla()->copiarnombres);
    // `pendiente` dies with this function, so the global must not go on pointing at its table.
    GrillaCopiadaAlClipboard = nullptr;
  }

  // While the graph window's text editor has the focus, cut and paste act on its text and not on
  // the graphs. The text goes to the clipboard and comes back, and the empty diary shows that the
  // graph window was never called.
  void graphWindowsInPlaceEditorTakesCutAndPaste() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->abrirtablapordobleclic("/d/g.cgb");
    QLineEdit* editor = e.registro.graficos->editor;
    editor->setText(QStringLiteral("Título"));
    editor->show();
    editor->setFocus();
    // Focus may arrive only after the event loop has run, and the commands depend on it.
    QTRY_VERIFY(editor->hasFocus());
    editor->selectAll();
    e.registro.diario.clear();
    e.ventana->Cortar();
    QCOMPARE(editor->text(), QString());
    e.ventana->Pegar();
    QCOMPARE(editor->text(), QStringLiteral("Título"));
    QVERIFY(e.registro.diario.empty());
  }

  void childMenusJoinTheMenuBarWhileActive() {
    Escenario e;
    e.EsperarPresentacion();
    QMenu propio(QStringLiteral("Tabla"));
    // The menus are given to the double as it is created, so they are there at its first
    // activation.
    e.registro.alCrearDatos = [&](DatosDePrueba& d) { d.menus = {&propio}; };
    e.ventana->AbrirTabla(std::string("/d/t.cdb2"));
    QMenuBar* barra = e.ventana->menuBar();
    QAction* datos = e.ventana->findChild<QAction*>(QStringLiteral("MenuDatos"));
    QVERIFY(barra->actions().contains(propio.menuAction()));
    QVERIFY(!datos->isVisible());
    // The child's menu is inserted directly before MenuDatos, which is hidden meanwhile, so it
    // appears in the same place.
    QCOMPARE(barra->actions().indexOf(propio.menuAction()) + 1, barra->actions().indexOf(datos));
    e.ventana->VerificarOutputForm();
    QVERIFY(!barra->actions().contains(propio.menuAction()));
    QVERIFY(datos->isVisible());
    e.ventana->CerrarTablaClick();  // the output window is active: no table is closed
    QCOMPARE(e.ventana->Hijas().size(), std::size_t{2});
  }

  void theRWindowsMenuTakesTheRItemsPlaceWhileActive() {
    Escenario e;
    e.EsperarPresentacion();
    QMenuBar* barra = e.ventana->menuBar();
    AgregarMenuR(*barra, e.ventana->findChild<QAction*>(QStringLiteral("ActionVentanaR")));
    // AgregarMenuR has just added the R item, and the test takes it as the last action of the bar.
    QAction* itemR = barra->actions().back();
    QMenu propio(QStringLiteral("[R]"));
    e.ventana->AbrirArchivosElegidos({"/d/s.r"});
    QVERIFY(e.registro.ventanaR);
    // The R window is already active by now, so these menus can join the bar only at its next
    // activation. That is why the output window is brought forward before the R window is
    // activated again.
    e.registro.ventanaR->menus = {&propio};
    auto* area = e.ventana->findChild<QMdiArea*>();
    e.ventana->VerificarOutputForm();
    QMdiSubWindow* subR = nullptr;
    QMdiSubWindow* subSalida = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList()) {
      // The area lists its own frames, so each child is recognised by the widget inside its frame.
      if (sub->widget() == e.registro.ventanaR->Widget()) subR = sub;
      if (sub->widget() == e.registro.salida->Widget()) subSalida = sub;
    }
    QVERIFY(subR && subSalida);
    area->setActiveSubWindow(subR);
    QVERIFY(barra->actions().contains(propio.menuAction()));
    QCOMPARE(barra->actions().indexOf(propio.menuAction()) + 1, barra->actions().indexOf(itemR));
    QVERIFY(!itemR->isVisible());
    area->setActiveSubWindow(subSalida);
    QVERIFY(!barra->actions().contains(propio.menuAction()));
    QVERIFY(itemR->isVisible());
  }

  void closeTableClosesOnlyADataWindow() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::string("/d/t.cdb2"));
    QAction* cerrar = e.ventana->findChild<QAction*>(QStringLiteral("ItemCerrarTabla"));
    QVERIFY(cerrar->isEnabled());
    cerrar->trigger();
    // Closing may finish in a later turn of the event loop, so the count is tried again until it
    // reaches zero.
    QTRY_COMPARE(e.ventana->Hijas().size(), std::size_t{0});
    QVERIFY(!cerrar->isEnabled());
    QVERIFY(e.ventana->Datos == nullptr);
  }

  void microarrayReadersFillANewTable() {
    Escenario e;
    e.EsperarPresentacion();
    std::string leido;
    // Stands in for the reader and checks that the table it is asked to fill is the one in the
    // newly opened window.
    RegistroDeVentanas().LeerArchivosMEV = [&](const std::string& a, TGrilla& t) {
      leido = a;
      QCOMPARE(&t, e.registro.datos[0]->LaTabla());
    };
    // The file choice is queued before the item is triggered; the request it answers is checked
    // below for its filter.
    e.ui.ui.archivos = {std::string("/d/chip.mev")};
    e.ventana->findChild<QAction*>(QStringLiteral("ItemLeerArchivosMEV"))->trigger();
    QCOMPARE(leido, std::string("/d/chip.mev"));
    QCOMPARE(e.ui.ui.pedidos.at(0).filtro, std::string("Archivos MEV (*.MEV) (*.MEV)"));
  }

  void optionsWindowsMenuHintsAndKeys() {
    Escenario e;
    e.EsperarPresentacion();
    QAction* errores = e.ventana->findChild<QAction*>(QStringLiteral("ItemMostrarDialogoErrores"));
    QVERIFY(errores->isChecked() && ShowErrorMessage);
    errores->trigger();
    QVERIFY(!errores->isChecked() && !ShowErrorMessage);
    // A second trigger turns the global ShowErrorMessage on again, so later tests find it as it
    // was.
    errores->trigger();

    e.ventana->AbrirTabla(std::string("/d/a.cdb2"));
    e.ventana->AbrirTabla(std::string("/d/b.cdb2"));
    QMenu* ventanas = e.ventana->findChild<QMenu*>(QStringLiteral("MenuVentanas"));
    // The window list is filled when the menu is about to show, so the signal is raised without
    // opening the menu.
    QMetaObject::invokeMethod(ventanas, "aboutToShow");
    // The 2 stands for the two tables opened above.
    QCOMPARE(ventanas->actions().size(), 3 + 1 + 2);
    e.ventana->findChild<QAction*>(QStringLiteral("ItemOrdenarVertical"))->trigger();
    const QList<QMdiSubWindow*> subs = e.ventana->AreaMDI()->subWindowList();
    // The vertical arrangement puts the windows side by side, with equal tops and growing left
    // edges. The horizontal one stacks them, with equal left edges and growing tops.
    QCOMPARE(subs[0]->geometry().top(), subs[1]->geometry().top());
    QVERIFY(subs[0]->geometry().left() < subs[1]->geometry().left());
    e.ventana->findChild<QAction*>(QStringLiteral("ItemOrdenarHorizontal"))->trigger();
    QCOMPARE(subs[0]->geometry().left(), subs[1]->geometry().left());
    QVERIFY(subs[0]->geometry().top() < subs[1]->geometry().top());

    // Qt sends such an event when the pointer rests on a menu entry; the window must show its text
    // in Edit1.
    QStatusTipEvent sugerencia(QStringLiteral("Regresión simple o múltiple"));
    QApplication::sendEvent(e.ventana.get(), &sugerencia);
    QCOMPARE(e.ventana->findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(),
             QStringLiteral("Regresión simple o múltiple"));

    // Only the modifiers matter here: Shift and Control held together must appear in MyShift as
    // both flags combined.
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier);
    QApplication::sendEvent(e.ventana.get(), &tecla);
    QCOMPARE(MyShift, static_cast<unsigned>(ssShift | ssCtrl));
  }
};

}  // namespace corvana::main_window_widget_test

CORVANA_WIDGET_TEST(corvana::main_window_widget_test::MainWindowTest)
#include "main_window_widget_test.moc"
