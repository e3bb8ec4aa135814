// TablaDeVentana: a data window's table with everything about it that needs no widget: its
// file name and type, reading it by type, saving it, the close question, activation as the
// active table and the status line's contents. The data window (data/ui/data_window.h)
// owns one and shows what it decides.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/table/grilla.h"
#include "data/window/status_line.h"
#include "data/window/table_types.h"

namespace corvana {

class GridDisplay;

class TablaDeVentana {
 public:
  // Creates the table with its analysis selector, binds it to the grid and initialises it,
  // with no file name and type CDBtable.
  explicit TablaDeVentana(GridDisplay& grilla);
  // Releases the table's selectors, then frees the table.
  ~TablaDeVentana();
  TablaDeVentana(const TablaDeVentana&) = delete;
  TablaDeVentana& operator=(const TablaDeVentana&) = delete;

  TGrilla& Tabla() { return *LaTabla; }
  const TGrilla& Tabla() const { return *LaTabla; }

  // --- Names. The caption is the table name.
  void SetFileName(const std::string& nombre);
  std::string GetFileName() const { return LaTabla->FFileName; }
  std::string GetNombreTabla() const { return LaTabla->FNombreTabla; }
  const std::string& Caption() const { return caption_; }
  // A caption of its own, as for a table filled in memory.
  void FijarCaption(const std::string& caption);
  void setextensionpordefecto(const std::string& e) { LaTabla->Setextensionpordefecto(e); }
  std::string getExtensionpordefecto() const { return LaTabla->Fextensionpordefecto; }

  // --- Reading: 1 opened, 2 cancelled, 3 failed. The grid's handlers stay detached unless
  // the table was read, so a half-read table is never drawn or edited.
  int AbrirTabla(const std::string& FileName);
  // What was wrong in the file the last failed AbrirTabla read, as its reader said it;
  // empty when the reader said nothing.
  const std::string& MotivoDelFallo() const { return motivo_; }
  int LeerTablaCDB2(const std::string& FileName);
  // Builds the table from the open text-import wizard's preview.
  void ImportarResultado();

  // --- Saving; true when saved.
  bool GuardarTabla();
  bool GuardarTablaComo();
  bool guardarTablaCDB2(const std::string& NombreDeLaTabla);
  bool GuardarTablaTXT(const std::string& NombreDeLaTabla);
  bool GuardarTablaXLS(const std::string& NombreDeLaTabla);

  void activareventos();
  void desactivareventos();
  void ResetearSelvar();

  // --- Life cycle.
  // The activation steps that need no widget: the calculator hidden when another table was
  // active, the active table, the main window's caption, Ctrl+R moved to the table's item.
  void Activar();
  // The close question and what follows it; true when the window may go. A text still open
  // in the cell editor is written into the table first, so that it counts as an edit. Ctrl
  // held down skips the question.
  bool FormClose(bool ctrlPulsado);

  // The status line of the moment; keeps the rows of the selection's minimum and maximum.
  BarraDeEstado CalcularBarra();

  std::unique_ptr<TGrilla> LaTabla;
  int FTipoTabla = CDBtable;
  int indiceminimo = -1;
  int indicemaximo = -1;

  // What the window does when the caption changes, when the status line is to be rebuilt,
  // when it is to be repainted, and how it comes forward; each may be empty.
  std::function<void(const std::string&)> alCambiarCaption;
  std::function<void()> alActualizarBarraEstado;
  std::function<void()> alRepintar;
  // Brings the table's window to the front.
  std::function<void()> alTraerAlFrente;

 private:
  bool Escribir(std::function<bool()> escritor);
  void ActualizarBarraEstado();
  void Repintar();

  std::string caption_;
  std::string motivo_;
};

// The window of a table, for code that holds only the table (the active one); none for a
// table without a window.
TablaDeVentana* VentanaDeTabla(const TGrilla* tabla);

// Names a table that code generated: its window's file name and caption, or the table's
// own names when it has no window.
void NombrarTabla(TGrilla& tabla, const std::string& nombre);

}  // namespace corvana
