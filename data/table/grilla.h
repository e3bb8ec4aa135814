// The in-memory data table behind one data window: typed columns whose cells are held as
// text, an active flag and an optional colour per row, a description, and the settings saved
// with the table. The table does not own its grid: its size is the size of the bound grid
// less the header row and column, so the grid is the one record of how big the table is.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/constants.h"
#include "core/formula/calculation_item.h"
#include "core/services/globals.h"
#include "data/table/cell_address.h"
#include "data/table/cell_painting.h"
#include "data/table/column_array.h"
#include "data/table/grid_display.h"
#include "data/table/selection_summary.h"

class QAction;

namespace corvana {

class SelectorDeVariables;  // data/analysis_services.h
class TUndoBuffer;          // data/table/undo.h
class TUndoBufferList;
class TVectorEntero;  // core/numeric/integer_vector.h
struct TSortInfo;     // data/table/sort_key.h

class TGrilla {
 public:
  TGrilla();
  // Closes the table under the progress window, one column at a time.
  ~TGrilla();
  TGrilla(const TGrilla&) = delete;
  TGrilla& operator=(const TGrilla&) = delete;

  // Sets the documented defaults: 2 data columns by 1 data row in the grid, no column
  // objects yet (the data window creates them), the row-flag list holding "*".
  void Inicializar();

  // --- Size and lookup. Columns are 1..LeerNroCampos, rows 1..LeerNroRegistros.
  int LeerNroCampos() const;
  void GrabarNroCampos(int n);  // ignored for n <= 0
  int LeerNroRegistros() const;
  void GrabarNroRegistros(int n);  // ignored for n <= 0
  int numerodecolumnasenlagrilla() const;
  int numerodefilasenlagrilla() const;
  int GetColCount() const;
  TColumnaGrilla* LeerColumnas(int j) const;
  TGrilla* getgrilla() { return this; }
  // Mode 1: the first column 0..count whose internal name equals the text, upper-casing a to z
  // only (column 0 is "C0"), else -1. Mode 2: the column whose label equals the text ignoring
  // case, else 0 for exactly the text "Caso", else -1. Any other mode: 0.
  int IndiceDe(const std::string& texto, int modo) const;
  std::string LeerNombre(int j) const;
  void GrabarNombre(int j, const std::string& texto);
  // The first free internal name (mode 1, "C1", "C2", ...) or label (mode 2).
  std::string UltimaCol(int modo) const;
  int numeracionvisible(int j) const;

  // --- Labels, descriptions and formulas.
  std::string LeerEtiqueta(int j) const;
  // Trims, prefixes "C" to a leading & + , - _, cuts to LongMaxNombreDeColumnas and makes the
  // label unique among the other columns by an appended counter. An empty text changes
  // nothing.
  void GrabarEtiqueta(int j, const std::string& texto);
  // The label as a dBase field name wants it.
  std::string LeerEtiquetaDBF(int j) const;
  std::string leerDescripcion(int j) const;
  void GragarDescripcion(int j, const std::string& texto);
  std::string GetFormula(int j) const;
  void SetFormula(int j, const std::string& formula);
  // Renames and describes the visible columns of the selection, one dialog after another
  // (the installed label dialog), until the last one or a Cancel.
  void EditarEtiquetas();
  // Puts the label, kind and description of every visible column on the clipboard as
  // tab-separated lines.
  void CopiarNombreyDescripciondeVariables();

  // --- Attributes; reads outside the table give neutral values.
  TAlignment LeerAlineacion(int j) const;
  void GrabarAlineacion(int j, TAlignment a);
  int LeerDecimales(int j) const;
  void GrabarDecimales(int j, int n);
  std::string LeerValorPerdido(int j) const;
  void GrabarValorPerdido(int j, const std::string& texto);
  bool LeerProteccion(int j) const;
  void GrabarProteccion(int j, bool protegida);
  bool getvisible(int i) const;
  // Hiding stores width -1; showing gives the grid the stored width back.
  void SetVisible(int i, bool visible);
  int getAnchoColumna(int i) const;
  void SetAnchoColumna(int i, int ancho);

  // --- Colours; i is the row, j the column.
  TColor getcolor(int i, int j) const;
  void Setcolor(int i, int j, TColor c);
  TColor GetColorFila(int i) const;
  void SetColorFila(int i, TColor c);

