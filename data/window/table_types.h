// The kinds of table a data window holds, told by the file's extension: they decide how the
// table is read, how it is saved and what closing it asks.
#pragma once

#include <optional>
#include <string>

namespace corvana {

// Table type codes (a window's FTipoTabla).
inline constexpr int CDBtable = 0;      // version-1 table file: read only by a registered reader
inline constexpr int NewTable = 1;      // a new table, or one built in memory
inline constexpr int DBtable = 2;       // Paradox: not readable
inline constexpr int DBFtable = 3;      // dBase: not readable
inline constexpr int TXTtable = 4;      // text table
inline constexpr int ResultTable = 5;   // a result document's text turned into a table
inline constexpr int XLSTable = 6;      // Excel workbook
inline constexpr int CDB2Table = 7;     // version-2 table file
inline constexpr int EpiInfoTable = 8;  // Epi Info data file
inline constexpr int RDataSet = 9;      // a data set of an R package ("name.r&package")

// The types that count as imported (tablaimportada): saving them asks for a name, closing
// them says they were imported.
bool EsTablaImportada(int tipo);

// The type of a file name by its upper-cased extension, in the order of the type table;
// ".R&..." and the name without extension come last. Nothing for an extension of no type.
std::optional<int> TipoPorExtension(const std::string& nombre);

// The writers of a save, chosen by the extension of the name chosen.
enum class EscritorDeTabla { CDB2, XLS, TXT, Ninguno };
EscritorDeTabla EscritorPorExtension(const std::string& nombre);

}  // namespace corvana
