// The options form of stratified sampling: its controls as created, the checks of
// "Aceptar" with the clean-up of the sizes, the operator it configures, and the strata list
// refilled at every call of a run.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include "analysis/analysis_operator.h"
#include "core/ui/radio_group.h"
#include "data/table/grid_column.h"
#include "stats/sampling/ui/estimation_options_panel.h"
#include "stats/sampling/ui/stratified_sampling_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/stats/sampling/ui/sampling_form_checks.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::stratified_sampling_dialog_widget_test {

namespace {

QList<QRadioButton*> Botones(QGroupBox* grupo) { return grupo->findChildren<QRadioButton*>(); }

QStringList Lista(const QListWidget& l) {
  QStringList r;
  for (int i = 0; i < l.count(); ++i) r << l.item(i)->text();
  return r;
}

const std::string NoEstratos = "El número de estratos en la población no es un número";
const std::string NoTamanio = "El tramaño promedio de los estratos no es un número";
const std::string NoCriterio =
    "El criterio numérico para dicotimizar la respuesta no es un número";

}  // namespace

class StratifiedSamplingDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsAsCreated() {
    prueba::UiDePrueba ui;
    TMEstratificadoDialog d;
    TPanelDeEstimacion& p = *d.Panel;
    QCOMPARE(d.windowTitle(), QString("Muestreo estratificado"));
    QCOMPARE(d.lbEstratos->text(), QString("Lista de los nombres de los estratos"));
    QCOMPARE(d.lbTamanios->text(), QString("Tamaño de los estratos"));
    QCOMPARE(d.ListaEstratos->count(), 0);
    QVERIFY(d.MemoTamanios->toPlainText().isEmpty());
    QCOMPARE(d.cbPostEstratificado->text(), QString("Post estratificado"));
    QVERIFY(!d.cbPostEstratificado->isChecked());
    QCOMPARE(Botones(p.rgCaracteristicas).size(), 4);
    QVERIFY(Botones(p.rgCaracteristicas)[0]->isChecked());
    QCOMPARE(Botones(p.rgDicotomizar).size(), 12);
    QVERIFY(!p.PageControl1->isTabEnabled(1));
    QStringList rotulos;
    for (QCheckBox* c : {p.cbErrorEstandar, p.cbIntervalo, p.cbCoeficienteDeVariacion,
                         p.cbVarianzaRelativa}) {
      QVERIFY(c->isChecked());
      rotulos << c->text();
    }
    QCOMPARE(rotulos, (QStringList{"Error estándar de la estimación", "Intervalo de confianza",
                                   "Coeficiente de variación de la estimación",
                                   "Varianza relativa"}));
    QCOMPARE(p.SpinConfianza->value(), 95);
  }

  // Without a population size to check, every characteristic stays as chosen; the
  // dichotomizing page follows the two success items.
  void characteristicChoice() {
    prueba::UiDePrueba ui;
    TMEstratificadoDialog d;
    TPanelDeEstimacion& p = *d.Panel;
    const QList<QRadioButton*> items = Botones(p.rgCaracteristicas);
    for (int i : {1, 3, 2, 0}) {
      items[i]->click();
      QVERIFY(items[i]->isChecked());
      QCOMPARE(p.PageControl1->isTabEnabled(1), i >= 2);
      QCOMPARE(static_cast<int>(d.Opciones().estimacion.caracteristica), i);
    }
    QVERIFY(ui.ui.mensajes.empty());
  }

  // The three checks in one click, each failing one with its box; blank lines among the
  // first (one per stratum) are deleted, and a final line break ends the last line.
  void acceptChecks() {
    struct Caso {
      const char* que;
      int estratos;
      QString tamanios;
      int criterio;
      QString umbral;
      std::vector<std::string> mensajes;
      QString limpio;    // the sizes edit after the click
      const char* foco;  // the form's focus after the click, or none
    };
    const QList<Caso> casos{
        {"trailing line break", 2, "100\n300\n", 0, "", {}, "100\n300", nullptr},
        {"blank line between", 2, "100\n \n300", 0, "", {}, "100\n300", nullptr},
        {"three strata, two sizes", 3, "100\n300", 0, "", {NoEstratos}, "100\n300", nullptr},
        {"size no number", 2, "100\ncien", 0, "", {NoTamanio}, "100\ncien", "MemoTamanios"},
        {"all three", 3, "100\ncien", 8, "x", {NoEstratos, NoTamanio, NoCriterio}, "100\ncien",
         "EdUmbral"},
        {"threshold with a comma", 2, "100\n300", 9, "2,5", {}, "100\n300", nullptr},
    };
    for (const Caso& c : casos) {
      prueba::UiDePrueba ui;
      prueba::ConfiguracionRegionalDePrueba punto(prueba::ConSeparadorDecimal('.'));
      TMEstratificadoDialog d;
      TPanelDeEstimacion& p = *d.Panel;
      for (int i = 0; i < c.estratos; ++i) d.ListaEstratos->addItem(QString("e%1").arg(i));
      d.MemoTamanios->setPlainText(c.tamanios);
      if (c.criterio >= 8) prueba::ElegirUmbral(p, c.criterio, c.umbral);
      prueba::Aceptar(d, ui.ui, c.mensajes);
      const bool aceptado = c.mensajes.empty();
      QCOMPARE(d.MemoTamanios->toPlainText(), c.limpio);
      if (c.foco) QCOMPARE(d.focusWidget()->objectName(), QString(c.foco));
      if (std::string(c.que) == "all three") QCOMPARE(p.PageControl1->currentIndex(), 1);
      if (aceptado) {
        const TOpcionesMEstrat o = d.Opciones();
        QCOMPARE(o.tamanios, (std::vector<std::string>{"100", "300"}));
      }
    }
  }

  void operatorIsConfiguredForTheAnalysis() {
    prueba::UiDePrueba ui;
    TMEstratificadoDialog d;
    prueba::VerificarOperador(
        d, *d.Metodo,
        {"Muestreo estratificado", "MESTRAT", "mestrato", TopcionesSelector{TOpSel::Foptativas},
         "Características muestreadas", "Estratos", "Frecuencia (solo una)"});
  }


  // A run with a by-variable: the form, shown at the first call, lists the first
  // partition's strata (labels without the padding of numbers, in order of first
  // appearance); the second call refills the list with its own, where 7 has no size;
  // "Cancelar" ends a run without output.
  void strataListedAtEveryCall() {
    prueba::UiDePrueba ui;
    prueba::VentanaPrincipalDePrueba ventana;
    prueba::TablaDePrueba tabla{3, 6};
    prueba::LlenarColumna(*tabla, 1, tdCategoria, {"p", "p", "p", "q", "q", "q"});
    prueba::LlenarColumna(*tabla, 2, tdEntero, {"10", "10", "2", "7", "2", "7"});
    prueba::LlenarColumna(*tabla, 3, tdReal, {"1", "2", "3", "4", "5", "6"});
    tabla->GrabarEtiqueta(1, "B");
    tabla->GrabarEtiqueta(2, "E");
    tabla->GrabarEtiqueta(3, "Y");
    lastdata = tabla.tabla.get();
    prueba::SelectorQueElige s;
    s.roles = {{TCajaDeRol::Y, {"Y"}}, {TCajaDeRol::X, {"E"}}, {TCajaDeRol::By, {"B"}}};
    TMEstratificadoDialog d;
    TOperGen& op = *d.Metodo;
    op.setFuenteDatos(tabla.tabla.get());
    op.SetSelector(&s);
    QStringList vistos;
    QTimer::singleShot(0, &d, [&] {
      vistos = Lista(*d.ListaEstratos);
      d.MemoTamanios->setPlainText("100\n200\n");
      d.findChild<QPushButton*>("OKBtn")->click();
    });
    QVERIFY(!op.Ejecutar());
    QCOMPARE(vistos, (QStringList{"10", "2"}));
    QCOMPARE(Lista(*d.ListaEstratos), (QStringList{"7", "2"}));
    QCOMPARE(ui.ui.Textos(), std::vector<std::string>{"El estrato 7 no tiene tamaño poblacional"});

    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>("CancelBtn")->click(); });
    QVERIFY(!op.Ejecutar());
    QCOMPARE(ui.ui.Textos().size(), std::size_t{1});
    lastdata = nullptr;
  }
};

}  // namespace corvana::stratified_sampling_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::stratified_sampling_dialog_widget_test::StratifiedSamplingDialogTest)
#include "stratified_sampling_dialog_widget_test.moc"
