// The cut-line memos of the axis pages: one entry of the axis's cut lines per line, applied
// with the window's Apply, moved with Ctrl and the arrows, and styled through their menus.
#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QVBoxLayout>
#include <optional>

#include "charts/axis.h"
#include "charts/cut_line_edits.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/palette.h"
#include "charts/plot_frame.h"
#include "charts/ui/category_list_delegate.h"
#include "charts/ui/graph_tools_axis_widgets.h"
#include "charts/ui/graph_tools_window.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The same height as kAltoDeCortes in graph_tools_fill.cpp, which sets the X memo's geometry again
// at each refill.
constexpr int kAltoDelMemo = 67;
constexpr int kEspesores = 8;

// Wrapping is off so that one visible line is one cut line. The custom policy makes the memo emit
// customContextMenuRequested in place of opening its standard edit menu.
QPlainTextEdit* MemoDeCortes(QWidget* padre, const char* nombre, IdTexto pista) {
  auto* memo = ConNombre(new QPlainTextEdit(padre), nombre);
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setFont(QFont(QStringLiteral("Arial")));
  memo->setToolTip(QTexto(pista));
  memo->setContextMenuPolicy(Qt::CustomContextMenu);
  return memo;
}

// Splits on every line break, so "3\n5" gives two entries and "3\n" gives "3" and an empty one.
QStringList LineasDelMemo(const QPlainTextEdit& memo) {
  QStringList lineas = memo.toPlainText().split(QLatin1Char('\n'));
  // An empty memo has no lines, not one empty line.
  if (lineas.size() == 1 && lineas.front().isEmpty()) lineas.clear();
  return lineas;
}

// setPlainText replaces the whole document, so the caret, the selection and the undo history are
// lost.
void EscribirLineas(QPlainTextEdit& memo, const std::vector<std::string>& lineas) {
  QStringList texto;
  for (const std::string& l : lineas) texto << QDesdeUtf8(l);
  memo.setPlainText(texto.join(QLatin1Char('\n')));
}

}  // namespace

