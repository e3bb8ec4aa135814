// Generalized linear model fits against R's glm (values in
// generalized_linear_model_reference.h, made by generalized_linear_model_reference.R):
// logit and probit regression on MASS::birthwt, proportions with the numbers of trials as
// frequencies on esoph, Poisson regression with an offset on MASS::Insurance, and Poisson
// fits of InsectSprays and warpbreaks; coefficients, standard errors, deviance,
// log-likelihood, case results and the likelihood-ratio and Wald tests of the terms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "stats/models/generalized_linear_model.h"
#include "stats/models/incidence_matrix.h"
#include "tests/stats/inference/test_run_fixture.h"
#include "tests/stats/models/generalized_linear_model_reference.h"

namespace corvana {
namespace generalized_linear_model_test {

namespace ref = prueba::referencia_mlg;
using prueba::Celdas;
using prueba::Textos;

// The tolerance is relative for references beyond 1 in size and absolute below that, so values
// near zero are not held to an impossibly small margin. With rel = 1e-9, a reference of 0.2 allows
// 1e-9 and one of 50 allows 5e-8.
void Cerca(double x, double r, double rel) { EXPECT_NEAR(x, r, rel * std::max(1.0, std::fabs(r))); }

// Purely relative, so small references keep their significant digits: r = 0.001 with rel = 1e-8
// allows only 1e-11. A reference of exactly 0 would leave no tolerance and demand equality.
void Relativo(double x, double r, double rel) { EXPECT_NEAR(x, r, rel * std::fabs(r)); }

// Cases are numbered from 1 in the model but from 0 in r, hence the shift by one. The length of r
// decides how many cases are compared; results beyond it go unchecked.
void TodosCerca(const std::function<double(int)>& x, const std::vector<double>& r, double rel) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    Cerca(x(static_cast<int>(i) + 1), r[i], rel);
  }
}

// Gives whole-number codes as cell texts without decimals, so 2.0 becomes "2" and the factor's
// column names read like race_2. The cast truncates, so the values must already be whole.
Textos Enteros(const std::vector<double>& v) {
  Textos t;
  for (double x : v) t.push_back(std::to_string(static_cast<int>(x)));
  return t;
}

// What one fit needs besides the table. The tests often change a few fields and fit again with the
// same object, so a setting stays on until it is reset.
struct Opciones {
  TDistribution distribucion = TDistribution::binomial;
  Tlinkfunction enlace = Tlinkfunction::Logit;
  bool parametrizacionR = false;
  // Asks for the term tests. The statistic is then the likelihood ratio unless wald is set, and
  // secuenciales switches from dropping each term out of the full design to adding terms in their
  // listed order.
  bool probar = false;
  bool wald = false;
  bool secuenciales = false;
  int maxiter = 40;
  // One response per record, in record order. The two vectors below are either empty or just as
  // long, because they are read with the same index.
  std::vector<double> y;
  std::vector<double> frecuencias;  // none: 1
  std::vector<double> offset;       // none: 0
};

