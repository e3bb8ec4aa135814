// One line per command: the item's name and what it runs. These items are not in the list
// of pending commands (shell/command_table.cpp).
#include "shell/help_commands.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenuBar>
#include <exception>
#include <functional>

#include "core/ui/qt_text.h"
#include "core/ui/reference_menu.h"
#include "core/ui_services.h"
#include "shell/child_windows.h"
#include "shell/citations.h"
#include "shell/help_menu_documents.h"
#include "shell/r_setup_commands.h"
#include "shell/ui/analysis_launch.h"
#include "shell/ui/appearance_dialog.h"
#include "shell/ui/citation_copy.h"
#include "shell/ui/menu_font_size.h"
#include "texts/shell.h"

namespace corvana {

namespace {

void Registrar(const char* item, std::function<void()> accion) {
  RegistrarComando(item, [accion = std::move(accion)](QAction*) { accion(); });
}

}  // namespace

void RegistrarComandosDeAyuda() {
  Registrar("ItemAyudaTecnica", AbrirAyudaTecnica);
  Registrar("ItemManual", AbrirManual);
  Registrar("ItemNovedades", AbrirNovedades);
  Registrar("ItemMLMTutorial", [] { AbrirTutorial(Texto::DocumentoTutorialMM); });
  Registrar("ItemMLGMTutorial", [] { AbrirTutorial(Texto::DocumentoTutorialMLGM); });
  Registrar("ItemMNLMTutorial", [] { AbrirTutorial(Texto::DocumentoTutorialMM); });
  RegistroDeVentanas().AgregarMenuReferencias = [](QMenuBar* barra) {
    if (!barra) return;
    AgregarMenuReferencias(
        *barra, [](QAction* item) { AbrirReferencia(Utf8DesdeQ(item->text())); }, barra);
  };

  Registrar("ItemCopiarAlPortapapeles", [] { CopiarCita(CitaDelPrograma()); });
  Registrar("ItemComoCitarElManualDelUsuario", [] { CopiarCita(CitaDelManual()); });
  Registrar("ItemExportarCitaEnFormatoBibText", [] { ExportarCita(FormatoDeCita::BibTex); });
  Registrar("ItemExportarCitaEnFormatoRISEndNotes", [] { ExportarCita(FormatoDeCita::RIS); });

  Registrar("ItemComoInstalarR", AbrirComoInstalarR);
  Registrar("ItemInstalarLibreriasREspecializadas", InstalarLibreriasREspecializadas);
  // An error of a step is shown, as the platform shows an error that leaves a command.
  Registrar("ItemHabilitarPuertoR", [] {
    try {
      HabilitarPuertoR(PasosDelPuertoDelPrograma());
    } catch (const std::exception& e) {
      Ui().Error(e.what());
    }
  });

  Registrar("ItemCambiarApariencia", CambiarApariencia);
  for (const char* item :
       {"ItemTamanio8", "ItemTamanio9", "ItemTamanio10", "ItemTamanio11", "ItemTamanio12",
        "ItemTamanio13", "ItemTamanio14", "ItemTamanio16", "ItemTamanio18"})
    RegistrarComando(item, ElegirTamanioDeTipografia);
}

}  // namespace corvana
