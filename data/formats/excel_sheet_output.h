// The one sheet a table is saved as, written cell by cell in row order by the file kind's
// writer: ".XLSX" through libxlsxwriter, ".XLS" through the program's own BIFF8 writer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/color.h"

namespace corvana {

struct CeldaDeSalida {
  int fila = 0;     // from 0
  int columna = 0;  // from 0
  enum class Clase { Vacia, Texto, Numero } clase = Clase::Vacia;
  std::string texto;
  double numero = 0;
  std::optional<TColor> relleno;  // a solid fill
};

class HojaDeSalida {
 public:
  virtual ~HojaDeSalida() = default;
  // Cells come row by row, left to right.
  virtual void Escribir(const CeldaDeSalida& celda) = 0;
  // Completes the file; false when it could not be written.
  virtual bool Cerrar() = 0;
};

// A workbook file `archivo` of one sheet; ErrorCorvana when it cannot be started.
std::unique_ptr<HojaDeSalida> NuevaHojaXlsx(const std::string& archivo);
std::unique_ptr<HojaDeSalida> NuevaHojaXls(const std::string& archivo);

// The limits of a BIFF8 sheet.
inline constexpr int FilasMaximasXls = 65536;
inline constexpr int ColumnasMaximasXls = 256;

}  // namespace corvana
