// The generalized linear model on small designs filled by hand: the defaults, the
// convergence rule with coefficients that stay 0, clamped binomial means, Poisson zeros,
// the dispersion with no residual degrees of freedom, a singular design, distributions
// without working weights, and a failure inside the term tests.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ui_services.h"
#include "stats/models/generalized_linear_model.h"
#include "tests/support/recording_ui.h"

namespace corvana {
namespace generalized_linear_model_edge_test {

// X from its columns, y, weight 1 (or the given weights), case numbers, offset 0 (or given).
void Llenar(TModeloLinealGeneralizado& m, const std::vector<std::vector<double>>& columnas,
            const std::vector<double>& y, const std::vector<double>& w = {},
            const std::vector<double>& offset = {}) {
  const int n = static_cast<int>(y.size());
  m.X.dim(n, static_cast<int>(columnas.size()));
  m.y.dim(n);
  m.w.dim(n);
  m.offset.dim(n);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    for (std::size_t j = 0; j < columnas.size(); ++j)
      m.X.Setvalue(i, static_cast<int>(j) + 1, columnas[j][k]);
    m.y.Setvalue(i, y[k]);
    m.w.Setvalue(i, w.empty() ? 1 : w[k]);
    m.w.SetCaso(i, i);
    m.offset.Setvalue(i, offset.empty() ? 0 : offset[k]);
  }
}

class Borde : public ::testing::Test {
 protected:
  prueba::UiDePrueba ui;
};

TEST_F(Borde, Defaults) {
  const TModeloLinealGeneralizado m;
  EXPECT_EQ(m.Maxiter, 40);
  EXPECT_EQ(m.ftol, 1e-11);
  EXPECT_EQ(m.Link, Tlinkfunction::Log);
  EXPECT_EQ(m.Distribucion, TDistribution::binomial);
  EXPECT_TRUE(m.constant);
  EXPECT_TRUE(m.mostrarbarradeprogreso);
  EXPECT_FALSE(m.probarhipotesis || m.wald || m.PruebasSecuenciales || m.codR || m.estimarvarianza);
}

// The slope is exactly 0 at every step: two zero coefficients count as unchanged, so the fit
// converges on the second step with rtol 0 (a plain 0/0 would leave it undefined).
TEST_F(Borde, ZeroCoefficientCountsAsUnchanged) {
  TModeloLinealGeneralizado m;
  m.Distribucion = TDistribution::normal;
  m.Link = Tlinkfunction::Identity;
  Llenar(m, {{1, 1, 1}, {-1, 0, 1}}, {1, 0, 1});
  m.execute();
  EXPECT_EQ(m.niter, 2);
  EXPECT_EQ(m.rtol, 0);
  EXPECT_EQ(m.Beta_Actual.Getvalue(2), 0);
  EXPECT_NEAR(m.Beta_Actual.Getvalue(1), 2.0 / 3, 1e-15);
}

// An offset of ±800 puts μ at exactly 0 or 1 in the first step; the weights use the clamped
// mean and stay finite and positive.
TEST_F(Borde, BinomialMeansAtZeroOrOneKeepFiniteWeights) {
  for (const Tlinkfunction enlace : {Tlinkfunction::Logit, Tlinkfunction::Probit}) {
    TModeloLinealGeneralizado m;
    m.Link = enlace;
    Llenar(m, {{1, 1, 1, 1}}, {1, 0, 1, 0}, {}, {800, -800, 0, 0});
    m.InicializarBeta();
    m.ActualizarETAs();
    EXPECT_EQ(m.Mu(1), 1);
    EXPECT_EQ(m.Mu(2), 0);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_TRUE(std::isfinite(m.Peso(i)));
      EXPECT_GT(m.Peso(i), 0);
    }
    m.execute();
    EXPECT_TRUE(EsValido(m.Beta_Actual.Getvalue(1)));
    EXPECT_TRUE(std::isfinite(m.Beta_Actual.Getvalue(1)));
    EXPECT_NEAR(m.Beta_Actual.Getvalue(1), 0, 1e-9);
  }
}

TEST_F(Borde, PoissonZeroCountsDevianceAndLogLikelihood) {
  TModeloLinealGeneralizado m;
  m.Distribucion = TDistribution::poisson;
  Llenar(m, {{1, 1}}, {0, 0});
  m.InicializarBeta();
  m.Beta_Actual.Setvalue(1, std::log(2.5));
  m.ActualizarETAs();
  EXPECT_NEAR(m.Deviances(1), 5, 1e-14);
  EXPECT_NEAR(m.LogLikeContributions(1), -2.5, 1e-14);
  EXPECT_EQ(m.DResiduo(1), -std::sqrt(m.Deviances(1)));
}

// Three cases of weight 1/2 make n = 2 = p: the dispersion is then the deviance itself.
// y = (1, 3, 2) on x = (1, 2, 3): fitted 1.5, 2, 2.5, residual sum of squares 1.5; the
// covariance is 1.5 (X'WX)⁻¹ = 3 (X'X)⁻¹.
TEST_F(Borde, DispersionWithoutResidualDegreesOfFreedomIsTheDeviance) {
  TModeloLinealGeneralizado m;
  m.Distribucion = TDistribution::normal;
  m.Link = Tlinkfunction::Identity;
  m.estimarvarianza = true;
  Llenar(m, {{1, 1, 1}, {1, 2, 3}}, {1, 3, 2}, {0.5, 0.5, 0.5});
  m.execute();
  EXPECT_EQ(m.GetN(), 2);
  EXPECT_NEAR(m.Deviance, 1.5, 1e-13);
  EXPECT_NEAR(m.varianza, 1.5, 1e-13);
  EXPECT_NEAR(m.Cov.Getvalue(2, 2), 1.5, 1e-12);
  EXPECT_NEAR(m.Cov.Getvalue(1, 1), 7, 1e-12);
  EXPECT_NEAR(m.predicho(1), 1.5, 1e-13);
}

// The cases of level 2 all have weight 0: its indicator column is 0 over the fit, X'VX is
// singular, and the fit reports missing coefficients, covariances and tests instead of
// raising.
TEST_F(Borde, LevelWithoutCasesGivesMissingCoefficients) {
  for (const bool wald : {false, true}) {
    TModeloLinealGeneralizado m;
    m.Distribucion = TDistribution::poisson;
    m.probarhipotesis = true;
    m.wald = wald;
    Llenar(m, {{1, 1, 1, 1, 1, 1}, {1, 1, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0}}, {2, 3, 1, 4, 5, 6},
           {1, 1, 0, 0, 1, 1});
    TTermino& a = m.ListaDeTerminos.CrearyAgregarUnTermino("A", true, &m.X, &m.w);
    a.IndicesDeLasColumnasDeX.Setvalue(1, 2);
    a.IndicesDeLasColumnasDeX.Setvalue(2, 3);
    m.execute();
    EXPECT_EQ(m.niter, 1);
    EXPECT_GT(m.rtol, m.ftol);
    EXPECT_EQ(m.GetNmiss(), 2);
    for (int j = 1; j <= 3; ++j) {
      EXPECT_FALSE(EsValido(m.Beta_Actual.Getvalue(j)));
      EXPECT_FALSE(EsValido(m.Cov.Getvalue(j, j)));
    }
    EXPECT_FALSE(EsValido(m.Deviance));
    EXPECT_FALSE(EsValido(m.predicho(1)));
    EXPECT_FALSE(EsValido(a.chi));
    EXPECT_TRUE(ui.ui.mensajes.empty());
  }
}

// Gamma and inverse Gaussian responses have no working weights: every step is singular.
TEST_F(Borde, GammaAndInverseGaussianKeepZeroWeights) {
  for (const TDistribution d : {TDistribution::gamma, TDistribution::inversegaussian}) {
    TModeloLinealGeneralizado m;
    m.Distribucion = d;
    Llenar(m, {{1, 1, 1}}, {1, 2, 3});
    m.InicializarBeta();
    m.ActualizarETAs();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.Peso(i), 0);
    m.execute();
    EXPECT_FALSE(EsValido(m.Beta_Actual.Getvalue(1)));
  }
}

// The UI of the run, whose progress window fails once the term tests caption it.
class UiQueFallaAlContrastar final : public UiServices {
 public:
  void Mensaje(TipoMensaje, const std::string&) override {}
  Respuesta PreguntarSiNo(const std::string&) override { return Respuesta::No; }
  Respuesta PreguntarSiNoCancelar(const std::string&) override { return Respuesta::Cancelar; }
  void CursorOcupado(bool) override {}
  std::optional<std::string> PedirArchivo(const PedidoDeArchivo&) override { return {}; }
  std::unique_ptr<ProgressView> CrearProgreso() override { return std::make_unique<Vista>(); }

 private:
  class Vista final : public ProgressView {
   public:
    void Mostrar() override {}
    void Ocultar() override {}
    void FijarTitulo(const std::string& t) override {
      if (t == "Contrastando hipótesis") throw std::runtime_error("progress window");
    }
    void FijarRango(int, int, int) override {}
    void FijarPosicion(int, int) override {}
    void FijarAltura(int) override {}
    void ProcesarEventos() override {}
    void Repintar() override {}
  };
};

TEST(GeneralizedLinearModelTests, FailureInsideTheTestsLeavesTheFit) {
  TModeloLinealGeneralizado sin, con;
  for (TModeloLinealGeneralizado* m : {&sin, &con}) {
    m->Distribucion = TDistribution::poisson;
    Llenar(*m, {{1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}}, {1, 3, 2, 6, 9});
    TTermino& x = m->ListaDeTerminos.CrearyAgregarUnTermino("x", true, &m->X, &m->w);
    x.IndicesDeLasColumnasDeX.Setvalue(1, 2);
  }
  UiQueFallaAlContrastar falla;
  InstalarUi(&falla);
  sin.execute();
  con.probarhipotesis = true;
  EXPECT_NO_THROW(con.execute());
  InstalarUi(nullptr);
  EXPECT_FALSE(con.probarhipotesis);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_EQ(con.Beta_Actual.Getvalue(j), sin.Beta_Actual.Getvalue(j));
    EXPECT_EQ(con.Cov.Getvalue(j, j), sin.Cov.Getvalue(j, j));
  }
  EXPECT_EQ(con.Deviance, sin.Deviance);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(con.predicho(i), sin.predicho(i));
}

}  // namespace generalized_linear_model_edge_test
}  // namespace corvana
