// The text-import wizard on screen: its controls and texts, what ".csv" and ".txt" files
// open with, marks by double click and pop-up menu, the name shift, the first line, the help
// button, a bad other separator, and the data window's text road through the open wizard.
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableWidget>
#include <functional>

#include "data/table/headless_grid.h"
#include "data/ui/text_import_dialog.h"
#include "data/ui/text_tables_qt.h"
#include "data/window/window_table.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::text_import_dialog_widget_test {

namespace {

using Mostrado = prueba::AlMostrarse<TImporTexto>;

// Takes the row first, then the column. QTableWidget returns null for a cell that was never given
// an item, and that reads here as an empty text.
QString Texto(const TImporTexto& d, int fila, int columna) {
  const QTableWidgetItem* item = d.GrillaTexto->item(fila, columna);
  return item ? item->text() : QString();
}

// Ends each line with CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n".
std::string Lineas(const std::vector<std::string>& lineas) {
  std::string s;
  for (const std::string& l : lineas) s += l + "\r\n";
  return s;
}

}  // namespace

// The wizard is fed in three ways: lines put straight into FTexto, a file through AbrirArchivo,
// and the data window's AbrirTabla, where a Mostrado clicks inside the modal wizard. In
// GrillaTexto, row 0 holds the column names and column 0 the row number, or "*" for a row left
// out, so data begin at row 1, column 1. BtnActualizar builds the preview, and a wizard that has
// not yet had one keeps BtnAceptar disabled.
class TextImportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void createsItsControlsWithTheirTextsAndStates() {
    TImporTexto d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Importador de texto"));
    QCOMPARE(d.GroupBox1->title(), QStringLiteral("Separadores de Campos"));
    // Object name, caption and initial check state. The boxes are looked up by object name, so
    // renaming one in the dialog fails here.
    const std::vector<std::tuple<const char*, QString, bool>> cajas = {
        {"CBTabulador", "Tabulador", true},
        {"CBPuntoComa", "Punto y coma(;)", false},
        {"CBComa", "Coma(,)", false},
        {"CBEspacio", "Espacio( )", false},
        {"cbDosPuntos", "Dos puntos(:)", false},
        {"CBOtro", "Otro", false},
        {"CBSeparadores", "Separadores consecutivos se consideran uno solo", false},
        {"CBUsarFila", "Usar primera fila como  nombre de columna", true},
        {"cbEliminarFilasVacias", "Eliminar filas vacías", true},
        {"cbEliminarCaracteresInvisibles", "Eliminar caracteres invisibles", false},
    };
    for (const auto& [nombre, texto, marcada] : cajas) {
      auto* caja = d.findChild<QCheckBox*>(nombre);
      // Returns from the test with the box's name in the message, before the null pointer would be
      // used below.
      QVERIFY2(caja, nombre);
      QCOMPARE(caja->text(), texto);
      QCOMPARE(caja->isChecked(), marcada);
    }
    QCOMPARE(d.EOtro->text(), QStringLiteral("-"));
    QVERIFY(!d.EOtro->isVisibleTo(&d) && !d.EOtro->isEnabled());
    QCOMPARE(d.Label3->text(), QStringLiteral("Primera fila"));
    QCOMPARE(d.SpinEdit1->minimum(), 1);
    QCOMPARE(d.SpinEdit1->maximum(), 320000);
    QCOMPARE(d.SpinEdit1->value(), 1);
    QCOMPARE(d.UpDown1->maximum(), 100);
    QVERIFY(!d.UpDown1->isEnabled());
    QCOMPARE(d.BtnActualizar->text(), QStringLiteral("Previsualizar tabla"));
    QCOMPARE(d.BtnAceptar->text(), QStringLiteral("Aceptar"));
    QVERIFY(!d.BtnAceptar->isEnabled());
    QCOMPARE(d.BtnCancelar->text(), QStringLiteral("Cancelar"));
    QCOMPARE(d.BtnAyuda->text(), QStringLiteral("Ayuda"));
    QCOMPARE(d.Omitirestafila1->text(), QStringLiteral("Omitir esta fila"));
    QCOMPARE(d.Incluirestafila1->text(), QStringLiteral("Incluir esta fila"));
    // The two menu actions stay hidden until there is a preview; the ".csv" case below finds
    // Omitirestafila1 visible.
    QVERIFY(!d.Omitirestafila1->isVisible() && !d.Incluirestafila1->isVisible());
    QVERIFY(d.findChild<QTableWidget*>("GrillaTexto"));
    QVERIFY(d.findChild<QProgressBar*>("Gauge1"));

