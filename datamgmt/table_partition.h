// Partitioning a table by groups ("Particionar tabla"): one new table, tab-separated text file
// or one-sheet workbook per combination of values of the chosen columns, holding that group's
// active rows.
#pragma once

#include <set>
#include <string>

namespace corvana {

class TOperGen;

// The items of RadioGroup1, in their order.
enum class TSalidaParticion : int { Tablas, ArchivosDeTexto, ExcelXls, ExcelXlsx };

struct TOpcionesParticion {
  TSalidaParticion salida = TSalidaParticion::Tablas;
  std::string mydirectory;  // the folder of the file kinds
};

// The groups of the run (FormShow): the operator's classification list becomes a copy of its
// Y list and its treatments are identified over the partition's active rows, sorted by name
// with letter case counting. The number of groups.
int IdentificarGruposDeParticion(TOperGen& operador);

// The file name of a group, without folder and extension: the table's caption, "_" and the
// group's name without ":" and trimmed; then without blanks, ".", "?", "¿", "/" and the
// characters that EliminarCaracteresEnIndeseables removes.
std::string NombreDeArchivoDeParticion(const std::string& caption, const std::string& grupo);

// The files one run has written. Two groups whose names clean to the same name keep a file
// each: a name already written gets "_2", "_3"... before its extension.
class ArchivosDeParticion {
 public:
  void Olvidar() { escritos_.clear(); }
  // The path of the name in the folder, made unique within the run. Raises ErrorCorvana when
  // the path would not lie in the folder itself.
  std::string Ruta(const std::string& carpeta, const std::string& nombre,
                   const std::string& extension);

 private:
  std::set<std::string> escritos_;
};

// Writes every group that IdentificarGruposDeParticion left in the operator, in order, as the
// chosen kind, under a progress window; the file kinds end with "Final de exportación". A file
// that cannot be written raises ErrorCorvana; the groups written before stay written.
void EscribirParticiones(TOperGen& operador, const TOpcionesParticion& opciones,
                         ArchivosDeParticion& archivos);

}  // namespace corvana
