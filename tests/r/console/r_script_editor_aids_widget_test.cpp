// The R script editor's aids offscreen, against the recording stand-in connector: the
// completion lists and the argument hint opened by their keys, the caret after a choice and
// after Enter, Shift+Enter, closing and matching brackets, comment toggling, prompt-free
// pasting, the symbol bar, the Sweave markup, the jump to a definition, fonts and styles.
#include <Qsci/qsciscintilla.h>

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>

#include "core/color.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/qt_color.h"
#include "r/console/ui/r_script_window.h"
#include "r/ui/r_syntax_highlighter.h"
#include "tests/r/console/console_folders.h"
#include "tests/r/console/stand_in_r.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::r_script_editor_aids_widget_test {

using prueba::RDePrueba;
using prueba::RespuestaGuionada;

QAction* Accion(TFEjecutarComandoSR& v, const char* nombre) { return AccionDeVentanaR(v, nombre); }

// The point carries the column in x and the line in y, the reverse of the (line, column) order of
// QScintilla's own calls: QPoint(16, 0) is column 16 of the first line.
QPoint Caret(const TFEjecutarComandoSR& v) {
  int linea = 0, columna = 0;
  v.MemoR->getCursorPosition(&linea, &columna);
  return {columna, linea};
}

// The three resets every list sends first, then the replies given.
std::vector<RespuestaGuionada> TrasElReinicio(std::vector<RespuestaGuionada> respuestas) {
  // These empty replies go in front, so the first reply a test writes in its own list stands
  // fourth. A change in the number of resets has to be made here, or the scripted replies shift
  // against the requests.
  respuestas.insert(respuestas.begin(), 3, RespuestaGuionada{});
  return respuestas;
}

