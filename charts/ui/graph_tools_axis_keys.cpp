// The keys and the focus of the axis pages' edits: Enter applies (and fixes a typed limit),
// leaving an edit applies, entering one clears the graph's repaint request, a key typed into
// an axis title releases the title's lock, and the font buttons note the Shift state at the
// mouse-down.
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_tools_window.h"
#include "core/services/globals.h"
#include "data/ui/grid_keys.h"

namespace corvana {

namespace {

bool EsEnter(const QKeyEvent& tecla) {
  return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

}  // namespace

void TGraphToolsForm::VigilarEdicionDeEje(QLineEdit* edit) { edit->installEventFilter(this); }

void TGraphToolsForm::edKeyDown(QLineEdit& edit, const QKeyEvent& tecla) {
  if (!G) return;
  if (&edit == edEjeXPotencia || &edit == EdEjeYPotencia) {
    PotenciaEnter(&edit == edEjeXPotencia);
    return;
  }
  TEje& x = *G->coordenadas->EjeX;
  TEjeY* y = EjeYActual();
  // The limit the edit holds, told by the edit's name in any case.
  const QString nombre = edit.objectName();
  const auto es = [&nombre](const char* n) {
    return nombre.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
  };
  bool* bandera = nullptr;
  if (es("edEjeXMin")) bandera = &x.FMinimoEditado;
  if (es("edEjeXMax")) bandera = &x.FMaximoEditado;
  if (y && es("edEjeYMin")) bandera = &y->FMinimoEditado;
  if (y && es("edEjeYMax")) bandera = &y->FMaximoEditado;
  if (!bandera) {
    ActualizarClick();
    return;
  }
  *bandera = false;
  ActualizarClick();
  *bandera = (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier;
  ColorearLimites();
}

bool TGraphToolsForm::EventoDeControlesDeEjes(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (qobject_cast<QToolButton*>(objeto)) {
    if (tipo == QEvent::MouseButtonPress) {
      const auto* raton = static_cast<QMouseEvent*>(evento);
      MyShift = EstadoShiftDe(raton->modifiers(), raton->buttons());
    }
    return false;
  }
  auto* edit = qobject_cast<QLineEdit*>(objeto);
  if (!edit || !(tsEjeX->isAncestorOf(edit) || tsEjeY->isAncestorOf(edit)))
    return QWidget::eventFilter(objeto, evento);
  const bool potencia = edit == edEjeXPotencia || edit == EdEjeYPotencia;
  switch (tipo) {
    case QEvent::FocusIn:
      if (G && !potencia) G->FNeedRepaint = false;
      return false;
    case QEvent::FocusOut: {
      // Leaving the edit applies it; a menu over it or another program's window does not.
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
      if (!potencia && motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
        ActualizarClick();
      return false;
    }
    case QEvent::KeyPress: {
      const auto& tecla = *static_cast<QKeyEvent*>(evento);
      if (EsEnter(tecla)) {
        edKeyDown(*edit, tecla);
        return true;
      }
      // The typed text is the one Apply takes, even over a title edited on the graph.
      if (G && edit == EdEjeXEtiqueta) G->coordenadas->EjeX->etiqueta->setEditado(false);
      if (G && edit == EdEjeYEtiqueta)
        if (TEjeY* y = EjeYActual()) y->etiqueta->setEditado(false);
      return false;
    }
    default:
      return false;
  }
}

}  // namespace corvana
