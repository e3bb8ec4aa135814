// The painted grid on screen (offscreen): keys and clicks reach the table's handlers, the
// editor opens, commits and closes, and the painting shows the table's colours.
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <memory>
#include <optional>

#include "core/services/globals.h"
#include "core/ui/qt_text.h"
#include "data/table/grid_geometry.h"
#include "data/table/grilla.h"
#include "data/ui/grid_control.h"
#include "data/ui/grid_widget.h"
#include "data/ui/grid_widget_factory.h"
#include "tests/data/table/table_contents.h"
#include "tests/support/beside_text.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::grid_widget_test {

namespace {

// Drops the alpha byte so that only red, green and blue are compared; the expected values below
// are masked the same way, because qRgb sets alpha to 0xFF.
QRgb ColorEn(const QImage& imagen, QPoint p) { return imagen.pixel(p) & 0xFFFFFF; }

}  // namespace

class GridWidgetTest : public QObject {
  Q_OBJECT

 private:
  // Five columns A..E of five rows holding "f<i>c<j>" in a shown grid with the focus.
  void Preparar() {
    // The grid is made before the table because SetDisplay takes a raw pointer to it. The table
    // has its display before Inicializar, and its five rows and columns before the labels are
    // filled in.
    grilla = std::make_unique<ControlDeGrillaQt>();
    grilla->resize(600, 300);
    tabla = std::make_unique<TGrilla>();
    tabla->SetDisplay(grilla.get());
    tabla->Inicializar();
    tabla->GrabarNroRegistros(5);
    for (int j = 1; j <= 5; ++j) tabla->AsignarColumna(j);
    prueba::LlenarConRotulos(*tabla);
    grilla->show();
    grilla->activateWindow();
    grilla->setFocus();
    // Lets the show, activation and focus events arrive now, so that they do not mix with the
    // input a test sends next.
    QCoreApplication::processEvents();
  }
  // Takes column first and row second, the reverse of Celda(i, j). Column 0 holds the row numbers
  // and row 0 the headers. The point is in viewport coordinates, so mouse events must go to
  // Vista() and not to the grid itself.
  QPoint Centro(int c, int r) const {
    return geometria::RectanguloDeCelda(*grilla, c, r, grilla->viewport()->size()).center();
  }
  // A pixel of a painted cell (one not selected nor current) on its background: beside the
  // cell's text as the grid draws it, in the grid's font.
  std::optional<QPoint> FondoDeCelda(int c, int r) const {
    const QRect celda = geometria::RectanguloDeCelda(*grilla, c, r, grilla->viewport()->size());
    // Asks the table for the same text, offset and slant that a plain cell gets (state 0). The
    // italic flag has to reach the font before it is measured, since italic text can have another
    // width and the pixel could land on a letter.
    const PinturaDeCelda p = tabla->GrillaDrawCell(c, r, 0, celda.width(), grilla->ColoresBase());
    QFont fuente = grilla->font();
    fuente.setItalic(p.cursiva);
    return prueba::JuntoAlTexto(celda, QFontMetrics(fuente), QDesdeUtf8(p.texto),
                                celda.left() + p.x);
  }
  // Reads the stored text of row i, column j from the table, not what the grid or its editor
  // shows, so it proves that an edit was committed.
  std::string Celda(int i, int j) const { return std::string(tabla->LeerColumnas(j)->Strings(i)); }
  QWidget* Vista() const { return grilla->viewport(); }

  prueba::UiDePrueba ui;
  std::unique_ptr<TGrilla> tabla;  // released before its grid
  std::unique_ptr<ControlDeGrillaQt> grilla;

 private slots:
  // Qt Test runs init before each test slot and cleanup after it, so edits, scrolling and
  // selections do not pass from one test to the next.
  void init() { Preparar(); }
  // The explicit order matters: the table holds a pointer to its display and must go first,
  // whereas plain member destruction runs in reverse order of declaration and would take the grid
  // first.
  void cleanup() {
    tabla.reset();
    grilla.reset();
  }

  void isTheInstalledGridControl() {
    InstalarControlDeGrillaQt();
    QWidget padre;
    const ControlDeGrilla control = CrearControlDeGrilla(&padre);
    QVERIFY(qobject_cast<ControlDeGrillaQt*>(control.widget));
    QCOMPARE(control.widget->objectName(), QStringLiteral("GrillaDisplay"));
    // The cast to the base converts the pointer, so this compares addresses of the same subobject:
    // the widget and the display handed out are one object seen through two types.
    QCOMPARE(static_cast<GridDisplay*>(qobject_cast<ControlDeGrillaQt*>(control.widget)),
             control.display);
    // Leaves an empty factory behind, so the one installed above does not outlast this test.
    InstalarFabricaDeControlDeGrilla({});
  }

