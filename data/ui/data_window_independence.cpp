// The data window as a window of its own: taken out of the frame that holds it in the main
// window's area and put back. While it stands alone the frame stays, hidden and empty, so
// the main window keeps the window among its children and closes it through the frame.
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "core/ui/qt_text.h"
#include "data/table/grilla.h"
#include "data/ui/command_icons.h"
#include "data/ui/data_window.h"
#include "texts/data.h"

namespace corvana {

void TDatos::ActionUnChildExecute() {
  // Showing the window again puts the cursor on the first cell; the move keeps the user's.
  TGrilla& t = *LaTabla();
  const TGridRect seleccion = t.getSelection();
  const int columna = t.getCol();
  const int fila = t.getRow();
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    const QPoint lugar = marco->mapToGlobal(QPoint(0, 0));
    const QString titulo = marco->windowTitle();
    marcoDejado_ = marco;
    marco->setWidget(nullptr);
    // The frame keeps its caption for the main window's list of windows.
    marco->setWindowTitle(titulo);
    marco->hide();
    setParent(nullptr, Qt::Window);
    setWindowTitle(titulo);
    move(lugar);
    show();
    activateWindow();
  } else if (QMdiSubWindow* marco = marcoDejado_) {
    marcoDejado_ = nullptr;
    marco->setWidget(this);
    marco->setWindowTitle(windowTitle());
    marco->show();
    if (QMdiArea* area = marco->mdiArea()) area->setActiveSubWindow(marco);
  }
  t.setCol(columna);
  t.setRow(fila);
  t.Setselection(seleccion);
  MostrarEstadoDeIndependencia();
}

void TDatos::MostrarEstadoDeIndependencia() {
  QAction* accion = Accion("ActionUnChild");
  const bool sola = marcoDejado_ != nullptr;
  const QString pista = QTexto(sola ? Texto::HintDatosComoVentanaSecundaria
                                    : Texto::HintDatosComoVentanaIndependiente);
  accion->setToolTip(pista);
  accion->setStatusTip(pista);
  accion->setIcon(IconoDeComando(sola ? "ventana_secundaria" : "ventana_independiente"));
}

void TDatos::changeEvent(QEvent* evento) {
  QWidget::changeEvent(evento);
  if (!marcoDejado_) return;
  // Standing alone, the window activates itself: its table becomes the active one, as
  // the main window makes it when the frame is activated.
  if (evento->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  if (evento->type() == QEvent::WindowTitleChange) marcoDejado_->setWindowTitle(windowTitle());
}

void TDatos::closeEvent(QCloseEvent* evento) {
  // The frame asks the table's question and releases the window with it.
  if (QMdiSubWindow* marco = marcoDejado_) {
    evento->ignore();
    marco->close();
    return;
  }
  QWidget::closeEvent(evento);
}

}  // namespace corvana
