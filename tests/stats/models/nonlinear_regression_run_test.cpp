// The nonlinear regression run, headless: the records of a fit, the result tables against
// R's nls (nonlinear_regression_run_reference.R/.h), the failures, the saved columns, the
// partitions and the graph of data and curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/series.h"
#include "data/table/grilla.h"
#include "stats/models/nonlinear_model_catalogue.h"
#include "stats/models/nonlinear_regression_graph.h"
#include "stats/models/nonlinear_regression_run.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/nonlinear_regression_run_reference.h"
#include "tests/support/empty_graph_collection.h"

namespace corvana {
namespace nonlinear_regression_run_test {

namespace ref = prueba::referencia_corrida_no_lineal;
using prueba::Celdas;
using prueba::Numero;
using prueba::Textos;

// Keeps the editor's text in memory, so the dialog step can type a formula by assigning lineas and
// the model reads it back through Lineas().
class EditorDePrueba final : public TEditorDeModelo {
 public:
  std::vector<std::string> Lineas() const override { return lineas; }
  void EscribirLineas(const std::vector<std::string>& l) override { lineas = l; }
  std::vector<std::string> lineas;
};

// The tolerance scales with the reference: r = 212.68 with rel = 1e-5 allows about 0.0021. A
// reference of zero would demand exact equality.
void Relativo(double x, double r, double rel) { EXPECT_NEAR(x, r, rel * std::fabs(r)) << r; }

// A test fills the columns, roles, formula and options, calls Correr() and reads the written
// tables back. The model, options, state and graphs are members, so they carry over when one test
// calls Correr() several times; some tests rely on this and others must reset them.
class CorridaNoLineal : public prueba::CorridaDePrueba {
 protected:
  // The default 60 rows hold the longest ordinary data set, three DNase runs of 16 records. The
  // model receives the editor's address, so editor has to be declared before m.
  explicit CorridaNoLineal(int filas = 60) : CorridaDePrueba(filas), m(&editor) {
    op.OpcionesSelector = TopcionesSelector{TOpSel::Woptativas};
    // The lambda captures the fixture and reads its members while running, so whatever a test sets
    // before Correr() takes effect, even between two runs.
    algoritmo = [this](TOperGen& metodo) {
      RegresionNoLineal(
          metodo, m, o, estado,
          [this, &metodo](int j, TOpcionesNoLineal&) {
            // Recorded before the cancel check, so a cancelled dialog is counted too. The text is
            // the response number and the partition key: "1:" without partitions, "1:1" for the
            // first DNase run.
            preguntas.push_back(std::to_string(j) + ":" + metodo.ClaveActiva());
            // Responses are numbered from 1, so the default of 0 cancels nothing.
            if (j == rechazar) return false;
            // Entry 0 is a real catalogue entry, hence -1 for no entry.
            if (entrada >= 0) {
              ElegirModeloDeCatalogo(entrada, m);
            } else {
              // The line starting with # does not become part of the model: the output is expected
              // to read "Modelo rate alfa*conc/(beta+conc)".
              editor.lineas = {"#modelo", formula};
              // The check finds the parameters in the formula, so it has to come before the
              // starting values are stored. They follow the order of appearance: with
              // alfa*conc/(beta+conc), inicio[0] is alfa and inicio[1] is beta.
              EXPECT_TRUE(ComprobarModeloNoLineal(m)) << formula;
              for (std::size_t i = 0; i < inicio.size(); ++i)
                m.VectorDeParametros.Setvalue(static_cast<int>(i) + 1, inicio[i]);
            }
            // Replaced after the check has passed, so the failure arises in the fit and not in the
            // dialog.
            if (!expresionRota.empty()) m.expresion = expresionRota;
            return true;
          },
          *Graficos);
    };
  }

