// The real-time PCR form offscreen: its captions, items and defaults; the reference efficiency
// remembered in the preferences while the target one starts at 1.8; the fields repaired for
// the other decimal separator; and runs through the form: a field that is no number stops
// with the generic error, cancel ends the run, a W column disables its field, and each
// partition shows the form with its key.
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "core/errors.h"
#include "core/services/preferences.h"
#include "data/table/grilla.h"
#include "stats/genomics/ui/rt_pcr_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::rt_pcr_dialog_widget_test {

QStringList Textos(const QButtonGroup& g) {
  QStringList t;
  for (const QAbstractButton* b : g.buttons()) t << b->text();
  return t;
}

// The program's preferences as the test found them, given back at its end.
struct PreferenciasGuardadas {
  PreferenciasGuardadas() : antes(preferencias) {}
  ~PreferenciasGuardadas() { preferencias = antes; }
  std::vector<std::string> antes;
};

// Two conditions of two records, one target and one reference column, a W column and a
// lot column for partitions.
struct TablaRTPCR {
  TablaRTPCR() {
    prueba::LlenarColumna(*tabla, 1, tdCategoria, {"a", "a", "b", "b"});
    tabla->GrabarEtiqueta(1, "trat");
    prueba::LlenarColumna(*tabla, 2, tdReal, {"24.1", "24.3", "22.0", "22.4"});
    tabla->GrabarEtiqueta(2, "t");
    prueba::LlenarColumna(*tabla, 3, tdReal, {"18.0", "18.2", "18.1", "18.3"});
    tabla->GrabarEtiqueta(3, "q");
    prueba::LlenarColumna(*tabla, 4, tdReal, {"1.9", "", "1.95", "2"});
    tabla->GrabarEtiqueta(4, "ew");
    prueba::LlenarColumna(*tabla, 5, tdCategoria, {"L1", "L2", "L1", "L2"});
    tabla->GrabarEtiqueta(5, "lote");
    tabla->GrabarNroRegistros(4);
    lastdata = tabla.tabla.get();
    s.roles = {{TCajaDeRol::Y, {"t"}}, {TCajaDeRol::X, {"trat"}}, {TCajaDeRol::Z, {"q"}}};
  }
  ~TablaRTPCR() { lastdata = nullptr; }
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{5, 4};
  prueba::SelectorQueElige s;
};

// Runs the form's operator on the table; `accion` acts on the shown form each time.
bool Correr(TFRealTimePCRRelativeComparisonDialog& d, TablaRTPCR& t,
            const std::function<void()>& accion) {
  d.Metodo->setFuenteDatos(t.tabla.tabla.get());
  d.Metodo->SetSelector(&t.s);
  QTimer reloj;
  reloj.setInterval(5);
  QObject::connect(&reloj, &QTimer::timeout, &d, [&] {
    if (!d.isVisible() || QApplication::activeModalWidget() != &d) return;
    accion();
  });
  reloj.start();
  return d.Metodo->Ejecutar();
}

void Aceptar(QDialog& d) {
  d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class RtPcrDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void asDesigned() {
    PreferenciasGuardadas guardadas;
    preferencias.clear();
    TFRealTimePCRRelativeComparisonDialog d;
    QCOMPARE(d.windowTitle(), QString("Comparación de RT-PCR"));
    QCOMPARE(d.Edit1->text(), QString("1.8"));
    QCOMPARE(d.Edit2->text(), QString("1.8"));
    QCOMPARE(d.seCiclos->value(), 5000);
    QCOMPARE(d.seCiclos->singleStep(), 500);
    QCOMPARE(d.seCiclos->minimum(), 0);
    QCOMPARE(Textos(*d.RadioGroup1), QStringList({"Ninguno", "Aleatorio", "Replicas apareadas"}));
    QCOMPARE(d.RadioGroup1->checkedId(), 1);
    QCOMPARE(Textos(*d.rgScaletype), QStringList({"Lineal", "Log2"}));
    QCOMPARE(d.rgScaletype->checkedId(), 1);
    QCOMPARE(d.cbGraphs->text(), QString("Diagrama de Barras"));
    QVERIFY(d.cbGraphs->isChecked());
    QVERIFY(d.Label1->isHidden());
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("RTPCR"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("RTPCRHelp"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("\"Target\""));
    QCOMPARE(QString::fromStdString(m.getXlabel()), QString("Tratamientos"));
    QCOMPARE(QString::fromStdString(m.getZlabel()), QString("\"Reference\""));
    QCOMPARE(QString::fromStdString(m.GetPlabel()), QString("Eficiencia del \"target\""));
    QCOMPARE(QString::fromStdString(m.getFlabel()), QString("Eficiencia del \"reference\""));
  }

  // A stored number above 0 fills the reference field; 0 or a text does not. The fields
  // take either decimal separator, and the reference efficiency read is stored.
  void referenceEfficiencyIsRemembered() {
    PreferenciasGuardadas guardadas;
    prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
    for (const auto& [guardada, campo] : {std::pair{"2.05", "2.05"}, {"0", "1.8"}, {"x", "1.8"}}) {
      preferencias.clear();
      ActualizarPreferencias(kPreferenciaEficienciaReferencia, std::string(guardada));
      TFRealTimePCRRelativeComparisonDialog d;
      QCOMPARE(d.Edit1->text(), QString("1.8"));
      QCOMPARE(d.Edit2->text(), QString(campo));
    }
    TFRealTimePCRRelativeComparisonDialog d;
    d.Edit1->setText("1,92");
    d.Edit2->setText("1.87");
    d.seCiclos->setValue(1500);
    d.RadioGroup1->button(2)->click();
    d.rgScaletype->button(0)->click();
    const TOpcionesRTPCR o = d.LeerOpciones();
    QCOMPARE(o.etarget, 1.92);
    QCOMPARE(o.ERef, 1.87);
    QCOMPARE(o.ciclos, 1500);
    QCOMPARE(o.tiporemuestreosubmuestras, 2);
    QCOMPARE(o.scaletype, 0);
    QCOMPARE(BuscarEnListaparametros(preferencias, kPreferenciaEficienciaReferencia).Valor, 1.87);
    d.Edit2->setText("abc");
    QVERIFY_THROWS_EXCEPTION(ErrorDeConversion, d.LeerOpciones());
  }

  void badFieldStopsAndCancelEnds() {
    PreferenciasGuardadas guardadas;
    TablaRTPCR t;
    TFRealTimePCRRelativeComparisonDialog d;
    d.seCiclos->setValue(20);
    QVERIFY(!Correr(d, t, [&] {
      d.Edit1->setText("uno");
      Aceptar(d);
    }));
    QCOMPARE(t.ui.ui.Textos(), (std::vector<std::string>{"Ha ocurrido un error inespecífico"}));
    QVERIFY(!Correr(d, t, [&] { d.reject(); }));
    QCOMPARE(t.ui.ui.Textos().size(), std::size_t{1});
  }

  // With the W column the target field is disabled and the reference one takes the focus;
  // with lots the form is shown per partition, naming it.
  void fieldsAndPartitions() {
    PreferenciasGuardadas guardadas;
    TablaRTPCR t;
    t.s.roles.push_back({TCajaDeRol::W, {"ew"}});
    t.s.roles.push_back({TCajaDeRol::By, {"lote"}});
    TFRealTimePCRRelativeComparisonDialog d;
    d.seCiclos->setValue(10);
    d.cbGraphs->setChecked(false);
    QStringList rotulos;
    bool desactivado = true, foco = true;
    QVERIFY(Correr(d, t, [&] {
      rotulos << d.Label1->text();
      desactivado = desactivado && !d.Edit1->isEnabled() && d.Edit2->isEnabled();
      foco = foco && d.focusWidget() == d.Edit2;
      Aceptar(d);
    }));
    QCOMPARE(rotulos.size(), 2);
    QVERIFY(rotulos[0].endsWith("L1"));
    QVERIFY(rotulos[1].endsWith("L2"));
    QVERIFY(desactivado);
    QVERIFY(foco);
  }
};

}  // namespace corvana::rt_pcr_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::rt_pcr_dialog_widget_test::RtPcrDialogTest)
#include "rt_pcr_dialog_widget_test.moc"
