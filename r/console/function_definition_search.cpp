/*
 * Finds where a script assigns to a name, working on plain text without parsing R.
 * NombreEnLaColumna gives the name under a click, BuscarDefinicion looks for its line in one
 * script, and ScriptsRDeLaCarpeta lists further scripts to look in.
 */
#include "r/console/function_definition_search.h"

#include <algorithm>
#include <cctype>

#include "core/platform/file_system.h"

namespace corvana {

namespace {

// Bytes from 0x80 up count as letters, so that accented UTF-8 names are not cut. The parameter is
// unsigned because isalnum is undefined for negative values.
bool CaracterDeNombreR(unsigned char c) {
  return std::isalnum(c) || c == '.' || c == '_' || c >= 0x80;
}

std::string SinBlancos(const std::string& linea) {
  std::string s;
  for (char c : linea)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

// The token that follows the assigned name: leading "(", "-", "<", "=" skipped, up to the
// next of them.
std::string TokenTrasElNombre(const std::string& resto) {
  constexpr const char* kCortes = "(-<=";
  const std::size_t inicio = resto.find_first_not_of(kCortes);
  // Nothing follows the sign when the value starts on the next line; the token is then empty and
  // esFuncion false.
  if (inicio == std::string::npos) return {};
  const std::size_t fin = resto.find_first_of(kCortes, inicio);
  return resto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

// "f <- function(x)" becomes "f<-function(x)": the first "<" is at 1, the text before it is "f",
// and the token after the signs is "function". The index returned counts from 0.
std::optional<LineaDeDefinicion> BuscarAsignacion(const std::vector<std::string>& lineas,
                                                  const std::string& nombre, char signo) {
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string s = SinBlancos(lineas[i]);
    const std::size_t p = s.find(signo);
    if (p == std::string::npos || s.compare(0, p, nombre) != 0 || p != nombre.size()) continue;
    return LineaDeDefinicion{static_cast<int>(i), TokenTrasElNombre(s.substr(p)) == "function"};
  }
  return std::nullopt;
}

}  // namespace

// A column just past a name still finds it, since the start moves left: column 4 of "mean(x)"
// gives "mean". Columns outside the line are clamped to its ends.
std::string NombreEnLaColumna(const std::string& linea, int columna) {
  const auto n = static_cast<std::ptrdiff_t>(linea.size());
  auto inicio = static_cast<std::ptrdiff_t>(std::clamp(columna, 0, static_cast<int>(n)));
  auto fin = inicio;
  while (inicio > 0 && CaracterDeNombreR(static_cast<unsigned char>(linea[inicio - 1]))) --inicio;
  while (fin < n && CaracterDeNombreR(static_cast<unsigned char>(linea[fin]))) ++fin;
  return linea.substr(static_cast<std::size_t>(inicio), static_cast<std::size_t>(fin - inicio));
}

std::optional<LineaDeDefinicion> BuscarDefinicion(const std::vector<std::string>& lineas,
                                                  const std::string& nombre) {
  if (nombre.empty()) return std::nullopt;
  // The "=" search covers the whole script before "<" is tried, so a later "f=1" wins over an
  // earlier "f<-2".
  if (auto igual = BuscarAsignacion(lineas, nombre, '=')) return igual;
  return BuscarAsignacion(lineas, nombre, '<');
}

std::vector<std::string> ScriptsRDeLaCarpeta(const std::string& carpeta) {
  std::vector<std::string> nombres;
  for (const fs::Entrada& e : fs::Listar(carpeta)) {
    const std::size_t n = e.nombre.size();
    if (e.leeComoArchivo && n > 2 && e.nombre[n - 2] == '.' &&
        (e.nombre[n - 1] == 'r' || e.nombre[n - 1] == 'R'))
      nombres.push_back(e.nombre);
  }
  // Sorted in byte order, so capitals come before small letters.
  std::sort(nombres.begin(), nombres.end());
  const std::string base = fs::ConSeparador(carpeta);
  for (std::string& nombre : nombres) nombre = base + nombre;
  return nombres;
}

}  // namespace corvana