  // --- Row flags.
  // Rows beyond the flag list count as active. Inline: partitions and categorisations ask it
  // of every row of a large table.
  bool GetFilaSeleccionada(int i) const {
    if (i < 0 || i >= FFilaSeleccionada.Count()) return true;
    const std::string_view bandera = FFilaSeleccionada.Strings(i);
    return bandera.size() == 1 && bandera[0] == 'T';
  }
  void SetFilaSeleccionada(int i, bool activa);
  void Setcasosdesactivados(int n) { Fcasosdesactivados = n; }

  // --- Flags and settings.
  void SetEditada(bool editada);
  void SetReEditada(bool v) { FReEditada = v; }
  void Setentradadigitada(bool v) { FEntradaDigitada = v; }
  void SetColumnasReDimensionadas(bool v) { FColumnasReDimensionadas = v; }
  void SetNoampliable(bool v) { FNoampliable = v; }
  void SetSeleccionCol(bool v) { FSeleccionCol = v; }
  void Setextensionpordefecto(const std::string& v) { Fextensionpordefecto = v; }
  void setUndoable(bool v) { FUndo = v; }
  void SetBarraHerramientasVisible(bool visible);
  void Setmostrarnumerodecolumna(bool mostrar);

  // --- Fonts.
  void SetFont(const QFont& fuente) { FFont = fuente; }
  void setfontname(const std::string& nombre);
  // Also sets the grid's default row height to the size x 1.75, halves to even.
  void setfontsize(int puntos);
  void setfontstyle(unsigned estilo);  // EstiloDeFuente bits
  std::string getfontname() const;
  int getfontsize() const;
  unsigned getfontstyle() const;
  void AgrandarLetras();  // up to 36
  void AchicarLetras();   // down to 4
  void ActualizarFontsDelDisplay();
  void SetDisplayDefaultRowHeight(int alto);

  // --- Grid binding.
  void SetDisplay(GridDisplay* grilla);
  void AsociarEventosAlDisplay();
  void EliminarEventosDelDisplay();
  void hide();
  void show();
  void Repaint();
  bool GetEnabled() const;
  void SetEnabled(bool habilitada);
  TGridRect getSelection() const;
  void Setselection(const TGridRect& seleccion);
  int getCol() const;
  void setCol(int columna);
  int getRow() const;
  void setRow(int fila);
  int GetTopRow() const;
  void SetTopRow(int fila);
  int GetLeftCol() const;
  void SetLeftCol(int columna);
  int GetColWidths(int columna) const;
  void SetColWidths(int columna, int ancho);
  // Clear the cut marking, then delete the grid's column or row.
  void DeleteColumn(int j);
  void DeleteRow(int i);
  // Lets the data window refresh its status bar (and its selectors after column changes).
  void actualizarbarraestado();

