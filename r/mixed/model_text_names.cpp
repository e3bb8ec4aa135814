/*
 * Rewrites a typed term token by token for use in R text: operators and numbers pass through, and
 * each name goes through the symbol check. A call outside the short permitted list abandons the
 * piecewise result and quotes the whole text.
 */
#include "r/mixed/model_text_names.h"

#include <string_view>

#include "core/services/r_names.h"
#include "core/services/text_helpers.h"
#include "r/r_bridge.h"

namespace corvana {

namespace {

constexpr std::string_view kOperadoresDeTermino = "()*+-/:>^|~ \t";

// Operators have already been split off, so 1e-5 arrives as 1e and 5, and both pass.
bool EsNumeroDeR(const std::string& t) {
  if (t.empty() || t[0] < '0' || t[0] > '9') return false;
  return t.find_first_not_of("0123456789.eEL") == std::string::npos;
}

bool EsFuncionPermitidaEnTermino(const std::string& t) {
  return t == "ordered" || t == "I" || t == "as.factor" || t == "as.numeric";
}

}  // namespace

std::string SimboloSiHaceFalta(const std::string& nombre) {
  return EsNombreSintacticoDeR(nombre) ? nombre : SimboloDeR(nombre);
}

std::string TerminoDeModeloEnR(const std::string& termino) {
  const std::string texto = SacarEspacio(termino);
  std::string resultado;
  std::size_t i = 0;
  while (i < texto.size()) {
    if (kOperadoresDeTermino.find(texto[i]) != std::string_view::npos) {
      resultado += texto[i];
      ++i;
      continue;
    }
    const std::size_t fin = texto.find_first_of(kOperadoresDeTermino, i);
    const std::string nombre =
        texto.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
    i = fin == std::string::npos ? texto.size() : fin;
    // Blanks are skipped, so log (x) counts as a call just as log(x) does.
    const std::size_t siguiente = texto.find_first_not_of(" \t", i);
    const bool llamada = siguiente != std::string::npos && texto[siguiente] == '(';
    // Whatever was built so far is dropped: x+log(y) becomes one symbol.
    if (llamada && !EsFuncionPermitidaEnTermino(nombre)) return SimboloDeR(texto);
    resultado += EsNumeroDeR(nombre) || llamada ? nombre : SimboloSiHaceFalta(nombre);
  }
  return resultado;
}

}  // namespace corvana
