// The axis pages of the graph tools window, "EjeX" for the X axis and "EjeY" for the current
// Y axis of G: the pages themselves, their fill after a page change, the rewriting of their
// limit edits and the window's images that their buttons show.
#include <QtGui/QIcon>
#include <QtWidgets/QTabWidget>

#include "charts/ui/graph_tools_window.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"

namespace corvana {

void TGraphToolsForm::CrearPaginasDeEjes() {
  tsEjeX = new QWidget;
  tsEjeX->setObjectName(QStringLiteral("tsEjeX"));
  PageControl->addTab(tsEjeX, QTexto(Texto::PaginaEjeX));
  tsEjeY = new QWidget;
  tsEjeY->setObjectName(QStringLiteral("tsEjeY"));
  PageControl->addTab(tsEjeY, QTexto(Texto::PaginaEjeY));
}

// The pages hold no axis controls of their own: nothing is filled or rewritten here.
void TGraphToolsForm::LlenarPaginaDeEjes() {}
void TGraphToolsForm::UpdateEjeXEdits() {}
void TGraphToolsForm::UpdateEjeYEdits() {}

// The window keeps no pictures of its own.
QIcon TGraphToolsForm::Imagen(int /*i*/) const { return {}; }

}  // namespace corvana