  // --- Cell values. Cells are held as text; the column's type decides how a text is taken
  // when written, how it is shown and what number it stands for.
  // The text shown for the cell: the row number in column 0, the label (or the visible
  // column number) in row 0, and never a stray text left in a numeric column.
  std::string LeerCelda(Row i, Col j) const;
  // The number the cell stands for: the value, a category's code, a date's day number, or
  // MissingValue for an empty or unusable cell. An accepted date text that still does not
  // convert raises ErrorDeConversion.
  double LeerValor(Row i, Col j) const;
  // The numbers of the cells of column j in the given rows, each as LeerValor reads it, into
  // valores (at least one per row): the column is looked up once for the whole list.
  void LeerValores(Col j, std::span<const int> filas, std::span<double> valores) const;
  // Writes the cell: as typed by the user while FEntradaDigitada is set (trimmed, repaired,
  // fitted to the type, the column widened), otherwise as written by code.
  void GrabarCelda(Row i, Col j, const std::string& texto);
  // The write of code (results, readers, paste): a non-number turns a numeric column
  // categorical instead of being lost.
  void grabarceldadirecta(Row i, Col j, std::string_view texto);
  // The same on column j already looked up, with row i inside it: the readers that write
  // many cells look their columns up once and hand each text over, which the cell copies
  // straight from the view unless the column's type changes it.
  void GrabarCeldaEnColumna(TColumnaGrilla& c, int i, int j, std::string_view texto);
  // Many cells of column j written by code, in the order given: row filas[k] takes
  // textos[k] exactly as grabarceldadirecta would take it, one cell after the other (undo
  // record, notification, type rules). The column is looked up and the table marked edited
  // once, and a text that recurs while the column's type stays is taken as it was taken the
  // first time instead of being read again: what the writers of a whole column of
  // categories need. The texts must stay as they are during the call, so none may lie in
  // column j itself.
  void GrabarCeldas(Col j, std::span<const int> filas, std::span<const std::string_view> textos);
  // Numbers written by code into column j: row filas[k] takes valores[k] in the general
  // format, a missing value an empty cell, as grabarceldadirecta takes those texts. A real
  // column of a table that records no undo step and tells no one of its writes takes the
  // texts straight into its store when every value writes as a number that reads back: the
  // cell write would only read each text again to keep the column's type.
  void GrabarNumeros(Col j, std::span<const int> filas, std::span<const double> valores);
  // Column 0 reads as tdReal.
  TTipoDato LeerTipoDato(int j) const;
  // Sets the type with the decimals and alignment that go with it.
  void GrabarTipoDato(int j, TTipoDato t);
  // Converts the column's cells to the type, as one undo step. modo says how categories
  // become numbers: 0 codes from 0, 1 codes from 1, 2 texts that are numbers kept.
  void CambiarTipoDatoA(int j, TTipoDato t, int modo);
  // Types every undefined column from its first non-empty cell.
  void Identificartiposdedatos();
  // The sorted categories of column j, rebuilt first when stale.
  const ListaDeCategorias& LeerCategorias(int j) const;
  // Replaces the cached list; the cache is marked stale, so the cells decide again.
  void GrabarCategorias(int j, const std::vector<std::string>& lista);
  // The values of row i in the given columns; MissingValue where a cell holds no number.
  void asignarvaloresArtFormulaN(Row i, std::span<const int> columnas,
                                 std::span<double> valores) const;
  // The same as formula items: texts for categorical columns, numbers for the others;
  // undefined columns leave their item alone.
  void asignarvaloresArtFormula(Row i, std::span<const int> columnas,
                                std::span<formula::ItemDeCalculo> items) const;
  // Writes the open in-place editor's text into the cell being edited.
  void actualizarultimaceldaeditada();

  // --- Display texts and column widths.
  // The cell's display text: numbers with the column's decimals, dates in the short date
  // form; with alinear, blanks in front so that it looks aligned in the column's width.
  std::string FormatearCelda(Row i, Col j, bool alinear) const;
  // The text with leading blanks (at most 107) so that it looks right-aligned or centred in
  // a column `ancho` pixels wide; left alignment leaves it alone.
  std::string AlinearString(const std::string& texto, TAlignment alineacion, int ancho) const;
  // Fits one column's width to its label and contents (sampled in long columns).
  void AjustarAnchoColumna(int j);
  // Fits every column's width, then the data window.
  void AjustarAnchoColumnas();
  // Fits the data window's size to the columns, within the main window.
  void AjustarAnchoVentana();

  // --- Undo steps.
  // Opens a step and switches recording on, unless the working selection (seleccionceldas)
  // covers more than limiteundo cells: then recording is switched off and no step opened.
  void beginundo();
  // Switches recording off; the step stays on the stack.
  void EndUndo();
  // Snapshot of the grid selection: a step holding every cell of the selection in a visible
  // column, unless it covers limiteundo cells or more. FSeleccionInicial := the selection.
  bool CopyToUndoBuffer();
  // Undoes the newest step, then repaints the grid.
  void Undo();
  // Undoes the newest step without the repaint.
  void PasteFromUndoBuffer();
  // The table has a step and the cell lies inside the rectangle.
  bool CeldaEnUndoBuffer(const TGridRect& rectangulo, int fila, int columna) const;

  // --- The grid selection's summary, fills and key sort.
  // The statistics of the selected cells that the status line shows.
  TSummaryGrilla resumenseleccion() const;
  // Each empty selected cell takes the nearest text above it in the selection; one undo step.
  void RellenarCeldasHaciaAbajo();
  // Numbers the selected cells 1, 2, ... down each column, running on across the columns,
  // and types the columns tdEntero; one undo step.
  void RellenarConSecuencia();
  // Sorts the rows (from row 0 with incluirEncabezado) by the keys in order, stably.
  void SortGridByCols(std::span<const TSortInfo> claves, bool incluirEncabezado);

