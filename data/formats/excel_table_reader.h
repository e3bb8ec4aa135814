// Reading one sheet of an Excel workbook (".XLS", ".XLSX") into a data window's table: the
// import dialog chooses the sheet, the starting cell, whether the first row names the
// columns and whether the cells' fills become cell colours.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class LibroExcel;
class TGrilla;

// TDatos.Leertablaxls: 1 read; 2 when the dialog was cancelled (or there is none); 3 when the
// workbook cannot be opened, holds no used sheet, or a sheet is damaged or refused.
int Leertablaxls(TGrilla& LaTabla, const std::string& FileName);

// The sheets holding at least one value, in order, as (position from 1, name).
struct HojaUsada {
  int hoja;
  std::string nombre;
};
std::vector<HojaUsada> HojasUsadas(LibroExcel& libro);

// Makes the reader and the writer the data window's road for Excel workbooks.
void RegistrarTablasExcel();

}  // namespace corvana
