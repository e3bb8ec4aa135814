/*
 * Supplies the grid of a data window, from the installed factory if there is one and otherwise
 * from a widget that paints nothing. A factory affects only the controls created after it is
 * installed.
 */
#include "data/ui/grid_control.h"

#include <QtWidgets/QWidget>

#include "data/table/headless_grid.h"

namespace corvana {

namespace {

// An empty widget carrying a headless grid: a data window without painting.
class ControlSinPintura final : public QWidget {
 public:
  explicit ControlSinPintura(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("GrillaDisplay"));
  }
  GrillaSinVentana grilla;
};

FabricaDeControlDeGrilla& FabricaDeLaGrilla() {
  static FabricaDeControlDeGrilla fabrica;
  return fabrica;
}

}  // namespace

void InstalarFabricaDeControlDeGrilla(FabricaDeControlDeGrilla fabrica) {
  FabricaDeLaGrilla() = std::move(fabrica);
}

ControlDeGrilla CrearControlDeGrilla(QWidget* padre) {
  if (FabricaDeLaGrilla()) return FabricaDeLaGrilla()(padre);
  auto* control = new ControlSinPintura(padre);
  // The grid is a member of the widget, so its pointer is valid only while the widget lives.
  return {control, &control->grilla};
}

}  // namespace corvana
