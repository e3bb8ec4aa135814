// Maximum-likelihood estimates of a distribution model's parameters from 1,000,000 values:
// Normal, Gamma and Weibull. The values go to a scratch file that
// bench/density_estimation_bench.R, run after these, reads to time MASS::fitdistr on the
// very same values.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "charts/density_model.h"
#include "core/numeric/normal_distribution.h"

namespace {

using namespace corvana;

constexpr int kValores = 1000000;

// u in (0, 1) for value i of the stream of multiplier p, the same on every run.
double U(std::int64_t i, std::int64_t p) {
  return (static_cast<double>((i * p) % 1000003) + 0.5) / 1000003;
}

// Normal(10, 4); Gamma of rate 0.8 and shape 2.5 as a chi-square of 5 degrees of freedom
// (five streams of normal quantiles) over 2 * 0.8; Weibull of shape 1.7 and scale 2.5 by
// its closed-form quantile.
std::vector<double> Valores(int modelo) {
  std::vector<double> y(kValores);
  for (int i = 0; i < kValores; ++i) {
    switch (modelo) {
      case dtnormal:
        y[i] = InverseNormalDFunction(U(i, 7919), 10, 4);
        break;
      case dtgamma: {
        double chi = 0;
        for (std::int64_t p : {7919, 15485863, 104729, 1299709, 32452843}) {
          const double z = InverseNormalDFunction(U(i, p), 0, 1);
          chi += z * z;
        }
        y[i] = chi / (2 * 0.8);
        break;
      }
      default:
        y[i] = 2.5 * std::pow(-std::log(1 - U(i, 15485863)), 1 / 1.7);
        break;
    }
  }
  return y;
}

std::string Archivo(int modelo) {
  return (QDir::tempPath() + QString("/corvana-density-estimation-%1-%2.bin")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(modelo))
      .toStdString();
}

void Estimar(benchmark::State& state, int modelo) {
  const std::vector<double> y = Valores(modelo);
  if (std::FILE* f = std::fopen(Archivo(modelo).c_str(), "wb")) {
    std::fwrite(y.data(), sizeof(double), y.size(), f);
    std::fclose(f);
  }
  TvectorReal datos;
  datos.dim(kValores);
  for (int i = 0; i < kValores; ++i) datos.Setvalue(i + 1, y[i]);
  Tdensidad d;
  d.SetDistribucion(modelo);
  for (auto _ : state) {
    // A stored value drops the vector's cached sums, so every estimate computes afresh.
    state.PauseTiming();
    datos.Setvalue(1, y[0]);
    state.ResumeTiming();
    benchmark::DoNotOptimize(d.EstimarParametrosPorMaximaVerosimilitud(datos));
  }
  for (int i = 0; i < d.LosParametros.Count(); ++i)
    state.counters[d.LosParametros.GetNombre(i)] = d.LosParametros.GetEMV(i);
  state.SetItemsProcessed(state.iterations() * kValores);
}

void BM_Normal(benchmark::State& s) { Estimar(s, dtnormal); }
void BM_Gamma(benchmark::State& s) { Estimar(s, dtgamma); }
void BM_Weibull(benchmark::State& s) { Estimar(s, dtweibul); }
BENCHMARK(BM_Normal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gamma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Weibull)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const int resultado =
      corvana::banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])", [] {
        return QStringList{
            CORVANA_DENSITY_ESTIMATION_BENCH_R, QString::fromStdString(Archivo(dtnormal)),
            QString::fromStdString(Archivo(dtgamma)), QString::fromStdString(Archivo(dtweibul))};
      });
  for (int modelo : {dtnormal, dtgamma, dtweibul}) std::remove(Archivo(modelo).c_str());
  return resultado;
}