class Ajuste : public prueba::CorridaDePrueba {
 protected:
  Ajuste() : CorridaDePrueba(200) {
    op.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Zoptativas};
  }

  // Fills the model as the dialog does (every case usable, numbered, weight 1), builds the
  // design from the lines, fits, and hands the model to `ver`.
  void Ajustar(const std::vector<std::string>& lineas, const Opciones& o,
               const std::function<void(TModeloLinealGeneralizado&)>& ver) {
    // The lambda holds references to the arguments of Ajustar, so it may only run before Ajustar
    // returns. A later fit has to assign a new one, as each call does here.
    algoritmo = [&](TOperGen& metodo) {
      TModeloLinealGeneralizado m;
      m.metodo = &metodo;
      m.Distribucion = o.distribucion;
      m.Link = o.enlace;
      m.codR = o.parametrizacionR;
      m.probarhipotesis = o.probar;
      m.wald = o.wald;
      m.PruebasSecuenciales = o.secuenciales;
      m.Maxiter = o.maxiter;
      const int n = metodo.RegistrosDe.Count();
      // Checked before the loop indexes o.y. A failed ASSERT leaves only this lambda, so the model
      // is neither fitted nor handed to the test's checks.
      ASSERT_EQ(n, static_cast<int>(o.y.size()));
      m.y.dim(n);
      m.w.dim(n);
      m.offset.dim(n);
      for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        m.y.Setvalue(i, o.y[k]);
        m.w.Setvalue(i, 1);
        m.w.SetCaso(i, i);
        // Frequencies are stored as whole numbers, so a fractional one would lose its decimals
        // here.
        if (!o.frecuencias.empty()) m.w.SetFreq(i, static_cast<std::int32_t>(o.frecuencias[k]));
        m.offset.Setvalue(i, o.offset.empty() ? 0 : o.offset[k]);
      }
      // The weights must be filled before this call: the design builder receives m.w and sets the
      // weight of a case with a missing covariate to 0. It also fills the parameter names and the
      // terms that the checks read later.
      GenerarLaMatrizDeIncidencia(metodo, lineas, m.s, m.X, m.ListaParametros, m.ListaDeTerminos,
                                  m.w, m.constant, m.codR);
      m.execute();
      // The checks run here because m is local to the lambda and is gone once it ends.
      ver(m);
    };
    ASSERT_TRUE(Correr());
  }

  // Only race is in the X role and so becomes indicator columns; age, lwt and the 0/1 smoke enter
  // as covariates with one coefficient each. The response that is fitted comes from Opciones::y,
  // not from the low column.
  void Birthwt() {
    Columna(1, "age", tdReal, Celdas(ref::BwAge));
    Columna(2, "lwt", tdReal, Celdas(ref::BwLwt));
    Columna(3, "race", tdEntero, Enteros(ref::BwRace));
    Columna(4, "smoke", tdReal, Celdas(ref::BwSmoke));
    Columna(5, "low", tdReal, Celdas(ref::BwLow));
    s.roles = {{TCajaDeRol::Y, {"low"}},
               {TCajaDeRol::X, {"race"}},
               {TCajaDeRol::Z, {"age", "lwt", "smoke"}}};
  }
  // The order matters: it fixes the order of the coefficients and of the terms, so race is term 2
  // counting from 0, and it decides what each sequential test adjusts for.
  const std::vector<std::string> birthwt_ = {"age", "lwt", "race", "smoke"};

  // The roles are replaced as a whole, so a test can call this after Birthwt without keeping its
  // roles.
  void Warpbreaks() {
    Columna(1, "wool", tdCategoria, ref::WbWool);
    Columna(2, "tension", tdCategoria, ref::WbTension);
    Columna(3, "breaks", tdReal, Celdas(ref::WbBreaks));
    s.roles = {{TCajaDeRol::Y, {"breaks"}}, {TCajaDeRol::X, {"wool", "tension"}}};
  }
  // The interaction comes last on purpose. Listed before its main effects it would keep more
  // levels of its first factor, and the columns would no longer match the reference coefficients.
  const std::vector<std::string> warpbreaks_ = {"wool", "tension", "wool*tension"};
};

// Coefficients and their standard errors.
void Coeficientes(const TModeloLinealGeneralizado& m, const std::vector<double>& beta,
                  const std::vector<double>& ee, double rel) {
  // Stops before a longer model could index past the reference vectors. It returns from this
  // helper only; the caller goes on with its next check.
  ASSERT_EQ(m.Beta_Actual.Count(), static_cast<int>(beta.size()));
  for (int j = 1; j <= m.Beta_Actual.Count(); ++j) {
    SCOPED_TRACE(m.ListaParametros[static_cast<std::size_t>(j - 1)]);
    Relativo(m.Beta_Actual.Getvalue(j), beta[static_cast<std::size_t>(j - 1)], rel);
    // The standard error is the square root of the coefficient's diagonal element in the
    // covariance matrix.
    Relativo(std::sqrt(m.Cov.Getvalue(j, j)), ee[static_cast<std::size_t>(j - 1)], rel);
  }
}

// Collects the statistics in the order of the term lines. Terms count from 0, unlike coefficients
// and cases. Which test chi holds depends on the options of the fit.
std::vector<double> Chi(const TModeloLinealGeneralizado& m) {
  std::vector<double> chi;
  for (int t = 0; t < m.ListaDeTerminos.Count(); ++t)
    chi.push_back(m.ListaDeTerminos.GetEfecto(t).chi);
  return chi;
}

void ChiCerca(const TModeloLinealGeneralizado& m, const std::vector<double>& r, double rel) {
  const std::vector<double> chi = Chi(m);
  ASSERT_EQ(chi.size(), r.size());
  for (std::size_t t = 0; t < r.size(); ++t) {
    SCOPED_TRACE(m.ListaDeTerminos.Strings(static_cast<int>(t)));
    Relativo(chi[t], r[t], rel);
  }
}