    // No click is needed: changing the check state alone shows and enables the edit.
    d.CBOtro->setChecked(true);
    QVERIFY(d.EOtro->isVisibleTo(&d) && d.EOtro->isEnabled());
    d.CBOtro->setChecked(false);
    QVERIFY(!d.EOtro->isVisibleTo(&d));
  }

  void csvOpensPreviewedAndTxtWaits() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba carpetas;
    // The same three lines go into both files, so the differences below come from the extension
    // alone.
    const std::string lineas = Lineas({"\"A\";B", "1;2", "x--;3"});
    TImporTexto csv;
    csv.AbrirArchivo(carpetas.Escribir("t.csv", lineas));
    QVERIFY(csv.CBTabulador->isChecked() && csv.CBComa->isChecked() &&
            csv.CBPuntoComa->isChecked());
    QVERIFY(csv.BtnAceptar->isEnabled());
    QVERIFY(csv.Omitirestafila1->isVisible());
    // Two fields per line plus the row-number column.
    QCOMPARE(csv.GrillaTexto->columnCount(), 3);
    QCOMPARE(Texto(csv, 0, 1), QStringLiteral("A"));  // a quoted field shows without quotes
    QCOMPARE(Texto(csv, 1, 2), QStringLiteral("2"));
    QCOMPARE(Texto(csv, 2, 0), QStringLiteral("*"));  // "--" in the first field

    TImporTexto txt;
    txt.AbrirArchivo(carpetas.Escribir("t.txt", lineas));
    QVERIFY(txt.CBTabulador->isChecked() && !txt.CBComa->isChecked() &&
            !txt.CBPuntoComa->isChecked());
    QVERIFY(!txt.BtnAceptar->isEnabled());
    // Without a preview there is only the row-number column and one wide column holding each line
    // unsplit.
    QCOMPARE(txt.GrillaTexto->columnCount(), 2);
    QCOMPARE(Texto(txt, 0, 1), QStringLiteral("Columna1"));
    QCOMPARE(Texto(txt, 1, 1), QStringLiteral("\"A\";B"));  // a line shown raw, as it stands
    QCOMPARE(txt.GrillaTexto->columnWidth(1), 500);
  }

  void marksRowsByDoubleClickAndByThePopUpMenu() {
    TImporTexto d;
    // FTexto gives access to the wizard's own lines; CargarTexto then takes them up, so no file is
    // needed.
    d.FTexto() = {"a", "b", "c"};
    d.CargarTexto("", true);
    // With no line used for names, "a", "b" and "c" become rows 1 to 3.
    d.CBUsarFila->setChecked(false);
    d.show();
    // The mouse events below need a window that is on screen and laid out, or the cell's rectangle
    // could be wrong.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.BtnActualizar->click();
    // visualItemRect answers in viewport coordinates, which is why the events are sent to the
    // viewport and not to the table.
    const QPoint centro = d.GrillaTexto->visualItemRect(d.GrillaTexto->item(2, 1)).center();
    QWidget* vista = d.GrillaTexto->viewport();
    // A press records the row; the double click that follows toggles its mark.
    const auto dobleClic = [&] {
      QTest::mouseClick(vista, Qt::LeftButton, {}, centro);
      QTest::mouseDClick(vista, Qt::LeftButton, {}, centro);
    };
    dobleClic();
    QCOMPARE(d.Fila, 2);
    QCOMPARE(Texto(d, 2, 0), QStringLiteral("*"));
    dobleClic();
    QCOMPARE(Texto(d, 2, 0), QStringLiteral("2"));

    // The mouse left its own selection behind; it is cleared so that the menu actions reach only
    // the rows chosen here.
    d.GrillaTexto->clearSelection();
    d.GrillaTexto->selectRow(1);
    // Switched after row 1 is selected, so that selecting row 3 adds to the selection instead of
    // replacing it. Row 2 stays between them as the row that must not change.
    d.GrillaTexto->setSelectionMode(QAbstractItemView::MultiSelection);
    d.GrillaTexto->selectRow(3);
    d.Omitirestafila1->trigger();
    QCOMPARE(Texto(d, 1, 0), QStringLiteral("*"));
    QCOMPARE(Texto(d, 2, 0), QStringLiteral("2"));
    QCOMPARE(Texto(d, 3, 0), QStringLiteral("*"));
    d.Incluirestafila1->trigger();
    QCOMPARE(Texto(d, 1, 0), QStringLiteral("1"));
    QCOMPARE(Texto(d, 3, 0), QStringLiteral("3"));
    // Celda takes the column first, the reverse of Texto: this is column 0, row 3.
    QCOMPARE(d.Celda(0, 3), std::string("3"));  // the seam reads the same marks
  }

  void shiftsNamesAndShowsLinesRawFromTheFirstLine() {
    TImporTexto d;
    // The names line has two fields and the others three, so the preview has three data columns
    // and the names have room to move.
    d.FTexto() = {"A\tB", "1\t2\t3", "4\t5\t6"};
    d.CargarTexto("", true);
    d.BtnActualizar->click();
    QVERIFY(d.UpDown1->isEnabled());
    // A shift of 2 puts "A" in column 3 and leaves columns 1 and 2 unnamed; "B" would land in
    // column 4, which does not exist, so it drops out of nombres.
    d.UpDown1->setValue(2);
    QCOMPARE(Texto(d, 0, 1), QString());
    QCOMPARE(Texto(d, 0, 2), QString());
    QCOMPARE(Texto(d, 0, 3), QStringLiteral("A"));
    QCOMPARE(d.Opciones().nombres, (std::vector<std::string>{"", "", "A"}));
    d.BtnActualizar->click();  // a new preview puts the names back and the control at 0
    QCOMPARE(d.UpDown1->value(), 0);
    QCOMPARE(Texto(d, 0, 1), QStringLiteral("A"));

    d.SpinEdit1->setValue(2);
    QCOMPARE(d.GrillaTexto->columnCount(), 2);
    QCOMPARE(d.GrillaTexto->rowCount(), 3);
    QCOMPARE(Texto(d, 1, 1), QStringLiteral("1\t2\t3"));
    QVERIFY(d.BtnAceptar->isEnabled());
  }

  void opensTheHelpTopicAndReportsABadOtherSeparator() {
    prueba::UiDePrueba ui;
    // Records what the wizard asks the desktop to open, so the help button can be checked through
    // aperturas.
    prueba::EscritorioDePrueba escritorio(true);
    TImporTexto d;
    d.BtnAyuda->click();
    QCOMPARE(escritorio.aperturas.size(), std::size_t(1));
    QVERIFY(escritorio.aperturas[0].destino.find("importar") != std::string::npos);

    d.FTexto() = {"a-b"};
    d.CargarTexto("", true);
    d.CBOtro->setChecked(true);
    // "#" introduces a character code. "x" is not a number, so the message quotes only the part
    // after "#", and no preview is made.
    d.EOtro->setText("#x");
    d.BtnActualizar->click();
    QCOMPARE(ui.ui.Textos(), (std::vector<std::string>{"'x' is not a valid integer value"}));
    QVERIFY(!d.BtnAceptar->isEnabled());
    d.EOtro->setText("#45");  // "-"
    d.BtnActualizar->click();
    // The first line serves as names, so "a-b" splits into row 0: "a" in column 1 and "b" in
    // column 2.
    QCOMPARE(Texto(d, 0, 2), QStringLiteral("b"));
  }

  void theDataWindowOpensTextFilesThroughTheWizard() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    prueba::EntornoDeVentanaDeDatos entorno;
    prueba::CarpetasDePrueba carpetas;
    // Has to come before AbrirTabla, which reaches the text wizard through what is registered
    // here.
    RegistrarTablasDeTexto();
    const std::string lineas = Lineas({"Peso;Lugar", "1.5;norte", "sd;sur"});
    {
      GrillaSinVentana grilla;
      TablaDeVentana ventana(grilla);
      const std::string archivo = carpetas.Escribir("datos.csv", lineas);
      ventana.SetFileName(archivo);
      bool instalado = false;
      // A ".csv" opens already previewed, so BtnAceptar can be clicked at once. ImporTexto() is
      // compared inside the lambda because it is null again once the wizard has closed.
      Mostrado ok([&](TImporTexto& d) {
        instalado = ImporTexto() == &d;
        d.BtnAceptar->click();
      });
      // AbrirTabla returns 1 for a loaded table, 2 when the wizard is cancelled and 3 when the
      // file cannot be read, as the blocks below show.
      QCOMPARE(ventana.AbrirTabla(archivo), 1);
      QCOMPARE(ok.corridas, 1);
      QVERIFY(instalado);  // the open wizard is the program's wizard
      QCOMPARE(ImporTexto(), nullptr);
      TGrilla& t = ventana.Tabla();
      QCOMPARE(t.LeerNroCampos(), 2);
      // Three lines in the file, the first used for names, leave two records.
      QCOMPARE(t.LeerNroRegistros(), 2);
      QCOMPARE(t.LeerEtiqueta(2), std::string("Lugar"));
      QCOMPARE(std::string(t.LeerColumnas(1)->Strings(1)), std::string("1.5"));
      QCOMPARE(std::string(t.LeerColumnas(1)->Strings(2)), std::string(""));  // "sd" among numbers
      // One text that is not a number does not turn the column into text: it stays real and that
      // cell is left empty.
      QCOMPARE(t.LeerTipoDato(1), tdReal);
      QCOMPARE(lastdata, &t);
      QCOMPARE(entorno.principal.edit1, std::string("Registro 2"));
    }
    {
      // A ".txt" keeps the wizard's own boxes: the user chooses and previews.
      GrillaSinVentana grilla;
      TablaDeVentana ventana(grilla);
      const std::string archivo = carpetas.Escribir("datos.txt", lineas);
      ventana.SetFileName(archivo);
      // Starts as true so that the check below fails if the lambda never runs.
      bool comaAntes = true;
      Mostrado ok([&](TImporTexto& d) {
        comaAntes = d.CBComa->isChecked() || d.CBPuntoComa->isChecked();
        d.CBPuntoComa->setChecked(true);
        // The preview has to come before accepting, since BtnAceptar is disabled in a ".txt" that
        // has not been previewed.
        d.BtnActualizar->click();
        d.BtnAceptar->click();
      });
      QCOMPARE(ventana.AbrirTabla(archivo), 1);
      QVERIFY(!comaAntes);
      QCOMPARE(ventana.Tabla().LeerNroCampos(), 2);
    }
    {
      GrillaSinVentana grilla;
      TablaDeVentana ventana(grilla);
      const std::string archivo = carpetas.Escribir("otro.csv", lineas);
      ventana.SetFileName(archivo);
      Mostrado cancelar([](TImporTexto& d) { d.BtnCancelar->click(); });
      QCOMPARE(ventana.AbrirTabla(archivo), 2);
      QCOMPARE(ImporTexto(), nullptr);
      // Cancelling leaves the new table without columns.
      QCOMPARE(ventana.Tabla().numerodecolumnasenlagrilla(), 0);
    }
    {
      GrillaSinVentana grilla;
      TablaDeVentana ventana(grilla);
      ventana.SetFileName(carpetas.Ruta("falta.csv"));
      // No Mostrado is set up here, so nothing would close a modal wizard: the call has to return
      // without waiting on one.
      QCOMPARE(ventana.AbrirTabla(carpetas.Ruta("falta.csv")), 3);  // the file cannot be read
    }
  }
};

}  // namespace corvana::text_import_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::text_import_dialog_widget_test::TextImportDialogTest)
#include "text_import_dialog_widget_test.moc"
