#include "shell/ui/citation_copy.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include "core/platform/system_clipboard.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "data/main_window_services.h"
#include "shell/citations.h"

namespace corvana {

void CopiarCita(const std::string& cita) {
  std::string copiado = cita;
  auto* ventana = dynamic_cast<QWidget*>(CorvaMainForm());
  if (auto* campo = ventana ? ventana->findChild<QLineEdit*>(QStringLiteral("Edit1")) : nullptr) {
    campo->setText(QDesdeUtf8(cita));
    campo->selectAll();
    copiado = Utf8DesdeQ(campo->selectedText());
    campo->clear();
  }
  Portapapeles().PonerTexto(copiado);
  Ui().Informacion(MensajeDeCitaCopiada(cita));
}

}  // namespace corvana
