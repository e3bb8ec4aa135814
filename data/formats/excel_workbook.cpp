/*
 * Picks the workbook reader by file extension and gives cell numbers their table text; a date
 * serial first becomes a calendar day, and one without a valid day is written as a plain number.
 */
#include "data/formats/excel_workbook.h"

#include <cmath>

#include "core/errors.h"
#include "core/services/date_conversion.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"

namespace corvana {

std::unique_ptr<LibroExcel> AbrirLibroExcel(const std::string& archivo) {
  const std::string ext = ExtensionEnMayusculas(archivo);
  if (ext == ".XLSX") return AbrirLibroXlsx(archivo);
  if (ext == ".XLS") return AbrirLibroXls(archivo);
  throw ErrorCorvana("\"" + archivo + "\" is no Excel workbook");
}

std::string TextoDeNumeroDeLibro(double x) {
  return RtlFormat::EscribirGeneral(x, currentdecimalseparator);
}

std::optional<double> DiaDeSerialDeLibro(double serial, bool sistema1904) {
  if (!std::isfinite(serial) || serial < 0) return std::nullopt;
  double dia = std::floor(serial);
  // 1462 is 1 January 1904 counted from 30 December 1899, the day a 1904 serial of 0 stands for.
  // In the 1900 system serials 60 and 61 both give 61, 1 March 1900.
  if (sistema1904)
    dia += 1462;
  else if (dia < 61)
    // The 1900 system counts a 29 February 1900 that never was: serials before 1 March 1900
    // are one day behind the calendar.
    dia += 1;
  // 31 December 9999.
  if (dia > 2958465) return std::nullopt;
  return dia;
}

std::string TextoDeFechaDeLibro(double serial, bool sistema1904) {
  const std::optional<double> dia = DiaDeSerialDeLibro(serial, sistema1904);
  if (!dia) return TextoDeNumeroDeLibro(serial);
  return RtlFormat::FechaATexto(*dia, MisFormatingSettings);
}

}  // namespace corvana
