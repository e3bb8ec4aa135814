/*
 * Files a handler for each case command under its name in the window's map, where a triggered
 * action later looks it up. The handlers reach the grid through the window each time they run and,
 * where rows change in place, redraw what shows them. Dropping the inactive rows instead swaps
 * windows: the active rows are extracted into a new one, which takes over the old one's place
 * before the old one closes.
 */
#include "data/ui/data_window_case_commands.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <string>

#include "data/table/grilla.h"
#include "data/ui/data_window.h"
#include "data/window/active_case_extraction.h"
#include "data/window/case_activation.h"
#include "data/window/colour_codes.h"

namespace corvana {

namespace {

// What the window system places and sizes: the sub-window that frames the data window, or
// the data window itself when it stands alone.
QWidget* Marco(TDatos& ventana) {
  // Standing alone, the window has no parent, so the cast gives null and its own geometry counts.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(ventana.parentWidget())) return sub;
  return &ventana;
}

TDatos* VentanaDeDatosDe(const TGrilla* tabla) {
  // The extraction hands back only a grid, so its window is found by comparing grid pointers over
  // the program's widgets.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* datos = dynamic_cast<TDatos*>(w); datos && datos->LaTabla() == tabla) return datos;
  return nullptr;
}

}  // namespace

void ConectarComandosDeCasos(TDatos& v) {
  // The flags changed: the status line counts the inactive rows, the grid greys them.
  const auto mostrar = [&v] {
    v.ActualizarBarraEstado();
    v.LaTabla()->Repaint();
  };
  v.Conectar("ActionActivarSeleccion", [&v, mostrar](int) {
    ActivarFilasDeLaSeleccion(*v.LaTabla(), v.LaTabla()->getSelection(), true);
    mostrar();
  });
  v.Conectar("ActionDesactivarSeleccion", [&v, mostrar](int) {
    ActivarFilasDeLaSeleccion(*v.LaTabla(), v.LaTabla()->getSelection(), false);
    mostrar();
  });
  v.Conectar("ActionDesactivarsNoSeleccionados", [&v, mostrar](int) {
    DesactivarFilasFueraDeLaSeleccion(*v.LaTabla(), v.LaTabla()->getSelection());
    mostrar();
  });
  v.Conectar("ActionInvertirActivacion", [&v, mostrar](int) {
    InvertirActivacion(*v.LaTabla());
    mostrar();
  });
  v.Conectar("ActionDesactivarCasosDatosFaltantes", [&v](int) {
    DesactivarCasosConDatosFaltantes(*v.LaTabla(), v.LaTabla()->getSelection());
    v.LaTabla()->Repaint();
  });
  v.Conectar("ActionExtraerCasosActivos", [&v](int) { ExtraerCasosActivos(*v.LaTabla()); });
  v.Conectar("ActionEliminarDatosDesactivados",
             [&v](int) { ActionEliminarDatosDesactivadosExecute(v); });
  v.Conectar("ActionGenerarClasificacionPorCodigoDeColores",
             [&v](int) { GenerarClasificacionPorCodigoDeColores(*v.LaTabla()); });
}

void ActionEliminarDatosDesactivadosExecute(TDatos& v) {
  TGrilla& vieja = *v.LaTabla();
  if (vieja.Fcasosdesactivados <= 0) return;
  const QRect lugar = Marco(v)->geometry();
  TGrilla* nueva = ExtraerCasosActivos(vieja);
  TDatos* otra = nueva ? VentanaDeDatosDe(nueva) : nullptr;
  // Leaving here keeps the old window open, with its edited mark as it was.
  if (!otra) return;
  Marco(*otra)->setGeometry(lugar);
  // Copied before the close, because the old window may be gone afterwards; from there on `v` must
  // not be used.
  const std::string nombre = v.GetFileName();
  // Cleared before the close, so that closing raises no save question.
  vieja.SetEditada(false);
  Marco(v)->close();
  otra->SetFileName(nombre);
}

}  // namespace corvana
