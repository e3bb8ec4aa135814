// Writes the clustering threshold tables DGC10.txt, DGC05.txt and DGC01.txt into the given
// folder (default "recursos"): 100,000 simulated root heights per number of means, from the
// fixed seeds of SemillaDGC, so that a run reproduces the committed tables.
//
// Usage: corvana_dgc_tables [folder] [simulations per number of means]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "stats/models/dgc_thresholds.h"

int main(int argc, char** argv) {
  const std::string carpeta = argc > 1 ? argv[1] : "recursos";
  const int repeticiones = argc > 2 ? std::atoi(argv[2]) : 100000;
  if (repeticiones < 1) {
    std::fprintf(stderr, "the number of simulations must be positive\n");
    return 2;
  }
  // Each number of means has its own seed, so the threads that share the work give the same
  // heights in any order.
  std::vector<std::vector<double>> alturas(98);
  std::atomic<int> siguiente{3};
  const auto trabajar = [&] {
    for (int k = siguiente++; k <= 100; k = siguiente++)
      alturas[static_cast<std::size_t>(k - 3)] =
          corvana::AlturasDeRaizSimuladas(k, repeticiones, corvana::SemillaDGC(k));
  };
  std::vector<std::thread> hilos;
  const unsigned cuantos = std::clamp(std::thread::hardware_concurrency(), 1u, 3u);
  for (unsigned i = 0; i < cuantos; ++i) hilos.emplace_back(trabajar);
  for (std::thread& h : hilos) h.join();
  const std::pair<double, const char*> niveles[] = {
      {0.10, "DGC10.txt"}, {0.05, "DGC05.txt"}, {0.01, "DGC01.txt"}};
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
