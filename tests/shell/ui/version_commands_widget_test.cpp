// The Help menu's version commands in the shown main window: start-up asks the update server
// nothing, the check item follows the connection state and, offline, reaches no server; the
// check, the about box and the update notice run from their items; Ctrl+Alt+U, an action
// without menu item, writes the version document.
#include <QtTest/QtTest>
#include <QtWidgets/QMenuBar>

#include "core/services/format_settings.h"
#include "core/services/globals.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/credits_dialog.h"
#include "shell/ui/update_notice.h"
#include "shell/ui/version_commands.h"
#include "shell/version_check.h"
#include "tests/shell/local_http_server.h"
#include "tests/shell/ui/main_window_scenario.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/widget_tests.h"

namespace corvana::version_commands_widget_test {

namespace {

// Each check of the update command runs against a local HTTP server whose address replaces the
// program's own, with a desktop double that says whether there is a connection. Address and
// desktop are set before the scenario creates the main window, so start-up already sees them. The
// tests then trigger actions by object name and read the server's connection count, the recorded
// messages and the opened addresses. Qt Test calls init and cleanup around every test slot, and
// these save and restore the globals that the slots change.
constexpr const char* kVerificar = "ItemVerificarSiHayUnaNuevaVersionDisponible";

}  // namespace

class VersionCommandsTest : public QObject {
  Q_OBJECT

  TServidorDeVersiones anterior_;
  std::string carpeta_;

  // Searches below the menu bar only and gives null for an action that has no place there; the
  // shortcut test relies on that.
  static QAction* A(Escenario& e, const char* nombre) {
    return e.ventana->menuBar()->findChild<QAction*>(QLatin1String(nombre));
  }

 private slots:
  void init() {
    anterior_ = ServidorDeVersiones();
    carpeta_ = DefaultPath;
    // Comes before any slot builds its window, so the commands are already registered when the
    // menu is created.
    RegistrarComandosDeVersion();
  }
  void cleanup() {
    // Undoes the registration made in init, so the next slot starts from the same state.
    for (const char* n : {"ItemAcercaDeCorvana", kVerificar, "ItemComoActualizar"})
      OlvidarComando(n);
    ServidorDeVersiones() = anterior_;
    DefaultPath = carpeta_;
    // The replacements capture locals of a slot by reference. Clearing them here covers a slot
    // that a failed check ended early.
    TCreditosDialog::ejecutar = {};
    TFActualizar::ejecutar = {};
  }

  void startUpAsksTheUpdateServerNothing() {
    // Offers a number above the program's own 43951, so a check made at start-up would have
    // something newer to find.
    prueba::ServidorLocal servidor(
        [](const std::string&) { return prueba::RespuestaHttp(200, "44000"); });
    QVERIFY(servidor.Escuchando());
    ServidorDeVersiones() = {servidor.Base(), 1000};
    prueba::EscritorioDePrueba escritorio(true);
    Escenario e;
    e.EsperarPresentacion();
    QTest::qWait(700);  // past a round of the actions' update timer
    QCOMPARE(servidor.conexiones, 0);
    QVERIFY(e.ui.ui.mensajes.empty());
  }

  void theCheckItemFollowsTheConnectionAndOfflineReachesNoServer() {
    // Answers with the program's own number, which makes the check end in "up to date". Counted in
    // days from 30/12/1899, 43951 is 30/04/2020, the date in the expected message.
    prueba::ServidorLocal servidor(
        [](const std::string&) { return prueba::RespuestaHttp(200, "43951"); });
    ServidorDeVersiones() = {servidor.Base(), 1000};
    prueba::EscritorioDePrueba escritorio(false);
    Escenario e;
    e.EsperarPresentacion();
    MisFormatingSettings = RtlFormat::FormatSettings{};  // dates as dd/mm/yyyy
    // Refreshes the item states at once, without waiting for the update timer.
    e.ventana->ActualizarAcciones(false);
    QVERIFY(!A(e, kVerificar)->isEnabled());
    // The item is triggered although disabled: even then no connection and no message may result.
    A(e, kVerificar)->trigger();
    QCOMPARE(servidor.conexiones, 0);
    QVERIFY(e.ui.ui.mensajes.empty());

    escritorio.enLinea = true;
    e.ventana->ActualizarAcciones(false);
    QVERIFY(A(e, kVerificar)->isEnabled());
    A(e, kVerificar)->trigger();
    // Comparing the whole list also proves that a single request was made.
    QCOMPARE(servidor.lineas, std::vector<std::string>{"GET /CorvanaCurrentVersion.htm HTTP/1.1"});
    QCOMPARE(e.ui.ui.Textos(),
             std::vector<std::string>{"Esta versión (30/04/2020) está actualizada"});
  }

