// The dialogs of the series plot and of the unit-root test offscreen: their operators and
// boxes as designed; the plot's run goes from the selector to its graph without showing its
// form; the unit-root dialog is shown for each partition, "Aceptar" writes that partition's
// table and "Cancelar" none while the run goes on.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "charts/graph_collection.h"
#include "data/table/grilla.h"
#include "stats/timeseries/ui/series_plot_dialog.h"
#include "stats/timeseries/ui/unit_root_dialog.h"
#include "tests/analysis/analysis_doubles.h"
#include "tests/data/table/table_contents.h"
#include "tests/data/table/table_fixture.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/regional_settings.h"
#include "tests/support/widget_tests.h"

namespace corvana::series_dialogs_widget_test {

// Column "y" of two partitions a and b of four records each, the worked example 1, 3, 4, 6.
struct BancoDeSeries {
  // Prepares the operator for a run without a user: the data come from tabla and the roles from s,
  // both passed by address, so the fixture has to live as long as runs are made.
  explicit BancoDeSeries(TOperGen& metodo) : tabla{3, 8} {
    // Both partitions hold the same four values, so a difference between their results cannot come
    // from the data.
    prueba::LlenarColumna(*tabla, 1, tdReal, {"1", "3", "4", "6", "1", "3", "4", "6"});
    tabla->GrabarEtiqueta(1, "y");
    prueba::LlenarColumna(*tabla, 2, tdCategoria, {"a", "a", "a", "a", "b", "b", "b", "b"});
    tabla->GrabarEtiqueta(2, "sitio");
    tabla->GrabarNroRegistros(8);
    lastdata = tabla.tabla.get();
    s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::By, {"sitio"}}};
    metodo.setFuenteDatos(tabla.tabla.get());
    metodo.SetSelector(&s);
  }
  // Clears the global before the table it points to is destroyed along with the members.
  ~BancoDeSeries() { lastdata = nullptr; }
  BancoDeSeries(const BancoDeSeries&) = delete;
  BancoDeSeries& operator=(const BancoDeSeries&) = delete;

  // The recorder, the window double and the separator come before the table and the selector, so
  // they are built earlier and destroyed later.
  prueba::UiDePrueba ui;
  prueba::VentanaPrincipalDePrueba ventana;
  prueba::ConfiguracionRegionalDePrueba punto{prueba::ConSeparadorDecimal('.')};
  prueba::TablaDePrueba tabla;
  prueba::SelectorQueElige s;
};

int TablasDelResultado(const TOperGen& m) {
  int n = 0;
  // A table counts once, by the line that holds nothing but its mark; a result without tables
  // gives 0.
  for (const std::string& l : m.Resultado->Lineas())
    if (l == "<TBL>") ++n;
  return n;
}

class SeriesDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void seriesPlotFormIsNeverShown() {
    prueba::ColeccionDeGraficosVacia coleccion;
    TFSTGrafSeries d;
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Graficar series"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("seriesgraficar"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Series a graficar"));
    QCOMPARE(QString::fromStdString(m.getZlabel()), QString("Tiempo(Opcional)"));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::Zoptativas));
    QVERIFY(m.OpcionesSelector.Contiene(TOpSel::ZaceptaClasificatorias));
    QVERIFY(m.GraphicMethod);
    BancoDeSeries banco(*d.Metodo);
    // No click is prepared here: a form opened modally would hold the run at this line.
    QVERIFY(d.Metodo->Ejecutar());
    QVERIFY(!d.isVisible());
    QCOMPARE(Graficos->Count(), 2);
  }

  void unitRootDialogAsDesigned() {
    TFSTRaUnit d;
    QCOMPARE(d.windowTitle(), QString("Raíces Unitarias"));
    QCOMPARE(d.gbPruebas->title(), QString("Pruebas  raíces unitarias"));
    // Pairs each box with its caption, so that one loop checks the text, the ticked start and the
    // group the box sits in.
    const std::pair<QCheckBox*, QString> cajas[] = {
        {d.cb_DF, "Dickey_Fuller"}, {d.cb_Cte_DF, "Constante"}, {d.cb_Trend_DF, "Tendencia"}};
    for (const auto& [caja, rotulo] : cajas) {
      QCOMPARE(caja->text(), rotulo);
      QVERIFY(caja->isChecked());
      QCOMPARE(caja->parentWidget(), d.gbPruebas);
    }
    const TOperGen& m = *d.Metodo;
    QCOMPARE(QString::fromStdString(m.MethodTitle), QString("Pruebas de raíz unitaria"));
    QCOMPARE(QString::fromStdString(m.MethodNickName), QString("RUNIT"));
    QCOMPARE(QString::fromStdString(m.HelpJump), QString("SeriesRaizUnitaria"));
    QCOMPARE(QString::fromStdString(m.GetYlabel()), QString("Series"));
    // Clearing just one box shows that Opciones() reads the boxes separately: the other two stay
    // true.
    d.cb_Trend_DF->setChecked(false);
    const TOpcionesRaizUnitaria o = d.Opciones();
    QVERIFY(o.dickeyFuller && o.constante && !o.tendencia);
  }

  // For each partition in turn: true clicks "Aceptar", false "Cancelar".
  void unitRootDialogIsShownForEachPartition() {
    struct Caso {
      std::vector<bool> aceptar;
      int tablas;
    };
    // In the second row a is cancelled and b accepted, which gives one table: cancelling a
    // partition does not stop the ones after it.
    const Caso casos[] = {{{true, true}, 2}, {{false, true}, 1}, {{false, false}, 0}};
    for (const Caso& c : casos) {
      TFSTRaUnit d;
      // Without constant and trend one coefficient is left for the three rows that four values
      // give, the steps 2, 1 and 2.
      d.cb_Cte_DF->setChecked(false);
      d.cb_Trend_DF->setChecked(false);
      BancoDeSeries banco(*d.Metodo);
      std::size_t mostrado = 0;
      // Ejecutar() does not return while the dialog is open, so the clicks come from a timer that
      // fires inside the dialog's event loop.
      QTimer reloj;
      reloj.setInterval(5);
      connect(&reloj, &QTimer::timeout, &d, [&] {
        // Ticks that find the dialog closed, or another modal window in front, are ignored, so
        // mostrado rises only when a showing is answered.
        if (!d.isVisible() || QApplication::activeModalWidget() != &d) return;
        auto* botones = d.findChild<QDialogButtonBox*>();
        // A showing beyond the end of the list is cancelled rather than left open; the count of
        // showings then exposes it.
        const bool acepta = mostrado < c.aceptar.size() && c.aceptar[mostrado];
        ++mostrado;
        botones->button(acepta ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        // If the button did not close the dialog, this does, so that the run can end and the test
        // fails on its counts instead of hanging.
        if (d.isVisible()) d.reject();
      });
      reloj.start();
      // True is expected in the third row as well, where both partitions are cancelled and no
      // table is written.
      QVERIFY(d.Metodo->Ejecutar());
      QCOMPARE(mostrado, std::size_t{2});
      QCOMPARE(TablasDelResultado(*d.Metodo), c.tablas);
    }
  }
};

}  // namespace corvana::series_dialogs_widget_test

CORVANA_WIDGET_TEST(corvana::series_dialogs_widget_test::SeriesDialogsTest)
#include "series_dialogs_widget_test.moc"
