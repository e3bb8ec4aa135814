// The contingency-table dialog: its design and defaults, the classification variables it
// lists on show, the arrows that move them, "Mc Nemar" against the other 2 x 2 measures,
// the check of "Aceptar", the options it collects and its help document.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include "analysis/analysis_operator.h"
#include "core/services/globals.h"
#include "stats/inference/ui/contingency_tables_dialog.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::contingency_tables_dialog_widget_test {

namespace {

// Drives a real TFTablasDialog with Qt Test clicks and selections and reads back its lists, boxes
// and collected options. Each slot builds its own dialog, so no choice leaks from one to the next.
// Where variables matter, a ConVariables fills the operator's Y role after the dialog is built and
// before it is shown, because showing is what fills the source list. From there the entries travel
// to the row or column list and back, and Opciones reports where they ended. Lists are compared as
// ordered texts, so a wrong order fails just like a wrong entry.
QStringList Textos(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

// Replaces the selection instead of adding to it, so an empty `textos` just clears it. A text that
// is not in the list is skipped without failing; the mistake then shows only in the list
// comparison that follows.
void Elegir(QListWidget* l, const QStringList& textos) {
  l->clearSelection();
  for (int i = 0; i < l->count(); ++i)
    if (textos.contains(l->item(i)->text())) l->item(i)->setSelected(true);
}

// A table whose columns 1 to 3 are labelled Sexo, Fuma and Zona, the Y role of the dialog's
// operator holding the first `n` of them.
struct ConVariables {
  // All three columns get their labels whatever `n` is, but only columns 1 to `n` become
  // classification variables. `n` must stay within 0 to 3, the columns labelled here. The operator
  // receives a plain pointer to the table, so this object has to be alive while the dialog works
  // with its data.
  ConVariables(TFTablasDialog& d, int n) {
    const char* rotulos[] = {"Sexo", "Fuma", "Zona"};
    for (int j = 1; j <= 3; ++j) tabla->GrabarEtiqueta(j, rotulos[j - 1]);
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    for (int j = 1; j <= n; ++j) {
      auto indice = std::make_unique<TIndiceColumna>();
      indice->Setvalue(j);
      // The list takes over the index object. Column numbers start at 1: with n = 2 the role holds
      // columns 1 and 2, and Zona never reaches the dialog.
      d.Metodo->ListaY.Add(tabla->LeerNombre(j), std::move(indice));
    }
  }
  prueba::TablaDePrueba tabla{3, 2};
};

}  // namespace

class ContingencyTablesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The dialog is never shown here, so everything checked is what construction alone leaves
  // behind.
  void theDesignAndTheOperator() {
    TFTablasDialog d;
    QCOMPARE(d.windowTitle(), QString("Tablas de contingencia"));
    QCOMPARE(d.PageControl1->tabText(0), QString("Selección filas y columnas"));
    QCOMPARE(d.PageControl1->tabText(1), QString("Opciones"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Tablas de contingencia"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("Tablas"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("contingencia"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Criterios de clasificación"));
    QCOMPARE(QString::fromStdString(m.getXlabel()), QString("Estratos (opcional)"));
    QCOMPARE(QString::fromStdString(m.getFlabel()), QString("Frecuencias (opcional -solo una)"));
    // The whole set is compared, so an option added to the selector fails here as surely as one
    // removed.
    QVERIFY(m.OpcionesSelector ==
            (TopcionesSelector{TOpSel::Xoptativas, TOpSel::YaceptaClasificatorias,
                               TOpSel::YAceptaFechas, TOpSel::Foptativas}));
    QVERIFY(!m.GraphicMethod);

    // Each box is tied by pointer to its caption and first state, which catches two boxes whose
    // captions were exchanged as well as a changed default.
    const struct {
      QCheckBox* caja;
      const char* texto;
      bool marcada;
    } casillas[] = {
        {d.cbTodosLosPares, "Todas las tablas de a pares", false},
        {d.cbOrdenalfabetico, "Presentación en orden alfabético", true},
        {d.cbFrecuenciasAbsolutas, "Frecuencias absolutas", true},
        {d.cbFrecuenciasRelativasPorFila, "Frecuencias relativas por filas", false},
        {d.CbFrecuenciasRelativasPorColumnas, "Frecuencias relativas por columnas", false},
        {d.cbFrecuenciasRelativasAlTotal, "Frecuencias relativas al total", false},
        {d.cbFrecuenciasEsperadas, "Frecuencias esperadas bajo independencia", false},
        {d.CbDesviosdeloEsperado, "Desviaciones respecto de lo esperado bajo independencia", false},
        {d.cbDesviosEstandarizados, "Desviaciones de lo esperado bajo indep., estandarizadas",
         false},
        {d.cbResiduosAjustados, "Residuos ajustados", false},
        {d.cbFRcomoPorcentajes, "Frecuencias relativas como porcentajes", false},
        {d.cbChi_Cuadrado, "Chi Cuadrado", true},
        {d.cbOddsRatio, "Odds Ratios", true},
        {d.cbMcNemar, "Mc Nemar", false},
        {d.cbPhi, "Coeficiente Phi", true},
        {d.cbIrwinFisher, "Irwin - Fisher", true},
        {d.cbRiesgoRelativo, "Riesgo relativo", false},
        {d.cbMostrarTablasParciales, "Mostrar tablas parciales", false},
        {d.cbMostrarPruebasParciales, "Mostrar estadísticos parciales", false},
    };
    for (const auto& c : casillas) {
      QCOMPARE(c.caja->text(), QString(c.texto));
      QCOMPARE(c.caja->isChecked(), c.marcada);
    }
    QCOMPARE(d.cbOrdenalfabetico->toolTip(),
             QString("Muestra las filas y columnas ordenadas alfabéticamente"));
    QCOMPARE(d.gb2x2->title(), QString("Aplicable a Tablas 2x2"));
    // The same defaults are read again through Opciones, to check that the boxes reach the right
    // fields: the ticked ones arrive as true, the unticked "Mc Nemar" as false.
    const TOpcionesTablas o = d.Opciones();
    QVERIFY(o.ordenAlfabetico && !o.todosLosPares && o.tablas[0] && !o.tablas[7]);
    QVERIFY(o.chiCuadrado && o.oddsRatio && o.phi && o.irwinFisher && !o.mcNemar);
  }