TEST_F(Ajuste, LogitOnBirthwtAgainstGlm) {
  Birthwt();
  Opciones o;
  o.y = ref::BwLow;
  Ajustar(birthwt_, o, [](TModeloLinealGeneralizado& m) {
    // Convergence means that the criterion reached has fallen to the tolerance; the one-step test
    // below expects the opposite.
    EXPECT_LE(m.rtol, m.ftol);
    EXPECT_LT(m.niter, m.Maxiter);
    EXPECT_EQ(m.GetN(), 189);
    EXPECT_EQ(m.GetNmiss(), 0);
    Coeficientes(m, ref::LogitBeta, ref::LogitEE, 1e-8);
    Relativo(m.Deviance, ref::LogitDeviance, 1e-10);
    Relativo(m.loglike, ref::LogitLogLike, 1e-10);
    // The binomial dispersion is fixed at 1 rather than estimated, so exact equality is right.
    EXPECT_EQ(m.varianza, 1);
    TodosCerca([&](int i) { return m.predicho(i); }, ref::LogitPredicho, 1e-9);
    TodosCerca([&](int i) { return m.DResiduo(i); }, ref::LogitDResiduo, 1e-9);
    // The second argument is the probability of the bound: 0.025 and 0.975 enclose a 95% interval.
    TodosCerca([&](int i) { return m.Confianza(i, 0.025); }, ref::LogitConfianzaInferior, 1e-7);
    TodosCerca([&](int i) { return m.Confianza(i, 0.975); }, ref::LogitConfianzaSuperior, 1e-7);
  });
}

TEST_F(Ajuste, RParametrizationAgainstContrTreatment) {
  Birthwt();
  Opciones o;
  o.y = ref::BwLow;
  o.parametrizacionR = true;
  Ajustar(birthwt_, o, [](TModeloLinealGeneralizado& m) {
    // Index 3 follows the constant, age and lwt. R's coding drops the first level, so the race
    // columns start at race_2; the default coding drops the last level instead.
    EXPECT_EQ(m.ListaParametros[3], "race_2");
    Coeficientes(m, ref::LogitRBeta, ref::LogitREE, 1e-8);
    Relativo(m.Deviance, ref::LogitRDeviance, 1e-10);
  });
  Warpbreaks();
  // The options object is reused, so parametrizacionR is still true for this second fit.
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.y = ref::WbBreaks;
  o.maxiter = 100;
  Ajustar(warpbreaks_, o, [](TModeloLinealGeneralizado& m) {
    Coeficientes(m, ref::WbRBeta, ref::WbREE, 1e-8);
    Relativo(m.loglike, ref::WbRLogLike, 1e-10);
  });
}

// The probit link runs through the program's own normal distribution function and quantile,
// which are polynomial approximations (errors near 1e-7): the maximum of the
// likelihood they define lies that close to R's.
TEST_F(Ajuste, ProbitOnBirthwtAgainstGlm) {
  Birthwt();
  Opciones o;
  o.y = ref::BwLow;
  o.enlace = Tlinkfunction::Probit;
  Ajustar(birthwt_, o, [](TModeloLinealGeneralizado& m) {
    EXPECT_LE(m.rtol, m.ftol);
    Coeficientes(m, ref::ProbitBeta, ref::ProbitEE, 1e-6);
    Relativo(m.Deviance, ref::ProbitDeviance, 1e-7);
    Relativo(m.loglike, ref::ProbitLogLike, 1e-7);
  });
}

TEST_F(Ajuste, ProportionsWithTrialsAsFrequenciesOnEsoph) {
  Columna(1, "agegp", tdCategoria, ref::EsAge);
  Columna(2, "alcgp", tdCategoria, ref::EsAlc);
  Columna(3, "tobgp", tdCategoria, ref::EsTob);
  Columna(4, "casos", tdReal, Celdas(ref::EsCasos));
  s.roles = {{TCajaDeRol::Y, {"casos"}}, {TCajaDeRol::X, {"agegp", "alcgp", "tobgp"}}};
  Opciones o;
  // The fitted response is the proportion, while the casos column keeps the counts. One case among
  // 10 gives y = 0.1 with frequency 10.
  for (std::size_t i = 0; i < ref::EsCasos.size(); ++i)
    o.y.push_back(ref::EsCasos[i] / ref::EsTotal[i]);
  o.frecuencias = ref::EsTotal;
  Ajustar({"agegp", "alcgp", "tobgp"}, o, [](TModeloLinealGeneralizado& m) {
    double total = 0;
    for (double t : ref::EsTotal) total += t;
    // N is the sum of the frequencies, not the number of table rows.
    EXPECT_EQ(m.GetN(), static_cast<int>(total));
    Coeficientes(m, ref::EsBeta, ref::EsEE, 1e-8);
    Relativo(m.Deviance, ref::EsDeviance, 1e-9);
    Relativo(m.loglike, ref::EsLogLike, 1e-10);
  });
}

