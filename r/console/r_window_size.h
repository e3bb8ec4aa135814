// The R script window's size and position preferences and the bounds the main window sets.
#pragma once

namespace corvana {

// Mirrors of the preferences of the same names.
inline int prf_RInt_top = 0;
inline int prf_RInt_left = 0;
inline int prf_RInt_width = 0;
inline int prf_RInt_height = 0;
inline int prf_outputR_OptionWidth = 80;

// The R output width is never below 80 characters.
inline constexpr int AnchoMinimoDeLaSalidaR = 80;

// Reads the size preferences into the mirrors; the output width is raised to at least 80 and
// written back to the preferences.
void actualizarTamanio();

// Stores position and size in the mirrors and the preferences.
void GuardarTamanioDeVentanaR(int top, int left, int width, int height);

struct TamanioDeVentanaR {
  int ancho = 0;
  int alto = 0;
};

// The window's size at a given left and top: the stored size (797 x 640 when 0) but at most
// the main window's width less the left less 40, and its height less its bottom panel less
// the top less 65.
TamanioDeVentanaR TamanioAlMostrar(int anchoGuardado, int altoGuardado, int anchoPrincipal,
                                   int altoPrincipal, int altoPanelInferior, int izquierda,
                                   int arriba);

// The line-number gutter's digits for a line count: the rounded decimal logarithm of the
// count plus 1, and at least 2.
int DigitosDelMargen(int lineas);

}  // namespace corvana
