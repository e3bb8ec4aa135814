// The options form of cluster sampling: its controls as created, the checks of "Aceptar",
// the operator it configures, and its modal showing on a run's first call only.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/sampling/ui/cluster_sampling_dialog.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "tests/stats/sampling/ui/sampling_form_checks.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::cluster_sampling_dialog_widget_test {

namespace {

// Works the cluster sampling form through its real widgets, then reads back their texts, the
// focus, the dialog's result and the operator's state. Each slot declares the recording interface
// before the dialog, so the double is in place while the form is built and outlives it. Radio
// buttons are addressed by their position among the group's children, which makes the order of the
// items part of what is tested. Clicks of "Aceptar" and the operator's set-up go through helpers
// shared with the other sampling forms.
QList<QRadioButton*> Botones(QGroupBox* grupo) { return grupo->findChildren<QRadioButton*>(); }

const std::string NoM = "El número de conglomerados en la población no es un número";
const std::string NoTamanio = "El tramaño promedio de los conglomerados no es un número";
const std::string NoCriterio =
    "El criterio numérico para dicotimizar la respuesta no es un número";

}  // namespace

// Qt Test runs each private slot as a test of its own, so a new slot needs no registration. Since
// Q_OBJECT stands in a .cpp file, the .moc include at the end is required.
class ClusterSamplingDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAsCreated() {
    prueba::UiDePrueba ui;
    TMConglomeradosDialog d;
    TPanelDeEstimacion& p = *d.Panel;
    QCOMPARE(d.windowTitle(), QString("Muetreo por conglomerados"));
    QCOMPARE(d.lbConglomerados->text(), QString("Número de conglomerados en la  población (M)"));
    QCOMPARE(d.EdConglomerados->toolTip(), QString("Si no se especifica se asume infinito"));
    QCOMPARE(d.lbTamanioPromedio->text(), QString("Tamaño promedio de los conglomerados (Ñ)"));
    QVERIFY(d.EdConglomerados->text().isEmpty());
    QVERIFY(d.EdTamanioPromedio->text().isEmpty());
    // Both edits are on the first page, which their checks bring to the front.
    QVERIFY(p.TabCaracteristicas->isAncestorOf(d.EdConglomerados));
    QVERIFY(p.TabCaracteristicas->isAncestorOf(d.EdTamanioPromedio));
    QVERIFY(!p.PageControl1->isTabEnabled(1));
    QStringList rotulos;
    for (QCheckBox* c : {p.cbErrorEstandar, p.cbIntervalo, p.cbCoeficienteDeVariacion,
                         p.cbVarianzaRelativa}) {
      QVERIFY(c->isChecked());
      rotulos << c->text();
    }
    QCOMPARE(rotulos, (QStringList{"Error estándar la estimación", "Intervalo de confianza",
                                   "Coeficiente de variación la estimación",
                                   "Varianza relativa"}));
    QCOMPARE(p.SpinConfianza->minimum(), 55);
    QCOMPARE(p.SpinConfianza->maximum(), 99);
    QCOMPARE(p.SpinConfianza->value(), 95);
    // No population size to check: a total stays chosen.
    Botones(p.rgCaracteristicas)[1]->click();
    QVERIFY(Botones(p.rgCaracteristicas)[1]->isChecked());
    QVERIFY(ui.ui.mensajes.empty());
  }

  // The three checks in one click, each failing one with its box, its page and its focus;
  // an empty M is refused (no infinite default).
  void acceptChecks() {
    // A criterion below 8 leaves the characteristic and threshold untouched, empty messages mean
    // the form must be accepted, and a null focus name skips the focus check. The page is compared
    // only for refused rows.
    struct Caso {
      const char* que;
      QString M, tamanio;
      int criterio;
      QString umbral;
      std::vector<std::string> mensajes;
      const char* foco;
      int pagina;
    };
    // In the last row the three boxes come in the order M, mean size, threshold, and the focus
    // ends on the last failing edit, EdUmbral on page 1. The second row passes "5,5" and "2,5"
    // although the decimal separator is set to a point.
    const QList<Caso> casos{
        {"all good", "30", "5", 0, "", {}, nullptr, 0},
        {"whole M only at the run", "30.5", "5,5", 9, "2,5", {}, nullptr, 0},
        {"empty M", "", "5", 0, "", {NoM}, "EdConglomerados", 0},
        {"mean size no number", "30", "cinco", 0, "", {NoTamanio}, "EdTamanioPromedio", 0},
        {"threshold no number", "30", "5", 8, "x", {NoCriterio}, "EdUmbral", 1},
        {"all three", "M", "", 10, "", {NoM, NoTamanio, NoCriterio}, "EdUmbral", 1},
    };
    for (const Caso& c : casos) {
      // Built anew for every row: Aceptar compares the complete list of messages, so boxes left
      // from an earlier row would fail the next one.
      prueba::UiDePrueba ui;
      prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
      TMConglomeradosDialog d;
      TPanelDeEstimacion& p = *d.Panel;
      d.EdConglomerados->setText(c.M);
      d.EdTamanioPromedio->setText(c.tamanio);
      // The helper goes back to page 0 after typing the threshold, so finding page 1 in front
      // afterwards proves that the failed check moved it there.
      if (c.criterio >= 8) prueba::ElegirUmbral(p, c.criterio, c.umbral);
      prueba::Aceptar(d, ui.ui, c.mensajes);
      const bool aceptado = c.mensajes.empty();
      // The dialog's focusWidget() gives the child that last received the focus within it, so the
      // test does not depend on the window being active on the desktop.
      if (c.foco) QCOMPARE(d.focusWidget()->objectName(), QString(c.foco));
      if (!aceptado) QCOMPARE(p.PageControl1->currentIndex(), c.pagina);
    }
  }

  void operatorIsConfiguredForTheAnalysis() {
    prueba::UiDePrueba ui;
    TMConglomeradosDialog d;
    // The expected values are matched by position: title, short name, help topic, selector
    // options, then the Y, X and F captions.
    prueba::VerificarOperador(
        d, *d.Metodo,
        {"Muestreo por conglomerados", "MCONG", "mconglo", TopcionesSelector{TOpSel::Foptativas},
         "Características muestreadas", "Conglomerados", "Frecuencia (solo una)"});
  }


  // The form shows on a run's first call only; cancelling it ends the run.
  void showsModallyOnTheFirstCallOfARun() {
    prueba::UiDePrueba ui;
    TMConglomeradosDialog d;
    TOperGen& op = *d.Metodo;
    op.AlgoritmoEjecutado = false;
    // Queued before the call because the modal form blocks inside MetodoAlgoritmo; the click is
    // delivered once the form's own event loop runs.
    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>("CancelBtn")->click(); });
    d.MetodoAlgoritmo(op);
    QCOMPARE(op.Estado, 1);
  }
};

}  // namespace corvana::cluster_sampling_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::cluster_sampling_dialog_widget_test::ClusterSamplingDialogTest)
#include "cluster_sampling_dialog_widget_test.moc"
