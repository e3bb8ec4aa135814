// Runs a reader on many damaged files in a child process under watch: each variant has a
// time limit and a memory ceiling set from its size, a crash or a hang ends only the child
// (which is started again after the variant), and every variant that failed is written out
// as a file so that it can be replayed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/fuzz/mutator.h"

namespace corvana::prueba {

struct LimitesDeVariante {
  // The processor time a variant may take; in real time it may take ten times as long
  // before it counts as hung, so a busy machine does not fail a reader.
  double segundos = 2.0;
  // And so much more for each megabyte of the file: reading a 10 MB line is honest work,
  // and a shared or small machine must not fail it as a hang.
  double segundosPorMegabyte = 0.5;
  double Segundos(std::size_t tamanio) const {
    return segundos + segundosPorMegabyte * static_cast<double>(tamanio) / (1u << 20);
  }
  // The memory a variant may take: a fixed part for the program's own structures plus so
  // many bytes for each byte of the file.
  std::size_t memoriaFija = 64u << 20;
  std::size_t memoriaPorByte = 64;
  std::size_t Memoria(std::size_t tamanio) const { return memoriaFija + memoriaPorByte * tamanio; }
};

struct FallaDeVariante {
  std::string variante;
  std::string motivo;
  std::string archivo;  // the variant written out
};

struct InformeDeVariantes {
  std::size_t probadas = 0;
  double segundosMaximo = 0;  // the slowest variant
  std::vector<FallaDeVariante> fallas;
  // One line per failure, naming the file to replay it from.
  std::string Texto() const;
};

// What a reader made of one variant: empty when it gave a result or its clear error, else
// what went wrong ("reported success with 12 rows from a file of 3 lines").
using LectorBajoPrueba = std::function<std::string(const Variante&)>;

// The folder failing variants are written to: $CORVANA_FUZZ_FAILURES, or
// "corvana-fuzz-failures" in the temporary folder.
std::string CarpetaDeFallas();

// Runs `leer` on every variant. `lector` names the reader and `extension` (with its dot) the
// file kind, both used for the files of failing variants. With $CORVANA_FUZZ_REPLAY naming
// such a file, runs `leer` on that file alone, in this process and without limits.
InformeDeVariantes ProbarVariantes(const std::string& lector, const std::string& extension,
                                   const std::vector<Variante>& variantes,
                                   const LectorBajoPrueba& leer,
                                   const LimitesDeVariante& limites = {});

// Runs `leer` and turns what escapes it into a verdict: the reader's own error (ErrorCorvana)
// is a clear error and fine; any other exception is a fault.
std::string SoloErroresClaros(const std::function<std::string()>& leer);

}  // namespace corvana::prueba
