// The bar, box and dot chart dialog, offscreen: each command's presets, the layout for its
// kind, the representation that shows or hides the error measures, "Cancelar", and the
// kinds that run without the dialog.
#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <functional>
#include <memory>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "charts/ui/bar_chart_dialog.h"
#include "core/ui/radio_group.h"
#include "data/table/grilla.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::bar_chart_dialog_widget_test {

namespace {

using Coleccion = prueba::ColeccionDeGraficosVacia;

// A table of a categorical group, a numeric dose and a yield, run through the dialog's own
// operator with the roles given.
struct Corrida {
  // The members, the table among them, are already built when this body runs. The record count of
  // 4 matches the four values in each column, and the finished table is then published through
  // lastdata.
  Corrida() {
    tabla->GrabarEtiqueta(1, "Variedad");
    prueba::LlenarColumna(*tabla, 1, tdCategoria, {"A", "A", "B", "B"});
    tabla->GrabarEtiqueta(2, "Dosis");
    prueba::LlenarColumna(*tabla, 2, tdEntero, {"1", "1", "2", "2"});
    tabla->GrabarEtiqueta(3, "Rendimiento");
    prueba::LlenarColumna(*tabla, 3, tdReal, {"4", "5", "6", "8"});
    tabla->GrabarNroRegistros(4);
    lastdata = tabla.tabla.get();
  }
  // A destructor body runs before the members are destroyed, so the global lets go of the table
  // while it still exists and no later test finds a dangling pointer there.
  ~Corrida() { lastdata = nullptr; }
  // Gives the yield the Y role and the criterion the X role, then runs the dialog's operator; the
  // tests expect false after a cancel and true once a graph is built. The operator receives raw
  // pointers to the table and selector held here, so this object has to outlive its use of them.
  bool Correr(TFBarChartDialogForm& d, const char* criterio) {
    s.roles = {{TCajaDeRol::Y, {"Rendimiento"}}, {TCajaDeRol::X, {criterio}}};
    d.Metodo->setFuenteDatos(tabla.tabla.get());
    d.Metodo->SetSelector(&s);
    return d.Metodo->Ejecutar();
  }
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla{3, 4};
  prueba::SelectorQueElige s;
};

// Answers each modal dialog that comes up with the button named, after the steps given, and
// counts the dialogs shown.
struct Respondedor {
  // A modal dialog blocks its caller, so the answer has to come from a timer that fires inside the
  // dialog's own event loop. Each tick does nothing when there is no modal window or it is the one
  // already answered. Build it before the call that opens the dialog, and keep what the steps
  // capture alive as long as it.
  explicit Respondedor(const char* boton, std::function<void(QWidget&)> antes = {}) {
    QObject::connect(&reloj, &QTimer::timeout, [this, boton, antes] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal == ultimo) return;
      // Recorded before the steps and the click, so a tick that arrives while either is processing
      // events does not answer the same dialog twice.
      ultimo = modal;
      ++mostrados;
      if (antes) antes(*modal);
      if (auto* b = modal->findChild<QPushButton*>(boton)) QTest::mouseClick(b, Qt::LeftButton);
    });
    reloj.start(5);
  }
  QTimer reloj;
  QWidget* ultimo = nullptr;
  int mostrados = 0;
};

}  // namespace

class BarChartDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void eachCommandPresetsItsKind() {
    const struct {
      int tipo;
      QString caption, titulo, error, ayuda;
      int representacion;
    } filas[] = {
        {0, "Diagrama de Barras", "Gráfico de barras", "Error (opcional - solo una)",
         "Graficobarras", 0},
        {1, "Diagrama de Barras", "Gráfico de cajas (box plot)", "", "Graficocaja", -1},
        {2, "Diagrama de puntos", "Diagrama de puntos", "Error (opcional - solo una)",
         "Graficopuntos", 0},
        {3, "Diagrama de densidad de puntos", "Diagrama de densidad de puntos", "",
         "Graficodensidad", -1},
    };
    for (const auto& f : filas) {
      TFBarChartDialogForm d;
      // A new dialog has no representation selected, so the value checked after PrepararComando
      // shows which kinds preset one: bars and dots get 0, boxes and dot density stay at -1.
      QCOMPARE(d.ComboBoxRepresentacion->currentIndex(), -1);
      d.PrepararComando(f.tipo);
      QCOMPARE(d.windowTitle(), f.caption);
      QCOMPARE(d.rgDiagramaTipo->ItemIndex(), f.tipo);
      QVERIFY(d.rgDiagramaTipo->isHidden());
      const TOperGen& m = *d.Metodo;
      QCOMPARE(QString::fromStdString(m.MethodTitle), f.titulo);
      QCOMPARE(QString::fromStdString(m.getFlabel()), f.error);
      QCOMPARE(QString::fromStdString(m.HelpPDF()), f.ayuda);
      QCOMPARE(d.ComboBoxRepresentacion->currentIndex(), f.representacion);
      QVERIFY(m.OpcionesSelector == (TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas}));
      QVERIFY(!m.GraphicMethod);
      QCOMPARE(QString::fromStdString(m.GetSlabel()), QString("Tamaño"));
      QCOMPARE(QString::fromStdString(m.LLabel()), QString("Rótulo (solo una)"));
      QCOMPARE(d.findChild<QPushButton*>("HelpBtn")->text(), QString("Ayuda"));
    }
  }

  void theKindDecidesTheLayout() {
    for (int tipo : {0, 1, 2, 3}) {
      TFBarChartDialogForm d;
      d.PrepararComando(tipo);
      d.show();
      QVERIFY(QTest::qWaitForWindowExposed(&d));
      // Showing the dialog selects the first representation for all four kinds, even 1 and 3,
      // which preparing alone leaves at -1.
      QCOMPARE(d.ComboBoxRepresentacion->currentIndex(), 0);
      QCOMPARE(d.ComboBoxRepresentacion->count(), 6);
      QCOMPARE(d.rgErrores->ItemIndex(), 1);
      QCOMPARE(d.rgErrores->title(), QString("Medidas de confianza"));
      QCOMPARE(d.seIntervalo->value(), 95);
      QCOMPARE(d.seIntervalo->minimum(), 55);
      QCOMPARE(d.seIntervalo->maximum(), 99);
      QCOMPARE(d.edConstante->text(), QString("0"));
      const bool compacto = tipo == 1 || tipo == 3;
      for (QWidget* w : std::initializer_list<QWidget*>{d.ComboBoxRepresentacion, d.rgErrores,
                                                        d.seIntervalo, d.edConstante})
        QCOMPARE(w->isVisible(), !compacto);
      // Kinds 1 and 3 are held to their height alone. For the others expandedTo takes the larger
      // of each dimension separately: a minimum hint of 330 by 260 would make the expected size
      // 330 by 272.
      if (compacto)
        QCOMPARE(d.height(), 140);
      else  // or larger where the platform's fonts need the room
        QCOMPARE(d.size(), QSize(318, 272).expandedTo(d.minimumSizeHint()));
      d.close();
    }
  }

  void onlyTheMeanShowsTheErrorMeasures() {
    TFBarChartDialogForm d;
    d.PrepararComando(0);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (int i = 0; i < 6; ++i) {
      // Index 0 is already selected on the first turn, so that turn checks the state left by
      // showing the dialog; the later ones check the reaction to a change.
      d.ComboBoxRepresentacion->setCurrentIndex(i);
      for (QWidget* w : std::initializer_list<QWidget*>{d.rgErrores, d.seIntervalo, d.edConstante})
        QCOMPARE(w->isVisible(), i == 0);
    }
    QCOMPARE(d.ComboBoxRepresentacion->itemText(3), QString("Frecuencias relativas"));
    d.close();
  }

  // "Cancelar" builds nothing and says nothing; typed choices reach the builder as typed.
  void cancelBuildsNothingAndOkTakesTheChoices() {
    Coleccion coleccion;
    Corrida corrida;
    {
      TFBarChartDialogForm d;
      d.PrepararComando(0);
      Respondedor cancelar("CancelBtn");
      QVERIFY(!corrida.Correr(d, "Variedad"));
      QCOMPARE(cancelar.mostrados, 1);
      QCOMPARE(Graficos->Count(), 0);
      QVERIFY(corrida.ui.ui.mensajes.empty());
    }
    {
      TFBarChartDialogForm d;
      d.PrepararComando(0);
      // The numeric criterion offers the categorical option; cleared, the doses place the
      // bars.
      bool ofrecida = false;
      // These steps run inside the modal loop, before OK is clicked, while the option's visibility
      // can be read and the choices can still be changed.
      Respondedor aceptar("OKBtn", [&d, &ofrecida](QWidget&) {
        ofrecida = d.cbEjeXCategorico->isVisible();
        d.cbEjeXCategorico->setChecked(false);
        d.ComboBoxRepresentacion->setCurrentIndex(1);
      });
      QVERIFY(corrida.Correr(d, "Dosis"));
      QCOMPARE(aceptar.mostrados, 1);
      QVERIFY(ofrecida);
      QCOMPARE(Graficos->Count(), 1);
      const TSerie& serie = *Graficos->GetGrafico(0)->getSerie(0);
      QCOMPARE(QString::fromStdString(serie.getetiqueta()), QString("Rendimiento: Mediana"));
      // Doses 1, 1, 2, 2 make two groups. Items count from 0, so Item(1) is the second group, and
      // its x is the dose itself, 2.
      QCOMPARE(serie.Item(1)->getxx(), 2.0);
    }
  }

  void boxesAndDotDensityWithACategoricalCriterionRunWithoutTheDialog() {
    Coleccion coleccion;
    Corrida corrida;
    for (int tipo : {1, 3}) {
      TFBarChartDialogForm d;
      d.PrepararComando(tipo);
      // No dialog is expected to need this answer. Should one appear, it is cancelled, so the test
      // fails on the result instead of waiting forever.
      Respondedor cancelar("CancelBtn");
      QVERIFY(corrida.Correr(d, "Variedad"));
      QCOMPARE(cancelar.mostrados, 0);
      // Each turn adds a graph to the same collection, so the newest is at Count() - 1: index 0
      // for boxes, 1 for dot density.
      const TSerie& serie = *Graficos->GetGrafico(Graficos->Count() - 1)->getSerie(0);
      // The same -1 that preparing these kinds leaves in the representation box; showing the
      // dialog would have moved the box to 0.
      QCOMPARE(serie.FSubTipo, -1);
      QCOMPARE(serie.FError.Tipo, etErrorEstandar);
      QCOMPARE(serie.Count(), 2);
    }
    QCOMPARE(Graficos->Count(), 2);
  }
};

}  // namespace corvana::bar_chart_dialog_widget_test

CORVANA_WIDGET_TEST(corvana::bar_chart_dialog_widget_test::BarChartDialogTest)
#include "bar_chart_dialog_widget_test.moc"
