// Linear combinations of generalized linear model coefficients, headless: the marks and the
// generated lines, which generators the marks allow, the line check, and the tests of the
// run against car::linearHypothesis (values in linear_combinations_reference.h, made by the R
// script beside it), with the adjustment's exact R code checked on the stand-in connector.
#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/services/globals.h"
#include "r/connector_constants.h"
#include "r/r_connector.h"
#include "stats/models/linear_combination_lines.h"
#include "stats/models/linear_combination_tests.h"
#include "tests/r/fake_connector.h"
#include "tests/stats/models/generalized_linear_model_run_fixture.h"
#include "tests/stats/models/linear_combinations_reference.h"

namespace corvana {
namespace linear_combinations_test {

namespace lc = prueba::referencia_combinaciones;
using Lineas = std::vector<std::string>;

// Checks how marked coefficients become contrast lines, how typed lines are read, and how the
// contrasts are tested and printed. The first tests call the marking, generating and parsing
// functions directly, with coefficients known by name and position. The fixture tests put lines in
// o.combinaciones, run the model with Correr and read the printed tables back through Tablas.
// Tests of the p-value adjustment first replace the R connector by a local server that records the
// requests, and TearDown restores the globals this changes.
const Lineas kCinco = {"a", "b", "c", "d", "e"};

TEST(LineasDeCombinaciones, GeneratedLinesOverFiveCoefficients) {
  struct Caso {
    const char* nombre;
    Lineas rojos, azules, esperado;
  };
  // A line's weights sum to 0: each red weighs the number of blues and each blue minus the number
  // of reds, so two reds against one blue give 1 1 -2. With one colour alone, the unmarked
  // coefficients are the other side: reds a and b against three others give 3 3 -2 -2 -2. Two
  // against two is written with 1 and -1, not 2 and -2. The foreign name zz must not count, or b
  // would weigh -2.
  const Caso casos[] = {
      {"reds 1 2 vs blue 3", {"a", "b"}, {"c"}, {"1 1 -2 0 0"}},
      {"reds alone", {"a", "b"}, {}, {"3 3 -2 -2 -2"}},
      {"blue alone", {}, {"c"}, {"1 1 -4 1 1"}},
      {"equal counts", {"a", "e"}, {"b", "d"}, {"1 -1 0 -1 1"}},
      {"marks of another model are ignored", {"a", "zz"}, {"b"}, {"1 -1 0 0 0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Lineas{LineaRojosVsAzules(kCinco, c.rojos, c.azules)}, c.esperado);
  }
  // Each red in marking order against each blue from the last marked to the first.
  EXPECT_EQ(LineasCadaRojoVsCadaAzul(kCinco, {"a", "b"}, {"c", "d"}),
            (Lineas{"1 0 0 -1 0", "1 0 -1 0 0", "0 1 0 -1 0", "0 1 -1 0 0"}));
  // Red pairs from the last red down.
  EXPECT_EQ(LineasParesDeRojos(kCinco, {"b", "d", "a"}),
            (Lineas{"1 0 0 -1 0", "1 -1 0 0 0", "0 -1 0 1 0"}));
}

// The order inside each colour matters as well as its contents, since the pairwise generators
// write their lines in marking order.
TEST(LineasDeCombinaciones, MarkingAppendsFromTheLastSelectedRowAndMovesBetweenColours) {
  Lineas rojos, azules;
  MarcarCoeficientes({"a", "c", "d"}, rojos, azules);
  EXPECT_EQ(rojos, (Lineas{"d", "c", "a"}));
  // Marking blue takes the name out of the reds; marking again keeps the place.
  MarcarCoeficientes({"c"}, azules, rojos);
  // a is already red, so this call must neither duplicate it nor move it behind a later mark.
  MarcarCoeficientes({"a"}, rojos, azules);
  EXPECT_EQ(rojos, (Lineas{"d", "a"}));
  EXPECT_EQ(azules, (Lineas{"c"}));
  // Clearing: a name leaves its own colour.
  DesmarcarCoeficientes({"c", "d"}, rojos, azules);
  EXPECT_EQ(rojos, (Lineas{"a"}));
  EXPECT_TRUE(azules.empty());
}

TEST(LineasDeCombinaciones, WhichGeneratorsTheMarksAllow) {
  struct Caso {
    int n, rojos, azules;
    bool azul, rojosVsAzules, cadaUno, pares;
  };
  // Blue can be marked once there is a red. Reds against blues needs a mark and something left for
  // the other side, so five reds out of five, or five blues, disable it. Each red against each
  // blue needs both colours. Red pairs need two reds and no blue: 5 2 0 allows them and 5 2 1 does
  // not.
  const Caso casos[] = {
      {5, 0, 0, false, false, false, false}, {5, 1, 0, true, true, false, false},
      {5, 2, 0, true, true, false, true},    {5, 2, 1, true, true, true, false},
      {5, 0, 1, false, true, false, false},  {5, 5, 0, true, false, false, true},
      {5, 0, 5, false, false, false, false}, {2, 1, 1, true, true, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.rojos) + " " +
                 std::to_string(c.azules));
    const THabilitacionDeCombinaciones h = HabilitacionDeCombinaciones(c.n, c.rojos, c.azules);
    EXPECT_EQ(h.marcarAzules, c.azul);
    EXPECT_EQ(h.rojosVsAzules, c.rojosVsAzules);
    EXPECT_EQ(h.cadaRojoVsCadaAzul, c.cadaUno);
    EXPECT_EQ(h.paresDeRojos, c.pares);
  }
}

TEST(LineasDeCombinaciones, LinesMustGiveOneNonZeroValuePerCoefficient) {
  prueba::VentanaPrincipalDePrueba ventana;
  // Blank lines, with or without spaces, are dropped and outer spaces trimmed, while a label
  // before the colon stays in the text. Malformed lines are kept too, so that they can be
  // reported.
  const Lineas lineas =
      LineasDeCombinaciones("A vs B: 1 -1 0\n\n   \n 0 1/2 -1 \n0 0 0\n1 1\n1 x 0");
  EXPECT_EQ(lineas, (Lineas{"A vs B: 1 -1 0", "0 1/2 -1", "0 0 0", "1 1", "1 x 0"}));
  EXPECT_EQ(CombinacionesMalEspecificadas(lineas, 3), (std::vector<int>{3, 4, 5}));
  TCombinacionLineal c;
  // Fractions are accepted: 1/2 is read as 0.5.
  ASSERT_TRUE(LeerCombinacionLineal(lineas[1], 3, c));
  EXPECT_EQ(c.h, (std::vector<double>{0, 0.5, -1}));
  EXPECT_EQ(MensajeDeCombinacionMalEspecificada(3, "0 0 0"),
            "Los coeficientes de la combinación # 3 estan mal especificados\n[0 0 0]");
}

// The combination tables of the run: [3] the tests, [4] the coefficients of the lines.
class CombinacionesMLG : public CorridaMLG {
 protected:
  void SetUp() override { presente_ = R_present; }
  void TearDown() override {
    RCon.reset();
    R_present = presente_;
    port = port_;
  }
  // RCon at the stand-in connector, R present.
  void ConConectorFalso() {
    // The server has to exist before port is written, because its own port number goes into that
    // text; the connector is created last, with port already set.
    servidor = std::make_unique<prueba::ConectorFalso>();
    port = std::to_string(servidor->Puerto()) + "/SBD7";
    RCon = std::make_unique<TRConnector>();
    R_present = true;
  }
  // Each line's chi-square and p-value, and the joint ones, against R's.
  void ComoR(const prueba::FilasDeTabla& t, const std::vector<double>& chi,
             const std::vector<double>& p, const std::vector<double>& total, double rel) {
    // One header row, one row for each line and the joint row. The size is asserted first because
    // the loop indexes up to t[chi.size()].
    ASSERT_EQ(t.size(), chi.size() + 2);
    for (std::size_t u = 0; u < chi.size(); ++u) {
      SCOPED_TRACE(t[u + 1][0]);
      EXPECT_EQ(t[u + 1][1], "I1");
      Relativo(Numero(t[u + 1][2]), chi[u], rel);
      // The tolerance for p is absolute, so a p-value as small as 3.5e-300 is compared as
      // practically 0; the relative check on the chi-square carries the precision there.
      EXPECT_NEAR(Numero(t[u + 1][3]), p[u], 1e-6);
    }
    const auto& ultima = t.back();
    EXPECT_EQ(ultima[0], "CTotal");
    // The joint test has as many degrees of freedom as lines, which holds while no line depends on
    // the others.
    EXPECT_EQ(ultima[1], "I" + std::to_string(chi.size()));
    Relativo(Numero(ultima[2]), total[0], rel);
    EXPECT_NEAR(Numero(ultima[3]), total[1], 1e-6);
  }

  std::unique_ptr<prueba::ConectorFalso> servidor;

 private:
  bool presente_ = false;
  // Read when the fixture is constructed, before a test body can change port, so it holds the
  // value TearDown must put back.
  std::string port_ = port;
};

TEST_F(CombinacionesMLG, LogisticAndProbitLinesAgainstLinearHypothesis) {
  BajoPeso();
  // The weights follow the coefficient order of the printed table: the constant first, peso last.
  // The third line is the constant plus 120 times the peso coefficient, that is, the linear
  // predictor at peso 120 with the other two coefficients left out.
  o.combinaciones = {"B vs C: 0 1 -1 0", "0 1 0 0", "1 0 0 120"};
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Contraste de hipótesis para combinaciones lineal"));
  EXPECT_TRUE(Escribio("Coeficientes de las combinaciones lineales"));
  auto tablas = Tablas();
  ASSERT_EQ(tablas.size(), 5u);
  const prueba::FilasDeTabla& t = tablas[3];
  // No adjustment chosen: no adjusted column.
  EXPECT_EQ(t[0], (Textos{"CComb. lineal", "Cgl", "CChi²", "Cp-valor"}));
  // A label before the colon names the row; lines without one are named by their position, so the
  // second is Comb.2 even though the first has its own name.
  EXPECT_EQ(t[1][0], "CB vs C");
  EXPECT_EQ(t[2][0], "CComb.2");
  EXPECT_EQ(t[3][0], "CComb.3");
  ComoR(t, lc::LogitChi, lc::LogitP, lc::LogitTotal, 1e-7);
  const prueba::FilasDeTabla& h = tablas[4];
  EXPECT_EQ(h[0], (Textos{"CParámetro", "CComb.1", "CComb.2", "CComb.3"}));
  EXPECT_EQ(h[1][0], "CConstante");
  EXPECT_EQ(h[4][0], "Cpeso");
  // This table is transposed: parameters are rows and lines are columns, headed Comb.1 even for
  // the labelled line. The cell [4][3] is therefore the peso weight of the third line.
  EXPECT_EQ(Numero(h[2][1]), 1);
  EXPECT_EQ(Numero(h[3][1]), -1);
  EXPECT_EQ(Numero(h[4][3]), 120);
  // The model's estimates stay as fitted.
  for (std::size_t k = 0; k < rc::BajoBeta.size(); ++k)
    Relativo(Numero(tablas[0][k + 1][1]), rc::BajoBeta[k], 1e-8);

  o.modelo = TModeloMLG::Probit;
  o.enlace = Tlinkfunction::Probit;
  o.combinaciones = {"0 1 -1 0", "0 0 1 0"};
  ASSERT_TRUE(Correr());
  // The program's normal distribution function bounds the probit fit's agreement.
  ComoR(Tablas()[3], lc::ProbitChi, lc::ProbitP, lc::ProbitTotal, 1e-5);
}

TEST_F(CombinacionesMLG, PoissonLinesThroughTheConstantTestThePrintedConstant) {
  Columna(1, "spray", tdCategoria, ref::IsSpray);
  Columna(2, "count", tdReal, Celdas(ref::IsCount));
  s.roles = {{TCajaDeRol::Y, {"count"}}, {TCajaDeRol::X, {"spray"}}};
  o.modelo = TModeloMLG::Poisson;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.lineas = {"spray"};
  // These four lines give the constant weight 0, so its variance plays no part in them.
  o.combinaciones = {"0 1 0 0 0 0", "0 -1 0 0 0 1", "0 0 0 1 -1 0", "0 0 1 0 -1 0"};
  ASSERT_TRUE(Correr());
  ComoR(Tablas()[3], lc::PoissonChi, lc::PoissonP, lc::PoissonTotal, 1e-7);
  // The constant plus the second coefficient: its variance needs both variances and twice their
  // covariance, so a constant whose covariances were left on another scale than the printed
  // estimate would show here.
  o.combinaciones = {"1 1 0 0 0 0"};
  ASSERT_TRUE(Correr());
  ComoR(Tablas()[3], lc::PoissonConstanteChi, lc::PoissonConstanteP, lc::PoissonConstanteTotal,
        1e-7);
}

TEST_F(CombinacionesMLG, SingularJointTestAndLinesWithoutVarianceShowMissingCells) {
  BajoPeso();
  // The second line is twice the first: H'VH cannot be inverted.
  o.combinaciones = {"0 1 0 0", "0 2 0 0"};
  ASSERT_TRUE(Correr());
  auto t = Tablas()[3];
  ASSERT_EQ(t.size(), 4u);
  // Doubling a line doubles its estimate and its standard error, so the chi-square is unchanged:
  // the factor 4 cancels. Each line can still be tested alone, and only the joint row goes
  // missing.
  EXPECT_EQ(Numero(t[1][2]), Numero(t[2][2]));
  EXPECT_TRUE(std::isnan(Numero(t[3][2])));
  EXPECT_TRUE(std::isnan(Numero(t[3][3])));
  // The coefficients' table follows: the first one was closed.
  EXPECT_EQ(Tablas().size(), 5u);

  // Without variances (the fit failed) nothing is divided by zero.
  TvectorReal beta;
  beta.dim(2);
  beta.Setvalue(1, 1);
  beta.Setvalue(2, 2);
  TStatMatrix V;
  V.dim(2, 2);
  for (int a = 1; a <= 2; ++a)
    for (int b = 1; b <= 2; ++b) V.Setvalue(a, b, 0);
  // With V all zeros the variance of each line is 0, so its chi-square would be a division by 0.
  // The third line has three values for two coefficients; it still gets a row, without values, so
  // rows stay aligned with the lines.
  const TContrastesDeCombinaciones c = ContrastarCombinaciones({"1 0", "0 1", "1 2 3"}, beta, V);
  ASSERT_EQ(c.filas.size(), 3u);
  for (const TContrasteDeCombinacion& f : c.filas) {
    EXPECT_FALSE(EsValido(f.chi));
    EXPECT_FALSE(EsValido(f.p));
  }
  EXPECT_FALSE(EsValido(c.chiTotal));
  EXPECT_FALSE(EsValido(c.pTotal));
}

TEST_F(CombinacionesMLG, AdjustmentSendsTheExactRCodeAndPrintsWhatRReturns) {
  ConConectorFalso();
  // One answer for each request, in order. The seventh carries the vector that R returns, so
  // adding or removing a request in the sequence shifts it.
  servidor->Responder({{}, {}, {}, {}, {}, {}, {200, R"({"result":[0.25,0.5,0.75]})"}, {}});
  BajoPeso();
  o.combinaciones = {"B vs C: 0 1 -1 0", "0 1 0 0", "1 0 0 120"};
  o.ajuste = TAjustePvalores::BH;
  ASSERT_TRUE(Correr());
  const auto& pedidos = servidor->Pedidos();
  ASSERT_EQ(pedidos.size(), 8u);
  const auto cuerpo = [&](std::size_t i) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(pedidos[i].cuerpo)).object();
  };
  EXPECT_NE(pedidos[0].destino.find("setDoubleVector"), std::string::npos);
  EXPECT_EQ(cuerpo(0).value("varName").toString(), QString("mis.pvalues"));
  const QJsonArray enviados = cuerpo(0).value("arrayDouble").toArray();
  ASSERT_EQ(enviados.size(), 3);
  for (int u = 0; u < 3; ++u)
    EXPECT_NEAR(enviados[u].toDouble(), lc::LogitP[static_cast<std::size_t>(u)], 1e-6);
  // The codes follow the request that sends the p-values, hence codigos[i - 1] below. mt.rawp2adjp
  // returns its rows sorted by p-value, and order(pFWER$index) puts them back in line order;
  // without it the adjusted values would land on the wrong rows. The temporary variables are
  // removed from the R session as soon as they have served.
  const std::vector<std::string> codigos = {
      "pFWER= mt.rawp2adjp(mis.pvalues, proc=c(\"Bonferroni\", \"SidakSS\", \"BH\", \"BY\"),"
      "na.rm = TRUE)",
      "pAjustados=as.data.frame(pFWER$adjp[order(pFWER$index),])",
      "rm(pFWER)",
      "mis.pvalues=pAjustados$BH",
      "rm(pAjustados)",
      "mis.pvalues",
      "rm(mis.pvalues)"};
  for (std::size_t i = 1; i < pedidos.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cuerpo(i).value("expresion").toString().toStdString(), codigos[i - 1]);
    EXPECT_NE(pedidos[i].destino.find(i == 6 ? "getDoubleVector" : "evaluateNoResult"),
              std::string::npos);
  }
  const prueba::FilasDeTabla t = Tablas()[3];
  EXPECT_EQ(t[0].back(), "Cp-valor(B - H)");
  EXPECT_NEAR(Numero(t[1][4]), 0.25, 1e-12);
  EXPECT_NEAR(Numero(t[3][4]), 0.75, 1e-12);
  // The joint test's p-value again in the adjusted column.
  EXPECT_EQ(t[4][4], t[4][3]);
}