  // The steps build on each other: every click starts from the lists the previous one left, so
  // moving or removing a step changes the expected texts of those after it.
  void showListsTheVariablesAndTheArrowsMoveThem() {
    TFTablasDialog d;
    ConVariables variables(d, 3);
    d.show();
    QCOMPARE(d.PageControl1->currentWidget(), d.TabSeleccion);
    QCOMPARE(Textos(d.ListBox1), (QStringList{"Sexo", "Fuma", "Zona"}));

    // Pressed, the arrow moves the selection in; released, it moves back only what was
    // selected in the target, which the newly moved entries are not.
    Elegir(d.ListBox1, {"Sexo", "Zona"});
    // One mouseClick sends both the press and the release, so both handlers run. Nothing is
    // selected in the rows at the release, and Sexo and Zona stay there.
    QTest::mouseClick(d.UpDown1, Qt::LeftButton);
    QCOMPARE(Textos(d.ListBoxFilas), (QStringList{"Sexo", "Zona"}));
    QCOMPARE(Textos(d.ListBox1), QStringList{"Fuma"});
    Elegir(d.ListBox1, {"Fuma"});
    // The target must have no selection before the click, or its selected entries would travel
    // back on the release.
    Elegir(d.ListBoxColumnas, {});
    QTest::mouseClick(d.UpDown2, Qt::LeftButton);
    QCOMPARE(Textos(d.ListBoxColumnas), QStringList{"Fuma"});
    Elegir(d.ListBoxFilas, {"Zona"});
    // The source is empty by now, so the press moves nothing. The release finds Zona selected in
    // the rows and returns it, leaving Sexo as the only row.
    QTest::mouseClick(d.UpDown1, Qt::LeftButton);
    QCOMPARE(Textos(d.ListBoxFilas), QStringList{"Sexo"});
    QCOMPARE(Textos(d.ListBox1), QStringList{"Zona"});
    const TOpcionesTablas o = d.Opciones();
    QCOMPARE(o.filas, std::vector<std::string>{"Sexo"});
    QCOMPARE(o.columnas, std::vector<std::string>{"Fuma"});

    // Shown again with rows chosen and the selector unchanged: the lists stay, except that
    // the one variable left in the source goes to the rows.
    d.PageControl1->setCurrentWidget(d.TabOpciones);
    d.hide();
    d.show();
    QCOMPARE(d.PageControl1->currentWidget(), d.TabSeleccion);
    // Sexo was already a row and Zona, alone in the source, is added after it.
    QCOMPARE(Textos(d.ListBoxFilas), (QStringList{"Sexo", "Zona"}));
    QCOMPARE(Textos(d.ListBoxColumnas), QStringList{"Fuma"});
    QCOMPARE(d.ListBox1->count(), 0);
    // Both lists emptied: the classification variables come back in their order.
    Elegir(d.ListBoxFilas, {"Sexo", "Zona"});
    // The double-click handler is called directly and works on the current selection, so both rows
    // must be selected first for one call to empty the list.
    d.ListBoxFilasDblClick();
    Elegir(d.ListBoxColumnas, {"Fuma"});
    d.ListBoxColumnasDblClick();
    d.hide();
    d.show();
    // The order is that of the operator's Y role, not that in which the entries were returned,
    // where Zona went back before Fuma.
    QCOMPARE(Textos(d.ListBox1), (QStringList{"Sexo", "Fuma", "Zona"}));
  }

