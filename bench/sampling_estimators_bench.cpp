// The sampling estimators over 1,000,000 records, from the operator's records to the
// finished result document: simple random sampling of 2 variables in 20 subdomains, for the
// mean and for the proportion of successes (values above each column's mean); stratified
// sampling of the same variables in 20 strata (mean, total and the post-stratified mean);
// cluster sampling in 10,000 clusters (total). Then R's survey package on the same data in
// the same run: svydesign, svymean, svytotal and svyby for the first two designs, and
// svytotal over the clusters.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/services/number_conversion.h"
#include "data/table/grid_column.h"
#include "stats/sampling/cluster_sampling_run.h"
#include "stats/sampling/simple_random_sampling_run.h"
#include "stats/sampling/stratified_sampling_run.h"

namespace {

using namespace corvana;

constexpr int kRegistros = 1000000;
constexpr int kSubdominios = 20;
constexpr int kConglomerados = 10000;

// Column 1 the subdomain or stratum (1 to 20), columns 2 and 3 values with two decimals,
// column 4 the cluster (1 to 10,000, each of 100 records).
banco::Tabla& LaTabla() {
  static banco::Tabla t = [] {
    banco::Tabla b;
    TGrilla& tabla = *b.tabla;
    tabla.GrabarNroRegistros(kRegistros);
    for (int j = 1; j <= 4; ++j) tabla.AsignarColumna(j);
    tabla.LeerColumnas(1)->setTipoDato(tdEntero);
    tabla.LeerColumnas(4)->setTipoDato(tdEntero);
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
      tabla.LeerColumnas(4)->SetString(r, std::to_string(i % kConglomerados + 1));
    }
    return b;
  }();
  return t;
}

using banco::Rol;

// Times `calcular` on a fresh operator over the table, column `clase` classifying the records
// and columns 2 and 3 the sampled variables.
template <class F>
void Medir(benchmark::State& state, int clase, F calcular) {
  TGrilla* tabla = LaTabla().tabla.get();  // built once, before the timing
  for (auto _ : state) {
    TOperGen op;
    op.setFuenteDatos(tabla);
    Rol(op, op.ListaX, clase);
    for (int j = 2; j <= 3; ++j) Rol(op, op.ListaY, j);
    op.SeleccionarRegistros();
    calcular(op);
    benchmark::DoNotOptimize(op.Resultado->Count());
  }
  state.SetItemsProcessed(state.iterations() * kRegistros * 2);
}

void MAS(benchmark::State& state, TCaracteristica c) {
  TOpcionesMAS opciones;
  opciones.tamanioPoblacional = "5000000";
  opciones.estimacion.caracteristica = c;
  Medir(state, 1, [&opciones](TOperGen& op) {
    TDisposicionMAS disposicion;
    MuestreoAleatorioSimple(op, opciones, disposicion);
  });
}

void BM_MuestreoAleatorioSimpleMedia(benchmark::State& s) { MAS(s, TCaracteristica::Media); }
void BM_MuestreoAleatorioSimpleProporcion(benchmark::State& s) {
  MAS(s, TCaracteristica::ProporcionDeExitos);
}

// Every stratum holds 50,000 records of a population of 250,000.
void Estratificado(benchmark::State& state, TCaracteristica c, bool post) {
  TOpcionesMEstrat opciones;
  opciones.estimacion.caracteristica = c;
  opciones.tamanios.assign(kSubdominios, "250000");
  opciones.postestratificado = post;
  Medir(state, 1, [&opciones](TOperGen& op) {
    TDisposicionMEstrat disposicion;
    IdentificarEstratos(op);
    MuestreoEstratificado(op, opciones, disposicion);
  });
}

void BM_MuestreoEstratificadoMedia(benchmark::State& s) {
  Estratificado(s, TCaracteristica::Media, false);
}
void BM_MuestreoEstratificadoTotal(benchmark::State& s) {
  Estratificado(s, TCaracteristica::Total, false);
}
void BM_MuestreoPostEstratificadoMedia(benchmark::State& s) {
  Estratificado(s, TCaracteristica::Media, true);
}

// 50,000 clusters in the population, of 100 elements on average, as in the sample.
void BM_MuestreoPorConglomeradosTotal(benchmark::State& state) {
  TOpcionesMCong opciones;
  opciones.estimacion.caracteristica = TCaracteristica::Total;
  opciones.conglomerados = "50000";
  opciones.tamanioPromedio = "100";
  Medir(state, 4, [&opciones](TOperGen& op) { MuestreoPorConglomerados(op, opciones); });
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
d$Nh <- 250000
estratificado <- function(f) {
  dis <- svydesign(ids = ~1, strata = ~dom, fpc = ~Nh, data = d)
  list(f(~y1 + y2, dis), svyby(~y1 + y2, ~dom, dis, f))
}
d$cl <- i %% 10000 + 1
d$M <- 50000
conglomerados <- function() {
  dis <- svydesign(ids = ~cl, fpc = ~M, data = d)
  svytotal(~y1 + y2, dis)
}
veces <- 3
tm <- sapply(1:veces, function(k) medir(media()))
tp <- sapply(1:veces, function(k) medir(proporcion()))
cat(sprintf("R survey, mean: %.3f s cpu, %.3f s elapsed   proportion: %.3f s cpu, %.3f s elapsed (medians of %d runs)\n",
            median(tm["cpu", ]), median(tm["real", ]), median(tp["cpu", ]), median(tp["real", ]), veces))
te <- sapply(1:veces, function(k) medir(estratificado(svymean)))
tt <- sapply(1:veces, function(k) medir(estratificado(svytotal)))
tc <- sapply(1:veces, function(k) medir(conglomerados()))
cat(sprintf("R survey, stratified mean: %.3f s cpu, %.3f s elapsed   stratified total: %.3f s cpu, %.3f s elapsed   cluster total: %.3f s cpu, %.3f s elapsed (medians of %d runs)\n",
            median(te["cpu", ]), median(te["real", ]), median(tt["cpu", ]), median(tt["real", ]),
            median(tc["cpu", ]), median(tc["real", ]), veces))
)";

}  // namespace

BENCHMARK(BM_MuestreoAleatorioSimpleMedia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoAleatorioSimpleProporcion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoEstratificadoMedia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoEstratificadoTotal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoPostEstratificadoMedia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoPorConglomeradosTotal)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return banco::CorrerJuntoAR(argc, argv, CodigoR); }
