// The rules that keep the options of the data window's search dialog ("Buscar / reemplazar")
// consistent, and the layout they give: which boxes show, which relations can be chosen,
// and where the replacement panel and the buttons stand, in the dialog's design pixels.
#pragma once

#include <array>

#include "data/data_management_services.h"

namespace corvana {

struct DisposicionDeBusqueda {
  std::array<bool, 4> relacionHabilitada{};  // "=", "<", ">", "<>"
  bool Panel1 = false;                       // the replacement panel
  int altoPanel1 = 0;
  int arribaPanel1 = 0;
  bool cbCasoContrario = false;
  bool Edit2 = false;
  bool cbOmitir = false;
  bool cbColorear = false;  // also the colour panel
  bool cbActivarCasoContrario = false;
  int arribaBotones = 0;
  int alto = 0;  // of the dialog
};

// The layout of the options as they stand (FormShow). The relation becomes "=" when the one
// chosen cannot be chosen.
DisposicionDeBusqueda DisponerBusqueda(OpcionesDeBusqueda& o);

// A click that changed a box, applied to the other options; the layout follows.
void AlCambiarReemplazar(OpcionesDeBusqueda& o);
void AlCambiarOmitir(OpcionesDeBusqueda& o);
// "Colorear" checked and its colour chosen (white when the colour dialog was cancelled).
void AlColorear(OpcionesDeBusqueda& o, TColor color);

}  // namespace corvana
