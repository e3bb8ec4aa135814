// The R script window as the main window's child: made by its registered factory, it hands
// its "[R]" menu for merging, opens ".R" files as R scripts, and its close question (asked
// when the program ends) writes the open-scripts list and keeps the window on a cancel; it
// loads ".RDATA" workspaces and opens tables with the main window's file kinds.
#include <Qsci/qsciscintilla.h>

#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>
#include <algorithm>
#include <filesystem>

#include "core/services/r_string_literal.h"
#include "r/console/ui/r_script_window.h"
#include "shell/child_windows.h"
#include "shell/file_kinds.h"
#include "shell/ui/r_window_child.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/console/stand_in_r.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::r_window_child_widget_test {

class RWindowChildTest : public QObject {
  Q_OBJECT

 private slots:
  void theRegisteredWindowOpensScriptsMergesItsMenuAndAsksBeforeClosing() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    const RegistroDeLaVentanaPrincipal anterior = RegistroDeVentanas();
    RegistrarVentanaR();
    std::unique_ptr<VentanaR> r = RegistroDeVentanas().crearVentanaR();
    RegistroDeVentanas() = anterior;
    QCOMPARE(r->Tag(), TagVentanaR);
    auto* ventana = dynamic_cast<TFEjecutarComandoSR*>(r->Widget());
    QVERIFY(ventana);
    QCOMPARE(r->MenusPropios(), std::vector<QMenu*>{ventana->MenuR});

    const std::string a = f.c.Escribir("a.R", "x <- 1\n");
    r->CargarPrograma(a);
    QCOMPARE(ventana->TabSetScripts->tabText(0), QString("a.R"));
    QCOMPARE(ventana->Fscritpactivo()->tipo, TScriptType::Rscript);

    // An edited script and Cancel: the program stays, and the list is written all the same.
    ventana->MemoR->setText("x <- 2");
    ui.ui.respuestas = {Respuesta::Cancelar};
    QVERIFY(!r->ConsultarCierre());
    QCOMPARE(ventana->TabSetScripts->count(), 1);
    const std::string lista = RutaMisPreferencias + "ultimosscripts.txt";
    QVERIFY(std::filesystem::exists(lista));
    ui.ui.respuestas = {Respuesta::No};
    QVERIFY(r->ConsultarCierre());
    QCOMPARE(prueba::CarpetasDePrueba::Leer(lista), "0\n" + a + "=0\n");
  }

  void aWorkspaceFileLoadsIntoRAndTablesOpenWithTheMainWindowsKinds() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    prueba::RDePrueba r;
    const RegistroDeLaVentanaPrincipal anterior = RegistroDeVentanas();
    RegistrarVentanaR();
    std::unique_ptr<VentanaR> hija = RegistroDeVentanas().crearVentanaR();
    RegistroDeVentanas() = anterior;
    auto* ventana = dynamic_cast<TFEjecutarComandoSR*>(hija->Widget());
    QVERIFY(ventana);
    QVERIFY(ventana->filtrosDeApertura);
    QCOMPARE(ventana->filtrosDeApertura(), FiltrosDeApertura());
    const std::string espacio = f.c.Ruta("mi \"espacio\".RDATA");
    hija->cargarEspacioDeTrabajo(espacio);
    const std::vector<std::string> codigos = r.Codigos();
    QVERIFY(std::find(codigos.begin(), codigos.end(),
                      "load(" + LiteralDeR(espacio) + ",envir=globalenv())") != codigos.end());
    QCOMPARE(ventana->nombreespaciodetrabajo, espacio);
  }
};

}  // namespace corvana::r_window_child_widget_test

CORVANA_WIDGET_TEST(corvana::r_window_child_widget_test::RWindowChildTest)
#include "r_window_child_widget_test.moc"
