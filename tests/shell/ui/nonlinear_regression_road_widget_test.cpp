// "Estadísticas > Regresión no lineal" from the main menu, offscreen: a new table with DNase
// run 1 (density and lc = log(conc)), the real selector (response and one regressor), the
// catalogue's "Logístico" chosen in the form with "Graficar", and the output window's tables
// against R's nls (nonlinear_regression_run_reference.h), the graph window with the data
// and the 101-point curve.
#include <Qsci/qsciscintilla.h>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <string>

#include "analysis/ui/output_window.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "core/services/number_conversion.h"
#include "data/table/grilla.h"
#include "stats/models/ui/nonlinear_regression_dialog.h"
#include "tests/analysis/result_tables.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/models/nonlinear_regression_run_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::nonlinear_regression_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
namespace ref = prueba::referencia_corrida_no_lineal;

namespace {

// The output document, or null when there is no output window or its widget is of another type.
TOutPutForm* Salida(TCorvaMainForm& ventana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  return salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
}

// Result cells carry a one-character mark before the number, which is dropped here: "I16" gives
// 16. A cell with nothing numeric after the mark makes std::stod throw.
double Numero(const std::string& celda) { return std::stod(celda.substr(1)); }
bool Cerca(double x, double r, double rel) { return std::fabs(x - r) <= rel * std::fabs(r); }

// Fills the first two columns of a new table without adding any, so it relies on a new table
// having at least two. The rows are brought to the number of concentrations in the reference data.
void Ensayo(TCorvaMainForm& ventana) {
  ventana.AbrirTabla(std::nullopt);
  TGrilla& t = *lastdata;
  const char* nombres[] = {"lc", "density"};
  for (int j = 1; j <= 2; ++j) {
    t.GrabarNombre(j, nombres[j - 1]);
    t.GrabarEtiqueta(j, nombres[j - 1]);
    t.GrabarTipoDato(j, tdReal);
  }
  const int n = static_cast<int>(ref::DNaseConc().size());
  t.AgregarFilas(n - t.LeerNroRegistros());
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    // The regressor is the natural logarithm of the concentration, computed here and stored as
    // text with a point as the decimal separator, whatever the locale. The density below is that
    // of run 1, index 0.
    t.grabarceldadirecta(Row{i}, Col{1}, RtlFormat::EscribirGeneral(std::log(ref::DNaseConc()[k]), '.'));
    t.grabarceldadirecta(Row{i}, Col{2}, RtlFormat::EscribirGeneral(ref::DNaseDensity()[0][k], '.'));
  }
}

}  // namespace

class NonlinearRegressionRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Follows the command from the menu to its two results, the tables and the graph. The empty
  // graph collection and the tools double are declared before the window, so they are in place
  // when it is built and outlive it.
  void theLogisticCurveOfDNaseFromTheMenu() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      QAction* item = ventana.findChild<QAction*>("ItemRegresionNoLineal");
      QVERIFY(item);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QStringLiteral("Análisis de regresión no lineal"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"density"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"lc"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TFNonLinearRegressionDialog*>(&opciones);
        QVERIFY(d);
        QCOMPARE(d->Label1->text(), QStringLiteral("density="));
        QCOMPARE(d->lbRegresoras->count(), 1);
        QVERIFY(d->cbSelecciondemodelo->isVisible());
        QVERIFY(!d->cbDialogarEnCadaParticion->isVisible());
        // OK stays disabled until a model is chosen. The signal is emitted by hand because
        // QComboBox sends activated only for a user's choice, not for an index set by code. Entry
        // 0 then fills the list with its three parameters, and OK can take the click.
        QVERIFY(!d->BtOk->isEnabled());
        emit d->cbSelecciondemodelo->activated(0);
        QCOMPARE(d->lbNombreParametros->count(), 3);
        d->cbGraficar->setChecked(true);
        d->cbCovarianzas->setChecked(true);
        QTest::mouseClick(d->BtOk, Qt::LeftButton);
      });
      guion.Empezar();
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());

      TOutPutForm* documento = Salida(ventana);
      QVERIFY(documento);
      QCOMPARE(documento->Resultados.GetNickName(0), std::string("RegNoLin"));
      const auto t = prueba::TablasDe(*documento->Resultados.GetElResultado(0));
      // Indices are table, row and column, with the data starting at row 1: table 0 is the summary
      // of the fit, table 1 has one row per parameter and table 2 holds the covariances.
      QCOMPARE(t.size(), std::size_t{4});
      const ref::AjusteNls& r = ref::DNase()[0];
      QCOMPARE(t[0][1][1], std::string("I16"));
      // Tolerances differ by quantity: tight for the mean square error and the coefficients,
      // looser for the standard errors and covariances. The AIC is compared by absolute
      // difference.
      QVERIFY(Cerca(Numero(t[0][1][2]), r.cme, 1e-6));
      QVERIFY(std::fabs(Numero(t[0][1][4]) - r.aic) < 1e-5);
      for (std::size_t i = 0; i < 3; ++i) {
        QVERIFY(Cerca(Numero(t[1][i + 1][4]), r.coef[i], 1e-5));
        QVERIFY(Cerca(Numero(t[1][i + 1][5]), r.ee[i], 1e-3));
      }
      QVERIFY(Cerca(Numero(t[2][1][1]), r.vcov[0], 1e-3));

      QCOMPARE(Graficos->Count(), 1);
      const TGrafico& g = *Graficos->GetGrafico(0);
      // Series 0 holds the 16 observed points and series 1 the fitted curve, drawn on 101 points
      // of its own.
      QCOMPARE(g.Count(), 2);
      QCOMPARE(g.getSerie(0)->Count(), 16);
      QCOMPARE(g.getSerie(1)->getetiqueta(), std::string("Predichos_density"));
      QCOMPARE(g.getSerie(1)->Count(), 101);
      QVERIFY(GraphForm);
      QCOMPARE(GraphForm->TabSet->count(), 1);
    }
  }
};

}  // namespace corvana::nonlinear_regression_road_widget_test

// Registered from outside the namespace, so the class needs its full name.
CORVANA_WIDGET_TEST(corvana::nonlinear_regression_road_widget_test::NonlinearRegressionRoadTest)
#include "nonlinear_regression_road_widget_test.moc"
