// The dialog of "Unir tablas > Horizontalmente" over a main window of several tables: its
// caption, controls and operator, the table list, the message of keys without counterpart,
// the display-only key list, the popup, a second join in the same run, "Otra tabla", and the
// keys' attributes after every pass and after "Salir".
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <memory>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "data/table/grilla.h"
#include "datamgmt/ui/join_tables_dialog.h"
#include "tests/datamgmt/ui/join_windows.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::join_tables_dialog_widget_test {

using prueba::ColumnaDeVentana;

// Keeps the list's own order, so a comparison with the result checks the order of the items as
// well as their texts.
QStringList Textos(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
  return r;
}

// One flag per row, in row order. A partially checked item, or one without a check box, counts as
// false.
QList<bool> Marcados(const QListWidget* lista) {
  QList<bool> r;
  for (int i = 0; i < lista->count(); ++i) r << (lista->item(i)->checkState() == Qt::Checked);
  return r;
}

// The item of the list with the text, clicked.
void Elegir(QListWidget* lista, const QString& texto) {
  // A failed QVERIFY returns from this helper alone, before items[0] is read; the step that called
  // it goes on. The click goes through the viewport, so the dialog reacts as it does to the mouse,
  // not to a selection set by code.
  const QList<QListWidgetItem*> items = lista->findItems(texto, Qt::MatchExactly);
  QVERIFY(!items.isEmpty());
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(items[0]).center());
}

// The keys as the run copies them from the selector: the target's columns by internal name.
void Claves(TOperGen& op, TGrilla& destino, std::initializer_list<int> columnas) {
  // The columns are 1-based positions in this grid. Each entry pairs the column's internal name,
  // not its label, with an index object that the list takes over.
  op.setFuenteDatos(&destino);
  for (int j : columnas) {
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(j);
    op.ListaY.Add(destino.LeerNombre(j), std::move(indice));
  }
}

// The attributes of a key column that a join may change while it runs. The defaulted equality lets
// a test compare a snapshot taken before with one taken after.
struct Atributos {
  TTipoDato tipo;
  int decimales;
  TAlignment alineacion;
  bool operator==(const Atributos&) const = default;
};
// Returns a copy, so a snapshot keeps its values when the grid's column changes later.
Atributos De(const TGrilla& t, int j) {
  return {t.LeerTipoDato(j), t.LeerDecimales(j), t.LeerAlineacion(j)};
}

// The first test reads a dialog that is never shown. The others give it its keys with Claves,
// install PasosAlMostrarse and then call MetodoAlgoritmo; the steps run from a timer while that
// call is showing the dialog, and the checks after it see the final state of the tables.
class JoinTablesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionControlsAndOperator() {
    prueba::UiDePrueba ui;
    TFConcatenarLateralmenteDialog d;
    QCOMPARE(d.windowTitle(), QString("Seleccione tabla a concatenar"));
    // The flags also carry window hints, so the mask leaves just the window type to compare.
    QVERIFY((d.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    QVERIFY(d.isSizeGripEnabled());
    QCOMPARE(d.btOtraTabla->text(), QString("Otra tabla"));
    QCOMPARE(d.cbsobreescribir->text(), QString("Sobrescribir"));
    QCOMPARE(d.cbCaseSensitive->text(), QString("Sensible a la tipografía"));
    QVERIFY(!d.cbsobreescribir->isChecked() && !d.cbCaseSensitive->isChecked());
    QCOMPARE(d.btOk->text(), QString("Aceptar"));
    QVERIFY(!d.btOk->isEnabled());
    QCOMPARE(d.BitBtn2->text(), QString("Salir"));
    QVERIFY(d.lbID->toolTip().startsWith("Opcionalmente, se puede añadir un sufijo"));
    // The labels are looked up by text among all the children; QVERIFY2 reports which one is
    // absent.
    QStringList rotulos;
    for (QLabel* l : d.findChildren<QLabel*>()) rotulos << l->text();
    for (const char* r :
         {"Sufijo (opcional)", "Validación de criterios de concatenación", "Seleccione columnas"})
      QVERIFY2(rotulos.contains(QString::fromUtf8(r)), r);
    QStringList popup;
    for (QAction* a : d.PopupMenu1->actions()) popup << a->text();
    // The order counts as much as the texts: listsMatchesAndTheKeyList triggers these actions by
    // position, 0 to 3.
    QCOMPARE(popup, (QStringList{"Seleccionar todos", "Deseleccionar todos", "Marcar seleccionados",
                                 "Desmarcar seleccionaados"}));
    QVERIFY(d.CheckListBox1->selectionMode() == QAbstractItemView::ExtendedSelection);
    const TOperGen& m = d.Metodo();
    QCOMPARE(m.MethodTitle, std::string("Seleccione criterio de concatenación"));
    QCOMPARE(m.GetYlabel(), std::string("Variables de concatenación"));
    QVERIFY((m.OpcionesSelector ==
             TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas}));
  }