// Compares whole strings, so a test has to spell out the complete code sent to R, not a fragment
// of it.
bool Contiene(const std::vector<std::string>& codigos, const std::string& codigo) {
  return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

// The window shown and active with the editor focused, so that its keys and the
// focus-bound commands work.
void Activar(TFEjecutarComandoSR& v) {
  v.show();
  v.activateWindow();
  // The window system activates a window asynchronously, and a widget gets the keyboard focus only
  // in an active window, so the wait has to come before setFocus.
  QVERIFY(QTest::qWaitForWindowActive(&v));
  v.MemoR->setFocus();
  QTRY_VERIFY(v.MemoR->hasFocus());
}

// Whether some pixel of the editor shows the colour.
bool MuestraElColor(TFEjecutarComandoSR& v, const QColor& color) {
  // Grabbing renders the viewport afresh, so this reads what is painted and not a stored setting.
  // The match is exact, which suits a flat background; the blended edge pixels of a letter would
  // not equal its colour.
  const QImage imagen = v.MemoR->viewport()->grab().toImage();
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (imagen.pixelColor(x, y) == color) return true;
  return false;
}

QColor ColorDeEstilo(TFEjecutarComandoSR& v, int propiedad, int estilo) {
  // Scintilla packs a colour with red in the lowest byte, then green, then blue. Maroon (128, 0,
  // 0) arrives as the number 128, and the shifts by 8 and 16 give 0 for the other two.
  const long c = v.MemoR->SendScintilla(propiedad, estilo);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

class RScriptEditorAidsTest : public QObject {
  Q_OBJECT

 private slots:
  void theDollarListOpensAfterItsKeyAndAChoiceLandsTheCaret() {
    prueba::CarpetaDeConsola f;
    RDePrueba r;
    TFEjecutarComandoSR v;
    // After the resets come an empty reply, the item count, another empty reply and the items. The
    // array closes with a blank entry that the count of 2 leaves out.
    r.servidor.Responder(TrasElReinicio(
        {{}, {200, R"({"result":2})"}, {}, {200, R"({"result":["Ozone","Wind"," "]})"}}));
    QTest::keyClicks(v.MemoR, "airquality$");
    QTRY_VERIFY(v.MemoR->isListActive());
    QVERIFY(Contiene(r.Codigos(),
                     "tryCatch(expr={.mypropertylistof=names(unclass(airquality))},"
                     "error=function(e){})"));
    QVERIFY(v.SynCompletionProposalUsed);
    // The recorded column is where the chosen value will go: 10 letters of "airquality" plus the
    // "$" make 11. With the 5 letters of "Ozone" the caret must then end at 16.
    QCOMPARE(v.Completioncurrenposition.columna, 11);
    // Enter chooses the first item; at its key-up the caret goes just past the value.
    QTest::keyClick(v.MemoR, Qt::Key_Return);
    QCOMPARE(v.MemoR->text(), QString("airquality$Ozone"));
    QCOMPARE(Caret(v), QPoint(16, 0));
    QVERIFY(!v.SynCompletionProposalUsed);
    QVERIFY(v.CompletionValue.empty());

    // Ctrl+Space: the objects, a name that reads as a number in single quotes.
    r.servidor.Responder(
        TrasElReinicio({{}, {200, R"({"result":2})"}, {}, {200, R"({"result":["x","12"," "]})"}}));
    v.MemoR->setText("y <- ");
    v.MemoR->setCursorPosition(0, 5);
    // This list is open as soon as the key click returns, so it is checked at once, while the one
    // opened by typing "$" is waited for.
    QTest::keyClick(v.MemoR, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(v.MemoR->isListActive());
    QVERIFY(Contiene(r.Codigos(), ".mypropertylistof=as.vector(ls())"));
    // Down moves from "x" to the second item, 12, the one that needs quotes. They count for the
    // caret: 5 columns of "y <- " plus the 4 characters of '12' make 9.
    QTest::keyClick(v.MemoR, Qt::Key_Down);
    QTest::keyClick(v.MemoR, Qt::Key_Return);
    QCOMPARE(v.MemoR->text(), QString("y <- '12'"));
    QCOMPARE(Caret(v), QPoint(9, 0));
  }

  void theMethodListPutsTheGenericFirstAndItsChoiceAdvancesTheCaret() {
    prueba::CarpetaDeConsola f;
    RDePrueba r;
    TFEjecutarComandoSR v;
    // One more empty reply stands before the count here than in the dollar list, because the
    // replies are matched to the requests by their order.
    r.servidor.Responder(TrasElReinicio({{},
                                         {},
                                         {200, R"({"result":2})"},
                                         {},
                                         {200, R"({"result":["print","print.default"," "]})"}}));
    QTest::keyClicks(v.MemoR, "print.");
    QTRY_VERIFY(v.MemoR->isListActive());
    // The name kept is the text before the typed dot. The choice below replaces all of "print."
    // and does not add to it, so the text is "print.default" and the caret stands at its length,
    // 13.
    QCOMPARE(v.miRmethod, std::string("print"));
    QVERIFY(v.SynCompletionProposalUsedbyMethods);
    QTest::keyClick(v.MemoR, Qt::Key_Down);
    QTest::keyClick(v.MemoR, Qt::Key_Return);
    QCOMPARE(v.MemoR->text(), QString("print.default"));
    QCOMPARE(Caret(v), QPoint(13, 0));
  }

  void withoutRNothingIsAskedAndNoListOpens() {
    prueba::CarpetaDeConsola f;
    RDePrueba r;
    R_present = false;
    TFEjecutarComandoSR v;
    v.MemoR->setText("airquality$");
    v.MemoR->setCursorPosition(0, 11);
    // Taken once the window exists, so code sent while it was being built does not disturb the
    // comparison.
    const std::size_t antes = r.Codigos().size();
    // Tag 2, the one for the parenthesis, is left out of this loop and tried separately below,
    // because it still changes the text when there is no R.
    for (int tag : {1, 3, 4}) v.SynCompleMethodExecute(tag);
    QVERIFY(!v.MemoR->isListActive());
    QCOMPARE(r.Codigos().size(), antes);
    // The parenthesis closes all the same.
    v.MemoR->setText("mean(");
    v.MemoR->setCursorPosition(0, 5);
    v.SynCompleMethodExecute(2);
    QCOMPARE(v.MemoR->text(), QString("mean()"));
    QVERIFY(!v.mygenerichint);
  }

  void theArgumentHintShowsBelowTheCaretLineAndTheParenthesisCloses() {
    prueba::CarpetaDeConsola f;
    RDePrueba r;
    TFEjecutarComandoSR v;
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    // The raw strings use the delimiter j because their text contains a parenthesis followed by a
    // quote, which would end a plain raw string early. The last reply is R's flag: false lets the
    // hint show, true suppresses it.
    r.servidor.Responder(
        TrasElReinicio({{}, {200, R"j({"result":"mean(x,...)"})j"}, {200, R"({"result":false})"}}));
    v.MemoR->setText("z <- 1\n");
    v.MemoR->setCursorPosition(1, 0);
    QTest::keyClicks(v.MemoR, "mean(");
    QTRY_VERIFY(v.mygenerichint);
    QCOMPARE(v.mygenerichint->text(), QString("mean(x,...)"));
    QCOMPARE(v.genericHintLine, 1);
    // Scintilla gives the y of the caret line inside the editor, while the hint's geometry is in
    // screen coordinates, so the value is mapped to the screen before the two are compared.
    const int lineaDelCaret = static_cast<int>(
        v.MemoR->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL,
                               v.MemoR->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)));
    QVERIFY(v.mygenerichint->geometry().top() > v.MemoR->mapToGlobal(QPoint(0, lineaDelCaret)).y());
    QCOMPARE(v.MemoR->text(), QString("z <- 1\nmean()"));
    QCOMPARE(Caret(v), QPoint(5, 1));
    // Enter hides it.
    QTest::keyClick(v.MemoR, Qt::Key_Return);
    QVERIFY(!v.mygenerichint);

    // A name that is no function: R's flag, no hint; a following ")" gets one more.
    r.servidor.Responder(
        TrasElReinicio({{}, {200, R"j({"result":"x()"})j"}, {200, R"({"result":true})"}}));
    v.MemoR->setText("x)");
    v.MemoR->setCursorPosition(0, 1);
    v.SynCompleMethodExecute(2);
    QVERIFY(!v.mygenerichint);
    QCOMPARE(v.MemoR->text(), QString("x))"));
    // After "if" nothing is asked; in the middle of the text nothing is closed.
    const std::size_t antes = r.Codigos().size();
    v.MemoR->setText("if(a");
    v.MemoR->setCursorPosition(0, 3);
    // The caret stands after "if(" with the "a" still to its right. Three resets and one count
    // make the 4 new requests; neither the hint text nor the function flag is asked for, and the
    // "a" keeps the parenthesis from being closed.
    v.SynCompleMethodExecute(2);
    QCOMPARE(r.Codigos().size(), antes + 4);  // the resets and the item count only
    QCOMPARE(v.MemoR->text(), QString("if(a"));
  }

  void enterKeepsItsCaretRulesAndShiftEnterRunsTheCaretLine() {
    prueba::CarpetaDeConsola f;
    RDePrueba r;
    TFEjecutarComandoSR v;
    v.MemoR->setText("abc");
    v.MemoR->setCursorPosition(0, 3);
    QTest::keyClick(v.MemoR, Qt::Key_Return);
    QCOMPARE(v.MemoR->text(), QString("abc\n"));
    QCOMPARE(Caret(v), QPoint(0, 1));

    v.MemoR->setText("x <- 1\ny <- 2");
    v.MemoR->setCursorPosition(0, 2);
    // Marks where the new code begins. The loop below starts at this index, so a capture sent
    // earlier cannot satisfy the check that Shift+Enter ran something.
    const std::size_t antes = r.Codigos().size();
    QTest::keyClick(v.MemoR, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(v.MemoR->text(), QString("x <- 1\ny <- 2"));
    bool capturado = false;
    const std::vector<std::string> codigos = r.Codigos();
    for (std::size_t i = antes; i < codigos.size(); ++i)
      capturado = capturado || codigos[i].find("capture.output(source(") != std::string::npos;
    QVERIFY(capturado);
    QCOMPARE(Caret(v), QPoint(0, 1));
  }

  void bracketsCloseOnlyAtTheVeryEnd() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    // Each row holds the text, the caret column, the key and the text expected. In "ab" with the
    // caret at 1 the "b" follows, so only the typed bracket goes in. The caret ends one column on
    // in all four rows, which puts it between the pair when one was added.
    const std::tuple<const char*, int, const char*, const char*> casos[] = {
        {"a", 1, "[", "a[]"}, {"a", 1, "{", "a{}"}, {"ab", 1, "[", "a[b"}, {"ab", 1, "{", "a{b"}};
    for (const auto& [texto, columna, tecla, despues] : casos) {
      v.MemoR->setText(texto);
      v.MemoR->setCursorPosition(0, columna);
      QTest::keyClicks(v.MemoR, tecla);
      QCOMPARE(v.MemoR->text(), QString(despues));
      QCOMPARE(Caret(v), QPoint(columna + 1, 0));
    }
  }

  void theBracketAtTheCaretIsDrawnInTheBracketColoursOnlyAsASymbol() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    Accion(v, "ActionStyle")->trigger();  // dark: the brackets' maroon shows nowhere else
    v.resize(400, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    const QColor fondo = QColorDe(v.FBracketBG);
    QCOMPARE(fondo, QColor(128, 0, 0));
    v.MemoR->setText("f(x) # (y)\ns <- \"(z)\"");
    struct Caso {
      const char* que;
      int linea, columna;
      bool seleccion, dibujado;
    };
    // The caret only has to touch a bracket. In the code row it stands just before the "(" at
    // column 1; in the comment row column 8 follows the "(" at 7, and in the string row column 7
    // follows the "(" at 6.
    const Caso casos[] = {{"code", 0, 1, false, true},
                          {"comment", 0, 8, false, false},
                          {"string", 1, 7, false, false},
                          {"selection", 0, 1, true, false}};
    for (const Caso& c : casos) {
      v.MemoR->setCursorPosition(c.linea, c.columna);
      // The selection takes the caret to column 3, right before the ")". A bracket still touches
      // the caret, so only the selection can be what keeps the highlight away.
      if (c.seleccion) v.MemoR->setSelection(0, 0, 0, 3);
      // The first paint brings the editor's update that places the highlight.
      v.MemoR->viewport()->grab();
      QVERIFY2(MuestraElColor(v, fondo) == c.dibujado, c.que);
    }
  }

  void ctrlKTogglesCommentsAsOneUndoStep() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    Activar(v);
    v.MemoR->setText("\n# a\nb");
    // Cleared because the final check is about the toggle: a mark left by setText would let it
    // pass even if the command set none.
    v.setprogramaeditado(false);
    // The three lines show the toggle is decided line by line: the empty one becomes "#", "# a"
    // loses its sign but keeps its blank, and "b" becomes "#b". A single undo must bring back all
    // three.
    v.MemoR->setSelection(0, 0, 2, 1);
    QTest::keyClick(v.MemoR, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(v.MemoR->text(), QString("#\n a\n#b"));
    QCOMPARE(Caret(v), QPoint(2, 2));
    QVERIFY(v.getprogramaeditado());
    v.MemoR->undo();
    QCOMPARE(v.MemoR->text(), QString("\n# a\nb"));
    // Without a selection, the caret line alone.
    v.MemoR->setCursorPosition(2, 0);
    Accion(v, "ActionComentar")->trigger();
    QCOMPARE(v.MemoR->text(), QString("\n# a\n#b"));
    QCOMPARE(Caret(v), QPoint(2, 2));
  }

  void pasteDropsConsolePromptsAsOneUndoStepAndOtherBoxesPastePlainly() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    Activar(v);
    QGuiApplication::clipboard()->setText("> x <- 1\n+ y\n");
    v.MemoR->setText("keep\n+ z");
    v.setprogramaeditado(false);
    v.MemoR->setCursorPosition(1, 0);
    QTest::keyClick(v.MemoR, Qt::Key_V, Qt::ControlModifier);
    // The line after the pasted text is not touched.
    QCOMPARE(v.MemoR->text(), QString("keep\n x <- 1\n y\n+ z"));
    QCOMPARE(Caret(v), QPoint(0, 3));
    QVERIFY(v.getprogramaeditado());
    v.MemoR->undo();
    QCOMPARE(v.MemoR->text(), QString("keep\n+ z"));

    v.ReErrors->clear();
    // The paste command works on the box that has the focus. Here that is the error box, so the
    // prompts stay and the script keeps its text.
    v.ReErrors->setFocus();
    QTRY_VERIFY(v.ReErrors->hasFocus());
    v.EditPaste1Execute();
    QCOMPARE(v.ReErrors->toPlainText(), QString("> x <- 1\n+ y\n"));
    QCOMPARE(v.MemoR->text(), QString("keep\n+ z"));
  }

  void theSymbolBarInsertsItsSymbolsAndPadsTheCaretLine() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    Activar(v);
    // Shown and hidden, the state stored.
    QVERIFY(v.ActionToolBar5->isHidden());
    Accion(v, "ActionMostrarOcultarSimbolos")->trigger();
    QVERIFY(!v.ActionToolBar5->isHidden());
    // The second argument is the opposite of the value expected, here and in the check after
    // hiding, so falling back on it would fail the test.
    QVERIFY(PreferenciaMarcada("prf_EjecutarComandosR_SumboslosVisibles", false));
    Accion(v, "ActionMostrarOcultarSimbolos")->trigger();
    QVERIFY(!PreferenciaMarcada("prf_EjecutarComandosR_SumboslosVisibles", true));
    v.MemoR->setFocus();

    const std::pair<const char*, const char*> simbolos[] = {
        {"ActionInsertaMas", "+"},
        {"ActionInsertaMenos", "-"},
        {"ActionInsertaPor", "*"},
        {"ActionInsertaDividir", "/"},
        {"ActionInsertaPotencia", "^"},
        {"ActionInsertaIgual", "="},
        {"ActionInsertaSimboloFormula", "~"},
        {"ActionInsertaParentesisIzq", "("},
        {"InsertaParentesisDerecho", ")"},
        {"ActionInsertaCorcheteIzq", "["},
        {"ActionInsertaCorcheteDerecho", "]"},
        {"ActionInsertaLlaveIzq", "{"},
        {"ActionInsertaLlaveDer", "}"},
        {"ActionInsertaMenor", "<"},
        {"ActionInsertaMayor", ">"},
        {"ActionInsertaAdmiracion", "!"},
        {"ActionInsertarAND", "&"},
        {"ActionInsertarOR", "|"},
        {"ActionInsertarComilla", "\""},
        {"Action1InsertarAsignacion", "<-"},
        {"ActionInsertarCaracterdeComentario", "#"},
        {"Action1", "<<-"},
        {"ActionInsertarProdutoMatrical", "%*%"}};
    // The row number is also the Tag each action must carry, so the order of the table matters,
    // and a symbol added to it needs the next Tag and a higher loop bound.
    for (int tag = 0; tag < 23; ++tag) {
      const auto [nombre, simbolo] = simbolos[tag];
      QAction* a = Accion(v, nombre);
      QCOMPARE(a->property("Tag").toInt(), tag);
      QVERIFY(v.ActionToolBar5->actions().contains(a));
      QVERIFY2(a->isEnabled(), nombre);
      // With a letter on both sides, the result shows that the symbol goes in at the caret and
      // replaces nothing. The caret moves by the symbol's length: from 1 to 4 for "<<-", but to 2
      // for "+".
      v.MemoR->setText("ab");
      v.MemoR->setCursorPosition(0, 1);
      a->trigger();
      QCOMPARE(v.MemoR->text(), QString("a") + simbolo + "b");
      QCOMPARE(Caret(v), QPoint(1 + static_cast<int>(strlen(simbolo)), 0));
    }
    // Ctrl+0: the matrix product, the caret 3 columns on; one undo step.
    v.MemoR->setText("a b");
    v.MemoR->setCursorPosition(0, 2);
    QTest::keyClick(v.MemoR, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(v.MemoR->text(), QString("a %*%b"));
    QCOMPARE(Caret(v), QPoint(5, 0));
    v.MemoR->undo();
    QCOMPARE(v.MemoR->text(), QString("a b"));
    // A caret past the line's end: the line is padded up to it, at most 107 blanks.
    for (const int lejos : {3, 500}) {
      v.MemoR->setText("ab");
      v.MemoR->setCursorPosition(0, 2);
      // Virtual space is the only way to put the caret beyond the text of a line. The anchor gets
      // the same amount, so nothing is selected. With 3 the line gets 3 blanks and the caret ends
      // at 6; with 500 it gets 107 and the caret ends at 110.
      v.MemoR->SendScintilla(QsciScintilla::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0UL, lejos);
      v.MemoR->SendScintilla(QsciScintilla::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0UL, lejos);
      Accion(v, "ActionInsertaMas")->trigger();
      const int blancos = std::min(lejos, 107);
      QCOMPARE(v.MemoR->text(), QString("ab") + QString(blancos, ' ') + "+");
      QCOMPARE(Caret(v), QPoint(3 + blancos, 0));
    }
    // Away from the editor only the comment character stays enabled.
    v.ReErrors->setFocus();
    // The enabled state may follow the change of focus a little later, so this check waits. Once
    // it has passed, the comment action can be read directly.
    QTRY_VERIFY(!Accion(v, "ActionInsertaMas")->isEnabled());
    QVERIFY(Accion(v, "ActionInsertarCaracterdeComentario")->isEnabled());
  }

  void sweaveMarkupWrapsTheSelectionOnlyInSweaveScripts() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    QVERIFY(!Accion(v, "ActionBold")->isEnabled());
    Accion(v, "ActionNewSweaveScript")->trigger();
    QVERIFY(Accion(v, "ActionBold")->isEnabled());
    struct Caso {
      const char* comando;
      const char* resultado;
      int columna, linea;  // the caret afterwards
    };
    // "a b c" with "b" selected.
    const Caso casos[] = {
        {"ActionExpresion", "a \\Sexpr{b} c", 11, 0},
        {"ActionItalic", "a \\textit{b} c", 12, 0},
        {"ActionBold", "a \\textbf{b} c", 12, 0},
        {"ActionMath", "a $b$ c", 5, 0},
        {"ActionCite", "a \\cite{b} c", 10, 0},
        {"ActionIntertarCrunch", "a <<echo=FALSE>>=\n\n@\n\n c", 0, 4},
        {"ActionInsertarFigura",
         "a \\begin{figure}[ht]\n\\centering\n<<echo=FALSE,fig=TRUE>>=\n\n@\n"
         "\\caption{}\\label{}\n\\end{figure}\n c",
         0, 7},
    };
    for (const Caso& c : casos) {
      v.MemoR->setText("a b c");
      v.MemoR->setSelection(0, 2, 0, 3);
      Accion(v, c.comando)->trigger();
      QCOMPARE(v.MemoR->text(), QString(c.resultado));
      QCOMPARE(Caret(v), QPoint(c.columna, c.linea));
      // One undo must restore the whole text, including the selected "b" that the chunk commands
      // removed.
      v.MemoR->undo();
      QCOMPARE(v.MemoR->text(), QString("a b c"));
    }
  }

  void ctrlClickOpensTheDefinitionOfAnotherScriptOfTheFolder() {
    prueba::CarpetaDeConsola f;
    prueba::UiDePrueba ui;
    std::string relleno;
    for (int i = 0; i < 120; ++i) relleno += "# " + std::to_string(i) + "\n";
    const std::string principal = f.c.Escribir("s/main.r", "y <- helper(2)\n");
    f.c.Escribir("s/otro.R", "\n\nhelper <- function(x)\n  x + 1\n" + relleno);
    // A second definition of the same name, written with "=", in a file whose name sorts after
    // otro.R. The jump must settle on otro.R and open one tab only.
    f.c.Escribir("s/z.r", "helper = function() 0\n");
    TFEjecutarComandoSR v;
    v.resize(500, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    v.CargarPrograma(principal, TScriptType::Rscript);
    const auto clicEn = [&v](int columna) {
      // Turns a column of the first line into a pixel, since the click needs a place in the
      // viewport. The 2 pixels added to y keep it inside the line and off its upper edge.
      const long pos = v.MemoR->positionFromLineIndex(0, columna);
      const QPoint p(
          static_cast<int>(v.MemoR->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos)),
          static_cast<int>(
              v.MemoR->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos)) +
              2);
      QTest::mouseClick(v.MemoR->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    };
    // Column 7 lies inside "helper", which starts at 5, so the word around the click is what gets
    // looked up.
    clicEn(7);
    QCOMPARE(v.TabSetScripts->count(), 2);
    QCOMPARE(v.TabSetScripts->tabText(v.TabSetScripts->currentIndex()), QString("otro.R"));
    QCOMPARE(Caret(v), QPoint(0, 2));
    QCOMPARE(v.MemoR->firstVisibleLine(), 2);

    // Open scripts come first, and the first line found ends the search even when it holds
    // no function: nothing opens.
    v.TabSetScripts->setCurrentIndex(0);
    v.MemoR->setText("helper <- 3\ny <- helper(2)");
    // otro.R is still open in the second tab and does hold a function of this name, yet the
    // current tab must not change.
    clicEn(0);
    QCOMPARE(v.TabSetScripts->count(), 2);
    QCOMPARE(v.TabSetScripts->currentIndex(), 0);
    // A name defined nowhere opens nothing.
    v.buscarfuncion("nada");
    QCOMPARE(v.TabSetScripts->count(), 2);
  }

  void fontSizesStepWithinBoundsAndTheDialogSetsEditorAndOutput() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    // The identifier style stands for the editor's text. The line number margin has a Scintilla
    // style of its own, so its size is read separately to see that it follows.
    const auto tamanio = [&v] { return v.SynRSyn1->font(tkIdentifier).pointSize(); };
    const auto margen = [&v] {
      return static_cast<int>(
          v.MemoR->SendScintilla(QsciScintilla::SCI_STYLEGETSIZE, QsciScintilla::STYLE_LINENUMBER));
    };
    const int inicial = tamanio();
    QTest::keyClick(v.MemoR, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(tamanio(), inicial + 1);
    QCOMPARE(margen(), inicial + 1);
    QTest::keyClick(v.MemoR, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(tamanio(), inicial);
    // The wheel with Ctrl: one point a notch, without the commands' bounds.
    const auto rueda = [&v](int muescas) {
      QWheelEvent e(QPointF(5, 5), v.MemoR->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                    QPoint(0, 120 * muescas), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                    false);
      QApplication::sendEvent(v.MemoR->viewport(), &e);
    };
    rueda(100 - inicial);
    QCOMPARE(tamanio(), 100);
    // Above the upper bound, even the enlarging command brings the size down to it, from 100 to
    // 96. The wheel then takes off 95 to reach 1, and the shrinking command raises that to the
    // lower bound, 4.
    Accion(v, "ActionMemoRAgrandarLetras")->trigger();
    QCOMPARE(tamanio(), 96);
    rueda(-95);
    QCOMPARE(tamanio(), 1);
    Accion(v, "ActionMemoRAchicarLetras")->trigger();
    QCOMPARE(tamanio(), 4);

    // The dialog offers fixed-pitch fonts; a size over 72 comes down to 72.
    bool soloFijas = false;
    // The font dialog blocks inside the trigger below, so the timer has to be set beforehand; it
    // fires in the dialog's own event loop. Rejecting the dialog lets the test go on, and the size
    // must stay at 4.
    QTimer::singleShot(0, [&soloFijas] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFontDialog*>(w)) {
          soloFijas = d->testOption(QFontDialog::MonospacedFonts);
          d->reject();
        }
    });
    Accion(v, "FontEdit1")->trigger();
    QVERIFY(soloFijas);
    QCOMPARE(tamanio(), 4);
    QFont grande(QStringLiteral("Monospace"));
    grande.setPointSize(80);
    // Takes the place of the dialog and hands back the 80 point font as if it had been chosen, so
    // the reduction to 72 can be tested without a user.
    v.elegirLetra = [&grande](const QFont&) { return std::optional<QFont>(grande); };
    Accion(v, "FontEdit1")->trigger();
    QCOMPARE(tamanio(), 72);
    QCOMPARE(v.SynRSyn1->font(tkIdentifier).family(), grande.family());
    QCOMPARE(v.MemoOutput->font().pointSize(), 72);
    QCOMPARE(v.MemoOutput->font().family(), grande.family());
    // Comments keep their slant.
    QCOMPARE(v.SynRSyn1->font(tkComment).italic(), true);
  }

  void theStyleCommandAppliesTheDarkAndLightTablesAndFlipsItsTag() {
    prueba::CarpetaDeConsola f;
    TFEjecutarComandoSR v;
    QAction* estilo = Accion(v, "ActionStyle");
    QCOMPARE(estilo->property("Tag").toInt(), 1);
    struct Tabla {
      QColor fondo, comentarios, identificadores, claves, reservadas, numeros, cadenas, simbolos;
      QColor salida, textoDeSalida, errores;
    };
    const Tabla oscuro{{0, 0, 0},     {46, 138, 87},   {255, 255, 255}, {255, 0, 0},
                       {255, 215, 0}, {192, 192, 192}, {0, 255, 0},     {255, 69, 0},
                       {0, 0, 0},     {255, 255, 255}, {255, 228, 225}};
    const Tabla claro{{255, 255, 255}, {0, 128, 0},   {0, 0, 0},     {255, 0, 0},
                      {0, 0, 255},     {128, 0, 128}, {0, 128, 128}, {255, 0, 0},
                      {255, 255, 255}, {0, 0, 0},     {0, 0, 255}};
    // The window starts in the light style with Tag 1, so the first trigger must give dark and the
    // second light. The order of the two values follows from that and cannot be swapped.
    for (const bool esOscuro : {true, false}) {
      estilo->trigger();
      const Tabla& t = esOscuro ? oscuro : claro;
      QCOMPARE(estilo->property("Tag").toInt(), esOscuro ? 0 : 1);
      QCOMPARE(PreferenciaMarcada("prf_EjecutarComandosR_FondoNegro", !esOscuro), esOscuro);
      QCOMPARE(v.SynRSyn1->paper(tkIdentifier), t.fondo);
      QCOMPARE(v.SynRSyn1->color(tkComment), t.comentarios);
      QVERIFY(v.SynRSyn1->font(tkComment).bold() && v.SynRSyn1->font(tkComment).italic());
      QCOMPARE(v.SynRSyn1->color(tkIdentifier), t.identificadores);
      QCOMPARE(v.SynRSyn1->color(tkKey), t.claves);
      QCOMPARE(v.SynRSyn1->color(tkNonKeyword), t.reservadas);
      for (TtkTokenKind n : {tkNumber, tkHex, tkOct, tkFloat})
        QCOMPARE(v.SynRSyn1->color(n), t.numeros);
      // The colour of blanks comes from the window's palette, not from the tables, so it is the
      // same in both styles.
      QCOMPARE(v.SynRSyn1->color(tkSpace), v.palette().color(QPalette::Window));
      QCOMPARE(v.SynRSyn1->color(tkString), t.cadenas);
      QCOMPARE(v.SynRSyn1->color(tkSymbol), t.simbolos);
      // The checks above ask the highlighter; this one asks Scintilla, to see that the colour also
      // reached the editor.
      QCOMPARE(ColorDeEstilo(v, QsciScintilla::SCI_STYLEGETBACK, tkIdentifier), t.fondo);
      QCOMPARE(QColorDe(v.FBracketBG),
               esOscuro ? QColor(128, 0, 0) : v.palette().color(QPalette::Light));
      QCOMPARE(ColorDeEstilo(v, QsciScintilla::SCI_STYLEGETBACK, QsciScintilla::STYLE_BRACELIGHT),
               QColorDe(v.FBracketBG));
      QCOMPARE(v.MemoOutput0->palette().color(QPalette::Base), t.salida);
      QCOMPARE(v.MemoOutput0->palette().color(QPalette::Text), t.textoDeSalida);
      QCOMPARE(v.ReErrors->palette().color(QPalette::Base), t.fondo);
      QCOMPARE(v.ReErrors->palette().color(QPalette::Text), t.errores);
    }
    // The stored dark style is applied at creation.
    ActualizarPreferencias("prf_EjecutarComandosR_FondoNegro", true);
    TFEjecutarComandoSR otra;
    QCOMPARE(otra.SynRSyn1->paper(tkIdentifier), QColor(0, 0, 0));
    QCOMPARE(Accion(otra, "ActionStyle")->property("Tag").toInt(), 0);
  }
};

}  // namespace corvana::r_script_editor_aids_widget_test

// Stands outside the namespace, hence the full name. The moc file included after it holds the
// meta-object code of the class, needed because a Q_OBJECT class is declared in a source file and
// not in a header.
CORVANA_WIDGET_TEST(corvana::r_script_editor_aids_widget_test::RScriptEditorAidsTest)
#include "r_script_editor_aids_widget_test.moc"
