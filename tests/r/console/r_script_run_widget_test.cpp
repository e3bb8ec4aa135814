// The R script window's runs and output panes offscreen, against the recording stand-in
// connector: what each run sends to R, the caret of a line run, the output width, working
// folder and restart commands, the output pane's commands, the rich-text copy of the script,
// the separate output window and the steps of a Sweave run.
#include <Qsci/qsciscintilla.h>

#include <QtCore/QMimeData>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <filesystem>
#include <fstream>

#include "core/color.h"
#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/services/r_string_literal.h"
#include "core/ui/qt_color.h"
#include "data/ui/number_dialog.h"
#include "r/console/r_window_size.h"
#include "r/console/ui/r_output_form.h"
#include "r/console/ui/r_script_window.h"
#include "r/r_session.h"
#include "r/ui/r_syntax_highlighter.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/console/stand_in_r.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::r_script_run_widget_test {

using prueba::CarpetasDePrueba;
using prueba::RDePrueba;

QAction* Accion(TFEjecutarComandoSR& v, const char* nombre) { return AccionDeVentanaR(v, nombre); }

// Group 1 is the code file's path, group 2 its number and group 3 the results file. For
// source("/t/myRtempComp42.txt",print.eval=TRUE) with file="/t/r.txt" they are
// "/t/myRtempComp42.txt", 42 and "/t/r.txt". The paths must hold no quotes, as a quote ends the
// group.
const QRegularExpression kCaptura(QString::fromLatin1(
    "capture\\.output\\(source\\(\"([^\"]*myRtempComp(\\d+)\\.txt)\",print\\.eval=TRUE\\),"
    "file=\"([^\"]*)\",append=FALSE\\)"));

// Binary mode keeps line ends as given, and earlier content is replaced. The temporary stream
// closes at the end of the statement, so the file is complete for the next reader.
void EscribirArchivo(const std::string& ruta, const std::string& texto) {
  std::ofstream(ruta, std::ios::binary) << texto;
}

// What the stand-in saw of each capture command: the code file's number and text, read
// while the run lasts, and whether the file was there.
struct CodigoEnviado {
  // The pattern takes digits only, so -1 can only mean that no number was read.
  int numero = -1;
  std::string texto;
  std::string archivo;
  std::string resultados;
};

// Hooks into the connector's callback and records the requests that match kCaptura. Setting the
// callback replaces the earlier one, so a connector has one observer at a time. The callback holds
// `this`, so the recorder must stay where it was built.
class CapturasDePrueba {
 public:
  // With `salida`, the stand-in writes it into the results file as R would have printed it.
  explicit CapturasDePrueba(RDePrueba& r, std::string salida = "") {
    r.servidor.alRecibir = [this, salida](const prueba::PedidoRecibido& p) {
      const QString codigo = QString::fromStdString(prueba::CodigoDePedido(p));
      const QRegularExpressionMatch m = kCaptura.match(codigo);
      // Other requests, such as setwd(), also pass through here and are left out of the record.
      if (!m.hasMatch()) return;
      CodigoEnviado c;
      c.archivo = m.captured(1).toStdString();
      c.numero = m.captured(2).toInt();
      c.resultados = m.captured(3).toStdString();
      // Read during the request, because the window deletes the code file once the run is over.
      c.texto = CarpetasDePrueba::Leer(c.archivo);
      enviados.push_back(c);
      // Written before the request returns, so that the window finds the output when it goes on to
      // read the results file.
      if (!salida.empty()) EscribirArchivo(misRresultados, salida);
    };
  }
  std::vector<CodigoEnviado> enviados;
};

// Answers the one-number dialog when it shows: records its caption and text, types the
// answer and accepts (or cancels with no answer).
struct RespuestaDeNumero {
  // The zero timer fires once an event loop runs, which here is the dialog's own. It must
  // therefore be set up before the command that opens the dialog, because that command does not
  // return until the dialog closes. The object must live until then, since the lambda writes to
  // its fields.
  explicit RespuestaDeNumero(std::optional<QString> respuesta) {
    QTimer::singleShot(0, [this, respuesta] {
      TFAgregarFilasDialog& d = FAgregarFilasDialog();
      titulo = d.windowTitle();
      // Read before the answer is typed over it, so it is the value the window offered.
      mostrado = d.EdNumeroNuevasFilas->text();
      if (respuesta) {
        d.EdNumeroNuevasFilas->setText(*respuesta);
        d.accept();
      } else {
        d.reject();
      }
    });
  }
  QString titulo, mostrado;
};

