// The correspondence analysis dialog offscreen: its controls, captions and defaults, the
// options it hands the run, and "Aceptar" without classification variables, which shows the
// error and keeps the dialog open.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/ui/correspondence_dialog.h"
#include "tests/support/recording_ui.h"
#include "tests/support/widget_tests.h"

namespace corvana::correspondence_dialog_widget_test {

// Checks the correspondence dialog in two slots that share nothing: each builds its own recording
// UI double first and the dialog after it, so the double outlives the dialog. One slot reads the
// fresh controls, then changes some and compares the options struct the dialog derives from them.
// The other clicks "Aceptar" with both lists empty and looks at the recorded message and the
// dialog's state.
class CorrespondenceDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAndDefaults() {
    prueba::UiDePrueba ui;
    TFACorrespondenciaDialog d;
    QCOMPARE(d.windowTitle(), QString("Análisis de correspondencias"));
    QCOMPARE(d.PageControl1->count(), 1);
    QCOMPARE(d.PageControl1->tabText(0), QString("Opciones"));
    // Each row holds the object name passed to findChild, the caption, the default state and the
    // "Tag" property. The lookup is case-sensitive, so the mixed "cb" and "Cb" prefixes must match
    // the widgets exactly.
    const struct {
      const char* nombre;
      const char* rotulo;
      bool marcada;
      int tag;
    } casillas[] = {{"cbFrecuenciasAbsolutas", "Frecuencias absolutas", true, 0},
                    {"cbFrecuenciasRelativasPorFila", "Perfiles fila", true, -1},
                    {"CbFrecuenciasRelativasPorColumnas", "Perfiles columna", true, -1},
                    {"cbFrecuenciasRelativasAlTotal", "Frecuencias relativas al total", false, -1},
                    {"cbFrecuenciasEsperadas",
                     "Frecuencias esperada para el estadístico Chi cuadrado", false, -1},
                    {"CbDesviosdeloEsperado",
                     "Desviaciones respecto de lo esperado bajo independencia", false, -1},
                    {"cbDesviosEstandarizados",
                     "Contribuciones individuales al estadístico Chi cuadrado", true, 0},
                    {"cbValoresSingulares", "Valores singulares", true, 0},
                    {"cbCoordenadasFila", "Coordenadas fila", true, 0},
                    {"cbCoordenadascolumnas", "Coordenadas columnas", true, -1},
                    {"cbBiplot", "Biplot", true, 0},
                    {"cbFRcomoPorcentajes", "Frecuencias relativas como porcentajes", false, 0}};
    for (const auto& c : casillas) {
      auto* caja = d.findChild<QCheckBox*>(c.nombre);
      // A failed QVERIFY2 returns from the slot, so the null pointer is not dereferenced below.
      QVERIFY2(caja, c.nombre);
      QCOMPARE(caja->text(), QString(c.rotulo));
      QCOMPARE(caja->isChecked(), c.marcada);
      // A property that was never set also converts to 0, so it is the -1 rows that prove a tag
      // was assigned.
      QCOMPARE(caja->property("Tag").toInt(), c.tag);
    }
    auto* ejes = d.findChild<QSpinBox*>("SpinEdit1");
    QVERIFY(ejes);
    QCOMPARE(ejes->value(), 2);
    QCOMPARE(ejes->minimum(), 1);
    QCOMPARE(ejes->maximum(), 200);
    QCOMPARE(d.LabelEjes->text(), QString("Extraer                  ejes"));
    // isHidden reads the widget's own flag; isVisible would be false for every control here, as
    // the dialog is not shown in this slot.
    for (const char* nombre : {"ListBoxFilas", "ListBoxColumnas", "RadioGroup1"})
      QVERIFY2(d.findChild<QWidget*>(nombre)->isHidden(), nombre);
    QCOMPARE(d.Metodo->MethodTitle, std::string("Análisis de correspondencias"));
    QCOMPARE(d.Metodo->MethodNickName, std::string("ACM"));
    QCOMPARE(d.Metodo->GetYlabel(), std::string("Criterios de clasificación"));
    QCOMPARE(d.Metodo->getFlabel(), std::string("Frecuencia (solo una)"));

    d.ListBoxFilas->addItem("A");
    d.ListBoxFilas->addItem("B");
    // Index 1 is the choice that must come out as simple == false.
    d.RadioGroup1->SetItemIndex(1);
    d.cbFRcomoPorcentajes->setChecked(true);
    d.SpinEdit1->setValue(4);
    const TOpcionesCorrespondencias o = d.Opciones();
    QCOMPARE(o.filas, (std::vector<std::string>{"A", "B"}));
    QVERIFY(o.columnas.empty());
    QVERIFY(!o.simple);
    // The seven flags have the same pattern as the defaults of the first seven rows of casillas,
    // none of which this slot changes.
    QCOMPARE(o.tablas, (std::array<bool, 7>{true, true, true, false, false, false, true}));
    QVERIFY(o.valoresSingulares && o.coordenadasFila && o.coordenadasColumnas && o.biplot);
    QVERIFY(o.comoPorcentajes);
    QCOMPARE(o.ejes, 4);
  }

  // No classification variable: both hidden lists stay empty, and "Aceptar" shows the error
  // with the dialog still open.
  void acceptWithoutVariablesKeepsTheDialogOpen() {
    prueba::UiDePrueba ui;
    TFACorrespondenciaDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.ListBoxFilas->count(), 0);
    QCOMPARE(d.ListBoxColumnas->count(), 0);
    // The click is delivered synchronously, so the message is already recorded when the next line
    // reads it.
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    QCOMPARE(ui.ui.mensajes.size(), std::size_t{1});
    QCOMPARE(ui.ui.mensajes[0].texto,
             std::string("Deben especificarse variables de clasificación  para filas, columnas o "
                         "ambas"));
    QVERIFY(d.isVisible());
    // 0 is QDialog::Rejected and also the initial result, so the visibility check above is what
    // shows that the dialog did not close.
    QCOMPARE(d.result(), 0);
  }
};

}  // namespace corvana::correspondence_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::correspondence_dialog_widget_test::CorrespondenceDialogTest)
#include "correspondence_dialog_widget_test.moc"
