// The calculator window: its frame, tabs and buttons, the column list and its clicks, running
// a command list or a selection of it, "Aceptar", the user-function file, and the editor aids
// (tool bar, insert buttons, font bounds, brackets, word lists).
#include <Qsci/qsciscintilla.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <memory>

#include "core/platform/folders.h"
#include "core/services/color_blend.h"
#include "core/services/globals.h"
#include "core/ui/qt_color.h"
#include "data/data_management_services.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/formula_calculator_dialog.h"
#include "r/ui/r_syntax_highlighter.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::formula_calculator_dialog_widget_test {

using Textos = std::vector<std::string>;

// A table of four columns A (integer), B (real), C (undefined) and D (category) over three
// rows, active while the object lives, with the preferences folder in a scratch folder.
struct Entorno {
  // Members are built in the order they are declared, not as listed here, so the decimal
  // separator, the folders and the recording interface are in place before the table exists.
  Entorno() : regional(prueba::ConSeparadorDecimal('.')), tabla(4, 3) {
    RutaMisPreferencias = carpetas.Raiz();
    // The word lists of the editor are looked for under this folder when a window is created.
    DefaultPath = carpetas::Programa();
    const TTipoDato tipos[] = {tdEntero, tdReal, tdIndefinido, tdCategoria};
    for (int j = 1; j <= 4; ++j) {
      // The labels follow from the column number: 1 gives "A" and 4 gives "D".
      tabla->GrabarEtiqueta(j, std::string(1, static_cast<char>('A' + j - 1)));
      prueba::LlenarColumna(*tabla, j, tipos[j - 1],
                            j == 4 ? Textos{"x", "y", "z"} : Textos{"1", "2", "3"});
    }
    // Only column B gets a colour of its own, which lets the colour test tell it from the others.
    tabla->LeerColumnas(2)->Atributos->color = 0x0000FF;
    // lastdata is a plain pointer to a table that this object owns; the destructor must reset it.
    lastdata = tabla.tabla.get();
  }
  ~Entorno() {
    // Runs before the members are destroyed, so the global pointer never refers to a deleted table
    // and the folder paths don't outlast their folder.
    lastdata = nullptr;
    RutaMisPreferencias.clear();
    DefaultPath.clear();
  }
  prueba::ConfiguracionRegionalDePrueba regional;
  prueba::CarpetasDePrueba carpetas;
  prueba::UiDePrueba ui;
  prueba::TablaDePrueba tabla;
};

QStringList Items(const QListWidget* lista) {
  QStringList r;
  for (int k = 0; k < lista->count(); ++k) r << lista->item(k)->text();
  return r;
}

// The old selection is cleared first, because setSelected adds to what is already selected in a
// list that allows several rows.
void Seleccionar(QListWidget* lista, std::initializer_list<int> filas) {
  lista->clearSelection();
  for (int f : filas) lista->item(f)->setSelected(true);
}

class FormulaCalculatorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void frameTabsButtonsAndRegistration() {
    // The environment is declared before the dialog in every test, so the dialog is destroyed
    // first. It saves the user functions at that point and still needs the preferences folder.
    Entorno e;
    TCalcularDialog d;
    QCOMPARE(d.windowTitle(), QString("Calcular..."));
    QVERIFY(d.windowFlags() & Qt::Tool);
    QVERIFY(d.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(d.minimumSize(), QSize(746, 373));
    QCOMPARE(d.PageControl1->tabText(0), QString("Macros"));
    QCOMPARE(d.PageControl1->tabText(1), QString("Funciones definidas por el usuario"));
    QVERIFY(d.Memo1->marginLineNumbers(0));
    QVERIFY(dynamic_cast<TSynRSyn*>(d.Memo1->lexer()));
    QCOMPARE(d.cbMantenerAbierta->text(), QString("No cerrar"));
    QCOMPARE(d.EdFormula->text(), QString("Ingrese fórmula aquí"));
    QVERIFY(!d.EdFormula->isVisibleTo(&d));
    // Looking each widget up by its own object name proves that the name is set and that no other
    // child found first shares it.
    for (QObject* o : std::initializer_list<QObject*>{d.btCalcular, d.OKBtn, d.CancelBtn, d.HelpBtn,
                                                      d.pb, d.ListBox1, d.MemoFormula})
      QVERIFY(d.findChild<QObject*>(o->objectName()) == o);
    // Calcular, save, run and clear only while the editor holds lines.
    const auto habilitados = [&d] {
      // Reads the four states afresh on each call, so one lambda serves before text, with text and
      // after clearing.
      return QList<bool>{d.btCalcular->isEnabled(), d.ActionGuardar->isEnabled(),
                         d.ActionEjecutar->isEnabled(), d.ActionLimpiar->isEnabled()};
    };
    QCOMPARE(habilitados(), (QList<bool>{false, false, false, false}));
    d.Memo1->setText("a = 1");
    QCOMPARE(habilitados(), (QList<bool>{true, true, true, true}));
    d.ActionLimpiar->trigger();
    QCOMPARE(habilitados(), (QList<bool>{false, false, false, false}));

    RegistrarGestionDeDatos();
    VentanaCalculadora* v = CrearCalcularDialog();
    QVERIFY(dynamic_cast<TCalcularDialog*>(v));
    v->FijarFormulas({"x = 1", "y = 2"});
    QCOMPARE(v->Formulas(), (Textos{"x = 1", "y = 2"}));
    // The windows are released while the maker is still registered. The maker is then cleared, as
    // the registry outlives this test.
    LiberarDialogosDeGestion();
    RegistroDeGestion().TCalcularDialog = nullptr;
  }

  void theColumnListShowsTypedVisibleColumnsOnTheirColours() {
    Entorno e;
    TCalcularDialog d;
    d.show();
    // Column C has no defined type and is left out, so list rows and table columns differ: row 2
    // of the list is D, column 4 of the table.
    QCOMPARE(Items(d.ListBox1), (QStringList{"A", "B", "D"}));
    // Items count from 0 and columns from 1, so item 1 is column B.
    QCOMPARE(d.ColorDeItem(1), Light(0x0000FF, 45));
    QCOMPARE(d.ColorDeItem(0), Light(e.tabla->LeerColumnas(1)->Atributos->color, 45));
    // Refilled after each command.
    d.cbMantenerAbierta->setChecked(true);
    // With "No cerrar" checked, the window stays open after the run. The refill seen below thus
    // comes from the command and not from showing the window again.
    d.Memo1->setText("nueva = [A] * 2");
    d.btCalcularClick();
    QCOMPARE(Items(d.ListBox1), (QStringList{"A", "B", "D", "nueva"}));
    // And on showing.
    e.tabla->SetVisible(1, false);
    d.hide();
    d.show();
    QCOMPARE(Items(d.ListBox1), (QStringList{"B", "D", "nueva"}));
  }

  void clicksOnTheListInsertLabelsAndRanges() {
    Entorno e;
    TCalcularDialog d;
    d.show();
    d.Memo1->setText("x = ");
    // The caret goes after the four characters of "x = ", and the label must appear there.
    d.Memo1->setCursorPosition(0, 4);
    Seleccionar(d.ListBox1, {0});
    d.ListBox1MouseUp();
    QCOMPARE(d.Memo1->text(), QString("x = [A]"));
    int linea = 0, columna = 0;
    d.Memo1->getCursorPosition(&linea, &columna);
    // The caret ends after the inserted label: 4 + 3 characters.
    QCOMPARE(columna, 7);

    // A second line shows that the text goes in at the caret and not at the end of the editor.
    d.Memo1->setText("S = SUMA(\nsegunda");
    d.Memo1->setCursorPosition(0, 9);
    // Rows are selected out of order on purpose. The range takes its ends from their position in
    // the list, so D, A, B still gives [A]:[D].
    Seleccionar(d.ListBox1, {2, 0, 1});
    d.ListBox1MouseUp();
    QCOMPARE(d.Memo1->text(), QString("S = SUMA([A]:[D])\nsegunda"));
    d.Memo1->getCursorPosition(&linea, &columna);
    QCOMPARE(linea, 0);
    // The caret was at 9. The range adds 7 characters and the closing parenthesis 1, which puts it
    // at 17, past the parenthesis.
    QCOMPARE(columna, 17);
    // The range runs over the listed columns only: A, B and D.
    d.cbMantenerAbierta->setChecked(true);
    d.Memo1->setText("S = SUMA([A]:[B])");
    d.btCalcularClick();
    // Each row adds A and B: 1 + 1, 2 + 2, 3 + 3. The result is column 5, because the unlisted C
    // still counts in the table.
    QCOMPARE(prueba::Columna(*e.tabla, 5), (Textos{"2", "4", "6"}));

    // On the user-functions tab the first label goes to the function editor.
    d.PageControl1->setCurrentWidget(d.TabFunciones);
    d.MemoFormula->setPlainText("F(X)=X+");
    // setPlainText leaves the cursor at the start, so it is moved to the end, where the label has
    // to go.
    d.MemoFormula->moveCursor(QTextCursor::End);
    // Rows 1 and 2 are B and D. This editor takes only the first of them, where the macro editor
    // would have received a range.
    Seleccionar(d.ListBox1, {1, 2});
    d.ListBox1MouseUp();
    QCOMPARE(d.MemoFormula->toPlainText(), QString("F(X)=X+[B]"));
    QCOMPARE(d.Memo1->text(), QString("S = SUMA([A]:[B])"));
  }

