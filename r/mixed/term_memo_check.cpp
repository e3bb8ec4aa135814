#include "r/mixed/term_memo_check.h"

#include <algorithm>
#include <string_view>

#include "core/services/text_helpers.h"

namespace corvana {

namespace {

constexpr std::string_view kDelimitadoresDeTermino = "()*+-/:>\\^";
constexpr std::string_view kMemoConCursorAntesDelFinal = "memoEfectosFijos";

bool MismoNombreDeTermino(const std::string& a, const std::string& b) {
  return MinusculasLatinas(a) == MinusculasLatinas(b);
}

void ReemplazarEnLineaDeTerminos(std::string& linea, const std::string& de, const std::string& a) {
  if (de.empty() || de == a) return;
  for (std::size_t p = linea.find(de); p != std::string::npos; p = linea.find(de, p + a.size()))
    linea.replace(p, de.size(), a);
}

// The allowed word that a name spells in any letter case, or "".
std::string PalabraPermitida(const std::string& nombre) {
  const std::string mayusculas = MayusculasLatinas(nombre);
  for (const char* palabra : {"ordered", "as.factor", "as.numeric", "I"})
    if (mayusculas == MayusculasLatinas(palabra)) return palabra;
  return {};
}

// Checks a trimmed line in place, giving each name the list's spelling; stops at the first
// invalid name (false).
bool RevisarLineaDeTerminos(std::string& linea, const std::vector<std::string>& variables) {
  std::size_t i = 0;
  while ((i = linea.find_first_not_of(kDelimitadoresDeTermino, i)) != std::string::npos) {
    std::size_t fin = linea.find_first_of(kDelimitadoresDeTermino, i);
    if (fin == std::string::npos) fin = linea.size();
    // The blanks around a name are not part of it (x + 1 names x and 1).
    std::string nombre = SacarEspacio(std::string_view(linea).substr(i, fin - i));
    if (!nombre.empty()) {
      const auto v = std::find_if(variables.begin(), variables.end(), [&](const std::string& x) {
        return MismoNombreDeTermino(x, nombre);
      });
      if (v != variables.end()) {
        ReemplazarEnLineaDeTerminos(linea, nombre, *v);
      } else {
        const std::string palabra = PalabraPermitida(nombre);
        if (palabra.empty() && (nombre[0] < '0' || nombre[0] > '9')) return false;
        if (!palabra.empty()) ReemplazarEnLineaDeTerminos(linea, nombre, palabra);
      }
      fin = linea.find_first_of(kDelimitadoresDeTermino, i);
      if (fin == std::string::npos) fin = linea.size();
    }
    i = fin;
  }
  return true;
}

int CaracteresDeLinea(const std::string& linea) {
  return static_cast<int>(std::count_if(linea.begin(), linea.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The common part: every line from the last to the first, then the repeated and the inner
// empty lines dropped, then the caret. `marcas` (the rich form) follows the lines.
bool CompactarLineasDeTerminos(std::vector<std::string>& lineas, std::vector<bool>* marcas,
                               const std::vector<std::string>& variables, bool rico) {
  bool valido = true;
  for (std::size_t k = lineas.size(); k-- > 0;) {
    std::string linea = SacarEspacio(lineas[k]);
    if (linea.empty() || linea[0] == '?') continue;
    if (rico) std::replace(linea.begin(), linea.end(), ',', '.');
    const bool lineaValida = RevisarLineaDeTerminos(linea, variables);
    valido = valido && lineaValida;
    lineas[k] = linea;
    if (marcas) (*marcas)[k] = !lineaValida;
  }
  for (std::size_t k = lineas.size(); k-- > 0;) {
    bool quitar;
    if (StringVacio(lineas[k])) {
      quitar = k + 1 != lineas.size();
    } else {
      quitar =
          std::any_of(lineas.begin(), lineas.begin() + static_cast<std::ptrdiff_t>(k),
                      [&](const std::string& x) { return MismoNombreDeTermino(x, lineas[k]); });
    }
    if (!quitar) continue;
    lineas.erase(lineas.begin() + static_cast<std::ptrdiff_t>(k));
    if (marcas) marcas->erase(marcas->begin() + static_cast<std::ptrdiff_t>(k));
  }
  return valido;
}

// The caret: on the grouping memo of the fixed part before the final line break (the end of
// the last line), elsewhere after it.
void PonerCursorDeTerminos(MemoDeLineas& memo, const std::vector<std::string>& lineas,
                           bool antesDelFinal) {
  const int n = static_cast<int>(lineas.size());
  if (antesDelFinal && n > 0)
    memo.FijarCursor(n - 1, CaracteresDeLinea(lineas.back()));
  else
    memo.FijarCursor(n, 0);
}

}  // namespace

bool EsLineaRandom(const std::string& linea) {
  const std::size_t igual = linea.find('=');
  if (igual == std::string::npos) return false;
  std::string nombre = linea.substr(0, igual);
  nombre.erase(
      std::remove_if(nombre.begin(), nombre.end(), [](char c) { return c == ' ' || c == '\t'; }),
      nombre.end());
  return MismoNombreDeTermino(nombre, "random");
}

bool compactarmemoyvalidar(MemoDeCodigo& memo, const std::vector<std::string>& variables) {
  std::vector<std::string> lineas = memo.Lineas();
  if (std::any_of(lineas.begin(), lineas.end(), EsLineaRandom)) return true;
  const bool valido = CompactarLineasDeTerminos(lineas, nullptr, variables, false);
  memo.FijarLineas(lineas);
  // A text of one character or less keeps the caret at the end.
  std::size_t largo = 0;
  for (const std::string& l : lineas) largo += l.size() + 1;
  PonerCursorDeTerminos(memo, lineas, memo.Nombre() == kMemoConCursorAntesDelFinal && largo > 1);
  return valido;
}

bool compactarmemoyvalidar(MemoEnriquecido& memo, const std::vector<std::string>& variables) {
  std::vector<std::string> lineas = memo.Lineas();
  std::vector<bool> marcas = memo.Marcas();
  marcas.resize(lineas.size(), false);
  const bool valido = CompactarLineasDeTerminos(lineas, &marcas, variables, true);
  memo.FijarLineasMarcadas(lineas, marcas);
  PonerCursorDeTerminos(memo, lineas, memo.Nombre() == kMemoConCursorAntesDelFinal);
  return valido;
}

}  // namespace corvana
