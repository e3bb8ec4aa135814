#include "r/coefficient_labels.h"

#include "core/services/r_string_literal.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

bool EsSeparadorDeTerminos(char c) {
  return c == ' ' || c == '\t' || c == '+' || c == '-' || c == ':' || c == '~';
}

std::vector<std::string> Piezas(const std::string& nombre) {
  std::vector<std::string> piezas;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fin = nombre.find(':', inicio);
    piezas.push_back(nombre.substr(inicio, fin - inicio));
    if (fin == std::string::npos) return piezas;
    inicio = fin + 1;
  }
}

// The token a piece belongs to: the longest one it begins with, so that the response "y"
// never eats the "y" of a level "dry"; only when none does, the first in order found inside.
const std::string* TokenDeLaPieza(const std::string& pieza,
                                  const std::vector<std::string>& tokens) {
  const std::string* mejor = nullptr;
  for (const std::string& t : tokens)
    if (pieza.starts_with(t) && (!mejor || t.size() > mejor->size())) mejor = &t;
  if (mejor) return mejor;
  for (const std::string& t : tokens)
    if (pieza.find(t) != std::string::npos) return &t;
  return nullptr;
}

}  // namespace

std::vector<std::string> TokensDelModelo(const std::string& terminos) {
  std::vector<std::string> tokens;
  std::string actual;
  for (const char c : terminos) {
    if (EsSeparadorDeTerminos(c)) {
      if (!actual.empty()) tokens.push_back(actual);
      actual.clear();
    } else {
      actual += c;
    }
  }
  if (!actual.empty()) tokens.push_back(actual);
  return tokens;
}

std::string EtiquetaDeCoeficiente(const std::string& nombre,
                                  const std::vector<std::string>& tokens) {
  const std::vector<std::string> piezas = Piezas(nombre);
  std::string etiqueta;
  const std::string* ultimo = nullptr;  // the token of the last piece
  for (const std::string& pieza : piezas) {
    ultimo = TokenDeLaPieza(pieza, tokens);
    if (!ultimo) continue;
    std::string resto = pieza;
    const std::size_t donde = resto.find(*ultimo);
    if (*ultimo == "1")
      resto.replace(donde, 1, "const");
    else
      resto.erase(donde, ultimo->size());
    if (resto.empty()) continue;
    if (!etiqueta.empty()) etiqueta += ':';
    etiqueta += resto;
  }
  if (!etiqueta.empty()) return etiqueta;

  std::string pieza = piezas.back();
  if (const std::size_t donde = pieza.find("Intercept"); donde != std::string::npos)
    return pieza.replace(donde, 9, "const");
  if (pieza == "1") return "const";
  if (ultimo) return *ultimo;
  return tokens.empty() ? std::string() : tokens.back();
}

void limpliarlista(const std::string& salida, const std::string& nombres,
                   const std::string& terminos) {
  TRConnector& r = ConectorDeR();
  const std::vector<std::string> tokens = TokensDelModelo(terminos);
  r.ENR(salida + "=c()");
  const int n = r.intEvaluate("length(" + nombres + ")");
  for (int i = 1; i <= n; ++i) {
    const std::string nombre = r.stringEvaluate(nombres + "[" + std::to_string(i) + "]");
    r.ENR(salida + "=c(" + salida + "," + LiteralDeR(EtiquetaDeCoeficiente(nombre, tokens)) + ")");
  }
}

}  // namespace corvana