// Needs the X scale group and the Y page with their layouts, and the two colour menus, to exist
// already, since it only adds to them.
void TGraphToolsForm::CrearLineasDeCorteYCategorias() {
  // X page: the memo under the maximum field, on the row the scale group keeps for it; the
  // graph window's refill places it over the category list's foot on a category axis.
  auto* rotuloX = new QLabel(QTexto(Texto::RotuloLineasDeCorte), GbEscalaEjeX);
  rotuloX->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (auto* escala = qobject_cast<QGridLayout*>(GbEscalaEjeX->layout()))
    escala->addWidget(rotuloX, 2, 0);
  MemoEjeXPuntosdeCorte =
      MemoDeCortes(GbEscalaEjeX, "MemoEjeXPuntosdeCorte", Texto::PistaCortesEjeX);
  // The X memo is in no layout; this is a starting size until DisponerEjeX places it by hand
  // within its parent.
  MemoEjeXPuntosdeCorte->setGeometry(0, 0, 100, kAltoDelMemo);
  PopUpMenuLineasdeCorteX = MenuDeLineasDeCorte(*MemoEjeXPuntosdeCorte, true);
  PopUpMenuLineasdeCorteX->setObjectName(QStringLiteral("PopUpMenuLineasdeCorteX"));

  // Y page: the memo below the page's groups.
  auto* rotuloY = new QLabel(QTexto(Texto::RotuloLineasDeCorte), tsEjeY);
  MemoEjeYPuntosdeCorte = MemoDeCortes(tsEjeY, "MemoEjeYPuntosdeCorte", Texto::PistaCortesEjeY);
  MemoEjeYPuntosdeCorte->setFixedHeight(kAltoDelMemo);
  if (auto* capa = qobject_cast<QVBoxLayout*>(tsEjeY->layout())) {
    // The Y page is built with five items, the stretch being the fifth, so final is 4: the label
    // goes in at 4, the memo at 5, and the stretch is pushed to 6.
    const int final = capa->count() - 1;  // before the stretch
    capa->insertWidget(final, rotuloY);
    capa->insertWidget(final + 1, MemoEjeYPuntosdeCorte);
  }
  PopupMenuLineasDeCorteY = MenuDeLineasDeCorte(*MemoEjeYPuntosdeCorte, false);
  PopupMenuLineasDeCorteY->setObjectName(QStringLiteral("PopupMenuLineasDeCorteY"));

  // The filter brings the memos' key presses and loss of focus to this window, which handles them
  // in EventoDeCortesYCategorias.
  for (QPlainTextEdit* memo : {MemoEjeXPuntosdeCorte, MemoEjeYPuntosdeCorte}) {
    memo->installEventFilter(this);
    QMenu* menu = memo == MemoEjeXPuntosdeCorte ? PopUpMenuLineasdeCorteX : PopupMenuLineasDeCorteY;
    connect(memo, &QWidget::customContextMenuRequested, this,
            [memo, menu](const QPoint& p) { menu->popup(memo->mapToGlobal(p)); });
  }
  // One signal serves every palette menu, so the menu's identity decides which axis is styled; a
  // menu that is neither of these two is ignored.
  connect(this, &TGraphToolsForm::ColorDePaletaElegido, this, [this](QMenu* menu, int indice) {
    if (menu == PuntosDeCorteXColor) PuntoDeCorteXColorClick(indice);
    if (menu == PuntosDeCorteYColor) PuntosDeCorteYColorClick(indice);
  });

  // The category list over the scale group's top, shown only for a category axis.
  lbCategoriasEjeX = ConNombre(new QListWidget(GbEscalaEjeX), "lbCategoriasEjeX");
  lbCategoriasEjeX->setSelectionMode(QAbstractItemView::SingleSelection);
  lbCategoriasEjeX->setUniformItemSizes(true);
  lbCategoriasEjeX->hide();
  lbCategoriasEjeX->installEventFilter(this);
  // Both objects need the filter: in a Qt scroll area the keys go to the list itself, but the
  // mouse events go to its viewport.
  lbCategoriasEjeX->viewport()->installEventFilter(this);
  lbCategoriasEjeX->setContextMenuPolicy(Qt::CustomContextMenu);
  PopUpCategorias = new QMenu(this);
  PopUpCategorias->setObjectName(QStringLiteral("PopUpCategorias"));
  QAction* linea = PopUpCategorias->addAction(QTexto(Texto::ItemLineaDeCorte));
  linea->setObjectName(QStringLiteral("LineadeCorteEnCategoria"));
  connect(linea, &QAction::triggered, this, [this] { LineadeCorteEnCategoriaClick(); });
  // For a scroll area the requested position is in viewport coordinates, hence the mapping through
  // the viewport.
  connect(lbCategoriasEjeX, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    PopUpCategorias->popup(lbCategoriasEjeX->viewport()->mapToGlobal(p));
  });
  connect(lbCategoriasEjeX, &QListWidget::itemDoubleClicked, this,
          [this] { EditarCategoriasEjeXClick(); });
  PrepararListaDeCategorias(*lbCategoriasEjeX);
}

// Builds the same menu for either axis; ejeX picks the handlers and the colour submenu. The window
// owns the menu, and memo is captured by reference, so the memo has to outlive the menu's use.
QMenu* TGraphToolsForm::MenuDeLineasDeCorte(QPlainTextEdit& memo, bool ejeX) {
  auto* menu = new QMenu(this);
  QMenu* espesor = menu->addMenu(QTexto(Texto::RotuloEspesor));
  for (int ancho = 1; ancho <= kEspesores; ++ancho)
    connect(espesor->addAction(QString::number(ancho)), &QAction::triggered, this,
            [this, ejeX, ancho] {
              ejeX ? PuntoDeCorteXEspesorClick(ancho) : EspesorLineasDeCorteYClick(ancho);
            });
  // The colour submenu is an existing member, not built here. Its choices arrive through
  // ColorDePaletaElegido, so no action is connected for it.
  QMenu* colores = ejeX ? PuntosDeCorteXColor : PuntosDeCorteYColor;
  colores->setTitle(QTexto(Texto::CajaColor));
  menu->addMenu(colores);
  QMenu* relleno = menu->addMenu(QTexto(Texto::ItemRelleno));
  // The order is significant: an entry's index is cast to TPenStyle by the handlers, so the third
  // item, dots, sets style 2. Reordering the texts alone would change what each item does.
  const IdTexto estilos[] = {Texto::ItemSolido, Texto::ItemEstiloLineas, Texto::ItemEstiloPuntos,
                           Texto::ItemLineasYPuntos1, Texto::ItemLineasYPuntos2};
  for (int estilo = 0; estilo < static_cast<int>(std::size(estilos)); ++estilo)
    connect(relleno->addAction(QTexto(estilos[estilo])), &QAction::triggered, this,
            [this, ejeX, estilo] {
              ejeX ? ItemLineaCorteRellenoSolidoEjeXClick(estilo)
                   : ItemLineaCorteRellenoSolidoEjeYClick(estilo);
            });
  connect(menu->addAction(QTexto(Texto::ItemEliminarLineasDeCorte)), &QAction::triggered, this,
          [this, ejeX] {
            ejeX ? Eliminartodaslaslineasdecorte1Click() : EliminartodaslaslineasdecorteClick();
          });
  connect(menu->addAction(QTexto(Texto::ItemLineasDeCorteEnTicks)), &QAction::triggered, this,
          [this, ejeX] {
            ejeX ? Agregarlineasdecorteentodoslosticks1Click()
                 : Lineasdecorteentodoslosticks1Click();
          });
  // Its commands act on selected lines: they are there only while some text is selected.
  connect(menu, &QMenu::aboutToShow, this, [menu, &memo] {
    // Tested each time the menu opens. The whole top level is switched, submenus included, so
    // without a selection even removing all lines is unavailable.
    const bool seleccion = memo.textCursor().hasSelection();
    for (QAction* a : menu->actions()) a->setEnabled(seleccion);
  });
  return menu;
}

