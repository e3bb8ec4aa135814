#include "shell/program_identity.h"

#include "core/platform/document_opener.h"
#include "core/platform/file_system.h"
#include "core/services/date_conversion.h"
#include "core/services/globals.h"
#include "shell/program_settings.h"
#include "texts/shell.h"

namespace corvana {

std::string TextoDeVersion() {
  return std::string(TextoDe(Texto::PantallaInicialVersion)) + ": " +
         std::string(VersionDelPrograma);
}

std::string TextoDeActualizacion() {
  const RtlFormat::FechaCivil f = RtlFormat::DecodificarFecha(FechaUltimaActualizacion);
  return Formatear(Texto::PantallaInicialFecha, f.dia, f.mes, f.anio);
}

void AbrirSitioWeb() { escritorio::Abrir(std::string(SitioWebDelPrograma), ""); }

std::string RutaDeRecurso(const std::string& archivo) {
  return fs::ConSeparador(DefaultPath) + "recursos/" + archivo;
}

}  // namespace corvana
