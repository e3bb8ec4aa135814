// The dialogs of the two-group tests: the t test's label that follows the homogeneity
// level, its level box shown with its check box, its layout kept in the preference, packed
// dates drawn as dates in the lists, and the F test's checks before "Aceptar" closes it.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyledItemDelegate>

#include "analysis/analysis_operator.h"
#include "core/services/date_helpers.h"
#include "core/services/preferences.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/comparison_controls_qt.h"
#include "stats/inference/ui/independent_t_test_dialog.h"
#include "stats/inference/ui/variance_f_test_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::two_sample_dialogs_widget_test {

// The preferences are shared by the whole program, so the test that writes them empties them
// before and after; the dialogs themselves belong to each slot.
class TwoSampleDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theTTestDialog() {
    prueba::UiDePrueba ui;
    // A layout stored earlier would be read by the new dialog, so the test starts with no
    // preferences.
    preferencias.clear();
    TTestTMuestrasIndependientesDialog d;
    QCOMPARE(d.Label1->text(),
             QString("Usar la corrección de Satterthwaite si las varianzas no son homogéneas "
                     "para un nivel de significación del 5%"));
    d.seNivelParaPruebadeHomocedasticidad->setValue(10);
    // Only the end of the caption is compared, since the level is the part that changes with the
    // spin.
    QVERIFY(d.Label1->text().endsWith("del 10%"));
    QCOMPARE(d.seNivelParaPruebadeHomocedasticidad->maximum(), 50);
    QCOMPARE(d.SpinEdit1->minimum(), 55);
    QCOMPARE(d.SpinEdit1->maximum(), 99);
    // From here isVisible is asked, and it is false for any child of a dialog that has not been
    // shown.
    d.show();
    QVERIFY(d.SpinEdit1->isVisible());
    // The box starts checked, so one click turns the interval off and must hide its level.
    d.cbIntervalo->click();
    QVERIFY(!d.SpinEdit1->isVisible());
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("PruebaT MI"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("pruebat"));
    QVERIFY(m.OpcionesSelector == TopcionesSelector{});

    // "Vertical" is stored at once and read back by the next dialog.
    d.rgPresentacion->findChildren<QRadioButton*>().at(1)->click();
    // Read while the first dialog is still open and not accepted: the click alone has stored the
    // choice, the second button being item 1.
    QCOMPARE(BuscarEnListaparametros(preferencias, "prf_Prueba_T_Indep_presentacion").Entero, 1);
    TTestTMuestrasIndependientesDialog otro;
    QCOMPARE(otro.rgPresentacion->ItemIndex(), 1);
    QVERIFY(otro.Opciones().presentacion == TPresentacionPruebaT::Vertical);
    // Leaves no stored layout behind for whatever runs next in the same program.
    preferencias.clear();
  }

  void listsDrawPackedDatesAsDates() {
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TTestTMuestrasIndependientesDialog d;
    // A packed date with more text behind it, so the conversion is tried on a longer name and not
    // on a bare date.
    const std::string nombre = EmpaquetarFecha(45000.0) + ":x";
    auto* delegado = qobject_cast<QStyledItemDelegate*>(d.controles->lbGrupos->itemDelegate());
    // The cast gives null when the list has a delegate of another kind; the test must stop here
    // before using it. Asking the delegate for its text checks what is drawn without painting
    // anything.
    QVERIFY(delegado);
    QCOMPARE(delegado->displayText(QString::fromStdString(nombre), QLocale()),
             QString::fromStdString(FechaEmpaquetada2Fecha(nombre)));
    // The comparison above would also hold if both sides returned the packed text unchanged, so
    // the absence of this character is asked for separately.
    QVERIFY(!delegado->displayText(QString::fromStdString(nombre), QLocale()).contains(u'\u00FF'));
    QVERIFY(d.controles->lbOmitidos->selectionMode() == QAbstractItemView::ExtendedSelection);
  }

  void theFTestChecksBeforeClosing() {
    prueba::UiDePrueba ui;
    TFComparacionDosVarianzasDialog d;
    QCOMPARE(d.GroupBox1->title(), QString("Grupos"));
    QCOMPARE(d.StaticText1->text(), QString("Grupos omitidos"));
    QListWidget* grupos = d.controles->lbGrupos;
    d.show();
    // Presses the button's handler directly and tells whether the dialog accepted. The result is
    // set to Rejected first, because an acceptance from an earlier call would otherwise still be
    // there after a refusal.
    const auto aceptar = [&] {
      d.setResult(QDialog::Rejected);
      d.OKBtnClick();
      return d.result() == QDialog::Accepted;
    };
    // The list is filled by hand. One group is refused and the second, added below, is enough.
    grupos->addItem("A");
    QVERIFY(!aceptar());
    QCOMPARE(QString::fromStdString(ui.ui.Textos().back()),
             QString("La variable de clasificación debe identificar al menos dos grupos para "
                     "la comparación"));
    grupos->addItem("B");
    QVERIFY(aceptar());
    d.controles->FijarComparaciones(TComparaciones::SeleccionVsRestantes);
    // This comparison needs a group on each side. With A and B both selected nobody is left as the
    // rest; with none selected, further down, there is no selection to compare.
    grupos->selectAll();
    QVERIFY(!aceptar());
    QCOMPARE(QString::fromStdString(ui.ui.Textos().back()),
             QString("Al seleccionar, comparar \"Selección vs el resto\" debe haber al menos un "
                     "ítem de la lista Grupos, NO seleccionado"));
    grupos->clearSelection();
    QVERIFY(!aceptar());
    QCOMPARE(QString::fromStdString(ui.ui.Textos().back()),
             QString("Al seleccionar, comparar \"Selección vs el resto\" debe haber al menos un "
                     "ítem de la lista Grupos, seleccionado"));
    // A selected and B not: the smallest choice that satisfies both conditions.
    grupos->item(0)->setSelected(true);
    QVERIFY(aceptar());
    // Three refusals, three messages: the accepted calls added none.
    QCOMPARE(ui.ui.Textos().size(), std::size_t{3});
  }
};

}  // namespace corvana::two_sample_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::two_sample_dialogs_widget_test::TwoSampleDialogsTest)
#include "two_sample_dialogs_widget_test.moc"
