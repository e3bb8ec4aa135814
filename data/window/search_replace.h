// The data window's search over the selected cells: the criteria worked out from the search
// dialog's options, the walk that finds, replaces, deactivates or colours the matching cells
// (and gives the other cells their own value or activates their rows), and the jumps to the
// row of the selection's minimum or maximum.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/missing_value.h"
#include "data/data_management_services.h"

namespace corvana {

class TGrilla;

// One of the dialog's three texts read as a value: a number, a date (the text then rewritten
// in the short date form) or neither (MissingValue).
struct TextoLeido {
  std::string texto;
  double valor = MissingValue;
  bool esFecha = false;
};
TextoLeido LeerTextoDeBusqueda(const std::string& texto);

struct CriteriosDeBusqueda {
  OpcionesDeBusqueda opciones;  // as the dialog gave them
  // Whole cell: the trimmed text in upper case; inside the cell: the trimmed text as typed,
  // or the blanks as typed when there is nothing else.
  std::string busqueda;
  double valorBusqueda = MissingValue;
  bool busquedaEsFecha = false;
  bool busquedaVacia = false;
  std::string reemplazo;  // trimmed
  double valorReemplazo = MissingValue;
  bool reemplazoEsFecha = false;
  std::string contrario;  // trimmed
  double valorContrario = MissingValue;
  bool contrarioEsFecha = false;
  int encontrados = 0;
  int reemplazados = 0;
  int reemplazadosContrario = 0;
  std::size_t largo = 0;  // of the search text as compared
};

// Reads the dialog's options and works out the criteria, with the counters at 0. A text read
// as a date goes back into its dialog field rewritten.
CriteriosDeBusqueda inicializarcriteriodebusqueda(DialogoBuscarReemplazar& dialogo);

// "Buscar" on the table's selection: shows the dialog and, on OK, walks the visible selected
// columns from left to right and each one's rows from top to bottom, acting on every cell as
// the options say; then the summary box, the status bar (actualizarBarraEstado) and the
// selection as it was. A date that is no date stops it at once with its message, leaving the
// cells already changed to the undo step taken at the start.
void ItemBuscar1Click(TGrilla& tabla, DialogoBuscarReemplazar& dialogo,
                       const std::function<void()>& actualizarBarraEstado);

// The minimum's and the maximum's button: a row kept by the status line (1 to the row
// count; anything else does nothing) is scrolled to the middle of the view and marked with
// the table's current column. With Ctrl held the row is also deactivated and the grid's
// click handling renews the summary, so that the next press finds the next extreme.
void IrAFilaExtrema(TGrilla& tabla, int fila, bool ctrlPulsado);

}  // namespace corvana
