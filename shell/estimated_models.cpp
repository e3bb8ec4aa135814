// The tests for estimated models on both R roads.
#include "shell/estimated_models.h"

#include <cctype>

#include "core/platform/file_system.h"
#include "core/services/r_string_literal.h"

namespace corvana {

namespace {

std::string ClaseDe(const std::string& objeto) {
  // Yields R source text and runs nothing. get() looks the object up by its name as a string, so
  // names that are not valid R identifiers work too.
  return "class(get(\"" + EscaparCadenaDeR(objeto) + "\", envir = globalenv()))";
}

// Wildcard match with "*" only, without regard to letter case.
bool Coincide(const char* patron, const char* nombre) {
  if (*patron == '\0') return *nombre == '\0';
  if (*patron == '*') {
    // The star first tries to match nothing, then one more character each round. The end of the
    // name is tried as well, before the loop gives up, so a trailing "*" accepts an empty rest.
    for (const char* n = nombre;; ++n) {
      if (Coincide(patron + 1, n)) return true;
      if (*n == '\0') return false;
    }
  }
  return *nombre != '\0' &&
         std::tolower(static_cast<unsigned char>(*patron)) ==
             std::tolower(static_cast<unsigned char>(*nombre)) &&
         Coincide(patron + 1, nombre + 1);
}

}  // namespace

std::string ExpresionDeModeloLineal(const std::string& objeto) {
  // Only the first class counts. A glm fit has the classes "glm" and "lm" in R, so it fails this
  // test and is left to the generalized one.
  const std::string c = ClaseDe(objeto) + "[1]";
  std::string r;
  for (const char* clase : {"gls", "lm", "lme", "nlme", "gnls", "nls", "nlmerMod"}) {
    if (!r.empty()) r += "|";
    r += "(\"" + std::string(clase) + "\"==" + c + ")";
  }
  return r;
}

std::string ExpresionDeModeloGeneralizado(const std::string& objeto) {
  const std::string c = ClaseDe(objeto);
  // Each comparison is reduced to one value by [1], before or after "==", so an object with
  // several classes still gives a single TRUE or FALSE.
  return "((\"glm\"==" + c + "[1])|(\"mer\"==" + c + "[1]))|(\"glmerMod\"==" + c +
         "[1])|(\"lmerMod\"==" + c + "[1]| (" + c + "==\"lmerModLmerTest\")[1])";
}

bool HayObjetoQueCumple(const std::vector<std::string>& objetos,
                        const std::function<std::string(const std::string&)>& expresion,
                        const std::function<bool(const std::string&)>& evaluar) {
  // Stops at the first hit, so later objects are not evaluated; an empty list gives false.
  for (const std::string& o : objetos)
    if (evaluar(expresion(o))) return true;
  return false;
}

bool HayArchivoDeModelo(const std::string& carpeta, const std::vector<std::string>& patrones) {
  // An empty or absent folder counts as having no models.
  if (carpeta.empty() || !fs::EsCarpeta(carpeta)) return false;
  for (const fs::Entrada& e : fs::Listar(carpeta)) {
    if (e.carpeta) continue;
    for (const std::string& p : patrones)
      if (Coincide(p.c_str(), e.nombre.c_str())) return true;
  }
  return false;
}

std::vector<std::string> PatronesDeModelosLineales() { return {"mlm.modelo*.*", "mnlm.modelo*.*"}; }
std::vector<std::string> PatronesDeModelosGeneralizados() { return {"mlgm.modelo*.*"}; }

}  // namespace corvana
