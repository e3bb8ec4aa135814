#include "shell/ui/custom_colours.h"
#include "core/ui/qt_color.h"

#include <QtWidgets/QColorDialog>

#include "charts/palette.h"
#include "core/platform/file_system.h"
#include "core/platform/text_file.h"
#include "shell/recent_files.h"

namespace corvana {

void CargarColoresPersonalizados() {
  if (!fs::Existe(ArchivoDeColores())) return;
  const auto archivo = LeerArchivoDeTexto(ArchivoDeColores());
  if (!archivo) return;
  std::vector<TColor> colores;
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    colores.push_back(TColorDe(QColorDialog::customColor(i)));
  ColoresDeLineas(archivo->lineas, colores);
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    QColorDialog::setCustomColor(i, QColorDe(colores[static_cast<std::size_t>(i)]));
}

bool GrabarColoresPersonalizados() {
  std::vector<TColor> colores;
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    colores.push_back(TColorDe(QColorDialog::customColor(i)));
  ArchivoDeTexto archivo;
  archivo.lineas = LineasDeColores(colores);
  return EscribirArchivoDeTexto(ArchivoDeColores(), archivo);
}

void InstalarDialogoDeColorDelPrograma(QWidget* ventana) {
  if (!ventana) return InstalarDialogoDeColor({});
  InstalarDialogoDeColor([ventana](TColor inicial) -> std::optional<TColor> {
    const QColor elegido = QColorDialog::getColor(QColorDe(inicial), ventana);
    if (!elegido.isValid()) return std::nullopt;
    return TColorDe(elegido);
  });
}

}  // namespace corvana