  void typingOpensTheEditorAndEnterCommitsAndMovesDown() {
    // The first key goes to the grid, which opens the editor holding just that character in place
    // of "f1c1". Later keys are sent to the editor, because QTest delivers to the widget it is
    // given.
    QTest::keyClick(grilla.get(), Qt::Key_7);
    QVERIFY(grilla->EditorMode());
    QVERIFY(grilla->Editor()->isVisible());
    QCOMPARE(grilla->Editor()->text(), QStringLiteral("7"));
    QTest::keyClicks(grilla->Editor(), "x");
    QTest::keyClick(grilla->Editor(), Qt::Key_Return);
    QCOMPARE(Celda(1, 1), std::string("7x"));
    QCOMPARE(grilla->Row(), 2);
    QVERIFY(!grilla->EditorMode());
    // The editing option is on only while a cell is being edited; after the commit the next key
    // has to open the editor again.
    QVERIFY(!(grilla->Options() & goEditing));
  }

  void escapeRestoresAndDownCommitsThroughTheCellChange() {
    QTest::keyClick(grilla.get(), Qt::Key_Q);
    QTest::keyClick(grilla->Editor(), Qt::Key_Escape);
    // Escape throws away the typed "q", and the cell keeps the label it was filled with.
    QCOMPARE(Celda(1, 1), std::string("f1c1"));
    QVERIFY(!grilla->EditorMode());

    QTest::keyClick(grilla.get(), Qt::Key_Z);
    // Down is pressed inside the editor: the current cell moves from row 1 to row 2, and that
    // change stores "z" in the cell being left.
    QTest::keyClick(grilla->Editor(), Qt::Key_Down);
    QCOMPARE(Celda(1, 1), std::string("z"));
    QCOMPARE(grilla->Row(), 2);
    QVERIFY(!grilla->EditorMode());
  }

  void tabSkipsHiddenColumnsAndCommits() {
    // With column 2 hidden, Tab goes from 1 to 3, Backtab from 3 to 1 and the right arrow from 1
    // to 3; none of them may stop on 2.
    tabla->SetVisible(2, false);
    QTest::keyClick(grilla.get(), Qt::Key_5);
    QTest::keyClick(grilla->Editor(), Qt::Key_Tab);
    QCOMPARE(Celda(1, 1), std::string("5"));
    QCOMPARE(grilla->Col(), 3);
    QTest::keyClick(grilla.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(grilla->Col(), 1);
    QTest::keyClick(grilla.get(), Qt::Key_Right);
    QCOMPARE(grilla->Col(), 3);
  }

  void deleteClearsTheSelectedCells() {
    QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(2, 2));
    QTest::mouseClick(Vista(), Qt::LeftButton, Qt::ShiftModifier, Centro(3, 3));
    // The rectangle reads left, top, right, bottom: the plain click sets the anchor at (2, 2) and
    // the Shift click stretches it to (3, 3). Delete then empties that block, while (4, 4) outside
    // it keeps its text.
    QCOMPARE(grilla->Selection(), (TGridRect{2, 2, 3, 3}));
    QTest::keyClick(grilla.get(), Qt::Key_Delete);
    QCOMPARE(Celda(2, 2), std::string());
    QCOMPARE(Celda(3, 3), std::string());
    QCOMPARE(Celda(4, 4), std::string("f4c4"));
  }