// Any memo other than the X one stands for the current Y axis. The result is null without a graph,
// and the callers test it before use.
TEje* TGraphToolsForm::EjeDelMemo(const QPlainTextEdit& memo) {
  if (!G) return nullptr;
  if (&memo == MemoEjeXPuntosdeCorte) return G->coordenadas->EjeX.get();
  return EjeYActual();
}

// Passes the memo's lines to the axis's cut list and takes back the lines that remain, which
// become the memo's text.
void TGraphToolsForm::AplicarMemoDeCortes(QPlainTextEdit& memo, TEje& eje) {
  std::vector<std::string> lineas;
  for (const QString& l : LineasDelMemo(memo)) lineas.push_back(Utf8DesdeQ(l));
  // The colour handed over for bands comes from the graph's palette, or is white when there is no
  // graph or no palette.
  const TColor banda = G && G->Paleta ? G->Paleta->Getcolor(kColorDeBandaNueva) : clWhite;
  const std::vector<std::string> quedan = AplicarLineasDeCorte(lineas, *eje.PuntosDeCorte, banda);
  // Rewriting only on a difference keeps the caret and the undo history when every line was
  // accepted as typed.
  if (quedan != lineas) EscribirLineas(memo, quedan);
}

// Serves both memos despite its name. True means the key is used up and the memo does not see it.
bool TGraphToolsForm::MemoEjeXPuntosdeCorteKeyDown(QPlainTextEdit& memo, const QKeyEvent& tecla) {
  if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
    ActualizarClick();
    return false;  // the line break is typed as usual
  }
  const bool arriba = tecla.key() == Qt::Key_Up;
  // Unlike the category list, this accepts further modifiers along with Ctrl.
  if (!(tecla.modifiers() & Qt::ControlModifier) || (!arriba && tecla.key() != Qt::Key_Down))
    return false;
  QStringList lineas = LineasDelMemo(memo);
  // The selection must be exactly one whole line. With "2", "5", "9" and "5" selected, Ctrl+Up
  // gives i = 1 and j = 0, and the memo becomes "5", "2", "9". A partial selection finds no line
  // and moves nothing, and with equal lines the first one is taken.
  const int i = lineas.indexOf(memo.textCursor().selectedText());
  const int j = arriba ? i - 1 : i + 1;
  if (i < 0 || j < 0 || j >= lineas.size()) return true;
  lineas.swapItemsAt(i, j);
  memo.setPlainText(lineas.join(QLatin1Char('\n')));
  // Replacing the text sent the caret to the top, so it is put back at the start of the moved
  // line. This method touches only the memo's text, not the axis's cut list.
  QTextCursor cursor(memo.document()->findBlockByNumber(j));
  memo.setTextCursor(cursor);
  return true;
}

// Runs the change on the pens found for each selected line and redraws once at the end. The pens
// belong to the axis's cut list, so a line with no pens there is passed over.
void TGraphToolsForm::EstiloDeLineasSeleccionadas(QPlainTextEdit& memo,
                                                  const std::function<void(TPen&)>& cambio) {
  TEje* eje = EjeDelMemo(memo);
  if (!eje) return;
  // The selection's lines are separated by the paragraph mark, not by "\n".
  for (const QString& linea : memo.textCursor().selectedText().split(QChar(0x2029)))
    for (TPen* pluma : PlumasDeLinea(*eje->PuntosDeCorte, Utf8DesdeQ(linea))) cambio(*pluma);
  Redibujar();
}

