// The R script window offscreen: its creation, tabs, backups, saving and closing, the
// open-scripts list, size, panes and menus, and printing; R commands go to the recording
// stand-in connector and questions are answered by the test's services.
#include <Qsci/qscilexertex.h>
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <filesystem>
#include <memory>

#include "core/services/globals.h"
#include "core/services/r_string_literal.h"
#include "r/connector_constants.h"
#include "r/console/open_scripts_list.h"
#include "r/console/r_window_size.h"
#include "r/console/script_files.h"
#include "r/console/ui/r_script_commands.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_connector.h"
#include "r/r_session.h"
#include "r/ui/r_syntax_highlighter.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/console/stand_in_r.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::r_script_window_widget_test {

using prueba::CarpetasDePrueba;

// Drives a TFEjecutarComandoSR through its actions, handlers and public members, then checks its
// widgets, the script behind each tab and the files on disk. Each case makes its folder and UI
// services before the window, because the window reads preferences and the list of open scripts
// while it is being built. Answers for questions and file dialogs are put in ui.ui.respuestas and
// ui.ui.archivos before the call that asks, and what was asked is read back afterwards. Text typed
// in MemoR reaches the tab's script on a tab change, and reaches the disk through a save or the
// backup timer.
QAction* Accion(TFEjecutarComandoSR& v, const char* nombre) { return AccionDeVentanaR(v, nombre); }

// Reads the captions from left to right, so one comparison proves the number, the order and the
// names of the tabs together.
QStringList Pestanas(const TFEjecutarComandoSR& v) {
  QStringList t;
  for (int i = 0; i < v.TabSetScripts->count(); ++i) t << v.TabSetScripts->tabText(i);
  return t;
}

using prueba::RDePrueba;

