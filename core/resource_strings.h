// The user-visible texts: how code names an entry of the text tables (resources/texts/), and
// the helper that fills their placeholders.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvana {

// Names one entry of a text table. Code writes `Texto::Identificador` after including the
// table's header ("texts/<table>.h", made from resources/texts/<table>.def), so a misspelt
// name does not compile; the text itself is compiled once, in the table's own object, so that
// changing it rebuilds only that object.
struct IdTexto {
  const std::string_view* texto = nullptr;
  friend constexpr bool operator==(IdTexto, IdTexto) = default;
};

// The text of an entry, exactly as the table holds it.
inline std::string_view TextoDe(IdTexto id) { return id.texto ? *id.texto : std::string_view(); }

// Fills "%s" and "%d" in order with the given arguments ("%%" stands for "%"). A placeholder
// without an argument is left as it stands, so a short call never loses the message.
std::string FormatearTexto(std::string_view plantilla, std::span<const std::string> args);

namespace detalle {
inline std::string ComoTexto(std::string_view s) { return std::string(s); }
inline std::string ComoTexto(const char* s) { return std::string(s); }
inline std::string ComoTexto(const std::string& s) { return s; }
template <std::integral T>
std::string ComoTexto(T v) {
  return std::to_string(v);
}
}  // namespace detalle

template <class... A>
std::string Formatear(std::string_view plantilla, const A&... args) {
  const std::vector<std::string> textos{detalle::ComoTexto(args)...};
  return FormatearTexto(plantilla, textos);
}

template <class... A>
std::string Formatear(IdTexto id, const A&... args) {
  return Formatear(TextoDe(id), args...);
}

}  // namespace corvana
