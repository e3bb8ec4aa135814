// "Asignar categorías por intervalos": each selected numeric column is shown in the
// column-categorisation dialog, and the categories it assigns to the active rows are written
// into a new column after the source, or into an existing column the user names, with a
// description of the intervals.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_management_services.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/table/large_block_allocator.h"

namespace corvana {

// The dialog's private two-column preview table: column 1 describes the source, column 2
// receives the category of each active row, in the order of the active rows.
class VistaDeCategorizacion {
 public:
  VistaDeCategorizacion();
  TGrilla& Tabla() { return *tabla_; }
  // The source's active rows when the preview was made, in order: row k of the preview
  // stands for the k-th of them, and the categories are written back to them, so the row
  // flags of a large table are read once for the whole command.
  using Filas = std::vector<int, AsignadorDeBloquesGrandes<int>>;
  Filas& FilasActivas() { return activas_; }

 private:
  GrillaSinVentana grilla_;  // declared first, so it outlives the table bound to it
  std::unique_ptr<TGrilla> tabla_;
  Filas activas_;
};

// The code of a category named by a letter and a number ("C3" gives 3); none for a name
// without a number after its first character ("I", "S", a name the user typed).
std::optional<int> CodigoDeCategoria(const std::string& nombre);

// What the dialog is shown with for column c: the target names, the range of the active
// rows' valid values, the preview table and the proposed numbers of classes.
PedidoDeCategorizacion PrepararCategorizacion(TGrilla& tabla, int c, VistaDeCategorizacion& vista);

// Writes the dialog's answer for column c (target, label, categories, type, cells of the
// active rows the preview was made for, description); the target column's number.
int EscribirCategorizacion(TGrilla& tabla, int c, const CategorizacionElegida& elegida,
                           VistaDeCategorizacion& vista);

// The whole command on the window's table; resetearSelvar resets its variable selectors.
void ActionCategorizarPorIntervalosExecute(TGrilla& tabla,
                                           const std::function<void()>& resetearSelvar);

}  // namespace corvana
