// The dialogs of the cross-correlations and of the power spectrum offscreen: their operators
// and result headings as designed, and runs that go from the selector to their tables and
// one graph for each partition without showing the form.
#include <QtTest/QtTest>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "data/table/grilla.h"
#include "stats/timeseries/ui/cross_correlation_dialog.h"
#include "stats/timeseries/ui/power_spectrum_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::cross_spectrum_dialogs_widget_test {

// Columns "x" and "y" over two partitions a and b of six records each.
struct BancoDeDosSeries {
  // Fills a table of 3 columns and 12 records and gives the operator its data and its selector, so
  // that Ejecutar() gets the roles with no user. The argument series names the Y columns. The
  // operator receives the addresses of members of this object, so it may be run only while the
  // object lives.
  BancoDeDosSeries(TOperGen& metodo, std::vector<std::string> series) : tabla{3, 12} {
    prueba::LlenarColumna(*tabla, 1, tdReal,
                          {"1", "3", "4", "6", "2", "5", "2", "1", "4", "3", "6", "5"});
    tabla->GrabarEtiqueta(1, "x");
    prueba::LlenarColumna(*tabla, 2, tdReal,
                          {"2", "1", "5", "3", "6", "4", "1", "2", "6", "4", "3", "5"});
    tabla->GrabarEtiqueta(2, "y");
    // Six a and then six b: By on this column splits the table into records 1 to 6 and 7 to 12.
    prueba::LlenarColumna(*tabla, 3, tdCategoria,
                          {"a", "a", "a", "a", "a", "a", "b", "b", "b", "b", "b", "b"});
    tabla->GrabarEtiqueta(3, "sitio");
    tabla->GrabarNroRegistros(12);
    lastdata = tabla.tabla.get();
    s.roles = {{TCajaDeRol::Y, std::move(series)}, {TCajaDeRol::By, {"sitio"}}};
    metodo.setFuenteDatos(tabla.tabla.get());
    metodo.SetSelector(&s);
  }
  // lastdata points to the table held by a member, which is destroyed right after this body, so
  // the global is cleared first.
  ~BancoDeDosSeries() { lastdata = nullptr; }
  // A copy would have its own table and selector, while the operator was given the addresses of
  // the first ones, and its destructor would clear lastdata too early.
  BancoDeDosSeries(const BancoDeDosSeries&) = delete;
  BancoDeDosSeries& operator=(const BancoDeDosSeries&) = delete;

  // Members are destroyed in reverse order, so the selector and the table go first, while the
  // message recorder, the main window double and the separator setting are still in place.
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
};

int TablasDe(const TOperGen& m) {
  int n = 0;
  // Compares the whole line, so a text that merely contains the mark is not counted.
  for (const std::string& l : m.Resultado->Lineas())
    if (l == "<TBL>") ++n;
  return n;
}

class CrossSpectrumDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void crossCorrelationDialogAsDesigned() {
    // Declared before the dialog, so that it outlives it; the graphs counted at the end are those
    // of this run.
    prueba::ColeccionDeGraficosVacia coleccion;
    TFSTCrossCorrDlg d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Corrrelación cruzada de dos series"));
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Correlaciones cruzadas"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("Corr.Cruzadas"));
    QVERIFY(m.HelpJump.empty());
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Series (2)"));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::YaceptaClasificatorias));
    QVERIFY(!m.GraphicMethod);
    // The size and the two ends are checked: index 0 is a single space and index 13 the last
    // heading.
    QCOMPARE(d.ResultsHeading.size(), std::size_t{14});
    QCOMPARE(d.ResultsHeading[0], std::string(" "));
    QCOMPARE(d.ResultsHeading[13], std::string("Signif"));
    // Built after the checks of the design, because its constructor changes the data source and
    // the selector of the operator.
    BancoDeDosSeries banco(*d.Metodo, {"x", "y"});
    QVERIFY(d.Metodo->Ejecutar());
    QVERIFY(!d.isVisible());
    // Four tables for the partitions a and b together, against one graph for each of them.
    QCOMPARE(TablasDe(*d.Metodo), 4);
    QCOMPARE(Graficos->Count(), 2);
    // The run has just drawn two graphs, yet the flag is still false, as it was before the run.
    QVERIFY(!d.Metodo->GraphicMethod);
  }

  void powerSpectrumDialogAsDesigned() {
    prueba::ColeccionDeGraficosVacia coleccion;
    TFSTEspectroPotDlg d;
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Espectro de potencia"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("EspPot"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("EspectroPot"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Espectro de potencia"));
    // Unlike the cross-correlations, this operator does not take categorical variables in its Y
    // role.
    QVERIFY(!m.OpcionesSelector.Contiene(TOpSel::YaceptaClasificatorias));
    QVERIFY(!m.GraphicMethod);
    QCOMPARE(d.ResultsHeading.size(), std::size_t{10});
    QCOMPARE(d.ResultsHeading[3], std::string("Obs.#"));
    // One series is enough here, so y stays in the table without a role.
    BancoDeDosSeries banco(*d.Metodo, {"x"});
    QVERIFY(d.Metodo->Ejecutar());
    QVERIFY(!d.isVisible());
    QCOMPARE(TablasDe(*d.Metodo), 4);
    QCOMPARE(Graficos->Count(), 2);
  }
};

}  // namespace corvana::cross_spectrum_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::cross_spectrum_dialogs_widget_test::CrossSpectrumDialogsTest)
#include "cross_spectrum_dialogs_widget_test.moc"
