// The Excel sheet picker: its caption, boxes and status panels, the sheets in the caller's
// order, the preview's size and headers, the one selected cell drawn on blue in bold white,
// and a workbook made here opened from the chosen start cell.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <string>
#include <vector>

#include "data/formats/excel_table_reader.h"
#include "data/table/grid_column.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/excel_import_dialog.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/excel_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::excel_import_dialog_widget_test {

using Celdas = std::vector<std::vector<std::string>>;

// A sheet of so many rows and columns, each cell naming its place.
Celdas Hoja(int filas, int columnas) {
  // The rows are created first and the cells appended to them. Names count from 1, so Hoja(5, 3)
  // ends with "f5c3".
  Celdas c(static_cast<std::size_t>(filas));
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j)
      c[static_cast<std::size_t>(i)].push_back("f" + std::to_string(i + 1) + "c" +
                                               std::to_string(j + 1));
  return c;
}

// A cell without an item gives a null QString, which compares equal to "", so empty cells can be
// written as "" in the expected lists.
QStringList Fila(const QTableWidget* g, int i) {
  QStringList r;
  for (int j = 0; j < g->columnCount(); ++j)
    r << (g->item(i, j) ? g->item(i, j)->text() : QString());
  return r;
}

// An inline string keeps its text inside the cell, so the workbook needs no shared string table.
// The text goes into the XML unescaped: callers must pass words without "<" or "&".
std::string CeldaXlsx(const std::string& r, const std::string& t) {
  return "<c r=\"" + r + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
}

class ExcelImportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionBoxesAndPanels() {
    TFExcelImportacionDlg d;
    QCOMPARE(d.windowTitle(), QString("Seleccione la celda inicial"));
    QCOMPARE(d.cbNombresDeColumnasBox->text(),
             QString("Usar primera fila como  nombre de columna"));
    QVERIFY(d.cbNombresDeColumnas());
    QCOMPARE(d.cbrespetarcoloresBox->text(), QString("Importar colores"));
    QVERIFY(!d.cbrespetarcolores());
    QCOMPARE(d.PanelHojas->text(), QString("Hojas en el libro"));
    QCOMPARE(d.PanelMuestra->text(),
             QString("Muestra de las primeras filas y columnas en la tabla"));
    // The child is found by the name without "Box", which in the class belongs to the function
    // that returns the state of the check box.
    QCOMPARE(d.findChild<QCheckBox*>("cbNombresDeColumnas"), d.cbNombresDeColumnasBox);
  }

  // The sheets in the caller's order, the first chosen; a 5 x 3 sheet gives a 6 x 4 preview,
  // a wider one stops at "T" and at row 20.
  void previewOfEachSheet() {
    prueba::UiDePrueba ui;
    TFExcelImportacionDlg d;
    // Records each sheet number the dialog asks for, to check both the numbering, which starts at
    // 1, and how often a sheet is read.
    std::vector<int> pedidas;
    d.FijarHojas({"Zeta", "Alfa"}, [&](int hoja) {
      pedidas.push_back(hoja);
      return hoja == 1 ? Hoja(5, 3) : Hoja(25, 23);
    });
    QCOMPARE(d.ListBox->count(), 2);
    QCOMPARE(d.ListBox->item(0)->text(), QString("Zeta"));
    QCOMPARE(d.ListBox->item(1)->text(), QString("Alfa"));
    QCOMPARE(d.HojaElegida(), 1);
    // Runs the list's click handler directly, which fills the preview for the current sheet.
    d.ListBoxClick();
    QTableWidget* g = d.StringGrid;
    // One header row and one header column are added to the sheet's 5 x 3 cells.
    QCOMPARE(g->rowCount(), 6);
    QCOMPARE(g->columnCount(), 4);
    QCOMPARE(Fila(g, 0), (QStringList{"", "A", "B", "C"}));
    QStringList numeros;
    for (int i = 1; i < 6; ++i) numeros << g->item(i, 0)->text();
    QCOMPARE(numeros, (QStringList{"1", "2", "3", "4", "5"}));
    // Because of the headers, grid indices equal sheet positions counted from 1: item(5, 3) is row
    // 5, column 3.
    QCOMPARE(g->item(5, 3)->text(), QString("f5c3"));

    d.ListBox->setCurrentRow(1);
    d.ListBoxClick();
    // One request for each sheet: filling the list and clicking its first entry together read
    // sheet 1 only once.
    QVERIFY(pedidas == (std::vector<int>{1, 2}));
    QCOMPARE(d.HojaElegida(), 2);
    // The sheet has 25 rows and 23 columns. The preview keeps 20 of each, and the headers make it
    // 21 x 21.
    QCOMPARE(g->rowCount(), 21);
    QCOMPARE(g->columnCount(), 21);
    QCOMPARE(g->item(0, 20)->text(), QString("T"));
    QCOMPARE(g->item(20, 0)->text(), QString("20"));
    QCOMPARE(g->item(20, 20)->text(), QString("f20c20"));
  }

  // One cell at a time, drawn on blue in bold white; the headers cannot be chosen.
  void oneSelectedCellOnBlue() {
    prueba::UiDePrueba ui;
    TFExcelImportacionDlg d;
    d.FijarHojas({"H"}, [](int) { return Hoja(5, 3); });
    d.ListBoxClick();
    QTableWidget* g = d.StringGrid;
    // The second call must replace the first selection, not extend it, so one item stays selected
    // and the start cell is row 4, column 3.
    g->setCurrentCell(3, 2);
    g->setCurrentCell(4, 3);
    QCOMPARE(g->selectedItems().size(), 1);
    QCOMPARE(d.FilaInicial(), 4);
    QCOMPARE(d.ColumnaInicial(), 3);
    QVERIFY(!(g->item(0, 1)->flags() & Qt::ItemIsSelectable));
    QVERIFY(!(g->item(2, 0)->flags() & Qt::ItemIsSelectable));

    auto* dibujo = qobject_cast<DibujoDeCeldaInicial*>(g->itemDelegate());
    QVERIFY(dibujo);
    // Nothing is painted here. The delegate is asked to fill in the style option it would draw
    // with, and the font and colours are read from that.
    QStyleOptionViewItem opcion;
    opcion.initFrom(g);
    // The state must be set before initStyleOption, which chooses the font and colours from it.
    opcion.state |= QStyle::State_Selected;
    dibujo->initStyleOption(&opcion, g->model()->index(4, 3));
    QVERIFY(opcion.font.bold());
    QCOMPARE(opcion.palette.color(QPalette::Highlight), QColor(Qt::blue));
    QCOMPARE(opcion.palette.color(QPalette::HighlightedText), QColor(Qt::white));
    QStyleOptionViewItem otra;
    otra.initFrom(g);
    // initFrom copies the widget's own state, which may include focus, so both flags are cleared
    // to describe a plain cell.
    otra.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    dibujo->initStyleOption(&otra, g->model()->index(1, 1));
    QVERIFY(!otra.font.bold());
  }

  // Row 3, column 2 with the first-row option: labels from sheet row 3, data from row 4 on,
  // from column B.
  void importFromTheChosenCell() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba carpetas;
    RegistrarGestionDeDatos();
    prueba::LibroXlsxDePrueba libro;
    // Every cell above or to the left of the start cell B3 says "fuera", so one read from outside
    // the chosen area would show up in the labels, the values or the counts.
    libro.hojas = {{"Datos", "<row r=\"1\">" + CeldaXlsx("A1", "fuera") + CeldaXlsx("C1", "fuera") +
                                 "</row>" + "<row r=\"2\">" + CeldaXlsx("B2", "fuera") + "</row>" +
                                 "<row r=\"3\">" + CeldaXlsx("A3", "fuera") +
                                 CeldaXlsx("B3", "Peso") + CeldaXlsx("C3", "Nombre") + "</row>" +
                                 "<row r=\"4\">" + CeldaXlsx("B4", "uno") + CeldaXlsx("C4", "a") +
                                 "</row>" + "<row r=\"5\">" + CeldaXlsx("B5", "dos") +
                                 CeldaXlsx("C5", "b") + "</row>"}};
    const std::string ruta = carpetas.Ruta("libro.xlsx");
    QVERIFY(libro.Escribir(ruta));
    // Must exist before the import starts, because Leertablaxls doesn't return until the picker it
    // opens is closed.
    prueba::AlMostrarse<TFExcelImportacionDlg> elegir([](TFExcelImportacionDlg& d) {
      // The sheet uses rows 1 to 5 and columns A to C, so the preview is 6 x 4 with its headers.
      QCOMPARE(d.StringGrid->rowCount(), 6);
      QCOMPARE(d.StringGrid->columnCount(), 4);
      // Grid cell (3, 2) is sheet cell B3, "Peso". The first-row option is on by default, so row 3
      // gives the labels.
      d.StringGrid->setCurrentCell(3, 2);
      d.OkBoton->click();
    });
    // The table starts without columns and with one row, so the counts below come from the import.
    prueba::TablaDePrueba t(0, 1);
    QCOMPARE(Leertablaxls(*t, ruta), 1);
    RegistroDeGestion() = {};
    // The checks inside the step prove nothing if it never ran, so its runs are counted.
    QCOMPARE(elegir.corridas, 1);
    QCOMPARE(t->LeerNroCampos(), 2);
    QCOMPARE(t->LeerNroRegistros(), 2);
    QCOMPARE(QString::fromStdString(t->LeerEtiqueta(1)), QString("Peso"));
    QCOMPARE(QString::fromStdString(t->LeerEtiqueta(2)), QString("Nombre"));
    // Sheet row 4 becomes record 1 and row 5 becomes record 2; columns B and C become 1 and 2.
    QCOMPARE(QString::fromStdString(std::string(t->LeerColumnas(1)->Strings(1))), QString("uno"));
    QCOMPARE(QString::fromStdString(std::string(t->LeerColumnas(2)->Strings(2))), QString("b"));
  }
};

}  // namespace corvana::excel_import_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::excel_import_dialog_widget_test::ExcelImportDialogTest)
#include "excel_import_dialog_widget_test.moc"
