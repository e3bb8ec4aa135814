#include "core/ui/qt_color.h"
#include "data/ui/grid_widget.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "core/ui/qt_text.h"
#include "data/table/grid_geometry.h"
#include "data/table/grilla.h"
#include "data/table/headless_grid.h"
#include "data/table/virtual_keys.h"
#include "data/ui/grid_keys.h"

namespace corvana {

namespace {

// How near a header border the pointer must be to size the column.
constexpr int kMargenDeBorde = 3;

TGrilla::BotonDeRaton BotonDe(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return TGrilla::BotonDeRaton::Derecho;
    case Qt::MiddleButton:
      return TGrilla::BotonDeRaton::Medio;
    default:
      return TGrilla::BotonDeRaton::Izquierdo;
  }
}

}  // namespace

ControlDeGrillaQt::ControlDeGrillaQt(QWidget* padre)
    : QAbstractScrollArea(padre),
      anchos_(static_cast<std::size_t>(colCount_), GrillaSinVentana::DefaultColWidth) {
  setObjectName(QStringLiteral("GrillaDisplay"));
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setFocusProxy(this);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (sincronizando_) return;
    topRow_ = v + 1;
    UbicarEditor();
    viewport()->update();
  });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (sincronizando_) return;
    leftCol_ = v + 1;
    UbicarEditor();
    viewport()->update();
  });
  connect(qApp, &QApplication::focusChanged, this, &ControlDeGrillaQt::AlPasarElFoco);
  // The keys of the in-place editor and a lone Alt go through the grid's handlers first.
  qApp->installEventFilter(this);
  SincronizarBarras();
}

ControlDeGrillaQt::~ControlDeGrillaQt() {
  // The widget's own destructor, which runs after this one, takes the focus away and so
  // announces a focus change: by then this grid is half destroyed and must not hear it.
  disconnect(qApp, &QApplication::focusChanged, this, &ControlDeGrillaQt::AlPasarElFoco);
  qApp->removeEventFilter(this);
}

// --- Counts, selection and the current cell ------------------------------------------------

void ControlDeGrillaQt::SetColCount(int n) {
  colCount_ = std::max(n, 1);
  anchos_.resize(static_cast<std::size_t>(colCount_), GrillaSinVentana::DefaultColWidth);
  col_ = std::clamp(col_, 1, std::max(colCount_ - 1, 1));
  leftCol_ = std::clamp(leftCol_, 1, std::max(colCount_ - 1, 1));
  SincronizarBarras();
  viewport()->update();
}

void ControlDeGrillaQt::SetRowCount(int n) {
  rowCount_ = std::max(n, 1);
  row_ = std::clamp(row_, 1, std::max(rowCount_ - 1, 1));
  topRow_ = std::clamp(topRow_, 1, MaximaFilaSuperior());
  SincronizarBarras();
  viewport()->update();
}

void ControlDeGrillaQt::SetSelection(const TGridRect& s) {
  seleccion_ = {std::min(s.Left, s.Right), std::min(s.Top, s.Bottom), std::max(s.Left, s.Right),
                std::max(s.Top, s.Bottom)};
  // As a string grid does: the first corner becomes the anchor and the second the current
  // cell, quietly (no cell change, no scrolling), so that selecting a whole column leaves
  // the view where it is.
  ancla_ = {s.Left, s.Top};
  col_ = std::clamp(s.Right, 1, std::max(colCount_ - 1, 1));
  row_ = std::clamp(s.Bottom, 1, std::max(rowCount_ - 1, 1));
  UbicarEditor();
  viewport()->update();
}

void ControlDeGrillaQt::MoverCursor(int columna, int fila, bool colapsar) {
  columna = std::clamp(columna, 1, std::max(colCount_ - 1, 1));
  fila = std::clamp(fila, 1, std::max(rowCount_ - 1, 1));
  const bool cambia = columna != col_ || fila != row_;
  if (cambia && tabla_) tabla_->GrillaDisplay0SelectCell(columna, fila);
  col_ = columna;
  row_ = fila;
  if (colapsar) {
    ancla_ = {columna, fila};
    seleccion_ = {columna, fila, columna, fila};
  }
  AsegurarVisible(columna, fila);
  UbicarEditor();
  viewport()->update();
  if (cambia && tabla_) tabla_->GrillaDisplay0Click();
}

