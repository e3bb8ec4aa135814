// The dialogs of the one-sample inference: the level boxes shown with their interval boxes,
// their ranges and first states, the options they hand the run, and the intervals dialog's
// controls that follow the road, the percentile and the proportion.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include "core/ui/radio_group.h"
#include "stats/inference/ui/confidence_intervals_dialog.h"
#include "stats/inference/ui/one_sample_t_test_dialog.h"
#include "stats/inference/ui/paired_t_test_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::one_sample_inference_dialogs_widget_test {

namespace {

void Clic(GrupoDeRadio& grupo, int item) {
  grupo.findChildren<QRadioButton*>().at(item)->click();
}

}  // namespace

class OneSampleInferenceDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theOneSampleTestDialog() {
    prueba::UiDePrueba ui;
    TTestUnParametroDialog d;
    QCOMPARE(d.Edit1->text(), QString("0"));
    QCOMPARE(d.Edit1->toolTip(), QString("especificar un parámetro para la prueba T"));
    QCOMPARE(d.cbIntervalo->text(), QString("Intervalo  confianza"));
    QCOMPARE(d.SpinEdit1->minimum(), 50);
    QCOMPARE(d.SpinEdit1->maximum(), 99);
    QVERIFY(d.SpinEdit1->isVisibleTo(&d));
    d.cbIntervalo->click();
    QVERIFY(!d.SpinEdit1->isVisibleTo(&d));
    for (QCheckBox* c : {d.cbn, d.cbmedia, d.cbds, d.cbt, d.cbp}) QVERIFY(c->isChecked());

    Clic(*d.RadioGroup1, 2);
    d.Edit1->setText("1,5");
    d.cbds->click();
    const TOpcionesPruebaTUnaMedia o = d.Opciones();
    QCOMPARE(o.prueba, THipotesis::UnilateralIzquierda);
    QCOMPARE(o.mu, std::string("1,5"));
    QVERIFY(!o.intervalo && !o.ds && o.n && o.p);
  }

  void thePairedTestDialog() {
    prueba::UiDePrueba ui;
    TTestTApareadoDialog d;
    QCOMPARE(d.SpinEdit1->minimum(), 55);
    QCOMPARE(d.SpinEdit1->maximum(), 99);
    // The interval and the means are off at first; the level shows with the interval.
    QVERIFY(!d.cbIntervalo->isChecked() && !d.cbMedias->isChecked());
    QVERIFY(!d.SpinEdit1->isVisibleTo(&d));
    d.cbIntervalo->click();
    QVERIFY(d.SpinEdit1->isVisibleTo(&d));
    QCOMPARE(d.cbp->toolTip(), QString("Probabilidad de T>abs(t)"));
    Clic(*d.rgTipodeprueba, 1);
    d.SpinEdit1->setValue(90);
    const TOpcionesPruebaTApareada o = d.Opciones();
    QCOMPARE(o.prueba, THipotesis::UnilateralDerecha);
    QVERIFY(o.intervalo && !o.medias);
    QCOMPARE(o.nivel, 90);
  }

  void theIntervalsDialogFollowsItsChoices() {
    prueba::UiDePrueba ui;
    TIntervalosDialog d;
    QCOMPARE(d.SpinEdit1->minimum(), 0);
    QCOMPARE(d.SpinEdit1->maximum(), 99);
    QCOMPARE(d.SpinEdit1->value(), 95);
    QVERIFY(d.SpinEdit1->findChild<QLineEdit*>()->isReadOnly());
    QCOMPARE(d.SpinEdit2->minimum(), 100);
    QCOMPARE(d.SpinEdit2->maximum(), 5000);
    QCOMPARE(d.SpinEdit2->singleStep(), 10);
    QCOMPARE(d.SpinEdit2->value(), 250);
    QCOMPARE(d.GroupBox2->title(), QString("Exitos:valores..."));

    // The parametric road: no resamples, no percentile; no success criterion yet.
    QVERIFY(!d.SpinEdit2->isEnabled());
    QVERIFY(!d.cbPercentil->isVisibleTo(&d));
    QVERIFY(!d.sePercentil->isVisibleTo(&d));
    QVERIFY(!d.GroupBox2->isVisibleTo(&d));
    d.CbProporcion->click();
    QVERIFY(d.GroupBox2->isVisibleTo(&d));

    // The bootstrap road: the resamples and the percentile, its order with its box.
    Clic(*d.RadioGroup2, 1);
    QVERIFY(d.SpinEdit2->isEnabled());
    QVERIFY(d.cbPercentil->isVisibleTo(&d));
    QVERIFY(!d.sePercentil->isVisibleTo(&d));
    d.cbPercentil->click();
    QVERIFY(d.sePercentil->isVisibleTo(&d));
    Clic(*d.RadioGroup2, 0);
    QVERIFY(!d.SpinEdit2->isEnabled());
    QVERIFY(!d.sePercentil->isVisibleTo(&d));

    Clic(*d.RadioGroup2, 1);
    Clic(*d.RadioGroup3, 2);
    Clic(*d.RadioGroup1, 3);
    d.Edit1->setText("2.5");
    d.SpinEdit1->stepBy(-5);
    const TOpcionesIntervalos o = d.Opciones();
    QVERIFY(o.bootstrap && o.proporcion && o.percentil && o.media);
    QCOMPARE(o.lado, TLadoDeIntervalo::Izquierdo);
    QCOMPARE(o.comparacion, 3);
    QCOMPARE(o.umbral, std::string("2.5"));
    QCOMPARE(o.nivel, 90);
    QCOMPARE(o.B, 250);
  }
};

}  // namespace corvana::one_sample_inference_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::one_sample_inference_dialogs_widget_test::OneSampleInferenceDialogsTest)
#include "one_sample_inference_dialogs_widget_test.moc"