  void runningTheListOrASelectionLeavesTheClipboardAlone() {
    Entorno e;
    TCalcularDialog d;
    d.show();
    QGuiApplication::clipboard()->setText("celdas copiadas");
    // A good formula, an empty line, a malformed one, and a last one that needs the result of the
    // first. The bad line must not stop the list, and the empty one must be passed over silently.
    d.Memo1->setText("p = [A] + 1\n\nmal = 1 +* (\nq = [p] * 2\n");
    d.btCalcularClick();
    QCOMPARE(prueba::Etiquetas(*e.tabla), (Textos{"A", "B", "C", "D", "p", "q"}));
    // The column p holds 2, 3, 4, so q is 4, 6, 8. This also shows that each formula sees the
    // columns made by those before it.
    QCOMPARE(prueba::Columna(*e.tabla, 6), (Textos{"4", "6", "8"}));
    QCOMPARE(e.ui.ui.Textos(),
             (Textos{"Error en la formula (no utilice símbolos especiales o espacios para "
                     "nombrar variables)"}));
    QVERIFY(!d.isVisible());  // closed after the run

    d.show();
    d.cbMantenerAbierta->setChecked(true);
    d.Memo1->setText("r = 5\ns = 6");
    d.Memo1->setSelection(1, 0, 1, 5);
    d.btCalcularClick();
    QCOMPARE(prueba::Etiquetas(*e.tabla).back(), std::string("s"));
    // Six columns from the first run and one more: "r = 5" lay outside the selection and did not
    // run.
    QCOMPARE(e.tabla->LeerNroCampos(), 7);
    QVERIFY(d.isVisible());
    // Neither the full run nor the run of a selection may replace what the user has copied.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("celdas copiadas"));
  }

  void acceptRunsTheCurrentFormulaAgain() {
    Entorno e;
    TCalcularDialog d;
    // With no command run yet, the current formula is still the hint text of the hidden box, which
    // fails to parse and adds no column.
    d.OKBtnClick();  // "Ingrese fórmula aquí" is no formula
    QVERIFY(!e.ui.ui.mensajes.empty());
    QCOMPARE(e.ui.ui.mensajes.back().texto,
             std::string("Error en la formula (no utilice símbolos especiales o espacios para "
                         "nombrar variables)"));
    QCOMPARE(e.tabla->LeerNroCampos(), 4);
    d.cbMantenerAbierta->setChecked(true);
    d.Memo1->setText("B = [B] + 10");
    d.btCalcularClick();
    // The list's run turns 1, 2, 3 into 11, 12, 13 and leaves its formula as the current one.
    // Accepting applies it once more, giving 21, 22, 23.
    d.OKBtnClick();
    QCOMPARE(d.EdFormula->text(), QString("B = [B] + 10"));
    QCOMPARE(prueba::Columna(*e.tabla, 2), (Textos{"21", "22", "23"}));
  }

