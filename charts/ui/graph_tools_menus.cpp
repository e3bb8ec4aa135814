// The graph tools window's menus and actions: the series menu's rename and find-by-label
// commands (its other items: graph_tools_series_menu.cpp), the search box's case choice, the
// window's keys and the colour menus filled from a palette.
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>

#include "charts/graph_collection.h"
#include "charts/palette.h"
#include "charts/ui/find_points_by_label_dialog.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kDesplazamientoDelMenu = 100;

// A key of the window that its own controls reach and the main window's keys do not.
QAction* Atajo(QWidget* ventana, const char* nombre, const QKeySequence& tecla) {
  auto* accion = new QAction(ventana);
  accion->setObjectName(QString::fromLatin1(nombre));
  accion->setShortcut(tecla);
  accion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  return accion;
}

}  // namespace

void TGraphToolsForm::CrearMenus() {
  PopupMenuSerieTipo = new QMenu(this);
  PopupMenuSerieTipo->setObjectName(QStringLiteral("PopupMenuSerieTipo"));
  Editar1 = PopupMenuSerieTipo->addAction(QTexto(Texto::ItemEditarSeries));
  Editar1->setObjectName(QStringLiteral("Editar1"));
  connect(Editar1, &QAction::triggered, this, [this] { Editar1Click(); });

  PopupMenuEdit1 = new QMenu(this);
  PopupMenuEdit1->setObjectName(QStringLiteral("PopupMenuEdit1"));
  ItemSensibleALaTipografia = PopupMenuEdit1->addAction(QTexto(Texto::SensibleALaTipografia));
  ItemSensibleALaTipografia->setObjectName(QStringLiteral("ItemSensibleALaTipografia"));
  ItemSensibleALaTipografia->setCheckable(true);
  ItemSensibleALaTipografia->setChecked(true);
  connect(Edit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuEdit1->popup(Edit1->mapToGlobal(p)); });

  ActionAbrirMenuSeries = Atajo(this, "ActionAbrirMenuSeries", Qt::CTRL | Qt::Key_M);
  connect(ActionAbrirMenuSeries, &QAction::triggered, this,
          [this] { ActionAbrirMenuSeriesExecute(); });
  addAction(ActionAbrirMenuSeries);

  // The point labels' command of the series menu, which takes it with its key.
  ItemIdentificadoresInvisibles =
      Atajo(this, "ItemIdentificadoresInvisibles", Qt::CTRL | Qt::Key_Space);
  ItemIdentificadoresInvisibles->setText(QTexto(Texto::ItemIdentificadoresInvisibles));

  ItemIdentificarPorRotulos = Atajo(this, "ItemIdentificarPorRotulos", Qt::CTRL | Qt::Key_B);
  ItemIdentificarPorRotulos->setText(QTexto(Texto::IdentificarPuntosPorRotulos));
  addAction(ItemIdentificarPorRotulos);
  connect(ItemIdentificarPorRotulos, &QAction::triggered, this,
          [this] { IdentificarPorRotulosClick(); });
}

void TGraphToolsForm::IdentificarPorRotulosClick() {
  if (!G) return;
  {
    TIdentifcarPuntoPorRotulosDialog dialogo(*G, *LbSeries, this);
    dialogo.exec();
  }
  if (GraphForm) GraphForm->TabSetClick();
}

void TGraphToolsForm::CrearMenusDeColores() {
  // The entries are the same in every palette; the menus keep only their indices.
  const TPaleta paleta;
  struct MenuDeColores {
    QMenu*& menu;
    const char* nombre;
    // The colour command tells its menus apart by this tag; 0: a menu with its own command.
    int tag;
  };
  const MenuDeColores menus[] = {
      {Color2, "Color2", 2},
      {Color3, "Color3", 3},
      {Color4, "Color4", 4},
      {Color5, "Color5", 0},
      {PuntosDeCorteXColor, "PuntosDeCorteXColor", 0},
      {PuntosDeCorteYColor, "PuntosDeCorteYColor", 0},
  };
  for (const MenuDeColores& m : menus) {
    m.menu = new QMenu(this);
    m.menu->setObjectName(QString::fromLatin1(m.nombre));
    if (m.tag != 0) m.menu->setProperty("Tag", m.tag);
    QMenu* menu = m.menu;
    paleta.ActualizarMenu(*menu,
                          [this, menu](int indice) { emit ColorDePaletaElegido(menu, indice); });
  }
  // The series menu holds the series, connector, envelope and label-background colour menus.
  CrearMenuDeSeries();
}

void TGraphToolsForm::ActionAbrirMenuSeriesExecute() {
  QWidget* marco = Marco();
  const QPoint esquina =
      marco->isWindow() ? marco->pos() : marco->parentWidget()->mapToGlobal(marco->pos());
  PopupMenuSerieTipo->popup(esquina + QPoint(kDesplazamientoDelMenu, kDesplazamientoDelMenu));
}

}  // namespace corvana
