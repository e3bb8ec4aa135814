#include "core/services/text_helpers.h"

#include <QtCore/QFileInfo>
#include <algorithm>

#include "core/platform/utf8.h"

namespace corvana {

namespace {

bool EsBlancoOControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::string SacarEspacio(std::string_view texto) {
  std::size_t inicio = 0;
  std::size_t fin = texto.size();
  while (inicio < fin && EsBlancoOControl(texto[inicio])) ++inicio;
  while (fin > inicio && EsBlancoOControl(texto[fin - 1])) --fin;
  return std::string(texto.substr(inicio, fin - inicio));
}

bool StringVacio(std::string_view texto) { return SacarEspacio(texto).empty(); }

std::string Compactar(const std::string& texto) {
  std::string recortado = SacarEspacio(texto);
  // Most texts hold no colon, and then there is nothing more to remove.
  if (recortado.find(':') == std::string::npos) return recortado;
  return SinBlancosAlrededorDe(recortado, ':');
}

std::string SinBlancosAlrededorDe(const std::string& s, char c) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == c) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      out += c;
      while (i + 1 < s.size() && s[i + 1] == ' ') ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

char32_t MayusculaLatina(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

char32_t MinusculaLatina(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  return c;
}

namespace {

// Every character through the mapping; ASCII texts, the common case, need no decoding.
std::string CambiarLetras(std::string_view texto, char32_t (*letra)(char32_t)) {
  if (std::all_of(texto.begin(), texto.end(), [](char c) { return (c & 0x80) == 0; })) {
    std::string s(texto);
    for (char& c : s) c = static_cast<char>(letra(static_cast<unsigned char>(c)));
    return s;
  }
  std::u32string codigos = utf8::Codigos(texto);
  for (char32_t& c : codigos) c = letra(c);
  return utf8::Texto(codigos);
}

}  // namespace

std::string MayusculasLatinas(std::string_view texto) {
  return CambiarLetras(texto, MayusculaLatina);
}

std::string MinusculasLatinas(std::string_view texto) {
  return CambiarLetras(texto, MinusculaLatina);
}

std::string_view proximocampo(std::string_view& texto, const ConjuntoDeCaracteres& separadores) {
  if (texto.empty()) return {};
  if (separadores.Vacio()) {
    const std::string_view campo = texto.substr(0, 1);
    texto.remove_prefix(1);
    return campo;
  }
  std::size_t inicio = 0;
  while (inicio < texto.size() && separadores.Contiene(texto[inicio])) ++inicio;
  std::size_t fin = inicio;
  while (fin < texto.size() && !separadores.Contiene(texto[fin])) ++fin;
  const std::string_view campo = texto.substr(inicio, fin - inicio);
  texto.remove_prefix(fin);
  return campo;
}

std::string proximocampo(std::string& texto, const ConjuntoDeCaracteres& separadores) {
  std::string_view resto = texto;
  std::string campo(proximocampo(resto, separadores));
  texto.erase(0, texto.size() - resto.size());
  return campo;
}

bool BuscarEnString(const std::string& palabra, const std::string& texto) {
  const ConjuntoDeCaracteres separadores{'\t', ' ', ';'};
  std::string resto = texto;
  while (!resto.empty())
    if (proximocampo(resto, separadores) == palabra) return true;
  return false;
}

std::string eliminardoblebarra(const std::string& ruta) {
  std::string out;
  out.reserve(ruta.size());
  for (const char c : ruta) {
    if (c == '\\' && !out.empty() && out.back() == '\\') continue;
    out += c;
  }
  return out;
}

std::string WinPathToRPath(const std::string& ruta) {
  std::string out = ruta;
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::vector<std::string> PartirEnLineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::size_t largo = fin - inicio;
    if (fin < texto.size() && largo > 0 && texto[fin - 1] == '\r') --largo;
    lineas.push_back(texto.substr(inicio, largo));
    inicio = fin + 1;
  }
  return lineas;
}

std::string ShortToLongFileName(const std::string& nombre) {
  return QFileInfo(QString::fromStdString(nombre)).absoluteFilePath().toStdString();
}

}  // namespace corvana