  void userFunctionsAreReadAtCreationUsedAndSavedAtTheEnd() {
    Entorno e;
    // The file has to exist before the window is created, as it is read then.
    e.carpetas.Escribir("formulas", "DOBLE(X)=X*2\r\n");
    {
      TCalcularDialog d;
      // The line break that ends the file adds no empty line to the editor.
      QCOMPARE(d.MemoFormula->toPlainText(), QString("DOBLE(X)=X*2"));
      d.cbMantenerAbierta->setChecked(true);
      d.Memo1->setText("f = DOBLE([B])");
      d.btCalcularClick();
      QCOMPARE(prueba::Columna(*e.tabla, 5), (Textos{"2", "4", "6"}));
      // Closing this block destroys the window, which writes the editor's text to the file. The
      // next block reads it back, and the Ñ checks that letters outside ASCII survive the trip.
      d.MemoFormula->setPlainText("TRIPLE(X)=X*3\nMAÑANA(X)=X+1");
    }
    {
      TCalcularDialog d;
      QCOMPARE(d.MemoFormula->toPlainText(), QString("TRIPLE(X)=X*3\nMAÑANA(X)=X+1"));
      // A malformed header: the parser's error, and nothing written.
      d.MemoFormula->setPlainText("TRIPLE(X+1)=X*3");
      d.cbMantenerAbierta->setChecked(true);
      d.Memo1->setText("g = 1");
      d.btCalcularClick();
      // Messages accumulate over the whole test, so a count of one also shows that the earlier
      // window reported nothing.
      QCOMPARE(e.ui.ui.mensajes.size(), std::size_t{1});
      // The four starting columns and "f". "g = 1" is a valid formula, yet it doesn't run while
      // the functions have an error.
      QCOMPARE(e.tabla->LeerNroCampos(), 5);
    }
    // A file that cannot be read or written is ignored: here a folder stands in its place.
    QFile::remove(QString::fromStdString(e.carpetas.Ruta("formulas")));
    // The file written by the windows above must be removed first, since a folder can't be created
    // under the name of an existing file.
    QVERIFY(QDir().mkpath(QString::fromStdString(e.carpetas.Ruta("formulas"))));
    {
      TCalcularDialog d;
      QVERIFY(d.MemoFormula->toPlainText().isEmpty());
      d.MemoFormula->setPlainText("H(X)=X");
    }
    // The window has been destroyed by now, and its attempt to save left the folder in place.
    QVERIFY(QFileInfo(QString::fromStdString(e.carpetas.Ruta("formulas"))).isDir());
  }

