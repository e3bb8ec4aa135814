// The sampling estimators over 1,000,000 records: simple random sampling of 2 variables in
// 20 subdomains, for the mean and for the proportion of successes (values above each
// column's mean), from the operator's records to the finished result document; then R's
// survey package on the same data in the same run: svydesign, svymean, svytotal and svyby.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/operator_roles.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/sampling/simple_random_sampling_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kSubdominios = 20;

// Column 1 the subdomain (1 to 20), columns 2 and 3 values with two decimals.
banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= 3; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdEntero);
    for (int j = 2; j <= 3; ++j) {
      tabla.LeerColumnas(j)->setTipoDato(tdReal);
      tabla.LeerColumnas(j)->setDecimales(2);
    }
    for (std::int64_t i = 1; i <= kRegistros; ++i) {
      const std::int64_t d = i % kSubdominios + 1;
      const int r = static_cast<int>(i);
      tabla.LeerColumnas(1)->SetString(r, std::to_string(d));
      tabla.LeerColumnas(2)->SetString(
          r, RtlFormat::EscribirFijo(static_cast<double>((i * 7919) % 1000003) / 100 + d, 2, '.'));
      tabla.LeerColumnas(3)->SetString(
          r, RtlFormat::EscribirFijo(static_cast<double>((i * 104729) % 1000003) / 100, 2, '.'));
    }
    return b;
  }();
  return t;
}

using banco::Rol;

void MAS(benchmark::State& state, TCaracteristica c) {
  TOpcionesMAS opciones;
  opciones.tamanioPoblacional = "5000000";
  opciones.estimacion.caracteristica = c;
  TGrilla* tabla = LaTabla().tabla.get();  // built once, before the timing
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(tabla);
    Rol(op, op.ListaX, 1);
    for (int j = 2; j <= 3; ++j) Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    TDisposicionMAS disposicion;
    MuestreoAleatorioSimple(op, opciones, disposicion);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros * 2);
}

void BM_MuestreoAleatorioSimpleMedia(benchmark::State& s) { MAS(s, TCaracteristica::Media); }
void BM_MuestreoAleatorioSimpleProporcion(benchmark::State& s) {
  MAS(s, TCaracteristica::ProporcionDeExitos);
}

const char* const CodigoR = R"(
suppressMessages(library(survey))
i <- 1:1e6
dom <- i %% 20 + 1
d <- data.frame(dom = dom, y1 = round(((i * 7919) %% 1000003) / 100 + dom, 2),
                y2 = round(((i * 104729) %% 1000003) / 100, 2), N = 5e6)
medir <- function(expr) {
  t <- system.time(expr)
  c(cpu = t[["user.self"]] + t[["sys.self"]], real = t[["elapsed"]])
}
media <- function() {
  dis <- svydesign(ids = ~1, fpc = ~N, data = d)
  list(svymean(~y1 + y2, dis), svytotal(~y1 + y2, dis), svyby(~y1 + y2, ~dom, dis, svymean))
}
proporcion <- function() {
  e <- d
  e$e1 <- as.numeric(e$y1 > mean(e$y1)); e$e2 <- as.numeric(e$y2 > mean(e$y2))
  dis <- svydesign(ids = ~1, fpc = ~N, data = e)
  list(svymean(~e1 + e2, dis), svytotal(~e1 + e2, dis), svyby(~e1 + e2, ~dom, dis, svymean))
}
veces <- 3
tm <- sapply(1:veces, function(k) medir(media()))
tp <- sapply(1:veces, function(k) medir(proporcion()))
cat(sprintf("R survey, mean: %.3f s cpu, %.3f s elapsed   proportion: %.3f s cpu, %.3f s elapsed (medians of %d runs)\n",
            median(tm["cpu", ]), median(tm["real", ]), median(tp["cpu", ]), median(tp["real", ]), veces))
)";

}  // namespace

BENCHMARK(BM_MuestreoAleatorioSimpleMedia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoAleatorioSimpleProporcion)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }
