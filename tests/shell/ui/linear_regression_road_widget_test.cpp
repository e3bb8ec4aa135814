// The linear regression from the main menu, offscreen: open a CDB2 table, choose "Regresión
// lineal", assign the response, two regressors and a weight in the real selector, make one
// regressor quadratic, type a hypothesis, accept, and read the summary, the coefficients, both
// analysis-of-variance tables and the hypothesis test in the output window against R
// (linear_regression_road_reference.R); then a search over all the models, whose report is
// the whole output. With one regressor and charts chosen, the graph window comes forward with
// a tab per chart.
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "charts/ui/graph_window.h"
#include "core/platform/folders.h"
#include "data/table/grilla.h"
#include "tests/charts/ui/graph_tools_double.h"
#include "tests/shell/ui/linear_regression_road_reference.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/widget_tests.h"

namespace corvana::linear_regression_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
namespace ref = prueba::referencia_camino_regresion;

namespace {

// Drives the regression dialogs with scripted steps and compares the numbers printed in the output
// window with reference values from R. Correr joins the selector step made by Asignar with a
// caller's step on the options dialog, triggers the menu action and waits for the script to end.
// The printed text is then cut into rows by FilaTras and CompararFila hands the cells to Comparar,
// which judges them by the precision they show. One slot checks tables and the model search, the
// other the charts; each builds its own program and window.
const QString kTitulo("Análisis de regresión lineal");

// The cell as the output window shows it against R's value, within half its last digit.
void Comparar(const QString& celda, double r, const QString& que) {
  // A cell such as "<0.0001" carries a bound and not a value: R's number has to lie below 0.0001.
  if (celda.startsWith('<')) {
    QVERIFY2(r < celda.mid(1).toDouble(), qPrintable(que + ": " + celda));
    return;
  }
  bool ok = false;
  const double x = celda.toDouble(&ok);
  QVERIFY2(ok, qPrintable(que + ": " + celda));
  // The exponent is split off so that the decimals are counted in the mantissa alone.
  const qsizetype e = celda.indexOf(QRegularExpression("[eE]"));
  const QString mantisa = e < 0 ? celda : celda.left(e);
  const int exponente = e < 0 ? 0 : celda.mid(e + 1).toInt();
  const qsizetype punto = mantisa.indexOf('.');
  const int decimales = punto < 0 ? 0 : static_cast<int>(mantisa.size() - punto - 1);
  // Half a unit of the last printed digit, with a little extra so that an exact tie passes. For
  // "12.50" there are 2 decimals, giving 0.005001; for "1.23E-3" the power is -3 - 2 = -5, giving
  // 0.000005001.
  const double tolerancia = 0.5001 * std::pow(10.0, exponente - decimales);
  QVERIFY2(std::fabs(x - r) <= tolerancia,
           qPrintable(QString("%1: %2 against %3").arg(que, celda).arg(r, 0, 'g', 10)));
}

// The cells of the first row after the title whose first cells are these.
QStringList FilaTras(const QString& texto, const QString& titulo, const QStringList& primeras) {
  // Names such as Modelo or Dosis occur in several tables, so the search starts after the title of
  // the wanted one. A missing title gives an empty row, which CompararFila then reports by its
  // size check.
  const qsizetype desde = texto.indexOf(titulo);
  if (desde < 0) return {};
  return prueba::FilaQueEmpiezaCon(texto.mid(desde + titulo.size()), primeras);
}

// Compares the cells of a row, after its `saltar` leading cells, with R's values in order.
void CompararFila(const QStringList& fila, int saltar, const std::vector<double>& r,
                  const QString& que) {
  // Must come before the loop, which indexes the row without further checks. Extra cells at the
  // end of the row are allowed and not compared.
  QVERIFY2(fila.size() >= saltar + static_cast<int>(r.size()), qPrintable(que));
  for (std::size_t j = 0; j < r.size(); ++j)
    Comparar(fila[saltar + static_cast<int>(j)], r[j], que + QString(" [%1]").arg(j));
}

// The response, the regressors and, with two of them, the weight.
std::function<void(QWidget&)> Asignar(const QStringList& regresoras) {
  // The list is captured by value because the step runs later, when the selector is shown, and may
  // outlast the caller's argument.
  return [regresoras](QWidget& selector) {
    QCOMPARE(selector.windowTitle(), kTitulo);
    auto* variables = Hijo<QListWidget>(selector, "ListaVar");
    Elegir(*variables, {"Rendimiento"});
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
    Elegir(*variables, regresoras);
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
    if (regresoras.size() > 1) {
      Elegir(*variables, {"Peso"});
      QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarPeso"), Qt::LeftButton);
    }
    QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
  };
}

// Runs the menu item with the selector's roles and these steps on the options dialog.
void Correr(TCorvaMainForm& ventana, const std::function<void(QWidget&)>& opciones,
            const QStringList& regresoras = {"Dosis", "Riego"}) {
  // Steps are added in the order the dialogs appear: selector first, options second.
  Guion guion;
  guion.Agregar(Asignar(regresoras));
  // Capturing opciones by reference is enough here, as the script is local to this call and ends
  // with it.
  guion.Agregar([&opciones](QWidget& d) {
    QCOMPARE(d.windowTitle(), kTitulo);
    opciones(d);
    QTest::mouseClick(Hijo<QPushButton>(d, "OKBtn"), Qt::LeftButton);
  });
  // The script has to be running before trigger(), because the dialogs it answers open during the
  // command.
  guion.Empezar();
  QAction* item = ventana.findChild<QAction*>("ItemRegresionLineal");
  QVERIFY(item);
  QCOMPARE(item->text(), QString("Regresión lineal"));
  item->trigger();
  QTRY_VERIFY(guion.Terminado());
}

}  // namespace

