// Where the readers and writers of the other table formats plug into the data window, each
// registered by the code that builds it. A type whose reader is not registered fails to
// open (3); an extension whose writer is not registered is not saved.
#pragma once

#include <functional>
#include <string>

#include "data/table/selection_summary.h"

namespace corvana {

class TGrilla;

// The preview grid (GrillaTexto) of the open text-import wizard: rows and columns counted
// with the fixed header row and the fixed row-mark column (a row marked "*" is left out).
class VistaPreviaDeTexto {
 public:
  virtual ~VistaPreviaDeTexto() = default;
  virtual int RowCount() const = 0;
  virtual int ColCount() const = 0;
  // Column k, row i; empty outside the grid.
  virtual std::string Celda(int k, int i) const = 0;
};

struct FormatosDeTabla {
  // Readers into the window's freshly initialised table: 1 read, 2 cancelled, 3 failed. The
  // text road shows the import wizard, whose modal result it returns.
  using Lector = std::function<int(TGrilla&, const std::string& archivo)>;
  Lector AbrirTablaTexto;   // ".TXT", ".DAT", ".CSV"
  Lector Leertablaxls;      // ".XLS", ".XLSX"
  Lector LeerTablaEpiInfo;  // ".REC"
  Lector LeerRDataSet;      // "name.r&package"
  Lector LeerTablaCDB;      // ".CDB", the version-1 tables: no reader is built for them
  // Exports, which leave the table bound to its file: false when the user cancelled or the
  // file could not be written.
  using Escritor = std::function<bool(TGrilla&, const std::string& archivo)>;
  Escritor GuardarTablaTXT;
  Escritor GuardarTablaXLS;
  // The summary of the grid's selection for the status line; without one the summary
  // panel stays empty.
  std::function<TSummaryGrilla(TGrilla&)> resumenseleccion;
};

FormatosDeTabla& FormatosRegistrados();

// The text-import wizard whose preview the result-text import reads; set by whoever shows
// the wizard, for as long as it stays open.
VistaPreviaDeTexto* ImporTexto();
void InstalarImporTexto(VistaPreviaDeTexto* asistente);

}  // namespace corvana
