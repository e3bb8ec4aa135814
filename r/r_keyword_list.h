// The words that R code colouring marks, each with its token kind: the built-in lists and
// the lists that windows load from word files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "r/r_token_kinds.h"

namespace corvana {

// A sorted, case-sensitive list of words. A word is held once: adding a word that is already
// there keeps the kind it had.
class ListaDePalabrasR {
 public:
  using Palabra = std::pair<std::string, TtkTokenKind>;

  // Adds the words, each with the given kind.
  void Agregar(const std::vector<std::string_view>& palabras, TtkTokenKind tipo);
  void Vaciar() { palabras_.clear(); }

  // The kind of a word with exactly these letters and case, if the list has it.
  std::optional<TtkTokenKind> Buscar(std::string_view palabra) const;

  const std::vector<Palabra>& Palabras() const { return palabras_; }
  std::size_t Cantidad() const { return palabras_.size(); }

 private:
  void Unir(std::vector<Palabra> nuevas);

  std::vector<Palabra> palabras_;
};

// The three built-in lists, as compiled in: reserved words (tkKey), the names of R's base
// packages with the microarray names (tkNonKeyword) and graphical parameters (tkModifier).
const std::vector<std::string_view>& PalabrasReservadasR();
const std::vector<std::string_view>& PalabrasNoReservadasR();
const std::vector<std::string_view>& PalabrasModificadorasR();

// The words of a word file, one a line (empty lines are no words); none when the file cannot
// be read.
std::vector<std::string> LeerArchivoDePalabras(const std::string& ruta);

}  // namespace corvana
