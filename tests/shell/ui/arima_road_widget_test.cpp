// "Estadísticas > Series de tiempo > Estimación, validación y pronóstico" from the main menu,
// offscreen, on lh: the selector offers "Series a transformar", the dialog follows, "Aceptar"
// sends the estimates of lh AR(1) to the output window under "ARIMA_NM" and the graph window
// stays where it is; a missing value gives the data message, hands nothing over and leaves
// "Hoja Resultados" ticked for the next run.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <string>
#include <vector>

#include "analysis/ui/output_window.h"
#include "charts/ui/graph_window.h"
#include "shell/ui/analysis_launch.h"
#include "stats/timeseries/ui/arima_estimation_dialog.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/chart_road.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/timeseries/time_series_reference.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::arima_road_widget_test {

using prueba::Hijo;

const QString kTitulo = QStringLiteral("Metodología ARIMA de Box y Jenkins:");

// Second step of both runs. A failed QVERIFY in a free function returns from that function only,
// so the caller goes on and the dialog stays unaccepted.
void Aceptar(QWidget& dialogo) {
  auto* d = qobject_cast<TFSTEstimARIMA*>(&dialogo);
  QVERIFY(d);
  d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class ArimaRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuLeadsToTheEstimates() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      // The inner block destroys the window before the fixtures declared above it, so they are
      // still in place while the window closes.
      TCorvaMainForm ventana;
      ventana.show();
      // QTRY_VERIFY keeps the event loop running until the flag clears or the wait times out; a
      // plain QVERIFY would look before pending events had run.
      QTRY_VERIFY(!ventana.FUnaVez);
      // Owns the text behind the const char* cells. It must be complete before any c_str() is
      // taken and must outlive both fills, because growing the vector can move the strings and
      // leave the pointers dangling.
      std::vector<std::string> textos;
      for (double v : prueba::referencia_series::kLh) textos.push_back(std::to_string(v));
      std::vector<std::vector<const char*>> filas;
      for (const std::string& t : textos) filas.push_back({t.c_str()});
      // Index 5 is the sixth observation; its empty cell is the missing value that the first run
      // has to stop at.
      filas[5] = {""};
      prueba::LlenarTablaNueva(ventana, {{"lh", tdReal}}, filas);
      QAction* item = ventana.findChild<QAction*>("ItemEstimacionValidacionYPronostico");
      QVERIFY(item);
      QVERIFY(item->isEnabled());
      QCOMPARE(item->text(), QStringLiteral("Estimación, validación y pronóstico"));
      // Kept to compare after the second run: the same pointer, null or not, shows that the
      // estimation neither opened nor replaced a graph window.
      const auto* grafico = GraphForm;

      // A missing value: the message, nothing handed over, the box ticked again.
      QCOMPARE(prueba::CorrerComando(ventana, "ItemEstimacionValidacionYPronostico",
                                     {prueba::SeleccionarRespuestas(kTitulo, {"lh"}, {}), Aceptar}),
               0);
      QCOMPARE(programa.ui.ui.mensajes.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(programa.ui.ui.mensajes[0].texto),
               QStringLiteral("Hay datos faltantes y no se ha indicado como tratarlos..."));
      // The null test comes first because the stopped run need not have created an output window;
      // if there is one, it must not hold the estimation heading.
      QVERIFY(ventana.VentanaDeSalida() == nullptr ||
              !qobject_cast<TOutPutForm*>(ventana.VentanaDeSalida()->Widget())
                   ->memo1->toPlainText()
                   .contains(QStringLiteral("Resultados de la Estimación")));
      // The dialog object outlives its run and is found again by its type, which is also what
      // makes the static_cast below valid.
      DialogoLanzable* conservado = DialogoConservado(typeid(TFSTEstimARIMA));
      QVERIFY(conservado);
      QVERIFY(
          static_cast<TFSTEstimARIMA*>(conservado->Objeto())->CheckBoxHResultEstim->isChecked());
      // Without this the message of the first run would still be there and the check for no
      // messages after the second run would fail.
      programa.ui.ui.mensajes.clear();

      // The lambda is called on the spot and rebuilds the rows from the same strings, so the sixth
      // cell gets its value back and is the only difference from the first fill.
      prueba::LlenarTablaNueva(ventana, {{"lh", tdReal}}, [&] {
        std::vector<std::vector<const char*>> completas;
        for (const std::string& t : textos) completas.push_back({t.c_str()});
        return completas;
      }());
      QCOMPARE(prueba::CorrerComando(ventana, "ItemEstimacionValidacionYPronostico",
                                     {[](QWidget& selector) {
                                        QCOMPARE(Hijo<QGroupBox>(selector, "CajaY")->title(),
                                                 QStringLiteral("Series a transformar"));
                                        // SeleccionarRespuestas returns a step, which is applied
                                        // to the selector at once, after the title of the group
                                        // has been checked.
                                        prueba::SeleccionarRespuestas(kTitulo, {"lh"},
                                                                      {})(selector);
                                      },
                                      Aceptar}),
               0);
      QVERIFY(programa.ui.ui.mensajes.empty());
      QCOMPARE(GraphForm, grafico);
      VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
      QVERIFY(salida);
      auto* documento = qobject_cast<TOutPutForm*>(salida->Widget());
      QVERIFY(documento);
      QVERIFY(documento->TabSet->tabText(documento->TabSet->count() - 1).contains("ARIMA_NM"));
      const QString texto = documento->memo1->toPlainText();
      // Each text is also passed as the failure message, so a failing run names the section that
      // is absent.
      for (const char* t : {"Algoritmo numérico de optimización: Nelder&Mead",
                            "Información general", "Resultados de la Estimación",
                            "Medidas resumen y validación", "Pruebas correlación serial"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
      bool filaCte = false;
      // simplified() reduces each run of blanks to one, so column widths do not matter, but the
      // whole line must match: "Cte   1.00  0.30" followed by other figures would not pass.
      for (const QString& l : texto.split('\n'))
        filaCte = filaCte || l.simplified() == QStringLiteral("Cte 1.00 0.30 3.37 0.0015");
      QVERIFY2(filaCte, qPrintable(texto));
    }
  }

 private:
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::arima_road_widget_test

CORVANA_WIDGET_TEST(corvana::arima_road_widget_test::ArimaRoadTest)
#include "arima_road_widget_test.moc"
