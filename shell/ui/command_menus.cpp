// Building the main menu from the command table.
#include "shell/ui/command_menus.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <vector>

#include "core/ui/menu_helpers.h"
#include "core/ui/qt_text.h"
#include "shell/command_table.h"

namespace corvana {

namespace {

constexpr const char* kFila = "FilaDeComando";
constexpr const char* kAccion = "Accion";

void Describir(QAction* accion, const FilaDeComando& fila, int indice) {
  accion->setObjectName(QLatin1String(fila.nombre));
  accion->setProperty(kFila, indice);
  FijarTag(accion, fila.tag);
  if (*fila.atajo)
    accion->setShortcut(QKeySequence(QLatin1String(fila.atajo), QKeySequence::PortableText));
  if (fila.pista) accion->setStatusTip(QTexto(*fila.pista));
  if (fila.accion) accion->setProperty(kAccion, true);
  if (fila.oculto) accion->setVisible(false);
}

}  // namespace

void ConstruirMenus(QMenuBar& barra) {
  const auto filas = TablaDeComandos();
  // The open menu at each level; level 0 is the bar itself.
  std::vector<QMenu*> abiertos;
  for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
    const FilaDeComando& fila = filas[i];
    abiertos.resize(fila.nivel);
    QWidget* padre = fila.nivel == 0 ? static_cast<QWidget*>(&barra) : abiertos.back();
    QString titulo = fila.clase == ClaseDeFila::Separador ? QString() : QTexto(fila.titulo);
    if (fila.sangrado) titulo.prepend(QStringLiteral("  "));
    QAction* accion = nullptr;
    if (fila.clase == ClaseDeFila::Menu) {
      auto* menu = new QMenu(titulo, padre);
      menu->setObjectName(QLatin1String(fila.nombre));
      accion = menu->menuAction();
      padre->addAction(accion);
      abiertos.push_back(menu);
    } else {
      accion = new QAction(titulo, padre);
      if (fila.clase == ClaseDeFila::Separador) accion->setSeparator(true);
      padre->addAction(accion);
    }
    Describir(accion, fila, i);
  }
}

const FilaDeComando* FilaDe(const QAction* accion) {
  if (!accion) return nullptr;
  const QVariant indice = accion->property(kFila);
  if (!indice.isValid()) return nullptr;
  const auto filas = TablaDeComandos();
  const int i = indice.toInt();
  return i >= 0 && i < static_cast<int>(filas.size()) ? &filas[i] : nullptr;
}

bool EsAccionDeLista(const QAction* accion) { return accion && accion->property(kAccion).toBool(); }

void MarcarComoAccionDeLista(QAction* accion) { accion->setProperty(kAccion, true); }

}  // namespace corvana
