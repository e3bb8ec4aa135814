// Numeric codes recoded into category texts: the code list of a column, the categories read
// from a text file's lines or from pasted text, and the writing of the categorised column
// with its description.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvana {

class TGrilla;

// The code table of one column: the grid's rows 1..N, a code and its category each.
struct TablaDeCodigos {
  std::vector<std::string> codigos;
  std::vector<std::string> categorias;  // one per code, empty until typed or loaded
};

// A text as a code: the number it stands for (either decimal separator accepted) written in
// the general format with the locale's separator. ErrorDeConversion for a text that is no
// number.
std::string CodigoNormalizado(const std::string& texto);

// The codes of column j: the distinct trimmed display texts of every row, active or not,
// empty ones left out, as numbers in ascending order. Texts that differ but stand for one
// number ("2.50", "2.5") give that code once each.
TablaDeCodigos CodigosDeLaColumna(const TGrilla& tabla, int j);

// The row (from 0) of the first entry of the code, -1 when it is not listed.
int FilaDelCodigo(const TablaDeCodigos& tabla, const std::string& codigo);

// Categories from the lines of a code file: each line's first field (a code) and second
// field (its category), fields separated by tab, ";" or "=", those at the front skipped. A
// code not listed is ignored. A line whose first field is no number (an empty line too)
// stops the loading: the conversion error's text comes back, and what was loaded stays. The
// category column is emptied first.
std::optional<std::string> CargarCategoriasDeLineas(const std::vector<std::string>& lineas,
                                                    TablaDeCodigos& tabla);

// The next field of a pasted text from `posicion` on: the characters up to the next tab,
// line feed, vertical tab, form feed, carriage return, ";" or "=", or the end. The position
// steps over that delimiter and over the characters of codes 10 to 13 after it, so that a
// line end counts as one delimiter. A position past the text gives an empty field.
std::string ProximoCampodelClipboard(std::string_view texto, std::size_t& posicion);

// Categories from pasted text (two spreadsheet columns, code and category): a field that is
// a number is a code and the next field its category; a field that is no number is passed
// over alone; the reading stops at the first empty field. The category column is emptied
// first.
void CargarCategoriasDelTexto(std::string_view texto, TablaDeCodigos& tabla);

// Where the categorised column goes, and how the data window's selection stands.
struct DestinoDeCategorias {
  std::string nombre;  // Edit1: a label, or "%" and a column number
  bool cbSobreescribir = true;
  int izquierdaDeSeleccion = 0;  // the left column of the data grid's selection
};

// Writes the category of every row of the table, active or not, from the code of source
// column `columna` (an empty cell where the cell holds no listed code), into the designated
// column or a new one, as one undo step, and describes that column with the table. The
// target column's number.
int AsignarCategorias(TGrilla& tabla, int columna, const TablaDeCodigos& codigos,
                      const DestinoDeCategorias& destino);

}  // namespace corvana
