// The grid control that shows a table. A table keeps its size in the grid bound to it (rows
// and columns less the fixed header row and column), so every table has one: the data
// window's grid on screen, or the headless grid when a table lives without a window.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QFont>
#include <optional>
#include <string>

#include "core/services/globals.h"

namespace corvana {

class TGrilla;

// A cell of the grid: column X, row Y; -1 for a point outside the cells.
struct TGridCoord {
  int X = -1;
  int Y = -1;
  bool operator==(const TGridCoord&) const = default;
};

// Option bits of the grid, in the grid's own order.
enum OpcionDeGrilla : unsigned {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goDrawFocusSelected = 1u << 5,
  goRowSizing = 1u << 6,
  goColSizing = 1u << 7,
  goRowMoving = 1u << 8,
  goColMoving = 1u << 9,
  goEditing = 1u << 10,
  goTabs = 1u << 11,
  goRowSelect = 1u << 12,
  goAlwaysShowEditor = 1u << 13,
  goThumbTracking = 1u << 14,
};

class GridDisplay {
 public:
  virtual ~GridDisplay() = default;

  // Counts include the fixed header row and column.
  virtual int ColCount() const = 0;
  virtual void SetColCount(int n) = 0;
  virtual int RowCount() const = 0;
  virtual void SetRowCount(int n) = 0;
  virtual int FixedCols() const = 0;
  virtual int FixedRows() const = 0;

  // The selected cells, kept with Left <= Right and Top <= Bottom.
  virtual TGridRect Selection() const = 0;
  virtual void SetSelection(const TGridRect& seleccion) = 0;
  // The current cell.
  virtual int Col() const = 0;
  virtual void SetCol(int columna) = 0;
  virtual int Row() const = 0;
  virtual void SetRow(int fila) = 0;
  // The first visible row and column below and beside the fixed ones.
  virtual int TopRow() const = 0;
  virtual void SetTopRow(int fila) = 0;
  virtual int LeftCol() const = 0;
  virtual void SetLeftCol(int columna) = 0;
  // How many scrolling rows and columns are wholly in view.
  virtual int VisibleRowCount() const = 0;
  virtual int VisibleColCount() const = 0;
  // The cell under a point of the grid (pixels from its top left corner).
  virtual TGridCoord MouseToCell(int x, int y) const = 0;

  // Pixel width of a column; -1 hides it.
  virtual int ColWidths(int columna) const = 0;
  virtual void SetColWidths(int columna, int ancho) = 0;
  virtual int DefaultRowHeight() const = 0;
  virtual void SetDefaultRowHeight(int alto) = 0;
  // The grid's font, which is also the font its canvas measures and draws with.
  virtual QFont Font() const = 0;
  virtual void SetFont(const QFont& fuente) = 0;
  // Pixels per inch of the grid's canvas, horizontally: what printing scales widths from.
  virtual int PixelesPorPulgada() const = 0;
  virtual unsigned Options() const = 0;
  virtual void SetOptions(unsigned opciones) = 0;
  virtual int Tag() const = 0;
  virtual void SetTag(int tag) = 0;

  // The in-place cell editor, which exists once the grid has opened it.
  virtual bool TieneEditor() const = 0;
  virtual std::string TextoDelEditor() const = 0;
  virtual void FijarTextoDelEditor(const std::string& texto) = 0;
  // Editing: the in-place editor is showing on the current cell. Opening it asks the table
  // for the text to start with; closing it keeps the editor and its text.
  virtual bool EditorMode() const = 0;
  virtual void SetEditorMode(bool editando) = 0;
  // The pointer shows that a column is being moved, or the default cursor again.
  virtual void CursorDeMoverColumna(bool moviendo) = 0;

  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void Repaint() = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool habilitada) = 0;

  // Remove one grid column or row; the later ones move up by one.
  virtual void DeleteColumn(int columna) = 0;
  virtual void DeleteRow(int fila) = 0;

  // Routes the grid's click, key, mouse, wheel, exit, edit-text, select-cell and draw-cell
  // events to the table's handlers, or stops routing them.
  virtual void AsociarEventos(TGrilla& tabla) = 0;
  virtual void EliminarEventos() = 0;
  // Runs the paint handler of the window that holds the grid, when it has one.
  virtual void PintarDueno() = 0;
  // Tells the window that holds the grid to bring its grid menu up to date (the menu's
  // on-popup handler), after the mouse changed what is selected.
  virtual void ActualizarMenuDelDueno() = 0;
  // The geometry of the window that holds the grid (the data window) within the main
  // window, which sizes it to its columns and which a table file restores; nothing when
  // the grid has no window (and then the setters do nothing).
  virtual std::optional<QRect> VentanaDelDueno() const = 0;
  virtual void FijarTamanioDeVentanaDelDueno(int ancho, int alto) = 0;
  virtual void FijarPosicionDeVentanaDelDueno(int izquierda, int arriba) = 0;
};

}  // namespace corvana
