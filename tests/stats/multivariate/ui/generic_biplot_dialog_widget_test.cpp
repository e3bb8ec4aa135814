// The generic biplot dialog offscreen: its controls and defaults, the track bar's share shown
// in the locale's format and centred under the thumb, the axes spin set back to its minimum
// on every show, the options it hands to the run and the operator it configures.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <string>

#include "analysis/analysis_operator.h"
#include "stats/multivariate/ui/generic_biplot_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::generic_biplot_dialog_widget_test {

// The centre of the slider's thumb as the style draws it, in the slider's parent.
int CentroDelPulgar(const QSlider& s) {
  // QSlider's own initStyleOption is protected, so the option is filled by hand. initFrom copies
  // only the general widget state; range, position and orientation must follow, or the style would
  // place the thumb elsewhere.
  QStyleOptionSlider o;
  o.initFrom(&s);
  o.orientation = s.orientation();
  o.minimum = s.minimum();
  o.maximum = s.maximum();
  o.sliderPosition = s.sliderPosition();
  o.sliderValue = s.value();
  const QRect pulgar =
      s.style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, &s);
  // The style answers in the slider's coordinates; adding x() moves the result to the parent's,
  // where the position of edalfa is compared with it.
  return s.x() + pulgar.center().x();
}

void EjesDelBiplot(TOperGen& m, int p) {
  // Cleared first, so a second call with a smaller p leaves exactly p names instead of adding to
  // the old ones.
  m.ListaY.Clear();
  for (int v = 1; v <= p; ++v) m.ListaY.Add("v" + std::to_string(v));
}

class GenericBiplotDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsDefaultsAndOperator() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    TFbiPlotDialog d;
    QCOMPARE(d.windowTitle(), QString("Bi-Plot"));
    QCOMPARE(d.cbDatosEstandarizados->text(), QString("Estandarizar datos"));
    QVERIFY(d.cbDatosEstandarizados->isChecked());
    QCOMPARE(d.cbMST->text(), QString("ARM"));
    QVERIFY(!d.cbMST->isChecked());
    // Twenty steps over a share from 0 to 1 make 0.05 each, so the initial position 10 reads 0.5.
    QCOMPARE(d.TrackBar1->minimum(), 0);
    QCOMPARE(d.TrackBar1->maximum(), 20);
    QCOMPARE(d.TrackBar1->value(), 10);
    QCOMPARE(d.edalfa->text(), QString("0.5"));
    QVERIFY(d.edalfa->isReadOnly());
    QVERIFY(d.Edit1->isHidden());
    QCOMPARE(d.Edit1->text(), QString("1"));
    QCOMPARE(d.findChild<QLabel*>("lbEspacioColumna")->text(), QString("Espacio columna"));
    QCOMPARE(d.findChild<QLabel*>("lbEspacioFila")->text(), QString("Espacio fila"));
    const TOpcionesBiplotGenerico o = d.Opciones();
    QCOMPARE(o.alfa, 0.5);
    QCOMPARE(o.escala, 1.0);
    QVERIFY(o.estandarizar && !o.arbol);

    const TOperGen& m = *d.Metodo;
    QCOMPARE(m.MethodTitle, std::string("Biplot y ARM"));
    QCOMPARE(m.MethodNickName, std::string("Biplot"));
    QVERIFY(m.GraphicMethod);
    QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::Xoptativas}));
    QCOMPARE(m.GetYlabel(), std::string("Variables"));
    QCOMPARE(m.getXlabel(), std::string("Criterios de clasificación (optativa)"));
    QCOMPARE(m.CLabel(), std::string("Color"));
  }

  void trackBarShareFollowsTheThumb() {
    prueba::UiDePrueba ui;
    prueba::ConfiguracionRegionalDePrueba coma{prueba::ConSeparadorDecimal(',')};
    TFbiPlotDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The share is position / 20, as 7 / 20 = 0.35, written without trailing zeros. The default 10
    // comes last because setValue with the current value signals no change.
    const struct {
      int posicion;
      const char* texto;
      double alfa;
    } casos[] = {{7, "0,35", 0.35}, {0, "0", 0}, {20, "1", 1}, {10, "0,5", 0.5}};
    for (const auto& c : casos) {
      d.TrackBar1->setValue(c.posicion);
      QCOMPARE(d.edalfa->text(), QString(c.texto));
      const int centro = d.edalfa->x() + d.edalfa->width() / 2;
      // Halving the width and taking a rectangle's centre both round to whole pixels, hence the
      // tolerance of one.
      QVERIFY2(std::abs(centro - CentroDelPulgar(*d.TrackBar1)) <= 1, c.texto);
      QCOMPARE(d.Opciones().alfa, c.alfa);
    }
  }

  void axesSpinBackToItsMinimumOnEveryShow() {
    prueba::UiDePrueba ui;
    TFbiPlotDialog d;
    // The variables must be listed before the show, which is when the spinner takes its range from
    // their number.
    EjesDelBiplot(*d.Metodo, 4);
    d.show();
    QCOMPARE(d.seNumeroDeEjes->minimum(), 2);
    QCOMPARE(d.seNumeroDeEjes->maximum(), 4);
    d.seNumeroDeEjes->setValue(4);
    // Hiding and showing again repeats the show handling on the same dialog, which must discard
    // the 4 set above.
    d.hide();
    d.show();
    QCOMPARE(d.seNumeroDeEjes->value(), 2);
    d.hide();
    EjesDelBiplot(*d.Metodo, 1);
    d.show();
    // The minimum is min(2, p): 2 with four variables, 1 with a single one.
    QCOMPARE(d.seNumeroDeEjes->minimum(), 1);
    QCOMPARE(d.seNumeroDeEjes->value(), 1);
  }
};

}  // namespace corvana::generic_biplot_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::generic_biplot_dialog_widget_test::GenericBiplotDialogTest)
#include "generic_biplot_dialog_widget_test.moc"