  void editorAidsFontBoundsBracketsAndWordLists() {
    Entorno e;
    TCalcularDialog d;
    d.show();
    QCOMPARE(d.ToolBar1->actions().size(), 11 + 1 + 10);  // the actions, a separator, ten inserts
    d.Memo1->setText("");
    // Each insert button is found by its text and triggered in turn, so the editor must end up
    // holding the ten texts in this same order.
    for (const char* c : {"=", "+", "-", "*", "/", "^", "<", ">", "(", ")"}) {
      QAction* a = nullptr;
      for (QAction* x : d.ToolBar1->actions())
        if (x->text() == QString::fromLatin1(c)) a = x;
      QVERIFY(a);
      a->trigger();
    }
    QCOMPARE(d.Memo1->text(), QString("=+-*/^<>()"));

    d.activateWindow();
    // Keys sent to a widget reach its shortcuts only while its window is active, so the test waits
    // for that before it sends any.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    d.Memo1->setFocus();
    // A hundred presses are meant to go past the limit, so the size must stop at the bound and
    // stay there. The second loop does the same downwards.
    for (int k = 0; k < 100; ++k) QTest::keyClick(d.Memo1, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(d.TamanioDeLetra(), TCalcularDialog::TamanioMaximoDeLetra);
    for (int k = 0; k < 100; ++k) QTest::keyClick(d.Memo1, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(d.TamanioDeLetra(), TCalcularDialog::TamanioMinimoDeLetra);
    // Ctrl with the wheel over the editor: one point a notch.
    QWheelEvent arriba(QPointF(5, 5), d.Memo1->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                       QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // The event goes to the viewport, which is where a scroll area gets its wheel input. An angle
    // delta of 120 is one notch of a usual wheel, and starting from the minimum leaves room to
    // grow by one.
    QApplication::sendEvent(d.Memo1->viewport(), &arriba);
    QCOMPARE(d.TamanioDeLetra(), TCalcularDialog::TamanioMinimoDeLetra + 1);
    // Ctrl+A selects everything and cuts nothing.
    QGuiApplication::clipboard()->setText("intacto");
    QTest::keyClick(d.Memo1, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(d.Memo1->selectedText(), QString("=+-*/^<>()"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("intacto"));

    QCOMPARE(d.FBracketFG, TColorDe(d.SynRSyn1->Foreground(tkSymbol)));
    // Scintilla keeps colours as blue, green, red from the high byte down.
    const auto colorDeScintilla = [&d](int propiedad) {
      // The lowest byte is red, so 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
      const long c = d.Memo1->SendScintilla(propiedad, QsciScintilla::STYLE_BRACELIGHT);
      return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>((c >> 16) & 0xFF));
    };
    // Asks the editor itself for the matched-bracket style, which shows that the window's two
    // colours were really applied to it.
    QCOMPARE(colorDeScintilla(QsciScintilla::SCI_STYLEGETFORE), QColorDe(d.FBracketFG));
    QCOMPARE(colorDeScintilla(QsciScintilla::SCI_STYLEGETBACK), QColorDe(d.FBracketBG));
    QCOMPARE(d.SynRSyn1->FKeywords().Buscar("MEDIA"), std::optional<TtkTokenKind>(tkKey));
    QCOMPARE(d.SynRSyn1->FKeywords().Buscar("AND"), std::optional<TtkTokenKind>(tkNonKeyword));

    // Missing word lists add nothing, and the window still opens.
    DefaultPath = e.carpetas.Raiz();
    // The lists are read when a window is created, so the changed folder affects this new window
    // and not the one already open.
    TCalcularDialog sinListas;
    QVERIFY(!sinListas.SynRSyn1->FKeywords().Buscar("MEDIA"));
  }

  void theTabsChooseTheDefaultButtonAndTheShortcuts() {
    Entorno e;
    TCalcularDialog d;
    d.MostrarNoModal();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QVERIFY(d.btCalcular->isDefault());
    // Lists the shortcuts in a fixed order, in portable text so that the names of the keys don't
    // depend on the system's language.
    const auto atajos = [&d] {
      QStringList r;
      for (QAction* a : {d.ActionAbrir, d.ActionEjecutar, d.ActionAgrandar, d.ActionAchicar})
        r << a->shortcut().toString(QKeySequence::PortableText);
      return r;
    };
    const QStringList enMacros{"Ctrl+O", "Ctrl+R", "Ctrl+Up", "Ctrl+Down"};
    QCOMPARE(atajos(), enMacros);
    d.PageControl1->setCurrentWidget(d.TabFunciones);
    QVERIFY(!d.btCalcular->isDefault());
    // The four shortcuts belong to the macros tab. Off it they are empty, so these key
    // combinations no longer trigger the macro actions.
    QCOMPARE(atajos(), (QStringList{"", "", "", ""}));
    d.MemoFormula->setFocus();
    QVERIFY(!d.OKBtn->isDefault());
    // Going back to the first page must restore both the default button and the shortcuts, not
    // just change the tab.
    d.MostrarPrimeraPagina();
    QCOMPARE(d.PageControl1->currentWidget(), d.TabMacros);
    QVERIFY(d.btCalcular->isDefault());
    QCOMPARE(atajos(), enMacros);
    // Ctrl+R runs the list from anywhere in the window.
    d.cbMantenerAbierta->setChecked(true);
    d.Memo1->setText("atajo = 1");
    // Focus is put on the column list, away from the editor, so the key works only if the shortcut
    // covers the whole window.
    d.ListBox1->setFocus();
    QTest::keyClick(d.ListBox1, Qt::Key_R, Qt::ControlModifier);
    // The new column is appended, so the label of the last one shows that the list ran.
    QCOMPARE(e.tabla->LeerEtiqueta(e.tabla->LeerNroCampos()), std::string("atajo"));
  }
};

}  // namespace corvana::formula_calculator_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::formula_calculator_dialog_widget_test::FormulaCalculatorDialogTest)
#include "formula_calculator_dialog_widget_test.moc"
