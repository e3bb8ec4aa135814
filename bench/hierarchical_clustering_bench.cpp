// Hierarchical clustering of 5,000 objects of 20 columns under every linkage (squared
// Euclidean distances for the centroid linkages and Ward, Euclidean for the others), the
// cophenetic correlation of the average-linkage tree, and 10,000 trees of 50 one-column
// objects (the grouping of many small sets of means). bench/hierarchical_clustering_bench.R
// times R on the same data.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/scrambled_rows.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/hierarchical_clustering.h"

namespace {

using namespace corvana;
using M = TMetodoConglomerado;

using banco::Filas5000;
constexpr auto Valor = banco::ValorRevuelto;

TDistancia& Distancias(TTipoDistancia tipo) {
  static TDistancia euclidea, cuadrado;
  TDistancia& d = tipo == TTipoDistancia::Euclidean ? euclidea : cuadrado;
  if (d.GetRows() == 0) {
    d.data = &Filas5000();
    d.Tipo = tipo;
    d.ejecutarsilenciosamente = true;
    d.execute();
  }
  return d;
}

void BM_Distancias(benchmark::State& estado) {
  TDistancia d;
  d.data = &Filas5000();
  d.ejecutarsilenciosamente = true;
  for (auto _ : estado) {
    d.execute();
    benchmark::DoNotOptimize(d.FValues.data());
  }
}
BENCHMARK(BM_Distancias)->Unit(benchmark::kMillisecond)->Iterations(1);

void Agrupar(benchmark::State& estado, M metodo, TTipoDistancia tipo) {
  TDistancia& d = Distancias(tipo);
  for (auto _ : estado) {
    THCluster h;
    h.FD = &d;
    h.MetodoConglomerado = metodo;
    h.execute();
    benchmark::DoNotOptimize(h.rootnodedistance());
  }
}
constexpr auto E = TTipoDistancia::Euclidean;
constexpr auto C = TTipoDistancia::SquaredEuclidean;
void BM_Single(benchmark::State& s) { Agrupar(s, M::SingleLinkage, E); }
void BM_Complete(benchmark::State& s) { Agrupar(s, M::CompleteLinkage, E); }
void BM_Average(benchmark::State& s) { Agrupar(s, M::AverageLinkage, E); }
void BM_Mcquitty(benchmark::State& s) { Agrupar(s, M::Weighted, E); }
void BM_MedianCuadrados(benchmark::State& s) { Agrupar(s, M::WeightedCentroid, C); }
void BM_CentroidCuadrados(benchmark::State& s) { Agrupar(s, M::UnweightedCentroid, C); }
void BM_WardCuadrados(benchmark::State& s) { Agrupar(s, M::Ward, C); }
BENCHMARK(BM_Single)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Complete)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Average)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Mcquitty)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MedianCuadrados)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CentroidCuadrados)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WardCuadrados)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CorrelacionCofenetica(benchmark::State& estado) {
  THCluster h;
  h.FD = &Distancias(E);
  h.MetodoConglomerado = M::AverageLinkage;
  h.execute();
  for (auto _ : estado) benchmark::DoNotOptimize(h.GetCorrCof());
}
BENCHMARK(BM_CorrelacionCofenetica)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each tree: the distances between 50 values and their average-linkage tree.
void BM_DiezMilArbolesDeCincuenta(benchmark::State& estado) {
  constexpr int kArboles = 10000, kObjetos = 50;
  TStatMatrix medias;
  medias.dim(kObjetos, 1);
  for (auto _ : estado) {
    double suma = 0;
    for (int t = 0; t < kArboles; ++t) {
      for (int i = 1; i <= kObjetos; ++i)
        medias.Setvalue(i, 1, Valor(std::int64_t{t} * kObjetos + i, 1));
      TDistancia d;
      d.data = &medias;
      d.ejecutarsilenciosamente = true;
      d.execute();
      THCluster h;
      h.FD = &d;
      h.MetodoConglomerado = M::AverageLinkage;
      h.execute();
      suma += h.rootnodedistance();
    }
    benchmark::DoNotOptimize(suma);
  }
}
BENCHMARK(BM_DiezMilArbolesDeCincuenta)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
