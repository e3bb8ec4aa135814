// The small workbook layer under the Excel table reader: the sheets of an open workbook and
// their used cells, each with the text form the table receives, whether its number format
// shows a date, and its solid fill colour. Opening picks the file kind by its extension.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/color.h"

namespace corvana {

struct CeldaDeLibro {
  int fila = 0;     // from 1
  int columna = 0;  // from 1
  // Empty for a cell that carries only formatting.
  std::string texto;
  bool fecha = false;  // the cell's number format holds a date
  std::optional<TColor> relleno;
};

class LibroExcel {
 public:
  virtual ~LibroExcel() = default;
  virtual int SheetCount() const = 0;
  // Sheets are counted from 1.
  virtual std::string GetSheetName(int hoja) const = 0;
  // Calls `visitar` for each cell of the sheet that holds a value or a fill, row by row and
  // left to right, until it returns false. A damaged or refused sheet raises ErrorCorvana.
  using Visitante = std::function<bool(const CeldaDeLibro&)>;
  virtual void RecorrerHoja(int hoja, const Visitante& visitar) = 0;
};

// The workbook of a ".XLSX" or ".XLS" file; ErrorCorvana when it cannot be opened.
std::unique_ptr<LibroExcel> AbrirLibroExcel(const std::string& archivo);
// The two kinds: Office Open XML (zip) workbooks and BIFF workbooks.
std::unique_ptr<LibroExcel> AbrirLibroXlsx(const std::string& archivo);
std::unique_ptr<LibroExcel> AbrirLibroXls(const std::string& archivo);

// The largest sheet a table is made from: more cells than this in the extent of the used
// cells refuses the sheet.
inline constexpr std::int64_t MaximoDeCeldasDeHoja = 200000000;

// Text forms shared by the file kinds. A number in the general format with up to 15
// significant digits and the program's decimal separator; a date serial (the 1900 or 1904
// date system) as the program's short date, the time of day dropped, or as a number when it
// is out of the calendar's range.
std::string TextoDeNumeroDeLibro(double x);
std::string TextoDeFechaDeLibro(double serial, bool sistema1904);
// The day number (days from 30 December 1899) of a serial; nothing out of range.
std::optional<double> DiaDeSerialDeLibro(double serial, bool sistema1904);

}  // namespace corvana