TEST_F(Ajuste, PoissonWithOffsetOnInsurance) {
  Columna(1, "District", tdEntero, Enteros(ref::InDistrict));
  Columna(2, "Group", tdCategoria, ref::InGroup);
  Columna(3, "Age", tdCategoria, ref::InAge);
  Columna(4, "Claims", tdReal, Celdas(ref::InClaims));
  s.roles = {{TCajaDeRol::Y, {"Claims"}}, {TCajaDeRol::X, {"District", "Group", "Age"}}};
  Opciones o;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.y = ref::InClaims;
  // With the log link, adding log(h) to the linear predictor makes the coefficients describe
  // claims per holder: 100 holders add about 4.605. Holders must be positive for the logarithm to
  // be finite.
  for (double h : ref::InHolders) o.offset.push_back(std::log(h));
  Ajustar({"District", "Group", "Age"}, o, [](TModeloLinealGeneralizado& m) {
    EXPECT_LE(m.rtol, m.ftol);
    Coeficientes(m, ref::InBeta, ref::InEE, 1e-8);
    Relativo(m.Deviance, ref::InDeviance, 1e-9);
    Relativo(m.loglike, ref::InLogLike, 1e-10);
    TodosCerca([&](int i) { return m.predicho(i); }, ref::InPredicho, 1e-9);
    TodosCerca([&](int i) { return m.DResiduo(i); }, ref::InDResiduo, 1e-8);
    TodosCerca([&](int i) { return m.Confianza(i, 0.025); }, ref::InConfianzaInferior, 1e-7);
    TodosCerca([&](int i) { return m.Confianza(i, 0.975); }, ref::InConfianzaSuperior, 1e-7);
  });
}

TEST_F(Ajuste, PoissonOnInsectSpraysWithWaldTest) {
  Columna(1, "spray", tdCategoria, ref::IsSpray);
  Columna(2, "count", tdReal, Celdas(ref::IsCount));
  s.roles = {{TCajaDeRol::Y, {"count"}}, {TCajaDeRol::X, {"spray"}}};
  Opciones o;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.y = ref::IsCount;
  o.probar = true;
  o.wald = true;
  Ajustar({"spray"}, o, [](TModeloLinealGeneralizado& m) {
    EXPECT_TRUE(m.probarhipotesis);
    Coeficientes(m, ref::IsBeta, ref::IsEE, 1e-8);
    Relativo(m.Deviance, ref::IsDeviance, 1e-9);
    Relativo(m.loglike, ref::IsLogLike, 1e-10);
    TodosCerca([&](int i) { return m.predicho(i); }, ref::IsPredicho, 1e-9);
    TodosCerca([&](int i) { return m.DResiduo(i); }, ref::IsDResiduo, 1e-8);
    ChiCerca(m, ref::IsWald, 1e-8);
    // Six sprays beside a constant leave five indicator columns, hence five degrees of freedom.
    EXPECT_EQ(m.ListaDeTerminos.GetEfecto(0).gl, 5);
  });
}

