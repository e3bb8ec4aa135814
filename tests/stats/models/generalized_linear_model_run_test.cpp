// The generalized linear model form's run, headless: the coding of the response, the weights
// and offsets of the cases, the tables of a fit and the saved columns, against R's glm
// (values in generalized_linear_model_run_reference.h and generalized_linear_model_reference.h,
// made by the R scripts beside them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/stats/models/generalized_linear_model_run_fixture.h"

namespace corvana {
namespace generalized_linear_model_run_test {

// The coefficient rows of the first table: estimate and standard error.
void Coeficientes(const prueba::FilasDeTabla& t, const std::vector<double>& beta,
                  const std::vector<double>& ee, double rel) {
  ASSERT_EQ(t.size(), beta.size() + 1);
  for (std::size_t k = 0; k < beta.size(); ++k) {
    SCOPED_TRACE(t[k + 1][0]);
    Relativo(Numero(t[k + 1][1]), beta[k], rel);
    Relativo(Numero(t[k + 1][2]), ee[k], rel);
  }
}

TEST_F(CorridaMLG, LogisticFitOfACategoryResponseAgainstGlm) {
  BajoPeso();
  o.covarianzas = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(items, (std::vector<std::string>{"no", "si"}));
  for (const char* l :
       {"Distribución: Binomial", "Función de enlace: Logit", "Variable dependiente: bajo (si)",
        "Número de observaciones: 189", "Observaciones faltantes: 0"})
    EXPECT_TRUE(Escribio(l)) << l;
  EXPECT_FALSE(Escribio("El algoritmo no converge - la inferencia no es confiable"));
  const auto tablas = Tablas();
  ASSERT_EQ(tablas.size(), 4u);

  const prueba::FilasDeTabla& c = tablas[0];
  EXPECT_EQ(c[0], (Textos{"CParámetros", "CEst.", "CE.E.", "CO.R.", "CWald LI(95%)",
                          "CWald LS(95%)", "CWald Chi²", "Cp-valor"}));
  EXPECT_EQ(c[1][0], "CConstante");
  Coeficientes(c, rc::BajoBeta, rc::BajoEE, 1e-8);
  for (std::size_t k = 0; k < rc::BajoBeta.size(); ++k) {
    const double b = rc::BajoBeta[k], e = rc::BajoEE[k];
    const auto& fila = c[k + 1];
    Relativo(Numero(fila[3]), std::exp(b), 1e-8);
    // The limits with 1.96 as the tables have always printed them.
    Relativo(Numero(fila[4]), std::exp(b - 1.96 * e), 1e-7);
    Relativo(Numero(fila[5]), std::exp(b + 1.96 * e), 1e-7);
    Relativo(Numero(fila[6]), b * b / (e * e), 1e-7);
  }
  // p-values are written with the program's chi-square function, to 4 decimals or more.
  for (std::size_t k = 0; k < rc::BajoWaldP.size(); ++k)
    EXPECT_NEAR(Numero(c[k + 1][7]), rc::BajoWaldP[k], 1e-6);

  const prueba::FilasDeTabla& ajuste = tablas[1];
  EXPECT_EQ(ajuste[1][0], "CLog Likelihood");
  Relativo(Numero(ajuste[1][1]), rc::BajoLogLike, 1e-10);
  EXPECT_EQ(ajuste[1][2], "I185");
  Relativo(Numero(ajuste[2][1]), rc::BajoDeviance, 1e-10);
  EXPECT_EQ(ajuste[3][0], "CEscala (fijada)");
  Relativo(Numero(ajuste[3][1]), 1, 1e-12);

  EXPECT_TRUE(Escribio("Pruebas de hipótesis marginales"));
  const prueba::FilasDeTabla& pruebas = tablas[2];
  EXPECT_EQ(pruebas[0], (Textos{"CF.V.", "Cgl", "C-2[L0-L1]", "Cp-valor"}));
  EXPECT_EQ(pruebas[1][0], "Craza");
  EXPECT_EQ(pruebas[1][1], "I2");
  Relativo(Numero(pruebas[1][2]), rc::BajoMarginal[0], 1e-7);
  Relativo(Numero(pruebas[2][2]), rc::BajoMarginal[1], 1e-7);
  EXPECT_NEAR(Numero(pruebas[1][3]), rc::BajoMarginalP[0], 1e-6);
  EXPECT_NEAR(Numero(pruebas[2][3]), rc::BajoMarginalP[1], 1e-6);

  EXPECT_TRUE(Escribio("Matriz de covarianzas"));
  const prueba::FilasDeTabla& cov = tablas[3];
  ASSERT_EQ(cov.size(), 5u);
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      Relativo(Numero(cov[static_cast<std::size_t>(a + 1)][static_cast<std::size_t>(b + 1)]),
               rc::BajoCov[static_cast<std::size_t>(a * 4 + b)], 1e-7);
}

TEST_F(CorridaMLG, SequentialTestsAndTheProbitLink) {
  BajoPeso();
  o.hipotesisSecuenciales = true;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Pruebas de hipótesis secuenciales"));
  Relativo(Numero(Tablas()[2][1][2]), rc::BajoSecuencial[0], 1e-7);
  Relativo(Numero(Tablas()[2][2][2]), rc::BajoSecuencial[1], 1e-7);

  o.hipotesisSecuenciales = false;
  o.modelo = TModeloMLG::Probit;
  o.enlace = Tlinkfunction::Probit;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Función de enlace: Probit"));
  const prueba::FilasDeTabla c = Tablas()[0];
  // No odds ratio; the limits on the scale of the coefficients. The program's normal
  // distribution function is an approximation near 1e-7, which bounds the agreement.
  EXPECT_EQ(c[0][3], "CWald LI(95%)");
  Coeficientes(c, rc::BajoProbitBeta, rc::BajoProbitEE, 1e-5);
  const double b = Numero(c[4][1]), e = Numero(c[4][2]);
  Relativo(Numero(c[4][3]), b - 1.96 * e, 1e-13);
  Relativo(Numero(c[4][4]), b + 1.96 * e, 1e-13);
}

// The codings of a response, one table: the response, the chosen row, the threshold text,
// the frequencies, and the coded values and weights.
TEST_F(CorridaMLG, CodingOfTheResponse) {
  struct Caso {
    const char* nombre;
    TCodificacionMLG codigo;
    std::string umbral;
    std::vector<double> y, f;  // f empty: no frequency variable
    std::vector<double> codificada, pesos;
  };
  const double nd = std::nan("");
  const std::vector<double> valores = {2, 5, 8, nd, 6};
  const Caso casos[] = {
      {"above 5",
       TCodificacionMLG::MayoresQue,
       "5",
       valores,
       {},
       {0, 0, 1, nd, 1},
       {1, 1, 1, 0, 1}},
      {"below 5",
       TCodificacionMLG::NenoresQue,
       "5",
       valores,
       {},
       {1, 0, 0, nd, 0},
       {1, 1, 1, 0, 1}},
      {"a threshold that is no number is 0",
       TCodificacionMLG::MayoresQue,
       "cinco",
       {-1, 0, 3},
       {},
       {0, 0, 1},
       {1, 1, 1}},
      {"the threshold with the other decimal separator",
       TCodificacionMLG::MayoresQue,
       "5,5",
       valores,
       {},
       {0, 0, 1, nd, 1},
       {1, 1, 1, 0, 1}},
      // Mean 5.25 of the valid values.
      {"above the mean",
       TCodificacionMLG::MayoresQueLaMedia,
       "0",
       valores,
       {},
       {0, 0, 1, nd, 1},
       {1, 1, 1, 0, 1}},
      {"below the mean",
       TCodificacionMLG::MenoresQueLaMedia,
       "0",
       valores,
       {},
       {1, 1, 0, nd, 0},
       {1, 1, 1, 0, 1}},
      {"proportion", TCodificacionMLG::Proporcion, "0", {0.25, 1}, {4, 2}, {0.25, 1}, {1, 1}},
      {"percentage", TCodificacionMLG::Porcentaje, "0", {25, 100}, {4, 2}, {0.25, 1}, {1, 1}},
      // No trials: weight 0 and no division.
      {"successes over trials",
       TCodificacionMLG::NumeroDeExitos,
       "0",
       {1, 3, 0},
       {4, 6, 0},
       {0.25, 0.5, nd},
       {1, 1, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Columna(1, "y", tdReal, Celdas(c.y));
    if (c.f.empty()) {
      s.roles = {{TCajaDeRol::Y, {"y"}}};
    } else {
      Columna(2, "n", tdReal, Celdas(c.f));
      s.roles = {{TCajaDeRol::Y, {"y"}}, {TCajaDeRol::F, {"n"}}};
    }
    o.codificacion = static_cast<int>(c.codigo);
    o.umbral = c.umbral;
    algoritmo = [&](TOperGen& metodo) {
      EXPECT_EQ(ItemsDeCodificacion(metodo, 1).size(), c.f.empty() ? 4u : 7u);
      CargarRespuesta(metodo, rp, o, 1);
    };
    ASSERT_TRUE(Correr());
    ASSERT_EQ(rp.y.Count(), static_cast<int>(c.codificada.size()));
    for (int i = 1; i <= rp.y.Count(); ++i) {
      SCOPED_TRACE("case " + std::to_string(i));
      const double esperado = c.codificada[static_cast<std::size_t>(i - 1)];
      if (std::isnan(esperado)) {
        EXPECT_FALSE(EsValido(rp.y.Getvalue(i)));
      } else {
        EXPECT_DOUBLE_EQ(rp.y.Getvalue(i), esperado);
      }
      EXPECT_EQ(rp.w.Getvalue(i), c.pesos[static_cast<std::size_t>(i - 1)]);
      if (!c.f.empty()) {
        EXPECT_EQ(rp.w.GetFreq(i), c.f[static_cast<std::size_t>(i - 1)]);
      }
    }
  }
}

TEST_F(CorridaMLG, ThresholdCodingOfANumericResponseAgainstGlm) {
  Columna(1, "peso", tdReal, Celdas(ref::BwLwt));
  Columna(2, "raza", tdCategoria, Letras(ref::BwRace));
  s.roles = {{TCajaDeRol::Y, {"peso"}}, {TCajaDeRol::X, {"raza"}}};
  o.lineas = {"raza"};
  codificacion = static_cast<int>(TCodificacionMLG::MayoresQue);
  o.umbral = "120";
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Variable dependiente: peso"));
  EXPECT_TRUE(Escribio("Codificar como éxito a valores mayores que ...(120)"));
  Coeficientes(Tablas()[0], rc::PesoEncimaBeta, rc::PesoEncimaEE, 1e-8);
}

// Successes with the trials as frequencies fit glm(cbind(cases, controls) ~ ...); a record
// without trials is left out and counted missing.
TEST_F(CorridaMLG, SuccessesOverTrialsAgainstGlm) {
  Textos edad = ref::EsAge, alcohol = ref::EsAlc, tabaco = ref::EsTob;
  std::vector<double> casos = ref::EsCasos, total = ref::EsTotal;
  edad.push_back(edad[0]);
  alcohol.push_back(alcohol[0]);
  tabaco.push_back(tabaco[0]);
  casos.push_back(0);
  total.push_back(0);
  Columna(1, "edad", tdCategoria, edad);
  Columna(2, "alcohol", tdCategoria, alcohol);
  Columna(3, "tabaco", tdCategoria, tabaco);
  Columna(4, "casos", tdReal, Celdas(casos));
  Columna(5, "total", tdReal, Celdas(total));
  s.roles = {{TCajaDeRol::Y, {"casos"}},
             {TCajaDeRol::X, {"edad", "alcohol", "tabaco"}},
             {TCajaDeRol::F, {"total"}}};
  o.lineas = {"edad", "alcohol", "tabaco"};
  o.parametrizacionR = false;
  codificacion = static_cast<int>(TCodificacionMLG::NumeroDeExitos);
  ASSERT_TRUE(Correr());
  double ensayos = 0;
  for (double t : ref::EsTotal) ensayos += t;
  EXPECT_TRUE(Escribio("Número de observaciones: " + std::to_string(static_cast<int>(ensayos))));
  EXPECT_TRUE(Escribio("Observaciones faltantes: 1"));
  EXPECT_TRUE(Escribio("Frecuencias: total"));
  Coeficientes(Tablas()[0], ref::EsBeta, ref::EsEE, 1e-7);
}

TEST_F(CorridaMLG, PoissonConstantWithoutOffsetIsTheConstantOfGlm) {
  Columna(1, "spray", tdCategoria, ref::IsSpray);
  Columna(2, "count", tdReal, Celdas(ref::IsCount));
  s.roles = {{TCajaDeRol::Y, {"count"}}, {TCajaDeRol::X, {"spray"}}};
  o.modelo = TModeloMLG::Poisson;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.lineas = {"spray"};
  o.parametrizacionR = false;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Distribución: Poisson"));
  EXPECT_TRUE(Escribio("Función de enlace: Log"));
  const prueba::FilasDeTabla c = Tablas()[0];
  EXPECT_EQ(c[0][3], "CWald LI(95%)");
  Coeficientes(c, ref::IsBeta, ref::IsEE, 1e-8);
  Relativo(Numero(Tablas()[1][2][1]), ref::IsDeviance, 1e-9);

  // Without a constant there is no automatic offset to undo: one log mean per spray.
  o.constante = false;
  ASSERT_TRUE(Correr());
  Coeficientes(Tablas()[0], rc::IsSinConstanteBeta, rc::IsSinConstanteEE, 1e-8);
  Relativo(Numero(Tablas()[1][2][1]), rc::IsSinConstanteDeviance, 1e-9);
}

// Insurance with the holders as offset; a record without holders is left out instead of
// being given an exposure of its own. Predictions, deviance residuals and limits of the mean
// are saved into the table, in columns that a second run reuses.
TEST_F(CorridaMLG, PoissonWithOffsetAndSavedColumnsAgainstGlm) {
  Textos distrito = Enteros(ref::InDistrict), grupo = ref::InGroup, edad = ref::InAge;
  std::vector<double> titulares = ref::InHolders, reclamos = ref::InClaims;
  distrito.push_back(distrito[0]);
  grupo.push_back(grupo[0]);
  edad.push_back(edad[0]);
  titulares.push_back(0);
  reclamos.push_back(0);
  Columna(1, "District", tdCategoria, distrito);
  Columna(2, "Group", tdCategoria, grupo);
  Columna(3, "Age", tdCategoria, edad);
  Columna(4, "Holders", tdReal, Celdas(titulares));
  Columna(5, "Claims", tdReal, Celdas(reclamos));
  s.roles = {{TCajaDeRol::Y, {"Claims"}},
             {TCajaDeRol::X, {"District", "Group", "Age"}},
             {TCajaDeRol::W, {"Holders"}}};
  o.modelo = TModeloMLG::Poisson;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.lineas = {"District", "Group", "Age"};
  o.parametrizacionR = false;
  o.grabarPredichos = o.grabarResiduos = o.grabarIntervalos = true;
  for (int corrida = 1; corrida <= 2; ++corrida) {
    SCOPED_TRACE("run " + std::to_string(corrida));
    ASSERT_TRUE(Correr());
    EXPECT_TRUE(Escribio("Offset: ln(Holders)"));
    EXPECT_TRUE(Escribio("Observaciones faltantes: 1"));
    Coeficientes(Tablas()[0], ref::InBeta, ref::InEE, 1e-8);
    Relativo(Numero(Tablas()[1][1][1]), ref::InLogLike, 1e-10);
    for (const char* etiqueta : {"predicho", "Residuo", "LI(95%)", "LS(95%)"})
      EXPECT_EQ(ColumnasLlamadas(etiqueta), 1) << etiqueta;
  }
  const int n = static_cast<int>(ref::InClaims.size());
  const struct {
    const char* etiqueta;
    const std::vector<double>& valores;
  } columnas[] = {{"predicho", ref::InPredicho},
                  {"Residuo", ref::InDResiduo},
                  {"LI(95%)", ref::InConfianzaInferior},
                  {"LS(95%)", ref::InConfianzaSuperior}};
  for (const auto& c : columnas) {
    SCOPED_TRACE(c.etiqueta);
    const int j = ColumnaDe(c.etiqueta);
    for (int i = 1; i <= n; ++i)
      Relativo(Celda(i, j), c.valores[static_cast<std::size_t>(i - 1)], 1e-7);
    EXPECT_TRUE(tabla->LeerCelda(Row{n + 1}, Col{j}).empty());
  }
}

// The estimates of a fit that stops unconverged are marked so in their table, beside the
// warning above it.
TEST_F(CorridaMLG, IterationLimitReachedWarnsAndStillPrints) {
  BajoPeso();
  o.maxIteraciones = 1;
  ASSERT_TRUE(Correr());
  EXPECT_TRUE(Escribio("Iteraciones: 1 (max=1)"));
  EXPECT_TRUE(Escribio("El algoritmo no converge - la inferencia no es confiable"));
  EXPECT_EQ(Tablas()[0].size(), 5u);
  EXPECT_EQ(Tablas()[0][0][1], "CEst.(*)");
  const std::string nota =
      "(*) Estimaciones de un ajuste que no converge - la inferencia no es confiable";
  EXPECT_TRUE(Escribio(nota));

  o.maxIteraciones = 20;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(Tablas()[0][0][1], "CEst.");
  EXPECT_FALSE(Escribio(nota));
}

// A Poisson fit with a constant and no offset variable runs over the automatic offset
// ln(max y) and prints the constant with it back: every column of the constant's row is the
// inference of that printed estimate (R: glm(count ~ spray, poisson, InsectSprays), constant
// 2.674, Wald limits 2.526 ... 2.823, chi-square 1244.3; glm(breaks ~ wool + tension,
// poisson, warpbreaks), limits 3.064 ... 3.283, chi-square 3249), and the log-likelihood is
// the full one, R's logLik (-182.29 on InsectSprays).
TEST_F(CorridaMLG, PoissonConstantRowAndLogLikelihoodAgainstGlm) {
  o.modelo = TModeloMLG::Poisson;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  const struct {
    const char* nombre;
    std::vector<std::string> lineas;
    const std::vector<double>& beta;
    const std::vector<double>& ee;
    const std::vector<double>& constante;  // estimate, E.E., limits, chi-square, p
    double logLike;
  } casos[] = {
      {"InsectSprays",
       {"spray"},
       rc::IsConConstanteBeta,
       rc::IsConConstanteEE,
       rc::IsConConstanteConstante,
       rc::IsConConstanteLogLike},
      {"warpbreaks",
       {"wool", "tension"},
       rc::WbAditivoBeta,
       rc::WbAditivoEE,
       rc::WbAditivoConstante,
       rc::WbAditivoLogLike},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.lineas.size() == 1) {
      Columna(1, "spray", tdCategoria, ref::IsSpray);
      Columna(2, "count", tdReal, Celdas(ref::IsCount));
      s.roles = {{TCajaDeRol::Y, {"count"}}, {TCajaDeRol::X, {"spray"}}};
    } else {
      Columna(1, "wool", tdCategoria, ref::WbWool);
      Columna(2, "tension", tdCategoria, ref::WbTension);
      Columna(3, "breaks", tdReal, Celdas(ref::WbBreaks));
      s.roles = {{TCajaDeRol::Y, {"breaks"}}, {TCajaDeRol::X, {"wool", "tension"}}};
    }
    o.lineas = c.lineas;
    ASSERT_TRUE(Correr());
    const auto tablas = Tablas();
    Coeficientes(tablas[0], c.beta, c.ee, 1e-8);
    const Textos& fila = tablas[0][1];
    ASSERT_EQ(fila.size(), 7u);
    EXPECT_EQ(fila[0], "CConstante");
    for (std::size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(tablas[0][0][k + 1]);
      Relativo(Numero(fila[k + 1]), c.constante[k], 1e-8);
    }
    EXPECT_NEAR(Numero(fila[6]), c.constante[5], 1e-12);
    EXPECT_EQ(tablas[1][1][0], "CLog Likelihood");
    Relativo(Numero(tablas[1][1][1]), c.logLike, 1e-10);
  }
}

// The fit starts where R's glm does, from means taken from the responses: warpbreaks'
// interaction model converges within the form's default 20 steps (R: glm(breaks ~ wool *
// tension, poisson, warpbreaks) takes 4; from zero coefficients it took 46).
TEST_F(CorridaMLG, PoissonInteractionConvergesWithinTheDefaultSteps) {
  Columna(1, "wool", tdCategoria, ref::WbWool);
  Columna(2, "tension", tdCategoria, ref::WbTension);
  Columna(3, "breaks", tdReal, Celdas(ref::WbBreaks));
  s.roles = {{TCajaDeRol::Y, {"breaks"}}, {TCajaDeRol::X, {"wool", "tension"}}};
  o.modelo = TModeloMLG::Poisson;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.lineas = {"wool", "tension", "wool*tension"};
  ASSERT_TRUE(Correr());
  EXPECT_FALSE(Escribio("El algoritmo no converge - la inferencia no es confiable"));
  const auto pasos = std::find_if(Lineas().begin(), Lineas().end(), [](const std::string& l) {
    return l.starts_with("Iteraciones: ");
  });
  ASSERT_NE(pasos, Lineas().end());
  EXPECT_LE(std::stoi(pasos->substr(13)), 2 * static_cast<int>(rc::WbInteraccionPasosDeR))
      << *pasos;
  Coeficientes(Tablas()[0], rc::WbInteraccionBeta, rc::WbInteraccionEE, 1e-8);
  Relativo(Numero(Tablas()[1][1][1]), rc::WbInteraccionLogLike, 1e-10);
  Relativo(Numero(Tablas()[1][2][1]), rc::WbInteraccionDeviance, 1e-9);
}

// The likelihood-ratio tests of logistic and probit fits on mtcars' transmission (am) by
// weight and horsepower: marginal as drop1(test = "Chisq"), sequential as anova(test =
// "Chisq") (R: am ~ wt, 24.054 with p 9.4e-7; am ~ wt + hp sequentially 24.054 and 9.117
// with p 0.0025). Refitted from the full fit's coefficients, the reduced models ran to
// fitted probabilities of 0 and 1 and every term printed "sd".
TEST_F(CorridaMLG, LikelihoodRatioTestsOfLogisticAndProbitFitsAgainstR) {
  Columna(1, "am", tdCategoria, SiNo(rc::MtAm));
  Columna(2, "wt", tdReal, Celdas(rc::MtWt));
  Columna(3, "hp", tdReal, Celdas(rc::MtHp));
  s.roles = {{TCajaDeRol::Y, {"am"}}, {TCajaDeRol::Z, {"wt", "hp"}}};
  codificacion = 1;  // "si"
  const struct {
    const char* nombre;
    TModeloMLG modelo;
    Tlinkfunction enlace;
    std::vector<std::string> lineas;
    bool secuenciales;
    const std::vector<double>& chi;
    const std::vector<double>& p;
  } casos[] = {
      {"logit, am ~ wt",
       TModeloMLG::Logistico,
       Tlinkfunction::Logit,
       {"wt"},
       false,
       rc::MtPesoMarginal,
       rc::MtPesoMarginalP},
      {"logit, am ~ wt + hp, marginal",
       TModeloMLG::Logistico,
       Tlinkfunction::Logit,
       {"wt", "hp"},
       false,
       rc::MtPesoPotenciaMarginal,
       rc::MtPesoPotenciaMarginalP},
      {"logit, am ~ wt + hp, sequential",
       TModeloMLG::Logistico,
       Tlinkfunction::Logit,
       {"wt", "hp"},
       true,
       rc::MtPesoPotenciaSecuencial,
       rc::MtPesoPotenciaSecuencialP},
      {"probit, am ~ wt + hp, marginal",
       TModeloMLG::Probit,
       Tlinkfunction::Probit,
       {"wt", "hp"},
       false,
       rc::MtProbitMarginal,
       rc::MtProbitMarginalP},
      {"probit, am ~ wt + hp, sequential",
       TModeloMLG::Probit,
       Tlinkfunction::Probit,
       {"wt", "hp"},
       true,
       rc::MtProbitSecuencial,
       rc::MtProbitSecuencialP},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    o.modelo = c.modelo;
    o.enlace = c.enlace;
    o.lineas = c.lineas;
    o.hipotesisSecuenciales = c.secuenciales;
    ASSERT_TRUE(Correr());
    EXPECT_FALSE(Escribio("El algoritmo no converge - la inferencia no es confiable"));
    const auto tablas = Tablas();
    ASSERT_GE(tablas.size(), 3u);
    const prueba::FilasDeTabla& pruebas = tablas[2];
    ASSERT_EQ(pruebas.size(), c.chi.size() + 1);
    // The program's normal distribution function bounds the probit's agreement.
    const double rel = c.enlace == Tlinkfunction::Probit ? 1e-5 : 1e-7;
    for (std::size_t k = 0; k < c.chi.size(); ++k) {
      SCOPED_TRACE(pruebas[k + 1][0]);
      EXPECT_EQ(pruebas[k + 1][1], "I1");
      Relativo(Numero(pruebas[k + 1][2]), c.chi[k], rel);
      Relativo(Numero(pruebas[k + 1][3]), c.p[k], 1e3 * rel);
    }
  }
}

// A covariate that is 0 throughout makes the fit singular: no coefficient has inference.
TEST_F(CorridaMLG, CoefficientsWithoutVarianceShowSd) {
  BajoPeso();
  Columna(4, "cero", tdReal, Celdas(std::vector<double>(ref::BwLwt.size(), 0.0)));
  s.roles = {{TCajaDeRol::Y, {"bajo"}}, {TCajaDeRol::Z, {"peso", "cero"}}};
  o.lineas = {"peso", "cero"};
  ASSERT_TRUE(Correr());
  const prueba::FilasDeTabla c = Tablas()[0];
  ASSERT_EQ(c.size(), 4u);
  for (std::size_t k = 2; k < c[1].size(); ++k) EXPECT_EQ(c[1][k], "Csd");
}

// With two responses the form asks for each one while "Mostrar este diálogo..." is checked,
// and only for the first otherwise; a question turned down skips its response.
TEST_F(CorridaMLG, TwoResponsesAskedAndSkipped) {
  BajoPeso();
  Columna(4, "bajo2", tdCategoria, SiNo(ref::BwSmoke));
  s.roles = {
      {TCajaDeRol::Y, {"bajo", "bajo2"}}, {TCajaDeRol::X, {"raza"}}, {TCajaDeRol::Z, {"peso"}}};
  o.grabarPredichos = true;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(preguntas, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Escribio("Variable dependiente: bajo (si)"));
  EXPECT_TRUE(Escribio("Variable dependiente: bajo2 (si)"));
  EXPECT_EQ(ColumnasLlamadas("predicho"), 1);

  preguntas.clear();
  o.mostrarDialogo = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(preguntas, (std::vector<int>{1}));
  EXPECT_EQ(Tablas().size(), 6u);

  preguntas.clear();
  o.mostrarDialogo = true;
  rechazar = 2;
  ASSERT_TRUE(Correr());
  EXPECT_FALSE(Escribio("Variable dependiente: bajo2 (si)"));
  EXPECT_EQ(Tablas().size(), 3u);

  // Turning the first question down ends the run without a document.
  rechazar = 1;
  EXPECT_FALSE(Correr());
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

// Each partition gets its heading, its own design and fit, and writes into the same saved
// column as the others.
TEST_F(CorridaMLG, PartitionsShareTheSavedColumns) {
  BajoPeso();
  Columna(4, "fuma", tdCategoria, SiNo(ref::BwSmoke));
  s.roles = {{TCajaDeRol::Y, {"bajo"}},
             {TCajaDeRol::X, {"raza"}},
             {TCajaDeRol::Z, {"peso"}},
             {TCajaDeRol::By, {"fuma"}}};
  o.grabarPredichos = true;
  o.mostrarDialogo = false;
  ASSERT_TRUE(Correr());
  EXPECT_EQ(preguntas, (std::vector<int>{1}));
  EXPECT_TRUE(Escribio("Resultados para: fuma = no"));
  EXPECT_TRUE(Escribio("Resultados para: fuma = si"));
  EXPECT_TRUE(Escribio("Número de observaciones: 115"));
  EXPECT_TRUE(Escribio("Número de observaciones: 74"));
  EXPECT_EQ(std::count(Lineas().begin(), Lineas().end(), "Distribución: Binomial"), 2);
  EXPECT_EQ(ColumnasLlamadas("predicho"), 1);
  const int j = ColumnaDe("predicho");
  for (int i = 1; i <= static_cast<int>(ref::BwLow.size()); ++i) {
    const double p = Celda(i, j);
    EXPECT_TRUE(p > 0 && p < 1) << "row " << i;
  }
}

}  // namespace generalized_linear_model_run_test
}  // namespace corvana
