// The cut-line memos and the category list of the graph tools window on a real graph: a
// typed line reaching the axis and the picture, the memo keys, the menus and their commands,
// the category list's place, moves, renaming and its cut line.
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTabWidget>
#include <optional>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/chart_numerics.h"
#include "charts/cut_lines.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/y_axes.h"
#include "core/services/date_helpers.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_text.h"
#include "tests/charts/ui/graph_tools_scene.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::graph_tools_cut_lines_widget_test {

namespace {

using prueba::EscenaDeHerramientas;

// The pen colour a single-value cut line has when its text names none. The tests compare it both
// with the entry's pen and with the pixels of the picture.
constexpr TColor kGris = 0x808080;

// Blank lines are skipped, so a trailing line break or a gap does not count: "3", "", "1;2" gives
// two strings in memo order.
std::vector<std::string> Lineas(const QPlainTextEdit& memo) {
  std::vector<std::string> l;
  for (const QString& t : memo.toPlainText().split(QLatin1Char('\n')))
    if (!t.isEmpty()) l.push_back(t.toStdString());
  return l;
}

// Reads the axis's own list, not the memo. The two can hold the same lines in different orders, so
// tests compare each with its own expected sequence.
std::vector<std::string> Entradas(const TEje& eje) {
  std::vector<std::string> t;
  for (int i = 0; i < eje.PuntosDeCorte->Count(); ++i) t.push_back(eje.PuntosDeCorte->Strings(i));
  return t;
}

// Delivers the press straight to the widget, so it needs no focus and has run its handlers when
// this returns. The event can live on the stack because sendEvent neither queues nor owns it.
void Tecla(QWidget& w, int tecla, Qt::KeyboardModifiers teclas = {}) {
  QKeyEvent e(QEvent::KeyPress, tecla, teclas);
  QApplication::sendEvent(&w, &e);
}

// Selects exactly line i of the memo.
void SeleccionarLinea(QPlainTextEdit& memo, int i) {
  QTextCursor c(memo.document()->findBlockByNumber(i));
  // Stopping at the end of the block leaves the line break out. With it, the selection would reach
  // into the next line and the move keys would ignore it.
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  memo.setTextCursor(c);
}

// Searches depth first, comparing an entry's own text before entering its submenu, and returns the
// first exact match. The result is null when nothing matches, and the callers trigger it directly,
// so the texts must be spelt as in the menu.
QAction* Accion(QMenu& menu, const QString& texto) {
  for (QAction* a : menu.actions()) {
    if (a->text() == texto) return a;
    if (a->menu())
      if (QAction* b = Accion(*a->menu(), texto)) return b;
  }
  return nullptr;
}

// One graph with its tools window open on the X-axis page. The X axis runs from 0 to 10, which
// makes the expected positions simple to work out.
struct Escena {
  Escena() {
    escena.Mostrar();
    g = escena.Llenar({"a"});
    TEje& x = *g->coordenadas->EjeX;
    x.FMin = 0;
    x.FMax = 10;
    x.FMinimoEditado = x.FMaximoEditado = true;
    // The limits were written straight into the axis, so the window's fields are brought up to
    // date afterwards.
    w().UpdateEjeXEdits();
    // A widget on a hidden page cannot hold the focus, and Escribir waits for the memo to have it.
    w().PageControl->setCurrentWidget(w().tsEjeX);
  }
  TGraphToolsForm& w() { return *escena.herramientas; }
  TEje& x() { return *g->coordenadas->EjeX; }
  QPlainTextEdit& memoX() { return *w().MemoEjeXPuntosdeCorte; }
  // Types the text into the X memo and leaves it.
  void Escribir(const QString& texto) {
    // The memo must really hold the focus first, because losing it is what applies the text.
    // Setting the text alone changes no axis entry.
    memoX().setFocus();
    // A failed QVERIFY returns from this helper only; the calling test goes on with the failure
    // recorded.
    QVERIFY(QTest::qWaitFor([&] { return memoX().hasFocus(); }));
    memoX().setPlainText(texto);
    w().edEjeXMin->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return !memoX().hasFocus(); }));
  }
  // Declared before the scene, so the point is the decimal separator while the window is built and
  // until it is destroyed. The rejection of "2,5" as a number depends on it.
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  EscenaDeHerramientas escena;
  TGrafico* g = nullptr;
};

}  // namespace

// Each test builds its own Escena, so entries, pens and palette changes do not pass from one to
// the next; only the working folder is shared. Text goes from memo to axis list when it is
// applied, and back from list to memo when the window is refilled. The tests check the two ends
// separately.
class GraphToolsCutLinesTest : public QObject {
  Q_OBJECT

  prueba::CarpetaDeTrabajoDePrueba trabajo;

 private slots:
  void unaLineaEscritaLlegaAlEjeYAlDibujo() {
    Escena e;
    TEje& x = e.x();
    // Counts the pixels of exactly this grey in one column over the full height of the image; a
    // blended shade does not count.
    const auto grisEnColumna = [&](int columna) {
      int n = 0;
      for (int f = 0; f < e.g->LaImagen.height(); ++f)
        n += e.g->LaImagen.pixelColor(columna, f) == QColorDe(kGris);
      return n;
    };
    e.memoX().setFocus();
    QVERIFY(QTest::qWaitFor([&] { return e.memoX().hasFocus(); }));
    QTest::keyClicks(&e.memoX(), QStringLiteral("5"));
    e.w().edEjeXMin->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return !e.memoX().hasFocus(); }));
    QCOMPARE(Entradas(x), (std::vector<std::string>{"5"}));
    QCOMPARE(x.PuntosDeCorte->Objeto(0)->Color, kGris);
    // The picture drawn earlier has no cut line, so the graph is shown again before LaImagen is
    // read.
    e.g->FNeedRepaint = true;
    e.g->Show();
    // Linear mapping from axis value to pixel. With limits 0 and 10 the value 5 lies halfway: an
    // axis from pixel 50 to 250 would give column 150.
    const int columna =
        Round(x.TheBegin.X + (5 - x.FMin) / (x.FMax - x.FMin) * (x.TheEnd.X - x.TheBegin.X));
    // Pixel rows grow downwards, so the X axis's row minus the top of the Y axis is the plot's
    // height.
    const int alto = x.TheBegin.Y - e.g->coordenadas->PrimerEjeY().TheEnd.Y;
    // Keeps the next check meaningful: with a height of 2 or less, a column without any grey would
    // pass it.
    QVERIFY(alto > 20);
    QVERIFY(grisEnColumna(columna) >= alto - 2);
  }

  void applyDejaLasLineasLegiblesEnSuOrden() {
    Escena e;
    // Of these lines "abc" and "2,5" are not readable, the blank one is dropped, and "rs=..."
    // repeats "RS=..." apart from case. Three remain.
    e.Escribir(QStringLiteral("3\n1;2\nabc\n\n2,5\nRS=1;1;2;2\nrs=1;1;2;2"));
    QCOMPARE(Lineas(e.memoX()), (std::vector<std::string>{"3", "1;2", "RS=1;1;2;2"}));
    // The memo keeps the typed order, while the axis list comes out reversed, as if each new entry
    // went in front: "3", then "1;2" before it, then "RS=1;1;2;2" before both.
    QCOMPARE(Entradas(e.x()), (std::vector<std::string>{"RS=1;1;2;2", "1;2", "3"}));
    // Index 1 is "1;2": an entry with two values starts with a lighter grey than the single value
    // "3" at index 2.
    QCOMPARE(e.x().PuntosDeCorte->Objeto(1)->Color, TColor(0xDDDDDD));
    QCOMPARE(e.x().PuntosDeCorte->Objeto(2)->Color, kGris);
    // A line gone from the memo leaves the list; the refill shows the list's order.
    e.Escribir(QStringLiteral("1;2\n3"));
    // Entries that survive keep their place. A list built anew from this memo would come out
    // reversed, as "3", "1;2".
    QCOMPARE(Entradas(e.x()), (std::vector<std::string>{"1;2", "3"}));
    e.escena.grafica->TabSetClick();
    QCOMPARE(Lineas(e.memoX()), (std::vector<std::string>{"1;2", "3"}));
  }

  void elMemoYSusTeclas() {
    Escena e;
    QPlainTextEdit& m = e.memoX();
    m.setPlainText(QStringLiteral("1\n2\n3"));
    SeleccionarLinea(m, 1);
    // Ctrl+Up swaps the selected line with the one above: "2" passes "1".
    Tecla(m, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Lineas(m), (std::vector<std::string>{"2", "1", "3"}));
    // The move drops the selection, so the line has to be selected again before another move.
    QVERIFY(!m.textCursor().hasSelection());
    SeleccionarLinea(m, 0);
    Tecla(m, Qt::Key_Down, Qt::ControlModifier);
    Tecla(m, Qt::Key_Down, Qt::ControlModifier);  // nothing selected now: nothing moves
    QCOMPARE(Lineas(m), (std::vector<std::string>{"1", "2", "3"}));
    // A selection over more than one line moves nothing.
    QTextCursor c(m.document()->findBlockByNumber(0));
    c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    m.setTextCursor(c);
    Tecla(m, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(Lineas(m), (std::vector<std::string>{"1", "2", "3"}));
    // The last line goes no further down; nothing was applied yet.
    SeleccionarLinea(m, 2);
    Tecla(m, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(Lineas(m), (std::vector<std::string>{"1", "2", "3"}));
    // The moves edited the memo's text only; the axis still has no entry.
    QVERIFY(Entradas(e.x()).empty());
    // Enter applies.
    m.moveCursor(QTextCursor::End);
    Tecla(m, Qt::Key_Return);
    QCOMPARE(Entradas(e.x()), (std::vector<std::string>{"3", "2", "1"}));
  }

  void losMenusActuanSobreLasLineasAplicadas() {
    Escena e;
    // Escribir applies the lines, so all three have entries whose pens the menu can change.
    e.Escribir(QStringLiteral("1\n2\n9"));
    QPlainTextEdit& m = e.memoX();
    QMenu& menu = *e.w().PopUpMenuLineasdeCorteX;
    m.moveCursor(QTextCursor::Start);
    // Emitting the signal runs the code that enables the entries without opening a popup, which
    // would wait for input.
    emit menu.aboutToShow();
    for (QAction* a : menu.actions()) QVERIFY(!a->isEnabled());
    SeleccionarLinea(m, 1);
    emit menu.aboutToShow();
    for (QAction* a : menu.actions()) QVERIFY(a->isEnabled());

    TPuntosDeCorte& lista = *e.x().PuntosDeCorte;
    // Finds the pen by the entry's text, since list order differs from memo order. It returns a
    // copy, so it is called again after each command; a text without an entry gives a default pen.
    const auto pluma = [&lista](const std::string& t) {
      for (int i = 0; i < lista.Count(); ++i)
        if (lista.Strings(i) == t) return *lista.Objeto(i);
      return TPen{};
    };
    // The width goes to the selected line "2" alone, and "1" keeps its width of 1.
    Accion(menu, QStringLiteral("4"))->trigger();
    QCOMPARE(pluma("2").Width, 4);
    QCOMPARE(pluma("1").Width, 1);
    Accion(menu, QStringLiteral("líneas"))->trigger();
    QCOMPARE(pluma("2").Style, psDash);
    // The colour goes to the caret's line.
    emit e.w().ColorDePaletaElegido(e.w().PuntosDeCorteXColor, 0);
    QCOMPARE(pluma("2").Color, e.g->Paleta->Getcolor(0));
    QCOMPARE(pluma("1").Color, kGris);
    // The palette's last entry asks the colour dialog; a cancel changes nothing.
    // It opens at the line's colour.
    std::optional<TColor> abierto;
    // Stands in for the colour dialog: it notes the colour it is opened with, and the empty result
    // means cancel.
    e.g->Paleta->TheColorDialog = [&abierto](TColor inicial) {
      abierto = inicial;
      return std::optional<TColor>();
    };
    emit e.w().ColorDePaletaElegido(e.w().PuntosDeCorteXColor, TPaleta::ColorNuevo);
    QCOMPARE(pluma("2").Color, e.g->Paleta->Getcolor(0));
    // This also proves that the dialog was asked for, as abierto would otherwise still be empty.
    QCOMPARE(abierto, std::optional<TColor>(e.g->Paleta->Getcolor(0)));
    e.g->Paleta->TheColorDialog = [](TColor) { return std::optional<TColor>(0x112233); };
    emit e.w().ColorDePaletaElegido(e.w().PuntosDeCorteXColor, TPaleta::ColorNuevo);
    QCOMPARE(pluma("2").Color, TColor(0x112233));
    // A line typed but not applied has no entry: nothing changes, nothing is applied.
    m.appendPlainText(QStringLiteral("7"));
    // The appended "7" is the fourth line, index 3. It is in the memo but not in the axis list.
    SeleccionarLinea(m, 3);
    Accion(menu, QStringLiteral("8"))->trigger();
    QCOMPARE(Entradas(e.x()).size(), std::size_t(3));

    Accion(menu, QStringLiteral("Agregar líneas de corte en todos los ticks"))->trigger();
    const int ticks = e.x().GetTicks();
    // One line fewer than GetTicks reports, so 6 ticks would give 5 lines. Memo and axis agree at
    // once, so this command applies its lines without Enter or a focus change.
    QCOMPARE(static_cast<int>(Lineas(m).size()), ticks - 1);
    QCOMPARE(static_cast<int>(Entradas(e.x()).size()), ticks - 1);
    Accion(menu, QStringLiteral("Eliminar todas las líneas de corte"))->trigger();
    QVERIFY(m.toPlainText().isEmpty());
    QVERIFY(Entradas(e.x()).empty());
  }

  void elMemoDelEjeYEscribeEnElEjeActual() {
    Escena e;
    e.w().PageControl->setCurrentWidget(e.w().tsEjeY);
    QPlainTextEdit& m = *e.w().MemoEjeYPuntosdeCorte;
    m.setPlainText(QStringLiteral("4\nx"));
    // Applies the Y memo without any focus change. The unreadable "x" vanishes from the memo as
    // well as from the axis, and the X axis gets nothing.
    e.w().ActualizarClick();
    QCOMPARE(Entradas(*e.g->coordenadas->EjesY->EjeActual()), (std::vector<std::string>{"4"}));
    QCOMPARE(Lineas(m), (std::vector<std::string>{"4"}));
    QVERIFY(Entradas(e.x()).empty());
  }

  void laListaDeCategorias() {
    Escena e;
    TGraphToolsForm& w = e.w();
    QListWidget& lista = *w.lbCategoriasEjeX;
    // On an axis of numbers the memo lies under the maximum field.
    QVERIFY(lista.isHidden());
    // The refill places the memo once the page has its layout.
    QApplication::processEvents();
    e.escena.grafica->TabSetClick();
    // The field's corner goes through global coordinates, so the comparison holds even if field
    // and memo have different parents.
    const QPoint maximo =
        e.memoX().parentWidget()->mapFromGlobal(w.edEjeXMax->mapToGlobal(QPoint()));
    // Same left edge and width as the field, 4 pixels below it. A field at (30, 40) with height 21
    // puts the memo at (30, 65).
    QCOMPARE(e.memoX().geometry(),
             QRect(maximo.x(), maximo.y() + w.edEjeXMax->height() + 4, w.edEjeXMax->width(), 67));

    TEje& x = e.x();
    x.LaEscala->SetTipo(tdCategoria);
    x.ListaCategorias = {"A", "B", "C"};
    TSerie& serie = *e.g->getSerie(0);
    // Each point takes the category at its own index, so the series may have no more points than
    // there are categories.
    for (int i = 0; i < serie.Count(); ++i) serie.GetItem(i)->SetXlabel(x.ListaCategorias[i]);
    // Set by hand so that the move below can be seen to clear it: a new category order makes the
    // series' order stale.
    serie.FOrdenada = true;
    e.escena.grafica->TabSetClick();
    QVERIFY(!lista.isHidden());
    QCOMPARE(prueba::Nombres(lista), (std::vector<std::string>{"A", "B", "C"}));
    QCOMPARE(e.memoX().height(), 65);
    // QRect::bottom() is top + height - 1, so the memo touches the parent's lower edge: in a
    // parent 300 high, a top of 235 gives 235 + 65 - 1 = 299.
    QCOMPARE(e.memoX().geometry().bottom(), e.memoX().parentWidget()->height() - 1);

    lista.setCurrentRow(0);
    Tecla(lista, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(x.ListaCategorias, (std::vector<std::string>{"B", "A", "C"}));
    QCOMPARE(prueba::Nombres(lista), (std::vector<std::string>{"B", "A", "C"}));
    // The current row follows the moved category, so the next key acts on "A" again.
    QCOMPARE(lista.currentRow(), 1);
    QVERIFY(!serie.FOrdenada);
    // Ctrl+Left moves a category up, undoing the Ctrl+Down.
    Tecla(lista, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(x.ListaCategorias, (std::vector<std::string>{"A", "B", "C"}));
    lista.setCurrentRow(2);
    Tecla(lista, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(x.ListaCategorias, (std::vector<std::string>{"A", "B", "C"}));

    // "Línea de Corte" puts the category's position into the memo and applies it.
    lista.setCurrentRow(1);
    lista.currentItem()->setSelected(true);
    // Row 1 holds "B", and the line written is "1": positions count from 0.
    w.PopUpCategorias->actions().front()->trigger();
    QCOMPARE(Lineas(e.memoX()), (std::vector<std::string>{"1"}));
    QCOMPARE(Entradas(x), (std::vector<std::string>{"1"}));

    // Enter renames it in the name dialog.
    prueba::AlMostrarse<TIngresoNombre> dialogo([](TIngresoNombre& d) {
      // Set up before the Return key is sent, because the dialog opens while that key is being
      // handled.
      QCOMPARE(d.windowTitle(), QStringLiteral("Renombrar las Categorías"));
      QCOMPARE(d.Edit->text(), QStringLiteral("B"));
      QCOMPARE(d.Edit->maxLength(), 64);
      d.Edit->setText(QStringLiteral("Z"));
      d.accept();
    });
    lista.setCurrentRow(1);
    lista.currentItem()->setSelected(true);
    Tecla(lista, Qt::Key_Return);
    // Shows that the dialog appeared exactly once, so the checks inside the lambda did run.
    QCOMPARE(dialogo.corridas, 1);
    QCOMPARE(x.ListaCategorias, (std::vector<std::string>{"A", "Z", "C"}));
    // The new name also reaches the point that carried "B", not just the axis's list.
    QCOMPARE(serie.GetItem(1)->GetXlabel(), std::string("Z"));
    QCOMPARE(prueba::Nombres(*w.lbCategoriasEjeX), (std::vector<std::string>{"A", "Z", "C"}));

    // Rows of 15 pixels, packed dates written as dates.
    QCOMPARE(lista.sizeHintForRow(0), 15);
    auto* delegado = qobject_cast<QStyledItemDelegate*>(lista.itemDelegate());
    QVERIFY(delegado);
    // Asks the delegate directly, so no such category need exist. Day 43862 counted from 30
    // December 1899 is 1 February 2020, written day first.
    QCOMPARE(delegado->displayText(QDesdeUtf8(EmpaquetarFecha(43862.0)), QLocale()),
             QStringLiteral("01/02/2020"));
  }
};

}  // namespace corvana::graph_tools_cut_lines_widget_test

// The test class is declared in a source file, so its moc output is included after it. Qt Test
// finds the private slots through that data.
CORVANA_WIDGET_TEST(corvana::graph_tools_cut_lines_widget_test::GraphToolsCutLinesTest)
#include "graph_tools_cut_lines_widget_test.moc"