// Qt Test runs each private slot as a separate case, which is why the cases are slots and the
// class needs Q_OBJECT. There are no init or cleanup slots, so a case must set up the global state
// it depends on itself.
class RScriptWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks a window that has been built but never shown, first its fixed parts and then its
  // commands, and last builds a second window under another preference.
  void creationGivesTheCaptionOneNewTabTheNamesAndTheCommandTable() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    QCOMPARE(v.windowTitle(), QString("Intérprete de R"));
    QCOMPARE(Pestanas(v), QStringList{"nuevo"});
    // The constructor publishes the window through the global FEjecutarComandoSR.
    QCOMPARE(FEjecutarComandoSR, &v);
    // findChild looks by object name through the whole tree, so these names are part of the
    // contract: renaming a widget fails here, with the missing name as the message.
    for (const char* nombre : {"Panel1",
                               "GroupBox2",
                               "MemoR",
                               "TabSetScripts",
                               "MemoFunctionParameters",
                               "Splitter1",
                               "GroupBox3",
                               "MemoOutput0",
                               "ReErrors",
                               "ActionToolBar1",
                               "ActionToolBar2",
                               "ActionToolBar3",
                               "ActionToolBar4",
                               "ActionToolBar5",
                               "ActionBuscarProximo",
                               "Panel2",
                               "Splitter2",
                               "TabSet1",
                               "lbListaObjetos",
                               "lbDataObjects",
                               "PageControl1",
                               "lbpacks",
                               "lbNameSpace",
                               "edComodin",
                               "memocomodin",
                               "MenuR"})
      QVERIFY2(v.findChild<QObject*>(nombre), nombre);
    QCOMPARE(v.GroupBox2->title(), QString("Scripts"));
    QCOMPARE(v.GroupBox3->title(), QString("Resultados"));
    QCOMPARE(v.MemoFunctionParameters->toolTip(), QString("Double click for help"));
    QVERIFY(v.MemoOutput0->isReadOnly());
    // MemoOutput is a pointer to the current output pane and starts at MemoOutput0; the printing
    // case works through this pointer.
    QCOMPARE(v.MemoOutput, v.MemoOutput0);
    QStringList filtros;
    for (int i = 0; i < v.TabSet1->count(); ++i) filtros << v.TabSet1->tabText(i);
    QCOMPARE(filtros, (QStringList{"Todos", "func", "!func", "Datos", "Modelos", "Listas"}));

    // An empty tecla is a real expectation: it makes an empty QKeySequence, so the action must
    // have no shortcut at all.
    struct Caso {
      const char* nombre;
      const char* texto;
      const char* ayuda;
      const char* tecla;
    };
    // The strings are compared letter by letter, ampersands included. In an action's text a single
    // & marks the mnemonic, so "&Print..." goes with the tooltip "Print...", and "&&" is how Qt
    // shows one literal ampersand.
    const Caso casos[] = {
        {"ActionCargarScript", "Cargar script", "Cargar script", "Ctrl+O"},
        {"ActionGuardarScript", "Guardar...", "Guardar...", ""},
        {"GuardarScriptComo", "Guardar script como...", "Guardar script como...", ""},
        {"PrintDlg1", "&Print...", "Print...", "Ctrl+P"},
        {"ActionEjecutarScrip", "Ejecuta el scrip o una seleccion", "Ejecutar scrip o seleccion",
         "F9"},
        {"ActionEjecutarLinea", "Ejectuar linea", "Ejectuar linea", "Ctrl+R"},
        {"ActionBuscar", "Buscar...", "Buscar...", "Ctrl+F"},
        {"ActionBuscarProx", "Buscar próximo", "Buscar próximo", "F3"},
        {"ActionBuscarPrevio", "Buscar previo", "Buscar previo", "Shift+F3"},
        {"ActionCerrarScript", "Cerrar script", "Cerrar script", ""},
        {"ActionUnChild", "Como ventana independiente", "Como ventana independiente", ""},
        {"ActionEliminarObjetos", "Eliminar objetos", "Eliminar los objetos seleccionados de R",
         ""},
        {"ActionNuevoScript", "Nuevo script", "Nuevo script", ""},
        {"ActionPanelesHorizontales", "Paneleles ordenados horizontalmente",
         "Paneleles ordenados horizontalmente", ""},
        {"ActionInsertarAND", "&&", "&", ""},
        {"ActionInsertarProdutoMatrical", "%*%", "%*%", "Ctrl+0"},
        {"ActionIntertarCrunch", "Crunch", "Crunch", ""},
    };
    for (const Caso& c : casos) {
      QAction* a = Accion(v, c.nombre);
      QVERIFY2(a, c.nombre);
      QCOMPARE(a->text(), QString(c.texto));
      QCOMPARE(a->toolTip(), QString(c.ayuda));
      QCOMPARE(a->shortcut(), QKeySequence(QString(c.tecla)));
    }
    // Every command of the table exists; those of later work stay disabled.
    for (const ComandoDeVentanaR& c : ComandosDeVentanaR()) {
      QAction* a = Accion(v, c.nombre);
      // Checked before the next line uses the pointer: QVERIFY2 returns from the case on failure,
      // so a command without an action is reported by name instead of crashing.
      QVERIFY2(a, c.nombre);
      if (!c.construido) QVERIFY2(!a->isEnabled(), c.nombre);
    }
    QCOMPARE(BuscarEnListaparametros(preferencias, "prf_EjecutarComandosR_FondoNegro").Rotulo,
             std::string("0"));
    // The symbol bar is hidden without the preference.
    QVERIFY(v.ActionToolBar5->isHidden());
    // Must be assigned before the second window is built, since the bar's visibility is checked
    // straight after construction.
    preferencias = {"prf_EjecutarComandosR_SumboslosVisibles=1"};
    TFEjecutarComandoSR conSimbolos;
    // isHidden is asked rather than isVisible, because neither window is shown and isVisible would
    // be false for both bars.
    QVERIFY(!conSimbolos.ActionToolBar5->isHidden());
  }

  void theRMenuHoldsThePartsItemsInOrder() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    QCOMPARE(v.MenuR->title(), QString("[R]"));
    // GroupIndex is a dynamic property; a missing one would read as 0, so 20 also proves that it
    // was set.
    QCOMPARE(v.MenuR->menuAction()->property("GroupIndex").toInt(), 20);
    // Turns the menu into comparable text. Separators are tested first and become "-", named
    // actions give their object name, and an entry without a name is taken for a submenu and gives
    // its title, as "Ayuda" does.
    QStringList items;
    for (QAction* a : v.MenuR->actions())
      items << (a->isSeparator()             ? QString("-")
                : !a->objectName().isEmpty() ? a->objectName()
                                             : a->menu()->title());
    QCOMPARE(items, (QStringList{"Ayuda",
                                 "-",
                                 "ActionCargarScript",
                                 "ActionGuardarScript",
                                 "GuardarScriptComo",
                                 "ActionCargarTablaActivaComoDataFrame",
                                 "ActionAbrirTablaDatos",
                                 "-",
                                 "ActionCargarPaquete",
                                 "ActionElegirUnEspejoCRAN",
                                 "ActionSeleccionarRepositorio",
                                 "ActionInstalarPaquete",
                                 "ActionInstalarPaquetesZipeadosDesUnaCarpeta",
                                 "ActionActualizarPaquetes",
                                 "-",
                                 "ActionSaveWorkSpace",
                                 "ActionCargarEspaciodeTrabajo",
                                 "ActionEjecutarLinea",
                                 "-",
                                 "ActionDataSetR",
                                 "OpenSweaveRnwfiles",
                                 "-",
                                 "ActionSetAddOnDirectory",
                                 "ActionSetWorkingDirectory"}));
    QStringList ayuda;
    // The first entry is known to be the "Ayuda" submenu from the comparison above, so its menu()
    // can be used without a check.
    for (QAction* a : v.MenuR->actions().front()->menu()->actions()) ayuda << a->objectName();
    QCOMPARE(ayuda, (QStringList{"HelpContents1", "HelpTopicSearch1", "ActionRSiteSearch",
                                 "ActionReferenceCard"}));
  }

  // Follows one window through a sequence in which each step depends on the tabs left by the one
  // before, so the steps cannot be reordered freely.
  void tabsNewScriptsOpeningReuseAndTheTabChange() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    // Has to exist before the first script is opened, because opening is what sends the setwd
    // command searched for below.
    RDePrueba r;
    // A folder whose name holds a quote and a backslash reaches R as one literal.
    const std::string carpeta = f.c.Ruta("dos \"comillas\" y \\ barra");
    const std::string a = f.c.Escribir("dos \"comillas\" y \\ barra/a.r", "x <- 1\n");
    // The byte F1 is ñ in Windows-1252 but cannot stand before a plain "o" in UTF-8, which forces
    // the fallback encoding. The second line is the marker that makes isAddOn true further down.
    const std::string b = f.c.Escribir("b.r", "# a\xF1o\nTheRMainFunction<-function() {\n}\n");
    const std::string tex = f.c.Escribir("doc.Rnw", "\\section{A}\n");
    TFEjecutarComandoSR v;
    v.ActionNuevoScriptExecute();
    QCOMPARE(Pestanas(v), (QStringList{"nuevo", "nuevo1"}));
    QCOMPARE(v.TabSetScripts->currentIndex(), 1);
    QCOMPARE(v.GroupBox2->title(), QString("Script"));

    // The empty active tab is reused.
    v.CargarPrograma(a, TScriptType::Rscript);
    QCOMPARE(Pestanas(v), (QStringList{"nuevo", "a.r"}));
    QCOMPARE(v.MemoR->text(), QString("x <- 1"));
    QVERIFY(!v.getprogramaeditado());
    QVERIFY(!v.Fscritpactivo()->isAddOn);
    QCOMPARE(v.TabSetScripts->toolTip(), QString::fromStdString(a));
    // Searches everything sent so far instead of the last command, so other commands around the
    // setwd do not matter.
    bool enviado = false;
    for (const std::string& codigo : r.Codigos())
      enviado = enviado || codigo.find("setwd(" + LiteralDeR(carpeta) + ")") != std::string::npos;
    QVERIFY(enviado);

    // A tab with lines gets a new tab, selected; the Windows-1252 file keeps its accents.
    v.CargarPrograma(b, TScriptType::Rscript);
    QCOMPARE(Pestanas(v), (QStringList{"nuevo", "a.r", "b.r"}));
    QCOMPARE(v.TabSetScripts->currentIndex(), 2);
    QCOMPARE(v.MemoR->text(0), QString("# año\n"));
    // The marker line in the file's text sets this flag; a.r, which lacks it, gave false above.
    QVERIFY(v.Fscritpactivo()->isAddOn);
    QCOMPARE(v.ScriptDeLaPestana(2)->filename, b);

    // Changing tabs shows that tab's script; edits of the one left stay with it.
    v.MemoR->setText("y <- 2");
    // Changing the index is the moment when the editor's text is stored in the script being left,
    // before the other script replaces it in MemoR.
    v.TabSetScripts->setCurrentIndex(1);
    QCOMPARE(v.MemoR->text(), QString("x <- 1"));
    QVERIFY(!v.MemoR->isUndoAvailable());  // undo never brings back the other tab's text
    // Tab 2 is no longer shown, so this reads the stored script: the typed line is there and its
    // edited mark survived, though nothing was saved.
    QCOMPARE(v.ScriptDeLaPestana(2)->lineas, std::vector<std::string>{"y <- 2"});
    QVERIFY(v.ScriptDeLaPestana(2)->editado);
    // The single editor is shared by the tabs, so its lexer must follow the type of the active
    // script: TSynRSyn for R and QsciLexerTeX for Sweave.
    QVERIFY(dynamic_cast<TSynRSyn*>(v.MemoR->lexer()));

    v.CargarPrograma(tex, TScriptType::SweaveScript);
    QVERIFY(dynamic_cast<QsciLexerTeX*>(v.MemoR->lexer()));
    QCOMPARE(v.Fscritpactivo()->tipo, TScriptType::SweaveScript);
    // Tab 0 holds an R script, so leaving the Sweave tab has to bring the R lexer back.
    v.TabSetScripts->setCurrentIndex(0);
    QVERIFY(dynamic_cast<TSynRSyn*>(v.MemoR->lexer()));

    // A script that cannot be read: a message with its path and no tab.
    const int antes = v.TabSetScripts->count();
    // A folder serves as the unreadable script: the path exists, but no lines can be read from it.
    v.CargarPrograma(carpeta, TScriptType::Rscript);
    QCOMPARE(v.TabSetScripts->count(), antes);
    QCOMPARE(ui.ui.Textos().back(), "No se pudo leer el script [ " + carpeta + " ].");
  }

  // Takes one backup through its life: written by the timer, kept when refused, deleted once
  // opened, and ignored for a file of the same name elsewhere. A new window is used for each
  // stage, so only the disk carries over.
  void theBackupIsWrittenForAnEditedSavedScriptAndOfferedOnOpening() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    const std::string a = f.c.Escribir("uno/a.r", "x <- 1\n");
    const std::string respaldo = ArchivoDeRespaldo(a);
    {
      TFEjecutarComandoSR v;
      // The timer's handler is called directly, so the case does not wait for the ten-second
      // interval checked below.
      v.Timer2Timer();  // a new script without a file: no backup
      v.MemoR->setText("sin archivo");
      v.Timer2Timer();
      v.CargarPrograma(a, TScriptType::Rscript);
      v.Timer2Timer();  // not edited
      // Covers the three calls above: two without a file name and one without edits. Both a file
      // name and an edit are needed before a backup is written.
      QVERIFY(!std::filesystem::exists(respaldo));
      v.MemoR->setText("x <- 2");
      v.Timer2Timer();
      // The first line is "#" and the script's full path, which ties the backup to one file; the
      // script's lines follow, each ended by a newline.
      QCOMPARE(CarpetasDePrueba::Leer(respaldo), "#" + a + "\nx <- 2\n");
      QCOMPARE(v.Timer2->interval(), 10000);
      // Clears the edited mark before the window is destroyed, while the backup stays on disk for
      // the next block to find.
      v.setprogramaeditado(false);
    }
    const std::string pregunta =
        "Hay una copia de respaldo de [ " + a + " ].¿Abro la copia de respaldo?";
    {
      // No: the file is opened and the backup kept.
      TFEjecutarComandoSR v;
      // The question is asked inside CargarPrograma, so the answer has to be waiting beforehand.
      ui.ui.respuestas = {Respuesta::No};
      v.CargarPrograma(a, TScriptType::Rscript);
      QCOMPARE(ui.ui.preguntas.back(), pregunta);
      QCOMPARE(v.MemoR->text(), QString("x <- 1"));
      QVERIFY(std::filesystem::exists(respaldo));
    }
    {
      // OK: the backup is opened, its path line on top, and deleted.
      TFEjecutarComandoSR v;
      ui.ui.respuestas = {Respuesta::Si};
      v.CargarPrograma(a, TScriptType::Rscript);
      // The path line is kept in the editor; it starts with "#", so R reads it as a comment.
      QCOMPARE(v.MemoR->text(), QString::fromStdString("#" + a + "\nx <- 2"));
      QVERIFY(!v.getprogramaeditado());
      QVERIFY(!std::filesystem::exists(respaldo));
    }
    {
      // A backup of the same name that names another path is not offered.
      const std::string otro = f.c.Escribir("dos/a.r", "z\n");
      // Writes the backup for uno/a.r. dos/a.r leads to the same backup file because only the file
      // name counts, and the path on the first line is what tells them apart.
      GrabarRespaldo(a, {"de uno"});
      const std::size_t preguntas = ui.ui.preguntas.size();
      TFEjecutarComandoSR v;
      v.CargarPrograma(otro, TScriptType::Rscript);
      // An unchanged count proves that nothing was asked, which looking at the last question could
      // not show.
      QCOMPARE(ui.ui.preguntas.size(), preguntas);
      QCOMPARE(v.MemoR->text(), QString("z"));
      QVERIFY(std::filesystem::exists(respaldo));
    }
  }

  // Follows one script from unsaved text to a file and then to a closed tab, cancelling at each
  // place where a question or dialog allows it.
  void savingAndClosingAskAndKeepTheTabOnCancel() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    v.MemoR->setText("x <- 1");
    QVERIFY(Accion(v, "ActionGuardarScript")->isEnabled());
    // Cancelling save-as keeps the script as it was.
    ui.ui.archivos = {std::nullopt};
    // The result tells the caller whether the script was saved. A cancelled dialog gives false,
    // which also lets a close that wanted to save first stop.
    QVERIFY(!v.GuardarScriptComoExecute());
    QCOMPARE(ui.ui.pedidos.back().filtro, std::string("Scripts de R(*.R) (*.r)"));
    QCOMPARE(ui.ui.pedidos.back().extensionPorDefecto, std::string(".r"));
    QVERIFY(v.getprogramaeditado());

    const std::string ruta = f.c.Ruta("guardado.r");
    // Leaves an old backup under the name about to be chosen, so the case shows that saving to a
    // new name removes it as well.
    GrabarRespaldo(ruta, {"viejo"});
    ui.ui.archivos = {ruta};
    // The script has no file name yet, so the plain save goes through the save-as dialog and takes
    // the path waiting in ui.ui.archivos.
    v.ActionGuardarScriptExecute();
    QCOMPARE(CarpetasDePrueba::Leer(ruta), std::string("x <- 1\n"));
    QVERIFY(!v.getprogramaeditado());
    QCOMPARE(Pestanas(v), QStringList{"guardado.r"});
    QVERIFY(!std::filesystem::exists(ArchivoDeRespaldo(ruta)));
    // The save action follows the edited mark: enabled after the typing above, disabled once the
    // text is on disk.
    QVERIFY(!Accion(v, "ActionGuardarScript")->isEnabled());

    // With a file name, the save writes it again and deletes the backup.
    v.MemoR->setText("x <- 2");
    v.Timer2Timer();
    QVERIFY(std::filesystem::exists(ArchivoDeRespaldo(ruta)));
    v.ActionGuardarScriptExecute();
    QCOMPARE(CarpetasDePrueba::Leer(ruta), std::string("x <- 2\n"));
    QVERIFY(!std::filesystem::exists(ArchivoDeRespaldo(ruta)));
    QCOMPARE(v.s, ArchivoDeRespaldo(ruta));

    // Close questions: edited with a file name, and never saved.
    v.MemoR->setText("x <- 3");
    // Cancelling keeps both the tab and its unsaved text "x <- 3", which the last close of this
    // sequence writes to disk.
    ui.ui.respuestas = {Respuesta::Cancelar};
    v.ActionCerrarScriptExecute();
    QCOMPARE(
        ui.ui.preguntas.back(),
        std::string("El programa \"guardado.r\" ha sido modificado, ¿quiere guardar los cambios?"));
    QCOMPARE(Pestanas(v), QStringList{"guardado.r"});
    v.ActionNuevoScriptExecute();
    v.MemoR->setText("nuevo texto");
    ui.ui.respuestas = {Respuesta::Si};
    ui.ui.archivos = {std::nullopt};  // yes, then a cancelled save-as: cancel
    v.ActionCerrarScriptExecute();
    QCOMPARE(ui.ui.preguntas.back(),
             std::string("El programa \"nuevo1\" no ha sido guardado, ¿lo quiere guardar?"));
    QCOMPARE(Pestanas(v), (QStringList{"guardado.r", "nuevo1"}));
    // Refusing to save discards the text and closes the tab, without any file dialog.
    ui.ui.respuestas = {Respuesta::No};
    v.ActionCerrarScriptExecute();
    QCOMPARE(Pestanas(v), QStringList{"guardado.r"});
    ui.ui.respuestas = {Respuesta::Si};  // saved, then closed
    v.ActionCerrarScriptExecute();
    // The text typed before the first cancelled close is what arrives here, so it also survived
    // opening and closing the second tab.
    QCOMPARE(CarpetasDePrueba::Leer(ruta), std::string("x <- 3\n"));
    // Closing the last tab leaves an empty script.
    QCOMPARE(Pestanas(v), QStringList{"nuevo"});
    QVERIFY(v.MemoR->text().isEmpty());
    QVERIFY(v.Fscritpactivo());

    // A Sweave script saves with its own filter and extension.
    const std::string rnw = f.c.Escribir("d.Rnw", "\\section{B}\n");
    v.CargarPrograma(rnw, TScriptType::SweaveScript);
    ui.ui.archivos = {std::nullopt};
    v.GuardarScriptComoExecute();
    QCOMPARE(ui.ui.pedidos.back().filtro,
             std::string("Guardar script para procesar con Sweave() (.Rnw;.Snw) (*.Rnw *.Snw)"));
    QCOMPARE(ui.ui.pedidos.back().extensionPorDefecto, std::string(".Snw"));
    QCOMPARE(ui.ui.pedidos.back().nombrePropuesto, rnw);
  }

  // Checks the list in both directions, first the text written by FormClose and then what a new
  // window makes of it, including entries that cannot be used as they are.
  void theOpenScriptsListIsWrittenAtCloseAndRestoredAtCreation() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    std::string largo;
    // Three hundred lines are far more than a window 400 pixels high can show, so the editor can
    // really scroll to the line set below.
    for (int i = 0; i < 300; ++i)
      largo += "x" + std::to_string(i) + " <- " + std::to_string(i) + "\n";
    const std::string a = f.c.Escribir("a.r", largo);
    // The folder name contains "=", the character that separates path and line number in the list,
    // so the path comes back whole only if the entry is split at its last "=".
    const std::string b = f.c.Escribir("x=y/b.r", largo);
    const std::string c = f.c.Escribir("c.r", largo);
    const std::string lista = RutaMisPreferencias + "ultimosscripts.txt";
    {
      TFEjecutarComandoSR v;
      v.resize(600, 400);
      v.show();
      for (const std::string& s : {a, b, c}) v.CargarPrograma(s, TScriptType::Rscript);
      v.TabSetScripts->setCurrentIndex(1);
      // Inactive tabs keep their first visible line in the script object, while the active tab's
      // comes from the editor when the window closes; that is why tab 1 is scrolled through MemoR.
      v.ScriptDeLaPestana(0)->Setfirstline(5);
      v.ScriptDeLaPestana(2)->Setfirstline(7);
      v.MemoR->setFirstVisibleLine(9);
      QVERIFY(v.FormClose());
      QCOMPARE(v.TabSetScripts->count(), 0);
    }
    // The first line is the active tab's index, here 1. The tabs follow from last to first, each
    // as its path, "=" and its first visible line: c.r with 7, b.r with 9, a.r with 5.
    QCOMPARE(CarpetasDePrueba::Leer(lista), "1\n" + c + "=7\n" + b + "=9\n" + a + "=5\n");
    {
      TFEjecutarComandoSR v;
      // Reading has to turn the order round again, so the last entry of the list becomes the first
      // tab.
      QCOMPARE(Pestanas(v), (QStringList{"a.r", "b.r", "c.r"}));
      QCOMPARE(v.TabSetScripts->currentIndex(), 1);
      QCOMPARE(v.ScriptDeLaPestana(0)->Ffirstline, 5);
      QCOMPARE(v.ScriptDeLaPestana(2)->Ffirstline, 7);
      QCOMPARE(v.ScriptDeLaPestana(1)->filename, b);
      v.setprogramaeditado(false);
    }
    // Index 0 leaves the last reopened tab; missing files are skipped; duplicates keep the first.
    GrabarUltimosScripts({"0", c + "=1", f.c.Ruta("falta.r") + "=2", a + "=3", c + "=4"});
    {
      TFEjecutarComandoSR v;
      // The entries are c, a missing file, a and c again. The missing file and the second c drop
      // out, and the reversed order puts a.r before c.r.
      QCOMPARE(Pestanas(v), (QStringList{"a.r", "c.r"}));
      QCOMPARE(v.TabSetScripts->currentIndex(), 1);
      // The 1 comes from the first entry for c.r; the repeated one would have given 4.
      QCOMPARE(v.ScriptDeLaPestana(1)->Ffirstline, 1);
      // A cancelled close keeps the window with the remaining tabs and writes the list.
      v.TabSetScripts->setCurrentIndex(0);
      v.MemoR->setText("editado");
      ui.ui.respuestas = {Respuesta::Cancelar};
      QVERIFY(!v.FormClose());
      // Tabs close from the last one: c.r goes without a question and enters the list, then the
      // cancelled question for a.r stops the close. So a.r stays open and is absent from the list
      // checked next.
      QCOMPARE(Pestanas(v), QStringList{"a.r"});
      QCOMPARE(CarpetasDePrueba::Leer(lista), "0\n" + c + "=1\n");
      v.setprogramaeditado(false);
    }
    // A malformed list: its numbers read as 0, the rest restored.
    GrabarUltimosScripts({"x", a + "=abc"});
    TFEjecutarComandoSR v;
    QCOMPARE(Pestanas(v), QStringList{"a.r"});
    // The index "x" and the line "abc" both become 0, and neither stops a.r from being opened.
    QCOMPARE(v.ScriptDeLaPestana(0)->Ffirstline, 0);
  }

  // Covers what the window takes from the preferences when it is built and what it puts back when
  // it is destroyed.
  void sizeAtTwoTwoStoredAtDestroyAndTheOutputWidthRaised() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    preferencias = {"prf_outputR_OptionWidth=40"};
    QMdiArea area;
    area.resize(1200, 1000);
    // Allocated by hand because the case deletes the window itself and then looks at what its
    // destructor stored.
    auto* v = new TFEjecutarComandoSR;
    // The stored width of 40 is below the minimum, so the constructor raises it to 80.
    QCOMPARE(prf_outputR_OptionWidth, 80);
    QMdiSubWindow* sub = area.addSubWindow(v);
    area.show();
    sub->show();
    // The list assigned above holds no size, so this is the default geometry, applied to the
    // subwindow.
    QCOMPARE(sub->geometry(), QRect(2, 2, 797, 640));
    sub->resize(700, 500);
    delete v;  // as the main window releases it, before its subwindow
    // The stored numbers are those of the subwindow, 700 by 500 at 2, 2, so the destructor must
    // run while the subwindow still exists.
    for (const auto& [nombre, valor] : {std::pair{"prf_RInt_top", 2},
                                        {"prf_RInt_left", 2},
                                        {"prf_RInt_width", 700},
                                        {"prf_RInt_height", 500}})
      QCOMPARE(BuscarEnListaparametros(preferencias, nombre).Entero, valor);
    QCOMPARE(prf_RInt_width, 700);
    delete sub;
  }

  // Switches the arrangement of the panes and the independence of the window to and fro, checking
  // that each return restores the first state.
  void panesIndependentWindowAndTheirHints() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    QMdiArea area;
    auto* v = new TFEjecutarComandoSR;
    QMdiSubWindow* sub = area.addSubWindow(v);
    area.show();
    sub->show();
    QAction* vertical = Accion(*v, "ActionPanelesVerticales");
    QAction* horizontal = Accion(*v, "ActionPanelesHorizontales");
    // The two actions take turns: only the one that would change the present arrangement is
    // visible.
    QVERIFY(vertical->isVisible() && !horizontal->isVisible());
    vertical->trigger();
    // Qt names a splitter by the direction in which its panes are laid out, so panes side by side
    // under the vertical command mean Qt::Horizontal.
    QCOMPARE(v->Splitter1->orientation(), Qt::Horizontal);
    QCOMPARE(v->Panel1->property("Tag").toInt(), 1);
    QVERIFY(!vertical->isVisible() && horizontal->isVisible());
    horizontal->trigger();
    QCOMPARE(v->Splitter1->orientation(), Qt::Vertical);
    QVERIFY(vertical->isVisible() && !horizontal->isVisible());

    QAction* independiente = Accion(*v, "ActionUnChild");
    independiente->trigger();
    QVERIFY(v->isWindow());
    QVERIFY(v->EsIndependiente());
    QCOMPARE(independiente->toolTip(), QString("Como ventana secundaria de la aplicación"));
    independiente->trigger();
    // The second trigger puts the window back into the same subwindow, which therefore has to
    // outlive the independent stage.
    QCOMPARE(v->parentWidget(), sub);
    QCOMPARE(sub->widget(), v);
    QCOMPARE(independiente->toolTip(), QString("Como ventana independiente"));
    // The window is a child of the subwindow again, so this deletes both.
    delete sub;
  }

  void printingEmptiesTheOutputPaneWithTheTabCaptionAndThreeCentimetres() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    const std::string a = f.c.Escribir("informe.r", "x <- rnorm(10)\nsummary(x)\n");
    TFEjecutarComandoSR v;
    v.CargarPrograma(a, TScriptType::Rscript);
    v.MemoOutput->setPlainText("salida anterior");
    const std::string pdf = f.c.Ruta("script.pdf");
    // Replaces the print dialog: it sends the printer to a PDF file and returns true, as an
    // accepted dialog would, so nothing waits for a user.
    v.ejecutarDialogoDeImpresion = [&](QPrinter& impresora) {
      impresora.setOutputFormat(QPrinter::PdfFormat);
      impresora.setOutputFileName(QString::fromStdString(pdf));
      impresora.setCopyCount(1);
      return true;
    };
    Accion(v, "PrintDlg1")->trigger();
    QVERIFY(v.MemoOutput->toPlainText().isEmpty());
    QCOMPARE(prueba::TituloDePdf(pdf), std::string("informe.r"));
    const std::string texto = prueba::TextoDePaginaDePdf(pdf, 1);
    QVERIFY(texto.find("summary(x)") != std::string::npos);
    QPrinter impresora;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(f.c.Ruta("dos.pdf")));
    impresora.setCopyCount(2);
    v.ImprimirEn(impresora);
    QCOMPARE(impresora.copyCount(), 1);  // the copies are jobs of their own
    // The margins are converted between units, so they are compared with 30 mm within a tenth of a
    // millimetre rather than exactly.
    const QMarginsF m = impresora.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY(std::abs(m.left() - 30) < 0.1 && std::abs(m.top() - 30) < 0.1);
    QVERIFY(std::abs(m.right() - 30) < 0.1 && std::abs(m.bottom() - 30) < 0.1);
    // A cancelled print dialog prints nothing and leaves the pane.
    v.MemoOutput->setPlainText("queda");
    v.ejecutarDialogoDeImpresion = [](QPrinter&) { return false; };
    // The output pane may be emptied only after the dialog has been accepted, so its text must
    // still be there.
    v.PrintDlg1Execute();
    QCOMPARE(v.MemoOutput->toPlainText(), QString("queda"));
  }
};

}  // namespace corvana::r_script_window_widget_test

// Stands outside the namespace, hence the qualified name. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp needs its meta-object code in the same file.
CORVANA_WIDGET_TEST(corvana::r_script_window_widget_test::RScriptWindowTest)
#include "r_script_window_widget_test.moc"
