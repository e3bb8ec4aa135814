// The statistics of a 50 x 50 contingency table with two strata counted from 1,000,000
// records, the generalized Cochran-Mantel-Haenszel statistic included (2401 free cells, so
// the generalized inverse of their covariance matrix dominates), beside R's
//   mantelhaen.test(table(a, b, s))
// on the same records, timed by Rscript in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/beside_r.h"
#include "core/numeric/stat_matrix.h"
#include "stats/inference/contingency_chi_square.h"

namespace {

using namespace corvana;

constexpr std::int64_t kRegistros = 1000000;
constexpr int kNiveles = 50;
constexpr std::int64_t kModulo = 1000003;

// Record i (from 1) has row ((i 104729) mod 1000003) mod 50, column ((i 15485863) mod 1000003)
// mod 50 and stratum ((i 32452843) mod 1000003) mod 2, each from 0.
struct Tablas {
  Tablas() {
    for (TStatMatrix* t : {&estratos[0], &estratos[1], &marginal}) {
      t->dim(kNiveles, kNiveles);
      t->SetToZero();
    }
    std::vector<double> cuentas(2 * kNiveles * kNiveles, 0.0);
    for (std::int64_t i = 1; i <= kRegistros; ++i) {
      const auto a = static_cast<int>(i * 104729 % kModulo % kNiveles);
      const auto b = static_cast<int>(i * 15485863 % kModulo % kNiveles);
      const auto s = static_cast<int>(i * 32452843 % kModulo % 2);
      cuentas[(s * kNiveles + b) * kNiveles + a] += 1;
    }
    for (int s = 0; s < 2; ++s)
      for (int b = 0; b < kNiveles; ++b)
        for (int a = 0; a < kNiveles; ++a) {
          const double n = cuentas[(s * kNiveles + b) * kNiveles + a];
          estratos[s].Setvalue(a + 1, b + 1, n);
          marginal.Setvalue(a + 1, b + 1, marginal.Getvalue(a + 1, b + 1) + n);
        }
  }
  TStatMatrix estratos[2];
  TStatMatrix marginal;
};

void BM_ChiCuadradoEstratificado50x50(benchmark::State& state) {
  const Tablas t;
  const std::vector<const TStatMatrix*> lista{&t.estratos[0], &t.estratos[1], &t.marginal};
  // The statistic is reported beside R's; it is read after each run, which keeps the run.
  double m2 = 0;
  for (auto _ : state) {
    TPruebaChiCuadrado prueba;
    prueba.FrecuenciasAbsolutas = &t.marginal;
    prueba.execute(lista);
    m2 = prueba.M2CMH;
  }
  state.counters["M2CMH"] = m2;
}
BENCHMARK(BM_ChiCuadradoEstratificado50x50)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr const char* kCodigoR = R"(
i <- 1:1e6
a <- (i * 104729) %% 1000003 %% 50
b <- (i * 15485863) %% 1000003 %% 50
s <- (i * 32452843) %% 1000003 %% 2
tiempo <- system.time(m <- mantelhaen.test(table(a, b, s)))
cat(sprintf("R mantelhaen.test(table(a, b, s)), 50 x 50 x 2 from 1e6 records: %.3f s elapsed, %.3f s cpu; statistic %.6f on %d gl\n",
            tiempo[["elapsed"]], tiempo[["user.self"]] + tiempo[["sys.self"]],
            m$statistic, m$parameter))
)";

}  // namespace

int main(int argc, char** argv) { return corvana::banco::CorrerJuntoAR(argc, argv, kCodigoR); }
