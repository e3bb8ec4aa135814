// The label matching of the find-points dialog: 10,000 labels against 1,000 patterns under
// each criterion; R's grepl over the same labels and patterns runs afterwards.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/beside_r.h"
#include "charts/point_label_matching.h"

namespace corvana {
namespace {

// Times RotulosQueCoinciden on fixed labels and patterns, once per criterion, which arrives as the
// benchmark's argument and is cast back to its enum. Both lists are built before the loop, so only
// the matching and its result vector are timed.
const char* const kFinales[] = {"ña", "Sur", "b", "x"};

std::vector<std::string> Rotulos() {
  std::vector<std::string> r;
  // Label 0 is lote-0-ña and label 1 is lote-7919-Sur; the modulus is prime, so no number repeats.
  for (long i = 0; i < 10000; ++i)
    r.push_back("lote-" + std::to_string((i * 7919) % 100003) + "-" + kFinales[i % 4]);
  return r;
}

std::vector<std::string> Patrones() {
  std::vector<std::string> p;
  // 613 and 1000 share no factor, so each number from 0 to 999 appears once, unpadded: k = 2 gives
  // 226.
  for (long k = 0; k < 1000; ++k) p.push_back(std::to_string((k * 613) % 1000));
  return p;
}

void BM_BuscarRotulos(benchmark::State& estado) {
  const std::vector<std::string> rotulos = Rotulos();
  const std::vector<std::string> patrones = Patrones();
  const auto criterio = static_cast<TCriterioDeRotulo>(estado.range(0));
  std::size_t hallados = 0;
  for (auto _ : estado) {
    const std::vector<int> r = RotulosQueCoinciden(rotulos, patrones, criterio);
    hallados = r.size();
    benchmark::DoNotOptimize(r.data());
  }
  // Holds the match count of the last iteration.
  estado.counters["hallados"] = static_cast<double>(hallados);
}
BENCHMARK(BM_BuscarRotulos)
    ->ArgName("criterio")
    ->Arg(crComienzaCon)
    ->Arg(crIncluye)
    ->Arg(crNoIncluye)
    ->Arg(crIgual)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvana

int main(int argc, char** argv) {
  return corvana::banco::CorrerJuntoAR(
      argc, argv, "source(commandArgs(trailingOnly = TRUE)[1])",
      [] { return QStringList{CORVANA_POINT_LABEL_MATCHING_BENCH_R}; });
}
