#include "shell/ui/appearance.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/shell.h"

namespace corvana {

bool AplicarEstiloVisual(const std::string& nombre) {
  QStyle* estilo = QStyleFactory::create(QDesdeUtf8(nombre));
  if (!estilo) {
    Ui().Advertencia(Formatear(TextoDe(Texto::EstiloVisualDesconocido), nombre));
    return false;
  }
  QApplication::setStyle(estilo);
  return true;
}

}  // namespace corvana
