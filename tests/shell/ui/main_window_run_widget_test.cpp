// The run of the main window ended from outside: a signal ends it as "Salir" does but without
// a question, also while a dialog is open, and leaves no working folder.
#include <signal.h>

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <algorithm>

#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "core/services/startup.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_run.h"
#include "tests/shell/ui/window_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::main_window_run_widget_test {

namespace {

// The run creates its own window and hands out no pointer, so it is looked up among the top-level
// widgets. The result is null until the window exists.
TCorvaMainForm* VentanaPrincipal() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* v = dynamic_cast<TCorvaMainForm*>(w)) return v;
  return nullptr;
}

// Once the first showing is over, runs `hacer` with the window.
template <class F>
void AlTerminarPresentacion(F hacer) {
  // The timer has no parent because the window may not exist yet, so it deletes itself after its
  // one useful tick.
  auto* vigia = new QTimer;
  QObject::connect(vigia, &QTimer::timeout, [vigia, hacer] {
    TCorvaMainForm* v = VentanaPrincipal();
    if (v == nullptr || v->FUnaVez) return;
    // Stopped before `hacer` runs, because `hacer` may open a dialog whose event loop would
    // deliver further ticks.
    vigia->stop();
    vigia->deleteLater();
    hacer(*v);
  });
  vigia->start(5);
}

}  // namespace

class MainWindowRunTest : public QObject {
  Q_OBJECT

 private slots:
  void aSignalEndsTheRunWithoutAQuestionOrASave_data() {
    QTest::addColumn<int>("senal");
    QTest::addColumn<bool>("conDialogo");
    QTest::newRow("SIGTERM") << int{SIGTERM} << false;
    QTest::newRow("SIGINT") << int{SIGINT} << false;
    QTest::newRow("SIGHUP") << int{SIGHUP} << false;
    QTest::newRow("SIGTERM while a dialog is open") << int{SIGTERM} << true;
  }

  void aSignalEndsTheRunWithoutAQuestionOrASave() {
    QFETCH(int, senal);
    QFETCH(bool, conDialogo);
    prueba::RegistroDePrueba registro;
    prueba::CarpetasDePrueba carpetas;
    prueba::UiDePrueba ui;
    TCorvaMainForm::DuracionDePantallaInicialFija = 0;
    int conectorParado = 0;
    RegistroDeVentanas().cerrarConectorR = [&conectorParado] { ++conectorParado; };
    bool dialogoTerminado = false;
    std::string trabajo;
    PasosDeArranque pasos;
    pasos.ejecutarVentanaPrincipal = [&](const std::string& archivo) {
      // Copied during the run so that the folder can be looked for after the run has ended.
      trabajo = RUTATEMPORAL;
      AlTerminarPresentacion([&](TCorvaMainForm& ventana) {
        // A modified table and a modified graph collection, which "Salir" would ask about.
        ventana.AbrirTabla(std::string("/d/t.cdb2"));
        // Opening a collection creates the graph window that the next two lines change.
        ventana.abrirtablapordobleclic("/d/g.cgb");
        registro.graficos->archivoColeccion = "/d/g.cgb";
        registro.graficos->modificada = true;
        // Puts a file in the working folder, so its removal has to cope with contents. A QVERIFY
        // that fails here leaves only this lambda, before the signal is raised.
        QFile resultados(QString::fromStdString(RUTATEMPORAL + "misRResultados1.txt"));
        QVERIFY(resultados.open(QIODevice::WriteOnly) && resultados.write("x") == 1);
        registro.diario.clear();
        if (!conDialogo) {
          ::raise(senal);
          return;
        }
        // exec() blocks, so the signal is scheduled first and arrives 20 ms later inside the
        // dialog's own loop. dialogoTerminado turns true only if that loop returns.
        QTimer::singleShot(20, [senal] { ::raise(senal); });
        QDialog dialogo(&ventana);
        dialogo.exec();
        dialogoTerminado = true;
      });
      return EjecutarVentanaPrincipal(archivo);
    };
    // The exit code follows the shell's convention for signals: SIGTERM is 15 and gives 143,
    // SIGINT is 2 and gives 130.
    QCOMPARE(ArrancarPrograma({}, pasos), 128 + senal);
    QCOMPARE(dialogoTerminado, conDialogo);
    QVERIFY(ui.ui.preguntas.empty());
    for (const std::string& paso : registro.diario)
      QVERIFY2(paso.find("ConsultarCierre") == std::string::npos &&
                   paso.find("Guardar") == std::string::npos,
               paso.c_str());
    // The connector must be stopped exactly once, whichever way the run unwinds.
    QCOMPARE(conectorParado, 1);
    QVERIFY(!trabajo.empty());
    QVERIFY(!fs::Existe(trabajo));
    QVERIFY(fs::Existe(RutaMisPreferencias));  // what the program keeps stays
  }
};

}  // namespace corvana::main_window_run_widget_test

CORVANA_WIDGET_TEST(corvana::main_window_run_widget_test::MainWindowRunTest)
#include "main_window_run_widget_test.moc"
