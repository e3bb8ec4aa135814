// Damaged copies of a reader's sample files, made from a fixed seed so that every run makes
// the same ones: flipped bits, truncations, counts replaced by extreme values, bytes that are
// not valid UTF-8 or are Windows-1252 letters, lines of 10 MB, lines dropped or doubled, and
// the empty file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvana::prueba {

struct Variante {
  std::string nombre;  // what was done to which sample, e.g. "a.cdb2: bits 1234"
  std::string bytes;
};

struct MedidaDeMutacion {
  int bitsVolteados = 1500;      // variants with 1 to 8 flipped bits each
  int bytesInvalidos = 300;      // variants with bad UTF-8 or Windows-1252 bytes
  int lineasCambiadas = 200;     // variants with a line dropped, doubled or swapped
  int numerosExtremos = 64;      // numbers in the sample replaced by each extreme count
  int lineasLargas = 2;          // variants with a line of 10 MB
};

class Mutador {
 public:
  explicit Mutador(std::uint64_t semilla = 0x436f7276616e61ull) : estado_(semilla) {}

  // The variants of one sample, named after `muestra`; the empty file comes once per call.
  std::vector<Variante> Variantes(const std::string& muestra, const std::string& bytes,
                                  const MedidaDeMutacion& medida = {});

  // The extreme values a count in a header is set to.
  static const std::vector<std::string>& CuentasExtremas();
  static constexpr std::size_t LineaLarga = 10u << 20;

 private:
  std::uint64_t Azar();
  std::size_t Hasta(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Azar() % n); }

  std::uint64_t estado_;
};

// The variants of every sample, in order.
std::vector<Variante> VariantesDe(const std::vector<std::pair<std::string, std::string>>& muestras,
                                  const MedidaDeMutacion& medida = {});

}  // namespace corvana::prueba
