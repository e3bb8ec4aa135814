#include "r/r_bridge.h"

#include "core/errors.h"
#include "core/services/globals.h"
#include "core/services/r_names.h"
#include "core/services/r_string_literal.h"
#include "core/services/text_helpers.h"
#include "r/r_connector.h"

namespace corvana {

TRConnector& ConectorDeR() {
  if (!RCon) throw ErrorCorvana("The R connector is not running");
  return *RCon;
}

std::string SimboloDeR(const std::string& nombre) {
  std::string s = "`";
  for (const char c : nombre) {
    if (c == '`' || c == '\\') s += '\\';
    s += c;
  }
  return s + "`";
}

std::string RutaDeR(const std::string& ruta) { return LiteralDeR(WinPathToRPath(ruta)); }

std::string ScriptDeRSources(const std::string& nombre) {
  return DefaultPath + "RSources/" + nombre;
}

void CargarScriptDeR(const std::string& nombre) {
  ConectorDeR().ENR("source(" + RutaDeR(ScriptDeRSources(nombre)) + ")");
}

std::string ArchivoDeTransferencia(const std::string& nombre) {
  return RUTATEMPORAL + Rname(nombre);
}

std::string LecturaDeTabla(const std::string& nombreR, const std::string& archivo, bool encabezado,
                           int filas) {
  std::string decimal;
  if (currentdecimalseparator != '.')
    decimal = ",dec=" + LiteralDeR(std::string(1, currentdecimalseparator));
  // The transfer files are UTF-8 whatever R's locale.
  return nombreR + "=read.table(" + RutaDeR(archivo) +
         (encabezado ? ",header = TRUE" : ",header = F") + decimal +
         ",sep=\"\\t\",quote=\"\",colClasses=misclases,comment.char = \"\",nrows=" +
         std::to_string(filas) + ",fileEncoding=\"UTF-8\")";
}

}  // namespace corvana
