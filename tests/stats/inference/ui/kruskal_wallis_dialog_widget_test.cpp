// The Kruskal-Wallis dialog: its design, the pages the comparison choice shows, the
// presentation that numbers the treatments, the options it collects and the partition label.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/inference/ui/kruskal_wallis_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::kruskal_wallis_dialog_widget_test {

namespace {

// Works the Kruskal-Wallis dialog through its radio groups and checks the pages, boxes and options
// that follow. The comparison choice leads: it decides which extra page is present and current,
// and the groups on that page then set the details. Opciones returns a snapshot, so it is called
// again after each round of clicks. Showing the dialog resets the comparison choice, which is why
// the tests make their choices after show.
void Clic(GrupoDeRadio* grupo, int item) { grupo->findChildren<QRadioButton*>().at(item)->click(); }

}  // namespace

class KruskalWallisDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The defaults are read without showing the dialog, so they come from its construction.
  void theDesignAndTheOperator() {
    TKruskalWallisDialog d;
    QCOMPARE(d.windowTitle(), QString("Prueba de Kruskal Wallis"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Prueba de Kruskal Wallis"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("KruskalWallis"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("kruskal"));
    QCOMPARE(QString::fromStdString(m.getXlabel()), QString("Criterios de clasificación"));
    const TOpcionesKruskalWallis o = d.Opciones();
    QVERIFY(o.cbDE && o.cbU && o.cbp && o.cbMediana && o.cbN && o.cbMedia);
    QVERIFY(!o.cbC && !o.cbgl && !o.cbranks && !o.cbnt);
    QVERIFY(o.soloSiSignificativa);
    // Two levels with different units: this one is a whole percentage, limited to 1 to 50 by its
    // spin box, while `nivel` below is a fraction, 0.05.
    QCOMPARE(o.nivelParaMostrar, 5);
    QCOMPARE(d.seNivelParaMostrarComparaciones->minimum(), 1);
    QCOMPARE(d.seNivelParaMostrarComparaciones->maximum(), 50);
    QVERIFY(o.presentacion == PresentacionParesKW::Lista);
    QCOMPARE(o.nivel, 0.05);
    QCOMPARE(d.cbU->toolTip(),
             QString("Estadístico  de Kruskal-Wallis (no corregido por empates)"));
    QCOMPARE(d.cbNivelParaMostrarComparaciones->text(),
             QString("Mostrar si la prueba global es significativa a nivel del        %"));
  }

  // One dialog goes through all the choices in turn, so each block also checks that the traces of
  // the previous one are gone.
  void theComparisonChoiceShowsItsPage() {
    prueba::UiDePrueba ui;
    TKruskalWallisDialog d;
    QTabWidget* paginas = d.PageControl1;
    // Asks for the tab and not for the page widget, because a page that is not the current one is
    // hidden even when its tab is present.
    const auto visible = [&](QWidget* w) { return paginas->isTabVisible(paginas->indexOf(w)); };
    d.show();
    QCOMPARE(d.Label4->text(), QString("Ninguna"));
    QCOMPARE(d.RbComparaciones->ItemIndex(), 0);
    QVERIFY(!visible(d.TabCompMultiples) && !visible(d.TabContrastes));
    QVERIFY(!d.cbnt->isVisible());

    Clic(d.RbComparaciones, 1);
    QVERIFY(visible(d.TabCompMultiples) && !visible(d.TabContrastes));
    QCOMPARE(paginas->currentWidget(), d.TabCompMultiples);
    // The list is the design's presentation: its groups enabled, the matrix's not.
    QVERIFY(d.rgPLMostrar->isEnabled() && d.rgplnivel->isEnabled());
    QVERIFY(!d.rgparesDiagonalinferior->isEnabled());
    QVERIFY(!d.cbnt->isChecked());
    // Going to the matrix exchanges the enabled groups and ticks `cbnt` without a click on it;
    // going back to the list unticks it again.
    Clic(d.rgParesPresentacion, 0);
    QVERIFY(!d.rgPLMostrar->isEnabled() && d.rgParesDiagonalSuperior->isEnabled());
    QVERIFY(d.cbnt->isChecked());
    // Items count from 0: the fourth choice below the diagonal is the difference of medians, the
    // second above it the significance.
    Clic(d.rgparesDiagonalinferior, 3);
    Clic(d.rgParesDiagonalSuperior, 1);
    TOpcionesKruskalWallis o = d.Opciones();
    QVERIFY(o.comparaciones == ComparacionesKW::DeAPares && o.cbnt);
    QVERIFY(o.presentacion == PresentacionParesKW::Matricial);
    QVERIFY(o.inferior == DiagonalInferiorKW::DifMedianas);
    QVERIFY(o.superior == DiagonalSuperiorKW::Significacion);
    Clic(d.rgParesPresentacion, 1);
    Clic(d.rgPLMostrar, 2);
    // The third level of the list is 0.01, in place of the initial 0.05.
    Clic(d.rgplnivel, 2);
    o = d.Opciones();
    QVERIFY(!o.cbnt && o.mostrarEnLista == MostrarEnListaKW::Medianas);
    QCOMPARE(o.nivel, 0.01);

    Clic(d.RbComparaciones, 2);
    QVERIFY(!visible(d.TabCompMultiples) && visible(d.TabContrastes));
    QCOMPARE(paginas->currentWidget(), d.TabContrastes);
    QVERIFY(d.gbcontrastes->isVisible());
    // Entering the contrasts ticks these four boxes, and choosing no comparisons unticks them
    // again, as checked further down for the first and last.
    for (QCheckBox* c : {d.cbContraste, d.cbVarContraste, d.cbcoeficientes, d.cbpcontraste})
      QVERIFY(c->isChecked());
    // Each line is one contrast, so two lines give two entries. The second, whose coefficients add
    // up to 2, is collected as well.
    d.Mcoeficientes->setPlainText("1 -1\n2 0");
    o = d.Opciones();
    QVERIFY(o.comparaciones == ComparacionesKW::Contrastes);
    QCOMPARE(o.contrastes.size(), std::size_t{2});

    Clic(d.RbComparaciones, 0);
    QVERIFY(!visible(d.TabCompMultiples) && !visible(d.TabContrastes));
    QVERIFY(!d.gbcontrastes->isVisible());
    QVERIFY(!d.cbContraste->isChecked() && !d.cbpcontraste->isChecked());

    // Showing the dialog again starts from the first page without comparisons.
    Clic(d.RbComparaciones, 1);
    d.hide();
    d.show();
    QCOMPARE(d.RbComparaciones->ItemIndex(), 0);
    QCOMPARE(paginas->currentWidget(), d.TabGeneral);
    QVERIFY(!visible(d.TabCompMultiples));
  }

  void theLabelShowsTheActivePartition() {
    TKruskalWallisDialog d;
    // The criterion and its active key are set before show. The label gives the key, "Norte", and
    // not the criterion "Sitio"; without a partition it reads "Ninguna", as in the previous test.
    d.Metodo->ListaB.Add("Sitio");
    d.Metodo->GrabarClaveActiva("Norte");
    d.show();
    QCOMPARE(d.Label3->text(), QString("Partición activa:"));
    QCOMPARE(d.Label4->text(), QString("Norte"));
  }

  void withoutContrastsAceptarCloses() {
    prueba::UiDePrueba ui;
    TKruskalWallisDialog d;
    d.show();
    // Set first so that Accepted must come from the handler, which is called directly instead of
    // through a click on the button.
    d.setResult(QDialog::Rejected);
    d.OKBtnClick();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::kruskal_wallis_dialog_widget_test

// Registers the class from outside its namespace; the .moc include that follows supplies the
// meta-object code for a Q_OBJECT class defined in a .cpp.
CORVANA_WIDGET_TEST(corvana::kruskal_wallis_dialog_widget_test::KruskalWallisDialogTest)
#include "kruskal_wallis_dialog_widget_test.moc"
