/*
 * Drives the main window's menu commands over the test doubles: which command holds Ctrl+R, which
 * of two owners of a key answers it, what a launched analysis hands on, and when the file menu's
 * items are enabled. Each test builds an Escenario, waits for the first showing to end, triggers
 * actions found by object name, and then reads shortcuts, the recorded diary or the active child.
 * Command registrations and lastdata are global and would outlive the scenario, so cleanup() drops
 * both after each test.
 */
#include <QtGui/QShortcutEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "shell/ui/analysis_launch.h"
#include "tests/shell/ui/main_window_scenario.h"
#include "tests/support/widget_tests.h"

namespace corvana::main_window_menus_widget_test {

namespace {

bool Contiene(const prueba::Diario& diario, const std::string& linea) {
  return std::find(diario.begin(), diario.end(), linea) != diario.end();
}

const QKeySequence kRepetir(Qt::CTRL | Qt::Key_R);

// A key held by several actions: the platform sends one ambiguous shortcut event.
void PulsarAmbiguo(QAction* destino, const QKeySequence& tecla) {
  // The last argument marks the event as ambiguous. A QAction does not trigger on an ambiguous
  // shortcut, so a command runs here only if something else resolves the conflict.
  QShortcutEvent evento(tecla, 0, true);
  QApplication::sendEvent(destino, &evento);
}

// A dialog whose run makes a document and graphs.
struct DialogoDeGraficos {
  struct Operador final : TOperGen {
    bool Ejecutar() override {
      Resultado->Title("Histograma");
      // This name reappears in the diary as "salida:Agregar Histo", which is how the launch test
      // recognises this run.
      MethodNickName = "Histo";
      GraphicMethod = true;
      return true;
    }
  };
  Operador Metodo;
};

}  // namespace

class MainWindowMenusTest : public QObject {
  Q_OBJECT

  QAction* A(Escenario& e, const char* nombre) {
    // Gives null for an unknown name, and the callers use the result directly, so the name must
    // exist below the menu bar.
    return e.ventana->menuBar()->findChild<QAction*>(QLatin1String(nombre));
  }
  // A command standing in for a later subsystem's: it marks itself for Ctrl+R and counts.
  void Registrar(Escenario& e, const char* nombre, std::vector<std::string>& corridas) {
    // The callback holds corridas by reference and nombre as a bare pointer, so it may run only
    // while the test's vector lives, and names should be literals.
    RegistrarComando(nombre, [&corridas, nombre](QAction* item) {
      AnfitrionDeLanzamientos()->ActualizarLastMenu(item);
      corridas.push_back(nombre);
    });
    // trigger() does nothing on a disabled action, so the item is enabled by hand.
    A(e, nombre)->setEnabled(true);
  }
  void Olvidar() {
    // Must list each name the tests register. A name left out would keep a callback that refers to
    // a vector already destroyed.
    for (const char* n : {"ItemMedidasResumen", "ItemHistograma", "ItemMLGMEstimacion"})
      OlvidarComando(n);
  }

 private slots:
  void cleanup() {
    Olvidar();
    // The tests point lastdata at a table that belongs to their scenario's window, so it must not
    // be carried into the next test.
    lastdata = nullptr;
  }

  void repeatKeyMovesToTheLastCommandAndFollowsTheTable() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    lastdata = e.registro.datos[0]->LaTabla();
    std::vector<std::string> corridas;
    Registrar(e, "ItemMedidasResumen", corridas);
    Registrar(e, "ItemHistograma", corridas);
    A(e, "ItemMedidasResumen")->trigger();
    QCOMPARE(A(e, "ItemMedidasResumen")->shortcut(), kRepetir);
    A(e, "ItemHistograma")->trigger();
    // The key moves rather than being copied: the second command's mark takes it from the first.
    QVERIFY(A(e, "ItemMedidasResumen")->shortcut().isEmpty());
    QCOMPARE(A(e, "ItemHistograma")->shortcut(), kRepetir);
    QCOMPARE(lastdata->MiLastMenu, A(e, "ItemHistograma"));
    QCOMPARE(LastMenuItem, A(e, "ItemHistograma"));

    // Ctrl+R runs "Histograma" again.
    e.ventana->activateWindow();
    // Qt matches shortcuts against the active window, so the key is sent only once activation has
    // happened.
    QVERIFY(QTest::qWaitForWindowActive(e.ventana.get()));
    QTest::keySequence(e.ventana.get(), kRepetir);
    QCOMPARE(corridas,
             (std::vector<std::string>{"ItemMedidasResumen", "ItemHistograma", "ItemHistograma"}));
  }

