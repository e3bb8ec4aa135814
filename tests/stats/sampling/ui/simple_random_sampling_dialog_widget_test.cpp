// The options form of simple random sampling: its controls as created, the form logic of
// the characteristic and the dichotomizing items, the operator it configures, and its
// modal showing on a run's first call only.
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
#include "stats/sampling/ui/estimation_options_panel.h"
#include "stats/sampling/ui/simple_random_sampling_dialog.h"
#include "tests/stats/sampling/ui/sampling_form_checks.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::simple_random_sampling_dialog_widget_test {

namespace {

// Works the simple random sampling form by clicking its radio buttons and typing in its edits,
// then compares what the widgets show with what Opciones() returns. Message boxes are recorded in
// the interface double, which each slot declares before the dialog so that it outlives the form.
// The position of a radio button doubles as the number of the characteristic or criterion in the
// options, so reordering the items changes the meaning of the indexes used here.
QList<QRadioButton*> Botones(QGroupBox* grupo) { return grupo->findChildren<QRadioButton*>(); }

// Captions in child order, so comparing the list checks the order of the items as well as their
// wording.
QStringList Items(QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : Botones(grupo)) r << b->text();
  return r;
}

const QString SinTotales =
    "El tamaño poblacional no esta bien especificado. No se podrán estimar totales para "
    "muestras de tamaño infinito";

}  // namespace

class SimpleRandomSamplingDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAsCreated() {
    prueba::UiDePrueba ui;
    TMASdialog d;
    TPanelDeEstimacion& p = *d.Panel;
    QCOMPARE(d.windowTitle(), QString("Muestreo aleatorio simple"));
    QCOMPARE(d.lbTamPoblacional->text(), QString("Ingrese tamaño poblacional"));
    QCOMPARE(d.EdTamPoblacional->text(), QString("Infinito"));
    QCOMPARE(d.EdTamPoblacional->toolTip(), QString("Si no se especifica se asume infinito"));
    QCOMPARE(p.PageControl1->count(), 2);
    QCOMPARE(p.PageControl1->tabText(0), QString("Características continuas"));
    QCOMPARE(p.PageControl1->tabText(1), QString("Dicotomizar por.."));
    QVERIFY(!p.PageControl1->isTabEnabled(1));
    QCOMPARE(p.rgCaracteristicas->title(), QString("Características poblacionales a estimar"));
    QCOMPARE(Items(p.rgCaracteristicas),
             (QStringList{"Media", "Total", "Proporción de éxitos", "Total éxitos"}));
    QVERIFY(Botones(p.rgCaracteristicas)[0]->isChecked());
    QCOMPARE(p.rgDicotomizar->title(), QString("Se consideran éxito los valores :"));
    QCOMPARE(Items(p.rgDicotomizar),
             (QStringList{"mayores que la media", "mayores o iguales que la media",
                          "menores que la media", "menores o iguales que la media",
                          "mayores que la mediana", "mayores o iguales que la mediana",
                          "menores que la mediana", "menores o iguales que la mediana",
                          "mayores que ...", "mayores o iguales que ...", "menores que ...",
                          "menores o iguales que ..."}));
    QVERIFY(Botones(p.rgDicotomizar)[0]->isChecked());
    // The dialog has not been shown here, so isVisible() would be false for every child;
    // isHidden() tells whether the edit itself was hidden.
    QVERIFY(p.EdUmbral->isHidden());
    const QList<QCheckBox*> casillas{p.cbErrorEstandar, p.cbIntervalo,
                                     p.cbCoeficienteDeVariacion, p.cbVarianzaRelativa};
    QStringList rotulos;
    for (QCheckBox* c : casillas) {
      QVERIFY(c->isChecked());
      rotulos << c->text();
    }
    QCOMPARE(rotulos, (QStringList{"Error estándar de la estimación",
                                   "Intervalo de confianza para el parámetro poblacional",
                                   "Coeficiente de variación de la estimación",
                                   "Varianza relativa"}));
    QCOMPARE(p.SpinConfianza->minimum(), 55);
    QCOMPARE(p.SpinConfianza->maximum(), 99);
    QCOMPARE(p.SpinConfianza->value(), 95);
    // Read from untouched controls, the options carry the population size as the text of the edit,
    // "Infinito", not as a number.
    const TOpcionesMAS o = d.Opciones();
    QCOMPARE(o.tamanioPoblacional, std::string("Infinito"));
    QCOMPARE(o.estimacion.caracteristica, TCaracteristica::Media);
    QCOMPARE(o.estimacion.confianza, 95);
  }

  // A total needs a population size that is a number: without one the box is shown and the
  // choice falls back. The dichotomizing page follows the two success items.
  void characteristicChoice() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TMASdialog d;
    TPanelDeEstimacion& p = *d.Panel;
    const QList<QRadioButton*> items = Botones(p.rgCaracteristicas);
    // The item clicked, the item that must be checked afterwards, and whether a box is expected.
    struct Caso {
      QString poblacion;
      int item;
      int queda;
      bool aviso;
    };
    // A refused total falls back to the item just before it: 1 (total) to 0 (mean), 3 (total of
    // successes) to 2 (proportion). The rows share one dialog and each starts from the item the
    // previous one left checked, so every click here is a real change; keep that in mind when
    // adding or moving rows.
    const QList<Caso> casos{{"Infinito", 1, 0, true}, {"Infinito", 3, 2, true},
                            {"1,5x", 1, 0, true},     {"60", 1, 1, false},
                            {"60", 3, 3, false},      {"Infinito", 2, 2, false},
                            {"Infinito", 0, 0, false}};
    for (const Caso& c : casos) {
      d.EdTamPoblacional->setText(c.poblacion);
      // Cleared after the size is typed and before the click, so only boxes raised by the click
      // are counted.
      ui.ui.mensajes.clear();
      items[c.item]->click();
      QCOMPARE(ui.ui.Textos().size(), std::size_t{c.aviso ? 1u : 0u});
      // The size comparison above returns from the slot when it fails, so the first message is
      // read only when there is one.
      if (c.aviso) QCOMPARE(QString::fromStdString(ui.ui.Textos()[0]), SinTotales);
      QVERIFY(items[c.queda]->isChecked());
      // Items 2 and 3 are the success characteristics; choosing one must enable the dichotomizing
      // page and also bring it to the front.
      const bool exitos = c.queda >= 2;
      QCOMPARE(p.PageControl1->isTabEnabled(1), exitos);
      if (exitos) QCOMPARE(p.PageControl1->currentIndex(), 1);
      // The cast relies on the enumeration's values following the order of the radio buttons.
      QCOMPARE(static_cast<int>(d.Opciones().estimacion.caracteristica), c.queda);
    }
  }

  void thresholdEditShowsForTypedItemsOnly() {
    prueba::UiDePrueba ui;
    TMASdialog d;
    // Needed for the isVisible() checks below, which hold only when the edit and all its ancestors
    // are shown.
    d.show();
    TPanelDeEstimacion& p = *d.Panel;
    // A success item comes first because it brings the dichotomizing page to the front; on a page
    // that is not current the edit would never count as visible.
    Botones(p.rgCaracteristicas)[2]->click();
    const QList<QRadioButton*> items = Botones(p.rgDicotomizar);
    // The order makes the edit appear, disappear and appear again: 8 shows it, 3 hides it, 9 to 11
    // keep it shown, 7 hides it. Items 7 and 8 are the two sides of the limit.
    for (int i : {8, 3, 9, 10, 11, 7, 0}) {
      items[i]->click();
      QCOMPARE(p.EdUmbral->isVisible(), i >= 8);
      QCOMPARE(d.Opciones().estimacion.criterioDeExito, i);
    }
    // Item 0 was clicked last, so the edit is hidden now; its text still reaches the options
    // exactly as typed, comma included.
    p.EdUmbral->setText("2,5");
    QCOMPARE(d.Opciones().estimacion.umbral, std::string("2,5"));
  }

  void operatorIsConfiguredForTheAnalysis() {
    prueba::UiDePrueba ui;
    TMASdialog d;
    prueba::VerificarOperador(
        d, *d.Metodo,
        {"Muestreo aleatorio simple", "MAS", "Msimple",
         TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas}, "Caracteristicas muestreadas",
         "Subdominio (opcional)", "Frecuencia (solo una)"});
  }


  // The form shows on a run's first call only; cancelling it ends the run.
  void showsModallyOnTheFirstCallOfARun() {
    prueba::UiDePrueba ui;
    TMASdialog d;
    TOperGen& op = *d.Metodo;
    op.AlgoritmoEjecutado = false;
    // Must be queued before the call, which does not return while the modal form is open. Passing
    // the dialog as context drops the pending call if the dialog is destroyed first.
    QTimer::singleShot(0, &d, [&] { d.reject(); });
    d.MetodoAlgoritmo(op);
    QCOMPARE(op.Estado, 1);
  }
};

}  // namespace corvana::simple_random_sampling_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::simple_random_sampling_dialog_widget_test::SimpleRandomSamplingDialogTest)
#include "simple_random_sampling_dialog_widget_test.moc"