void ControlDeGrillaQt::AsegurarVisible(int columna, int fila) {
  if (fila < topRow_)
    SetTopRow(fila);
  else if (fila > topRow_ + FilasPorPagina() - 1)
    SetTopRow(fila - FilasPorPagina() + 1);
  if (columna < leftCol_) {
    SetLeftCol(columna);
    return;
  }
  while (leftCol_ < columna && columna > leftCol_ + VisibleColCount() - 1) {
    const int antes = leftCol_;
    SetLeftCol(leftCol_ + 1);
    if (leftCol_ == antes) break;
  }
}

// --- Scrolling -----------------------------------------------------------------------------

int ControlDeGrillaQt::FilasPorPagina() const {
  const int libre = viewport()->height() - altoDeFila_ - geometria::LineaDeGrilla;
  return std::max(libre / (altoDeFila_ + geometria::LineaDeGrilla), 1);
}

int ControlDeGrillaQt::MaximaFilaSuperior() const {
  return std::max(rowCount_ - FilasPorPagina(), 1);
}

int ControlDeGrillaQt::MaximaColumnaIzquierda() const {
  // Walks back from the last column only as far as one view is wide.
  const int libre = viewport()->width() - geometria::Ancho(*this, 0) - geometria::LineaDeGrilla;
  int ocupado = 0;
  int k = colCount_ - 1;
  for (; k >= 1; --k) {
    const int w = ColWidths(k);
    if (w <= 0) continue;
    if (ocupado + w + geometria::LineaDeGrilla > libre) break;
    ocupado += w + geometria::LineaDeGrilla;
  }
  return std::clamp(k + 1, 1, std::max(colCount_ - 1, 1));
}

void ControlDeGrillaQt::SetTopRow(int fila) {
  topRow_ = std::clamp(fila, 1, MaximaFilaSuperior());
  SincronizarBarras();
  UbicarEditor();
  viewport()->update();
}

void ControlDeGrillaQt::SetLeftCol(int columna) {
  leftCol_ = std::clamp(columna, 1, MaximaColumnaIzquierda());
  SincronizarBarras();
  UbicarEditor();
  viewport()->update();
}

void ControlDeGrillaQt::SincronizarBarras() {
  sincronizando_ = true;
  QScrollBar* v = verticalScrollBar();
  v->setRange(0, MaximaFilaSuperior() - 1);
  v->setPageStep(FilasPorPagina());
  v->setValue(topRow_ - 1);
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, MaximaColumnaIzquierda() - 1);
  h->setPageStep(std::max(VisibleColCount(), 1));
  h->setValue(leftCol_ - 1);
  sincronizando_ = false;
}

void ControlDeGrillaQt::scrollContentsBy(int, int) { viewport()->update(); }

void ControlDeGrillaQt::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  topRow_ = std::clamp(topRow_, 1, MaximaFilaSuperior());
  SincronizarBarras();
  UbicarEditor();
}

int ControlDeGrillaQt::VisibleRowCount() const {
  return geometria::FilasVisibles(*this, viewport()->height());
}

int ControlDeGrillaQt::VisibleColCount() const {
  return geometria::ColumnasVisibles(*this, viewport()->width());
}

TGridCoord ControlDeGrillaQt::MouseToCell(int x, int y) const {
  return geometria::CeldaEnPunto(*this, x, y, viewport()->size());
}

// --- Sizes and font ------------------------------------------------------------------------

int ControlDeGrillaQt::ColWidths(int columna) const {
  if (columna < 0 || columna >= colCount_) return 0;
  return anchos_[static_cast<std::size_t>(columna)];
}

void ControlDeGrillaQt::SetColWidths(int columna, int ancho) {
  if (columna < 0 || columna >= colCount_) return;
  anchos_[static_cast<std::size_t>(columna)] = ancho;
  SincronizarBarras();
  UbicarEditor();
  viewport()->update();
}

void ControlDeGrillaQt::SetDefaultRowHeight(int alto) {
  altoDeFila_ = std::max(alto, 1);
  topRow_ = std::clamp(topRow_, 1, MaximaFilaSuperior());
  SincronizarBarras();
  UbicarEditor();
  viewport()->update();
}

void ControlDeGrillaQt::SetFont(const QFont& fuente) {
  setFont(fuente);
  if (editor_) editor_->setFont(fuente);
  viewport()->update();
}

void ControlDeGrillaQt::Repaint() { viewport()->update(); }

// --- The in-place editor -------------------------------------------------------------------

std::string ControlDeGrillaQt::TextoDelEditor() const {
  return editor_ ? Utf8DesdeQ(editor_->text()) : std::string();
}