  void headerClicksSelectWholeColumnsAndShiftExtends() {
    QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(2, 0));
    QCOMPARE(grilla->Selection(), (TGridRect{2, 1, 2, 5}));
    QTest::mouseClick(Vista(), Qt::LeftButton, Qt::ShiftModifier, Centro(5, 0));
    QCOMPARE(grilla->Selection(), (TGridRect{2, 1, 5, 5}));
    // The anchor stays at column 2 from the first click, so Shift on column 3 shrinks 2..5 to 2..3
    // and does not start again from 5.
    QTest::mouseClick(Vista(), Qt::LeftButton, Qt::ShiftModifier, Centro(3, 0));
    QCOMPARE(grilla->Selection(), (TGridRect{2, 1, 3, 5}));
    // Column 0 is the row number: a click there selects row 4 across columns 1 to 5.
    QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(0, 4));
    QCOMPARE(grilla->Selection(), (TGridRect{1, 4, 5, 4}));
  }

  void selectingAWholeColumnLeavesTheViewWhereItIs() {
    tabla->GrabarNroRegistros(300);
    // GrabarNroRegistros sets the count, and the columns are then lengthened to match: 295 entries
    // from position 6 follow the first five and end at 300. The row selection list grows by the
    // same stretch.
    for (int j = 1; j <= 5; ++j) tabla->LeerColumnas(j)->InsertarTramo(6, 295, "");
    tabla->FFilaSeleccionada.InsertarTramo(6, 295, "T");
    QTest::mouseClick(Vista(), Qt::LeftButton, {}, Centro(3, 0));
    QCOMPARE(grilla->Selection(), (TGridRect{3, 1, 3, 300}));
    // The selection reaches down to row 300, but the view must not scroll after it.
    QCOMPARE(grilla->TopRow(), 1);
  }

  void ctrlDragOnAHeaderMovesTheColumn() {
    // Clears the edited mark first, so that finding it set at the end is due to the column move.
    tabla->SetEditada(false);
    QTest::mousePress(Vista(), Qt::LeftButton, Qt::ControlModifier, Centro(1, 0));
    QCOMPARE(Vista()->cursor().shape(), Qt::SizeHorCursor);
    // Built by hand because the move has to carry the held left button and Control, which mark it
    // as part of the drag.
    QMouseEvent mover(QEvent::MouseMove, Centro(4, 0), Vista()->mapToGlobal(Centro(4, 0)),
                      Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(Vista(), &mover);
    QTest::mouseRelease(Vista(), Qt::LeftButton, Qt::ControlModifier, Centro(4, 0));
    // A is dropped on position 4, so B, C and D each shift one place to the left and E stays.
    QCOMPARE(prueba::Etiquetas(*tabla), (std::vector<std::string>{"B", "C", "D", "A", "E"}));
    QVERIFY(tabla->FEditada);
    QCOMPARE(Vista()->cursor().shape(), Qt::ArrowCursor);
  }

  void doubleClicksOnRowNumbersAndCells() {
    // Row 3 starts out unselected, so the double click on its number has a state to turn around.
    tabla->SetFilaSeleccionada(3, false);
    QTest::mouseDClick(Vista(), Qt::LeftButton, {}, Centro(0, 3));
    QVERIFY(tabla->GetFilaSeleccionada(3));
    QTest::mouseDClick(Vista(), Qt::LeftButton, {}, Centro(2, 2));
    QVERIFY(grilla->EditorMode());
    QCOMPARE(grilla->Editor()->text(), QStringLiteral("f2c2"));
  }

  void altShowsColumnNumbersUntilAKeyIsReleased() {
    QTest::keyPress(grilla.get(), Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(tabla->Fmostrarnumerodecolumna);
    QTest::keyRelease(grilla.get(), Qt::Key_Alt);
    QVERIFY(!tabla->Fmostrarnumerodecolumna);
  }

  void ctrlWheelChangesTheFontAndStillScrolls() {
    tabla->GrabarNroRegistros(200);
    for (int j = 1; j <= 5; ++j) tabla->LeerColumnas(j)->InsertarTramo(6, 195, "");
    tabla->FFilaSeleccionada.InsertarTramo(6, 195, "T");
    tabla->setfontsize(10);
    const QPoint p = Centro(2, 2);
    // An angle delta of -120 is one notch downwards. With Control held it must both take the font
    // from 10 to 9 and scroll, which needs the 200 rows set up above.
    QWheelEvent rueda(p, Vista()->mapToGlobal(p), {}, {0, -120}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Vista(), &rueda);
    QCOMPARE(tabla->getfontsize(), 9);
    QVERIFY(grilla->TopRow() > 1);
  }

  void leavingTheGridCommitsTheOpenEditor() {
    QLineEdit otro;
    otro.show();
    QTest::keyClick(grilla.get(), Qt::Key_8);
    // Only a release is sent for the 9, so no second character is typed and the committed text
    // stays "8".
    QTest::keyRelease(grilla->Editor(), Qt::Key_9);  // the key release marks the cell edited
    otro.setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(Celda(1, 1), std::string("8"));
  }

  void paintsTheTablesColours() {
    tabla->SetFilaSeleccionada(4, false);
    // The low byte of a TColor is red, as the unpacking at the end of this test shows, so 0x00FFFF
    // is full red and green without blue: yellow.
    tabla->LeerColumnas(5)->Atributos->color = 0x00FFFF;
    QImage imagen(grilla->viewport()->size(), QImage::Format_RGB32);
    QPainter pintor(&imagen);
    grilla->PintarCeldas(pintor, imagen.size());
    // Painting has to end before the pixels of the image are read.
    pintor.end();
    const auto omitida = FondoDeCelda(2, 4);
    // The search can find no free background pixel; stopping here keeps the empty optional from
    // being dereferenced.
    QVERIFY(omitida);
    QCOMPARE(ColorEn(imagen, *omitida), qRgb(0xF0, 0xC8, 0xC8) & 0xFFFFFF);
    // The expected colour is asked of the table, so the test checks that the grid paints what the
    // table answers without repeating how the column colour is blended.
    const TColor mezcla = tabla->GrillaDrawCell(5, 2, 0, 10, grilla->ColoresBase()).fondo;
    const auto coloreada = FondoDeCelda(5, 2);
    QVERIFY(coloreada);
    QCOMPARE(ColorEn(imagen, *coloreada),
             qRgb(mezcla & 0xFF, (mezcla >> 8) & 0xFF, (mezcla >> 16) & 0xFF) & 0xFFFFFF);
  }
};

}  // namespace corvana::grid_widget_test

CORVANA_WIDGET_TEST(corvana::grid_widget_test::GridWidgetTest)
#include "grid_widget_test.moc"