  // --- Column operations.
  // Deletes column j, recording it in the open undo step; the data window then resets its
  // variable selectors (the grid's tag 1 tells it so).
  void EliminarColumna(int j);
  // Moves a column object within the list; both numbers in 1..count, else nothing. The grid's
  // widths stay, and the table is not marked edited.
  void MoverColumna(int desde, int hasta);
  // Sorts the columns first..last by label, code unit by code unit; not an edit.
  void OrdenarColumnas(int primera, int ultima);

  // --- Row operations. Every column keeps rows + 1 items, the flag list too.
  void AgregarUnaFila();
  void AgregarFilas(int n);  // nothing for n <= 0
  // An empty active row at pos; the later rows move down with their colours.
  void Insertarunafila(int pos);
  // n empty rows at row (nothing for row <= 0), then the grid selects the row.
  void InsertarFila(int row, int n);
  // Deletes row i with its flag and colours; not recorded, not an edit.
  void EliminarFilaNumero(int i);
  // Deletes n rows from first on (never from a table of fewer than 2 rows), recording them
  // in the open undo step, and leaves the grid at a defined place.
  void EliminarFila(int primera, int n);
  // Deletes the rows of the grid selection as one undo step.
  void eliminarfilasSeleccionadas();
  // Deletes every inactive row; not recorded for undo.
  void eliminarFilasDesactivadas();
  // Exchanges two rows: cells with their colours, flags and row colours.
  void IntercambiarFila(int a, int b);

  // --- Column creation.
  // Appends column "C"+j labelled "Columna"+j, untyped; callers pass j = columns + 1.
  void AsignarColumna(int j);
  // Like AsignarColumna, with the cell texts of column i.
  void AsignarColumnaCopiando(int j, int i);
  // A new last column of the given type, named and labelled by UltimaCol.
  void AgregarColumna(TTipoDato tipo);
  // A new column j of the given type; the later columns move one place right.
  void InsertarColumna(int j, TTipoDato tipo);

  // --- The table file (data/formats/cdb2_*.cpp).
  // Writes the table, replacing the file atomically; on success the table takes the name
  // and is no longer edited. False when the file could not be written (the old one stays).
  bool GuardarComoTablaCDB2(const std::string& nombre);
  // Reads the file into this freshly initialised table: 1 read, 3 failed (a damaged file,
  // whose fault FMotivoDeLectura then says: "línea 40: 'x' is not a valid integer value").
  // A file that cannot be opened raises ErrorCorvana.
  int leertablaCDB2DesdeUnArchivo(const std::string& nombre);
  std::string FMotivoDeLectura;
  // Writes the table as text with the options of the separator dialog (text_table_writer.h);
  // false when the dialog was cancelled. A non-empty separator skips the dialog and writes
  // with its initial options and that separator.
  bool GuardarComoTablaTXT(const std::string& NombreDeLaTabla);
  bool GuardarComoTablaTXT(const std::string& NombreDeLaTabla, const std::string& separador);
  // The rows (every active row when none) and columns (every column when none), in the
  // lists' order, as the tab-separated UTF-8 file R reads as a data frame: R-safe labels
  // first, NA for an empty cell, a date as its whole day number. Hidden columns are left
  // out; an empty column list writes nothing (data/formats/r_text_export.cpp).
  void ExportarComoTextoParaR(const std::string& NombreDeLaTabla,
                              const TVectorEntero* FilasAExportar,
                              const TVectorEntero* ColumnasAExportar) const;
  // Fills columns from a text file whose first line names them (data/formats/
  // r_result_table_reader.cpp): from column offset + 1 on, or, with reemplazar, matched by
  // label. Labels items are "label;decimals"; classes are R class names. A header line of
  // more than MaximoDeCampos fields raises ErrorCorvana.
  void LeerTablaCSV(const std::string& archivo, const ConjuntoDeCaracteres& separadores,
                    int lineasASaltar, int filasEsperadas, int desplazamiento,
                    const std::vector<std::string>* etiquetas, const TVectorEntero* filas,
                    const std::vector<std::string>* clases, bool reemplazar);