void ControlDeGrillaQt::FijarTextoDelEditor(const std::string& texto) {
  if (editor_) editor_->setText(QDesdeUtf8(texto));
}

void ControlDeGrillaQt::SetEditorMode(bool editar) {
  if (editar)
    AbrirEditor(nullptr);
  else if (editando_) {
    editando_ = false;
    const bool teniaElFoco = editor_->hasFocus();
    editor_->hide();
    if (teniaElFoco) setFocus();
    viewport()->update();
  }
}

void ControlDeGrillaQt::AbrirEditor(const QString* textoTipeado) {
  if (!editor_) {
    editor_ = new QLineEdit(viewport());
    editor_->setObjectName(QStringLiteral("InPlaceEditor"));
    editor_->setFrame(false);
    editor_->setFont(font());
    editor_->hide();
  }
  if (!editando_) {
    const std::string inicial = tabla_ ? tabla_->GrillaDisplay0GetEditText(col_, row_) : "";
    editor_->setText(textoTipeado ? *textoTipeado : QDesdeUtf8(inicial));
    editando_ = true;
  } else if (textoTipeado) {
    editor_->setText(*textoTipeado);
  }
  UbicarEditor();
  editor_->show();
  editor_->setFocus();
  editor_->end(false);
}

void ControlDeGrillaQt::UbicarEditor() {
  if (!editor_ || !editando_) return;
  const QRect r = geometria::RectanguloDeCelda(*this, col_, row_, viewport()->size());
  if (r.isEmpty()) {
    editor_->move(-10000, -10000);  // scrolled out of view: keeps its text and focus
    return;
  }
  editor_->setGeometry(r);
}

void ControlDeGrillaQt::CursorDeMoverColumna(bool moviendo) {
  if (moviendo)
    viewport()->setCursor(Qt::SizeHorCursor);
  else
    viewport()->unsetCursor();
}

// --- Rows and columns ----------------------------------------------------------------------

void ControlDeGrillaQt::DeleteColumn(int columna) {
  if (columna < 0 || columna >= colCount_ || colCount_ <= 1) return;
  anchos_.erase(anchos_.begin() + columna);
  SetColCount(colCount_ - 1);
}

void ControlDeGrillaQt::DeleteRow(int fila) {
  if (fila >= 0 && fila < rowCount_) SetRowCount(rowCount_ - 1);
}

// --- The window holding the grid -----------------------------------------------------------

void ControlDeGrillaQt::PintarDueno() {
  if (QWidget* w = window(); w != this) w->update();
  emit pintarDuenoPedido();
}

void ControlDeGrillaQt::ActualizarMenuDelDueno() { emit menuDelDuenoPedido(); }

namespace {

// The data window: the document window in the main window's work area, or else the grid's
// own top-level window when the grid sits in one of its own.
QWidget* VentanaDe(const QWidget* grilla) {
  for (QWidget* w = grilla->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(w)) return w;
  QWidget* w = grilla->window();
  return w != grilla ? w : nullptr;
}

}  // namespace

std::optional<QRect> ControlDeGrillaQt::VentanaDelDueno() const {
  if (const QWidget* w = VentanaDe(this)) return w->geometry();
  return std::nullopt;
}

void ControlDeGrillaQt::FijarTamanioDeVentanaDelDueno(int ancho, int alto) {
  if (QWidget* w = VentanaDe(this)) w->resize(ancho, alto);
}

void ControlDeGrillaQt::FijarPosicionDeVentanaDelDueno(int izquierda, int arriba) {
  if (QWidget* w = VentanaDe(this)) w->move(izquierda, arriba);
}

// --- Painting ------------------------------------------------------------------------------

ColoresDeGrilla ControlDeGrillaQt::ColoresBase() const {
  const QPalette& p = palette();
  ColoresDeGrilla c;
  c.fondo = TColorDe(p.color(QPalette::Base));
  c.fijo = TColorDe(p.color(QPalette::Button));
  c.texto = TColorDe(p.color(QPalette::Text));
  c.resaltado = TColorDe(p.color(QPalette::Highlight));
  c.textoResaltado = TColorDe(p.color(QPalette::HighlightedText));
  return c;
}

void ControlDeGrillaQt::paintEvent(QPaintEvent*) {
  QPainter pintor(viewport());
  PintarCeldas(pintor, viewport()->size());
}

