// The four category recoding dialogs: captions, items and defaults, the controls that show or
// enable with others, the reference level picked in the dummy dialog, Cancel ending a run, and
// the code table: codes listed, Enter moving down, a code file and pasted text loaded,
// "Copiar desde la memoria" following the clipboard, and the column written on "Aceptar".
#include <QtGui/QAction>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <memory>

#include "analysis/analysis_operator.h"
#include "analysis/column_index.h"
#include "core/ui/radio_group.h"
#include "data/data_management_services.h"
#include "datamgmt/ui/codes_to_categories_dialog.h"
#include "datamgmt/ui/cross_categories_dialog.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/dummy_dialog.h"
#include "datamgmt/ui/split_categories_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::category_recoding_dialogs_widget_test {

// Rows are read from top to bottom, so comparing the result checks the order of the items as well
// as their texts.
QStringList Items(const QListWidget* lista) {
  QStringList r;
  for (int i = 0; i < lista->count(); ++i) r << lista->item(i)->text();
  return r;
}

// findChildren returns the buttons in the order they were added to the group, so a position in
// this list is also the position used below to click an item, as in items[6].
QStringList Items(const QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

// Y entries of the table's columns, as the run copies them from the selector, and every row
// in the partition.
void Variables(TOperGen& op, TGrilla& tabla, std::initializer_list<int> columnas) {
  // Every entry pairs a column's name with its number, and the list takes over the index object.
  // Calling this twice on one operator would add the entries again, so each test calls it once and
  // reuses the operator for later runs.
  op.setFuenteDatos(&tabla);
  for (int j : columnas) {
    auto indice = std::make_unique<TIndiceColumna>();
    indice->Setvalue(j);
    op.ListaY.Add(tabla.LeerNombre(j), std::move(indice));
  }
  // The partition is sized to the table before it is filled with consecutive numbers from 1, so a
  // table of four rows gives 1, 2, 3, 4.
  op.RegistrosDe.dim(tabla.LeerNroRegistros());
  op.RegistrosDe.llenarconsecuencia(1);
}

// Runs the dialog's algorithm as the operator does, with the step run once it shows.
template <class Dialogo>
void AlMostrar(Dialogo& d, std::function<void()> paso) {
  // A zero timer fires only once an event loop runs, and here that is the loop the dialog enters
  // while it is open. AlMostrar must therefore come before the call that blocks on the dialog.
  // With the dialog as context object, the step is dropped if the dialog is destroyed first.
  QTimer::singleShot(0, &d, [&d, paso = std::move(paso)] {
    // A QCOMPARE that fails inside the step returns from the step alone and would leave the dialog
    // open, with the blocking call waiting for ever. Rejecting a dialog that is still visible ends
    // that wait. One already closed by its own button is left as it is, so its result is kept.
    paso();
    if (d.isVisible()) d.reject();
  });
}

class CategoryRecodingDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theDummyDialogTakesTheReferenceOfEachVariable() {
    prueba::UiDePrueba ui;
    // With the decimal separator fixed, numbers read from and written as text don't depend on the
    // machine's regional settings.
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::TablaDePrueba tabla(2, 4);
    tabla->GrabarEtiqueta(1, "sexo");
    prueba::LlenarColumna(*tabla, 1, tdCategoria, {"M", "F", "M", "F"});
    tabla->GrabarEtiqueta(2, "dosis");
    // The values tell numeric order from text order: as numbers they list as 0, 5, 10, while as
    // text "10" would come before "5". The repeated 5 must be listed once.
    prueba::LlenarColumna(*tabla, 2, tdEntero, {"0", "5", "10", "5"});
    TFDummyDialog d;
    QCOMPARE(d.windowTitle(), QString("FDummyDialog"));
    QCOMPARE(d.cbsobreescribir->text(), QString("Sobrescribir"));
    QVERIFY(d.cbsobreescribir->isChecked());
    QCOMPARE(d.cbNoReference->text(), QString("Sin categoría de referencia"));
    QVERIFY(!d.cbNoReference->isChecked());
    QCOMPARE(d.lbCategorias->toolTip(), QString("Seleccione categoría de referencia"));
    QVERIFY(d.findChild<QPushButton*>("OKBtn") && d.findChild<QPushButton*>("BitBtn3"));
    TOperGen& m = d.Metodo();
    QCOMPARE(m.MethodTitle, std::string("Generador de variables dummy"));
    QCOMPARE(m.MethodNickName, std::string("Dummy"));
    QCOMPARE(m.HelpJump, std::string("dummy"));
    QCOMPARE(m.GetYlabel(), std::string("Variables a transformar"));
    QCOMPARE(m.getZlabel(), std::string("Multiplicar por... (opcional)"));
    QVERIFY((m.OpcionesSelector ==
             TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::Zoptativas}));

    Variables(m, *tabla, {1, 2});
    AlMostrar(d, [&] {
      // On showing, the first variable is already current, its categories are listed in order and
      // the first of them is the reference.
      QCOMPARE(Items(d.lbVariables), (QStringList{"sexo", "dosis"}));
      QCOMPARE(Items(d.lbCategorias), (QStringList{"F", "M"}));
      QCOMPARE(d.lbCategorias->currentRow(), 0);
      d.lbVariables->setCurrentRow(1);
      QCOMPARE(Items(d.lbCategorias), (QStringList{"0", "5", "10"}));
      QListWidgetItem* diez = d.lbCategorias->item(2);
      // The reference is picked with a real mouse click. Item views receive the mouse on their
      // viewport, and visualItemRect gives its rectangle in viewport coordinates, so the two must
      // be used together.
      QTest::mouseClick(d.lbCategorias->viewport(), Qt::LeftButton, {},
                        d.lbCategorias->visualItemRect(diez).center());
      // Leaving the variable and coming back refills the category list, so row 2 can be current
      // again only if the choice is kept for each variable.
      d.lbVariables->setCurrentRow(0);
      d.lbVariables->setCurrentRow(1);
      QCOMPARE(d.lbCategorias->currentRow(), 2);
      QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    d.MetodoAlgoritmo(m);
    QCOMPARE(m.Estado, 0);
    // A variable with k categories gives k - 1 columns, as its reference gets none. For "sexo" the
    // default reference F leaves sexo_M. For "dosis" the chosen reference 10 leaves dosis_0 and
    // dosis_5.
    QCOMPARE(prueba::Etiquetas(*tabla),
             (std::vector<std::string>{"sexo", "dosis", "sexo_M", "dosis_0", "dosis_5"}));
    // Cancel ends the run.
    m.AlgoritmoEjecutado = false;
    AlMostrar(d, [&] { d.reject(); });
    d.MetodoAlgoritmo(m);
    // Estado tells the two endings apart: 0 after the accepted run above, 1 after a cancelled one.
    QCOMPARE(m.Estado, 1);
    // Two original columns and the three from the first run: the cancelled run added none.
    QCOMPARE(tabla->LeerNroCampos(), 5);
  }

  void thePastingDialogShowsTheFieldOfItsItem() {
    prueba::UiDePrueba ui;
    TFCruzarCaterogiasDialog d;
    QCOMPARE(d.windowTitle(), QString("FCruzarCaterogiasDialog"));
    QCOMPARE(d.RadioGroup1->title(), QString("Seleccione el separador"));
    QCOMPARE(Items(d.RadioGroup1),
             (QStringList{"Guión bajo( _ )", "Punto(.)", "Espacio( )", "Nulo()", "±", "( )", "Otro",
                          "Separadores múltiples: * + * ( * )"}));
    // The point is the default, so neither the "Otro" box nor the template belongs to the starting
    // choice.
    QCOMPARE(d.RadioGroup1->ItemIndex(), 1);
    QCOMPARE(d.EOtro->text(), QString(";"));
    QCOMPARE(d.lbPlantilla->text(), QString("plantilla para combinaciones múltiples"));
    QCOMPARE(d.cbRegistrosCompletos->text(), QString("Sólo registros completos"));
    QVERIFY(!d.cbRegistrosCompletos->isChecked());
    // isVisibleTo asks whether the widget would show if the dialog did. isVisible would be false
    // for every control here, because the dialog has not been opened yet.
    QVERIFY(!d.findChild<QPushButton*>("BitBtn3")->isVisibleTo(&d));
    QCOMPARE(d.Metodo().MethodTitle,
             std::string("Cruzar variables para formar una nueva variable"));
    QCOMPARE(d.Metodo().GetYlabel(), std::string("Variables"));
    const QList<QRadioButton*> items = d.RadioGroup1->findChildren<QRadioButton*>();
    // Item 6, "Otro", shows the edit box, item 7 shows the template labels, and item 0 shows
    // neither. The order matters: each step must also hide what the one before it showed, and the
    // last leaves the underscore selected for the check after the loop.
    const struct {
      int item;
      bool otro, plantilla;
    } pasos[] = {{6, true, false}, {7, false, true}, {0, false, false}};
    for (const auto& p : pasos) {
      items[p.item]->click();
      QCOMPARE(d.EOtro->isVisibleTo(&d), p.otro);
      QCOMPARE(d.lbMultiple->isVisibleTo(&d), p.plantilla);
      QCOMPARE(d.lbPlantilla->isVisibleTo(&d), p.plantilla);
    }
    QVERIFY(d.Opciones().separador == SeparadorDeCruce::GuionBajo);
    // Shown every time the algorithm runs, so a second call shows it again.
    TOperGen& m = d.Metodo();
    // Estado would still read 1 from the first pass even if the second did nothing, so the count
    // is what proves that the dialog opened both times.
    int mostrado = 0;
    for (int vez = 0; vez < 2; ++vez) {
      AlMostrar(d, [&] {
        ++mostrado;
        d.reject();
      });
      d.MetodoAlgoritmo(m);
      QCOMPARE(m.Estado, 1);
    }
    QCOMPARE(mostrado, 2);
  }

  void theSplitDialogsRulesBetweenItsControls() {
    prueba::UiDePrueba ui;
    TFSepararCategoriasDialog d;
    QCOMPARE(d.windowTitle(), QString("Separar categorías compuestas"));
    QCOMPARE(Items(d.CheckListBox), (QStringList{"Guión bajo( _ )", "Dos puntos(:)", "Coma(,)",
                                                 "Punto y coma(;)", "Espacio( )", "Asterisco(*)",
                                                 "Más(+)", "Menos(-)", "Barra(/)", "Punto(.)"}));
    // Only the first separator, the underscore, starts checked.
    for (int k = 0; k < d.CheckListBox->count(); ++k)
      QCOMPARE(d.CheckListBox->item(k)->checkState() == Qt::Checked, k == 0);
    QCOMPARE(d.rgCriterioSeparacion->title(), QString("Partir modalidad..."));
    QCOMPARE(
        Items(d.rgCriterioSeparacion),
        (QStringList{"Por cararter separador", "Caracter a caracter",
                     "Tomando 1 caracteres de la izquierda", "Tomando 1 caracteres de la derecha",
                     "Sucesión de caracteres  alfabéticos y numéricos"}));
    QCOMPARE(d.rgCriterioSeparacion->ItemIndex(), 0);
    QCOMPARE(d.seCaracteres->minimum(), 1);
    QCOMPARE(d.seCaracteres->maximum(), 1000);
    // The spin box rewrites the captions of the items that take characters from one side: "Tomando
    // 1 caracteres" becomes "Tomando 3 caracteres" as soon as the value changes.
    d.seCaracteres->setValue(3);
    QCOMPARE(Items(d.rgCriterioSeparacion)[3], QString("Tomando 3 caracteres de la derecha"));
    QCOMPARE(d.EOtro->text(), QString("."));
    QVERIFY(!d.EOtro->isVisibleTo(&d));
    // click() toggles the box and emits its signals as a user's click would, and those signals are
    // what reveal the edit box.
    d.CBOtro->click();
    QVERIFY(d.EOtro->isVisibleTo(&d) && d.EOtro->isEnabled());
    QCOMPARE(d.cbColumnasDiferentes->text(),
             QString("Generar una columna para cada componente  diferente"));
    // Sorting and placing columns at the end depend on generating one column for each different
    // component, so both stay disabled until that box is checked.
    QVERIFY(!d.cbOrdenar->isEnabled() && !d.cbUbicarColumnasAlfinal->isEnabled());
    d.cbColumnasDiferentes->click();
    QVERIFY(d.cbOrdenar->isEnabled() && d.cbUbicarColumnasAlfinal->isEnabled());
    d.cbOrdenar->click();
    // Item 4, the runs of letters and digits, is the one that Opciones reports as Corridas.
    d.rgCriterioSeparacion->findChildren<QRadioButton*>()[4]->click();
    // The options are a copy taken from the controls at this moment, so every click has to come
    // before this line.
    const OpcionesDeSeparacion o = d.Opciones();
    // Enabling a box does not check it: cbUbicarColumnasAlfinal was enabled above but never
    // clicked, so it reads false.
    QVERIFY(o.CBOtro && o.cbColumnasDiferentes && o.cbOrdenar && !o.cbUbicarColumnasAlfinal);
    QVERIFY(o.criterio == CriterioDeSeparacion::Corridas);
    QCOMPARE(o.seCaracteres, 3);
    const TOperGen& m = d.Metodo();
    QCOMPARE(m.GetYlabel(), std::string("Variables categóricas"));
    QVERIFY((m.OpcionesSelector == TopcionesSelector{TOpSel::YaceptaClasificatorias,
                                                     TOpSel::YSoloAceptaClasificatorias}));
  }

  void theCodeTableListsLoadsAndWrites() {
    prueba::UiDePrueba ui;
    prueba::PortapapelesDePrueba portapapeles;
    prueba::CarpetasDePrueba carpetas;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    prueba::TablaDePrueba tabla(2, 5);
    tabla->GrabarEtiqueta(1, "x");
    tabla->GrabarEtiqueta(2, "y");
    // The column is unsorted, repeats 1 and ends with an empty cell. The code table must list 1,
    // 2, 3: sorted, without repeats and without a row for the empty value.
    prueba::LlenarColumna(*tabla, 1, tdReal, {"3", "1", "2", "1", ""});
    TFCodigosACategoriasDialog d;
    QCOMPARE(d.windowTitle(), QString("Asignar categorías según código de valores"));
    QVERIFY(d.cbSobreescribir->isChecked());
    QCOMPARE(d.FileOpen1->text(), QString("Cargar desde un archivo de texto"));
    QCOMPARE(d.ActionCopiardesdeElClipboar->text(), QString("Copiar desde la memoria"));
    // The menu decides whether pasting is possible when it is about to show. Emitting the signal
    // by hand runs that check without opening a popup. With no text on the clipboard double yet,
    // the action is disabled.
    emit d.PopupMenu1->aboutToShow();
    QVERIFY(!d.ActionCopiardesdeElClipboar->isEnabled());
    portapapeles.PonerTexto("1\tuno\r\n3\ttres\r\n");
    emit d.PopupMenu1->aboutToShow();
    QVERIFY(d.ActionCopiardesdeElClipboar->isEnabled());

    // Each line tests a case. "2;bajo" fills code 2, "9=nueve" names a code the table doesn't have
    // and is passed over, and "x\tz" has no number for a code and raises the error. "3=alto" comes
    // after the error and is not loaded.
    const std::string archivo =
        carpetas.Escribir("codigos.txt", "2;bajo\r\n9=nueve\r\nx\tz\r\n3=alto\r\n");
    // The recording interface answers the request for a file with this path instead of opening a
    // file dialog.
    ui.ui.archivos.push_back(archivo);
    // Reads one column of the grid from top to bottom: 0 for the codes, 1 for their categories.
    const auto columnaDe = [&](int j) {
      QStringList r;
      for (int i = 0; i < d.grilla->rowCount(); ++i) r << d.grilla->item(i, j)->text();
      return r;
    };
    // The step is only stored here. It runs inside Ejecutar further down, once the grid has been
    // filled from column 1 of the table.
    AlMostrar(d, [&] {
      QCOMPARE(d.grilla->horizontalHeaderItem(0)->text(), QString("x"));
      QCOMPARE(d.grilla->horizontalHeaderItem(1)->text(), QString("Categorías"));
      QCOMPARE(columnaDe(0), (QStringList{"1", "2", "3"}));
      QCOMPARE(d.Edit1->text(), QString("Cat_x"));
      // The codes come from the data, so their cells can't be edited.
      QVERIFY(!(d.grilla->item(0, 0)->flags() & Qt::ItemIsEditable));
      // Enter moves down, never past the last row.
      d.grilla->setFocus();
      // The grid has three rows, 0 to 2. Starting at row 1, the first Enter reaches row 2 and the
      // second one stays there.
      d.grilla->setCurrentCell(1, 1);
      QTest::keyClick(d.grilla, Qt::Key_Return);
      QCOMPARE(d.grilla->currentRow(), 2);
      QTest::keyClick(d.grilla, Qt::Key_Return);
      QCOMPARE(d.grilla->currentRow(), 2);

      // A paste without text on the clipboard does nothing.
      portapapeles.Vaciar();
      // The handler is called directly because the action was enabled before the clipboard was
      // emptied. It must check the clipboard again itself: the header stays "Categorías" and the
      // action becomes disabled.
      d.ActionCopiardesdeElClipboarExecute();
      QCOMPARE(d.grilla->horizontalHeaderItem(1)->text(), QString("Categorías"));
      QVERIFY(!d.ActionCopiardesdeElClipboar->isEnabled());
      // Text on the clipboard again doesn't enable the action by itself. That waits for the menu's
      // signal, emitted further down before the trigger.
      portapapeles.PonerTexto("1\tuno\r\n3\ttres\r\n");

      d.FileOpen1->trigger();
      QCOMPARE(d.grilla->horizontalHeaderItem(1)->text(), QString("Descripción"));
      // Code 2 was assigned before the faulty line and keeps its text. Code 3 stays empty because
      // the error ended the load.
      QCOMPARE(columnaDe(1), (QStringList{"", "bajo", ""}));
      QCOMPARE(ui.ui.Textos(),
               (std::vector<std::string>{"'x' is not a valid floating point value"}));
      // Only the part of the filter up to its first space is compared.
      QCOMPARE(QString::fromStdString(ui.ui.pedidos.back().filtro).section(' ', 0, 0),
               QString("Textos(*.TXT)(*.DAT)"));

      // The menu, opened again, finds text on the clipboard.
      emit d.PopupMenu1->aboutToShow();
      // trigger() does nothing on a disabled action, so the menu signal has to come first.
      d.ActionCopiardesdeElClipboar->trigger();
      // The paste replaces the file's texts instead of adding to them: "bajo" is gone from code 2,
      // which the clipboard text doesn't mention.
      QCOMPARE(columnaDe(1), (QStringList{"uno", "", "tres"}));
      // Code 2 gets its category by hand, as if typed in the cell, so every code has one when the
      // dialog is accepted.
      d.grilla->item(1, 1)->setText("dos");
      QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    // Blocks until the stored step closes the dialog, so the checks on the table belong after it.
    QCOMPARE(d.Ejecutar(*tabla, 1), ResultadoOK);
    // No selection: the new column is appended.
    QCOMPARE(prueba::Columna(*tabla, 3),
             (std::vector<std::string>{"tres", "uno", "dos", "uno", ""}));
    // The description names the source column and then lists one code=category pair a line, in the
    // order of the grid.
    QCOMPARE(tabla->leerDescripcion(3),
             std::string("Categorización de [x]\r\n1=uno\r\n2=dos\r\n3=tres\r\n"));

    AlMostrar(d,
              [&] { QTest::mouseClick(d.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton); });
    QCOMPARE(d.Ejecutar(*tabla, 1), ResultadoCancelar);
    // The two original columns and the one written by the accepted run: Cancel wrote nothing.
    QCOMPARE(tabla->LeerNroCampos(), 3);
  }

  void theRegistryMakesTheFourDialogs() {
    prueba::UiDePrueba ui;
    RegistrarGestionDeDatos();
    RegistroDeGestionDeDatos& r = RegistroDeGestion();
    // These three are made through the registry by tool identifier. The code table has a maker of
    // its own, checked below.
    for (HerramientaDeDatos h :
         {HerramientaDeDatos::TFDummyDialog, HerramientaDeDatos::TFCruzarCaterogiasDialog,
          HerramientaDeDatos::TFSepararCategoriasDialog}) {
      QVERIFY(r.HayDialogoDe(h));
      QVERIFY(r.DialogoDeHerramienta(h) != nullptr);
    }
    // A non-null result would not show which dialog was made, so the cast checks the concrete
    // type.
    QVERIFY(dynamic_cast<TFDummyDialog*>(
        r.DialogoDeHerramienta(HerramientaDeDatos::TFDummyDialog).get()));
    // The maker is tested before it is called, as calling an empty one would fail.
    QVERIFY(r.TFCodigosACategoriasDialog);
    QVERIFY(dynamic_cast<TFCodigosACategoriasDialog*>(r.TFCodigosACategoriasDialog().get()));
    // The registry is shared by the whole process, so it is emptied to keep these makers out of
    // later tests.
    RegistroDeGestion() = {};
  }
};

}  // namespace corvana::category_recoding_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::category_recoding_dialogs_widget_test::CategoryRecodingDialogsTest)
#include "category_recoding_dialogs_widget_test.moc"