  // Puromycin: "rate" (treated), "rate2" (untreated, missing at the last record), "conc".
  void Puromycin() {
    Columna(1, "conc", tdReal, Celdas(ref::Conc()));
    Columna(2, "rate", tdReal, Celdas(ref::Tratada()));
    std::vector<double> u = ref::NoTratada();
    // Pads the untreated response to the length of conc, leaving its last row without a value.
    u.push_back(std::nan(""));
    Columna(3, "rate2", tdReal, Celdas(u));
    // The response box comes first because tests replace the response through roles[0] and append
    // further roles after it.
    s.roles = {{TCajaDeRol::Y, {"rate"}}, {TCajaDeRol::Z, {"conc"}}};
    formula = "alfa*conc/(beta+conc)";
    inicio = {200, 0.1};
  }

  // DNase runs 1 to 3 as partitions of "run", with "lc" = log(conc).
  void DNase() {
    Textos run, lc, density;
    for (int r = 0; r < 3; ++r)
      for (std::size_t i = 0; i < ref::DNaseConc().size(); ++i) {
        run.push_back(std::to_string(r + 1));
        lc.push_back(RtlFormat::EscribirGeneral(std::log(ref::DNaseConc()[i]), '.'));
        density.push_back(RtlFormat::EscribirGeneral(ref::DNaseDensity()[r][i], '.'));
      }
    Columna(1, "run", tdCategoria, run);
    Columna(2, "lc", tdReal, lc);
    Columna(3, "density", tdReal, density);
    s.roles = {{TCajaDeRol::Y, {"density"}}, {TCajaDeRol::Z, {"lc"}}, {TCajaDeRol::By, {"run"}}};
    formula = "alfa/(1+beta*exp(-gamma*lc))";
    inicio = {2, 5, 1};
  }

  // Cells keep a leading type letter: "CVariable" is text, "I12" an integer, and a bare "C" an
  // empty text cell. Numero reads the value of a numeric cell.
  std::vector<prueba::FilasDeTabla> Tablas() const { return prueba::TablasDe(*op.Resultado); }
  const std::vector<std::string>& Lineas() const { return op.Resultado->Lineas(); }
  // Compares whole lines. A message followed by the variable or partition has to be matched by its
  // beginning instead, as the failure test does.
  bool Escribio(const std::string& texto) const {
    return std::ranges::find(Lineas(), texto) != Lineas().end();
  }
  int ColumnasLlamadas(const std::string& etiqueta) {
    int n = 0;
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j) n += tabla->LeerEtiqueta(j) == etiqueta;
    return n;
  }
  // Counts by prefix to include a second column that the table had to name apart. "Predichos_rate"
  // also matches "Predichos_rate2", so this suits runs with a single response.
  int ColumnasQueEmpiezan(const std::string& etiqueta) {
    int n = 0;
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
      n += tabla->LeerEtiqueta(j).starts_with(etiqueta);
    return n;
  }
  int ColumnaDe(const std::string& etiqueta) {
    for (int j = 1; j <= tabla->LeerNroCampos(); ++j)
      if (tabla->LeerEtiqueta(j) == etiqueta) return j;
    // Columns are numbered from 1, so 0 stands for not found.
    return 0;
  }
  double Celda(int fila, int columna) {
    const std::string t = tabla->LeerCelda(Row{fila}, Col{columna});
    // An empty cell becomes NaN, which fails a later EXPECT_NEAR instead of passing as zero.
    return t.empty() ? std::nan("") : std::stod(t);
  }

  // The summary row and the parameter rows of a full output against R's fit.
  static void Ajuste(const prueba::FilasDeTabla& resumen, const prueba::FilasDeTabla& parametros,
                     const ref::AjusteNls& r, int claves = 0) {
    // claves is the number of partition columns before the variable's name: N is at index 1
    // without partitions and at index 2 with one. The parameter table has no such shift. A failed
    // ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(resumen.size(), 2u);
    const auto& f = resumen[1];
    EXPECT_EQ(f[claves + 1], "I" + std::to_string(r.n));
    Relativo(Numero(f[claves + 2]), r.cme, 1e-6);
    Relativo(Numero(f[claves + 3]), r.sigma, 1e-6);
    // The criteria are logarithmic and may lie near zero, so their tolerance is absolute.
    EXPECT_NEAR(Numero(f[claves + 4]), r.aic, 1e-5);
    EXPECT_NEAR(Numero(f[claves + 5]), r.bic, 1e-5);
    ASSERT_EQ(parametros.size(), r.coef.size() + 1);
    for (std::size_t i = 0; i < r.coef.size(); ++i) {
      const auto& p = parametros[i + 1];
      SCOPED_TRACE(p[0]);
      Relativo(Numero(p[4]), r.coef[i], 1e-5);
      Relativo(Numero(p[5]), r.ee[i], 1e-3);
      Relativo(Numero(p[6]), r.t[i], 1e-3);
      // The tail probability falls roughly as t to the power of minus the degrees of freedom,
      // which multiplies the error of t. With DNase's 13 degrees, 1e-3 in t becomes about 1.3e-2
      // in p, hence the wider 2e-2.
      Relativo(Numero(p[7]), r.p[i], 2e-2);
    }
  }
  static void Matriz(const prueba::FilasDeTabla& t, const std::vector<double>& r, double rel,
                     double abs) {
    // The first row and first column hold parameter names. The reference is stored by rows: with p
    // = 2, the second row's first value is r[2]. The relative part suits covariances of very
    // different sizes, the absolute part correlations.
    const std::size_t p = t.size() - 1;
    ASSERT_EQ(r.size(), p * p);
    for (std::size_t a = 0; a < p; ++a)
      for (std::size_t b = 0; b < p; ++b)
        EXPECT_NEAR(Numero(t[a + 1][b + 1]), r[a * p + b], rel * std::fabs(r[a * p + b]) + abs);
  }

  EditorDePrueba editor;
  TNonlinearRegressionModel m;
  TOpcionesNoLineal o;
  // What the run remembers between dialogs. It outlives a run, so a test that needs the dialog's
  // first showing again assigns a fresh one.
  TEstadoNoLineal estado;
  prueba::ColeccionDeGraficosVacia graficos;
  std::string formula;
  std::vector<double> inicio;
  std::string expresionRota;  // the model's text replaced after the check
  int entrada = -1;           // a catalogue entry chosen instead of the formula
  int rechazar = 0;           // the response whose dialog is cancelled
  std::vector<std::string> preguntas;
};

TEST_F(CorridaNoLineal, TwoResponsesWriteTheFullTablesOfNls) {
  Puromycin();
  s.roles[0].second = {"rate", "rate2"};
  o.covarianzas = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(preguntas, (Textos{"1:", "2:"}));
  EXPECT_TRUE(Escribio("Modelo rate alfa*conc/(beta+conc)"));
  EXPECT_TRUE(Escribio("Modelo rate2 alfa*conc/(beta+conc)"));
  EXPECT_FALSE(Escribio("El algoritmo no converge - la inferencia no es confiable"));
  const auto t = Tablas();
  // Four tables per response: summary, parameters, covariances and correlations. The second
  // response therefore starts at index 4.
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[0][0], (Textos{"CVariable", "CN", "CCMError", "CSigma", "CAIC", "CBIC", "CIteración"}));
  EXPECT_EQ(t[0][1][0], "Crate");
  EXPECT_EQ(t[1][0], (Textos{"CParámetros", "CCota inf.", "CCota sup.", "CVal.Ini.", "CEstimación",
                             "CE.E.", "CT", "Cp-valor"}));
  EXPECT_EQ(t[1][1][0], "Calfa");
  // A parameter without bounds shows blank cells in both bound columns.
  EXPECT_EQ(t[1][1][1], "C");
  EXPECT_EQ(t[1][1][2], "C");
  EXPECT_EQ(Numero(t[1][1][3]), 200);
  EXPECT_EQ(Numero(t[1][2][3]), 0.1);
  Ajuste(t[0], t[1], ref::Treated());
  EXPECT_TRUE(Escribio("Matriz de covarianzas  de las estimaciones"));
  Matriz(t[2], ref::Treated().vcov, 1e-3, 0);
  Matriz(t[3], ref::Treated().cor, 0, 1e-4);
  EXPECT_EQ(t[2][0], (Textos{"C", "Calfa", "Cbeta"}));
  Ajuste(t[4], t[5], ref::Untreated());
  Matriz(t[6], ref::Untreated().vcov, 1e-3, 0);
  Matriz(t[7], ref::Untreated().cor, 0, 1e-4);
}

TEST_F(CorridaNoLineal, AWeightOfZeroLeavesTheRecordOutOfTheFitAndOfN) {
  Puromycin();
  Columna(4, "w", tdReal, Celdas(ref::Pesos()));
  s.roles.push_back({TCajaDeRol::W, {"w"}});
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Regresión por mínimos cuadrados ponderados. Variable de pesos: w"));
  const auto t = Tablas();
  // Covariances were not asked for, so the third table is the correlation matrix.
  ASSERT_EQ(t.size(), 3u);
  // R's criteria of a weighted fit carry -sum(log w); the tables' formula does not.
  ref::AjusteNls r = ref::Weighted();
  // Adds back the sum of log(w) over the fitted records, 6 * log 2 or about 4.159. Other weights
  // in ref::Pesos() would need another sum here.
  r.aic += 6 * std::log(2.0);
  r.bic += 6 * std::log(2.0);
  Ajuste(t[0], t[1], r);
  Matriz(t[2], r.cor, 0, 1e-4);
}

TEST_F(CorridaNoLineal, OnlyTheSimplexLeavesInferenceMissingAndNoMatrices) {
  Puromycin();
  o.soloNelderMead = true;
  o.covarianzas = true;
  ASSERT_TRUE(Correr());
  const auto t = Tablas();
  // The matrices are requested but need the curvature that the refinement computes, so two tables
  // remain.
  ASSERT_EQ(t.size(), 2u);
  // No refinement step was taken, so the iteration count is zero.
  EXPECT_EQ(t[0][1][6], "I0");
  for (std::size_t i = 0; i < 2; ++i) {
    // The simplex alone ends less precisely than the refinement, hence 1e-3 where full fits are
    // held to 1e-5.
    Relativo(Numero(t[1][i + 1][4]), ref::Treated().coef[i], 1e-3);
    for (int c = 5; c <= 7; ++c) EXPECT_TRUE(std::isnan(Numero(t[1][i + 1][c])));
  }
}

TEST_F(CorridaNoLineal, AnExactFitLeavesTheCriteriaMissing) {
  Textos x, y;
  for (int i = 1; i <= 8; ++i) {
    x.push_back(std::to_string(i));
    // With y = 2x the residual sum of squares vanishes at a = 2, and AIC and BIC need its
    // logarithm.
    y.push_back(std::to_string(2 * i));
  }
  Columna(1, "x", tdReal, x);
  Columna(2, "y", tdReal, y);
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::Z, {"x"}}};
  formula = "a*x";
  inicio = {1};
  ASSERT_TRUE(Correr());
  const auto t = Tablas();
  ASSERT_GE(t.size(), 2u);
  EXPECT_TRUE(std::isnan(Numero(t[0][1][4])));
  EXPECT_TRUE(std::isnan(Numero(t[0][1][5])));
  EXPECT_EQ(Numero(t[1][1][4]), 2);
}

// Each failure leaves its warning, saves nothing, and the next response is still fitted.
TEST_F(CorridaNoLineal, AFailedFitWarnsAndTheRunGoesOn) {
  struct Caso {
    const char* nombre;
    std::string formula;
    std::string rota;
    bool sinDatos;
    std::string aviso;
  };
  const Caso casos[] = {
      {"singular", "alfa*conc+0*beta", "", false,
       "Matriz hesiana singular - verifique el modelo y los valores iniciales de sus parámetros"},
      {"exception", "alfa*conc/(beta+conc)", "alfa*", false, "El modelo no puede estimarse"},
      {"no data", "alfa*conc/(beta+conc)", "", true, "No hay datos para el conjunto seleccionado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Puromycin();
    // Twelve empty cells make a response without a single usable record. The column is written
    // again in each pass because the end of the loop clears its label.
    Columna(4, "vacia", tdReal, Textos(12, ""));
    s.roles[0].second = {c.sinDatos ? "vacia" : "rate", "rate2"};
    formula = c.formula;
    expresionRota = c.rota;
    o.predichos = true;
    o.graficar = true;
    preguntas.clear();
    ASSERT_TRUE(Correr());
    // Both responses fail alike, except with no data, where the second one is fitted.
    const auto avisos = std::ranges::count_if(
        Lineas(), [&](const std::string& l) { return l.starts_with(c.aviso); });
    EXPECT_EQ(avisos, c.sinDatos ? 1 : 2) << c.aviso;
    EXPECT_EQ(ColumnasLlamadas(c.sinDatos ? "Predichos_vacia" : "Predichos_rate"), 0);
    EXPECT_EQ(ColumnasLlamadas("Predichos_rate2"), c.sinDatos ? 1 : 0);
    // The singular case leaves no model line for rate2; only the no-data case fits rate2 and
    // writes it.
    EXPECT_EQ(Escribio("Modelo rate2 " + c.formula), c.sinDatos);
    // A model that cannot be compiled still leaves its line, with the broken text that replaced
    // the checked formula.
    EXPECT_EQ(Escribio("Modelo rate alfa*"), !c.rota.empty());
    // Only the fitted response draws (the cases run in this order).
    EXPECT_EQ(Graficos->Count(), c.sinDatos ? 1 : 0);
    // Saved columns are counted by label, so labels from column 4 on are cleared to keep one
    // case's columns out of the next case's counts.
    for (int j = 4; j <= tabla->LeerNroCampos(); ++j) tabla->GrabarEtiqueta(j, "");
  }
}

TEST_F(CorridaNoLineal, AFitStoppedByTheStepLimitWarnsAfterTheFirstTable) {
  Puromycin();
  inicio = {1, 5};
  // A short simplex from a poor start leaves the refinement too far away to finish in two steps.
  o.nelderMead500 = false;
  o.iteraciones = 2;
  ASSERT_TRUE(Correr());
  ASSERT_TRUE(m.NoConvergido);
  const auto& l = Lineas();
  // The first closing tag ends the summary table. With no opening tag between it and the warning,
  // the warning stands before the parameter table.
  const auto fin = std::ranges::find(l, "</TBL>");
  const auto aviso = std::ranges::find(l, "El algoritmo no converge - la inferencia no es confiable");
  ASSERT_NE(aviso, l.end());
  EXPECT_LT(fin, aviso);
  EXPECT_EQ(std::count(fin, aviso, "<TBL>"), 0);
  EXPECT_EQ(Tablas()[0][1][6], "I2");
}

// Puromycin under K <= 0.05 from Vm = 400 at the bound, after 5 simplex rounds: every
// Levenberg-Marquardt step pushed K past its bound and was rejected, and ten rejections in a
// row were taken for convergence, so the table of Vm = 400 (sum of squares 255616) was
// printed without the warning. A step now holds K at the bound and moves Vm, ending at
// nls(algorithm = "port")'s fit; and ten rejections away from a minimum (the residuals not
// orthogonal to the tangent plane) say the fit did not converge.
TEST_F(CorridaNoLineal, AFitAgainstABoundReachesPortsFitOrSaysItDidNotConverge) {
  Puromycin();
  formula = "Vm*conc/(K+conc)";
  o.nelderMead500 = false;
  // This run makes the parameters exist, so that a bound can be set on one of them. The bound
  // survives the next run's check of the same formula.
  ASSERT_TRUE(Correr());
  // getparametro counts from 0 while getvalue and Setvalue count from 1: K is 1 here and 2 below.
  m.VectorDeParametros.getparametro(1).SetLS(0.05);
  inicio = {400, 0.05};
  ASSERT_TRUE(Correr());
  const double vm = m.VectorDeParametros.getvalue(1);
  const bool dePort = std::fabs(vm - ref::TreatedVmBajoCota) < 1e-6 * ref::TreatedVmBajoCota;
  // The warning has to be present exactly when Vm is not port's value.
  EXPECT_EQ(Escribio("El algoritmo no converge - la inferencia no es confiable"), !dePort);
  EXPECT_TRUE(dePort) << vm;
  // Exact equality: the step places K on the bound itself, not merely close to it.
  EXPECT_EQ(m.VectorDeParametros.getvalue(2), 0.05);
  Relativo(m.sce(), ref::TreatedSceBajoCota, 1e-9);
}

// Parameter names keep the case they were typed in (Vm, not VM) in every table; a parameter
// without bounds shows none (not 1e30), and a bound set is shown and respected: the fit
// under K <= 0.05 ends at the bound with nls(algorithm = "port")'s sum of squares, and at
// the bound counts as converged.
TEST_F(CorridaNoLineal, NamesKeepTheirCaseAndOnlySetBoundsAreShown) {
  Puromycin();
  formula = "Vm*conc/(K+conc)";
  o.covarianzas = true;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Modelo rate Vm*conc/(K+conc)"));
  auto t = Tablas();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1][1][0], "CVm");
  EXPECT_EQ(t[1][2][0], "CK");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(t[1][i][1], "C") << i;
    EXPECT_EQ(t[1][i][2], "C") << i;
  }
  EXPECT_EQ(t[2][0], (Textos{"C", "CVm", "CK"}));
  EXPECT_EQ(t[3][0], (Textos{"C", "CVm", "CK"}));
  Ajuste(t[0], t[1], ref::Treated());

  m.VectorDeParametros.getparametro(1).SetLS(0.05);
  inicio = {200, 0.05};
  ASSERT_TRUE(Correr());
  EXPECT_FALSE(Escribio("El algoritmo no converge - la inferencia no es confiable"));
  t = Tablas();
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[1][2][0], "CK");
  // Setting the upper bound leaves the lower one blank.
  EXPECT_EQ(t[1][2][1], "C");
  EXPECT_EQ(Numero(t[1][2][2]), 0.05);
  EXPECT_LE(m.VectorDeParametros.getvalue(2), 0.05);
  Relativo(m.VectorDeParametros.getvalue(1), ref::TreatedVmBajoCota, 1e-4);
  Relativo(m.sce(), ref::TreatedSceBajoCota, 1e-4);
}

TEST_F(CorridaNoLineal, SavedColumnsHoldNlsResidualsAndObeyOverwrite) {
  Puromycin();
  o.residuos = o.residuosEstandarizados = o.predichos = true;
  ASSERT_TRUE(Correr());
  const int r = ColumnaDe("Residuos_rate"), e = ColumnaDe("Residuos Estandarizados_rate"),
            p = ColumnaDe("Predichos_rate");
  // ColumnaDe gives 0 for a missing column, so one absent column makes the product zero.
  ASSERT_GT(r * e * p, 0);
  for (int i = 1; i <= 12; ++i) {
    const double res = ref::TreatedResid()[static_cast<std::size_t>(i - 1)];
    // The fitted values agree with R's to about 1e-6 of their size.
    EXPECT_NEAR(Celda(i, r), res, 5e-4);
    // Standardised here means divided by sigma. Sigma is about 10.93, so the residuals' 5e-4
    // shrinks to about 4.6e-5.
    EXPECT_NEAR(Celda(i, e), res / ref::Treated().sigma, 5e-5);
    // The reference holds residuals, so the expected prediction is the observed value minus the
    // residual.
    EXPECT_NEAR(Celda(i, p), ref::Tratada()[static_cast<std::size_t>(i - 1)] - res, 5e-4);
  }
  for (bool sobrescribir : {true, false}) {
    o.sobrescribir = sobrescribir;
    ASSERT_TRUE(Correr());
  }
  // The overwriting run reused the column, the other one added a second (which the table
  // names apart).
  EXPECT_EQ(ColumnasQueEmpiezan("Predichos_rate"), 2);
  EXPECT_EQ(ColumnasQueEmpiezan("Residuos_rate"), 2);
}

// With the dialog shown once, later partitions start from the previous estimates, or from
// the catalogue's values recomputed on their own data.
TEST_F(CorridaNoLineal, PartitionsShowTheDialogOnceAndMatchNls) {
  for (bool reestimar : {false, true}) {
    SCOPED_TRACE(reestimar);
    DNase();
    // With an entry chosen, the dialog step ignores the formula and starting values that DNase()
    // set. It must agree with o.entradaDeCatalogo below.
    entrada = 0;  // "Logístico"
    // Without a fresh state the second pass would begin with what the first one left behind.
    estado = TEstadoNoLineal{};
    o.dialogoEnCadaParticion = false;
    o.reestimarValoresIniciales = reestimar;
    o.entradaDeCatalogo = 0;
    o.covarianzas = true;
    preguntas.clear();
    ASSERT_TRUE(Correr());
    EXPECT_EQ(preguntas, (Textos{"1:1"}));
    EXPECT_TRUE(Escribio("Modelo density alfa/(1+beta*exp(-gamma*lc))"));
    const auto t = Tablas();
    // Three partitions of four tables each: partition r has its summary at 4r, its parameters at
    // 4r + 1 and its correlations at 4r + 3.
    ASSERT_EQ(t.size(), 12u);
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r + 1);
      const auto& resumen = t[static_cast<std::size_t>(4 * r)];
      EXPECT_EQ(resumen[0][0], "Crun");
      EXPECT_EQ(resumen[1][0], "C" + std::to_string(r + 1));
      Ajuste(resumen, t[static_cast<std::size_t>(4 * r + 1)], ref::DNase()[static_cast<std::size_t>(r)], 1);
      Matriz(t[static_cast<std::size_t>(4 * r + 3)], ref::DNase()[static_cast<std::size_t>(r)].cor, 0, 1e-4);
    }
    // Table 5 holds the second partition's parameters; row 1 is alfa and column 3 its starting
    // value. It is compared with the first partition's estimate of alfa, in column 4 of table 1.
    const double inicial2 = Numero(t[5][1][3]);
    if (reestimar)
      EXPECT_GT(std::fabs(inicial2 - Numero(t[1][1][4])), 1e-3);
    else
      EXPECT_NEAR(inicial2, Numero(t[1][1][4]), 1e-6);
  }
}

TEST_F(CorridaNoLineal, CompactOutputIsOneTableClosedOnce) {
  DNase();
  o.soloParametros = true;
  o.dialogoEnCadaParticion = false;
  ASSERT_TRUE(Correr());
  const auto t = Tablas();
  ASSERT_EQ(t.size(), 1u);
  // The table stays open across the partitions, which add one row each, and is closed after the
  // last.
  EXPECT_EQ(std::ranges::count(Lineas(), "</TBL>"), 1);
  EXPECT_EQ(t[0][0], (Textos{"Crun", "Cn", "CSigma", "CAIC", "CBIC", "Calfa", "Cbeta", "Cgamma"}));
  ASSERT_EQ(t[0].size(), 4u);
  for (std::size_t r = 0; r < 3; ++r) {
    const auto& f = t[0][r + 1];
    EXPECT_EQ(f[0], "C" + std::to_string(r + 1));
    EXPECT_EQ(f[1], "I16");
    Relativo(Numero(f[2]), ref::DNase()[r].sigma, 1e-6);
    EXPECT_NEAR(Numero(f[3]), ref::DNase()[r].aic, 1e-5);
    // The estimates follow the run, n, Sigma, AIC and BIC, so they start at column 5.
    for (std::size_t i = 0; i < 3; ++i) Relativo(Numero(f[5 + i]), ref::DNase()[r].coef[i], 1e-5);
  }
}

TEST_F(CorridaNoLineal, TheGraphHoldsTheDataAndTheCurveOfNls) {
  Puromycin();
  o.graficar = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(Graficos->Count(), 1);
  EXPECT_TRUE(op.GraphicMethod);
  const TGrafico& g = *Graficos->GetGrafico(0);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.getSerie(0)->getetiqueta(), "rate");
  EXPECT_EQ(g.getSerie(0)->Count(), 12);
  const TSerie& curva = *g.getSerie(1);
  EXPECT_EQ(curva.getetiqueta(), "Predichos_rate");
  ASSERT_EQ(curva.Count(), PuntosDeLaCurvaNoLineal);
  // The first number is the point on the curve, the second its place in the reference, which keeps
  // three points.
  for (auto [k, r] : {std::pair{0, 0}, std::pair{50, 1}, std::pair{100, 2}})
    EXPECT_NEAR(curva.GetItem(k)->FDatos.Getvalue(1), ref::TreatedCurve()[r], 1e-3);
  // Point 100 lies at the largest concentration in the data, 1.10.
  EXPECT_NEAR(curva.GetItem(100)->FX, 1.1, 1e-12);
}

