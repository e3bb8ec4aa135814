// The separator dialog of text exports: captions, items and initial states, the controls
// that show and hide each other, and exports through it: Cancel writes nothing, OK writes
// with the chosen options.
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>

#include "data/table/grilla.h"
#include "data/ui/separator_dialog.h"
#include "data/ui/text_tables_qt.h"
#include "data/window/table_formats.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/scratch_environment.h"
#include "tests/support/widget_tests.h"

namespace corvana::separator_dialog_widget_test {

namespace {

using Mostrado = prueba::AlMostrarse<TFormSeparador>;

}  // namespace

// The first two tests work on a TFormSeparador they build themselves and never show. The last goes
// through FormatosRegistrados().GuardarTablaTXT, which opens its own modal dialog. There a
// Mostrado has to exist before the call, because its lambda does the clicking while the call
// waits.
class SeparatorDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function, failed ones included. The installed form and the
  // registered formats outlive a test, so emptying them keeps the export test's registration from
  // reaching another.
  void cleanup() {
    InstalarFormSeparador({});
    FormatosRegistrados() = {};
  }

  void hasItsCaptionsItemsAndInitialStates() {
    TFormSeparador d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Opciones"));
    QCOMPARE(d.RadioGroup1->title(), QStringLiteral("Seleccione el separador"));
    const QStringList items = {"Tabulador", "Punto y coma(;)", "Coma(,)", "Espacio( )", "Otro"};
    // The ids in Items match the item indexes 0 to 4. The other tests click by these numbers: 1 is
    // the semicolon, 3 the space, 4 the free text in EOtro.
    for (int k = 0; k < items.size(); ++k) QCOMPARE(d.Items->button(k)->text(), items[k]);
    QCOMPARE(d.ItemIndex(), 0);
    // The dialog is not shown, so isVisible would be false for each control; isVisibleTo(&d) tells
    // whether the control would appear once its parent does.
    QVERIFY(!d.EOtro->isVisibleTo(&d));
    QVERIFY(d.EOtro->text().isEmpty());
    QCOMPARE(d.CBConNombres->text(), QStringLiteral("Guardar nombres de columnas"));
    QVERIFY(d.CBConNombres->isChecked());
    QCOMPARE(d.cbSubtituirValorFaltantePor->text(),
             QStringLiteral("Substituir valores faltantes por"));
    QVERIFY(!d.cbSubtituirValorFaltantePor->isChecked());
    QCOMPARE(d.EdValorFaltante->text(), QStringLiteral("."));
    QVERIFY(!d.EdValorFaltante->isVisibleTo(&d));
    QCOMPARE(d.cbIncluirColumnasOcultas->text(), QStringLiteral("Incluir columnas ocultas"));
    QVERIFY(!d.cbIncluirColumnasOcultas->isChecked());
    QCOMPARE(d.OKBtn->text(), QStringLiteral("Aceptar"));
    QCOMPARE(d.CancelBtn->text(), QStringLiteral("Cancelar"));
    QVERIFY(d.findChild<QPushButton*>("OKBtn") && d.findChild<QPushButton*>("CancelBtn"));

    const OpcionesDeExportacionDeTexto o = d.Opciones();
    QCOMPARE(o.separador, std::string("\t"));
    // The missing-value text is handed over even though its check box is off and its edit is
    // hidden.
    QCOMPARE(o.EdValorFaltante, std::string("."));
    QVERIFY(o.CBConNombres && !o.cbIncluirColumnasOcultas);
  }

  void showsTheOtherSeparatorAndTheMissingValueTextWhenChosen() {
    TFormSeparador d;
    // click() also emits clicked, as a user's press does; setChecked would emit only toggled.
    d.Items->button(4)->click();
    QVERIFY(d.EOtro->isVisibleTo(&d));
    // A separator of several characters is passed on whole.
    d.EOtro->setText("||");
    QCOMPARE(d.Opciones().separador, std::string("||"));
    d.Items->button(1)->click();
    QVERIFY(!d.EOtro->isVisibleTo(&d));
    QCOMPARE(d.Opciones().separador, std::string(";"));
    d.Items->button(3)->click();
    QCOMPARE(d.Opciones().separador, std::string(" "));

    d.cbSubtituirValorFaltantePor->click();
    QVERIFY(d.EdValorFaltante->isVisibleTo(&d));
    d.cbIncluirColumnasOcultas->click();  // runs the same handler: the text stays shown
    QVERIFY(d.EdValorFaltante->isVisibleTo(&d));
    d.cbSubtituirValorFaltantePor->click();
    QVERIFY(!d.EdValorFaltante->isVisibleTo(&d));
    QVERIFY(d.Opciones().cbIncluirColumnasOcultas);
  }

  void exportsThroughTheDialogAndItsCancelWritesNothing() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    prueba::CarpetasDePrueba carpetas;
    RegistrarTablasDeTexto();
    // Two columns and one row, of which only the first cell gets a value, so the export also has a
    // missing cell to write.
    prueba::TablaDePrueba t(2, 1);
    t->GrabarEtiqueta(1, "A");
    t->GrabarEtiqueta(2, "B");
    t->grabarceldadirecta(Row{1}, Col{1}, "1");
    // Clears the edited mark after the table is filled, so the last check shows that exporting
    // does not set it again.
    t->SetEditada(false);
    const std::string archivo = carpetas.Ruta("t.txt");

    Mostrado cancelar([](TFormSeparador& d) { d.CancelBtn->click(); });
    QVERIFY(!FormatosRegistrados().GuardarTablaTXT(*t, archivo));
    // Without this count, a false result could also come from an export that never opened the
    // dialog.
    QCOMPARE(cancelar.corridas, 1);
    QVERIFY(!QFile::exists(QString::fromStdString(archivo)));
    QVERIFY(ui.ui.mensajes.empty());

    Mostrado ok([](TFormSeparador& d) {
      d.Items->button(4)->click();
      d.EOtro->setText("||");
      d.OKBtn->click();
    });
    QVERIFY(FormatosRegistrados().GuardarTablaTXT(*t, archivo));
    // The heading row comes first, then the data row: "1", the separator, and "." for the empty
    // cell, although the lambda never ticks the substitution box.
    QCOMPARE(prueba::CarpetasDePrueba::Leer(archivo), std::string("A||B\r\n1||.\r\n"));
    QCOMPARE(ui.ui.Textos(),
             (std::vector<std::string>{"Final de exportación de tabla como texto"}));
    QVERIFY(!t->FEditada);
  }
};

}  // namespace corvana::separator_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::separator_dialog_widget_test::SeparatorDialogTest)
#include "separator_dialog_widget_test.moc"