TEST_F(CombinacionesMLG, OneLineOrNoRNeedsNoConnector) {
  ConConectorFalso();
  BajoPeso();
  o.combinaciones = {"0 1 0 0"};
  o.ajuste = TAjustePvalores::Bonferroni;
  ASSERT_TRUE(Correr());
  auto t = Tablas()[3];
  EXPECT_EQ(t[0].back(), "Cp-valor(Bonferroni)");
  // Adjusting a single p-value leaves it as it is, so the column is filled without asking R,
  // although R is present.
  EXPECT_EQ(t[1][4], t[1][3]);
  EXPECT_TRUE(servidor->Pedidos().empty());

  // R lost: the choice falls back to "No", without an adjusted column.
  R_present = false;
  // Two lines would need R for the adjustment; o.ajuste still holds Bonferroni from the run above.
  o.combinaciones = {"0 1 0 0", "0 0 1 0"};
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas()[3][0].back(), "Cp-valor");
  EXPECT_TRUE(servidor->Pedidos().empty());
}

// The texts are compared exactly, including the space that ends the last one. The table heading
// puts the same text in parentheses, as in p-valor(B - H).
TEST(AjusteDePvalores, ChoiceTexts) {
  EXPECT_EQ(TextoDelAjuste(TAjustePvalores::No), "No");
  EXPECT_EQ(TextoDelAjuste(TAjustePvalores::Bonferroni), "Bonferroni");
  EXPECT_EQ(TextoDelAjuste(TAjustePvalores::Sidak), "Sidak");
  EXPECT_EQ(TextoDelAjuste(TAjustePvalores::BH), "B - H");
  EXPECT_EQ(TextoDelAjuste(TAjustePvalores::BY), "B - Y ");
}

}  // namespace linear_combinations_test
}  // namespace corvana
