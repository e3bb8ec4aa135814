/*
 * Copies the R window's geometry between the preferences and their prf_ mirrors, and computes the
 * size it may take inside the main window and the width of its line-number gutter.
 */
#include "r/console/r_window_size.h"

#include <algorithm>
#include <cmath>

#include "core/services/preferences.h"

namespace corvana {

namespace {

int PreferenciaEntera(const char* nombre) {
  return BuscarEnListaparametros(preferencias, nombre).Entero;
}

}  // namespace

void actualizarTamanio() {
  prf_RInt_top = PreferenciaEntera("prf_RInt_top");
  prf_RInt_left = PreferenciaEntera("prf_RInt_left");
  prf_RInt_width = PreferenciaEntera("prf_RInt_width");
  prf_RInt_height = PreferenciaEntera("prf_RInt_height");
  // A stored 60 becomes 80 here, and the write below keeps the preference equal to the mirror.
  prf_outputR_OptionWidth =
      std::max(PreferenciaEntera("prf_outputR_OptionWidth"), AnchoMinimoDeLaSalidaR);
  ActualizarPreferencias("prf_outputR_OptionWidth", prf_outputR_OptionWidth);
}

void GuardarTamanioDeVentanaR(int top, int left, int width, int height) {
  prf_RInt_top = top;
  prf_RInt_left = left;
  prf_RInt_width = width;
  prf_RInt_height = height;
  ActualizarPreferencias("prf_RInt_top", top);
  ActualizarPreferencias("prf_RInt_left", left);
  ActualizarPreferencias("prf_RInt_width", width);
  ActualizarPreferencias("prf_RInt_height", height);
}

TamanioDeVentanaR TamanioAlMostrar(int anchoGuardado, int altoGuardado, int anchoPrincipal,
                                   int altoPrincipal, int altoPanelInferior, int izquierda,
                                   int arriba) {
  TamanioDeVentanaR t;
  // With nothing stored, a main window 1000 wide and a left of 300, the width is min(797, 660) =
  // 660.
  t.ancho = std::min(anchoGuardado == 0 ? 797 : anchoGuardado, anchoPrincipal - izquierda - 40);
  t.alto = std::min(altoGuardado == 0 ? 640 : altoGuardado,
                    altoPrincipal - altoPanelInferior - arriba - 65);
  return t;
}

int DigitosDelMargen(int lineas) {
  // The 1 added keeps the logarithm defined for 0 lines; 9999 lines give log10(10000) = 4 digits.
  return std::max(2, static_cast<int>(std::lround(std::log10(lineas + 1.0))));
}

}  // namespace corvana
