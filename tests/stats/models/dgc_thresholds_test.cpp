// The shipped clustering threshold tables come from their generator: the columns of three and
// of ten means, simulated again from their seeds, give the committed values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/platform/folders.h"
#include "core/services/globals.h"
#include "stats/models/critical_value_tables.h"
#include "stats/models/dgc_thresholds.h"

namespace corvana {
namespace dgc_thresholds_test {

TEST(UmbralesDGC, TheShippedTablesReproduceFromTheGeneratorAndSeed) {
  const std::string guardado = DefaultPath;
  DefaultPath = carpetas::Programa();
  for (int k : {3, 10}) {
    const std::vector<double> alturas = AlturasDeRaizSimuladas(k, 100000, SemillaDGC(k));
    ASSERT_EQ(alturas.size(), 100000u);
    for (const auto& [alfa, archivo] :
         {std::pair{0.10, "DGC10.txt"}, std::pair{0.05, "DGC05.txt"}, std::pair{0.01, "DGC01.txt"}})
      for (int n : {2, 3, 7, 30, 100}) {
        const double esperado = std::round(UmbralDGC(alturas, k, n, alfa) * 1e4) / 1e4;
        EXPECT_NEAR(buscarpercentildeQ(RutaDeTabla(archivo), n, k), esperado, 1e-9)
            << archivo << " k " << k << " n " << n;
      }
  }
  DefaultPath = guardado;
}

// More replicates per mean shrink the threshold towards its normal-theory limit, and a
// stricter level raises it.
TEST(UmbralesDGC, ThresholdsFallWithReplicatesAndRiseWithConfidence) {
  const std::vector<double> alturas = AlturasDeRaizSimuladas(5, 20000, SemillaDGC(5));
  EXPECT_GT(UmbralDGC(alturas, 5, 2, 0.05), UmbralDGC(alturas, 5, 10, 0.05));
  EXPECT_GT(UmbralDGC(alturas, 5, 10, 0.05), UmbralDGC(alturas, 5, 100, 0.05));
  EXPECT_GT(UmbralDGC(alturas, 5, 10, 0.01), UmbralDGC(alturas, 5, 10, 0.05));
}

}  // namespace dgc_thresholds_test
}  // namespace corvana