void ControlDeGrillaQt::PintarCeldas(QPainter& pintor, QSize area) const {
  const ColoresDeGrilla base = ColoresBase();
  const bool conFoco = hasFocus() || (editor_ && editor_->hasFocus());
  const QColor linea = palette().color(QPalette::Mid);
  const QFont fuente = font();
  QFont cursiva = fuente;
  cursiva.setItalic(true);
  const int ascenso = QFontMetrics(fuente).ascent();
  const int ascensoCursiva = QFontMetrics(cursiva).ascent();
  pintor.fillRect(QRect(QPoint(0, 0), area),
                  base.fondo == clWhite ? Qt::white : QColorDe(base.fondo));

  // The columns in view: the fixed one, then from the first visible on.
  std::vector<std::pair<int, int>> columnas;  // index, left edge
  columnas.emplace_back(0, 0);
  for (int k = std::max(leftCol_, 1), x = geometria::Ancho(*this, 0) + geometria::LineaDeGrilla;
       k < colCount_ && x < area.width(); ++k) {
    if (ColWidths(k) <= 0) continue;
    columnas.emplace_back(k, x);
    x += ColWidths(k) + geometria::LineaDeGrilla;
  }
  const auto pintar = [&](int c, int r, QRect celda) {
    unsigned estado = 0;
    if (r < FixedRows() || c < FixedCols()) {
      estado |= gdFixed;
    } else {
      const bool actual = c == col_ && r == row_;
      const bool enSeleccion = c >= seleccion_.Left && c <= seleccion_.Right &&
                               r >= seleccion_.Top && r <= seleccion_.Bottom;
      if (enSeleccion && (!actual || (opciones_ & goDrawFocusSelected) || !conFoco))
        estado |= gdSelected;
      if (actual && conFoco) estado |= gdFocused;
    }
    PinturaDeCelda p;
    if (tabla_) {
      p = tabla_->GrillaDrawCell(c, r, estado, celda.width(), base);
    } else {
      p.fondo = estado & gdFixed ? base.fijo : base.fondo;
      p.letra = base.texto;
    }
    pintor.fillRect(celda, QColorDe(p.fondo));
    if (!p.texto.empty()) {
      pintor.save();
      pintor.setClipRect(celda);
      pintor.setFont(p.cursiva ? cursiva : fuente);
      pintor.setPen(QColorDe(p.letra));
      pintor.drawText(celda.left() + p.x, celda.top() + 1 + (p.cursiva ? ascensoCursiva : ascenso),
                      QDesdeUtf8(p.texto));
      pintor.restore();
    }
    pintor.setPen(linea);
    pintor.drawLine(celda.right() + 1, celda.top(), celda.right() + 1, celda.bottom() + 1);
    pintor.drawLine(celda.left(), celda.bottom() + 1, celda.right() + 1, celda.bottom() + 1);
  };
  const int paso = altoDeFila_ + geometria::LineaDeGrilla;
  const auto pintarFila = [&](int r, int y) {
    for (const auto& [c, x] : columnas)
      pintar(c, r, QRect(x, y, ColWidths(c) > 0 ? ColWidths(c) : 0, altoDeFila_));
  };
  pintarFila(0, 0);
  for (int r = std::max(topRow_, 1), y = paso; r < rowCount_ && y < area.height(); ++r, y += paso)
    pintarFila(r, y);
}

// --- Keyboard ------------------------------------------------------------------------------

bool ControlDeGrillaQt::event(QEvent* e) {
  // Tab moves between cells, not out of the grid.
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      return true;
    }
  }
  return QAbstractScrollArea::event(e);
}

bool ControlDeGrillaQt::EsParteDeLaGrilla(const QWidget* w) const {
  return w && (w == this || w == viewport() || (editor_ && w == editor_));
}

bool ControlDeGrillaQt::eventFilter(QObject* objeto, QEvent* e) {
  // Installed on the application, so that it sees the keys before the menu bar does.
  const bool tecla = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
  if (!tecla || !objeto->isWidgetType()) return QAbstractScrollArea::eventFilter(objeto, e);
  auto* k = static_cast<QKeyEvent*>(e);
  if (editor_ && objeto == editor_) {
    if (e->type() == QEvent::KeyPress) return TeclaAbajo(k, true);
    TeclaArriba(k);
    return k->key() == Qt::Key_Alt;
  }
  // A lone Alt while the grid has the focus shows the column numbers; the menu bar must not
  // take it for its mnemonics.
  if (k->key() == Qt::Key_Alt && EsParteDeLaGrilla(static_cast<QWidget*>(objeto))) {
    if (e->type() == QEvent::KeyPress)
      keyPressEvent(k);
    else
      keyReleaseEvent(k);
    return true;
  }
  return false;
}

