// The pairs of a correlation run that the p-value threshold keeps, saved outside the result
// document: as a new data table of the program, or as a text file whose fields are separated
// by a tab and a blank.
#pragma once

#include <string>
#include <vector>

namespace corvana {

struct ParDeCorrelacion {
  std::string variable1, variable2;
  int n = 0;
  double valor = 0;
  double p = 0;
};

// A new table (AbrirTabla without a file) filled while hidden: its two starting columns and
// three more (integer, real, real) labelled with the heading, the last with 6 decimals, one
// row per pair; then shown. Nothing without a main window.
void GuardarParesEnTablaNueva(const std::vector<std::string>& encabezado,
                              const std::vector<ParDeCorrelacion>& pares);

// Replaces the file (atomically) with the heading line and one line per pair, then says so.
// Raises ErrorCorvana when the file cannot be written.
void GuardarParesEnArchivoDeTexto(const std::string& archivo,
                                  const std::vector<std::string>& encabezado,
                                  const std::vector<ParDeCorrelacion>& pares);

}  // namespace corvana
