// The dialog of "Unir tablas > Verticalmente" over a main window of several tables: its
// caption and controls, the conditions of the column items, the popup, "Aceptar" closing with
// one other table and staying open with more (with its confirmation), the double click,
// nothing checked, and "Otra tabla".
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "data/table/grilla.h"
#include "datamgmt/ui/append_tables_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/datamgmt/ui/join_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::append_tables_dialog_widget_test {

// The texts keep the list's order, so the comparisons check the order of the items as well.
QStringList Textos(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
  return r;
}

// Each item as checked (C), unchecked (-) or disabled (x).
QString Condiciones(const QListWidget* lista) {
  QString r;
  for (int i = 0; i < lista->count(); ++i) {
    const QListWidgetItem* item = lista->item(i);
    // The enabled flag is looked at first, so a disabled item reads as x whatever its check state
    // is.
    r += !(item->flags() & Qt::ItemIsEnabled) ? 'x' : item->checkState() == Qt::Checked ? 'C' : '-';
  }
  return r;
}

// Chooses an item with mouse events, as a user would, so the dialog must be on screen. A failed
// QVERIFY leaves this helper only, and the calling step goes on.
void Elegir(QListWidget* lista, const QString& texto, bool doble = false) {
  const QList<QListWidgetItem*> items = lista->findItems(texto, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  // visualItemRect answers in viewport coordinates, which is why the clicks go to the viewport and
  // not to the list itself.
  const QPoint p = lista->visualItemRect(items[0]).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, p);
  if (doble) QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, p);
}

// Qt Test runs each private slot as a test of its own. The dialog's steps are handed over before
// ShowModal, which does not return until the dialog closes.
class AppendTablesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionAndControls() {
    prueba::UiDePrueba ui;
    TFConcatenarVerticalmenteDialog d;
    QCOMPARE(d.windowTitle(), QString("Seleccione tabla a concatenar"));
    // Window types share bits in Qt, so the masked value is compared whole; testing for the Tool
    // bits alone would not tell the types apart.
    QVERIFY((d.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    QCOMPARE(d.BtOtraTabla->text(), QString("Otra tabla"));
    QCOMPARE(d.cbSoloCasosActivos->text(), QString("Solo casos activos"));
    QVERIFY(!d.cbSoloCasosActivos->isChecked());
    QCOMPARE(d.btOk->text(), QString("Aceptar"));
    QCOMPARE(d.btCancel->text(), QString("Cancelar"));
    QStringList rotulos;
    for (QLabel* l : d.findChildren<QLabel*>()) rotulos << l->text();
    QVERIFY(rotulos.contains("Tablas para concatenar") && rotulos.contains("Seleccione columnas"));
    QStringList popup;
    for (QAction* a : d.PopupMenu1->actions()) popup << a->text();
    QCOMPARE(popup, (QStringList{"Seleccionar todos", "Deseleccionar todos"}));
  }

  // With no other table open nothing is listed, and "Aceptar" appends nothing.
  void noOtherTable() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDeUnion principal;
    TGrilla& destino = principal.Abrir("T", {{"v", tdEntero, 0, {"0"}}});
    TFConcatenarVerticalmenteDialog d;
    // The lambda runs once the dialog is showing. It must end by closing the dialog, or ShowModal
    // would not return.
    prueba::PasosAlMostrarse pasos(d, {[&] {
                                     QCOMPARE(d.ListBox1->count(), 0);
                                     d.btOk->click();
                                   }});
    // The result is 1 although nothing was appended: "Aceptar" closes the dialog here too.
    QCOMPARE(d.ShowModal(), 1);
    QCOMPARE(destino.LeerNroRegistros(), 1);
    QVERIFY(!destino.FEditada);
  }