bool ControlDeGrillaQt::TeclaAbajo(QKeyEvent* e, bool desdeElEditor) {
  int tecla = TeclaVirtualDe(e->key(), e->modifiers());
  const unsigned shift = EstadoShiftDe(e->modifiers(), QApplication::mouseButtons());
  const bool vertical = tecla == vkUp || tecla == vkDown || tecla == vkPrior || tecla == vkNext;
  if (tabla_) tabla_->GrillaDisplay0KeyDown(tecla, shift);
  if (desdeElEditor) {
    // The editor keeps what it types; the grid takes the moves and what closed the editor.
    if (tecla == 0) return true;
    if (!editando_ || vertical || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
        (!tabla_ && (tecla == vkReturn || tecla == vkEscape))) {
      ManejoPropio(tecla, shift, QString());
      return true;
    }
    return false;
  }
  if (tecla != 0 || !e->text().isEmpty()) ManejoPropio(tecla, shift, e->text());
  return true;
}

void ControlDeGrillaQt::TeclaArriba(QKeyEvent* e) {
  if (e->isAutoRepeat() && e->key() != Qt::Key_Alt) return;
  int tecla = TeclaVirtualDe(e->key(), e->modifiers());
  if (tabla_)
    tabla_->GrillaDisplay0KeyUp(tecla, EstadoShiftDe(e->modifiers(), QApplication::mouseButtons()));
}

void ControlDeGrillaQt::keyPressEvent(QKeyEvent* e) {
  TeclaAbajo(e, false);
  e->accept();
}

void ControlDeGrillaQt::keyReleaseEvent(QKeyEvent* e) {
  TeclaArriba(e);
  e->accept();
}

void ControlDeGrillaQt::ManejoPropio(int tecla, unsigned shift, const QString& texto) {
  const bool extender = (shift & ssShift) && (opciones_ & goRangeSelect);
  const auto mover = [&](int columna, int fila) {
    if (!extender) {
      MoverCursor(columna, fila, true);
      return;
    }
    MoverCursor(columna, fila, false);
    SetSelection({ancla_.X, ancla_.Y, col_, row_});
  };
  const bool ctrl = shift & ssCtrl;
  switch (tecla) {
    case vkUp:
      if (!ctrl) mover(col_, row_ - 1);
      return;
    case vkDown:
      if (!ctrl) mover(col_, row_ + 1);
      return;
    case vkPrior:
      mover(col_, row_ - FilasPorPagina());
      return;
    case vkNext:
      mover(col_, row_ + FilasPorPagina());
      return;
    case vkHome:
      mover(1, ctrl ? 1 : row_);
      return;
    case vkEnd:
      mover(colCount_ - 1, ctrl ? rowCount_ - 1 : row_);
      return;
    case vkLeft:
      mover(col_ - 1, row_);
      return;
    case vkRight:
      mover(col_ + 1, row_);
      return;
    case vkTab:
      mover(col_ + ((shift & ssShift) ? -1 : 1), row_);
      return;
    case vkF2:
      if (opciones_ & goEditing) AbrirEditor(nullptr);
      return;
    case vkReturn:
      if (opciones_ & goEditing) SetEditorMode(!editando_);
      return;
    default:
      break;
  }
  // A character typed while editing is allowed opens the editor with that character.
  if ((opciones_ & goEditing) && !editando_ && !ctrl && !texto.isEmpty() && texto.at(0).isPrint())
    AbrirEditor(&texto);
}

void ControlDeGrillaQt::AlPasarElFoco(QWidget* antes, QWidget* ahora) {
  if (EsParteDeLaGrilla(antes) && !EsParteDeLaGrilla(ahora)) {
    if (tabla_) tabla_->GrillaDisplay0Exit();
    viewport()->update();
  } else if (EsParteDeLaGrilla(ahora)) {
    viewport()->update();
  }
}

// --- Mouse ---------------------------------------------------------------------------------

int ControlDeGrillaQt::BordeDeColumna(int x) const {
  if (!(opciones_ & goColSizing)) return -1;
  int borde = geometria::Ancho(*this, 0);
  if (std::abs(x - borde) <= kMargenDeBorde) return 0;
  borde += geometria::LineaDeGrilla;
  for (int k = std::max(leftCol_, 1); k < colCount_ && borde < viewport()->width(); ++k) {
    if (ColWidths(k) <= 0) continue;
    borde += ColWidths(k);
    if (std::abs(x - borde) <= kMargenDeBorde) return k;
    borde += geometria::LineaDeGrilla;
  }
  return -1;
}

