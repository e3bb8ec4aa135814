#include "r/interaction_columns.h"

#include <algorithm>
#include <vector>

#include "core/services/text_helpers.h"
#include "r/r_bridge.h"
#include "r/r_connector.h"

namespace corvana {

namespace {

std::vector<std::string> Partes(const std::string& termino) {
  const ConjuntoDeCaracteres separadores{'(', ')', '*', '/', ':', '>'};
  std::vector<std::string> partes;
  std::string resto = termino;
  while (!resto.empty())
    if (std::string p = SacarEspacio(proximocampo(resto, separadores)); !p.empty())
      partes.push_back(std::move(p));
  return partes;
}

std::string NombreDeLaInteraccion(const std::string& termino) {
  std::string nombre;
  for (const char c : termino) {
    if (c == ' ') continue;
    nombre += (c == '*' || c == ':' || c == '>' || c == '/' || c == ',') ? '_' : c;
  }
  return nombre;
}

std::string Lista(const std::vector<std::string>& partes,
                  std::string (*forma)(const std::string&)) {
  std::string lista;
  for (const std::string& p : partes) lista += (lista.empty() ? "" : ",") + forma(p);
  return lista;
}

}  // namespace

void CrearVariableCombinada(const std::string& termino, const std::string& dataFrame,
                            std::string& nuevaColumna) {
  nuevaColumna.clear();
  TRConnector& r = ConectorDeR();
  r.ENR("clnames=colnames(" + dataFrame + ")");
  const int n = r.intEvaluate("length(clnames)");
  std::vector<std::string> columnas;
  if (n == 1)
    columnas.push_back(r.stringEvaluate("clnames"));
  else if (n > 1)
    columnas = r.getStringVector("clnames");
  r.ENR("rm(clnames)");

  if (termino.find_first_of("*:>/(") == std::string::npos) return;
  const std::vector<std::string> partes = Partes(termino);
  int numericas = 0;
  for (const std::string& p : partes) {
    const std::string literal = LiteralDeR(p);
    std::string pregunta = "if(";
    pregunta += literal;
    pregunta += "%in%colnames(" + dataFrame + ")) is.numeric(";
    pregunta += dataFrame + "[,";
    pregunta += literal;
    pregunta += "]) else FALSE";
    if (r.booleanEvaluate(pregunta)) ++numericas;
  }
  const bool numerica = numericas == static_cast<int>(partes.size());
  if (!numerica && numericas > 0) return;

  const std::string nombre = NombreDeLaInteraccion(termino);
  if (std::find(columnas.begin(), columnas.end(), nombre) == columnas.end()) {
    const std::string cbind = dataFrame + "<-cbind(" + dataFrame + "," + LiteralDeR(nombre) + "=";
    if (numerica) {
      r.ENR(cbind + "apply(" + dataFrame + "[,c(" + Lista(partes, LiteralDeR) + ")],1,prod))");
    } else {
      r.ENR("attach(" + dataFrame + ")");
      try {
        r.ENR(cbind + "paste(" + Lista(partes, SimboloDeR) + ",sep=\"_\"))");
      } catch (...) {
        r.ENR("detach(" + dataFrame + ")");
        throw;
      }
      r.ENR("detach(" + dataFrame + ")");
    }
  }
  nuevaColumna = nombre;
}

}  // namespace corvana
