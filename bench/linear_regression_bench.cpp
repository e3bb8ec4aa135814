// The linear regression run on 1,000,000 rows and 10 regressors, from the columns read by role
// to the finished result document, beside R in the same run: the default tables (summary,
// coefficients, marginal variance table) against lm + summary + anova, and with the
// diagnostic summary against R plus hatvalues, rstandard, rstudent and cooks.distance. The
// values are a fixed integer sequence both sides compute alike, rounded to 6 decimals. Each
// run is timed with the default threads and with one, R's lm being single-threaded.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/models/linear_regression_run.h"
#include "stats/models/regression_threads.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kRegresores = 10;

double Valor(std::int64_t i, std::int64_t j) {
  return static_cast<double>((i * 7919 + j * 104729 + i * j * 31) % 1000003) / 1000003.0;
}

// Column 1 the response, columns 2 to 11 the regressors; built once, outside the timings.
banco::Tabla& TablaDeRegresion() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kFilas);
    for (int j = 1; j <= kRegresores + 1; ++j) {
      tabla.AsignarColumna(j);
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.LeerColumnas(j)->setDecimales(6);
      tabla.GrabarEtiqueta(j, j == 1 ? "y" : "x" + std::to_string(j - 1));
    }
    for (int i = 1; i <= kFilas; ++i) {
      double y = Valor(i, 99);
      for (int j = 2; j <= kRegresores + 1; ++j) {
        const double x = Valor(i, j);
        y += (j % 4) * x;
        tabla.LeerColumnas(j)->SetString(i, RtlFormat::EscribirFijo(x, 6, '.'));
      }
      tabla.LeerColumnas(1)->SetString(i, RtlFormat::EscribirFijo(y, 6, '.'));
    }
    return b;
  }();
  return t;
}

// range(0): 1 with the diagnostic summary; range(1): the threads, 0 for the default.
void BM_RegresionLineal(benchmark::State& state) {
  TablaDeRegresion();
  hilos::FijarHilos(static_cast<int>(state.range(1)));
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(TablaDeRegresion().tabla.get());
    TRegresionLineal regresion;
    regresion.ConfigurarOperador(op);
    regresion.opciones.CbResumen = state.range(0) == 1;
    banco::Rol(op, op.ListaY, 1);
    for (int j = 2; j <= kRegresores + 1; ++j) {
      banco::Rol(op, op.ListaX, j);
      regresion.ListBoxZAmpliada.push_back(
          {"x" + std::to_string(j - 1), TIndice{j, j - 1, tdReal, 1}});
    }
    op.SeleccionarRegistros();
    regresion.MetodoAlgoritmo(op);
    if (op.Error) state.SkipWithError("the model could not be estimated");
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  hilos::FijarHilos(0);
  const std::string tablas = state.range(0) == 1 ? "with the diagnostic summary" : "default tables";
  state.SetLabel(tablas + ", " +
                 (state.range(1) == 0 ? std::to_string(hilos::Hilos()) + " threads (default)"
                                      : std::to_string(state.range(1)) + " thread(s)"));
  state.SetItemsProcessed(state.iterations() * kFilas);
}

const char* CodigoR = R"(
valor <- function(i, j) ((i * 7919 + j * 104729 + i * j * 31) %% 1000003) / 1000003
i <- 1:1000000
X <- sapply(2:11, function(j) valor(i, j))
y <- round(valor(i, 99) + as.vector(X %*% ((2:11) %% 4)), 6)
X <- round(X, 6)
d <- data.frame(y = y, X)
t1 <- system.time({ f <- lm(y ~ ., d); s <- summary(f); a <- anova(f) })[["elapsed"]]
t2 <- system.time({ h <- hatvalues(f); rs <- rstandard(f); rx <- rstudent(f);
                    ck <- cooks.distance(f) })[["elapsed"]]
cat(sprintf("R lm + summary + anova, 1e6 rows x 10 regressors: %.3f s elapsed\n", t1))
cat(sprintf("R hatvalues + rstandard + rstudent + cooks.distance: %.3f s more (%.3f s in all)\n",
            t2, t1 + t2))
)";

}  // namespace

BENCHMARK(BM_RegresionLineal)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }
