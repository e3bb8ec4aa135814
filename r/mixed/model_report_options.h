// What the report of a fitted model shows, as the calling dialog's controls hold it: the
// fixed-part list read by item text, the random-part list read by position, and two boxes.
// Each dialog (the mixed-model dialog, the model comparison, the nonlinear dialogs) fills
// this record from its own controls, so the printers need no widgets.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvana {

struct ElementoMarcado {
  std::string texto;
  bool marcado = false;
};

struct OpcionesDelInforme {
  // The items of the fixed part; an item missing from the list counts as unchecked.
  std::vector<ElementoMarcado> clMostrar;
  // 0 the BLUPs, 1 intervals of the random part, 2 of the correlation function, 3 of the
  // variance function, 4 the interval of sigma; a missing position counts as unchecked.
  std::vector<bool> clbOpcionesMostrarEfectosAleatorios;
  bool cbDesviosEstandaresRelativos = false;
  // Absent when the dialog has no backward-elimination box.
  std::optional<bool> cbBackwardelimination;

  bool Marcado(std::string_view texto) const {
    for (const ElementoMarcado& e : clMostrar)
      if (e.texto == texto) return e.marcado;
    return false;
  }
  bool Presente(std::string_view texto) const {
    for (const ElementoMarcado& e : clMostrar)
      if (e.texto == texto) return true;
    return false;
  }
  bool MarcadaLaPosicion(std::size_t posicion) const {
    return posicion < clbOpcionesMostrarEfectosAleatorios.size() &&
           clbOpcionesMostrarEfectosAleatorios[posicion];
  }
};

}  // namespace corvana
