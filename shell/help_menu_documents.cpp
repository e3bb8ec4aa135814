#include "shell/help_menu_documents.h"

#include "core/platform/document_opener.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "shell/program_settings.h"
#include "texts/shell.h"

namespace corvana {

void AbrirAyudaTecnica() {
  AbrirDocumento(std::string(TextoDe(Texto::DocumentoAyudaTecnica)), CarpetaDeAyuda());
}

void AbrirManual() {
  AbrirDocumento(std::string(TextoDe(Texto::DocumentoManual)), CarpetaDeAyuda());
}

void AbrirTutorial(IdTexto documento) {
  AbrirDocumento(std::string(TextoDe(documento)), CarpetaDeAyuda());
}

void AbrirReferencia(const std::string& titulo) { AbrirDocumento(titulo, DirectorioReferencias); }

void AbrirNovedades() { escritorio::Abrir(std::string(DireccionDeNovedades), ""); }

}  // namespace corvana