  void aServerThatNeverAnswersEndsTheCheckInOneErrorBox() {
    prueba::ServidorLocal mudo([](const std::string&) { return std::string(); });
    ServidorDeVersiones() = {mudo.Base(), 1000};
    prueba::EscritorioDePrueba escritorio(true);
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->ActualizarAcciones(false);
    A(e, kVerificar)->trigger();
    // One connection means that the check did not try again after the failure.
    QCOMPARE(mudo.conexiones, 1);
    QCOMPARE(e.ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(e.ui.ui.mensajes[0].tipo, TipoMensaje::Error);
    // The failure must not lead on to an offer to download or to the web site.
    QVERIFY(e.ui.ui.preguntas.empty());
    QVERIFY(escritorio.aperturas.empty());
    QVERIFY(e.ventana->isVisible());
  }

  void theAboutBoxAndTheUpdateNoticeRunFromTheirItems() {
    prueba::EscritorioDePrueba escritorio(true);
    Escenario e;
    e.EsperarPresentacion();
    int creditos = 0;
    int avisos = 0;
    // Both dialogs are modal, so the replacements count the call and return a result in place of
    // waiting for a user.
    TCreditosDialog::ejecutar = [&](TCreditosDialog&) {
      ++creditos;
      return int(QDialog::Accepted);
    };
    TFActualizar::ejecutar = [&](TFActualizar&) {
      ++avisos;
      return TFActualizar::ResultadoAbortar;
    };
    QVERIFY(A(e, "ItemAcercaDeCorvana")->isEnabled());
    QVERIFY(A(e, "ItemComoActualizar")->isEnabled());
    A(e, "ItemAcercaDeCorvana")->trigger();
    A(e, "ItemComoActualizar")->trigger();
    QCOMPARE(creditos, 1);
    QCOMPARE(avisos, 1);
    // Showing the notice opens no site by itself; only its picture or button does.
    QVERIFY(escritorio.aperturas.empty());
  }

  void ctrlAltUWritesTheVersionDocument() {
    prueba::EscritorioDePrueba escritorio(true);
    Escenario e;
    e.EsperarPresentacion();
    // The document is written to the program folder, so that is moved to the scenario's own folder
    // first; cleanup puts it back.
    DefaultPath = e.carpetas.Raiz();
    const QKeySequence tecla(Qt::CTRL | Qt::ALT | Qt::Key_U);
    auto* accion = e.ventana->findChild<QAction*>(QStringLiteral("ActionGenerarArchivoVersion"));
    QVERIFY(accion);
    QCOMPARE(accion->shortcut(), tecla);
    QVERIFY(!A(e, "ActionGenerarArchivoVersion"));  // no menu item
    // Shortcuts reach only an active window, so the keys must wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(e.ventana.get()));
    QTest::keySequence(e.ventana.get(), tecla);
    const std::string archivo = e.carpetas.Ruta("CorvanaCurrentVersion.htm");
    // The same number that the check above takes as current, ended by CR LF.
    QCOMPARE(prueba::CarpetasDePrueba::Leer(archivo), std::string("43951\r\n"));
    QCOMPARE(e.ui.ui.Textos(), std::vector<std::string>{archivo + " generada"});
  }
};

}  // namespace corvana::version_commands_widget_test

CORVANA_WIDGET_TEST(corvana::version_commands_widget_test::VersionCommandsTest)
#include "version_commands_widget_test.moc"