void ControlDeGrillaQt::mousePressEvent(QMouseEvent* e) { Presion(e, 0); }

void ControlDeGrillaQt::Presion(QMouseEvent* e, unsigned doble) {
  const QPoint p = e->position().toPoint();
  const unsigned shift = EstadoShiftDe(e->modifiers(), e->buttons()) | doble;
  const TGridCoord celda = MouseToCell(p.x(), p.y());
  if (e->button() == Qt::LeftButton) {
    const int borde = celda.Y == 0 ? BordeDeColumna(p.x()) : -1;
    if (borde >= 0 && !(shift & ssCtrl)) {
      columnaRedimensionada_ = borde;
      origenDeRedimension_ = p.x();
      anchoInicial_ = ColWidths(borde);
    } else if (celda.X >= 1 && celda.Y >= 1) {
      if ((shift & ssShift) && (opciones_ & goRangeSelect)) {
        MoverCursor(celda.X, celda.Y, false);
        SetSelection({ancla_.X, ancla_.Y, celda.X, celda.Y});
      } else {
        MoverCursor(celda.X, celda.Y, true);
      }
      seleccionando_ = opciones_ & goRangeSelect;
    }
  }
  setFocus();
  if (tabla_) tabla_->GrillaDisplay0MouseDown(BotonDe(e->button()), shift, p.x(), p.y());
}

void ControlDeGrillaQt::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  if (columnaRedimensionada_ >= 0) {
    SetColWidths(columnaRedimensionada_, std::max(anchoInicial_ + p.x() - origenDeRedimension_, 1));
  } else if (seleccionando_) {
    // Past an edge of the view the selection scrolls on, a cell at a time.
    if (p.y() >= viewport()->height()) SetTopRow(topRow_ + 1);
    if (p.y() < altoDeFila_ && topRow_ > 1) SetTopRow(topRow_ - 1);
    if (p.x() >= viewport()->width()) SetLeftCol(leftCol_ + 1);
    if (p.x() < geometria::Ancho(*this, 0) && leftCol_ > 1) SetLeftCol(leftCol_ - 1);
    const QPoint dentro(std::clamp(p.x(), geometria::Ancho(*this, 0) + 1, viewport()->width() - 1),
                        std::clamp(p.y(), altoDeFila_ + 1, viewport()->height() - 1));
    const TGridCoord celda = MouseToCell(dentro.x(), dentro.y());
    if (celda.X >= 1 && celda.Y >= 1 && (celda.X != col_ || celda.Y != row_)) {
      MoverCursor(celda.X, celda.Y, false);
      SetSelection({ancla_.X, ancla_.Y, celda.X, celda.Y});
    }
  }
  if (tabla_)
    tabla_->GrillaDisplay0MouseMove(EstadoShiftDe(e->modifiers(), e->buttons()), p.x(), p.y());
}

void ControlDeGrillaQt::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  columnaRedimensionada_ = -1;
  seleccionando_ = false;
  if (tabla_) {
    tabla_->GrillaDisplay0MouseUp(BotonDe(e->button()), EstadoShiftDe(e->modifiers(), e->buttons()),
                                  p.x(), p.y());
    if (e->button() == Qt::LeftButton) tabla_->GrillaDisplay0Click();
  }
}

void ControlDeGrillaQt::mouseDoubleClickEvent(QMouseEvent* e) {
  // The second press of a double click is a press as well, then the double click.
  Presion(e, ssDouble);
  if (!tabla_ || e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  tabla_->GrillaDisplay0DblClick();
  const TGridCoord celda = MouseToCell(p.x(), p.y());
  if ((opciones_ & goEditing) && celda.X >= 1 && celda.Y >= 1) AbrirEditor(nullptr);
}

void ControlDeGrillaQt::wheelEvent(QWheelEvent* e) {
  if (tabla_) {
    const unsigned shift = EstadoShiftDe(e->modifiers(), e->buttons());
    if (e->angleDelta().y() < 0)
      tabla_->GrillaDisplayMouseWheelDown(shift);
    else if (e->angleDelta().y() > 0)
      tabla_->GrillaDisplayMouseWheelUp(shift);
  }
  // The wheel scrolls the rows also when it changed the font size.
  const int pasos = -e->angleDelta().y() / 120 * QApplication::wheelScrollLines();
  if (pasos != 0) SetTopRow(topRow_ + pasos);
  e->accept();
}

}  // namespace corvana
