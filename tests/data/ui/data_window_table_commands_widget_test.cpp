// The data window's own commands on its table: clipboard and undo, fitting widths, the font
// dialog, the tool bar switch, hiding columns in one undo step, the fills (from the "Datos"
// menu too), the generator dialog's result, refreshing formula columns, and the summary
// panel's double click.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "data/data_management_services.h"
#include "data/main_window_services.h"
#include "data/table/clipboard.h"
#include "data/table/grid_column.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/ui/data_window.h"
#include "data/ui/variable_generator_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/ui/data_window_fixture.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::data_window_table_commands_widget_test {

namespace {

using Textos = std::vector<std::string>;
using Ventana = prueba::VentanaDeTresColumnas;

}  // namespace

// Each test builds its own Ventana, so columns A, B and C start as 1, 10, empty, 4, 5, then 2, 20,
// empty, 4, 5, and 3, 30, empty, 4, 5. Commands go through Ejecutar, which refreshes the enabling
// rules first, because triggering a disabled action does nothing.
class DataWindowTableCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this after each test function. The copied table is held in a global pointer,
  // which would otherwise outlive the window whose table it points to and reach the next test.
  void cleanup() { GrillaCopiadaAlClipboard = nullptr; }

  void clipboardAndUndoCommands() {
    Ventana v;
    TGrilla& t = v.Tabla();
    for (const char* copiar : {"ItemDatosCopiar", "ActionEditCopy"}) {
      // Clearing the pointer in each round makes the second command prove its own copy instead of
      // passing on what the first one left.
      GrillaCopiadaAlClipboard = nullptr;
      t.Setselection({1, 1, 1, 2});
      v.Ejecutar(copiar);
      QCOMPARE(GrillaCopiadaAlClipboard, &t);
      // The rectangle reads left, top, right, bottom, so {1, 1, 1, 2} is column A from row 1 to
      // row 2 and its bottom is 2.
      QCOMPARE(GrillaCopiadaSeleccion.Bottom, 2);
    }
    // "Pegar" and its tool-bar twin write the copy at the selection.
    t.Setselection({2, 4, 2, 4});
    v.Ejecutar("ItemDatosPegar");
    // A single selected cell is enough as the paste's corner: the two copied cells, 1 and 10, go
    // to rows 4 and 5 of column B over 4 and 5.
    QCOMPARE(prueba::Columna(t, 2), (Textos{"2", "20", "", "1", "10"}));
    v.Ejecutar("ItemDatosDeshacer");
    QCOMPARE(prueba::Columna(t, 2), (Textos{"2", "20", "", "4", "5"}));
    t.Setselection({1, 1, 1, 2});
    v.Ejecutar("ActionEditCopy");
    t.Setselection({3, 4, 3, 4});
    v.Ejecutar("ActionEditPaste");
    QCOMPARE(prueba::Columna(t, 3), (Textos{"3", "30", "", "1", "10"}));

    // With names, the clipboard's text starts with the labels line.
    t.Setselection({1, 1, 2, 1});
    v.Ejecutar("ItemDatosCopiarConNombres");
    // The text is written by this call, not by the command, which leaves the wish for names in the
    // table. The flag has to be down again afterwards, or a later plain copy would carry the
    // labels too.
    copytoclipboarbuffer(t);
    QVERIFY(v.portapapeles.texto.has_value());
    QCOMPARE(QString::fromStdString(*v.portapapeles.texto), QStringLiteral("A\tB\r\n1\t2\r\n"));
    QVERIFY(!t.copiarnombres);

    // A cut completes on the next paste.
    t.Setselection({1, 5, 1, 5});
    v.Ejecutar("ItemDatosCortar");
    t.Setselection({1, 3, 1, 3});
    v.Ejecutar("ItemDatosPegar");
    // The 5 goes from row 5 to the empty row 3 and leaves row 5 empty, while the 4 between them
    // stays where it was.
    QCOMPARE(prueba::Columna(t, 1), (Textos{"1", "10", "5", "4", ""}));
  }

  void clearingTheSelection() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // "Limpiar" and the hidden "Borrar selección" empty the selection.
    for (const char* limpiar : {"ItemDatosLimpiar", "ItemBorrarSeleccion"}) {
      t.Setselection({2, 1, 2, 2});
      v.Ejecutar(limpiar);
      QCOMPARE(prueba::Columna(t, 2)[0], std::string());
      QCOMPARE(prueba::Columna(t, 2)[1], std::string());
      // The undo also prepares the next round: without it the second command would find both cells
      // already empty and the checks would prove nothing.
      v.Ejecutar("ItemDatosDeshacer");
      QCOMPARE(prueba::Columna(t, 2)[0], std::string("2"));
    }
  }

  void fittingWidthsByColumnsOrAll() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // Three is narrower than a fitted column, so a width above 3 afterwards shows that the command
    // has fitted that column.
    const auto estrechar = [&t] {
      for (int j = 1; j <= 3; ++j) t.SetAnchoColumna(j, 3);
    };
    estrechar();
    t.Setselection({2, 1, 2, 5});
    // This flag, not the rectangle alone, makes the command keep to the selected columns. The
    // command lowers it when done, so the second half of the test runs without it and all three
    // columns are fitted.
    t.FSeleccionCol = true;
    v.Ejecutar("ItemAjustarAnchoColumnas");
    QCOMPARE(t.getAnchoColumna(1), 3);
    QVERIFY(t.getAnchoColumna(2) > 3);
    QCOMPARE(t.getAnchoColumna(3), 3);
    QVERIFY(!t.FSeleccionCol);
    // A block of cells fits every column.
    estrechar();
    t.Setselection({2, 2, 3, 3});
    v.Ejecutar("ItemAjustarAnchoColumnas");
    for (int j = 1; j <= 3; ++j) QVERIFY(t.getAnchoColumna(j) > 3);
  }

  void theFontDialogOnTheTablesFont() {
    Ventana v;
    TGrilla& t = v.Tabla();
    t.SetFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    const QFont antes = t.FFont;
    for (const char* item : {"ActionCambiarTipografia", "ItemFuente"}) {
      // The handler has to exist before the command runs, since it is what closes the dialog. Its
      // count of runs shows that the dialog did appear, which an unchanged font alone would not
      // tell.
      prueba::AlMostrarse<QFontDialog> cancelar([](QFontDialog& d) { d.reject(); });
      v.Ejecutar(item);
      QCOMPARE(cancelar.corridas, 1);
      QCOMPARE(t.FFont, antes);
    }
    // Column A is narrowed first so that the check at the end can tell that accepting a font also
    // fits the widths again.
    t.SetAnchoColumna(1, 3);
    // The dialog has to open on the table's present font, at 11 points. Only the size is then
    // changed, to 22, starting from a copy of that font.
    prueba::AlMostrarse<QFontDialog> aceptar([&antes](QFontDialog& d) {
      QCOMPARE(d.currentFont().family(), QStringLiteral("DejaVu Sans"));
      QCOMPARE(d.currentFont().pointSize(), 11);
      QFont grande = antes;
      grande.setPointSize(22);
      d.setCurrentFont(grande);
      d.accept();
    });
    v.Ejecutar("ActionCambiarTipografia");
    QCOMPARE(aceptar.corridas, 1);
    QCOMPARE(t.FFont.pointSize(), 22);
    // The display keeps a font of its own, so the new size has to reach both the table and what
    // draws it.
    QCOMPARE(t.FDisplay->Font().pointSize(), 22);
    QVERIFY(t.getAnchoColumna(1) > 3);
  }

  void theToolBarSwitchAndHidingColumns() {
    Ventana v;
    TGrilla& t = v.Tabla();
    v.ventana.show();
    QVERIFY(t.FBarraHerramientasVisible);
    v.Ejecutar("ActionMostrarOcultarToolBar");
    QVERIFY(!t.FBarraHerramientasVisible);
    QVERIFY(v.ventana.ActionToolBar->isHidden());
    v.Ejecutar("ItemBarradeherrmientas");
    QVERIFY(t.FBarraHerramientasVisible);
    QVERIFY(!v.ventana.ActionToolBar->isHidden());

    t.Setselection({1, 1, 2, 5});
    v.ventana.ActualizarAcciones();
    QVERIFY(v.ventana.Accion("ActionOcultar")->isEnabled());
    // The count is taken just before the command, so that hiding two columns must add exactly one
    // step and a single undo can cover both.
    const int pasos = t.UndobufferList->Count();
    v.Ejecutar("ActionOcultar");
    QVERIFY(!t.getvisible(1));
    QVERIFY(!t.getvisible(2));
    QVERIFY(t.getvisible(3));
    QCOMPARE(t.UndobufferList->Count(), pasos + 1);
    // Part of a column: the command stays disabled.
    t.Setselection({1, 2, 2, 5});
    // The selection now starts at row 2 and covers four of the five rows. The enabled state
    // changes only with a refresh, hence the call before the check.
    v.ventana.ActualizarAcciones();
    QVERIFY(!v.ventana.Accion("ActionOcultar")->isEnabled());
  }

  void theFillsFromTheDatosMenu() {
    Ventana v;
    TGrilla& t = v.Tabla();
    // "Datos" > "Llenar ..." > "Con secuencia" on five rows by two columns.
    t.Setselection({1, 1, 2, 5});
    QMenu* llenar = v.ventana.Submenu("Llenarcon1");
    QVERIFY(llenar);
    QAction* secuencia = nullptr;
    for (QAction* a : llenar->actions())
      if (a->text() == QStringLiteral("Con secuencia")) secuencia = a;
    QVERIFY(secuencia && secuencia->isEnabled());
    secuencia->trigger();
    // The sequence runs down the first column and goes on in the next: five rows by two columns
    // give 1 to 5 in A and 6 to 10 in B.
    QCOMPARE(prueba::Columna(t, 1), (Textos{"1", "2", "3", "4", "5"}));
    QCOMPARE(prueba::Columna(t, 2), (Textos{"6", "7", "8", "9", "10"}));
    QCOMPARE(t.LeerDecimales(1), 0);

    t.Setselection({3, 1, 3, 5});
    v.Ejecutar("ItemLlenarConUniforme");
    // The values are random, so only their range can be checked, from 0 to 1. The normal fill
    // below has no bounds, and there it is enough that no cell stays empty.
    for (int i = 1; i <= 5; ++i) {
      const double x = t.LeerValor(Row(i), Col(3));
      QVERIFY(x >= 0 && x <= 1);
    }
    v.Ejecutar("ItemLlenarConNormalEstandar");
    for (int i = 1; i <= 5; ++i) QVERIFY(!prueba::Columna(t, 3)[i - 1].empty());

    // "Completando hacia abajo" fills the empty cell from above.
    prueba::LlenarColumna(t, 1, tdEntero, {"7", "", "8", "", ""});
    t.Setselection({1, 1, 1, 5});
    v.Ejecutar("ItemLlenarHaciaAbajo");
    // Each empty cell takes the nearest value above it: the 7 fills row 2, and the 8 fills rows 4
    // and 5, one after the other.
    QCOMPARE(prueba::Columna(t, 1), (Textos{"7", "7", "8", "8", "8"}));

    // "Otros..." shows the generator dialog and keeps its result.
    Return = 0;
    // Return is a global set to 0 just before, so the 1 read afterwards has to come from this run,
    // in which the handler presses OK.
    prueba::AlMostrarse<TBtnBottomDlg> aceptar([](TBtnBottomDlg& d) { d.OKBtn->click(); });
    v.Ejecutar("ItemLlenarConOtros1");
    QCOMPARE(aceptar.corridas, 1);
    QCOMPARE(Return, 1);
  }

  void refreshingFormulaColumns() {
    Ventana v;
    TGrilla& t = v.Tabla();
    t.SetFormula(1, "B*2");
    t.SetFormula(3, "A+B");
    // One row across the three columns is enough, since the command looks at which columns are
    // selected. B has no formula and is left out of the list.
    t.Setselection({1, 1, 3, 1});
    v.Ejecutar("Action_actualizar");
    auto* calculadora = dynamic_cast<prueba::CalculadoraDePrueba*>(CalcularDialog());
    QVERIFY(calculadora);
    QCOMPARE(calculadora->formulas, (Textos{"A=B*2", "C=A+B"}));
    // A hidden column is passed over; no formula column gives an empty editor.
    t.SetVisible(3, false);
    v.Ejecutar("Action_actualizar");
    // The list is replaced on each run, not added to: with C hidden only the entry of A is left.
    QCOMPARE(calculadora->formulas, (Textos{"A=B*2"}));
    t.Setselection({2, 1, 2, 1});
    v.Ejecutar("Action_actualizar");
    QCOMPARE(calculadora->formulas, Textos{});
  }

  void doubleClickOnTheSummaryPanelSearches() {
    Ventana v;
    QStringList corridas;
    // The handlers only note their names, so the test sees which command a double click reaches
    // without a search being run. A plain double click asks for the minimum, and one with Shift
    // for the maximum.
    v.ventana.Conectar("ActionBuscarMinimo", [&](int) { corridas << "minimo"; });
    v.ventana.Conectar("ActionBuscarMaximo", [&](int) { corridas << "maximo"; });
    v.ventana.ActualizarAcciones();
    v.ventana.show();
    QTest::mouseDClick(v.ventana.PanelSuma, Qt::LeftButton);
    QTest::mouseDClick(v.ventana.PanelSuma, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(corridas, (QStringList{"minimo", "maximo"}));
  }
};

}  // namespace corvana::data_window_table_commands_widget_test

CORVANA_WIDGET_TEST(corvana::data_window_table_commands_widget_test::DataWindowTableCommandsTest)
#include "data_window_table_commands_widget_test.moc"