  // --- Printing (data/window/table_printing.cpp).
  // Shows the print dialog, with the selected block offered as the range, and prints the
  // table (or the block) in pages: title, column names, case numbers, cells in their colours.
  void Print() const;

  // --- Grid events (data/table/grid_*.cpp): the handlers the grid control calls once they
  // are attached (AsociarEventosAlDisplay). Key codes are virtual keys (virtual_keys.h);
  // shift holds EstadoShift bits, mouse points are pixels of the grid.
  enum class BotonDeRaton { Izquierdo, Derecho, Medio };
  // The brush, font and text of one cell, painted in a cell `ancho` pixels wide.
  PinturaDeCelda GrillaDrawCell(int columna, int fila, unsigned estado, int ancho,
                                const ColoresDeGrilla& base) const;
  void GrillaDisplay0Click();
  void GrillaDisplay0DblClick();
  // The text the in-place editor opens with.
  std::string GrillaDisplay0GetEditText(int columna, int fila);
  // Run before the current cell moves to (columna, fila); the move is always allowed.
  void GrillaDisplay0SelectCell(int columna, int fila);
  // A handler may set the key to 0: the grid has nothing left to do with it.
  void GrillaDisplay0KeyDown(int& tecla, unsigned shift);
  void GrillaDisplay0KeyUp(int& tecla, unsigned shift);
  void GrillaDisplay0MouseDown(BotonDeRaton boton, unsigned shift, int x, int y);
  void GrillaDisplay0MouseMove(unsigned shift, int x, int y);
  void GrillaDisplay0MouseUp(BotonDeRaton boton, unsigned shift, int x, int y);
  void GrillaDisplayMouseWheelDown(unsigned shift);
  void GrillaDisplayMouseWheelUp(unsigned shift);
  // The focus left the grid.
  void GrillaDisplay0Exit();
  // Extends a whole-column or whole-row drag selection to (a, b), scrolling while the
  // pointer rests on the edge of the view.
  void SeleccionRegionGrilla(int a, int b);
  // Empties the selected cells as one undo step.
  void ClearSelection();
  void SelectAll();

  // --- Cut marking and the pending copy (data/table/clipboard*.cpp).
  // No cells are marked for cutting any more.
  void inicializarseleccionparacortar();
  bool CeldaSeleccionadaParaCortar(int fila, int columna) const;
  // The pending internal copy refers to cell positions: forget it when it is this table's,
  // and empty the system clipboard.
  void LimpiarClipboard();
  // Records the grid selection as the pending copy; clears the cut marking.
  void CopyToClipboard();
  // The hand-over of this table's recorded copy (clipboard.h).
  void copytoclipboarbuffer(bool precisionCompleta = false);
  // Marks the grid selection for cutting and leaves nothing selected.
  void MarcarParaCortar();
  // Pastes the pending copy, or else the system clipboard's text, at the grid selection, as
  // one undo step.
  void PasteFromClipboard();
  // Completes a pending cut after the paste that wrote `escrita` in this table as `paso`.
  void ClearRegionMarcadaParaCortar(TUndoBuffer* paso, const TGridRect& escrita);
  // The grid selection touches the cut marking, which is then cleared.
  bool SeleccionIntersecaConSeleccionParaCortar();