// The UI services of the output window's file dialogs: whether the window stayed on top
// while a dialog showed, and the scripted file.
class UiDeDialogos final : public UiServices {
 public:
  void Mensaje(TipoMensaje, const std::string& texto) override { mensajes.push_back(texto); }
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo& pedido) override {
    pedidos.push_back(pedido);
    // Without an output window the entry is false, so the pointer is tested before its flags are
    // read.
    encimaDuranteElDialogo.push_back(ROutputForm &&
                                     ROutputForm->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    return archivo;
  }
  std::unique_ptr<ProgressView> CrearProgreso() override { return nullptr; }

  std::optional<std::string> archivo;
  std::vector<PedidoDeArchivo> pedidos;
  std::vector<bool> encimaDuranteElDialogo;
  std::vector<std::string> mensajes;
};

class RScriptRunTest : public QObject {
  Q_OBJECT

 private slots:
  // The output window is held by a global pointer. If a test stops at a failed check with the
  // window still open, this keeps it from reaching the next test; deleting a null pointer does
  // nothing.
  void cleanup() {
    delete ROutputForm;
    ROutputForm = nullptr;
  }

  void f9RunsTheWholeTextOrTheSelectionThroughOneCaptureCommand() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    CapturasDePrueba capturas(r);
    // The quotes in the folder name show whether setwd() gets an escaped literal; unescaped, they
    // would end the R string early.
    const std::string carpeta = f.c.Ruta("con \"comillas\"");
    const std::string script = f.c.Escribir("con \"comillas\"/a.r", "x <- 1\nprint(x)\n");
    TFEjecutarComandoSR v;
    v.CargarPrograma(script, TScriptType::Rscript);
    QVERIFY(Accion(v, "ActionEjecutarScrip")->isEnabled());
    // Both panes start with old text, so finding them empty after the run proves that the run
    // cleared them.
    v.MemoOutput0->setPlainText("viejo");
    v.ReErrors->setPlainText("error viejo");
    const std::size_t antes = r.Codigos().size();
    Accion(v, "ActionEjecutarScrip")->trigger();
    QVERIFY(v.MemoOutput0->toPlainText().isEmpty());
    QVERIFY(v.ReErrors->toPlainText().isEmpty());
    // The two lines of the script travel in one code file and one command, not as a request per
    // line.
    QCOMPARE(capturas.enviados.size(), std::size_t{1});
    const CodigoEnviado& c = capturas.enviados[0];
    QCOMPARE(c.texto, std::string("x <- 1\nprint(x)\n"));
    QVERIFY(c.numero >= 0 && c.numero <= 99999);
    QCOMPARE(c.archivo, RUTATEMPORAL + "myRtempComp" + std::to_string(c.numero) + ".txt");
    QCOMPARE(c.resultados, misRresultados);
    QVERIFY(!std::filesystem::exists(c.archivo));  // deleted after the run
    QVERIFY(!v.MemoR->hasSelectedText());
    QCOMPARE(v.commandstring.size(), std::size_t{1});
    QVERIFY(v.commandstring[0].starts_with("capture.output(source("));
    // setwd(<the script's folder>) goes first, the capture command after it.
    const std::vector<std::string> todos = r.Codigos();
    // Both iterators come from the one named list, and the searches below share `enviados`, so
    // that their positions can be compared.
    const std::vector<std::string> enviados(todos.begin() + static_cast<long>(antes), todos.end());
    const auto setwd = std::find_if(enviados.begin(), enviados.end(), [&](const std::string& s) {
      return s.find("setwd(" + LiteralDeR(carpeta) + ")") != std::string::npos;
    });
    const auto captura = std::find_if(enviados.begin(), enviados.end(), [&](const std::string& s) {
      return s.find(v.commandstring[0]) != std::string::npos;
    });
    // The checks against end() come first: a missing setwd() or capture command must fail here
    // rather than pass as a position in the list.
    QVERIFY(setwd != enviados.end() && captura != enviados.end() && setwd < captura);

    // With a selection only the selection runs.
    v.MemoR->setSelection(1, 0, 1, 8);
    Accion(v, "ActionEjecutarScrip")->trigger();
    QCOMPARE(capturas.enviados.size(), std::size_t{2});
    QCOMPARE(capturas.enviados[1].texto, std::string("print(x)\n"));

