// The watched runner itself: a reader that crashes, hangs, asserts, takes memory beyond the
// ceiling or says a variant is wrong costs only that variant, which is named and written out,
// and the variants after it still run. A reader that is slow in real time but not in
// processor time, as on a busy machine, is no hang.
#include "tests/fuzz/variant_runner.h"

#include <gtest/gtest.h>

#include <cassert>
#include <csignal>
#include <filesystem>
#include <memory>
#include <thread>

#include "core/errors.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace variant_runner_test {

TEST(EjecutorDeVariantes, CadaFallaCuestaSoloSuVarianteYQuedaEscrita) {
  prueba::CarpetasDePrueba carpeta;
  qputenv("CORVANA_FUZZ_FAILURES", QByteArray::fromStdString(carpeta.Ruta("fallas")));
  std::vector<prueba::Variante> variantes;
  for (const char* que : {"bien", "lento", "error claro", "señal", "colgado", "memoria", "aborto",
                          "mal", "otra excepción", "bien"})
    variantes.push_back({que, std::string("bytes de ") + que});
  prueba::LimitesDeVariante limites;
  limites.segundos = 0.3;
  limites.memoriaFija = 1u << 20;
  limites.memoriaPorByte = 1;
  const auto informe = prueba::ProbarVariantes(
      "prueba", ".bin", variantes,
      [](const prueba::Variante& v) {
        return prueba::SoloErroresClaros([&]() -> std::string {
          if (v.nombre == "error claro") throw ErrorCorvana("línea 3: dañado");
          if (v.nombre == "señal") std::raise(SIGSEGV);
          // Twice the processor time limit in real time, well within the real-time guard.
          if (v.nombre == "lento") std::this_thread::sleep_for(std::chrono::milliseconds(600));
          if (v.nombre == "colgado") std::this_thread::sleep_for(std::chrono::seconds(5));
          if (v.nombre == "memoria") {
            try {
              auto grande = std::make_unique<char[]>(64u << 20);
              grande[0] = 1;
            } catch (const std::bad_alloc&) {
              // A reader that swallows the failure is caught all the same.
            }
          }
          if (v.nombre == "aborto") std::abort();
          if (v.nombre == "mal") return "a table of -1 rows";
          if (v.nombre == "otra excepción") throw std::out_of_range("índice");
          return {};
        });
      },
      limites);
  qunsetenv("CORVANA_FUZZ_FAILURES");

  EXPECT_EQ(informe.probadas, variantes.size());
  std::vector<std::string> fallidas;
  for (const auto& f : informe.fallas) {
    fallidas.push_back(f.variante);
    EXPECT_EQ(f.archivo.rfind(carpeta.Ruta("fallas/prueba/prueba-"), 0), 0u) << f.archivo;
    EXPECT_EQ(prueba::CarpetasDePrueba::Leer(f.archivo), "bytes de " + f.variante);
  }
  EXPECT_EQ(fallidas, (std::vector<std::string>{"señal", "colgado", "memoria", "aborto", "mal",
                                                "otra excepción"}))
      << informe.Texto();
  ASSERT_EQ(informe.fallas.size(), 6u);
#ifndef __SANITIZE_ADDRESS__
  // Under AddressSanitizer the sanitizer reports the deliberate fault itself, slowly and with
  // an exit code of its own, so there only the failure listed above is checked.
  EXPECT_NE(informe.fallas[0].motivo.find("signal 11"), std::string::npos);
#endif
  EXPECT_NE(informe.fallas[1].motivo.find("hung"), std::string::npos);
  EXPECT_NE(informe.fallas[2].motivo.find("beyond the ceiling"), std::string::npos);
  EXPECT_NE(informe.fallas[3].motivo.find("signal 6"), std::string::npos);
  EXPECT_EQ(informe.fallas[4].motivo, "a table of -1 rows");
  EXPECT_NE(informe.fallas[5].motivo.find("instead of the reader's error"), std::string::npos);
}

}  // namespace variant_runner_test
}  // namespace corvana
