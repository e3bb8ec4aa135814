#include "shell/program_data.h"

#include "core/errors.h"
#include "core/platform/file_system.h"
#include "core/resource_strings.h"
#include "stats/models/critical_value_tables.h"
#include "texts/shell.h"

namespace corvana {

std::optional<std::string> FaltanteEnLosDatos(const std::string& carpeta) {
  if (!fs::EsCarpeta(carpeta)) return std::string();
  for (const char* sub : {"recursos", "Ayuda", "RSources", "connector"})
    if (!fs::EsCarpeta(carpeta + sub)) return std::string(sub) + "/";
  for (const char* archivo : {"connector/RCorvana", "connector/RCorvana.R"})
    if (!fs::Existe(carpeta + archivo)) return std::string(archivo);
  // The multiple comparisons read these by name; a truncated or emptied copy counts as missing.
  for (const char* tabla : {"QTukey", "Duncan", "DGC"})
    for (const char* nivel : {"01", "05", "10"}) {
      const std::string archivo = "recursos/" + std::string(tabla) + nivel + ".txt";
      try {
        TvectorReal fila;
        LeerVectorDeCuantiles(carpeta + archivo, fila, 1);
      } catch (const ErrorCorvana&) {
        return archivo;
      }
    }
  return std::nullopt;
}

std::optional<std::string> MensajeDeDatosIncompletos(const std::string& carpeta) {
  const std::optional<std::string> falta = FaltanteEnLosDatos(carpeta);
  if (!falta) return std::nullopt;
  return Formatear(Texto::DatosDelProgramaIncompletos, carpeta,
                   falta->empty() ? carpeta : carpeta + *falta);
}

}  // namespace corvana