  // Marking ItemMLGMEstimacion sets LastMenuAction and leaves the key with ItemMedidasResumen, so
  // both hold Ctrl+R. The ambiguous event is addressed to the action, yet only the item may run.
  void anItemAndAnActionBothHoldTheRepeatKeyAndTheItemWins() {
    Escenario e;
    e.EsperarPresentacion();
    std::vector<std::string> corridas;
    Registrar(e, "ItemMedidasResumen", corridas);
    Registrar(e, "ItemMLGMEstimacion", corridas);
    A(e, "ItemMedidasResumen")->trigger();
    A(e, "ItemMLGMEstimacion")->trigger();
    QCOMPARE(A(e, "ItemMedidasResumen")->shortcut(), kRepetir);
    QCOMPARE(A(e, "ItemMLGMEstimacion")->shortcut(), kRepetir);
    QCOMPARE(LastMenuAction, A(e, "ItemMLGMEstimacion"));
    corridas.clear();
    PulsarAmbiguo(A(e, "ItemMLGMEstimacion"), kRepetir);
    QCOMPARE(corridas, std::vector<std::string>{"ItemMedidasResumen"});
  }

  void theActiveChildsOwnShortcutWinsOverTheMainWindows() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    e.ventana->ActivarGraficos();
    prueba::GraficosDePrueba* graficos = e.registro.graficos;
    QVERIFY(graficos != nullptr);
    QVERIFY(Contiene(e.registro.diario, "graficos:Activar"));
    // Ctrl+A now belongs both to the graph window's action and to ItemSeleccionarTodo.
    auto* animar = new QAction(graficos->Widget());
    animar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    int animaciones = 0;
    connect(animar, &QAction::triggered, [&animaciones] { ++animaciones; });
    graficos->Widget()->addAction(animar);

    e.registro.diario.clear();
    PulsarAmbiguo(A(e, "ItemSeleccionarTodo"), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(animaciones, 1);
    QVERIFY(e.registro.diario.empty());

    // The data window was opened first, so it is at the front of the list. With it active, the
    // same key must reach its select-all even though the event is addressed to the graph window's
    // action.
    e.ventana->AreaMDI()->setActiveSubWindow(e.ventana->AreaMDI()->subWindowList().front());
    QCOMPARE(e.ventana->TagActivo(), TagVentanaDeDatos);
    PulsarAmbiguo(animar, QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(animaciones, 1);
    QVERIFY(Contiene(e.registro.diario, "datos1:SeleccionarTodo"));
  }

  void aLaunchedAnalysisHandsItsResultsAndGraphsToTheWindows() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    lastdata = e.registro.datos[0]->LaTabla();
    RegistrarAnalisis<DialogoDeGraficos>(
        "ItemHistograma", {.selector = 2, .resultados = true, .graficos = MostrarGraficos::SiSeHicieron});
    A(e, "ItemHistograma")->setEnabled(true);
    // Clears the lines written by opening the table, so what is found below comes from the launch.
    e.registro.diario.clear();
    A(e, "ItemHistograma")->trigger();
    QVERIFY(Contiene(e.registro.diario, "salida:Agregar Histo"));
    QVERIFY(Contiene(e.registro.diario, "graficos:Activar"));
    // Nothing in this test marks the item, so the launch itself must have given it the repeat key.
    QCOMPARE(A(e, "ItemHistograma")->shortcut(), kRepetir);
  }

  void titleItemsTellTheUserToChooseBelowThem() {
    Escenario e;
    e.EsperarPresentacion();
    A(e, "ItemHerramientas")->trigger();
    QCOMPARE(e.ui.ui.Textos(),
             std::vector<std::string>{
                 "Herramientas: es un titulo, elija una de las opciones dentro de este submenú"});
    QVERIFY(A(e, "ItemHerramientas")->shortcut().isEmpty());  // not marked for Ctrl+R
  }

  void fileMenuWithTheOutputWindowActiveDisablesTheTableItems() {
    Escenario e;
    e.EsperarPresentacion();
    e.ventana->AbrirTabla(std::string("/d/uno.cdb2"));
    lastdata = e.registro.datos[0]->LaTabla();
    QMenu* archivo = e.ventana->menuBar()->findChild<QMenu*>(QStringLiteral("MenuArchivo"));
    // The items' states are worked out when the menu is about to show, so the signal is emitted
    // before they are read.
    emit archivo->aboutToShow();
    QVERIFY(A(e, "ItemCerrarTabla")->isEnabled());
    QVERIFY(!A(e, "ItemGuardarTabla")->isEnabled());  // the table is not edited
    lastdata->FEditada = true;
    emit archivo->aboutToShow();
    QVERIFY(A(e, "ItemGuardarTabla")->isEnabled());

    e.ventana->VerificarOutputForm();
    QCOMPARE(e.ventana->TagActivo(), TagVentanaDeResultados);
    emit archivo->aboutToShow();
    for (const char* n : {"ItemCerrarTabla", "ItemGuardarTabla", "ItemGuardarTablaComo"})
      QVERIFY2(!A(e, n)->isEnabled(), n);

    // Opening "Estadísticas" makes the active table's data window Datos.
    e.ventana->Datos = nullptr;
    // The output window is still the active child, so the data window has to be found through
    // lastdata.
    emit e.ventana->menuBar()->findChild<QMenu*>(QStringLiteral("MenuEstadisticas"))->aboutToShow();
    QCOMPARE(e.ventana->Datos, e.registro.datos[0]);
  }
};

}  // namespace corvana::main_window_menus_widget_test

CORVANA_WIDGET_TEST(corvana::main_window_menus_widget_test::MainWindowMenusTest)
#include "main_window_menus_widget_test.moc"