class LinearRegressionRoadTest : public QObject {
  Q_OBJECT

 private slots:
  void fromTheMenuToTheOutputWindow() {
    prueba::ProgramaDeCamino programa;
    // The program's graph collection, which the default residual chart fills.
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    // Declared after the program, the collection and the tools, so it is destroyed before them.
    TCorvaMainForm ventana;
    ventana.show();
    QTRY_VERIFY(!ventana.FUnaVez);
    ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/regresion.cdb2");
    QVERIFY(lastdata != nullptr);

    Correr(ventana, [](QWidget& d) {
      auto* paginas = Hijo<QTabWidget>(d, "PageControl1");
      paginas->setCurrentIndex(2);
      auto* lineales = Hijo<QListWidget>(d, "ListBoxZ");
      QCOMPARE(lineales->count(), 2);
      // Moving Dosis to the second list makes it quadratic. The model then has four coefficients,
      // const, Riego, Dosis and Dosis^2, which is the dimension 4 expected in the label on the
      // next page.
      Elegir(*lineales, {"Dosis"});
      QTest::mouseClick(Hijo<QPushButton>(d, "Button1"), Qt::LeftButton);
      QCOMPARE(Hijo<QListWidget>(d, "ListBox2")->item(0)->text(), QString("Dosis"));
      paginas->setCurrentIndex(3);
      QCOMPARE(Hijo<QLabel>(d, "Label5")->text(), QString("(Dim: 4)"));
      auto* memo = Hijo<QPlainTextEdit>(d, "MemoHipotesis");
      memo->setFocus();
      // Typed key by key, so the dialog sees the text grow as it would for a user. The four
      // numbers match the dimension, and four entries of lbBetas must end up selected.
      QTest::keyClicks(memo, "0 1 -1 0");
      QCOMPARE(Hijo<QListWidget>(d, "lbBetas")->selectedItems().size(), 4);
    });
    QVERIFY(programa.ui.ui.mensajes.empty());
    const QString texto = prueba::TextoDeSalida(ventana, 0);
    QVERIFY2(texto.contains(kTitulo), qPrintable(texto));

    // The first two cells identify the row and are skipped; the comparison starts at the third.
    CompararFila(prueba::FilaQueEmpiezaCon(texto, {"Rendimiento", "12"}), 2, ref::Resumen,
                 "summary");
    const QString coeficientes("Coeficientes de regresión y estadísticos asociados");
    // Riego stands before Dosis here although the selector was given Dosis first, so the second
    // reference belongs to Riego.
    const std::pair<const char*, const std::vector<double>*> filas[] = {
        {"const", &ref::Coeficiente1},
        {"Riego", &ref::Coeficiente2},
        {"Dosis", &ref::Coeficiente3},
        {"Dosis^2", &ref::Coeficiente4}};
    for (const auto& [nombre, r] : filas)
      CompararFila(FilaTras(texto, coeficientes, {nombre}), 1, *r, nombre);

    const QString tipoI("Cuadro de Análisis de la Varianza (SC tipo I)");
    const QString tipoIII("Cuadro de Análisis de la Varianza (SC tipo III)");
    const std::tuple<QString, const char*, const std::vector<double>*> anavas[] = {
        {tipoI, "Modelo", &ref::Modelo},    {tipoI, "Riego", &ref::TipoI1},
        {tipoI, "Dosis", &ref::TipoI2},     {tipoI, "Dosis^2", &ref::TipoI3},
        {tipoI, "Error", &ref::Error},      {tipoI, "Total", &ref::Total},
        {tipoIII, "Modelo", &ref::Modelo},  {tipoIII, "Riego", &ref::TipoIII1},
        {tipoIII, "Dosis", &ref::TipoIII2}, {tipoIII, "Error", &ref::Error},
        {tipoIII, "Total", &ref::Total}};
    for (const auto& [titulo, fuente, r] : anavas)
      CompararFila(FilaTras(texto, titulo, {fuente}), 1, *r, titulo + " " + fuente);
    // The type III table has one row for both powers of the dose.
    const QString matriz("Matriz H y vector h de coeficientes para la hipótesis general Hb=h");
    const qsizetype desdeIII = texto.indexOf(tipoIII);
    // Guards the cut below: without the matrix title indexOf() would give -1, and mid() with a
    // negative length takes the whole rest of the text.
    QVERIFY(texto.indexOf(matriz) > desdeIII);
    QVERIFY(prueba::FilaQueEmpiezaCon(texto.mid(desdeIII, texto.indexOf(matriz) - desdeIII),
                                      {"Dosis^2"})
                .isEmpty());
    CompararFila(FilaTras(texto, "Test para la hipótesis", {"Hipótesis"}), 1, ref::Hipotesis,
                 "hypothesis");

    // All the models: the search's report only.
    Correr(ventana, [](QWidget& d) {
      Hijo<QTabWidget>(d, "PageControl1")->setCurrentIndex(4);
      for (QRadioButton* b : d.findChildren<QRadioButton*>())
        if (b->text() == "Todos los modelos posibles") b->click();
      // A widget on a hidden page is not visible, so this holds only with page 4 in front and the
      // spin box shown for the chosen search.
      QVERIFY(Hijo<QSpinBox>(d, "seNMModelos")->isVisible());
    });
    QVERIFY(programa.ui.ui.mensajes.empty());
    // The second run adds its own document, at index 1.
    const QString busqueda = prueba::TextoDeSalida(ventana, 1);
    const QString mejores(
        "Mejores 3 modelos, seleccionados del conjunto de todos los modelos posibles");
    QVERIFY2(busqueda.contains(mejores), qPrintable(busqueda));
    // These titles head the tables of the ordinary report, so their absence shows that the search
    // has taken its place.
    for (const QString& ausente : {coeficientes, tipoI, tipoIII})
      QVERIFY2(!busqueda.contains(ausente), qPrintable(busqueda));
    QVERIFY(!busqueda.contains("R² Aj"));
    // The best model by the residual mean square heads the list.
    const QStringList primera =
        prueba::FilaQueEmpiezaCon(busqueda.mid(busqueda.indexOf(mejores)), {"2"});
    QVERIFY2(primera.size() >= 2, qPrintable(busqueda));
    Comparar(primera[1], ref::MejorECM, "best model");
  }

