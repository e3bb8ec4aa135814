// A distribution model's parameter rows and event controls bound through the Qt adapters,
// offscreen: the label and box show the parameter, a click on the box brings its track bar
// up recentred, the bar's moves and Enter nudge and check the value, the limit boxes and
// the "Complementario" box edit the event.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QWidget>

#include "charts/density_model.h"
#include "charts/ui/tool_controls_qt.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::density_controls_widget_test {

namespace {

// Two parameter rows and the event controls, with their adapters.
struct Panel {
  Panel() {
    for (QWidget* w :
         {static_cast<QWidget*>(etiqueta1), static_cast<QWidget*>(edit1),
          static_cast<QWidget*>(barra1), static_cast<QWidget*>(etiqueta2),
          static_cast<QWidget*>(edit2), static_cast<QWidget*>(barra2), static_cast<QWidget*>(li),
          static_cast<QWidget*>(ls), static_cast<QWidget*>(complemento)})
      w->setParent(&ventana);
    barra1->setOrientation(Qt::Horizontal);
    barra2->setOrientation(Qt::Horizontal);
  }
  void Enlazar(Tdensidad& d) {
    d.LosParametros.SetEtiqueta(0, &aEtiqueta1);
    d.LosParametros.SetCampodeEdicion(0, &aEdit1);
    d.LosParametros.SetTrackBar(0, &aBarra1);
    d.LosParametros.SetEtiqueta(1, &aEtiqueta2);
    d.LosParametros.SetCampodeEdicion(1, &aEdit2);
    d.LosParametros.SetTrackBar(1, &aBarra2);
    d.evento.SetEditLI(&aLi);
    d.evento.SetEditLS(&aLs);
    d.evento.SetcbEventoComplementario(&aComplemento);
  }
  static void Escribir(QLineEdit* caja, const char* texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }

  QWidget ventana;
  QLabel* etiqueta1 = new QLabel;
  QLineEdit* edit1 = new QLineEdit;
  QSlider* barra1 = new QSlider;
  QLabel* etiqueta2 = new QLabel;
  QLineEdit* edit2 = new QLineEdit;
  QSlider* barra2 = new QSlider;
  QLineEdit* li = new QLineEdit;
  QLineEdit* ls = new QLineEdit;
  QCheckBox* complemento = new QCheckBox;
  EtiquetaQt aEtiqueta1{etiqueta1}, aEtiqueta2{etiqueta2};
  EdicionQt aEdit1{edit1}, aEdit2{edit2}, aLi{li}, aLs{ls};
  DesplazamientoQt aBarra1{barra1}, aBarra2{barra2};
  MarcaQt aComplemento{complemento};
};

}  // namespace

class DensityControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void parameterRowsShowTheParametersAndNudgeThem() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    Panel panel;
    Tdensidad d;
    panel.Enlazar(d);
    QCOMPARE(panel.etiqueta1->text(), QString("media"));
    QCOMPARE(panel.etiqueta2->text(), QString("varianza"));
    QCOMPARE(panel.edit2->text(), QString("1.0"));
    QCOMPARE(panel.barra2->minimum(), 0);
    QCOMPARE(panel.barra2->maximum(), 20);
    QCOMPARE(panel.barra2->value(), 10);

    // A click on the variance box shows its bar alone, at 11 on the box's number.
    panel.edit2->setText("2.5");
    QTest::mouseClick(panel.edit2, Qt::LeftButton);
    QVERIFY(panel.barra1->isHidden());
    QVERIFY(!panel.barra2->isHidden());
    QCOMPARE(panel.barra2->value(), 11);
    QCOMPARE(panel.aBarra2.Tag(), 1);

    // Two steps to the left add two tenths.
    QTest::keyClick(panel.barra2, Qt::Key_Left);
    QTest::keyClick(panel.barra2, Qt::Key_Left);
    QCOMPARE(panel.barra2->value(), 9);
    QCOMPARE(panel.edit2->text(), QString("2.7"));
    QCOMPARE(d.LosParametros.getvalor(1), 2.7);
    // Enter on the bar checks the box and recentres the bar.
    QTest::keyClick(panel.barra2, Qt::Key_Return);
    QCOMPARE(panel.barra2->value(), 11);
    QCOMPARE(d.LosParametros.getparametro(1).UnValorReal, 2.7);

    // A rejected text keeps the value and leaves the text selected.
    Panel::Escribir(panel.edit2, "-1");
    QVERIFY(ui.ui.Textos() ==
            std::vector<std::string>{"El parámetro \"varianza\" debe ser mayor que 0"});
    QCOMPARE(d.LosParametros.getvalor(1), 2.7);
    QVERIFY(panel.edit2->hasSelectedText());
    QVERIFY(!d.LosParametros.ParametrosOk());
  }

  void eventControlsEditTheEvent() {
    prueba::ConfiguracionRegionalDePrueba regional{prueba::ConSeparadorDecimal('.')};
    prueba::UiDePrueba ui;
    Panel panel;
    Tdensidad d;
    panel.Enlazar(d);
    QCOMPARE(panel.complemento->text(), QString("Complementario"));
    d.SetGraficarEvento(2);
    QVERIFY(panel.li->isHidden());
    QVERIFY(!panel.ls->isHidden());
    Panel::Escribir(panel.ls, "1.96");
    QCOMPARE(d.evento.FLS, 1.96);
    QVERIFY(qAbs(d.probabilidaddelevento() - 0.97500210485177963) < 1e-7);
    panel.complemento->click();
    QVERIFY(d.evento.Feventocomplementario);
    QVERIFY(qAbs(d.probabilidaddelevento() - 0.024997895148220373) < 1e-7);
    QVERIFY(ui.ui.mensajes.empty());
  }

  void controlsThatOutliveTheirModelDoNothing() {
    prueba::UiDePrueba ui;
    Panel panel;
    {
      Tdensidad d;
      panel.Enlazar(d);
    }
    // Freeing the parameters hid and emptied their rows.
    QVERIFY(panel.edit1->isHidden());
    QCOMPARE(panel.etiqueta1->text(), QString());
    Panel::Escribir(panel.ls, "1");
    panel.complemento->click();
    QTest::keyClick(panel.barra1, Qt::Key_Left);
    QVERIFY(ui.ui.mensajes.empty());
  }
};

}  // namespace corvana::density_controls_widget_test

CORVANA_WIDGET_TEST(corvana::density_controls_widget_test::DensityControlsTest)
#include "density_controls_widget_test.moc"
