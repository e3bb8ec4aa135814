// The time-series object on 100,000 values: the autocorrelation block (K = 50,000 lags of
// autocorrelations and partial autocorrelations), the periodogram, and the prediction of 10
// missing values under an ARMA(1,1) model. The series is x_t = 0.6 x_(t-1) + u_t - 0.5 with
// u_t = ((t 7919) mod 1000003 + 0.5) / 1000003; the missing values lie at t = 9091 j, and
// bench/time_series_bench.R, run after these, times R's acf and pacf, spec.pgram and
// KalmanSmooth on the same values.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/beside_r.h"
#include "core/missing_value.h"
#include "stats/timeseries/impulse_response.h"
#include "stats/timeseries/missing_value_prediction.h"
#include "stats/timeseries/time_series.h"

namespace {

using namespace corvana;

constexpr int kValores = 100000;

const std::vector<double>& Serie() {
  static const std::vector<double> x = [] {
    std::vector<double> v(kValores);
    double anterior = 0;
    for (int t = 1; t <= kValores; ++t) {
      const double u =
          (static_cast<double>((static_cast<long long>(t) * 7919) % 1000003) + 0.5) / 1000003;
      anterior = 0.6 * anterior + u - 0.5;
      v[static_cast<std::size_t>(t - 1)] = anterior;
    }
    return v;
  }();
  return x;
}

template <class S>
void Llenar(S& serie) {
  serie.dim(kValores);
  for (int t = 1; t <= kValores; ++t) serie.Setvalue(t, Serie()[static_cast<std::size_t>(t - 1)]);
}

void BM_AutocorrelacionesYParciales(benchmark::State& state) {
  for (auto _ : state) {
    TSerieTiempo serie;
    Llenar(serie);
    const int K = serie.get_k_lags_acf();
    benchmark::DoNotOptimize(serie.get_pacf(K));
  }
}
BENCHMARK(BM_AutocorrelacionesYParciales)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Periodograma(benchmark::State& state) {
  for (auto _ : state) {
    TSerieTiempo serie;
    Llenar(serie);
    benchmark::DoNotOptimize(serie.Get_esppot(2));
  }
}
BENCHMARK(BM_Periodograma)->Unit(benchmark::kMillisecond);

void BM_PrediccionDeFaltantes(benchmark::State& state) {
  TImpulseResponseFunction irf;
  irf.N = kValores;
  irf.p = 1;
  irf.q = 1;
  irf.Setvalue(1, 0.6);
  irf.Setvalue(2, 0.3);
  irf.get_irf(1);
  for (auto _ : state) {
    TSerieTiempoDF serie;
    Llenar(serie);
    for (int j = 1; j <= 10; ++j) serie.Setvalue(9091 * j, MissingValue);
    serie.irf.dim(kValores);
    for (int i = 1; i <= kValores; ++i) serie.irf.Setvalue(i, irf.get_irf(i));
    benchmark::DoNotOptimize(serie.get_Yvector(9091));
  }
}
BENCHMARK(BM_PrediccionDeFaltantes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                                       [] { return QStringList{CORVANA_TIME_SERIES_BENCH_R}; });
}