// Each term dropped from the full design and refitted, sequential tests (A then B), and the
// Wald statistics of a factor and of covariate terms.
TEST_F(Ajuste, TermTestsOnBirthwt) {
  Birthwt();
  Opciones o;
  o.y = ref::BwLow;
  o.probar = true;
  // Cleared so that the captions looked for below can only come from this fit.
  ui.ui.progreso.clear();
  Ajustar(birthwt_, o, [](TModeloLinealGeneralizado& m) {
    ChiCerca(m, ref::LogitRVMarginal, 1e-8);
    EXPECT_EQ(m.ListaDeTerminos.GetEfecto(2).gl, 2);
    // The fit stands after the refits.
    Coeficientes(m, ref::LogitBeta, ref::LogitEE, 1e-8);
    // Dropping terms means refitting smaller models; the coefficients and predictions must still
    // be those of the full design afterwards.
    TodosCerca([&](int i) { return m.predicho(i); }, ref::LogitPredicho, 1e-9);
  });
  for (const std::string titulo :
       {"FijarTitulo(Estimando parámetros)", "FijarTitulo(Contrastando hipótesis)"})
    EXPECT_NE(std::find(ui.ui.progreso.begin(), ui.ui.progreso.end(), titulo), ui.ui.progreso.end())
        << titulo;
  o.secuenciales = true;
  Ajustar(birthwt_, o,
          [](TModeloLinealGeneralizado& m) { ChiCerca(m, ref::LogitSecuencial, 1e-8); });
  // Both switches change here, since probar stays on from the first fit and only the statistic
  // should differ.
  o.secuenciales = false;
  o.wald = true;
  Ajustar(birthwt_, o, [](TModeloLinealGeneralizado& m) {
    ChiCerca(m, ref::LogitWald, 1e-8);
    // In the order of birthwt_: race has three levels and so two degrees of freedom, the
    // covariates one each.
    const std::vector<int> gl = {1, 1, 2, 1};
    for (int t = 0; t < 4; ++t)
      EXPECT_EQ(m.ListaDeTerminos.GetEfecto(t).gl, gl[static_cast<std::size_t>(t)]);
  });
}

// From zero coefficients the log link needs about one step per unit of the largest linear
// predictor to come down from the first step's overshoot, and warpbreaks' counts took 46
// steps; from the means of the responses, as R's glm starts, the fit and the term refits
// converge in a few.
TEST_F(Ajuste, LikelihoodRatioTestsOnWarpbreaks) {
  Warpbreaks();
  Opciones o;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.y = ref::WbBreaks;
  Ajustar(warpbreaks_, o, [](TModeloLinealGeneralizado& m) {
    // Term tests are still off, so no refits are involved in this fit. The default limit of 40
    // also stays in force, below the 46 steps a start from zero needed.
    EXPECT_LE(m.niter, 10);
    EXPECT_LE(m.rtol, m.ftol);
  });
  o.probar = true;
  Ajustar(warpbreaks_, o, [](TModeloLinealGeneralizado& m) {
    EXPECT_LE(m.rtol, m.ftol);
    Coeficientes(m, ref::WbBeta, ref::WbEE, 1e-8);
    Relativo(m.Deviance, ref::WbDeviance, 1e-9);
    Relativo(m.loglike, ref::WbLogLike, 1e-10);
    ChiCerca(m, ref::WbRVMarginal, 1e-8);
  });
  o.secuenciales = true;
  Ajustar(warpbreaks_, o,
          [](TModeloLinealGeneralizado& m) { ChiCerca(m, ref::WbSecuencial, 1e-8); });
}

// Beside their interaction, the main effects are tested on their design rows averaged over
// the levels of the other factor; the interaction on its own columns.
TEST_F(Ajuste, WaldTestsBesideAnInteractionOnWarpbreaks) {
  Warpbreaks();
  Opciones o;
  o.distribucion = TDistribution::poisson;
  o.enlace = Tlinkfunction::Log;
  o.y = ref::WbBreaks;
  o.maxiter = 100;
  o.probar = true;
  o.wald = true;
  Ajustar(warpbreaks_, o, [](TModeloLinealGeneralizado& m) {
    ChiCerca(m, ref::WbWald, 1e-8);
    // Wool has two levels and tension three, giving 1 and 2 degrees of freedom and 1 * 2 = 2 for
    // the interaction.
    const std::vector<int> gl = {1, 2, 2};
    for (int t = 0; t < 3; ++t)
      EXPECT_EQ(m.ListaDeTerminos.GetEfecto(t).gl, gl[static_cast<std::size_t>(t)]);
  });
}

// One step only: the fit stops unconverged, without an error.
TEST_F(Ajuste, MaxiterOneStopsUnconverged) {
  Birthwt();
  Opciones o;
  o.y = ref::BwLow;
  o.maxiter = 1;
  Ajustar(birthwt_, o, [](TModeloLinealGeneralizado& m) {
    EXPECT_EQ(m.niter, 1);
    EXPECT_GT(m.rtol, m.ftol);
    // Stopping early must still leave a usable deviance, that of the coefficients reached.
    EXPECT_TRUE(EsValido(m.Deviance));
  });
  // Reaching the limit is reported through rtol alone; the user gets no message.
  EXPECT_TRUE(ui.ui.mensajes.empty());
}

}  // namespace generalized_linear_model_test
}  // namespace corvana
