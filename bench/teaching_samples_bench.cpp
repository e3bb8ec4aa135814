// The teaching tools on large counts: stepping through the 76,904,685 samples of C(40, 8)
// with the systematic subsample recorded, once through the largest count a 32-bit count
// allows at k = 10, C(43, 10) = 1,917,334,783, and the 1,081,575 samples of C(25, 8); then
// 1,000 samples of 1,000 drawn from an empirical distribution into one column and 100
// samples of 5,000 into columns of their own, the new table included. R times combn(25, 8)
// and the inversion by approx on runif draws in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "bench/support/headless_main_window.h"
#include "bench/support/headless_table.h"
#include "bench/support/operator_roles.h"
#include "core/platform/platform_random.h"
#include "data/main_window_services.h"
#include "data/table/grid_column.h"
#include "stats/sampling/all_possible_samples.h"
#include "stats/sampling/empirical_sampling.h"

namespace {

using namespace corvana;

void Enumerar(benchmark::State& state, int N, int k) {
  std::vector<double> y(static_cast<std::size_t>(N));
  std::iota(y.begin(), y.end(), 1.0);
  TEnumeracionDeMuestras e;
  e.FijarPoblacion(y);
  e.Recontar(e.TextoDelConteo(k, false));
  TOpcionesMuestrasPosibles o;
  o.tamanio = k;
  o.resultado = TResultadoDeMuestra::Media;
  PlatformRandom::FijarSemilla(1);
  for (auto _ : state) {
    e.ObtenerMuestras(o);
    benchmark::DoNotOptimize(e.Resultados().data());
  }
  state.counters["samples"] = static_cast<double>(e.configuraciones);
  state.counters["recorded"] = e.Filas();
  state.counters["ns/sample"] = benchmark::Counter(
      static_cast<double>(e.configuraciones), benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

void BM_TodasLasMuestras_C40_8(benchmark::State& s) { Enumerar(s, 40, 8); }
void BM_TodasLasMuestras_C43_10(benchmark::State& s) { Enumerar(s, 43, 10); }
void BM_TodasLasMuestras_C25_8(benchmark::State& s) { Enumerar(s, 25, 8); }
BENCHMARK(BM_TodasLasMuestras_C40_8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodasLasMuestras_C43_10)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TodasLasMuestras_C25_8)->Unit(benchmark::kMillisecond);

// 1,000 values 1..1000 in a column, as the operator reads them.
void Muestrear(benchmark::State& state, int muestras, int tamanio, bool unicaColumna) {
  banco::Tabla fuente;
  TGrilla& t = *fuente.tabla;
  t.GrabarNroRegistros(1000);
  t.AsignarColumna(1);
  t.LeerColumnas(1)->setTipoDato(tdReal);
  for (int i = 1; i <= 1000; ++i) t.LeerColumnas(1)->SetString(i, std::to_string((i * 7919) % 1000 + 1));
  TOperGen op;
  op.setFuenteDatos(&t);
  banco::Rol(op, op.ListaY, 1);
  op.SeleccionarRegistros();
  banco::VentanaPrincipalSinVentanas principal;
  InstalarCorvaMainForm(&principal);
  TOpcionesMuestreoEmpirico o;
  o.muestras = muestras;
  o.tamanio = tamanio;
  o.unicaColumna = unicaColumna;
  for (auto _ : state) {
    PlatformRandom::FijarSemilla(1);
    MuestrearDesdeDistribucionEmpirica(op, o, [] { return PlatformRandom::Uniforme(); });
  }
  InstalarCorvaMainForm(nullptr);
  lastdata = nullptr;
}

void BM_MuestreoEmpirico_1000x1000_UnaColumna(benchmark::State& s) { Muestrear(s, 1000, 1000, true); }
void BM_MuestreoEmpirico_100x5000_Columnas(benchmark::State& s) { Muestrear(s, 100, 5000, false); }
BENCHMARK(BM_MuestreoEmpirico_1000x1000_UnaColumna)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MuestreoEmpirico_100x5000_Columnas)->Unit(benchmark::kMillisecond);

constexpr const char* kR = R"R(
medir <- function(expr) { t <- system.time(expr); t[["elapsed"]] }
t_combn <- median(sapply(1:3, function(k) medir(m <- utils::combn(25, 8))))
t_means <- median(sapply(1:3, function(k) medir(s <- utils::combn(25, 8, FUN = mean))))
x <- sort((1:1000 * 7919) %% 1000 + 1)
F <- (rank(x, ties.method = "max") - 1) / 999
inversion <- function(n) approx(F, x, xout = runif(n), ties = "ordered", rule = 2)$y
t_una <- median(sapply(1:3, function(k) medir({
  v <- inversion(1e6); d <- data.frame(Muestra = rep(1:1000, each = 1000), x = v) })))
t_col <- median(sapply(1:3, function(k) medir({
  d <- as.data.frame(matrix(inversion(5e5), ncol = 100)) })))
cat(sprintf("R: combn(25, 8) %.3f s; combn(25, 8, mean) %.3f s\n", t_combn, t_means))
cat(sprintf("R: approx on runif, 1000 x 1000 in one column %.3f s; 100 x 5000 in columns %.3f s\n",
            t_una, t_col))
)R";

}  // namespace

int main(int argc, char** argv) { return corvana::banco::CorrerJuntoAR(argc, argv, kR); }
