// The one-sample goodness-of-fit tests from the operator to the finished result document:
// the Kolmogorov test of 1,000,000 normal values against Normal(0,1) (reading, sort, D, p and
// the estimates), and the modified Shapiro-Wilk row at n = 5,000 with its simulated p-value;
// R's ks.test(exact = FALSE), MASS::fitdistr(x, "normal") and shapiro.test are timed in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "charts/density_model.h"
#include "core/numeric/normal_distribution.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/inference/kolmogorov_goodness_of_fit.h"
#include "stats/inference/modified_shapiro_wilk_run.h"

namespace {

using namespace corvana;

constexpr int kFilas = 1000000;
constexpr int kFilasShapiro = 5000;

// Normal quantiles of scrambled positions, as the R code below makes them.
void Llenar(banco::Tabla& b, int filas) {
  TGrilla& tabla = *b.tabla;
  tabla.GrabarNroRegistros(filas);
  tabla.AsignarColumna(1);
  tabla.LeerColumnas(1)->setTipoDato(tdReal);
  for (std::int64_t i = 1; i <= filas; ++i) {
    const double u = (static_cast<double>((i * 7919) % 1000003) + 0.5) / 1000004;
    tabla.LeerColumnas(1)->SetString(
        static_cast<int>(i), RtlFormat::EscribirGeneral(InverseNormalDFunction(u, 0, 1), '.'));
  }
}

banco::Tabla& Tabla(int filas) {
  static banco::Tabla grande, chica;
  static const bool lleno = (Llenar(grande, kFilas), Llenar(chica, kFilasShapiro), true);
  (void)lleno;
  return filas == kFilas ? grande : chica;
}

void Preparar(TOperGen& op, int filas) {
  op.setFuenteDatos(Tabla(filas).tabla.get());
  banco::Rol(op, op.ListaY, 1);
  op.SeleccionarRegistros();
}

void BM_KolmogorovNormal(benchmark::State& state) {
  Tabla(kFilas);  // the tables are made before the clock runs
  for (auto _ : state) {
    TOperGen op;
    Preparar(op, kFilas);
    Tdensidad normal;
    BondadDeAjusteKolmogorov(op, normal);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_ShapiroWilksModificado5000(benchmark::State& state) {
  Tabla(kFilas);
  for (auto _ : state) {
    TOperGen op;
    Preparar(op, kFilasShapiro);
    PruebaDeShapiroWilksModificado(op);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
}

const char* CodigoR = R"(
suppressMessages(library(MASS))
i <- 1:1e6
x <- qnorm((((i * 7919) %% 1000003) + 0.5) / 1000004)
# Each run calls f anew: a promise would be evaluated only once.
medir <- function(f) median(sapply(1:3, function(k) system.time(f())[["elapsed"]]))
t1 <- medir(function() ks.test(x, "pnorm", 0, 1, exact = FALSE))
t2 <- medir(function() fitdistr(x, "normal"))
y <- x[1:5000]
t3 <- medir(function() shapiro.test(y))
cat(sprintf("R ks.test(exact = FALSE), 1e6 values: %.3f s; fitdistr(normal): %.3f s; together %.3f s\n", t1, t2, t1 + t2))
cat(sprintf("R shapiro.test, 5000 values: %.4f s\n", t3))
)";

}  // namespace

BENCHMARK(BM_KolmogorovNormal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ShapiroWilksModificado5000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }
