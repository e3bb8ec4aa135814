// The sort dialog "Ordenar": its captions and the columns it offers, adding and removing
// keys, moving keys and turning their direction, the enabling rules, the colours of the
// column list, its help, the sort it runs from its lists, and the data window's command that
// shows it and empties the undo history before sorting.
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "core/services/color_blend.h"
#include "core/services/globals.h"
#include "core/ui/qt_color.h"
#include "data/table/grilla.h"
#include "data/table/undo.h"
#include "data/ui/data_window.h"
#include "data/ui/row_sort_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/beside_text.h"
#include "tests/support/data_window_doubles.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::row_sort_dialog_widget_test {

namespace {

using Textos = std::vector<std::string>;

// Gives the texts from top to bottom, so comparing them checks the order as well as the content.
QStringList Lineas(const QListWidget* lista) {
  QStringList l;
  for (int i = 0; i < lista->count(); ++i) l << lista->item(i)->text();
  return l;
}

// Selects by text from code and clears the old selection first. No click is made, so the dialog
// does not take the list as the one last used; tests that need that call Clic. A text that occurs
// on several lines, such as "---", selects them all.
void Seleccionar(QListWidget* lista, const QStringList& textos) {
  lista->clearSelection();
  for (int i = 0; i < lista->count(); ++i)
    if (textos.contains(lista->item(i)->text())) lista->item(i)->setSelected(true);
}

// A click on line i of a key list, as the user makes it.
void Clic(QListWidget* lista, int i) {
  // Goes to the viewport because item rectangles are given in its coordinates.
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(i)).center());
}

// Three columns A, B, C of three rows; C holds texts, the others numbers.
struct Tabla {
  Tabla() {
    t->GrabarEtiqueta(1, "A");
    t->GrabarEtiqueta(2, "B");
    t->GrabarEtiqueta(3, "C");
    // The rows are (2, 5, b), (1, 6, a) and (2, 7, B). Two of them tie on A, so a second key has
    // work to do, and their texts in C differ only in case.
    Llenar(1, tdReal, {"2", "1", "2"});
    Llenar(2, tdReal, {"5", "6", "7"});
    Llenar(3, tdCategoria, {"b", "a", "B"});
  }
  void Llenar(int j, TTipoDato tipo, const Textos& textos) {
    prueba::LlenarColumna(*t, j, tipo, textos);
  }
  prueba::TablaDePrueba t{3, 3};
};

using Mostrado = prueba::AlMostrarse<TOrdenarDlg>;

}  // namespace

class RowSortDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void hasItsCaptionsAndOffersTheVisibleColumns() {
    Tabla a;
    // B is hidden, so the dialog must offer A and C alone.
    a.t->SetVisible(2, false);
    TOrdenarDlg d;
    // The table is assigned before the dialog is shown, because its visible columns are what the
    // list then offers.
    d.FGrilla = a.t.tabla.get();
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Ordenar"));
    QCOMPARE(Lineas(d.ColAOrdenar), (QStringList{"A", "C"}));
    QCOMPARE(d.ColAOrdenar->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(d.LabelCol->text(), QStringLiteral("Criterios de ordenamiento"));
    QCOMPARE(d.BtnAsc->text(), QStringLiteral("De menor a mayor"));
    QCOMPARE(d.BtnDesc->text(), QStringLiteral("De mayor a menor"));
    QCOMPARE(d.BtnSacar->text(), QStringLiteral("Borrar selección"));
    QCOMPARE(d.SBArriba->toolTip(), QStringLiteral("Arriba"));
    QCOMPARE(d.sbAbajo->toolTip(), QStringLiteral("Abajo"));
    QCOMPARE(d.SBIzq->toolTip(), QStringLiteral("a Izquierda"));
    QCOMPARE(d.SBDer->toolTip(), QStringLiteral("a Derecha"));
    QCOMPARE(d.GroupBox1->title(), QStringLiteral("Distinguir"));
    QCOMPARE(d.CBoxMayMin->text(), QStringLiteral("Mayúscula/Minúscula"));
    QVERIFY(!d.CBoxMayMin->isChecked());
    QCOMPARE(d.BtnOK->text(), QStringLiteral("Ordenar"));
    QCOMPARE(d.BtnCancelar->text(), QStringLiteral("Cancelar"));
    QCOMPARE(d.BtnAyuda->text(), QStringLiteral("Ayuda"));
    // The starting mode agrees with the unchecked box above.
    QCOMPARE(d.DistingueMm, NoSensitivo);
    QCOMPARE(int(d.Orden), 0);
    QVERIFY(d.ListBoxAsc->count() == 0 && d.ListBoxDesc->count() == 0);
  }