  // --- Fields, in the order the table's other operations share them.
  QAction* SaveButton = nullptr;
  bool FColumnasReDimensionadas = false;
  bool FEntradaDigitada = false;
  int TopRowCuandoMarqueParaCortar = -1;
  int LeftColCuandoMarqueParaCortar = -1;
  bool Fmostrarnumerodecolumna = false;
  int Fcasosdesactivados = 0;
  // Called by every cell write, before the new text is stored: row, column, old, new.
  std::function<void(int, int, const std::string&, const std::string&)> FOnActualizar;
  std::unique_ptr<TArregloDeColumnas> FListaCols;  // created by Inicializar
  TColor clFilaColumaSeleccionada = 0xFFE6C8;
  TColor clFilaOmitida = 0xC8C8F0;
  TColor clSeleccionParaCortar = 0xF5F5F5;
  bool FEditada = false;
  bool FCeldaEditada = false;
  bool FSeleccionFila = false;
  bool FSeleccionCol = false;
  std::string FDeshacerValor;
  // What the last typed entry has to tell the user: the text a numeric column could not
  // take as a number; empty when the entry was taken. The status line shows it.
  std::string FAvisoDeEntrada;
  TGridRect FSeleccionInicial;
  TGridRect FSeleccionParaCortar;
  bool FUndo = false;
  std::string FNombreTabla;
  std::string FFileName;
  bool FNoampliable = false;
  std::string Fextensionpordefecto;
  bool FBarraHerramientasVisible = true;
  int FDisplayDefaultRowHeight = 0;
  GridDisplay* FDisplay = nullptr;
  QFont FFont;
  int FColumnasVisibles = 0;
  bool FReEditada = false;
  std::vector<std::string> listaModelosNolineales;
  QImage logo;
  int FilaEncontrada = -1;
  int ColEncontrada = -1;
  SelectorDeVariables* MiPSelvar = nullptr;
  SelectorDeVariables* MiGSelvar = nullptr;
  SelectorDeVariables* MiDSelvar = nullptr;
  QAction* MiLastMenu = nullptr;
  int FROW = 1;
  int FCOL = 1;
  int columna = 0;
  int fila = 0;
  int ColumnaAMover = 0;
  int NuevaPos = 0;
  int AnchodeCompEnVentanaDisplay = 0;
  bool ContraerFormularioDisplay = true;
  int ColumnaActual = 0;
  int FilaActual = 0;
  TGridRect seleccionceldas;
  bool StopingLoop = false;
  bool MueveCol = false;
  int DataDescription_top = 0;
  int DataDescription_left = 0;
  int DataDescription_width = 0;
  int DataDescription_height = 0;
  bool copiarnombres = false;
  int LongMaxNombreDeColumnas = 35;
  std::unique_ptr<TUndoBufferList> UndobufferList;  // created by Inicializar
  std::string Description;
  // Item 0 holds "*", item i "T" for an active row i and "F" for an inactive one; each item
  // carries its row's colour record, so the colour moves with the row.
  ListaDeTextos<TAtributoFila, TextoCompacto> FFilaSeleccionada;

 private:
  // A column of this table with default attributes and its header slot, not yet listed.
  std::unique_ptr<TColumnaGrilla> NuevaColumna(const std::string& nombre,
                                               const std::string& etiqueta, TTipoDato tipo);
  // One empty item per row of the table.
  void AgregarFilasVacias(TColumnaGrilla& columna) const;
  // Appends the column to the list and widens the grid to hold it.
  void AgregarAlFinal(std::unique_ptr<TColumnaGrilla> columna);
  int AnchoDeEtiqueta(const std::string& etiqueta) const;
  // Records cell (i, j) in the open undo step before its text or colour changes.
  void AgregarCeldaAlDeshacer(int i, int j);
  // The step that deletions are recorded in: the newest one while recording is on.
  TUndoBuffer* PasoAbierto() const;
  // Clears the grid's editing option.
  void SalirDelModoDeEdicion();
  // The in-place editor is open: its text is the user's typing, which a commit writes.
  bool EditandoCelda() const;
  // Closes the in-place editor, keeping its text.
  void CerrarEditor();
  // Commits the open editor's text into the current cell, closes it and clears the editing
  // option: what Tab, the arrows and Enter do first.
  void GrabarEditorYSalir();
  // The nearest visible column beside c in the direction (+1 or -1), or c when none.
  int ColumnaVisibleVecina(int c, int paso) const;
  // Removes n rows from i on from the flags, the columns and the grid, in one shift each;
  // or, with a flag per row (item 0 included), keeps the flagged rows.
  void EliminarTramoDeFilas(int i, int n);
  void ConservarFilas(const std::vector<bool>& conservar);
  // A table left with no row gets one empty active row: the grid and every caller address
  // row 1.
  void ConservarUnaFila();
  // Stores a cell's new text as every cell write does: undo record, notification, store.
  void ReemplazarCelda(TColumnaGrilla& c, int i, int j, std::string_view texto);
  // Pixel width of a text in the grid canvas's font, which is the table font.
  int AnchoEnLienzo(const std::string& texto) const;
};

// The active table: the table of the most recently activated data window; none when no
// data window is open. The data window sets and clears it.
inline TGrilla* lastdata = nullptr;

}  // namespace corvana