    // Without R the command is off.
    R_present = false;
    // The editor is given text again, so an empty script cannot be the reason why the command is
    // off.
    v.MemoR->setText("y <- 2");
    QVERIFY(!Accion(v, "ActionEjecutarScrip")->isEnabled());
  }

  void ctrlRRunsTheCaretLineCutAtItsCommentAndMovesToTheNextCodeLine() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    // Each run prints the same line, which the check after the loop uses to see how outputs are
    // stacked.
    CapturasDePrueba capturas(r, "[1] nuevo\n");
    TFEjecutarComandoSR v;
    struct Caso {
      const char* que;
      const char* texto;
      int linea;
      int selDesde, selHasta;  // columns on the caret line; equal: no selection
      const char* codigo;      // nullptr: nothing sent
      int lineaDespues;
    };
    const Caso casos[] = {
        {"assignment and a note", "x <- 1   # nota\ny <- 2", 0, 0, 0, "x <- 1   \n", 1},
        {"comment only", "# nota\ny <- 2", 0, 0, 0, nullptr, 0},
        {"empty and # lines skipped", "a <- 1\nb <- 2\nc <- 3\n\n# c\nd <- 4", 2, 0, 0, "c <- 3\n",
         5},
        {"the last line stays", "a <- 1\nb <- 2", 1, 0, 0, "b <- 2\n", 1},
        {"selection, caret kept", "a <- 1\nb <- 2 + 3\nc", 1, 5, 10, "2 + 3\n", 1},
    };
    // One window serves all the cases, so its output pane gathers the output of each run in turn.
    for (const Caso& c : casos) {
      v.MemoR->setText(c.texto);
      v.MemoR->setCursorPosition(c.linea, 0);
      if (c.selHasta > c.selDesde) v.MemoR->setSelection(c.linea, c.selDesde, c.linea, c.selHasta);
      // The action's label follows the selection, so it is read after the selection is set and
      // before the run.
      QCOMPARE(Accion(v, "ActionEjecutarLinea")->text(),
               QString(c.selHasta > c.selDesde ? "Ejecutar seleccion" : "Ejectuar linea"));
      QCOMPARE(Accion(v, "ActionEjecutarLinea")->toolTip(),
               Accion(v, "ActionEjecutarLinea")->text());
      const std::size_t antes = capturas.enviados.size();
      Accion(v, "ActionEjecutarLinea")->trigger();
      if (c.codigo) {
        QVERIFY2(capturas.enviados.size() == antes + 1, c.que);
        QCOMPARE(capturas.enviados.back().texto, std::string(c.codigo));
      } else {
        // A line that is only a comment has nothing left after the cut, so no code file is made
        // and the caret does not advance.
        QVERIFY2(capturas.enviados.size() == antes, c.que);
      }
      int fila = -1, columna = -1;
      v.MemoR->getCursorPosition(&fila, &columna);
      QVERIFY2(fila == c.lineaDespues, c.que);
      // The editor must accept typing again after the command, whether or not something was sent.
      QVERIFY2(v.MemoR->isEnabled(), c.que);
    }
    // The new output stands above the old, ">>>" between; the pane is not cleared first.
    QCOMPARE(v.MemoOutput0->toPlainText().left(26), QString("[1] nuevo\n\n>>>\n\n[1] nuevo\n"));

    // An empty caret line without a selection: the command is off and does nothing.
    v.MemoR->setText("a\n\nb");
    v.MemoR->setCursorPosition(1, 0);
    QVERIFY(!Accion(v, "ActionEjecutarLinea")->isEnabled());
    const std::size_t antes = capturas.enviados.size();
    // Called directly because triggering a disabled action does nothing; this reaches the method's
    // own check for an empty line.
    v.ActionEjecutarLineaExecute();
    QCOMPARE(capturas.enviados.size(), antes);
  }

  void theWidthDialogShowsTheWidthRaisesTo80AndIgnoresNoNumber() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    TFEjecutarComandoSR v;
    QCOMPARE(Accion(v, "ActionOutputWidth")->toolTip(),
             QString("Default output width (# characters)"));
    struct Caso {
      std::optional<QString> respuesta;
      const char* enviado;  // nullptr: nothing
      const char* preferencia;
    };
    // The order matters: 50 is raised to 80, 120 is kept, and 100.7 loses its fraction. The last
    // two cases expect the 100 stored by the third, which shows that text without a number and a
    // cancel both leave the preference alone.
    const Caso casos[] = {
        {QString("50"), "options(width=80)", "80"},
        {QString("120"), "options(width=120)", "120"},
        {QString("100.7"), "options(width=100)", "100"},
        {QString("abc"), nullptr, "100"},
        {std::nullopt, nullptr, "100"},
    };
    for (const Caso& c : casos) {
      const std::size_t antes = r.Codigos().size();
      // Built before the trigger, which blocks while the dialog is open, and kept alive until the
      // pass ends.
      RespuestaDeNumero respuesta(c.respuesta);
      Accion(v, "ActionOutputWidth")->trigger();
      QCOMPARE(respuesta.titulo, QString("Ancho"));
      // The window's copy stays as it was read when the window was made.
      QCOMPARE(respuesta.mostrado, QString("80"));
      if (c.enviado) {
        // An accepted width costs exactly one request to R; a rejected one costs none.
        QCOMPARE(r.Codigos().size(), antes + 1);
        QCOMPARE(r.Codigos().back(), std::string(c.enviado));
      } else {
        QCOMPARE(r.Codigos().size(), antes);
      }
      // Looked up again by name in the shared preference list, which does change, unlike the value
      // that the dialog offers.
      QCOMPARE(BuscarEnListaparametros(preferencias, "prf_outputR_OptionWidth").Rotulo,
               std::string(c.preferencia));
    }
  }

  void theWorkingFolderIsSentAsALiteralAndACancelSendsNothing() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    TFEjecutarComandoSR v;
    std::vector<std::string> titulos;
    std::string respuesta = "/datos/con \"comillas\"\\y";
    // The lambda refers to `respuesta`, so changing that variable later changes what the next
    // folder dialog returns.
    v.elegirCarpeta = [&](const std::string& titulo) {
      titulos.push_back(titulo);
      return respuesta;
    };
    Accion(v, "ActionSetWorkingDirectory")->trigger();
    // The backslash in the chosen path has become a slash before quoting, so the literal escapes
    // just the quotes.
    QCOMPARE(r.Codigos().back(), "setwd(" + LiteralDeR("/datos/con \"comillas\"/y") + ")");
    // An empty path is how the folder dialog reports a cancel.
    respuesta.clear();
    const std::size_t antes = r.Codigos().size();
    Accion(v, "ActionSetWorkingDirectory")->trigger();
    QCOMPARE(r.Codigos().size(), antes);
    // Two titles mean that the dialog was shown both times, so the missing request comes from the
    // cancel and not from a command that did nothing.
    QCOMPARE(titulos, (std::vector<std::string>(2, "Seleccionar directorio de trabajo")));
  }

  void restartAsksFirstAndCancelKeepsTheConnection() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    TFEjecutarComandoSR v;
    const std::size_t antes = r.Codigos().size();
    // Scripted before the trigger, because the question is asked and answered inside it.
    ui.ui.respuestas = {Respuesta::No};
    Accion(v, "ActionCancel")->trigger();
    QCOMPARE(ui.ui.preguntas.back(),
             std::string("Esta por reiniciar la conexión con R.\nSe perderán los objetos, pero no "
                         "el script.\nSi R está en un processo computacionalmente intensivo, esta "
                         "operación puede tardar."));
    // The flag, the connector and the number of requests are all checked: a restart begun before
    // the answer would show in one of them.
    QVERIFY(R_present);
    QVERIFY(RCon);
    QCOMPARE(r.Codigos().size(), antes);
  }

  void theOutputCommandsClearThePanesAndStepTheFont() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    RDePrueba r;
    TFEjecutarComandoSR v;
    v.MemoOutput0->setPlainText("salida");
    v.ReErrors->setPlainText("error");
    // The results file is created here so that its absence after the command proves that the
    // command removed it.
    EscribirArchivo(misRresultados, "resultado\n");
    QCOMPARE(Accion(v, "ActionEliminarOutput")->shortcut(), QKeySequence("Ctrl+L"));
    Accion(v, "ActionEliminarOutput")->trigger();
    QVERIFY(v.MemoOutput0->toPlainText().isEmpty());
    QVERIFY(v.ReErrors->toPlainText().isEmpty());
    QVERIFY(!std::filesystem::exists(misRresultados));

    const auto tamanio = [&] { return v.MemoOutput0->font().pointSize(); };
    const auto fijar = [&](int puntos) {
      QFont letra = v.MemoOutput0->font();
      letra.setPointSize(puntos);
      v.MemoOutput0->setFont(letra);
    };
    // From 95 the first step reaches 96 and the second has no effect; from 5 downwards the same
    // happens at 4. Starting one step away tests both the step and the limit.
    fijar(95);
    Accion(v, "ActionOutAgrandar")->trigger();
    Accion(v, "ActionOutAgrandar")->trigger();
    QCOMPARE(tamanio(), 96);
    fijar(5);
    Accion(v, "ActionOutputAchicar")->trigger();
    Accion(v, "ActionOutputAchicar")->trigger();
    QCOMPARE(tamanio(), 4);
    // The keys go to the pane itself. Starting at the lower limit of 4, Ctrl+Up gives 5 and
    // Ctrl+Down returns to 4.
    QTest::keyClick(v.MemoOutput0, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(tamanio(), 5);
    QTest::keyClick(v.MemoOutput0, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(tamanio(), 4);
  }

  void theRtfCopyCarriesTheHighlightersColoursOfTheSelectionOrTheWholeScript() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    TFEjecutarComandoSR v;
    // No connector is created in this test, as the copy works without R. The text has a keyword to
    // look for and an accented letter that RTF must escape.
    v.MemoR->setText("f <- function(x) x\ny <- 'año'");
    QCOMPARE(Accion(v, "ActionRTF")->shortcut(), QKeySequence("Ctrl+Alt+C"));
    Accion(v, "ActionRTF")->trigger();
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    QVERIFY(datos && datos->hasFormat("text/rtf"));
    const QString rtf = QString::fromLatin1(datos->data("text/rtf"));
    // The keyword's run takes the keyword colour's entry of the colour table.
    const TColor clave = TColorDe(v.SynRSyn1->Foreground(tkKey));
    // The lowest byte is red, the next green and the third blue: 0x800000 gives
    // \red0\green0\blue128.
    const QString entrada = QString("\\red%1\\green%2\\blue%3;")
                                .arg(clave & 0xFF)
                                .arg((clave >> 8) & 0xFF)
                                .arg((clave >> 16) & 0xFF);
    // The lone semicolon after \colortbl is entry 0, the default colour, so the captured colours
    // are numbered from 1.
    const QRegularExpression tabla(R"(\{\\colortbl ;((?:\\red\d+\\green\d+\\blue\d+;)*)\})");
    const QRegularExpressionMatch m = tabla.match(rtf);
    QVERIFY(m.hasMatch());
    const QStringList colores = m.captured(1).split(';', Qt::SkipEmptyParts);
    // Splitting drops the semicolons, so the one in `entrada` is cut off too. The first colour
    // gives index 1, and a missing one gives -1 + 1 = 0, which the next check rejects.
    const int indice = static_cast<int>(colores.indexOf(entrada.chopped(1))) + 1;
    QVERIFY2(indice > 0, qPrintable(rtf));
    // Bold and italic marks may stand between the colour and the word, so a style change in the
    // highlighter does not break the match.
    const QRegularExpression clavePintada(QString(R"(\\cf%1(\\b|\\i)* function\})").arg(indice));
    QVERIFY2(clavePintada.match(rtf).hasMatch(), qPrintable(rtf));
    QVERIFY(rtf.contains("a\\'f1o"));  // the whole script, its accent escaped
    // Neither background mark may appear: the copy carries text colours only.
    QVERIFY(!rtf.contains("\\cb") && !rtf.contains("\\highlight"));

    // With a selection, only the selection.
    v.MemoR->setSelection(1, 0, 1, 6);
    // The selection is on the second line, so the word "function" from the first must be missing
    // from the new clipboard text.
    Accion(v, "ActionRTF")->trigger();
    const QString parte =
        QString::fromLatin1(QGuiApplication::clipboard()->mimeData()->data("text/rtf"));
    QVERIFY(!parte.contains("function"));
    QVERIFY(parte.contains("y"));
  }

  void theOutputWindowTakesTheTextAndFontAndGivesThemBackWhenClosed() {
    prueba::CarpetaDeConsola f;
    // This UI double is used instead of the common one because the state of the output window must
    // be noted while a file dialog is open.
    UiDeDialogos dialogos;
    InstalarUi(&dialogos);
    RDePrueba r;
    TFEjecutarComandoSR v;
    v.show();
    // The checks on visible windows below need the script window to be really on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    v.MemoOutput0->setPlainText("[1] 42\nsegunda ñ");
    QFont letra = v.MemoOutput0->font();
    letra.setPointSize(13);
    v.MemoOutput0->setFont(letra);
    Accion(v, "ActionVentanaOutput")->trigger();
    QVERIFY(ROutputForm);
    // The reference is good only until the window closes, after which the global pointer is null.
    TROutputForm& o = *ROutputForm;
    QCOMPARE(o.windowTitle(), QString("Resultados"));
    QVERIFY(o.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(o.isVisible());
    QCOMPARE(o.MemoOutput1->toPlainText(), QString("[1] 42\nsegunda ñ"));
    QCOMPARE(o.MemoOutput1->font().pointSize(), 13);
    QVERIFY(o.MemoOutput1->isReadOnly());
    // The script window's active pane pointer now leads to the separate window, while its own pane
    // is hidden, not destroyed, and can return later.
    QCOMPARE(v.MemoOutput, o.MemoOutput1);
    QCOMPARE(v.GroupBox3->title(), QString("Mensajes"));
    QVERIFY(v.MemoOutput0->isHidden());
    QVERIFY(v.ActionToolBar2->isHidden());
    // Read-only: open and undo are not shown.
    for (const char* nombre : {"ActionAbrirDocumento", "EditUndo1"})
      QVERIFY2(!o.findChild<QAction*>(nombre)->isVisible(), nombre);
    // Without a screen there is no centre to compare with. The 2 pixels allow for rounding when
    // odd sizes are halved.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
      QVERIFY((o.geometry().center() - pantalla->availableGeometry().center()).manhattanLength() <=
              2);

    // Its font stops at 96 and 4.
    letra.setPointSize(95);
    o.MemoOutput1->setFont(letra);
    o.findChild<QAction*>("ActionAgrandarLetras")->trigger();
    o.findChild<QAction*>("ActionAgrandarLetras")->trigger();
    QCOMPARE(o.MemoOutput1->font().pointSize(), 96);
    letra.setPointSize(5);
    o.MemoOutput1->setFont(letra);
    o.findChild<QAction*>("ActionAchicarLetras")->trigger();
    o.findChild<QAction*>("ActionAchicarLetras")->trigger();
    QCOMPARE(o.MemoOutput1->font().pointSize(), 4);
    QCOMPARE(o.findChild<QAction*>("ActionAgrandarLetras")->shortcut(), QKeySequence("Ctrl+Up"));
    QCOMPARE(o.findChild<QAction*>("ActionAchicarLetras")->shortcut(), QKeySequence("Ctrl+Down"));

    // Save as: plain UTF-8 text, or RTF for a ".rtf" name; not on top while the dialog shows.
    dialogos.archivo = f.c.Ruta("salida.txt");
    // The command takes the path from the scripted dialog. The saved text gains a final line end
    // that the pane's text did not have.
    o.findChild<QAction*>("ActionGuardarDocumento")->trigger();
    QCOMPARE(CarpetasDePrueba::Leer(f.c.Ruta("salida.txt")), std::string("[1] 42\nsegunda ñ\n"));
    QCOMPARE(dialogos.pedidos.back().extensionPorDefecto, std::string(".txt"));
    dialogos.archivo = f.c.Ruta("salida.RTF");
    o.findChild<QAction*>("ActionGuardarDocumento")->trigger();
    // The name ends in capitals, so the choice of RTF must not depend on the case of the
    // extension.
    const std::string rtf = CarpetasDePrueba::Leer(f.c.Ruta("salida.RTF"));
    QVERIFY(rtf.starts_with("{\\rtf1"));
    QVERIFY(rtf.find("segunda \\'f1") != std::string::npos);
    // One entry for each save, both false: a window kept on top could cover the dialog.
    QCOMPARE(dialogos.encimaDuranteElDialogo, (std::vector<bool>{false, false}));
    QVERIFY(o.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Changing the window flags hides a Qt widget, so the window has to be shown again after each
    // dialog.
    QVERIFY(o.isVisible());

    // Its delete command is the window's: both panes and the results file.
    v.ReErrors->setPlainText("error");
    EscribirArchivo(misRresultados, "x\n");
    o.findChild<QAction*>("ActionEliminarOutput")->trigger();
    QVERIFY(o.MemoOutput1->toPlainText().isEmpty());
    QVERIFY(v.ReErrors->toPlainText().isEmpty());
    QVERIFY(!std::filesystem::exists(misRresultados));

    // Closing it by its title bar brings text and font back.
    o.MemoOutput1->setPlainText("de vuelta");
    // Text and size differ from those handed over at the start, where the size was 13, so finding
    // them in the pane proves that they came from the closed window.
    letra.setPointSize(17);
    o.MemoOutput1->setFont(letra);
    o.close();
    QVERIFY(!ROutputForm);
    QCOMPARE(v.MemoOutput, v.MemoOutput0);
    QCOMPARE(v.MemoOutput0->toPlainText(), QString("de vuelta"));
    QCOMPARE(v.MemoOutput0->font().pointSize(), 17);
    QCOMPARE(v.GroupBox3->title(), QString("Resultados"));
    QVERIFY(!v.MemoOutput0->isHidden());
    QVERIFY(!v.ActionToolBar2->isHidden());
    // `dialogos` is local to this test, so the global UI pointer must not keep its address after
    // the return.
    InstalarUi(nullptr);
  }

  void sweaveWeavesTheEditorsTextAndLeavesTheFileOnDiskAsItWas() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    prueba::EscritorioDePrueba escritorio(false);
    RDePrueba r;
    // The \r\n line ends and the byte F1, which is not valid UTF-8 here, would not survive a trip
    // through the editor. Equal bytes afterwards therefore mean that the original file itself came
    // back.
    const std::string enDisco = "\\section{Viejo}\r\nsin cambios \xF1\r\n";
    // The quote in the folder tests the escaping in R, and the second dot in the name tests that
    // only the last extension is replaced.
    const std::string script = f.c.Escribir("do\"c/my.report.Rnw", enDisco);
    const std::string carpeta = f.c.Ruta("do\"c");
    // The TeX file as a weave would leave it, so that texi2dvi follows.
    f.c.Escribir("do\"c/my.report.tex", "x");
    std::string textoDuranteSweave;
    // Reads the script from disk while R handles the Sweave request, the one moment at which the
    // file must hold the editor's text.
    r.servidor.alRecibir = [&](const prueba::PedidoRecibido& p) {
      if (p.cuerpo.find("Sweave(") != std::string::npos)
        textoDuranteSweave = CarpetasDePrueba::Leer(script);
    };
    TFEjecutarComandoSR v;
    v.CargarPrograma(script, TScriptType::SweaveScript);
    v.MemoR->setText("\\section{Nuevo}");
    const std::size_t antes = r.Codigos().size();
    Accion(v, "ActionEjecutarScrip")->trigger();
    QCOMPARE(textoDuranteSweave, std::string("\\section{Nuevo}\n"));
    QCOMPARE(CarpetasDePrueba::Leer(script), enDisco);
    // The original waits under the "tmp" name during the run; once it is back in place, no copy
    // may remain.
    QVERIFY(!std::filesystem::exists(f.c.Ruta("do\"c/tmpmy.report.Rnw")));
    const std::vector<std::string> todos = r.Codigos();
    const std::vector<std::string> enviados(todos.begin() + static_cast<long>(antes), todos.end());
    // Gives the index of the first request containing the text, or the size of the list when there
    // is none.
    const auto posicion = [&](const std::string& texto) {
      return std::find_if(
                 enviados.begin(), enviados.end(),
                 [&](const std::string& s) { return s.find(texto) != std::string::npos; }) -
             enviados.begin();
    };
    const long n = static_cast<long>(enviados.size());
    const long tools = posicion("library(\"tools\"");
    const long setwd = posicion("setwd(" + LiteralDeR(carpeta) + ")");
    const long sweave = posicion("Sweave(" + LiteralDeR(script) + ")");
    const long presente = posicion("mypresentwd=getwd()");
    const long texi = posicion("texi2dvi(file=\"my.report.tex\"");
    // A request that was not found has position n, so the strict order up to `texi < n` also
    // proves that all five were sent.
    QVERIFY(tools < setwd && setwd < sweave && sweave < presente && presente < texi && texi < n);
    // texi2dvi gets a bare file name, so R must stand in the script's folder: the old folder is
    // stored in mypresentwd, then this setwd() follows. The index is in range because `presente`
    // is below `texi`.
    QCOMPARE(enviados[static_cast<std::size_t>(presente + 1)],
             "setwd(" + LiteralDeR(carpeta) + ")");
    QCOMPARE(enviados[static_cast<std::size_t>(texi + 1)], std::string("setwd(mypresentwd)"));
    // No PDF came: AbrirDocumento reports it.
    QCOMPARE(ui.ui.Textos().back(),
             "El archivo my.report.pdf no se encuentra en la carpeta " + carpeta + "/");
    // With no PDF in the folder nothing may be passed on to the desktop to open.
    QVERIFY(escritorio.aperturas.empty());

    // A safety copy that cannot be made: nothing written, Sweave not run, a message.
    std::filesystem::create_directories(f.c.Ruta("do\"c/tmpmy.report.Rnw/lleno"));
    // The directory just made has the name of the safety copy and is not empty, so the script
    // cannot be moved there.
    const std::size_t antesDelFallo = r.Codigos().size();
    Accion(v, "ActionEjecutarScrip")->trigger();
    QCOMPARE(CarpetasDePrueba::Leer(script), enDisco);
    // Other requests may still be sent before the failure, so the loop looks for Sweave alone
    // instead of expecting no requests.
    for (std::size_t i = antesDelFallo; i < r.Codigos().size(); ++i)
      QVERIFY(r.Codigos()[i].find("Sweave(") == std::string::npos);
    QCOMPARE(ui.ui.Textos().back(), "No se pudo mover el script [ " + script +
                                        " ] a su copia de seguridad [ " + carpeta +
                                        "/tmpmy.report.Rnw ]; Sweave no se ejecutó.");

    // With a selection the selection runs as R code.
    std::filesystem::remove_all(f.c.Ruta("do\"c/tmpmy.report.Rnw"));
    // Takes over the callback that watched the Sweave request, which is no longer needed.
    CapturasDePrueba capturas(r);
    v.MemoR->setText("x <- 1\n\\section{A}");
    // Columns 0 to 6 of the first line are "x <- 1". The tab is still a Sweave one, so the
    // selection decides that the ordinary capture command is used.
    v.MemoR->setSelection(0, 0, 0, 6);
    Accion(v, "ActionEjecutarScrip")->trigger();
    QCOMPARE(capturas.enviados.size(), std::size_t{1});
    QCOMPARE(capturas.enviados[0].texto, std::string("x <- 1\n"));
  }

  void newAndOpenedSweaveScriptsAreSweaveTabs() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    // The new script's text comes from this template in the program's folder, so it must exist
    // before the command runs.
    f.c.Escribir("programa/RSources/SweaveTemplate.Rnw", "\\documentclass{article}\n");
    const std::string a = f.c.Escribir("a.Rnw", "\\section{A}\n");
    const std::string b = f.c.Escribir("b.Snw", "\\section{B}\n");
    TFEjecutarComandoSR v;
    Accion(v, "ActionNewSweaveScript")->trigger();
    QCOMPARE(v.TabSetScripts->tabText(v.TabSetScripts->currentIndex()), QString("nuevo1"));
    QCOMPARE(v.Fscritpactivo()->tipo, TScriptType::SweaveScript);
    // The template's last line end is not part of the editor's text.
    QCOMPARE(v.MemoR->text(), QString("\\documentclass{article}"));
    v.MemoR->clear();
    // One scripted answer holding two files, as if both had been picked in a single dialog.
    ui.ui.listasDeArchivos = {{a, b}};
    Accion(v, "OpenSweaveRnwfiles")->trigger();
    QCOMPARE(ui.ui.pedidos.back().filtro,
             std::string("Abrir script para procesar con Sweave() (.Rnw;.Snw) (*.Rnw *.Snw)"));
    QCOMPARE(v.TabSetScripts->count(), 3);
    // Both extensions must give the Sweave type, since it decides how the run command treats the
    // whole text.
    for (int i : {1, 2}) QCOMPARE(v.ScriptDeLaPestana(i)->tipo, TScriptType::SweaveScript);
    // The files open in the order in which they were picked, so the second one is the last tab.
    QCOMPARE(v.ScriptDeLaPestana(2)->filename, b);
  }
};

}  // namespace corvana::r_script_run_widget_test

CORVANA_WIDGET_TEST(corvana::r_script_run_widget_test::RScriptRunTest)
#include "r_script_run_widget_test.moc"
