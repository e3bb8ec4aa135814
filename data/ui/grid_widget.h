// The data window's grid control: a fixed header row and column, a normalised selection
// rectangle, an editing option, an in-place editor, and every cell painted by the bound
// table's draw handler. Only the cells in view are painted and nothing is stored per row, so
// a table of a million rows scrolls as fast as a small one.
#pragma once

#include <QtWidgets/QAbstractScrollArea>
#include <vector>

#include "data/table/cell_painting.h"
#include "data/table/grid_display.h"

class QLineEdit;

namespace corvana {

class ControlDeGrillaQt final : public QAbstractScrollArea, public GridDisplay {
  Q_OBJECT

 public:
  explicit ControlDeGrillaQt(QWidget* padre = nullptr);
  ~ControlDeGrillaQt() override;

  int ColCount() const override { return colCount_; }
  void SetColCount(int n) override;
  int RowCount() const override { return rowCount_; }
  void SetRowCount(int n) override;
  int FixedCols() const override { return 1; }
  int FixedRows() const override { return 1; }

  TGridRect Selection() const override { return seleccion_; }
  void SetSelection(const TGridRect& seleccion) override;
  int Col() const override { return col_; }
  // Setting the current cell to itself changes nothing, the selection included.
  void SetCol(int columna) override {
    if (columna != col_) MoverCursor(columna, row_, true);
  }
  int Row() const override { return row_; }
  void SetRow(int fila) override {
    if (fila != row_) MoverCursor(col_, fila, true);
  }
  int TopRow() const override { return topRow_; }
  void SetTopRow(int fila) override;
  int LeftCol() const override { return leftCol_; }
  void SetLeftCol(int columna) override;
  int VisibleRowCount() const override;
  int VisibleColCount() const override;
  TGridCoord MouseToCell(int x, int y) const override;

  int ColWidths(int columna) const override;
  void SetColWidths(int columna, int ancho) override;
  int DefaultRowHeight() const override { return altoDeFila_; }
  void SetDefaultRowHeight(int alto) override;
  QFont Font() const override { return font(); }
  void SetFont(const QFont& fuente) override;
  int PixelesPorPulgada() const override { return logicalDpiX(); }
  unsigned Options() const override { return opciones_; }
  void SetOptions(unsigned opciones) override { opciones_ = opciones; }
  int Tag() const override { return tag_; }
  void SetTag(int tag) override { tag_ = tag; }

  bool TieneEditor() const override { return editor_ != nullptr; }
  std::string TextoDelEditor() const override;
  void FijarTextoDelEditor(const std::string& texto) override;
  bool EditorMode() const override { return editando_; }
  void SetEditorMode(bool editar) override;
  void CursorDeMoverColumna(bool moviendo) override;

  void Hide() override { hide(); }
  void Show() override { show(); }
  void Repaint() override;
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool habilitada) override { setEnabled(habilitada); }

  void DeleteColumn(int columna) override;
  void DeleteRow(int fila) override;

  void AsociarEventos(TGrilla& tabla) override { tabla_ = &tabla; }
  void EliminarEventos() override { tabla_ = nullptr; }
  void PintarDueno() override;
  void ActualizarMenuDelDueno() override;
  std::optional<QRect> VentanaDelDueno() const override;
  void FijarTamanioDeVentanaDelDueno(int ancho, int alto) override;
  void FijarPosicionDeVentanaDelDueno(int izquierda, int arriba) override;

  // The in-place editor, once the grid has opened it.
  QLineEdit* Editor() const { return editor_; }
  // Paints the cells in view onto a device of the viewport's size.
  void PintarCeldas(QPainter& pintor, QSize area) const;
  // The colours the grid starts a cell with, from the widget's palette.
  ColoresDeGrilla ColoresBase() const;

 signals:
  // The window holding the grid should run its paint handler (its status bar follows).
  void pintarDuenoPedido();
  // The window holding the grid should bring its grid menu up to date.
  void menuDelDuenoPedido();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  // Makes (columna, fila) the current cell: the table's select-cell handler first, then the
  // cell is scrolled into view; `colapsar` makes it the whole selection.
  void MoverCursor(int columna, int fila, bool colapsar);
  // The grid's own handling of a key the table's handler left to it.
  void ManejoPropio(int tecla, unsigned shift, const QString& texto);
  void AbrirEditor(const QString* textoTipeado);
  void UbicarEditor();
  void AlPasarElFoco(QWidget* antes, QWidget* ahora);
  bool EsParteDeLaGrilla(const QWidget* w) const;
  // Scroll bars from the counts and the first visible row and column.
  void SincronizarBarras();
  int FilasPorPagina() const;
  int MaximaFilaSuperior() const;
  int MaximaColumnaIzquierda() const;
  void AsegurarVisible(int columna, int fila);
  // The column whose right border lies under x in the header row, or -1.
  int BordeDeColumna(int x) const;
  // A mouse press, `doble` the ssDouble bit of the second press of a double click.
  void Presion(QMouseEvent* e, unsigned doble);
  // The key handling shared by the grid and its editor: true when the key was used up.
  bool TeclaAbajo(QKeyEvent* e, bool desdeElEditor);
  void TeclaArriba(QKeyEvent* e);

  TGrilla* tabla_ = nullptr;
  int colCount_ = 5;
  int rowCount_ = 5;
  std::vector<int> anchos_;
  int altoDeFila_ = 24;
  unsigned opciones_ = 0;
  int tag_ = 0;
  TGridRect seleccion_{1, 1, 1, 1};
  int col_ = 1;
  int row_ = 1;
  int topRow_ = 1;
  int leftCol_ = 1;
  QLineEdit* editor_ = nullptr;
  bool editando_ = false;
  bool sincronizando_ = false;
  // Mouse work of the grid itself: sizing a column, extending a selection of cells.
  int columnaRedimensionada_ = -1;
  int origenDeRedimension_ = 0;
  int anchoInicial_ = 0;
  bool seleccionando_ = false;
  TGridCoord ancla_{1, 1};
};

}  // namespace corvana
