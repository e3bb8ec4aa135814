#include "core/services/r_names.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/platform/utf8.h"
#include "core/ui_services.h"
#include "texts/core.h"

namespace corvana {

namespace {

// The plain letter of an accented Latin-1 letter (192..255), or 0 when it has none.
char LetraSinAcento(char32_t c) {
  if (c >= 192 && c <= 198) return 'A';
  if (c == 199) return 'C';
  if (c >= 200 && c <= 203) return 'E';
  if (c >= 204 && c <= 207) return 'I';
  if (c == 209) return 'N';
  if (c >= 210 && c <= 214) return 'O';
  if (c >= 217 && c <= 220) return 'U';
  if (c == 221) return 'Y';
  if (c >= 224 && c <= 230) return 'a';
  if (c == 231) return 'c';
  if (c >= 232 && c <= 235) return 'e';
  if (c >= 236 && c <= 239) return 'i';
  if (c == 241) return 'n';
  if (c >= 242 && c <= 246) return 'o';
  if (c >= 249 && c <= 252) return 'u';
  if (c == 253 || c == 255) return 'y';
  return 0;
}

bool EsLetraODigitoR(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

void ReemplazarTodo(std::string& s, const std::string& de, const std::string& por) {
  for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + por.size()))
    s.replace(p, de.size(), por);
}

bool EsRelleno(char c) { return c == ' ' || c == '.' || c == '_'; }

}  // namespace

std::string ConvertiraStringCompatibleConR(const std::string& texto) {
  std::string out;
  for (const char32_t c : utf8::Codigos(texto)) {
    if (EsLetraODigitoR(c)) {
      out += static_cast<char>(c);
    } else if (const char plana = LetraSinAcento(c)) {
      out += plana;
    } else {
      out += '.';
    }
  }
  return out;
}

std::string Rname(const std::string& nombre) {
  std::string s = ConvertiraStringCompatibleConR(nombre);
  while (s.find("..") != std::string::npos) ReemplazarTodo(s, "..", ".");
  if (s == ".") {
    s = "C";
    for (const char32_t c : utf8::Codigos(nombre))
      s += std::to_string(static_cast<unsigned long>(c));
    Ui().Informacion(Formatear(Texto::NombreNoValidoParaR, nombre, s));
  }
  while (s.size() > 1 && EsRelleno(s.front())) s.erase(0, 1);
  if (!s.empty() && s.front() >= '0' && s.front() <= '9') s.insert(0, 1, 'C');
  while (s.size() > 1 && EsRelleno(s.back())) s.pop_back();
  ReemplazarTodo(s, "..", ".");
  return s;
}

bool EsNombreSintacticoDeR(const std::string& nombre) {
  static constexpr std::array<std::string_view, 20> kReservadas{
      "if",    "else", "repeat",   "while",       "function",    "for",          "next",
      "break", "TRUE", "FALSE",    "NULL",        "Inf",         "NaN",          "NA",
      "in",    "...",  "NA_real_", "NA_integer_", "NA_complex_", "NA_character_"};
  if (nombre.empty()) return false;
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  const auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (!letra(nombre[0]) && !(nombre[0] == '.' && (nombre.size() == 1 || !digito(nombre[1]))))
    return false;
  for (const char c : nombre)
    if (!letra(c) && !digito(c) && c != '.' && c != '_') return false;
  // ..1, ..2, ... name the arguments of a function's "...".
  if (nombre.size() > 2 && nombre.starts_with("..") &&
      std::all_of(nombre.begin() + 2, nombre.end(), digito))
    return false;
  return std::find(kReservadas.begin(), kReservadas.end(), nombre) == kReservadas.end();
}

std::string EliminarAcentos(const std::string& texto) {
  std::u32string out;
  for (const char32_t c : utf8::Codigos(texto)) {
    if (c >= 32 && c <= 191) {
      out += c;
    } else if (const char plana = LetraSinAcento(c); plana && c != 209 && c != 241) {
      out += static_cast<char32_t>(plana);
    }
  }
  return utf8::Texto(out);
}

std::string EliminarCaracteresEnIndeseables(const std::string& texto,
                                            const ConjuntoDeCaracteres& permitidos) {
  std::u32string out;
  for (const char32_t c : utf8::Codigos(texto)) {
    const bool indeseable = c <= 31 || c == 34 || (c >= 127 && c <= 191) || c == 254 || c == 255;
    if (!indeseable || permitidos.Contiene(static_cast<char>(c))) out += c;
  }
  return utf8::Texto(out);
}

std::string EliminarCaracter(const std::string& texto, char32_t caracter) {
  std::u32string codigos = utf8::Codigos(texto);
  std::erase(codigos, caracter);
  return utf8::Texto(codigos);
}

}  // namespace corvana
