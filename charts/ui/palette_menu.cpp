// The palette's colour menus: one action per entry, its icon a swatch of the entry's colour.
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

#include "charts/palette.h"
#include "core/resource_strings.h"
#include "core/ui/qt_color.h"

namespace corvana {

namespace {

constexpr int LadoDeLaMuestra = 16;

QIcon MuestraDeColor(TColor color) {
  QPixmap muestra(LadoDeLaMuestra, LadoDeLaMuestra);
  muestra.fill(QColorDe(color));
  QPainter pintor(&muestra);
  pintor.setPen(Qt::gray);
  pintor.drawRect(0, 0, LadoDeLaMuestra - 1, LadoDeLaMuestra - 1);
  return QIcon(muestra);
}

}  // namespace

void TPaleta::ActualizarMenu(QMenu& menu, const std::function<void(int)>& alPulsar) const {
  for (QAction* accion : menu.actions()) {
    menu.removeAction(accion);
    if (accion->parent() == &menu) delete accion;
  }
  for (int i = 0; i < Entradas; ++i) {
    // The swatch shows the stored colour: the dialog entry must not open the dialog here.
    QAction* accion =
        menu.addAction(MuestraDeColor(Objeto(i)->Color), QString::fromStdString(Getname(i) + "**"));
    accion->setData(i);
    QObject::connect(accion, &QAction::triggered, &menu, [alPulsar, i] {
      if (alPulsar) alPulsar(i);
    });
  }
}

}  // namespace corvana
