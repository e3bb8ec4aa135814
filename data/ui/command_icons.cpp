#include "data/ui/command_icons.h"

#include <QtCore/QFile>
#include <array>
#include <string_view>

namespace corvana {

namespace {

struct IconoDelTema {
  std::string_view nuestro;
  const char* tema;
};

// Standard theme names of the freedesktop icon naming specification.
constexpr auto kTema = std::to_array<IconoDelTema>({
    {"guardar", "document-save"},
    {"guardar_como", "document-save-as"},
    {"copiar", "edit-copy"},
    {"pegar", "edit-paste"},
    {"imprimir", "document-print"},
    {"tipografia", "preferences-desktop-font"},
    {"alinear_izquierda", "format-justify-left"},
    {"centrar", "format-justify-center"},
    {"alinear_derecha", "format-justify-right"},
    {"ordenar", "view-sort-ascending"},
});

}  // namespace

QIcon IconoDeComando(const char* nombre) {
  if (!nombre) return {};
  const QString archivo = QStringLiteral(":/iconos/%1.png").arg(QLatin1String(nombre));
  if (!QFile::exists(archivo)) return {};
  const QIcon propio(archivo);
  for (const IconoDelTema& t : kTema)
    if (t.nuestro == nombre) return QIcon::fromTheme(QLatin1String(t.tema), propio);
  return propio;
}

}  // namespace corvana
