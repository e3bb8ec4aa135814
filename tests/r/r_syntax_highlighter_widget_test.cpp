// The R highlighter in a code editor: the sample text in its styles, strings that a typed
// backslash carries to the next line and back, and the switches that restyle the text.
#include <Qsci/qsciscintilla.h>

#include <QtTest/QtTest>

#include "r/ui/r_syntax_highlighter.h"
#include "tests/support/widget_tests.h"

namespace corvana::r_syntax_highlighter_widget_test {

// Drives the highlighter through a real QScintilla editor and reads back the style number stored
// for single characters. Each test attaches a new highlighter, sets a text, waits until the window
// is exposed and asks for styling up to a line before it looks at any style. From there the tests
// part: one compares the whole sample with a table of cases, one types and deletes a backslash,
// and one changes switches, word lists and colours.
class RSyntaxHighlighterTest : public QObject {
  Q_OBJECT

  static int Estilo(QsciScintilla& editor, int linea, int columna) {
    // Scintilla addresses text by byte, so line and column are converted first. The style number
    // read back is compared directly with the TtkTokenKind values.
    const long pos = editor.positionFromLineIndex(linea, columna);
    return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
  }
  // Styles the text up to the end of the line, as an editor showing no more would ask.
  static void ColorearHasta(QsciScintilla& editor, int linea) {
    // The line end position lies before the line break, so the break itself is outside the range
    // asked for.
    const long fin = editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, linea);
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, fin);
  }
  // The column of the first occurrence of a text in a line.
  static int Columna(QsciScintilla& editor, int linea, const char* texto) {
    // Gives -1 when the text is absent, which the caller must check before using it as a column.
    return static_cast<int>(editor.text(linea).indexOf(QString::fromUtf8(texto)));
  }

 private slots:
  void theSampleShowsEachClassInItsStyle() {
    QsciScintilla editor;
    // Declared after the editor it is given, so it is destroyed first; a QObject child on the
    // stack has to go before its parent.
    TSynRSyn resaltador(&editor);
    resaltador.AdjuntarA(editor);
    QCOMPARE(editor.lexer(), &resaltador);
    editor.setText(QString::fromStdString(resaltador.GetSampleSource()));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ColorearHasta(editor, editor.lines() - 1);

    struct Caso {
      int linea;
      const char* texto;
      TtkTokenKind tipo;
    };
    const Caso casos[] = {
        {0, "'R sample'", tkString},
        {1, "#!Notes", tkComment},
        {2, "[", tkSymbol},
        {2, "#Brackets", tkComment},
        {3, "pA", tkIdentifier},
        {3, "2i", tkUnknown},
        {4, "3.5E2", tkFloat},
        {5, "9", tkNumber},
        {6, "variable_a", tkIdentifier},
        {6, "100", tkNumber},
        {7, "<-", tkSymbol},
        {7, "$", tkUnknown},
        {7, " ", tkSpace},
        {9, "NULL", tkKey},
        {9, "if", tkKey},
        {10, "mean", tkNonKeyword},
        {11, "ylab", tkModifier},
        {11, "'Y'", tkString},
        {12, "col", tkModifier},
        {12, "0.5", tkFloat},
        {12, "#Reserved_3", tkComment},
        {13, "'\\nI", tkString},
        {14, "\"This is\"", tkString},
        {14, "'a string'", tkString},
    };
    for (const Caso& c : casos) {
      const int columna = Columna(editor, c.linea, c.texto);
      QVERIFY2(columna >= 0, c.texto);
      // A length in bytes serves as a count of columns only because the texts in the table are
      // plain ASCII.
      const int largo = static_cast<int>(qstrlen(c.texto));
      for (int i = 0; i < largo; ++i)
        QVERIFY2(Estilo(editor, c.linea, columna + i) == c.tipo, c.texto);
    }
    QCOMPARE(Columna(editor, 2, "#"), 33);
    QCOMPARE(Columna(editor, 12, "#"), 33);
  }

  void aTypedBackslashCarriesTheStringToTheNextLine() {
    QsciScintilla editor;
    TSynRSyn resaltador(&editor);
    resaltador.AdjuntarA(editor);
    // The first string is never closed on its line. Without a backslash it ends there, so "yy zz"
    // is code and the quote at column 5 of the next line opens another string.
    editor.setText("x <- 'abc\nyy zz'\nw <- 1\n");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ColorearHasta(editor, 3);
    QCOMPARE(Estilo(editor, 0, 6), int(tkString));
    QCOMPARE(Estilo(editor, 1, 0), int(tkIdentifier));
    QCOMPARE(Estilo(editor, 1, 5), int(tkString));  // a string opened at "'" that meets the end
    QCOMPARE(Estilo(editor, 2, 0), int(tkIdentifier));

    // Restyle only the changed line: the new state at its end must carry the styling on.
    editor.setFocus();
    // Column 9 is just after "abc", the end of the line, where a backslash continues the string.
    editor.setCursorPosition(0, 9);
    QTest::keyClick(&editor, '\\');
    QCOMPARE(editor.text(0), QStringLiteral("x <- 'abc\\\n"));
    ColorearHasta(editor, 0);
    // Columns 0 to 5 are "yy zz" and the quote that now closes the string; column 6 is the line
    // break, styled as space.
    for (int c = 0; c < 6; ++c) QCOMPARE(Estilo(editor, 1, c), int(tkString));
    QCOMPARE(Estilo(editor, 1, 6), int(tkSpace));
    QCOMPARE(Estilo(editor, 2, 0), int(tkIdentifier));
    QCOMPARE(Estilo(editor, 2, 2), int(tkSymbol));

    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(editor.text(0), QStringLiteral("x <- 'abc\n"));
    ColorearHasta(editor, 0);
    QCOMPARE(Estilo(editor, 1, 0), int(tkIdentifier));
    QCOMPARE(Estilo(editor, 1, 3), int(tkIdentifier));
    QCOMPARE(Estilo(editor, 1, 5), int(tkString));
    QCOMPARE(Estilo(editor, 2, 0), int(tkIdentifier));
  }

  void switchesAndWordListsRestyleTheText() {
    QsciScintilla editor;
    TSynRSyn resaltador(&editor);
    resaltador.AdjuntarA(editor);
    editor.setText("peso <- mean(x) # nota\n");
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ColorearHasta(editor, 0);
    QCOMPARE(Estilo(editor, 0, 0), int(tkIdentifier));
    QCOMPARE(Estilo(editor, 0, 8), int(tkNonKeyword));

    // From here on the test asks for no styling itself, so each change must restyle the text on
    // its own. The 22 columns are the whole line without its break.
    resaltador.SetEnabled(false);
    for (int c = 0; c < 22; ++c) QCOMPARE(Estilo(editor, 0, c), int(tkNull));
    resaltador.SetEnabled(true);
    QCOMPARE(Estilo(editor, 0, 16), int(tkComment));

    QTemporaryDir carpeta;
    QFile archivo(carpeta.filePath("palabras.txt"));
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write("peso\n");
    // Closed before loading, so that the word is written out to the file.
    archivo.close();
    // With false the file's words take the place of the earlier list: "peso" becomes a keyword and
    // "mean" a plain identifier.
    resaltador.LoadExternalKeyWords(archivo.fileName().toStdString(), tkNonKeyword, false);
    QCOMPARE(Estilo(editor, 0, 0), int(tkNonKeyword));
    QCOMPARE(Estilo(editor, 0, 8), int(tkIdentifier));

    // The editor takes the second colour scheme: comments in green.
    resaltador.setDefaultColors();
    // Scintilla gives colours as blue, green, red from the high byte down; green is in the middle,
    // so 0x008000 reads the same in either order.
    QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, int(tkComment)),
             long(0x008000));
  }
};

}  // namespace corvana::r_syntax_highlighter_widget_test

CORVANA_WIDGET_TEST(corvana::r_syntax_highlighter_widget_test::RSyntaxHighlighterTest)
#include "r_syntax_highlighter_widget_test.moc"
