// "Gráficos > Matriz de diagramas de dispersión (SPlotM)", "> Diagrama de perfiles
// multivariados" and "> Gráfico de barras apiladas" from the main menu, offscreen, into the
// real graph window: a new table, the real selector, the options dialog where the chart has
// one, and the graph each command builds; the failures and a cancelled dialog add none.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <functional>
#include <optional>
#include <string>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/ui/graph_window.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/chart_road.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"
#include "tests/support/working_folder.h"

namespace corvana::charts_of_several_variables_road_widget_test {

using prueba::Guion;
using prueba::Hijo;

namespace {

// A new table: Lote a, a, b, b; A 1, 2, 3, 5; B 4, 4, 6, 8; C 30, 0, 10, 2.
void Ensayo(TCorvaMainForm& ventana) {
  // The amounts are picked so that sums per lot give easy shares: A and C add up to 3 and 30 in
  // lot a, and to 8 and 12 in lot b. The percentage labels checked further down depend on these
  // cells, so changing one means working those labels out again. The helper passes the cells as
  // text and reads them row by row, in the order of the column list.
  prueba::LlenarTablaNueva(
      ventana, {{"Lote", tdCategoria}, {"A", tdReal}, {"B", tdReal}, {"C", tdReal}},
      {{"a", "1", "4", "30"}, {"a", "2", "4", "0"}, {"b", "3", "6", "10"}, {"b", "5", "8", "2"}});
}

// The options dialog: the item of the given text chosen, then OK; an empty text cancels.
std::function<void(QWidget&)> Opciones(QString titulo, QString item) {
  // Title and item are captured by value because the step runs later, when the dialog is up and
  // this function has long returned. A failed QCOMPARE returns from the lambda only, so a wrong
  // title marks the test as failed and leaves the dialog without a click from this step.
  return [titulo, item](QWidget& dialogo) {
    QCOMPARE(dialogo.windowTitle(), titulo);
    // The early return keeps the OK click below from following the Cancel click on a dialog that
    // is already closing.
    if (item.isEmpty()) {
      QTest::mouseClick(Hijo<QPushButton>(dialogo, "CancelBtn"), Qt::LeftButton);
      return;
    }
    // The match is on the whole text, including any ampersand that marks an access key. When no
    // button matches, nothing is clicked and OK accepts whatever choice the dialog already had, so
    // a renamed option only shows up in the checks on the graph.
    for (QRadioButton* r : dialogo.findChildren<QRadioButton*>())
      if (r->text() == item) r->click();
    QTest::mouseClick(Hijo<QPushButton>(dialogo, "OKBtn"), Qt::LeftButton);
  };
}

// Labels come out in index order, so comparing this list with the expected one checks the number
// of series and their order as well as their names.
QStringList Series(const TGrafico& g) {
  QStringList s;
  for (int k = 0; k < g.Count(); ++k) s << QString::fromStdString(g.getSerie(k)->getetiqueta());
  return s;
}

}  // namespace

// One data-driven test: Qt Test calls the slot ending in _data to fill the rows, then runs the
// other slot once for each row. Every run builds its own program, empty graph collection and main
// window, so no row relies on graphs left by an earlier one.
class ChartsOfSeveralVariablesRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Columns have to be declared before the first row, and each row streams its values in that same
  // order and with exactly the declared types. That is why the enum values are cast to int and why
  // blanks are written as QString() or QStringList{}.
  void theCommandsBuildTheirGraphsOrSayWhyNot_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("respuestas");
    QTest::addColumn<bool>("lote");
    // The options dialog's caption, empty for a command without one, and the item chosen
    // there, empty to cancel.
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("opcion");
    // The expected labels, in order. An empty list also selects the kind of check: the command
    // must then add no graph, and the type column is not looked at, which is why those rows carry
    // 0 there.
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<int>("tipo");
    // Compared only in rows without series. Left empty there, it demands that no message at all
    // was shown, which is how a cancelled dialog differs from a refused selection.
    QTest::addColumn<QString>("mensaje");
    const QString matriz = "ItemMatrizDeDiagramasDeDispersionSPlotM";
    const QString tituloMatriz = "&Matriz de diagramas de dispersión (SPlotM)";
    // Each ordered pair of different variables is a series: three variables give 3 * 2 = 6, with
    // A*B and B*A both present and no A*A. The first name varies slowest. The command has no
    // options dialog, so the selector is its only step.
    QTest::newRow("matriz") << matriz << tituloMatriz << QStringList{"A", "B", "C"} << false
                            << QString() << QString()
                            << QStringList{"A*B", "A*C", "B*A", "B*C", "C*A", "C*B"}
                            << int(stScatterPlotM) << QString();
    // With a single variable there are 1 * 0 = 0 pairs to draw, and the command answers with a
    // message instead of a graph. It is the one row that expects a message.
    QTest::newRow("matriz de una variable")
        << matriz << tituloMatriz << QStringList{"A"} << false << QString() << QString()
        << QStringList{} << 0 << "Hace falta más de una variable para aplicar este procedimiento";
    const QString perfiles = "ItemDiagramaDePerfilesMultivariados";
    // With the classification the series are the lots, a and b, and not the three variables. The
    // stacked bars below go the other way: there the variables are the series and the lots are the
    // items within each.
    QTest::newRow("perfiles de cajas")
        << perfiles << "Perfiles multivariados" << QStringList{"A", "B", "C"} << true
        << "Perfiles multivariados"
        << "Gráfico de cajas (box-plot)" << QStringList{"a", "b"} << int(stBoxPlot) << QString();
    // The selector is accepted as usual and only the second dialog is cancelled, so this shows
    // that a graph is not added before the options are confirmed.
    QTest::newRow("perfiles cancelados")
        << perfiles << "Perfiles multivariados" << QStringList{"A", "B"} << false
        << "Perfiles multivariados" << QString() << QStringList{} << 0 << QString();
    const QString apiladas = "ItemGraficoDeBarrasApiladas";
    // Choosing percentages, and not plain sums, is what the extra checks on subtype and labels at
    // the end of the test rely on; they run for any row whose expected type is the stacked bar.
    QTest::newRow("barras apiladas")
        << apiladas << "Gráfico de barras apiladas" << QStringList{"A", "C"} << true
        << "Gráfico de barras apiladas"
        << "Apilar porcentajes" << QStringList{"A", "C"} << int(stStackBarPlot) << QString();
    // One response and no classification are enough to get to the options dialog, which is then
    // cancelled without a graph or a message.
    QTest::newRow("barras apiladas canceladas")
        << apiladas << "Gráfico de barras apiladas" << QStringList{"A"} << false
        << "Gráfico de barras apiladas" << QString() << QStringList{} << 0 << QString();
  }

  void theCommandsBuildTheirGraphsOrSayWhyNot() {
    // The names and types fetched here must agree with the columns declared in the _data slot,
    // because Qt Test looks them up by name while the test runs.
    QFETCH(QString, item);
    QFETCH(QString, selector);
    QFETCH(QStringList, respuestas);
    QFETCH(bool, lote);
    QFETCH(QString, dialogo);
    QFETCH(QString, opcion);
    QFETCH(QStringList, series);
    QFETCH(int, tipo);
    QFETCH(QString, mensaje);
    // These three are declared outside the inner block so that they outlive the window: it is
    // destroyed at the closing brace, while they last until the function ends and then go in
    // reverse order.
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      // Showing the window does not finish its start-up at once. This keeps the event loop running
      // until the flag drops, or fails after the time limit, so the table is opened only after
      // that.
      QTRY_VERIFY(!ventana.FUnaVez);
      Ensayo(ventana);
      // Order matters, since the script gives one step to each modal dialog as it appears: the
      // selector first, then the options dialog if the command has one. A step too many would wait
      // for a dialog that never comes and turn the result into -1.
      std::vector<std::function<void(QWidget&)>> pasos{
          prueba::SeleccionarRespuestas(selector, respuestas, lote ? "Lote" : "")};
      if (!dialogo.isEmpty()) pasos.push_back(Opciones(dialogo, opcion));
      // The temporary byte array lives until the end of this full expression, so the pointer to
      // the name stays valid for the whole call. It could not be stored in a variable first
      // without keeping the array too.
      const int agregados = prueba::CorrerComando(ventana, item.toUtf8().constData(), pasos);
      const std::vector<std::string> mensajes = programa.ui.ui.Textos();
      if (series.isEmpty()) {
        // Zero is stricter than "no graph": a missing menu item, a step that never ran or a dialog
        // left open gives -1, so this also proves that the command went through all its dialogs.
        QCOMPARE(agregados, 0);
        if (mensaje.isEmpty())
          QVERIFY(mensajes.empty());
        else
          QCOMPARE(mensajes, std::vector<std::string>{mensaje.toStdString()});
      } else {
        QCOMPARE(agregados, 1);
        QVERIFY(mensajes.empty());
        // The collection grew by exactly one, so the graph to examine is looked for at the last
        // index.
        TGrafico* g = Graficos->GetGrafico(Graficos->Count() - 1);
        QVERIFY(GraphForm);
        QCOMPARE(G, g);
        // This goes before the checks on single series: a different number of labels ends the test
        // here, before getSerie is asked for an index that may not exist.
        QCOMPARE(Series(*g), series);
        QCOMPARE(int(g->getSerie(0)->FTipo), tipo);
        if (tipo == stStackBarPlot) {
          // R: 100 * prop.table(rowsum(cbind(A, C), Lote), 1): a 9.09, 90.91; b 40, 60.
          QCOMPARE(g->getSerie(0)->FSubTipo, 1);
          // Series 0 is A and item 0 is lot a: A adds up to 1 + 2 = 3 and C to 30 + 0 = 30, so the
          // share is 3 / 33 = 9.09 %, shown with one decimal.
          QCOMPARE(g->getSerie(0)->Item(0)->GetRotulo(), std::string("(9.1%)"));
          // Series 1 is C and item 1 is lot b: C adds up to 10 + 2 = 12 and A to 3 + 5 = 8, so the
          // share is 12 / 20 = 60 %. Taking the other series and the other lot catches a swap of
          // rows and columns.
          QCOMPARE(g->getSerie(1)->Item(1)->GetRotulo(), std::string("(60.0%)"));
        }
      }
    }
    // Checked after the inner block, once the main window has been destroyed: the graph window
    // must be gone with it and the global pointer cleared, or the next row would start with a
    // stale one. A check that fails earlier returns before this line.
    QVERIFY(GraphForm == nullptr);
  }

 private:
  // A member and not a local, so the folder is in place before the first row and stays until the
  // test object is destroyed.
  prueba::CarpetaDeTrabajoDePrueba carpeta_;
};

}  // namespace corvana::charts_of_several_variables_road_widget_test

// The class is named in full because this stands outside its namespace. The .moc include that
// follows is needed since a Q_OBJECT class defined in a .cpp gets its meta-object code that way.
CORVANA_WIDGET_TEST(corvana::charts_of_several_variables_road_widget_test::ChartsOfSeveralVariablesRoadTest)
#include "charts_of_several_variables_road_widget_test.moc"