TEST_F(CorridaNoLineal, AllFitsInOneGraphNameTheirSeriesByPartition) {
  DNase();
  o.graficar = o.todosEnUno = true;
  o.dialogoEnCadaParticion = false;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(Graficos->Count(), 1);
  const TGrafico& g = *Graficos->GetGrafico(0);
  // Each partition adds its data and then its curve, so run r has series 2r and 2r + 1.
  ASSERT_EQ(g.Count(), 6);
  for (int r = 0; r < 3; ++r) {
    const std::string k = std::to_string(r + 1);
    EXPECT_EQ(g.getSerie(2 * r)->getetiqueta(), "density-" + k);
    EXPECT_EQ(g.getSerie(2 * r + 1)->getetiqueta(), "Predichos_density_" + k);
  }
  // Separate graphs otherwise, one per partition.
  o.todosEnUno = false;
  ASSERT_TRUE(Correr());
  // The collection is not emptied between runs: the shared graph of the first run plus three
  // separate ones.
  EXPECT_EQ(Graficos->Count(), 4);
}

TEST_F(CorridaNoLineal, TwoRegressorsDrawNothing) {
  Puromycin();
  s.roles = {{TCajaDeRol::Y, {"rate"}}, {TCajaDeRol::Z, {"conc", "rate2"}}};
  // The zero factor brings in a second regressor without changing the fitted values or adding a
  // parameter, so the fit succeeds and the graph is left out because of the regressor count.
  formula = "alfa*conc/(beta+conc)+0*rate2";
  o.graficar = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Graficos->Count(), 0);
  EXPECT_FALSE(op.GraphicMethod);
}

class CorridaNoLinealGrande : public CorridaNoLineal {
 protected:
  CorridaNoLinealGrande() : CorridaNoLineal(60000) {}
};

// 60,000 records plot about a fifth of their points, and every extreme one.
TEST_F(CorridaNoLinealGrande, ALargeFitIsThinnedButKeepsItsExtremes) {
  // The seed fixes the generator's sequence, but the standard does not fix how the distribution
  // maps it, so the points may differ between libraries.
  std::mt19937 azar(7);
  std::uniform_real_distribution<double> u(0, 10);
  Textos x, y;
  for (int i = 0; i < 60000; ++i) {
    // The first two records lie outside the range of the random ones, so they are the unique
    // smallest and largest x that thinning has to keep.
    const double xi = i == 0 ? -1 : i == 1 ? 11 : u(azar);
    x.push_back(RtlFormat::EscribirGeneral(xi, '.'));
    // The true curve has a = 5 and b = 5. The added 0 to 0.06, repeating every seven records,
    // keeps the fit from being exact.
    y.push_back(RtlFormat::EscribirGeneral(5 / (1 + std::exp(-xi + 5)) + (i % 7) * 0.01, '.'));
  }
  Columna(1, "x", tdReal, x);
  Columna(2, "y", tdReal, y);
  s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::Z, {"x"}}};
  formula = "a/(1+exp(-x+b))";
  inicio = {4, 4};
  o.graficar = true;
  ASSERT_TRUE(Correr());
  ASSERT_EQ(Graficos->Count(), 1);
  const TSerie& datos = *Graficos->GetGrafico(0)->getSerie(0);
  // A fifth of 60,000 is 12,000; the limits allow 500 either way.
  EXPECT_GT(datos.Count(), 11500);
  EXPECT_LT(datos.Count(), 12500);
  bool menor = false, mayor = false;
  for (int k = 0; k < datos.Count(); ++k) {
    // Exact comparison works because -1 and 11 pass through the table's text unchanged.
    menor = menor || datos.GetItem(k)->FX == -1;
    mayor = mayor || datos.GetItem(k)->FX == 11;
  }
  EXPECT_TRUE(menor && mayor);
  // Thinning applies to the data only; the curve keeps its full number of points.
  EXPECT_EQ(Graficos->GetGrafico(0)->getSerie(1)->Count(), PuntosDeLaCurvaNoLineal);
}

}  // namespace nonlinear_regression_run_test
}  // namespace corvana
