// Writes the clustering threshold tables DGC10.txt, DGC05.txt and DGC01.txt into the given
// folder (default "recursos"): 100,000 simulated root heights per number of means, from the
// fixed seeds of SemillaDGC, so that a run reproduces the committed tables.
//
// Usage: corvana_dgc_tables [folder] [simulations per number of means]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "stats/models/dgc_thresholds.h"

int main(int argc, char** argv) {
  const std::string carpeta = argc > 1 ? argv[1] : "recursos";
  const int repeticiones = argc > 2 ? std::atoi(argv[2]) : 100000;
  if (repeticiones < 1) {
    std::fprintf(stderr, "the number of simulations must be positive\n");
    return 2;
  }
  std::vector<std::vector<double>> alturas;
  for (int k = 3; k <= 100; ++k) {
    alturas.push_back(corvana::AlturasDeRaizSimuladas(k, repeticiones, corvana::SemillaDGC(k)));
    std::fprintf(stderr, "\r%d means simulated", k);
  }
  std::fprintf(stderr, "\n");
  const std::pair<double, const char*> niveles[] = {{0.10, "DGC10.txt"}, {0.05, "DGC05.txt"},
                                                    {0.01, "DGC01.txt"}};
  for (const auto& [alfa, nombre] : niveles) {
    const std::string ruta = carpeta + "/" + nombre;
    std::ofstream salida(ruta, std::ios::binary);
    salida << corvana::TablaDGC(alturas, alfa);
    if (!salida) {
      std::fprintf(stderr, "cannot write %s\n", ruta.c_str());
      return 1;
    }
  }
  return 0;
}