  // One other table: the items' conditions, the popup, "Aceptar" appending and closing.
  void oneOtherTableAppendsAndCloses() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDeUnion principal;
    TGrilla& fuente = principal.Abrir("S", {{"a", tdEntero, 0, {"1", "2"}},
                                            {"b", tdCategoria, 0, {"x", "y"}},
                                            {"c", tdEntero, 0, {"5", "6"}}});
    // With row 2 inactive, "Solo casos activos" lets just the cells 1 and x through.
    fuente.SetFilaSeleccionada(2, false);
    TGrilla& destino =
        principal.Abrir("T", {{"A", tdEntero, 0, {"10"}}, {"c", tdCategoria, 0, {"p"}}});
    TFConcatenarVerticalmenteDialog d;
    prueba::PasosAlMostrarse pasos(
        d, {[&] {
          QCOMPARE(Textos(d.ListBox1), QStringList{"S"});
          Elegir(d.ListBox1, "S");
          QCOMPARE(Textos(d.CheckListBox1), (QStringList{"a", "b", "c"}));
          // "a" has a compatible column "A" in the target and starts checked. "b" has none there
          // and starts unchecked. "c" is an integer against a category, so it is disabled.
          QCOMPARE(Condiciones(d.CheckListBox1), QString("C-x"));
          // Action 1 deselects and action 0 selects. Neither may change the disabled "c".
          d.PopupMenu1->actions()[1]->trigger();
          QCOMPARE(Condiciones(d.CheckListBox1), QString("--x"));
          d.PopupMenu1->actions()[0]->trigger();
          QCOMPARE(Condiciones(d.CheckListBox1), QString("CCx"));
          d.cbSoloCasosActivos->setChecked(true);
          d.btOk->click();
        }});
    QCOMPARE(d.ShowModal(), 1);
    // The checks inside the lambda count only if it ran, so a step that never started must fail
    // here.
    QCOMPARE(pasos.corridas, 1);
    // "b" was checked without a counterpart, so it becomes a new third column. The old row is
    // empty there, and the appended row is empty in "c", which could not be chosen.
    QCOMPARE(prueba::Etiquetas(destino), (std::vector<std::string>{"A", "c", "b"}));
    QCOMPARE(prueba::Columna(destino, 1), (std::vector<std::string>{"10", "1"}));
    QCOMPARE(prueba::Columna(destino, 2), (std::vector<std::string>{"p", ""}));
    QCOMPARE(prueba::Columna(destino, 3), (std::vector<std::string>{"", "x"}));
    // One table listed: no confirmation.
    QVERIFY(ui.ui.Textos().empty());
  }

  // Two other tables: each append is confirmed and the dialog stays; a double click appends
  // without closing; nothing checked does nothing; "Otra tabla" lists the opened table with
  // the target active again; "Cancelar" closes.
  void severalTablesStayOpen() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDeUnion principal;
    principal.Abrir("S1", {{"v", tdEntero, 0, {"1"}}});
    principal.Abrir("S2", {{"v", tdEntero, 0, {"2"}}, {"w", tdEntero, 0, {"3"}}});
    TGrilla& destino = principal.Abrir("T", {{"v", tdEntero, 0, {"0"}}});
    // S3 waits here until "Otra tabla" is clicked, so the first list shows S1 and S2 alone.
    principal.porAbrir.push_back({"S3", {{"v", tdEntero, 0, {"9"}}}});
    TFConcatenarVerticalmenteDialog d;
    prueba::PasosAlMostrarse pasos(
        d, {[&] {
          QCOMPARE(Textos(d.ListBox1), (QStringList{"S1", "S2"}));
          Elegir(d.ListBox1, "S1");
          d.btOk->click();
          QVERIFY(d.isVisible());
          QCOMPARE(ui.ui.Textos(),
                   (std::vector<std::string>{"Las columnas seleccionadas de la tabla [ S1 ] fueron "
                                             "agregadas a la tabla [ T ]"}));
          // The helper sends a single click and then a double click. One further message shows
          // that the pair appended the table once.
          Elegir(d.ListBox1, "S2", true);
          QVERIFY(d.isVisible());
          QCOMPARE(ui.ui.mensajes.size(), std::size_t{2});
          Elegir(d.ListBox1, "S2");
          // Choosing S2 again checks its matching column, so it has to be deselected for "Aceptar"
          // to find nothing to append.
          d.PopupMenu1->actions()[1]->trigger();
          d.btOk->click();
          QCOMPARE(ui.ui.mensajes.size(), std::size_t{2});
          d.BtOtraTabla->click();
          // Opening another table must not move the target: later appends still go to T.
          QCOMPARE(lastdata, &destino);
          QCOMPARE(Textos(d.ListBox1), (QStringList{"S1", "S2", "S3"}));
          // The reloaded list leaves no table chosen, so the columns are empty until S3 is
          // clicked.
          QVERIFY(d.CheckListBox1->count() == 0);
          Elegir(d.ListBox1, "S3");
          d.btOk->click();
          d.btCancel->click();
        }});
    // "Cancelar" gives 2, and the rows appended before it stay in the target.
    QCOMPARE(d.ShowModal(), 2);
    QCOMPARE(pasos.corridas, 1);
    // The 0 is the target's own row; 1 came with "Aceptar", 2 with the double click and 9 from the
    // table opened later.
    QCOMPARE(prueba::Columna(destino, 1), (std::vector<std::string>{"0", "1", "2", "9"}));
    // Column "w" of S2 has no counterpart in T and so started unchecked, which is why it was not
    // added.
    QCOMPARE(prueba::Etiquetas(destino), std::vector<std::string>{"v"});
  }
};

}  // namespace corvana::append_tables_dialog_widget_test

// Stands outside the namespace and so takes the full class name. The moc include after it is
// needed because the Q_OBJECT class is declared in a source file.
CORVANA_WIDGET_TEST(corvana::append_tables_dialog_widget_test::AppendTablesDialogTest)
#include "append_tables_dialog_widget_test.moc"
