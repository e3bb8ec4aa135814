// Logistic and Poisson regression from the main menu, offscreen: open a CDB2 table, choose
// the command, assign the response, the factors, the covariate or the offset in the real
// selector, write the model in the form and accept, and read the fit in the output window's
// document, against R's glm (generalized_linear_model_run_reference.h) and
// car::linearHypothesis (linear_combinations_reference.h).
#include <Qsci/qsciscintilla.h>
#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <cmath>
#include <fstream>
#include <sstream>

#include "analysis/ui/output_window.h"
#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "data/table/grilla.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "stats/models/ui/generalized_linear_model_dialog.h"
#include "tests/analysis/result_tables.h"
#include "tests/r/fake_connector.h"
#include "tests/shell/ui/road_program.h"
#include "tests/shell/ui/road_script.h"
#include "tests/stats/models/generalized_linear_model_run_reference.h"
#include "tests/stats/models/linear_combinations_reference.h"
#include "tests/support/widget_tests.h"

namespace corvana::generalized_linear_model_road_widget_test {

using prueba::Elegir;
using prueba::Guion;
using prueba::Hijo;
namespace rc = prueba::referencia_mlg_corrida;
namespace lc = prueba::referencia_combinaciones;

namespace {

// Gives null while there is no output window, or when its widget is of another type, so each
// caller checks the pointer before reading the document.
TOutPutForm* Salida(TCorvaMainForm& ventana) {
  VentanaDeResultadosHija* salida = ventana.VentanaDeSalida();
  return salida ? qobject_cast<TOutPutForm*>(salida->Widget()) : nullptr;
}

// Cells from TablasDe carry one leading character before the figure, as the header "CO.R." does
// before "O.R.", and substr(1) drops it: a cell "C1.5" gives 1.5. A cell with nothing after that
// character makes stod throw.
double Numero(const std::string& celda) { return std::stod(celda.substr(1)); }

// The tolerance is relative to the reference r: with rel 1e-7 and r = 200 the gap may reach 2e-5.
// When r is 0 only an exact 0 passes, and a NaN in x fails.
bool Cerca(double x, double r, double rel) { return std::fabs(x - r) <= rel * std::fabs(r); }

// Estimates and standard errors of the coefficient table against R's.
bool CoeficientesComoR(const prueba::FilasDeTabla& t, const std::vector<double>& beta,
                       const std::vector<double>& ee) {
  // One header row plus one row per coefficient. Checking the size first keeps t[k + 1] below
  // within the table.
  if (t.size() != beta.size() + 1) return false;
  // Coefficient k sits on row k + 1, under the header, with its estimate in column 1 and its
  // standard error in column 2. The loop is bounded by beta alone, so ee must be at least as long.
  for (std::size_t k = 0; k < beta.size(); ++k)
    if (!Cerca(Numero(t[k + 1][1]), beta[k], 1e-7) || !Cerca(Numero(t[k + 1][2]), ee[k], 1e-7))
      return false;
  return true;
}

// Read in binary mode, so line endings are compared as they are on disk. A file that cannot be
// opened gives an empty string, which shows up as a failed comparison.
std::string Contenido(const std::string& archivo) {
  std::ifstream f(archivo, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

// Each slot builds its own program and main window, queues one step per expected dialog, triggers
// the menu action and then reads the document. The window lives in an inner block, so it is
// destroyed before the program doubles that it runs on.
class GeneralizedLinearModelRoadTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs the command twice on one window: the first run is refused once and then accepted, and the
  // second is cancelled to show what the dialogs remember and that a cancelled run leaves no
  // trace.
  void logisticRegressionOfASiNoResponse() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      // Keeps the event loop turning until the shown window has cleared FUnaVez; the table is
      // opened only after that.
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/glm_bajo_peso.cdb2");
      QVERIFY(lastdata != nullptr);

      Guion guion;
      // The steps are queued before the action is triggered, because the trigger is what brings up
      // the dialogs they answer: first the selector, then the model form.
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Regresión logística"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"bajo"});
        // Each role takes two moves: select in the list, then press that role's button. BtnPasarY
        // takes the response, BtnPasarClase the factors and BtnPasarCov the covariate.
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"raza"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        Elegir(*variables, {"peso"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([&programa](QWidget& opciones) {
        auto* d = qobject_cast<TMLGeneralizadoDialog*>(&opciones);
        // A QVERIFY or QCOMPARE that fails inside a step marks the test as failed but returns from
        // this lambda only, so the code after the trigger still runs.
        QVERIFY(d);
        // A main-effects model of the factor and the covariate, whose labels are the
        // editor's marked words.
        QCOMPARE(d->Memo1->text(), QString("raza\npeso\n"));
        QCOMPARE(Contenido(RUTATEMPORAL + "syncMLGNONKEYWORDS.txt"), std::string("raza\npeso\n"));
        QCOMPARE(d->lbVariables->count(), 2);
        QVERIFY(d->Gbcodificacion->isVisible());
        QVERIFY(!d->cbMostrarDialogo->isVisible());
        auto* exitos = Hijo<QComboBox>(opciones, "cbExitos");
        QCOMPARE(exitos->count(), 2);
        QCOMPARE(exitos->itemText(1), QString("si"));
        // Models the probability of "si", which the output names as "bajo (si)". With the other
        // category as success the logit coefficients would change sign and no longer match
        // BajoBeta.
        exitos->setCurrentIndex(1);
        // The response is no term of the model: the form stays open with the message.
        d->Memo1->setText("raza\npeso\nbajo\n");
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
        QVERIFY(opciones.isVisible());
        QCOMPARE(programa.ui.ui.mensajes.size(), std::size_t{1});
        QCOMPARE(programa.ui.ui.mensajes[0].texto,
                 std::string("Algún componente de (bajo) es incorrecto"));
        // The refusal has been checked; without clearing it, the check for no messages after the
        // run would fail.
        programa.ui.ui.mensajes.clear();
        // This text is also what the second run expects to find in the editor.
        d->Memo1->setText("raza\npeso\n");
        // Asks for the covariance matrix, whose heading is looked for in the document below.
        Hijo<QCheckBox>(opciones, "CbCovarianzas")->click();
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      QAction* item = ventana.findChild<QAction*>("ItemRegresionLogistica");
      QVERIFY(item);
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());

      TOutPutForm* documento = Salida(ventana);
      QVERIFY(documento);
      QCOMPARE(documento->TabSet->count(), 1);
      QCOMPARE(documento->Resultados.GetNickName(0), std::string("ModeloLogistico"));
      const QString texto = documento->memo1->toPlainText();
      for (const char* t : {"Regresión logística", "Variable dependiente: bajo (si)",
                            "Función de enlace: Logit", "Número de observaciones: 189",
                            "Pruebas de hipótesis marginales", "Matriz de covarianzas"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
      // Indexed as table, row, column, with row 0 holding the headers.
      const auto tablas = prueba::TablasDe(*documento->Resultados.GetElResultado(0));
      QCOMPARE(tablas.size(), std::size_t{4});
      QCOMPARE(tablas[0][0][3], std::string("CO.R."));
      QVERIFY(CoeficientesComoR(tablas[0], rc::BajoBeta, rc::BajoEE));
      // Row 2 of the second table is the deviance; the Poisson test reads the log-likelihood from
      // row 1 of the same table.
      QVERIFY(Cerca(Numero(tablas[1][2][1]), rc::BajoDeviance, 1e-9));
      QVERIFY(Cerca(Numero(tablas[2][1][2]), rc::BajoMarginal[0], 1e-7));
      QVERIFY(Cerca(Numero(tablas[2][2][2]), rc::BajoMarginal[1], 1e-7));

      // Again with the same variables: the form keeps its model and coding; "Cancelar" skips
      // the response, so no document and no message.
      Guion otra;
      // Accepts without assigning anything, so this step relies on the selector having kept the
      // roles from the first run.
      otra.Agregar([](QWidget& selector) {
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      otra.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TMLGeneralizadoDialog*>(&opciones);
        QVERIFY(d);
        QCOMPARE(d->Memo1->text(), QString("raza\npeso\n"));
        QCOMPARE(d->cbExitos->currentIndex(), 1);
        QTest::mouseClick(Hijo<QPushButton>(opciones, "CancelBtn"), Qt::LeftButton);
      });
      otra.Empezar();
      item->trigger();
      QTRY_VERIFY(otra.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      // Still the single tab of the first run.
      QCOMPARE(documento->TabSet->count(), 1);
    }
  }

  // Tests one combination of logistic coefficients, raza_B and raza_C against peso, with a
  // Bonferroni adjustment chosen, and checks the statistic, both p-values and the weights given to
  // the coefficients.
  void logisticLinearCombinationWithAnAdjustment() {
    prueba::ProgramaDeCamino programa;
    const std::string puerto = port;
    const bool presente = R_present;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      // R as the stand-in connector: Biobase and multtest load at the adjustment's click.
      prueba::ConectorFalso servidor;
      port = std::to_string(servidor.Puerto()) + "/SBD7";
      RCon = std::make_unique<TRConnector>();
      R_present = true;
      const prueba::RespuestaGuionada nada{200, "{}"}, cargado{200, R"({"result":false})"};
      // Four replies, two for each of the two packages; the number of requests received is checked
      // against this after the run.
      servidor.Responder({nada, cargado, nada, cargado});
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/glm_bajo_peso.cdb2");
      QVERIFY(lastdata != nullptr);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"bajo"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"raza"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        Elegir(*variables, {"peso"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarCov"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        Hijo<QComboBox>(opciones, "cbExitos")->setCurrentIndex(1);
        Hijo<QTabWidget>(opciones, "PageControl1")->setCurrentIndex(1);
        auto* coeficientes = Hijo<QListWidget>(opciones, "lbTratamientos");
        QCOMPARE(coeficientes->count(), 4);
        // Red and blue are the two sides of the contrast, and the last action turns the marks into
        // weights that sum to zero. Two reds against one blue give 1, 1 and -2, since 1 + 1 - 2 =
        // 0.
        Elegir(*coeficientes, {"raza_B", "raza_C"});
        Hijo<QAction>(opciones, "ActionMarcarRojos")->trigger();
        Elegir(*coeficientes, {"peso"});
        Hijo<QAction>(opciones, "ActionMarcarAzules")->trigger();
        Hijo<QAction>(opciones, "ActionRojosVsAzules")->trigger();
        auto* ajuste = Hijo<QWidget>(opciones, "rgContrastesAjustarPvalores");
        // The button is found by its visible text within the group, and stays null if no button
        // has that text.
        QRadioButton* bonferroni = nullptr;
        for (QRadioButton* b : ajuste->findChildren<QRadioButton*>())
          if (b->text() == QString("Bonferroni")) bonferroni = b;
        QVERIFY(bonferroni);
        QTest::mouseClick(bonferroni, Qt::LeftButton);
        QVERIFY(bonferroni->isChecked());
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      ventana.findChild<QAction*>("ItemRegresionLogistica")->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());
      // The packages were loaded; one line is adjusted without R.
      QCOMPARE(servidor.Pedidos().size(), std::size_t{4});

      TOutPutForm* documento = Salida(ventana);
      QVERIFY(documento);
      QVERIFY(documento->memo1->toPlainText().contains(
          QString::fromUtf8("Contraste de hipótesis para combinaciones lineal")));
      const auto tablas = prueba::TablasDe(*documento->Resultados.GetElResultado(0));
      QCOMPARE(tablas.size(), std::size_t{5});
      const prueba::FilasDeTabla& t = tablas[3];
      QCOMPARE(t[0].back(), std::string("Cp-valor(Bonferroni)"));
      QCOMPARE(t[1][0], std::string("CComb.1"));
      QVERIFY(Cerca(Numero(t[1][2]), lc::LogitCaminoChi[0], 1e-7));
      // The p-value is compared by absolute difference, unlike the statistic: for a p near 0.0001
      // a relative 1e-7 would demand agreement to 1e-11.
      QVERIFY(std::fabs(Numero(t[1][3]) - lc::LogitCaminoP[0]) < 1e-6);
      // Bonferroni multiplies p by the number of hypotheses. With a single combination the factor
      // is 1, so the adjusted cell must repeat the raw one exactly.
      QCOMPARE(t[1][4], t[1][3]);
      // Below the header come the four coefficients in order, so row 3 is raza_C with weight 1 and
      // row 4 is peso with weight -2.
      QCOMPARE(Numero(tablas[4][3][1]), 1.0);
      QCOMPARE(Numero(tablas[4][4][1]), -2.0);
      // The connector is released while the server it talks to still exists; the server goes at
      // the end of this block.
      RCon.reset();
    }
    port = puerto;
    R_present = presente;
  }

  // Fits counts with an offset and also checks the predictions, which the run writes back into the
  // data table as a new column.
  void poissonRegressionWithAnOffsetColumn() {
    prueba::ProgramaDeCamino programa;
    {
      TCorvaMainForm ventana;
      ventana.show();
      QTRY_VERIFY(!ventana.FUnaVez);
      ventana.AbrirTabla(carpetas::Programa() + "tests/fixtures/glm_seguros.cdb2");
      // Kept from the start, because the predicted column is read from this same table after the
      // run.
      TGrilla* tabla = lastdata;
      QVERIFY(tabla != nullptr);

      Guion guion;
      guion.Agregar([](QWidget& selector) {
        QCOMPARE(selector.windowTitle(), QString("Regresión Poisson"));
        auto* variables = Hijo<QListWidget>(selector, "ListaVar");
        Elegir(*variables, {"Reclamos"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarY"), Qt::LeftButton);
        Elegir(*variables, {"Distrito", "Grupo", "Edad"});
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarClase"), Qt::LeftButton);
        Elegir(*variables, {"Titulares"});
        // The column is assigned as raw counts; the program takes the logarithm itself, as the
        // line "Offset: ln(Titulares)" in the output shows.
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnPasarPeso"), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(selector, "BtnOk"), Qt::LeftButton);
      });
      guion.Agregar([](QWidget& opciones) {
        auto* d = qobject_cast<TMLGeneralizadoDialog*>(&opciones);
        QVERIFY(d);
        QCOMPARE(d->Memo1->text(), QString("Distrito\nGrupo\nEdad\n"));
        // The coding group, visible for the logistic response, is hidden for a Poisson one.
        QVERIFY(!d->Gbcodificacion->isVisible());
        Hijo<QCheckBox>(opciones, "cbGragarPredichos")->click();
        QTest::mouseClick(Hijo<QPushButton>(opciones, "OKBtn"), Qt::LeftButton);
      });
      guion.Empezar();
      QAction* item = ventana.findChild<QAction*>("ItemRegresionPoisson");
      QVERIFY(item);
      item->trigger();
      QTRY_VERIFY(guion.Terminado());
      QVERIFY(programa.ui.ui.mensajes.empty());

      TOutPutForm* documento = Salida(ventana);
      QVERIFY(documento);
      QCOMPARE(documento->Resultados.GetNickName(0), std::string("ModeloPoisson"));
      const QString texto = documento->memo1->toPlainText();
      for (const char* t : {"Regresión Poisson", "Distribución: Poisson", "Offset: ln(Titulares)",
                            "Observaciones faltantes: 0"})
        QVERIFY2(texto.contains(QString::fromUtf8(t)), t);
      const auto tablas = prueba::TablasDe(*documento->Resultados.GetElResultado(0));
      // The fourth column here is the lower Wald limit, where the logistic table has the odds
      // ratio.
      QCOMPARE(tablas[0][0][3], std::string("CWald LI(95%)"));
      QVERIFY(CoeficientesComoR(tablas[0], rc::SegurosBeta, rc::SegurosEE));
      QVERIFY(Cerca(Numero(tablas[1][1][1]), rc::SegurosLogLike, 1e-10));
      QVERIFY(Cerca(Numero(tablas[1][2][1]), rc::SegurosDeviance, 1e-9));

      // Table columns are numbered from 1, so 0 stands for a label that was not found.
      int predicho = 0;
      for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
        if (tabla->LeerEtiqueta(j) == "predicho") predicho = j;
      QVERIFY(predicho > 0);
      // Table rows start at 1 and the reference at 0, so row 1 is compared with
      // SegurosPredicho[0]. These cells come from the data table without a leading character,
      // hence stod directly and not Numero.
      for (int i = 1; i <= static_cast<int>(rc::SegurosPredicho.size()); ++i)
        QVERIFY(Cerca(std::stod(tabla->LeerCelda(Row{i}, Col{predicho})),
                      rc::SegurosPredicho[static_cast<std::size_t>(i - 1)], 1e-7));
    }
  }
};

}  // namespace corvana::generalized_linear_model_road_widget_test

// Stands outside the namespace, so the class is named in full. The .moc included after it carries
// the meta-object code that a Q_OBJECT class defined in a .cpp needs.
CORVANA_WIDGET_TEST(corvana::generalized_linear_model_road_widget_test::GeneralizedLinearModelRoadTest)
#include "generalized_linear_model_road_widget_test.moc"
