// The multinomial goodness-of-fit form, offscreen: its grid, the enabled state on every cell
// and mode change, "Corregir gl" recomputing, the keys, "Borrar", and copy and paste with
// the system clipboard and with a copied table selection.
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolBar>

#include "core/services/globals.h"
#include "core/ui/radio_group.h"
#include "data/table/grid_column.h"
#include "stats/models/ui/multinomial_goodness_of_fit_dialog.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::multinomial_goodness_of_fit_dialog_widget_test {

namespace {

// A cell without an item reads as an empty string, so a comparison with QString() passes both for
// a cell never created and for one whose text is blank.
QString Texto(const QTableWidget& g, int i, int j) {
  const QTableWidgetItem* c = g.item(i, j);
  return c ? c->text() : QString();
}

// Row 0 and column 0 of the grid hold the headings and the case numbers, hence the + 1:
// filas[0][0] lands in cell (1, 1). Cells are written one at a time, left to right and row by row,
// so the form reacts to half-typed grids on the way to the final one.
void Tipear(TFPruebaMultinomialDialog& d, const QList<QStringList>& filas) {
  for (int i = 0; i < filas.size(); ++i)
    for (int j = 0; j < filas[i].size(); ++j) {
      QTableWidgetItem* c = d.SGrid->item(i + 1, j + 1);
      // The new item goes into the grid before its text is set, so that setText() happens on an
      // item the table owns and is reported as a cell change.
      if (!c) {
        c = new QTableWidgetItem;
        d.SGrid->setItem(i + 1, j + 1, c);
      }
      c->setText(filas[i][j]);
    }
}

// The order is statistic, degrees of freedom, p-value, which isn't the numeric order of the edits.
QStringList Resultados(const TFPruebaMultinomialDialog& d) {
  return {d.LabeledEdit2->text(), d.LabeledEdit3->text(), d.LabeledEdit1->text()};
}

}  // namespace

class MultinomialDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Both globals steer what "Pegar" takes: while the pointer is null, copyAndPasteText gets the
    // clipboard's text.
    GrillaCopiadaAlClipboard = nullptr;
    GrillaCopiadaSeleccion = {};
  }
  // QtTest calls this after each test function has returned, also when a check failed half-way. By
  // then the table of pasteOfACopiedTableSelection is destroyed, so the global pointer to it must
  // not reach the next test.
  void cleanup() { init(); }

  void gridAndResultsOfTheExample() {
    prueba::UiDePrueba ui;
    TFPruebaMultinomialDialog d;
    d.show();
    QCOMPARE(d.windowTitle(), QString("Prueba de bondad de ajuste (multinomial)"));
    QCOMPARE(d.width(), 530);
    QCOMPARE(d.SGrid->rowCount(), 101);
    QCOMPARE(d.SGrid->columnCount(), 3);
    QCOMPARE(Texto(*d.SGrid, 0, 0), QString("Caso"));
    QCOMPARE(Texto(*d.SGrid, 0, 1), QString("Frecuencias observadas"));
    QCOMPARE(Texto(*d.SGrid, 0, 2), QString("Proporciones teóricas"));
    QCOMPARE(Texto(*d.SGrid, 100, 0), QString("100"));
    QVERIFY(!(d.SGrid->item(0, 1)->flags() & Qt::ItemIsEditable));
    QCOMPARE(d.SGrid->columnWidth(0), 45);
    // The two data columns share equally what is left of the grid's width after 70 pixels, of
    // which the case column takes 45.
    QCOMPARE(d.SGrid->columnWidth(1), (d.SGrid->width() - 70) / 2);
    QCOMPARE(d.SGrid->columnWidth(2), d.SGrid->columnWidth(1));
    // A fresh grid sums to 0: nothing to compute in proportions.
    QVERIFY(!d.btGo->isEnabled());
    QVERIFY(!d.SpinEdit2->isEnabled());

    // 0.25 + 0.5 + 0.249 = 0.999: the proportions must add up to 1, and a miss of one thousandth
    // already keeps both the button and the action disabled.
    Tipear(d, {{"18", "0.25"}, {"55", "0.5"}, {"27", "0.249"}});
    QCOMPARE(d.SumaE->text(), QString("0.999"));
    QVERIFY(!d.btGo->isEnabled());
    QVERIFY(!d.ActionCalcularBondadDeAjuste->isEnabled());
    // Fractions are evaluated as typed: 1/4 + 1/2 + 1/4 gives exactly 1, which enables the
    // calculation.
    Tipear(d, {{"18", "1/4"}, {"55", "1/2"}, {"27", "1/4"}});
    QVERIFY(d.btGo->isEnabled());
    QVERIFY(d.SpinEdit2->isEnabled());
    QCOMPARE(d.SumaO->text(), QString("100"));
    QCOMPARE(d.SumaE->text(), QString("1"));
    QVERIFY(ui.ui.mensajes.empty());

    // With 100 cases the expected counts are 25, 50 and 25, so the statistic is 49/25 + 25/50 +
    // 4/25 = 1.96 + 0.5 + 0.16 = 2.62, with 3 - 1 = 2 degrees of freedom.
    d.ActionCalcularBondadDeAjuste->trigger();
    QCOMPARE(Resultados(d), (QStringList{"2.6200", "2", "0.2698"}));
    // Every change of "Corregir gl" recomputes; R: pchisq(2.62, 1, lower.tail = FALSE).
    d.SpinEdit2->setValue(1);
    QCOMPARE(Resultados(d), (QStringList{"2.6200", "1", "0.1055"}));
    // 3 - 1 - 2 leaves 0 degrees of freedom: the statistic and the p-value are blanked, the 0 is
    // still shown, and one message is given.
    d.SpinEdit2->setValue(2);
    QCOMPARE(Resultados(d), (QStringList{"", "0", ""}));
    QCOMPARE(ui.ui.Textos(), std::vector<std::string>{
                                 "No hay suficientes grados para realizar la prueba chi-cuadrado"});
    // Back to no correction, so that the frequencies below are tested with 2 degrees of freedom
    // again.
    d.SpinEdit2->setValue(0);

    // Frequencies: the header follows the mode, a negative value disables "Calcular".
    QTest::mouseClick(d.RadioGroup1->findChildren<QRadioButton*>()[1], Qt::LeftButton);
    QCOMPARE(Texto(*d.SGrid, 0, 2), QString("Frecuencias teóricas"));
    Tipear(d, {{"30", "25"}, {"40", "45"}, {"30", "-25"}});
    QVERIFY(!d.btGo->isEnabled());
    // Observed frequencies sum to 100 and theoretical ones to 95. Unlike proportions, unequal sums
    // only bring a warning. The statistic is 25/25 + 25/45 + 25/25 = 2.5556.
    Tipear(d, {{"30", "25"}, {"40", "45"}, {"30", "25"}});
    QVERIFY(d.btGo->isEnabled());
    // "Calcular" computes and closes the modal loop with OK.
    d.setModal(true);
    // exec() blocks, so the click is queued beforehand and delivered once the modal loop runs;
    // without it the loop would have nothing to end it.
    QTimer::singleShot(0, &d, [&] { QTest::mouseClick(d.btGo, Qt::LeftButton); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(Resultados(d), (QStringList{"2.5556", "2", "0.2787"}));
    // Only the last message is compared, because the one about insufficient degrees of freedom is
    // still in the list.
    QCOMPARE(ui.ui.Textos().back(),
             "Advertencia: las sumas de frecuencias observadas y esperadas no coinciden-esto "
             "puede no ser un error");
  }

  void keysMoveAndDeleteEmpties() {
    prueba::UiDePrueba ui;
    TFPruebaMultinomialDialog d;
    d.show();
    d.activateWindow();
    // Keyboard focus needs an active window: the in-cell editor is looked up further down through
    // QApplication::focusWidget().
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::mouseClick(d.RadioGroup1->findChildren<QRadioButton*>()[1], Qt::LeftButton);
    Tipear(d, {{"5", "5"}, {"7", "7"}});
    d.SGrid->setFocus();
    d.SGrid->setCurrentCell(1, 1);
    QTest::keyClick(d.SGrid, Qt::Key_Return);
    QCOMPARE(d.SGrid->currentRow(), 2);
    QTest::keyClick(d.SGrid, Qt::Key_Down);
    QCOMPARE(d.SGrid->currentRow(), 3);
    QCOMPARE(d.SGrid->currentColumn(), 1);
    // The key read the grid with its messages: none for equal, non-negative frequencies.
    QTRY_COMPARE(d.SumaO->text(), QString("12"));
    QVERIFY(ui.ui.mensajes.empty());
    // Enter in an open editor keeps the text and moves on by one row.
    Tipear(d, {{"5", "5"}, {"7", "7"}, {"", ""}});
    d.SGrid->setCurrentCell(3, 1);
    d.SGrid->editItem(d.SGrid->item(3, 1));
    QWidget* editor = QApplication::focusWidget();
    // Item views create their editors as children of the viewport, which tells the editor apart
    // from the grid itself or another focused field.
    QVERIFY(editor && editor->parentWidget() == d.SGrid->viewport());
    QTest::keyClicks(editor, "9");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(Texto(*d.SGrid, 3, 1), QString("9"));
    // The pause gives a second, unwanted move time to happen; row 4 afterwards proves that Enter
    // advanced exactly one row from row 3.
    QTest::qWait(50);
    QCOMPARE(d.SGrid->currentRow(), 4);
    // The 9 makes the observed sum 21 against a theoretical 12, so the warning is due, and it must
    // come once, not once per event.
    QCOMPARE(ui.ui.Textos(),
             std::vector<std::string>{"Advertencia: las sumas de frecuencias observadas y "
                                      "esperadas no coinciden-esto puede no ser un error"});
    d.SGrid->setFocus();
    // The current cell is in row 4, yet rows 1 and 2 are emptied too: Delete acts on the whole
    // data area and leaves the case numbers in column 0.
    QTest::keyClick(d.SGrid, Qt::Key_Delete);
    QCOMPARE(Texto(*d.SGrid, 1, 1), QString());
    QCOMPARE(Texto(*d.SGrid, 2, 2), QString());
    QCOMPARE(Texto(*d.SGrid, 2, 0), QString("2"));
    QCOMPARE(d.SumaO->text(), QString("0"));
    // The tool bar holds the three edit actions, which are also the grid's pop-up menu.
    const QList<QAction*> barra = d.ToolBar1->actions();
    QCOMPARE(barra, (QList<QAction*>{d.EditPaste1, d.EditCopy1, d.EditDelete1}));
    // The very same action objects are compared, in the same order, so a change to one shows both
    // in the bar and in the pop-up menu.
    QCOMPARE(d.SGrid->actions(), barra);
    QCOMPARE(d.SGrid->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(d.EditPaste1->toolTip(), QString("Pegar"));
    QCOMPARE(d.EditCopy1->shortcut(), QKeySequence(QKeySequence::Copy));
  }

  void copyAndPasteText() {
    prueba::UiDePrueba ui;
    prueba::PortapapelesDePrueba portapapeles;
    TFPruebaMultinomialDialog d;
    d.show();
    // The line break after the last row must not count as another row, which the empty cell (6, 1)
    // confirms. The sums are 113 and 1, and a theoretical proportion of 0 doesn't keep the button
    // disabled.
    portapapeles.PonerTexto("18\t0.25\r\n55\t0.5\r\n27\t0.25\r\n4\t0\r\n9\t0\r\n");
    d.SGrid->setCurrentCell(1, 1);
    d.EditPaste1->trigger();
    QCOMPARE(Texto(*d.SGrid, 5, 1), QString("9"));
    QCOMPARE(Texto(*d.SGrid, 3, 2), QString("0.25"));
    QCOMPARE(Texto(*d.SGrid, 6, 1), QString());
    QCOMPARE(d.SumaO->text(), QString("113"));
    QVERIFY(d.btGo->isEnabled());
    QCOMPARE(d.SGrid->rowCount(), 101);

    // Copy: the header row, then one row per valid observed value.
    d.EditCopy1->trigger();
    // Rows end in CR LF, the last one included, and the copy stops after the five filled rows
    // although the grid has 100.
    QCOMPARE(QString::fromStdString(*portapapeles.texto),
             QString("Frecuencias observadas\tProporciones teóricas\r\n18\t0.25\r\n55\t0.5\r\n"
                     "27\t0.25\r\n4\t0\r\n9\t0\r\n"));

    // A text longer than the grid adds rows, numbered; blanks separate fields without a tab.
    std::string largo;
    // Line i holds the value i and goes to row i + 1, so 150 lines pasted at row 1 end at row 150
    // and need 151 rows with the heading.
    for (int i = 0; i < 150; ++i) largo += std::to_string(i) + "  1\n";
    portapapeles.PonerTexto(largo);
    d.SGrid->setCurrentCell(1, 1);
    d.EditPaste1->trigger();
    QCOMPARE(d.SGrid->rowCount(), 151);
    QCOMPARE(Texto(*d.SGrid, 150, 1), QString("149"));
    QCOMPARE(Texto(*d.SGrid, 150, 2), QString("1"));
    QCOMPARE(Texto(*d.SGrid, 150, 0), QString("150"));
    // The pasted proportions sum to 150, not 1, and still no message appears.
    QVERIFY(ui.ui.mensajes.empty());
  }

  void pasteOfACopiedTableSelection() {
    prueba::UiDePrueba ui;
    prueba::TablaDePrueba t(4, 2);
    t->GrabarNroCampos(4);
    t->GrabarEtiqueta(1, "Clase");
    t->GrabarEtiqueta(2, "Obs");
    t->GrabarEtiqueta(3, "Fecha");
    t->GrabarEtiqueta(4, "Extra");
    t->LeerColumnas(1)->setTipoDato(tdCategoria);
    t->LeerColumnas(2)->setTipoDato(tdReal);
    t->LeerColumnas(3)->setTipoDato(tdfecha);
    t->LeerColumnas(4)->setTipoDato(tdReal);
    t->LeerColumnas(1)->SetString(1, "a");
    t->LeerColumnas(2)->SetString(1, "12");
    t->LeerColumnas(2)->SetString(2, "x");  // a stray text: no number
    t->LeerColumnas(3)->SetString(1, "45000");
    t->LeerColumnas(4)->SetString(1, "9");
    // The global borrows the table without owning it; t is declared before the dialog and so
    // outlives it.
    GrillaCopiadaAlClipboard = t.tabla.get();

    TFPruebaMultinomialDialog d;
    d.show();
    // The case column and the labels: "Caso" and the row number first.
    GrillaCopiadaSeleccion = {0, 0, 2, 2};
    d.SGrid->setCurrentCell(1, 1);
    d.EditPaste1->trigger();
    QCOMPARE((QStringList{Texto(*d.SGrid, 1, 1), Texto(*d.SGrid, 1, 2)}),
             (QStringList{"Caso", "Clase"}));
    QCOMPARE((QStringList{Texto(*d.SGrid, 2, 1), Texto(*d.SGrid, 2, 2)}), (QStringList{"1", "a"}));
    QCOMPARE(Texto(*d.SGrid, 3, 1), QString("2"));

    // Numbers, a stray text as empty, a date in the short form; the fourth column dropped.
    GrillaCopiadaSeleccion = {2, 1, 4, 2};
    // Columns 2 to 4 of rows 1 and 2, pasted from row 5 on: "12" and the date fill row 5, and the
    // "x" of the second record leaves cell (6, 1) empty.
    d.SGrid->setCurrentCell(5, 1);
    d.EditPaste1->trigger();
    // The expected date is read from the table itself, so its format isn't fixed here; the check
    // for '/' then rules out that both sides are just the stored 45000.
    QCOMPARE((QStringList{Texto(*d.SGrid, 5, 1), Texto(*d.SGrid, 5, 2)}),
             (QStringList{"12", QString::fromStdString(t->LeerCelda(Row{1}, Col{3}))}));
    QVERIFY(Texto(*d.SGrid, 5, 2).contains('/'));
    QCOMPARE(Texto(*d.SGrid, 6, 1), QString());
    QCOMPARE(d.SGrid->columnCount(), 3);
    QVERIFY(ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::multinomial_goodness_of_fit_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::multinomial_goodness_of_fit_dialog_widget_test::MultinomialDialogTest)
#include "multinomial_goodness_of_fit_dialog_widget_test.moc"