  // With no other table open nothing is listed and "Aceptar" stays disabled.
  void noOtherTable() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDeUnion principal;
    // The single open table is the target itself, which the dialog must leave out of its list.
    TGrilla& destino = principal.Abrir("D", {{"k", tdEntero, 0, {"1"}}});
    TFConcatenarLateralmenteDialog d;
    Claves(d.Metodo(), destino, {1});
    // Must be in place before MetodoAlgoritmo, which returns once the dialog has been closed; the
    // step closes it with BitBtn2.
    prueba::PasosAlMostrarse pasos(d, {[&] {
                                     QCOMPARE(d.ListBox1->count(), 0);
                                     QVERIFY(!d.btOk->isEnabled());
                                     d.BitBtn2->click();
                                   }});
    d.MetodoAlgoritmo(d.Metodo());
    QCOMPARE(pasos.corridas, 1);
    QCOMPARE(destino.LeerNroCampos(), 1);
  }

  // The list holds the other tables by caption, the back one first; a source without the key's
  // label or of an incompatible type gives the message and keeps "Aceptar" disabled; the key
  // list takes no click; the popup checks and unchecks; "Salir" ends with the keys as before.
  void listsMatchesAndTheKeyList() {
    prueba::UiDePrueba ui;
    // The cells and decimals below are written with a point, so the separator is fixed before any
    // table is filled.
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::VentanaPrincipalDeUnion principal;
    principal.Abrir("T1", {{"id", tdEntero, 0, {"1"}}, {"w", tdCategoria, 0, {"a"}}});
    // The key differs from the target's in the case of its label and in its type, real with 2
    // decimals against integer, and still has to match.
    principal.Abrir("T2 - datos", {{"ID", tdReal, 2, {"1.00"}},
                                   {"peso", tdReal, 2, {"3"}},
                                   {"talla", tdReal, 2, {"4"}},
                                   {"sexo", tdCategoria, 0, {"m"}}});
    // Same label as the target's key, but a categorical type against an integer one.
    principal.Abrir("T3", {{"id", tdCategoria, 0, {"1"}}});
    TGrilla& destino = principal.Abrir("Destino", {{"id", tdEntero, 0, {"1"}}});
    principal.Abrir("T4", {{"otra", tdEntero, 0, {"1"}}});
    // Abrir activates each table it creates, which leaves T4 active; the target has to be the
    // active one when the run starts.
    ActivarTabla(principal, destino);
    const Atributos antes = De(destino, 1);

    TFConcatenarLateralmenteDialog d;
    Claves(d.Metodo(), destino, {1});
    prueba::PasosAlMostrarse pasos(
        d, {[&] {
          QCOMPARE(Textos(d.ListBox1), (QStringList{"T1", "T2 - datos", "T3", "T4"}));
          Elegir(d.ListBox1, "T4");
          // The whole record of messages is compared, so this is also the first and only one so
          // far. In the expected text "\\r" is a backslash followed by the letter r, not a
          // carriage return.
          QCOMPARE(
              ui.ui.Textos(),
              (std::vector<std::string>{
                  "No hay correspondencencia entre los criterios de concatenacion o sus tipos no "
                  "son compatibles en la tabla Destino\\ry las variables disponibles en la tabla "
                  "T4"}));
          QCOMPARE(Textos(d.lbCriteriosDeConcatenacion), QStringList{"id"});
          QCOMPARE(Marcados(d.lbCriteriosDeConcatenacion), QList<bool>{false});
          QVERIFY(!d.btOk->isEnabled());
          Elegir(d.ListBox1, "T3");
          // The second refusal adds one message, and the key must not be left with a changed type
          // by the failed match.
          QCOMPARE(ui.ui.mensajes.size(), std::size_t{2});
          QCOMPARE(De(destino, 1), antes);
          QVERIFY(!d.btOk->isEnabled());

          Elegir(d.ListBox1, "T2 - datos");
          // Still the two messages of T4 and T3: a table that matches adds none.
          QCOMPARE(ui.ui.mensajes.size(), std::size_t{2});
          QVERIFY(d.btOk->isEnabled());
          // The suffix offered is the caption up to its hyphen, with the blank kept: "T2 - datos"
          // gives "T2 ".
          QCOMPARE(d.lbID->text(), QString("T2 "));
          QCOMPARE(Marcados(d.lbCriteriosDeConcatenacion), QList<bool>{true});
          // While the matching table is chosen, the integer key of the target is held as real, the
          // type of the source's key. The comparison with the snapshot after the run proves that
          // this does not last.
          QCOMPARE(destino.LeerTipoDato(1), tdReal);
          QListWidgetItem* clave = d.lbCriteriosDeConcatenacion->item(0);
          QTest::mouseClick(d.lbCriteriosDeConcatenacion->viewport(), Qt::LeftButton, {},
                            d.lbCriteriosDeConcatenacion->visualItemRect(clave).center());
          QCOMPARE(clave->checkState(), Qt::Checked);
          // A click in the middle of the row need not touch the check box, so the absent flag is
          // what shows that the user cannot toggle it.
          QVERIFY(!(clave->flags() & Qt::ItemIsUserCheckable));

          // The source's columns without its key "ID", all checked to begin with.
          QCOMPARE(Textos(d.CheckListBox1), (QStringList{"peso", "talla", "sexo"}));
          QCOMPARE(Marcados(d.CheckListBox1), (QList<bool>{true, true, true}));
          const QList<QAction*> acciones = d.PopupMenu1->actions();
          // Selection and check marks are separate states. Unchecking all gives 0,0,0; marking the
          // selected rows 0 and 2 gives 1,0,1; checking all gives 1,1,1; with row 2 deselected,
          // unchecking the selection clears row 0 alone and leaves 0,1,1.
          acciones[1]->trigger();
          QCOMPARE(Marcados(d.CheckListBox1), (QList<bool>{false, false, false}));
          d.CheckListBox1->item(0)->setSelected(true);
          d.CheckListBox1->item(2)->setSelected(true);
          acciones[2]->trigger();
          QCOMPARE(Marcados(d.CheckListBox1), (QList<bool>{true, false, true}));
          acciones[0]->trigger();
          d.CheckListBox1->item(2)->setSelected(false);
          acciones[3]->trigger();
          QCOMPARE(Marcados(d.CheckListBox1), (QList<bool>{false, true, true}));
          d.BitBtn2->click();
        }});
    d.MetodoAlgoritmo(d.Metodo());
    QCOMPARE(pasos.corridas, 1);
    QCOMPARE(d.modalresult, 2);
    // Leaving by "Salir" undoes the change to real seen during the step, adds no column and does
    // not mark the target as edited.
    QCOMPARE(De(destino, 1), antes);
    QCOMPARE(destino.LeerNroCampos(), 1);
    QVERIFY(!destino.FEditada);
    QCOMPARE(lastdata, &destino);
  }

  // With two other tables the dialog comes back after a join with "Aceptar" disabled and a
  // second table joins in the same run; "Otra tabla" opens a file, lists it and gives the
  // target back its place; after each pass the keys are as before; one table listed ends the
  // loop after its join.
  void twoJoinsInOneRunAndOtraTabla() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::VentanaPrincipalDeUnion principal;
    // S1 has its keys in the target's order but as reals; S2 has them reversed, so a join by row
    // position instead of by key would show in the cells; S3 has key 2 alone.
    TGrilla& s1 = principal.Abrir(
        "S1", {{"k", tdReal, 2, {"1.00", "2.00"}}, {"a", tdCategoria, 0, {"x", "y"}}});
    principal.Abrir("S2", {{"K", tdEntero, 0, {"2", "1"}}, {"b", tdEntero, 0, {"20", "10"}}});
    TGrilla& destino = principal.Abrir("D", {{"k", tdEntero, 0, {"1", "2"}}});
    // Queued, not open yet: the main window opens it when "Otra tabla" asks for a file.
    principal.porAbrir.push_back({"S3", {{"k", tdEntero, 0, {"2"}}, {"c", tdCategoria, 0, {"z"}}}});
    const Atributos antes = De(destino, 1), antesS1 = De(s1, 1);

    TFConcatenarLateralmenteDialog d;
    Claves(d.Metodo(), destino, {1});
    // Ends the current showing by accepting it. The next step then runs when the dialog appears
    // again.
    const auto unir = [&](const char* tabla) {
      Elegir(d.ListBox1, tabla);
      QVERIFY(d.btOk->isEnabled());
      d.btOk->click();
    };
    prueba::PasosAlMostrarse pasos(d,
                                   {[&] { unir("S1"); },
                                    [&] {
                                      // Checked between two joins, since a key left as real by S1
                                      // would be the starting point for S2. The source's key is
                                      // covered too.
                                      QCOMPARE(De(destino, 1), antes);
                                      QCOMPARE(De(s1, 1), antesS1);
                                      QVERIFY(!d.btOk->isEnabled());
                                      // A table already joined stays in the list, but no choice is
                                      // carried over: the column list is empty until a table is
                                      // clicked.
                                      QCOMPARE(Textos(d.ListBox1), (QStringList{"S1", "S2"}));
                                      QVERIFY(d.CheckListBox1->count() == 0);
                                      d.btOtraTabla->click();
                                      QCOMPARE(principal.aperturas, 1);
                                      // Opening S3 activates it, so the dialog has to make the
                                      // target current again before the next join.
                                      QCOMPARE(lastdata, &destino);
                                      QCOMPARE(Textos(d.ListBox1), (QStringList{"S1", "S2", "S3"}));
                                      unir("S2");
                                    },
                                    [&] { unir("S3"); }, [&] { d.BitBtn2->click(); }});
    d.MetodoAlgoritmo(d.Metodo());
    // Three joins and the final "Salir", one showing each.
    QCOMPARE(pasos.corridas, 4);
    QCOMPARE(destino.LeerNroCampos(), 4);
    // Key 2 finds "y" in the second row of S1, "20" in the first row of S2 and "z" in the single
    // row of S3, in columns 2 to 4.
    const char* const fila2[] = {"y", "20", "z"};
    for (int j = 2; j <= 4; ++j)
      QCOMPARE(destino.LeerCelda(Row{2}, Col{j}), std::string(fila2[j - 2]));
    // Key 1 is in the second row of S2; a copy by position would have put "20" here.
    QCOMPARE(destino.LeerCelda(Row{1}, Col{3}), std::string("10"));
    QCOMPARE(De(destino, 1), antes);
    QVERIFY(destino.FEditada);
    // Reading from S1 must not mark it as edited, even though its key took part in the match.
    QVERIFY(!s1.FEditada);
    QCOMPARE(lastdata, &destino);
    QVERIFY(ui.ui.Textos().empty());

    // With one other table listed the loop ends after the join.
    prueba::VentanaPrincipalDeUnion sola;
    // Constructing this main window installed it in place of the earlier one, so the second dialog
    // lists S and none of the tables above.
    sola.Abrir("S", {{"k", tdEntero, 0, {"1"}}, {"v", tdCategoria, 0, {"q"}}});
    TGrilla& otro = sola.Abrir("D", {{"k", tdEntero, 0, {"1"}}});
    TFConcatenarLateralmenteDialog d2;
    Claves(d2.Metodo(), otro, {1});
    // A second showing would find no step, be rejected and raise the count to 2, so a count of 1
    // proves that the loop ended by itself.
    prueba::PasosAlMostrarse uno(d2, {[&] {
                                   Elegir(d2.ListBox1, "S");
                                   d2.btOk->click();
                                 }});
    d2.MetodoAlgoritmo(d2.Metodo());
    QCOMPARE(uno.corridas, 1);
    QCOMPARE(otro.LeerCelda(Row{1}, Col{2}), std::string("q"));
  }

 private:
  // Finds the window by the address of its table, not by caption; a table that belongs to none of
  // the windows changes nothing.
  static void ActivarTabla(prueba::VentanaPrincipalDeUnion& principal, TGrilla& tabla) {
    for (auto& v : principal.ventanas)
      if (&v->datos.Tabla() == &tabla) v->datos.Activar();
  }
};

}  // namespace corvana::join_tables_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::join_tables_dialog_widget_test::JoinTablesDialogTest)
#include "join_tables_dialog_widget_test.moc"
