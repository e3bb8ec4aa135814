// K-means on the data matrix: 1,000,000 objects of 10 columns in ten clusters, ten groups,
// five random starts; k-means on the distances of 5,000 objects with their silhouettes; a
// 5,000-leaf dendrogram in ten groups built and drawn into a 1600 x 1000 picture; and the gap
// statistic of 2,000 objects for k up to 11 with 50 reference samples. bench/kmeans_bench.R
// times R on the same data afterwards (kmeans(x, 10, nstart = 5) for the first).
//
// Object i, column j (both from 1): centre ((i mod 10) 37 + 11 j) mod 17 plus a deterministic
// scramble in [0, 2).
#include <benchmark/benchmark.h>

#include <QtCore/QStringList>
#include <cstdint>
#include <memory>

#include "analysis/analysis_operator.h"
#include "bench/support/beside_r.h"
#include "charts/drawing_surface.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "core/platform/platform_random.h"
#include "stats/multivariate/cluster_chart.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/hierarchical_clustering.h"
#include "stats/multivariate/kmeans.h"

namespace {

using namespace corvana;

double Valor(std::int64_t i, std::int64_t j) {
  const std::int64_t centro = ((i % 10) * 37 + j * 11) % 17;
  return static_cast<double>(centro) +
         static_cast<double>((i * 7919 + j * 104729) % 1000003) / 1000003.0 * 2;
}

TStatMatrix Datos(int filas) {
  TStatMatrix x;
  x.dim(filas, 10);
  for (int j = 1; j <= 10; ++j) {
    const std::span<double> columna = x.Valores(j);
    for (int i = 1; i <= filas; ++i) columna[static_cast<std::size_t>(i - 1)] = Valor(i, j);
  }
  x.ResetearFlags();
  return x;
}

TDistancia& Distancias(int filas) {
  static TStatMatrix x;
  static TDistancia d;
  if (d.GetRows() != filas) {
    x = Datos(filas);
    d.data = &x;
    d.Tipo = TTipoDistancia::Euclidean;
    d.ejecutarsilenciosamente = true;
    d.execute();
  }
  return d;
}

void BM_KMeansSobreLosDatos(benchmark::State& estado) {
  TStatMatrix x = Datos(1000000);
  for (auto _ : estado) {
    PlatformRandom::FijarSemilla(157);
    TKMeans k;
    k.T = &x;
    k.Modo = 1;
    k.N = 10;
    k.configuracionesiniciales = 5;
    k.execute();
    estado.counters["D"] = k.D;
  }
}
BENCHMARK(BM_KMeansSobreLosDatos)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_KMeansSobreDistanciasConSiluetas(benchmark::State& estado) {
  TDistancia& d = Distancias(5000);
  for (auto _ : estado) {
    PlatformRandom::FijarSemilla(157);
    TKMeans k;
    k.T = &d;
    k.Modo = 0;
    k.N = 10;
    k.configuracionesiniciales = 5;
    k.execute();
    estado.counters["D"] = k.D;
    benchmark::DoNotOptimize(k.Silueta.Getvalue(1));
  }
}
BENCHMARK(BM_KMeansSobreDistanciasConSiluetas)->Unit(benchmark::kMillisecond)->Iterations(1);

// The dialog's parts of a dendrogram: the group list and the operator.
struct Dendrograma {
  explicit Dendrograma(TDistancia& distancias) : d(distancias) {
    Graficos = std::make_unique<TGraficos>();
    const int n = d.GetRows();
    op.Resultado = std::make_unique<TResultado>();
    op.RegistrosDe.dim(n);
    op.RegistrosDe.llenarconsecuencia(1);
    op.ListaTratamientos.SetSorted(false);
    for (int i = 1; i <= n; ++i) {
      auto casos = std::make_unique<TVectorEntero>();
      casos->Setvalue(1, i);
      op.ListaTratamientos.Add("C" + std::to_string(i), std::move(casos));
    }
  }
  ~Dendrograma() { Graficos.reset(); }
  std::unique_ptr<TGrafico> Dibujar() {
    auto g = std::make_unique<TGrafico>();
    THClusterChart c;
    c.Metodo = &op;
    c.ELGrafico = g.get();
    c.ELCluster.FD = &d;
    c.ELCluster.MetodoConglomerado = TMetodoConglomerado::AverageLinkage;
    c.ELCluster.FNconglo = 10;
    c.execute();
    return g;
  }
  TDistancia& d;
  TOperGen op;
};

void BM_DendrogramaArmado(benchmark::State& estado) {
  Dendrograma f(Distancias(5000));
  for (auto _ : estado) benchmark::DoNotOptimize(f.Dibujar());
}
BENCHMARK(BM_DendrogramaArmado)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DendrogramaDibujado(benchmark::State& estado) {
  Dendrograma f(Distancias(5000));
  std::unique_ptr<TGrafico> g = f.Dibujar();
  LienzoSinVentana lienzo(QSize(1600, 1000));
  g->ElLienzo = &lienzo;
  g->Setundoactivo(false);
  for (auto _ : estado) g->Show();
  if (lienzo.Imagen().size() != QSize(1600, 1000)) estado.SkipWithError("no picture");
}
BENCHMARK(BM_DendrogramaDibujado)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Gap(benchmark::State& estado) {
  static TStatMatrix x = Datos(2000);
  TDistancia d;
  d.data = &x;
  d.Tipo = TTipoDistancia::Euclidean;
  d.ejecutarsilenciosamente = true;
  d.execute();
  THCluster h;
  h.FD = &d;
  h.MetodoConglomerado = TMetodoConglomerado::AverageLinkage;
  h.execute();
  for (auto _ : estado) {
    PlatformRandom::FijarSemilla(157);
    TvectorReal gaps, sd;
    h.CalcularGap(gaps, sd, 50, 10);
    benchmark::DoNotOptimize(gaps.Getvalue(1));
  }
}
BENCHMARK(BM_Gap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return banco::CorrerJuntoAR(argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
                              [] { return QStringList{CORVANA_KMEANS_BENCH_R}; });
}
