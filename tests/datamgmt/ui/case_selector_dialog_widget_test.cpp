// The case selector dialog: the categorical criterion (checks, memo, expression, "Aceptar",
// the filter with and without letter case), the numeric criteria ("Agregar" only when the
// limits are numbers, the placeholder, Enter in the formula, the delete action), lists loaded
// from a file and pasted, "Aceptar" expanding a copy of the expression or refusing a variable
// without criterion, the state kept for an unchanged selection and rebuilt for a changed one,
// the run on the rows, Cancel, and the registry keeping one dialog.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "core/services/globals.h"
#include "core/ui/radio_group.h"
#include "data/data_management_services.h"
#include "datamgmt/ui/case_selector_dialog.h"
#include "datamgmt/ui/data_management_registration.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::case_selector_dialog_widget_test {

// Sexo categorical (F, M, X), Peso real with an empty cell, Fecha dates.
struct Entorno {
  Entorno() {
    TGrilla& t = *tabla;
    prueba::LlenarColumna(t, 1, tdCategoria, {"M", "F", "X", "m", "", "F"});
    prueba::LlenarColumna(t, 2, tdReal, {"1", "3", "4", "", "2.5", "6"});
    prueba::LlenarColumna(t, 3, tdfecha, {"45000", "45001", "45002", "45003", "45004", "45005"});
    t.GrabarEtiqueta(1, "Sexo");
    t.GrabarEtiqueta(2, "Peso");
    t.GrabarEtiqueta(3, "Fecha");
    t.FFileName = carpeta.Ruta("datos/ensayo.cdb2");
    Elegir({1, 2});
  }
  ~Entorno() {
    tabla->SetEditada(false);
    GrillaCopiadaAlClipboard = nullptr;
  }
  // The operator's Y role as the selector leaves it.
  void Elegir(const std::vector<int>& columnas) {
    TOperGen& m = d.Metodo();
    m.setFuenteDatos(tabla.tabla.get());
    m.ListaY.Clear();
    for (int j : columnas) {
      auto indice = std::make_unique<TIndiceColumna>();
      indice->Setvalue(j);
      m.ListaY.Add(tabla->LeerNombre(j), std::move(indice));
    }
  }
  void Marcar(const QString& categoria, bool marcada) {
    const auto items = d.CLBCategorias->findItems(categoria, Qt::MatchExactly);
    QCOMPARE(items.size(), qsizetype{1});
    items[0]->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  }
  // The checked categories, sorted: the list's own order of "M" and "m" is the collation's.
  QStringList Marcadas() const {
    QStringList r;
    for (int i = 0; i < d.CLBCategorias->count(); ++i)
      if (d.CLBCategorias->item(i)->checkState() == Qt::Checked)
        r << d.CLBCategorias->item(i)->text();
    r.sort();
    return r;
  }
  QStringList LineasDelMemo() const {
    QStringList r = d.Memo2->toPlainText().split('\n', Qt::SkipEmptyParts);
    r.sort();
    return r;
  }
  QString Expresion() const { return d.EdLogica->text(); }
  std::vector<int> Activas() const {
    std::vector<int> r;
    const TGrilla& t = *tabla.tabla;
    for (int i = 1; i <= t.LeerNroRegistros(); ++i)
      if (t.GetFilaSeleccionada(i)) r.push_back(i);
    return r;
  }

  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::UiDePrueba ui;
  prueba::CarpetasDePrueba carpeta;
  prueba::TablaDePrueba tabla{3, 6};
  TFSelectorDeCasosDialog d;
};

// Runs the algorithm as the operator does, with a step on the shown dialog.
void Correr(TFSelectorDeCasosDialog& d, const std::function<void()>& paso) {
  QTimer::singleShot(0, &d, [&] {
    paso();
    if (d.isVisible()) d.reject();
  });
  TOperGen& m = d.Metodo();
  m.AlgoritmoEjecutado = false;
  m.Estado = 0;
  d.MetodoAlgoritmo(m);
}

class CaseSelectorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsAndOperator() {
    Entorno e;
    QCOMPARE(e.d.windowTitle(), QString("Selector de casos"));
    QCOMPARE(e.d.gbLista->title(), QString("Lista de concordancias"));
    QCOMPARE(e.d.GroupBox1->title(), QString("Seleccionar si contiene.."));
    QStringList radios;
    for (QRadioButton* b : e.d.Radios) radios << b->text();
    QCOMPARE(radios,
             (QStringList{"Menor que...", "Mayor que...", "Entre...", "No entre...", "Formula"}));
    QCOMPARE(e.d.btAceptar->text(), QString("Agregar"));
    QCOMPARE(e.d.cbNOT->text(), QString("Seleccionar los casos contrarios"));
    QCOMPARE(e.d.cbGenerarArchivo->text(), QString("Generar nueva tabla"));
    QCOMPARE(e.d.cbAplicableSoloACasosActivos->text(), QString("Aplicar solo a casos activos"));
    QCOMPARE(e.d.lbcriteriodeseleccion->text(), QString("Criterio de selección"));
    QVERIFY(e.d.ItemSensibleALaTipografia->isChecked());
    QCOMPARE(e.d.btOk->text(), QString("Aceptar"));
    QCOMPARE(e.d.ActionCargarDesde->text(), QString("Cargar selección desde un archivo"));
    QCOMPARE(e.d.ActionPegar->toolTip(), QString("Seleccionar items desde una lista en memoria"));
    QCOMPARE(e.d.ActionBorrarItemsChequeados->text(), QString("Deseleccionar todo"));
    QCOMPARE(e.d.ActionSeleccionarTodo->text(), QString("Seleccionar todo"));
    QVERIFY(!e.d.btAceptar->isEnabled());
    const TOperGen& m = e.d.Metodo();
    QCOMPARE(m.MethodTitle, std::string("Selector de casos"));
    QCOMPARE(m.GetYlabel(), std::string("Criterio de selección"));
    QVERIFY((m.OpcionesSelector ==
             TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas}));
    QVERIFY(!m.GraphicMethod);
  }

  // Checking M and F gives [Sexo]; the memo and the marks follow every change; unchecking
  // every category empties the expression and disables "Aceptar".
  void theCategoricalCriterion() {
    Entorno e;
    e.d.FormShow();
    QCOMPARE(e.d.width(), 437);
    QCOMPARE(e.d.ListBoxVar->count(), 2);
    QVERIFY(!e.d.gbLista->isHidden());
    QVERIFY(e.d.GroupBox2->isHidden());
    QCOMPARE(e.d.CLBCategorias->count(), 4);  // F, M, m, X
    QVERIFY(!e.d.btOk->isEnabled());
    e.Marcar("M", true);
    e.Marcar("F", true);
    QCOMPARE(e.Expresion(), QString("[Sexo]"));
    QCOMPARE(e.d.Memo2->toPlainText(), QString("F\nM"));
    QVERIFY(e.d.btOk->isEnabled());
    const std::vector<bool>& checked = e.d.ListaMostrada()->checked;
    QCOMPARE(checked.size(), std::size_t{4});
    for (int k = 0; k < 4; ++k)
      QCOMPARE(checked[static_cast<std::size_t>(k)],
               e.d.CLBCategorias->item(k)->checkState() == Qt::Checked);
    QCOMPARE(e.d.ListaMostrada()->Strings, (std::vector<std::string>{"F", "M"}));
    e.d.ActionSeleccionarTodo->trigger();
    QCOMPARE(e.Marcadas().size(), 4);
    QCOMPARE(e.Expresion(), QString("[Sexo]"));
    e.d.ActionBorrarItemsChequeados->trigger();
    QVERIFY(e.Marcadas().isEmpty());
    QVERIFY(e.d.Memo2->toPlainText().isEmpty());
    QCOMPARE(e.Expresion(), QString());
    QVERIFY(!e.d.btOk->isEnabled());
    // Showing the variable again restores the marks and unchecks "contrarios".
    e.Marcar("X", true);
    e.d.cbNOT->setChecked(true);
    e.d.ListBoxVar->setCurrentRow(1);
    e.d.ListBoxVar->setCurrentRow(0);
    QCOMPARE(e.Marcadas(), QStringList{"X"});
    QVERIFY(!e.d.cbNOT->isChecked());
    QCOMPARE(e.d.Label3->text(), QString("1 items en la lista"));
  }

  // The filter checks exactly the matching categories, with or without letter case.
  void theFilter() {
    Entorno e;
    e.d.FormShow();
    QVERIFY(!e.d.rgBeginEnd->isEnabled());
    e.d.Edit1->setText("m");
    QCOMPARE(e.Marcadas(), QStringList{"m"});
    QCOMPARE(e.Expresion(), QString("[Sexo]"));
    QVERIFY(e.d.rgBeginEnd->isEnabled());
    e.d.ItemSensibleALaTipografia->trigger();  // off
    e.d.Edit1->setText("M");
    QCOMPARE(e.Marcadas(), (QStringList{"M", "m"}));
    QCOMPARE(e.LineasDelMemo(), (QStringList{"M", "m"}));
    e.d.Edit1->setText("z");
    QVERIFY(e.Marcadas().isEmpty());
    QCOMPARE(e.Expresion(), QString());
  }

  // "Agregar" only while the limits read as numbers; the placeholder joins the expression once.
  void theNumericCriteria() {
    Entorno e;
    e.d.FormShow();
    e.Marcar("F", true);
    e.d.ListBoxVar->setCurrentRow(1);
    QVERIFY(e.d.gbLista->isHidden());
    QVERIFY(!e.d.GroupBox2->isHidden());
    QCOMPARE(e.d.GroupBox2->title(), QString("Peso"));
    QVERIFY(e.d.EditLI->isHidden() && e.d.EditLS->isHidden());
    e.d.Radios[0]->click();
    QVERIFY(!e.d.EditLI->isHidden() && e.d.EditLS->isHidden());
    const struct {
      const char* texto;
      bool agregar;
    } limites[] = {{"abc", false}, {"5", true}, {"", false}, {"2,5", true}};
    for (const auto& l : limites) {
      e.d.EditLI->setText(l.texto);
      QCOMPARE(e.d.btAceptar->isEnabled(), l.agregar);
    }
    QCOMPARE(e.d.miLimiteInferior, std::string("2.5"));
    e.d.btAceptar->click();
    QCOMPARE(e.Expresion(), QString("[Sexo] .AND. ([Peso])"));
    QCOMPARE(e.d.ListaMostrada()->Strings, (std::vector<std::string>{"x<(2.5)", "2,5", ""}));
    // A range needs both limits.
    e.d.Radios[2]->click();
    QVERIFY(!e.d.EditLI->isHidden() && !e.d.EditLS->isHidden());
    e.d.EditLI->setText("2");
    QVERIFY(!e.d.btAceptar->isEnabled());
    e.d.EditLS->setText("5");
    QVERIFY(e.d.btAceptar->isEnabled());
    e.d.btAceptar->click();
    QCOMPARE(e.Expresion(), QString("[Sexo] .AND. ([Peso])"));
    QCOMPARE(e.d.ListaMostrada()->Strings[0], std::string("(x>(2)) .AND. (x<(5))"));
    // Shown again, the kind and the limits come back.
    e.d.ListBoxVar->setCurrentRow(0);
    e.d.ListBoxVar->setCurrentRow(1);
    QVERIFY(e.d.Radios[2]->isChecked());
    QCOMPARE(e.d.EditLI->text(), QString("2"));
    QCOMPARE(e.d.EditLS->text(), QString("5"));
    // The delete action takes the placeholder and the criterion away.
    e.d.ActionBorrarCriterioNumerico_Fecha->trigger();
    QCOMPARE(e.Expresion(), QString("[Sexo]"));
    QVERIFY(e.d.ListaMostrada()->Strings.empty());
  }

  // Enter in the formula adds the criterion and leaves the dialog open; a quoted text that is
  // no date is reported.
  void theFormula() {
    Entorno e;
    Correr(e.d, [&] {
      e.d.ListBoxVar->setCurrentRow(1);
      e.d.Radios[4]->click();
      QVERIFY(!e.d.gbFormula->isHidden());
      QVERIFY(!e.d.btAceptar->isEnabled());
      e.d.EdFormula->setText("  ");
      QVERIFY(!e.d.btAceptar->isEnabled());
      e.d.EdFormula->setText("(x=3) .OR. (x>\"hola\")");
      QVERIFY(e.d.btAceptar->isEnabled());
      QTest::keyClick(e.d.EdFormula, Qt::Key_Return);
      QVERIFY(e.d.isVisible());
      QCOMPARE(e.ui.ui.Textos(), std::vector<std::string>{"hola no es una fecha"});
      // The piece with the text is dropped, which leaves no criterion.
      QCOMPARE(e.Expresion(), QString());
      e.d.EdFormula->setText("(x=3) .OR. (x>5)");
      QTest::keyClick(e.d.EdFormula, Qt::Key_Enter);
      QVERIFY(e.d.isVisible());
      QCOMPARE(e.Expresion(), QString("([Peso])"));
      QCOMPARE(e.d.ListaMostrada()->Strings[0], std::string("(x=3) .OR. (x>5)"));
      e.d.btOk->click();
    });
    QCOMPARE(e.d.Metodo().Estado, 0);
    // x <- c(1, 3, 4, NA, 2.5, 6); which(x == 3 | x > 5) in R: 2 6
    QCOMPARE(e.Activas(), (std::vector<int>{2, 6}));
  }

  // "Aceptar" refuses a numeric variable of the expression without a criterion.
  void aPlaceholderWithoutCriterion() {
    Entorno e;
    Correr(e.d, [&] {
      e.d.EdLogica->setText("[Sexo] .OR. ([Peso])");
      e.d.btOk->click();
      QVERIFY(e.d.isVisible());
      QCOMPARE(e.ui.ui.Textos(),
               std::vector<std::string>{"La variable Peso no tiene un criterio de selección"});
    });
    QCOMPARE(e.d.Metodo().Estado, 1);
    QCOMPARE(e.Activas().size(), std::size_t{6});
  }

  // A list file and a paste check what they name and report it; the clipboard text goes in at
  // the caret.
  void listsFromAFileAndFromAPaste() {
    Entorno e;
    prueba::PortapapelesDePrueba portapapeles;
    e.d.FormShow();
    const std::string lista = e.carpeta.Escribir("datos/lista.TXT", "f\nZ\nf\nm\n");
    e.ui.ui.archivos = {lista, e.carpeta.Escribir("otra.txt", "nada\notra\n")};
    e.d.ActionCargarDesde->trigger();
    QCOMPARE(e.ui.ui.pedidos.size(), std::size_t{1});
    QCOMPARE(e.ui.ui.pedidos[0].filtro, std::string("Text (*.TXT)"));
    QCOMPARE(e.ui.ui.pedidos[0].carpeta, e.carpeta.Ruta("datos"));
    // "m" names both "M" and "m"; lines that name nothing leave the memo.
    QCOMPARE(e.Marcadas(), (QStringList{"F", "M", "m"}));
    QCOMPARE(e.LineasDelMemo(), (QStringList{"F", "M", "m"}));
    QCOMPARE(e.ui.ui.Textos().back(), std::string("Se seleccionarion: 3 items de la lista"));
    QCOMPARE(e.Expresion(), QString("[Sexo]"));
    e.d.ActionCargarDesde->trigger();
    QVERIFY(e.Marcadas().isEmpty());
    QCOMPARE(e.ui.ui.Textos().back(), std::string("Se seleccionarion: 0 items de la lista"));
    QCOMPARE(e.Expresion(), QString());

    // Copied cells: the column's texts, each counted.
    GrillaCopiadaAlClipboard = e.tabla.tabla.get();
    GrillaCopiadaSeleccion = TGridRect{1, 2, 1, 3};
    e.d.ActionPegarUpdate();
    QVERIFY(e.d.ActionPegar->isEnabled());
    e.d.ActionPegar->trigger();
    QCOMPARE(e.Marcadas(), (QStringList{"F", "X"}));
    QCOMPARE(e.ui.ui.Textos().back(), std::string("Se seleccionarion: 2 items de la lista"));
    // Clipboard text at the caret: what the memo listed stays.
    GrillaCopiadaAlClipboard = nullptr;
    e.Marcar("F", false);
    QCOMPARE(e.d.Memo2->toPlainText(), QString("X"));
    portapapeles.texto = "F\n";
    QTextCursor cursor = e.d.Memo2->textCursor();
    cursor.movePosition(QTextCursor::Start);
    e.d.Memo2->setTextCursor(cursor);
    e.d.ActionPegar->trigger();
    QCOMPARE(e.Marcadas(), (QStringList{"F", "X"}));
    QCOMPARE(e.ui.ui.Textos().back(), std::string("Se seleccionarion: 2 items de la lista"));
    portapapeles.Vaciar();
    e.d.ActionPegarUpdate();
    QVERIFY(!e.d.ActionPegar->isEnabled());
  }

  // "Aceptar" shows the expanded copy for the run; the next showing with the same selection
  // shows the user's text and keeps the lists; a changed selection rebuilds them.
  void keptAndRebuiltState() {
    Entorno e;
    Correr(e.d, [&] {
      e.Marcar("M", true);
      e.Marcar("m", true);
      e.d.ListBoxVar->setCurrentRow(1);
      e.d.Radios[1]->click();
      e.d.EditLI->setText("2");
      e.d.btAceptar->click();
      e.d.btOk->click();
    });
    QCOMPARE(e.Expresion(), QString("[SEXO] AND ([PESO]>(2))"));
    // sexo <- c("M", "F", "X", "m", "", "F"); peso <- c(1, 3, 4, NA, 2.5, 6)
    // which((toupper(sexo) == "M" & peso > 2) & !is.na(peso)) in R: integer(0)
    QVERIFY(e.Activas().empty());
    QCOMPARE(e.ui.ui.Textos().back(), std::string("0 casos seleccionados"));
    e.d.FormShow();
    QCOMPARE(e.Expresion(), QString("[Sexo] .AND. ([Peso])"));
    QCOMPARE(e.Marcadas(), (QStringList{"M", "m"}));
    QCOMPARE(e.d.ExpresionDelUsuario(), std::string("[Sexo] .AND. ([Peso])"));
    // Inverted: which(!((toupper(sexo) == "M" & peso > 2) & !is.na(peso))): 1 2 3 4 5 6
    Correr(e.d, [&] {
      e.d.ListBoxVar->setCurrentRow(1);
      e.d.cbNOT->setChecked(true);
      e.d.btOk->click();
    });
    QCOMPARE(e.Activas(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    e.Elegir({2, 3});
    e.d.FormShow();
    QCOMPARE(e.Expresion(), QString());
    QCOMPARE(e.d.ListBoxVar->count(), 2);
    QCOMPARE(e.d.ListBoxVar->item(1)->text(), QString("Fecha"));
    QVERIFY(e.d.gbLista->isHidden());
  }

  void cancelChangesNothing() {
    Entorno e;
    e.tabla->SetFilaSeleccionada(2, false);
    Correr(e.d, [&] {
      e.Marcar("M", true);
      e.d.reject();
    });
    QCOMPARE(e.d.Metodo().Estado, 1);
    QCOMPARE(e.Activas(), (std::vector<int>{1, 3, 4, 5, 6}));
    QVERIFY(e.ui.ui.Textos().empty());
  }

  void theRegistryKeepsOneDialog() {
    prueba::UiDePrueba ui;
    RegistrarGestionDeDatos();
    RegistroDeGestionDeDatos& r = RegistroDeGestion();
    QVERIFY(r.HayDialogoDe(HerramientaDeDatos::TFSelectorDeCasosDialog));
    const auto a = r.DialogoDeHerramienta(HerramientaDeDatos::TFSelectorDeCasosDialog);
    QVERIFY(dynamic_cast<TFSelectorDeCasosDialog*>(a.get()));
    const auto b = r.DialogoDeHerramienta(HerramientaDeDatos::TFSelectorDeCasosDialog);
    QCOMPARE(b.get(), a.get());
  }
};

}  // namespace corvana::case_selector_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::case_selector_dialog_widget_test::CaseSelectorDialogTest)
#include "case_selector_dialog_widget_test.moc"
