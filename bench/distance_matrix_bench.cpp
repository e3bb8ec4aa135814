// The distance matrix on 5,000 rows of 20 columns (Euclidean, Pearson with p-values, Gower),
// and the grouped cross products of 1,000,000 rows, 10 variables and 10 groups.
// bench/distance_matrix_bench.R times R on the same data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analysis/column_index.h"
#include "analysis/treatment_list.h"
#include "bench/support/scrambled_rows.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/multivariate_descriptive_statistics.h"

namespace {

using namespace corvana;

using banco::Filas5000;
constexpr auto Valor = banco::ValorRevuelto;

void Medida(benchmark::State& estado, TTipoDistancia tipo) {
  TDistancia d;
  d.data = &Filas5000();
  d.Tipo = tipo;
  d.MITransformacion = 1;
  d.ejecutarsilenciosamente = true;
  for (auto _ : estado) {
    d.execute();
    benchmark::DoNotOptimize(d.FValues.data());
  }
}

void BM_Euclidea(benchmark::State& s) { Medida(s, TTipoDistancia::Euclidean); }
void BM_PearsonConP(benchmark::State& s) { Medida(s, TTipoDistancia::Pearson); }
void BM_Gower(benchmark::State& s) { Medida(s, TTipoDistancia::DDGOWER); }
BENCHMARK(BM_Euclidea)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PearsonConP)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Gower)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ProductosCruzadosPorGrupo(benchmark::State& estado) {
  constexpr int kFilas = 1000000, kVariables = 10;
  TStatMatrix datos;
  datos.dim(kFilas, kVariables);
  for (int i = 1; i <= kFilas; ++i)
    for (int j = 1; j <= kVariables; ++j) datos.Setvalue(i, j, Valor(i, j));
  ListaDeRol y;
  for (int j = 1; j <= kVariables; ++j) y.Add("V" + std::to_string(j));
  for (auto _ : estado) {
    estado.PauseTiming();
    TListaTratamientos grupos;
    grupos.SetSorted(false);
    for (int g = 0; g < 10; ++g) {
      auto filas = std::make_unique<TVectorEntero>();
      filas->dim(kFilas / 10);
      for (int k = 1; k <= kFilas / 10; ++k) filas->Setvalue(k, (k - 1) * 10 + g + 1);
      grupos.Add("G" + std::to_string(g), std::move(filas));
    }
    TVectorEntero registros, caso, trat;
    registros.dim(kFilas);
    registros.llenarconsecuencia(1);
    registros.CopiarEn(caso);
    trat.dim(kFilas);
    estado.ResumeTiming();
    TEstadisticaDescriptivaMultivariada e(y, grupos, registros, caso, trat, &datos);
    e.execute();
    benchmark::DoNotOptimize(e.SCC.Getvalue(1, 1));
  }
}
BENCHMARK(BM_ProductosCruzadosPorGrupo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
