// The table's structure (label, kind and description of every visible column) as
// tab-separated text on the clipboard.

#include "core/platform/system_clipboard.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "data/table/label_text.h"
#include "texts/data.h"
#include "texts/shared.h"

namespace corvana {

namespace {

std::string Linea(std::string_view a, std::string_view b, std::string_view c) {
  return Formatear("%s%s%s%s%s", a, "\t", b, "\t", c);
}

std::string_view Clase(TTipoDato tipo) {
  switch (tipo) {
    case tdEntero:
    case tdReal:
      return TextoDe(Texto::Numerico);
    case tdCategoria:
      return TextoDe(Texto::Categorica);
    case tdfecha:
      return TextoDe(Texto::Fecha);
    case tdIndefinido:
      break;
  }
  return {};
}

// A description on one line. Every line break counts, not only CR LF: descriptions typed
// on this platform end lines with LF, and the codes' legend of a type change joins with
// LF CR; a break left in would split the column's line in two.
std::string EnUnaLinea(const std::string& descripcion) {
  std::string linea;
  linea.reserve(descripcion.size());
  for (std::size_t k = 0; k < descripcion.size(); ++k) {
    const char c = descripcion[k];
    if (c == '\r' && k + 1 < descripcion.size() && descripcion[k + 1] == '\n') {
      linea += ' ';
      ++k;
    } else {
      linea += c == '\r' || c == '\n' ? ' ' : c;
    }
  }
  return RecortarBlancos(linea);
}

}  // namespace

void TGrilla::CopiarNombreyDescripciondeVariables() {
  const std::string fin = "\r\n";
  std::string texto =
      Linea(TextoDe(Texto::Etiqueta), TextoDe(Texto::Tipo), TextoDe(Texto::Descripcion)) + fin;
  for (int j = 1; j <= LeerNroCampos(); ++j) {
    const TColumnaGrilla* c = LeerColumnas(j);
    if (!c || !c->getvisible()) continue;
    texto +=
        Linea(c->getetiqueta(), Clase(c->getTipoDato()), EnUnaLinea(c->getdescripcion())) + fin;
  }
  Portapapeles().PonerTexto(texto);
  Ui().Informacion(std::string(TextoDe(Texto::EstructuraCopiadaAlPortapapeles)));
}

}  // namespace corvana