// Works on the full line holding the caret, however little of it is selected. Both colour commands
// and the Y width come through here.
void TGraphToolsForm::EstiloDeLineaDelCursor(QPlainTextEdit& memo,
                                             const std::function<void(TPen&)>& cambio) {
  TEje* eje = EjeDelMemo(memo);
  if (!eje) return;
  const QString linea = memo.textCursor().block().text();
  for (TPen* pluma : PlumasDeLinea(*eje->PuntosDeCorte, Utf8DesdeQ(linea))) cambio(*pluma);
  Redibujar();
}

// An ordinary index is a palette entry; TPaleta::ColorNuevo asks the user for a colour first.
// Without a palette nothing happens.
void TGraphToolsForm::ColorDeLineaDeCorte(QPlainTextEdit& memo, int indice) {
  if (!G || !G->Paleta) return;
  TColor color = 0;
  if (indice == TPaleta::ColorNuevo) {
    // The dialog opens at the caret's line's colour; a cancel leaves the line as it was.
    TColor actual = clWhite;
    if (TEje* eje = EjeDelMemo(memo)) {
      const std::vector<TPen*> plumas = PlumasDeLinea(
          *eje->PuntosDeCorte, Utf8DesdeQ(memo.textCursor().block().text()));
      // A line can have several pens; the first gives the dialog its starting colour, and white is
      // used when there are none.
      if (!plumas.empty()) actual = plumas.front()->Color;
    }
    // The dialog is a callback that may be unset, which counts as a cancel.
    const std::optional<TColor> elegido =
        G->Paleta->TheColorDialog ? G->Paleta->TheColorDialog(actual) : std::nullopt;
    if (!elegido) return;
    color = *elegido;
  } else {
    color = G->Paleta->Getcolor(indice);
  }
  EstiloDeLineaDelCursor(memo, [color](TPen& p) { p.Color = color; });
}

// Replaces the memo's lines with one set taken from the axis's ticks, so cuts typed before are
// dropped and not merged. The memo is cleared even when there is no axis.
void TGraphToolsForm::LineasEnTodosLosTicks(QPlainTextEdit& memo) {
  TEje* eje = EjeDelMemo(memo);
  memo.clear();
  if (!eje) return;
  EscribirLineas(memo, corvana::LineasEnLosTicks(*eje));
  ActualizarClick();
}

void TGraphToolsForm::PuntoDeCorteXEspesorClick(int ancho) {
  EstiloDeLineasSeleccionadas(*MemoEjeXPuntosdeCorte, [ancho](TPen& p) { p.Width = ancho; });
}
void TGraphToolsForm::EspesorLineasDeCorteYClick(int ancho) {
  EstiloDeLineaDelCursor(*MemoEjeYPuntosdeCorte, [ancho](TPen& p) { p.Width = ancho; });
}
// The index comes from the fill submenu and is used directly as the TPenStyle value.
void TGraphToolsForm::ItemLineaCorteRellenoSolidoEjeXClick(int estilo) {
  EstiloDeLineasSeleccionadas(*MemoEjeXPuntosdeCorte,
                              [estilo](TPen& p) { p.Style = static_cast<TPenStyle>(estilo); });
}
void TGraphToolsForm::ItemLineaCorteRellenoSolidoEjeYClick(int estilo) {
  EstiloDeLineasSeleccionadas(*MemoEjeYPuntosdeCorte,
                              [estilo](TPen& p) { p.Style = static_cast<TPenStyle>(estilo); });
}
void TGraphToolsForm::PuntoDeCorteXColorClick(int indice) {
  ColorDeLineaDeCorte(*MemoEjeXPuntosdeCorte, indice);
}
void TGraphToolsForm::PuntosDeCorteYColorClick(int indice) {
  ColorDeLineaDeCorte(*MemoEjeYPuntosdeCorte, indice);
}
// Clears the text and then applies, which is the same route as deleting the lines by hand; an
// empty memo is read as no lines at all.
void TGraphToolsForm::Eliminartodaslaslineasdecorte1Click() {
  MemoEjeXPuntosdeCorte->clear();
  ActualizarClick();
}
void TGraphToolsForm::EliminartodaslaslineasdecorteClick() {
  MemoEjeYPuntosdeCorte->clear();
  ActualizarClick();
}
void TGraphToolsForm::Agregarlineasdecorteentodoslosticks1Click() {
  LineasEnTodosLosTicks(*MemoEjeXPuntosdeCorte);
}
void TGraphToolsForm::Lineasdecorteentodoslosticks1Click() {
  LineasEnTodosLosTicks(*MemoEjeYPuntosdeCorte);
}

}  // namespace corvana