  void addingKeysTakesTheirColumnsAndRemovingGivesThemBackAtTheEnd() {
    Tabla a;
    TOrdenarDlg d;
    d.FGrilla = a.t.tabla.get();
    d.show();
    Seleccionar(d.ColAOrdenar, {"A", "C"});
    d.BtnAsc->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"A", "C"}));
    // The two key lists run in parallel: a key takes one line in each, its name in the list of its
    // direction and "---" in the other. Reading down both lists gives the order of the keys.
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"---", "---"}));
    QCOMPARE(Lineas(d.ColAOrdenar), QStringList{"B"});
    Seleccionar(d.ColAOrdenar, {"B"});
    d.BtnDesc->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"A", "C", "---"}));
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"---", "---", "B"}));
    QVERIFY(Lineas(d.ColAOrdenar).isEmpty());

    // Before any key list is clicked the remove action works on ListBoxAsc; the descending
    // key selected there still gives back its own column, not "---".
    Seleccionar(d.ListBoxAsc, {"A", "---"});
    d.BtnSacar->click();
    QCOMPARE(Lineas(d.ListBoxAsc), QStringList{"C"});
    QCOMPARE(Lineas(d.ListBoxDesc), QStringList{"---"});
    QCOMPARE(Lineas(d.ColAOrdenar), (QStringList{"B", "A"}));

    // A double click removes the key under it from both lists.
    Clic(d.ListBoxAsc, 0);
    QTest::mouseDClick(d.ListBoxAsc->viewport(), Qt::LeftButton, {},
                       d.ListBoxAsc->visualItemRect(d.ListBoxAsc->item(0)).center());
    // C was the only key left, so both lists end empty and its column joins the end of the offered
    // ones.
    QCOMPARE(d.ListBoxAsc->count(), 0);
    QCOMPARE(d.ListBoxDesc->count(), 0);
    QCOMPARE(Lineas(d.ColAOrdenar), (QStringList{"B", "A", "C"}));
  }

  void movesKeysUpAndDownAndTurnsTheirDirection() {
    Tabla a;
    TOrdenarDlg d;
    d.FGrilla = a.t.tabla.get();
    d.show();
    Seleccionar(d.ColAOrdenar, {"A"});
    // The handlers are called directly to build three keys in turn: A ascending, B descending, C
    // ascending.
    d.BtnAsc0Click();
    Seleccionar(d.ColAOrdenar, {"B"});
    d.BtnDesc2Click();
    Seleccionar(d.ColAOrdenar, {"C"});
    d.BtnAsc0Click();
    // Until a key list is clicked the arrows do nothing.
    d.ListBoxAsc->item(2)->setSelected(true);
    d.SBArriba->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"A", "---", "C"}));

    Clic(d.ListBoxAsc, 2);
    QCOMPARE(d.ListBoxDesc->currentRow(), 2);  // the other list's focus follows
    d.SBArriba->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"A", "C", "---"}));
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"---", "---", "B"}));
    // Focus and selection travel with the moved key; the next click on the arrow therefore moves C
    // again.
    QCOMPARE(d.ListBoxAsc->currentRow(), 1);
    QCOMPARE(d.ListBoxDesc->currentRow(), 1);
    QVERIFY(d.ListBoxAsc->item(1)->isSelected());
    d.SBArriba->click();
    d.SBArriba->click();  // already at the top: nothing
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"C", "A", "---"}));
    QCOMPARE(d.ListBoxAsc->currentRow(), 0);

    // The descending list: a click there clears the other's selection; down to the bottom.
    Clic(d.ListBoxDesc, 2);
    QVERIFY(d.ListBoxAsc->selectedItems().isEmpty());
    d.sbAbajo->click();  // already the last line
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"---", "---", "B"}));
    Clic(d.ListBoxDesc, 1);
    d.sbAbajo->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"C", "---", "A"}));
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"---", "B", "---"}));
    QVERIFY(d.ListBoxDesc->item(2)->isSelected());

    // Direction: the focused key changes list, both ways.
    Clic(d.ListBoxDesc, 1);
    // B keeps its line and only its direction changes: the name goes to the ascending list and
    // "---" takes its place. SBDer does the reverse for C.
    d.SBIzq->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"C", "B", "A"}));
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"---", "---", "---"}));
    Clic(d.ListBoxAsc, 0);
    d.SBDer->click();
    QCOMPARE(Lineas(d.ListBoxAsc), (QStringList{"---", "B", "A"}));
    QCOMPARE(Lineas(d.ListBoxDesc), (QStringList{"C", "---", "---"}));
  }

  void enablesEachCommandOnlyWhenItHasSomethingToActOn() {
    Tabla a;
    TOrdenarDlg d;
    d.FGrilla = a.t.tabla.get();
    d.show();
    // Reads the states afresh at each call, in the order ascending, descending, remove, up, down,
    // to ascending, to descending, OK.
    const auto estado = [&] {
      return std::vector<bool>{d.ActionAscending->isEnabled(), d.BtnDesc->isEnabled(),
                               d.BtnSacar->isEnabled(),        d.SBArriba->isEnabled(),
                               d.sbAbajo->isEnabled(),         d.SBIzq->isEnabled(),
                               d.SBDer->isEnabled(),           d.BtnOK->isEnabled()};
    };
    using E = std::vector<bool>;
    QCOMPARE(estado(), (E{false, false, false, false, false, false, false, false}));
    Seleccionar(d.ColAOrdenar, {"A", "B"});
    QCOMPARE(estado(), (E{true, true, false, false, false, false, false, false}));
    d.BtnAsc->click();
    // No column selected any more; one key, none selected: only OK.
    QCOMPARE(estado(), (E{false, false, false, false, false, false, false, true}));
    d.ListBoxAsc->item(0)->setSelected(true);
    // The selected key is ascending already, so only the turn to descending is open.
    QCOMPARE(estado(), (E{false, false, true, true, true, false, true, true}));
    d.ListBoxAsc->clearSelection();
    d.ListBoxDesc->item(1)->setSelected(true);
    // Now the selected line names a descending key, and the two direction buttons change places.
    QCOMPARE(estado(), (E{false, false, true, true, true, true, false, true}));
    Seleccionar(d.ListBoxDesc, {"---"});
    d.BtnSacar->click();  // the remove action still works on ListBoxAsc: nothing selected there
    QCOMPARE(d.ListBoxAsc->count(), 2);
    Clic(d.ListBoxDesc, 0);
    // After the click has made the descending list the one in use, both ascending keys are
    // selected by their "---" and can be removed.
    Seleccionar(d.ListBoxDesc, {"---"});
    d.BtnSacar->click();
    QCOMPARE(d.ListBoxAsc->count(), 0);
    // Without a key there is nothing to sort by, so OK is closed again.
    QVERIFY(!d.BtnOK->isEnabled());
  }

  void drawsTheColumnsOnTheirColourLightened() {
    Tabla a;
    // Red, as the low byte of a TColor is the red one. Row 1 of the list, counted from 0, is
    // column 2.
    a.t->LeerColumnas(2)->Atributos->color = 0x0000FF;
    TOrdenarDlg d;
    d.FGrilla = a.t.tabla.get();
    d.show();
    // Returns the background drawn for one line in a given state, so selection and focus need not
    // be brought about in the list itself.
    const auto pintar = [&](int fila, QStyle::State estado) {
      return prueba::FondoDelElemento(*d.ColAOrdenar, fila, estado);
    };
    QCOMPARE(pintar(1, QStyle::State_None), QColorDe(Light(0x0000FF, 45)));
    QCOMPARE(pintar(0, QStyle::State_None),
             QColorDe(Light(a.t->LeerColumnas(1)->Atributos->color, 45)));
    QCOMPARE(pintar(1, QStyle::State_Selected),
             d.ColAOrdenar->palette().color(QPalette::Highlight));
    // Focus alone, without selection, is drawn in the highlight colour too.
    QCOMPARE(pintar(1, QStyle::State_HasFocus),
             d.ColAOrdenar->palette().color(QPalette::Highlight));
  }

  void helpOpensTheSortTopic() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba c;
    prueba::EscritorioDePrueba escritorio(false);
    // The help path is built from this global, so it points at the scratch folder for the test and
    // is cleared at the end.
    DefaultPath = c.Raiz();
    c.Escribir("Ayuda/ordeno_esp.pdf", "%PDF");
    TOrdenarDlg d;
    d.BtnAyuda->click();
    // The desktop double records what would have been opened, so no viewer starts.
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QCOMPARE(escritorio.aperturas[0].destino, c.Raiz() + "Ayuda/ordeno_esp.pdf");
    QVERIFY(QString::fromStdString(ArchivoDeAyuda).endsWith("AYUDA/CORVAHELP.HLP"));
    QVERIFY(QString::fromStdString(ArchivoDeAyuda).startsWith(QString::fromStdString(c.Raiz())));
    DefaultPath.clear();
  }

  void sortsTheTableByItsKeyLines() {
    // Fixes the decimal separator, so that reading the numbers does not depend on the settings of
    // the machine.
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    Tabla a;
    TOrdenarDlg d;
    d.FGrilla = a.t.tabla.get();
    d.show();
    Seleccionar(d.ColAOrdenar, {"A"});
    d.BtnDesc2Click();
    Seleccionar(d.ColAOrdenar, {"C"});
    d.BtnAsc0Click();
    d.Ordenar();  // A descending, then C ascending ignoring case within the rows of A = 2
    QCOMPARE(prueba::Columna(*a.t, 1), (Textos{"2", "2", "1"}));
    // Ignoring case, b and B are equal, so the order of the two rows with A = 2 is not checked;
    // only the last row, whose B is 6, is certain.
    QCOMPARE(prueba::Columna(*a.t, 2)[2], std::string("6"));
    QCOMPARE(d.DistingueMm, NoSensitivo);

    d.CBoxMayMin->setChecked(true);
    // The same two keys sort again: within A = 2 the row (7, B) now comes before (5, b), and (6,
    // a) stays last because its A is 1.
    d.Ordenar();  // with case told apart, B comes before b
    QCOMPARE(prueba::Columna(*a.t, 3), (Textos{"B", "b", "a"}));
    QCOMPARE(prueba::Columna(*a.t, 2), (Textos{"7", "5", "6"}));
    // The mode follows the box when the sort runs.
    QCOMPARE(d.DistingueMm, Sensitivo);
  }

  void theWindowsCommandEmptiesTheUndoHistoryAndSorts() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    prueba::EntornoDeVentanaDeDatos entorno;
    TDatos ventana;
    ventana.SetFileName("Nueva tabla");
    QCOMPARE(ventana.AbrirTabla(ventana.GetFileName()), 1);
    TGrilla& t = *ventana.LaTabla();
    // Adds just what is missing to reach three rows, whatever number the new table starts with.
    t.AgregarFilas(3 - t.LeerNroRegistros());
    TColumnaGrilla* c = t.LeerColumnas(1);
    c->setTipoDato(tdReal);
    // Gives 3, 2, 1, the reverse of the order expected after sorting.
    for (int i = 1; i <= 3; ++i) c->SetString(i, std::to_string(4 - i));
    const std::string etiqueta = t.LeerEtiqueta(1);

    // No active table: the command shows nothing.
    lastdata = nullptr;
    ventana.ActionOrdenarUpdate();
    QVERIFY(!ventana.ActionOrdenar->isEnabled());
    // Called directly, because a disabled action would not pass a trigger on to it.
    ventana.ItemOrdenarClick();

    lastdata = &t;
    ventana.ActionOrdenarUpdate();
    QVERIFY(ventana.ActionOrdenar->isEnabled());
    // An empty begin and end leaves one step in the history, so its emptying can be seen later.
    t.UndobufferList->beginundo();
    t.EndUndo();
    {
      Mostrado cancelar([](TOrdenarDlg& d) { d.BtnCancelar->click(); });
      ventana.ItemOrdenarClick();
      QCOMPARE(cancelar.corridas, 1);
    }
    // Cancel must keep both the history and the order of the rows: it is emptied only when the
    // sort is going to run.
    QCOMPARE(t.UndobufferList->Count(), 1);
    QCOMPARE(prueba::Columna(t, 1), (Textos{"3", "2", "1"}));

    Mostrado ordenar([&](TOrdenarDlg& d) {
      // The window has to hand its active table to the dialog before showing it.
      QCOMPARE(d.FGrilla, &t);
      Seleccionar(d.ColAOrdenar, {QString::fromStdString(etiqueta)});
      d.BtnAsc->click();
      d.BtnOK->click();
    });
    // This time the command goes through the action, which also proves the link between the two.
    ventana.ActionOrdenar->trigger();
    QCOMPARE(ordenar.corridas, 1);
    QCOMPARE(prueba::Columna(t, 1), (Textos{"1", "2", "3"}));
    QCOMPARE(t.UndobufferList->Count(), 0);
    // The count of busy cursors is back at zero, so none stays on after the sort.
    QCOMPARE(ui.ui.cursorOcupado, 0);
  }
};

}  // namespace corvana::row_sort_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::row_sort_dialog_widget_test::RowSortDialogTest)
#include "row_sort_dialog_widget_test.moc"