  // With one variable there is nothing to choose, so the first showing already places it. Tests
  // that need an unassigned variable therefore start with at least two.
  void aSingleVariableGoesToTheRows() {
    TFTablasDialog d;
    ConVariables variables(d, 1);
    d.show();
    QCOMPARE(d.ListBox1->count(), 0);
    QCOMPARE(Textos(d.ListBoxFilas), QStringList{"Sexo"});
  }

  void mcNemarExcludesTheOtherMeasures() {
    TFTablasDialog d;
    // This box starts unticked. Ticking it first puts all four measures in the same state, so one
    // loop can check that they are cleared and another that they come back.
    d.cbRiesgoRelativo->setChecked(true);
    QCheckBox* const otras[] = {d.cbOddsRatio, d.cbPhi, d.cbIrwinFisher, d.cbRiesgoRelativo};
    d.show();
    d.PageControl1->setCurrentWidget(d.TabOpciones);
    // click() acts as the user does and emits clicked, which setChecked would not.
    d.cbMcNemar->click();
    QVERIFY(d.cbMcNemar->isChecked());
    for (QCheckBox* c : otras) QVERIFY(!c->isChecked() && !c->isEnabled());
    d.cbMcNemar->click();
    for (QCheckBox* c : otras) QVERIFY(c->isChecked() && c->isEnabled());
  }

  void aceptarNeedsRowsOrColumns() {
    prueba::UiDePrueba ui;
    TFTablasDialog d;
    // Two variables are needed: a single one would go to the rows by itself and "Aceptar" would
    // have nothing to refuse.
    ConVariables variables(d, 2);
    d.show();
    // The result is set beforehand so that Accepted, further down, can only come from the second
    // click.
    d.setResult(QDialog::Rejected);
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    QVERIFY(d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(ui.ui.Textos(),
             (std::vector<std::string>{"Deben especificarse variables de clasificacion para filas, "
                                       "columnas o ambas"}));
    // The refusal leaves the lists as they were, so the user can go on from there.
    QCOMPARE(Textos(d.ListBox1), (QStringList{"Sexo", "Fuma"}));
    Elegir(d.ListBox1, {"Fuma"});
    // Only the press handler is called, enough to move Fuma into the columns. Columns without rows
    // then satisfy the check.
    d.UpDown2MouseDown();
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Still the one message of the first attempt: the accepted click added none.
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
  }

  void ayudaOpensTheDocumentInAnyLetterCase() {
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba carpetas;
    prueba::EscritorioDePrueba escritorio(false);
    // DefaultPath is a global shared with other tests, so its value is kept here and the scratch
    // folder takes its place only while the help is opened.
    const std::string programa = DefaultPath;
    DefaultPath = carpetas.Raiz();
    carpetas.Escribir("Ayuda/TABLASdeContingencia.PDF", "%PDF");
    TFTablasDialog d;
    d.findChild<QPushButton*>("BitBtn3")->click();
    // Restored before the checks, because a failing QCOMPARE returns from the function at once and
    // would leave the scratch folder in the global.
    DefaultPath = programa;
    // The count comes first, since the next check reads element 0.
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    QVERIFY2(escritorio.aperturas[0].destino.ends_with("Ayuda/TABLASdeContingencia.PDF"),
             escritorio.aperturas[0].destino.c_str());
    QVERIFY(ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::contingency_tables_dialog_widget_test

// Placed outside the namespace, hence the full name. The .moc include after it is required because
// a Q_OBJECT class is defined in this .cpp.
CORVANA_WIDGET_TEST(corvana::contingency_tables_dialog_widget_test::ContingencyTablesDialogTest)
#include "contingency_tables_dialog_widget_test.moc"
