#include "data/window/case_activation.h"

#include <algorithm>

#include "core/missing_value.h"
#include "data/main_window_services.h"
#include "data/table/grilla.h"

namespace corvana {

namespace {

struct Tramo {
  int desde = 1;
  int hasta = 0;
};

// The selection's rows (or columns) that lie in the table, from the lower to the higher.
Tramo Filas(const TGrilla& t, const TGridRect& s) {
  return {std::max(1, std::min(s.Top, s.Bottom)),
          std::min(t.LeerNroRegistros(), std::max(s.Top, s.Bottom))};
}
Tramo Columnas(const TGrilla& t, const TGridRect& s) {
  return {std::max(1, std::min(s.Left, s.Right)),
          std::min(t.LeerNroCampos(), std::max(s.Left, s.Right))};
}

}  // namespace

void ActivarFilasDeLaSeleccion(TGrilla& t, const TGridRect& s, bool activa) {
  const Tramo filas = Filas(t, s);
  for (int i = filas.desde; i <= filas.hasta; ++i) t.SetFilaSeleccionada(i, activa);
}

void DesactivarFilasFueraDeLaSeleccion(TGrilla& t, const TGridRect& s) {
  const int arriba = std::min(s.Top, s.Bottom);
  const int abajo = std::max(s.Top, s.Bottom);
  for (int i = 1; i <= t.LeerNroRegistros(); ++i)
    if (i < arriba || i > abajo) t.SetFilaSeleccionada(i, false);
}

void InvertirActivacion(TGrilla& t) {
  for (int i = 1; i <= t.LeerNroRegistros(); ++i)
    t.SetFilaSeleccionada(i, !t.GetFilaSeleccionada(i));
}

void DesactivarCasosConDatosFaltantes(TGrilla& t, const TGridRect& s) {
  // The copy refers to cells whose rows are about to change their flags.
  if (ServiciosDeVentanaPrincipal* principal = CorvaMainForm())
    principal->ApplicationEvents1Deactivate();
  const Tramo filas = Filas(t, s);
  const Tramo columnas = Columnas(t, s);
  for (int j = columnas.desde; j <= columnas.hasta; ++j) {
    if (!t.getvisible(j)) continue;
    for (int i = filas.desde; i <= filas.hasta; ++i)
      if (!EsValido(t.LeerValor(Row{i}, Col{j}))) t.SetFilaSeleccionada(i, false);
  }
}

}  // namespace corvana
