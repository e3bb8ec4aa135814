// The type-change question: no caption, its texts and initial answer, and the data window's
// type change with it: three category columns made real with "Mismo criterio..." checked
// ask once, and Cancel stops the command.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/ui/radio_group.h"
#include "data/window/type_change.h"
#include "datamgmt/ui/data_management_registration.h"
#include "datamgmt/ui/type_change_dialog.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::type_change_dialog_widget_test {

// Checks the type-change question on its own and then as CambiarTipoDato raises it. The second
// test registers the data tools, selects three category columns and lets a responder answer the
// dialog while the command waits on it. The column types and first values then show whether the
// answer reached the table.
constexpr int kReal = 2;

class TypeChangeDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void textsAndInitialAnswer() {
    TFMensajeCambioTipoDatosDialog d;
    QVERIFY(d.windowTitle().isEmpty());
    QCOMPARE(d.Label1->text(),
             QString("Ud. quiere transformar una variable categórica en numérica"));
    QCOMPARE(d.rgTransformacion->title(),
             QString("Seleccione el criterio de asignación de valores numéricos"));
    QStringList items;
    for (QRadioButton* b : d.rgTransformacion->findChildren<QRadioButton*>()) items << b->text();
    QCOMPARE(items, (QStringList{"Asignar números consecutivos comenzando con 0",
                                 "Asignar números consecutivos comenzando con 1",
                                 "Transformar las categorías con símbolos númericos a números"}));
    QCOMPARE(d.rgTransformacion->ItemIndex(), 2);
    QCOMPARE(d.cbMismoCriterio->text(),
             QString("Mismo criterio para todas las variables categóricas seleccionadas"));
    QVERIFY(d.cbMismoCriterio->isChecked());
    QCOMPARE(d.btOk->text(), QString("Aceptar"));
    QCOMPARE(d.btCancel->text(), QString("Cancelar"));
  }

  // Asked once for three columns, the chosen mode applied to all; Cancel changes nothing.
  void askedOnceOrCancelled() {
    prueba::UiDePrueba ui;
    // Must come before CambiarTipoDato, which gets its question through this registration.
    RegistrarGestionDeDatos();
    for (const bool aceptar : {true, false}) {
      // A new table for each answer, so the accepted change cannot show up in the cancelled round.
      prueba::TablaDePrueba t(3, 2);
      for (int j = 1; j <= 3; ++j) prueba::LlenarColumna(*t, j, tdCategoria, {"a", "b"});
      t->Setselection({1, 1, 3, 1});
      // Set up before the command, which blocks until the dialog is answered; corridas counts how
      // often that happened.
      prueba::AlMostrarse<TFMensajeCambioTipoDatosDialog> responder(
          [aceptar](TFMensajeCambioTipoDatosDialog& d) {
            // Differs from the initial index 2, so the result shows that the choice made here was
            // used.
            d.rgTransformacion->SetItemIndex(1);
            (aceptar ? d.btOk : d.btCancel)->click();
          });
      CambiarTipoDato(*t, kReal, {});
      // One showing in both rounds: Cancel must not lead to a second question for the next column.
      QCOMPARE(responder.corridas, 1);
      for (int j = 1; j <= 3; ++j) {
        // Numbering from 1 turns "a", the first category, into "1"; numbering from 0 would give
        // "0". After Cancel each column keeps its type and its "a".
        QCOMPARE(t->LeerTipoDato(j), aceptar ? tdReal : tdCategoria);
        QCOMPARE(QString::fromStdString(prueba::Columna(*t, j)[0]),
                 aceptar ? QString("1") : QString("a"));
      }
    }
    // The registry is global, so it is emptied to keep the tools from reaching later tests.
    RegistroDeGestion() = {};
  }
};

}  // namespace corvana::type_change_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::type_change_dialog_widget_test::TypeChangeDialogTest)
#include "type_change_dialog_widget_test.moc"