  void oneRegressorWithChartsBringsTheGraphWindowForward() {
    prueba::ProgramaDeCamino programa;
    prueba::ColeccionDeGraficosVacia coleccion;
    prueba::HerramientasDePrueba herramientas;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/regresion.cdb2");
      QVERIFY(lastdata != nullptr);
      // With a single regressor Asignar leaves out the weight, so this fit is unweighted.
      Correr(ventana,
             [](QWidget& d) {
               Hijo<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
               QVERIFY(Hijo<QCheckBox>(d, "cbResiduosvsPredichos")->isChecked());
               QVERIFY(Hijo<QCheckBox>(d, "cbMostrarAjuste")->isChecked());
               // The page was brought to the front first, since isVisible() is false for a box on
               // a page that is not current.
               for (const char* nombre : {"cbqqplot", "cbMostrarLeverage", "cbBandasConfianza"}) {
                 auto* casilla = Hijo<QCheckBox>(d, nombre);
                 QVERIFY2(casilla->isVisible(), nombre);
                 casilla->setChecked(true);
               }
             },
             {"Dosis"});
      QVERIFY(programa.ui.ui.mensajes.empty());
      const QString texto = prueba::TextoDeSalida(ventana, 0);
      QVERIFY2(texto.contains("Coeficientes de regresión y estadísticos asociados"),
               qPrintable(texto));

      // Five boxes are ticked, two by default and three by the step, but they give four charts:
      // the confidence bands are drawn as extra series in the fit chart, the last one.
      QCOMPARE(Graficos->Count(), 4);
      QVERIFY(GraphForm);
      // Polled rather than checked once, because the form may become visible only after further
      // events.
      QTRY_VERIFY(GraphForm->isVisible());
      QCOMPARE(GraphForm->TabSet->count(), 4);
      // Labels in collection order: residuals, leverage, the plot with the line Y=X, and the fit
      // with its upper and lower bands and predicted curve. Both the order of the charts and that
      // of the series within them are checked.
      const std::vector<std::vector<std::string>> series = {
          {"Res. estudentizados_Rendimiento"},
          {"Leverage_Rendimiento"},
          {"Rendimiento", "Recta Y=X"},
          {"Rendimiento", "BCSup 95(%) Rendimiento", "BCInf 95(%) Rendimiento",
           "PRED Rendimiento"}};
      for (int k = 0; k < 4; ++k) {
        const TGrafico& g = *Graficos->GetGrafico(k);
        std::vector<std::string> etiquetas;
        for (int s = 0; s < g.Count(); ++s) etiquetas.push_back(g.getSerie(s)->getetiqueta());
        QCOMPARE(etiquetas, series[static_cast<std::size_t>(k)]);
        // Labels alone would also match an empty chart, so the first series must hold points.
        QVERIFY(g.getSerie(0)->Count() > 0);
      }
    }
  }
};

}  // namespace corvana::linear_regression_road_widget_test

CORVANA_WIDGET_TEST(corvana::linear_regression_road_widget_test::LinearRegressionRoadTest)
#include "linear_regression_road_widget_test.moc"
