// The logistic regression run of the generalized linear model form on 1,000,000 rows and 10
// covariates, from the columns read by role (the response coded by a threshold) through the
// design, the fit, the sequential likelihood-ratio tests of the ten terms and the tables of
// the result document, beside R in the same run: glm + summary + anova(test = "Chisq").
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/models/generalized_linear_model_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kCovariables = 10;

// Deterministic covariates in [0, 1) from the row and column, as the R code below makes them.
double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * (7919 + 1009 * j) + j * 104729) % 1000003) / 1000003.0;
}

double Uniforme(std::int64_t i) {
  return static_cast<double>((i * 15485863) % 2147483647) / 2147483647.0;
}

// Column 1 the response (1 or 0, coded as "greater than 0.5"), columns 2 to 11 the
// covariates rounded to 6 decimals; built once, outside the timings.
banco::Tabla& TablaLogistica() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    for (int j = 1; j <= kCovariables + 1; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.LeerColumnas(j)->setDecimales(6);
      tabla.GrabarEtiqueta(j, j == 1 ? "y" : "x" + std::to_string(j - 1));
    }
    for (int i = 1; i <= kFilas; ++i) {
      double eta = -1;
      for (int j = 2; j <= kCovariables + 1; ++j) {
        const std::string x = RtlFormat::EscribirFijo(Valor(i, j), 6, '.');
        eta += (j - 6.5) / 4.0 * std::stod(x);
        tabla.LeerColumnas(j)->SetString(i, x);
      }
      tabla.LeerColumnas(1)->SetString(i, Uniforme(i) < 1 / (1 + std::exp(-eta)) ? "1" : "0");
    }
    return b;
  }();
  return t;
}

void BM_RegresionLogistica(benchmark::State& state) {
  TablaLogistica();
  double chi = 0;
  int iteraciones = 0;
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaLogistica().tabla.get());
    op.Resultado = std::make_unique<TResultado>();
    banco::Rol(op, op.ListaY, 1);
    TOpcionesMLG o;
    for (int j = 2; j <= kCovariables + 1; ++j) {
      banco::Rol(op, op.ListaZ, j);
      o.lineas.push_back("x" + std::to_string(j - 1));
    }
    o.codificacion = static_cast<int>(TCodificacionMLG::MayoresQue);
    o.umbral = "0.5";
    o.hipotesisSecuenciales = true;
    op.SeleccionarRegistros();
    TModeloLinealGeneralizado rp;
    rp.mostrarbarradeprogreso = false;
    TEstadoMLG estado;
    ModeloLinealGeneralizado(op, rp, o, estado, {});
    if (rp.ListaDeTerminos.Count() != kCovariables) state.SkipWithError("the model was not fitted");
    chi = rp.ListaDeTerminos.GetEfecto(0).chi;
    iteraciones = rp.niter;
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.counters["iteraciones"] = iteraciones;
  state.counters["chi_x1"] = chi;
  state.SetItemsProcessed(state.iterations() * kFilas);
}

const char* const CodigoR = R"(
valor <- function(i, j) ((i * (7919 + 1009 * j) + j * 104729) %% 1000003) / 1000003
uniforme <- function(i) ((i * 15485863) %% 2147483647) / 2147483647
i <- 1:1e6
X <- round(sapply(2:11, function(j) valor(i, j)), 6)
eta <- -1 + as.vector(X %*% ((2:11 - 6.5) / 4))
d <- data.frame(y = as.numeric(uniforme(i) < 1 / (1 + exp(-eta))), X)
t <- system.time({ fit <- glm(y ~ ., binomial, d); s <- summary(fit)
                   a <- anova(fit, test = "Chisq") })
cat(sprintf("R glm + summary + anova(test = \"Chisq\"), 1e6 x 10: %.3f s elapsed, %.3f s cpu (%d iterations); sequential -2[L0-L1] of x1 %.6f\n",
            t[["elapsed"]], t[["user.self"]] + t[["sys.self"]], fit$iter, a$Deviance[2]))
)";

}  // namespace

BENCHMARK(BM_RegresionLogistica)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }
