// The generalized linear model beside R on the same data in the same run: a logistic
// regression on 1,000,000 cases and 10 covariates, fitted and then each of its ten terms
// tested by a likelihood ratio against the full model (R: glm, then drop1(test = "Chisq")).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "bench/support/beside_r.h"
#include "stats/models/generalized_linear_model.h"

namespace {

using namespace corvana;

constexpr int kCasos = 1000000;
constexpr int kCovariables = 10;

// Deterministic covariates in [0, 1) from the case and column, as the R code below makes
// them: each column steps by its own multiplier, so the columns are not functions of one
// another.
double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * (7919 + 1009 * j) + j * 104729) % 1000003) / 1000003.0;
}

// The uniform that draws the response of case i, from a sequence of its own.
double Uniforme(std::int64_t i) {
  return static_cast<double>((i * 15485863) % 2147483647) / 2147483647.0;
}

// eta = -1 + sum over j of (j - 6.5) / 4 x_j; y = 1 when the case's uniform falls below the
// mean.
void Llenar(TModeloLinealGeneralizado& m) {
  m.X.dim(kCasos, kCovariables + 1);
  m.y.dim(kCasos);
  m.w.dim(kCasos);
  m.offset.dim(kCasos);
  for (int j = 1; j <= kCovariables + 1; ++j) {
    TvectorReal& c = m.X.GetCol(j);
    for (int i = 1; i <= kCasos; ++i) c.Setvalue(i, j == 1 ? 1.0 : Valor(i, j));
  }
  m.X.ResetearFlags();
  for (int i = 1; i <= kCasos; ++i) {
    double eta = -1;
    for (int j = 2; j <= kCovariables + 1; ++j) eta += (j - 6.5) / 4.0 * Valor(i, j);
    m.y.Setvalue(i, Uniforme(i) < 1 / (1 + std::exp(-eta)) ? 1 : 0);
    m.w.Setvalue(i, 1);
    m.w.SetCaso(i, i);
    m.offset.Setvalue(i, 0);
  }
  m.ListaDeTerminos.limpiar();
  for (int j = 2; j <= kCovariables + 1; ++j) {
    TTermino& t =
        m.ListaDeTerminos.CrearyAgregarUnTermino("x" + std::to_string(j - 1), true, &m.X, &m.w);
    t.IndicesDeLasColumnasDeX.Setvalue(1, j);
  }
}

void BM_LogisticaConPruebasDeRazonDeVerosimilitud(benchmark::State& state) {
  TModeloLinealGeneralizado m;
  m.Distribucion = TDistribution::binomial;
  m.Link = Tlinkfunction::Logit;
  m.mostrarbarradeprogreso = false;
  Llenar(m);
  for (auto _ : state) {
    m.probarhipotesis = true;
    m.execute();
    benchmark::DoNotOptimize(m.ListaDeTerminos.GetEfecto(0).chi);
  }
  state.counters["iteraciones"] = m.niter;
  state.counters["chi_x1"] = m.ListaDeTerminos.GetEfecto(0).chi;
  state.SetItemsProcessed(state.iterations() * kCasos);
}

const char* const CodigoR = R"(
valor <- function(i, j) ((i * (7919 + 1009 * j) + j * 104729) %% 1000003) / 1000003
uniforme <- function(i) ((i * 15485863) %% 2147483647) / 2147483647
medir <- function(expr) { t <- system.time(expr); t[["user.self"]] + t[["sys.self"]] }
i <- 1:1e6
X <- sapply(2:11, function(j) valor(i, j))
eta <- -1 + as.vector(X %*% ((2:11 - 6.5) / 4))
d <- data.frame(y = as.numeric(uniforme(i) < plogis(eta)), X)
t_glm <- medir(fit <- glm(y ~ ., binomial, d))
t_drop <- medir(dr <- drop1(fit, test = "Chisq"))
cat(sprintf("R glm, 1e6 x 10: %.3f s cpu (%d iterations); drop1: %.3f s; together %.3f s; LRT x1 %.6f\n",
            t_glm, fit$iter, t_drop, t_glm + t_drop, dr$LRT[2]))
)";

}  // namespace

BENCHMARK(BM_LogisticaConPruebasDeRazonDeVerosimilitud)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }
