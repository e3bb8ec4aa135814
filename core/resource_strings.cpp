#include "core/resource_strings.h"

namespace corvana {

std::string FormatearTexto(std::string_view plantilla, std::span<const std::string> args) {
  std::string out;
  out.reserve(plantilla.size() + 32);
  std::size_t siguiente = 0;
  for (std::size_t i = 0; i < plantilla.size(); ++i) {
    const char c = plantilla[i];
    if (c == '%' && i + 1 < plantilla.size()) {
      const char tipo = plantilla[i + 1];
      if (tipo == '%') {
        out += '%';
        ++i;
        continue;
      }
      if ((tipo == 's' || tipo == 'd') && siguiente < args.size()) {
        out += args[siguiente++];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace corvana
