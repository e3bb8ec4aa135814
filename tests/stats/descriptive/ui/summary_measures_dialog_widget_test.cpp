// The options dialog of summary measures: its boxes, groups and hints, the two selection
// buttons, the operator it configures, and its modal showing on a run's first call only.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "analysis/analysis_operator.h"
#include "stats/descriptive/ui/summary_measures_dialog.h"
#include "tests/support/desktop_doubles.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::summary_measures_dialog_widget_test {

namespace {

// Follows the order of Casillas, not the order of clicking, so the expected lists must be written
// in catalogue order.
QStringList Marcadas(const TDescEstatDialog& d) {
  QStringList r;
  for (QCheckBox* c : d.Casillas)
    if (c->isChecked()) r << c->text();
  return r;
}

// findChildren returns the buttons in the order of the children, so the comparison also checks the
// order in which the group holds its items.
QStringList Items(QGroupBox* grupo) {
  QStringList r;
  for (QRadioButton* b : grupo->findChildren<QRadioButton*>()) r << b->text();
  return r;
}

}  // namespace

class SummaryMeasuresDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void boxesGroupsAndHintsInCatalogueOrder() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba coma(prueba::ConSeparadorDecimal(','));
    TDescEstatDialog d;
    QCOMPARE(d.windowTitle(), QString("Estadística Descriptiva"));
    const QStringList nombres{"Cbn",         "cbMedia",    "cbDS",     "cbVarianza", "cbVarianzan",
                              "cbES",        "cbCV",       "cbMinimo", "cbMaximo",   "cbMediana",
                              "cbQ1",        "cbQ3",       "cbSuma",   "cbSumaCuad", "cbSumaCC",
                              "cbAsimetria", "cbKurtosis", "cbP5",     "cbP10",      "cbP25",
                              "cbP50",       "cbP75",      "cbP90",    "cbP95",      "cbMAD",
                              "Cbnmiss"};
    // The sizes are compared first because a failed QCOMPARE leaves the test function, so the loop
    // cannot index past the end of Casillas.
    QCOMPARE(static_cast<int>(d.Casillas.size()), nombres.size());
    for (int i = 0; i < nombres.size(); ++i)
      QCOMPARE(d.Casillas[static_cast<std::size_t>(i)]->objectName(), nombres[i]);
    auto* mad = d.findChild<QCheckBox*>("cbMAD");
    QCOMPARE(mad->text(), QString("MAD"));
    QCOMPARE(mad->toolTip(),
             QString("Mediana de los valores absoluta de los desvíos  respecto de la mediana"));
    QCOMPARE(d.findChild<QCheckBox*>("cbP25")->toolTip(), QString("Percentil  25%"));
    // Five boxes are checked at the start. This is not the selection of the "Típico" button, which
    // also includes Var(n-1).
    QCOMPARE(Marcadas(d), (QStringList{"n", "Media", "D.E.", "Mín", "Máx"}));

    QCOMPARE(d.cbPercentilTipo->title(), QString("Percentiles..."));
    QCOMPARE(Items(d.cbPercentilTipo), (QStringList{"Muestrales", "Basados en FDE"}));
    QCOMPARE(d.rgPresentacion->title(), QString("Presentación"));
    QCOMPARE(Items(d.rgPresentacion), (QStringList{"Horizontal", "Vertical"}));
    QCOMPARE(d.rgPresentacion->toolTip(),
             QString("Define la forma de presentación de los resultados"));
    // Nothing has been clicked yet, so these are the defaults: the first item of both groups.
    const TOpcionesMedidasResumen o = d.Opciones();
    QCOMPARE(o.tipoDePercentil, TTipoDePercentil::Muestrales);
    QCOMPARE(o.presentacion, TPresentacion::Horizontal);

    QCOMPARE(d.findChild<QLabel*>("lbOtrosPercentiles")->text(),
             QString("Otros percentiles...(90;98;99)"));
    QCOMPARE(d.edPercentiles->toolTip(),
             QString("Otros percentiles - Ej: 97,5; 99 - especificar los argumentos de los "
                     "percentiles, uno tras otros, separados por espacios o \";\""));
    QCOMPARE(d.Button1->text(), QString("Todos"));
    QCOMPARE(d.Button1->toolTip(), QString("Selecciona todos los ítems"));
    QCOMPARE(d.Button2->text(), QString("Típico"));
    QCOMPARE(d.Button2->toolTip(), QString("Selecciona un conjunto básico de estadísticos"));
  }

  void allAndTypicalSelections() {
    prueba::UiDePrueba ui;
    TDescEstatDialog d;
    d.Button1->click();
    QCOMPARE(Marcadas(d).size(), NumeroDeCasillas);
    // Pressed while all the boxes are checked, so the button has to uncheck the others as well as
    // check its own six.
    d.Button2->click();
    QCOMPARE(Marcadas(d), (QStringList{"n", "Media", "D.E.", "Var(n-1)", "Mín", "Máx"}));
  }

  void operatorIsConfiguredForTheAnalysis() {
    prueba::UiDePrueba ui;
    // Stands in for the desktop and records what would be opened, so that the Help button can be
    // clicked without starting a viewer.
    prueba::EscritorioDePrueba escritorio(true);
    TDescEstatDialog d;
    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Medidas resumen"));
    QCOMPARE(m.MethodNickName, std::string("EstDesc"));
    QCOMPARE(m.HelpJump, std::string("descriptiva"));
    QVERIFY(!m.GraphicMethod);
    // The whole set is compared, so an additional selector option would fail here as much as a
    // lacking one.
    QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas}));
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
    QCOMPARE(m.getXlabel(), std::string("Criterios de clasificación (optativa)"));
    QCOMPARE(m.getFlabel(), std::string("Frecuencia (solo una)"));
    QVERIFY(m.getZlabel().empty());
    QVERIFY(m.GetPlabel().empty());
    auto* ayuda = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help);
    QCOMPARE(ayuda->text(), QString("Ayuda"));
    ayuda->click();
    QCOMPARE(escritorio.aperturas.size(), std::size_t{1});
    // Only the topic is looked for, since the rest of the destination depends on where the help is
    // found.
    QVERIFY(QString::fromStdString(escritorio.aperturas[0].destino).contains("descriptiva"));
  }

  // The dialog shows on a run's first call only; cancelling it ends the run.
  void showsModallyOnTheFirstCallOfARun() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
    TDescEstatDialog d;
    TOperGen& op = *d.Metodo;
    // With the algorithm not yet executed, the next call counts as the first of the run and must
    // show the dialog.
    op.AlgoritmoEjecutado = false;
    // The call below blocks in the modal loop of the dialog, so its cancellation has to be
    // scheduled beforehand. A timer of 0 ms fires once that loop processes events, when the dialog
    // is already open.
    QTimer::singleShot(0, &d, [&] { d.reject(); });
    d.MetodoAlgoritmo(op);
    // Cancelling is reported to the analysis through Estado, which passes from 0 or its initial
    // value to 1.
    QCOMPARE(op.Estado, 1);

    d.edPercentiles->setText("97,5;99");
    // Removes the 1 left by the cancellation, so that the 0 checked below shows that the second
    // call did not end the run.
    op.Estado = 0;
    op.AlgoritmoEjecutado = true;  // a later partition: no dialog, the run goes on
    // No timer is waiting this time: if the dialog were shown, the test would stay blocked here.
    d.MetodoAlgoritmo(op);
    QCOMPARE(op.Estado, 0);
    // The percentiles are read on this call although no dialog appears. The semicolon separates
    // them and the comma belongs to the number, so "97,5;99" gives two texts, the first rewritten
    // with the point of the locale: 97.5 and 99.
    QCOMPARE(d.LP, (std::vector<std::string>{"97.5", "99"}));
  }
};

}  // namespace corvana::summary_measures_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::summary_measures_dialog_widget_test::SummaryMeasuresDialogTest)
#include "summary_measures_dialog_widget_test.moc"
