// The grid of a table that has no window (analyses building result tables, tests): it keeps
// the counts, widths, selection and settings that a table reads back, and draws nothing.
// Tests stand in for a data window by deriving from it and handling the owner's paint.
#pragma once

#include <QtCore/QSize>
#include <optional>
#include <vector>

#include "data/table/grid_display.h"

namespace corvana {

class GrillaSinVentana : public GridDisplay {
 public:
  GrillaSinVentana();

  int ColCount() const override { return colCount_; }
  void SetColCount(int n) override;
  int RowCount() const override { return rowCount_; }
  void SetRowCount(int n) override { rowCount_ = n; }
  int FixedCols() const override { return 1; }
  int FixedRows() const override { return 1; }

  TGridRect Selection() const override { return seleccion_; }
  void SetSelection(const TGridRect& seleccion) override;
  int Col() const override { return col_; }
  void SetCol(int columna) override { col_ = columna; }
  int Row() const override { return row_; }
  void SetRow(int fila) override { row_ = fila; }
  int TopRow() const override { return topRow_; }
  void SetTopRow(int fila) override { topRow_ = fila; }
  int LeftCol() const override { return leftCol_; }
  void SetLeftCol(int columna) override { leftCol_ = columna; }
  int VisibleRowCount() const override;
  int VisibleColCount() const override;
  TGridCoord MouseToCell(int x, int y) const override;

  int ColWidths(int columna) const override;
  void SetColWidths(int columna, int ancho) override;
  int DefaultRowHeight() const override { return defaultRowHeight_; }
  void SetDefaultRowHeight(int alto) override { defaultRowHeight_ = alto; }
  QFont Font() const override { return fuente_; }
  void SetFont(const QFont& fuente) override { fuente_ = fuente; }
  int PixelesPorPulgada() const override { return pixelesPorPulgada; }
  unsigned Options() const override { return opciones_; }
  void SetOptions(unsigned opciones) override { opciones_ = opciones; }
  int Tag() const override { return tag_; }
  void SetTag(int tag) override { tag_ = tag; }

  bool TieneEditor() const override { return editor.has_value(); }
  std::string TextoDelEditor() const override { return editor.value_or(""); }
  void FijarTextoDelEditor(const std::string& texto) override;
  bool EditorMode() const override { return editando; }
  // Opening the editor creates it with the text the bound table gives for the current cell.
  void SetEditorMode(bool editar) override;
  void CursorDeMoverColumna(bool moviendo) override { cursorDeMover = moviendo; }

  void Hide() override { visible = false; }
  void Show() override { visible = true; }
  void Repaint() override { ++repintados; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool habilitada) override { enabled_ = habilitada; }

  void DeleteColumn(int columna) override;
  void DeleteRow(int fila) override;

  void AsociarEventos(TGrilla& tabla) override { eventosDe = &tabla; }
  void EliminarEventos() override { eventosDe = nullptr; }
  void PintarDueno() override { ++pinturasDelDueno; }
  void ActualizarMenuDelDueno() override { ++menusActualizados; }
  std::optional<QRect> VentanaDelDueno() const override { return ventana; }
  void FijarTamanioDeVentanaDelDueno(int ancho, int alto) override;
  void FijarPosicionDeVentanaDelDueno(int izquierda, int arriba) override;

  // The width a new column gets, as a string grid gives it.
  static constexpr int DefaultColWidth = 64;

  // State that has no effect without a window, kept so that callers can be checked.
  std::optional<std::string> editor;  // the in-place editor's text, once one is open
  TGrilla* eventosDe = nullptr;       // the table receiving the grid's events
  bool visible = true;
  int repintados = 0;
  int pinturasDelDueno = 0;
  int menusActualizados = 0;
  bool editando = false;
  bool cursorDeMover = false;
  // The pixel area the cells are laid out in, for the cell under a point and the rows and
  // columns in view.
  QSize area{640, 480};
  // A window to size, for callers that fit one; none by default.
  std::optional<QRect> ventana;
  // The canvas resolution of a screen at its usual setting.
  int pixelesPorPulgada = 96;

 private:
  int colCount_ = 5;
  int rowCount_ = 5;
  std::vector<int> anchos_;
  TGridRect seleccion_{1, 1, 1, 1};
  int col_ = 1;
  int row_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
  int defaultRowHeight_ = 24;
  QFont fuente_;
  unsigned opciones_ = 0;
  int tag_ = 0;
  bool enabled_ = true;
};

}  // namespace corvana
