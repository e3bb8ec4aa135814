// The popup menu of the text under edit, on its floating picture and on the editor: copy,
// paste, hide, font, orientation, colours, transparent background, edit and reset.
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <functional>
#include <tuple>
#include <utility>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/palette.h"
#include "charts/ui/chart_font_dialog.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The tags by which the colour command tells the graph window's palette submenus apart.
constexpr int kTagFondoDeEtiqueta = 1;
constexpr int kTagColorDeEtiqueta = 6;

// Adds an entry to the menu and returns its action, so that callers can keep it for later state
// changes. With dueno as the context object, the connection ends when dueno is destroyed.
QAction* Item(QMenu& menu, const char* nombre, IdTexto texto, QObject* dueno,
              const std::function<void()>& orden) {
  QAction* a = menu.addAction(QTexto(texto));
  a->setObjectName(QString::fromLatin1(nombre));
  QObject::connect(a, &QAction::triggered, dueno, orden);
  return a;
}

}  // namespace

void TGraphForm::CrearMenusDeEdicion() {
  // This has to run before the table below is filled: it creates PopupMenuEdComodin, and the table
  // copies the pointer's value at that moment.
  CrearMenuDeTexto();
  CrearMenuDeLeyenda();
  CrearMenuDeItem();
  // The floating pictures take their menus; the editor's own menu gives way to the text's.
  const std::pair<QWidget*, QMenu*> duenos[] = {{Image2, PopupMenuEdComodin},
                                                {MyEditComodin, PopupMenuEdComodin},
                                                {Image3, PopupMenu2},
                                                {Image4, PopupMenuItemGrafico}};
  for (const auto& [widget, menu] : duenos) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    // Plain locals, because a lambda cannot portably capture structured bindings before C++20.
    // They are captured by value since the table is gone when the signal arrives.
    QMenu* m = menu;
    QWidget* w = widget;
    connect(w, &QWidget::customContextMenuRequested, this,
            [m, w](const QPoint& p) { m->popup(w->mapToGlobal(p)); });
  }
  // Without tracking, Qt sends mouse moves to a widget only while a button is held down.
  Image3->setMouseTracking(true);
  connect(MyEditComodin, &QLineEdit::textChanged, this, [this] { MyEditComodinChange(); });
}

void TGraphForm::CrearMenuDeTexto() {
  PopupMenuEdComodin = new QMenu(this);
  PopupMenuEdComodin->setObjectName(QStringLiteral("PopupMenuEdComodin"));
  QMenu& m = *PopupMenuEdComodin;
  Item(m, "ItemCopiarTexto", Texto::ItemCopiar, this, [this] { CopiarTextoClick(); });
  Item(m, "ItemPegarTexto", Texto::ItemPegar, this, [this] { PegarTextoClick(); });
  ItemOcultarTexto =
      Item(m, "ItemOcultarTexto", Texto::ItemOcultar, this, [this] { OcultarTextoClick(); });
  Item(m, "ItemTipografiaTexto", Texto::ItemTipografia, this, [this] { TipografiaTextoClick(); });
  QMenu* orientacion = m.addMenu(QTexto(Texto::MenuOrientacion));
  orientacion->setObjectName(QStringLiteral("MenuOrientacion"));
  // An action group is exclusive by default, so checking one of the three orientations unchecks
  // the other two.
  auto* grupo = new QActionGroup(orientacion);
  const std::tuple<QAction**, const char*, IdTexto, TtituloOrientacion> orientaciones[] = {
      {&ItemHorizontal, "ItemHorizontal", Texto::MedResHorizontal, horizontal},
      {&ItemVertical, "ItemVertical", Texto::MedResVertical, vertical},
      {&ItemDiagonal, "ItemDiagonal", Texto::OrientacionDiagonal, DiagonalPositiva}};
  for (const auto& [accion, nombre, texto, o] : orientaciones) {
    const TtituloOrientacion cual = o;
    *accion =
        Item(*orientacion, nombre, texto, this, [this, cual] { OrientacionTextoClick(cual); });
    (*accion)->setCheckable(true);
    grupo->addAction(*accion);
  }
  // The palette submenus of the text's colour and of its background: the colour command
  // of the tools window takes their choices.
  const TPaleta paleta;
  // Capturing the local paleta by reference is enough: it is read only while the submenu is
  // filled, and each action keeps its own copy of the callback and its entry index.
  auto menuDeColores = [this, &paleta](QMenu& padre, const char* nombre, int tag) {
    QMenu* colores = padre.addMenu(QTexto(Texto::CajaColor));
    colores->setObjectName(QString::fromLatin1(nombre));
    // Both submenus send the same signal with the menu and the index chosen; this property tells
    // the receiver whether the text or its background is meant.
    colores->setProperty("Tag", tag);
    paleta.ActualizarMenu(*colores, [colores](int indice) {
      if (GraphToolsForm) emit GraphToolsForm->ColorDePaletaElegido(colores, indice);
    });
  };
  menuDeColores(m, "ColorDelTexto", kTagColorDeEtiqueta);
  QMenu* fondo = m.addMenu(QTexto(Texto::MenuFondo));
  fondo->setObjectName(QStringLiteral("MenuFondo"));
  Item(*fondo, "ItemFondoTransparente", Texto::FondoTransparente, this,
       [this] { FondoTransparenteClick(); });
  menuDeColores(*fondo, "ColorDelFondoDelTexto", kTagFondoDeEtiqueta);
  Item(m, "ItemEditarTexto", Texto::ItemEditarSeries, this, [this] { EditarTextoClick(); });
  Item(m, "ItemResetTexto", Texto::ItemReset, this, [this] { ResetTextoClick(); });
  // The marks and the hide entry depend on the text being edited, so they are worked out again at
  // each opening.
  connect(PopupMenuEdComodin, &QMenu::aboutToShow, this, [this] { PopupMenuEdComodinPopup(); });
}

// With no text under edit, horizontal is marked and hiding is disabled. setChecked does not emit
// triggered, so marking an entry here does not run OrientacionTextoClick.
void TGraphForm::PopupMenuEdComodinPopup() {
  const auto* titulo = static_cast<const TTitulo*>(Edcomodin->Fobject);
  const TtituloOrientacion o = titulo ? titulo->FOrientacion : horizontal;
  ItemHorizontal->setChecked(o == horizontal);
  ItemVertical->setChecked(o == vertical);
  ItemDiagonal->setChecked(o == DiagonalPositiva);
  // An item's label can be hidden only while its series' identifiers are not visible. The title,
  // the subtitle and the graph's own labels can be hidden whenever they are under edit; for
  // another text, such as one that matches none of these, the entry stays disabled.
  bool ocultable = false;
  if (titulo && G) {
    if (const TItemGrafico* item = titulo->ItemGraficoAsociado)
      ocultable = !item->FTheSerie->FIdentificador.FVisible;
    else if (titulo == G->Titulo.get() || titulo == G->SubTitulo.get())
      ocultable = true;
    else
      for (int k = 0; k < G->FEtiquetas.Count(); ++k) ocultable |= G->etiqueta(k) == titulo;
  }
  ItemOcultarTexto->setEnabled(ocultable);
}

void TGraphForm::CopiarTextoClick() {
  Edcomodin->selectall();
  Edcomodin->copytoClipboard();
}

// Selecting everything first makes the paste replace the whole text instead of inserting at the
// cursor.
void TGraphForm::PegarTextoClick() {
  Edcomodin->selectall();
  Edcomodin->PasteFromClipboard();
  EdComodinExit();
}

void TGraphForm::OcultarTextoClick() {
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  if (!titulo) return;
  titulo->SetVisible(false);
  TabSetClick();
}

// The test of Fobject comes first, so the font dialog does not open without a text under edit. A
// false result from the dialog leaves the editor's font unchanged.
void TGraphForm::TipografiaTextoClick() {
  if (!Edcomodin->Fobject || !ElegirFuente(fuenteDelEditor_, this)) return;
  MyEditComodin->setFont(FuenteQt(fuenteDelEditor_));
  // Called by hand because setFont does not emit textChanged, the signal that otherwise leads
  // here.
  MyEditComodinChange();
  if (G) G->FNeedRepaint = true;
  EdComodinExit();
}

// The orientation goes straight into the text object, and the graph is marked for repainting
// before EdComodinExit ends the edit.
void TGraphForm::OrientacionTextoClick(TtituloOrientacion orientacion) {
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  if (!titulo) return;
  titulo->SetOrientacion(orientacion);
  if (G) G->FNeedRepaint = true;
  EdComodinExit();
}

void TGraphForm::FondoTransparenteClick() {
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  if (!titulo) return;
  titulo->brush.Style = bsClear;
  // Marks the background as set by hand; ResetTextoClick clears this flag again.
  titulo->FfondoEditado = true;
  EdComodinExit();
}

// Swaps the floating picture for the live editor. The box is sized from the current text measured
// in the editor's font, so both must be settled before the measuring.
void TGraphForm::EditarTextoClick() {
  if (!Edcomodin->Fobject || !G) return;
  Image2->hide();
  const std::string texto = Edcomodin->getText();
  Edcomodin->setWidth(G->textwidth(texto, fuenteDelEditor_));
  Edcomodin->setHeight(G->TextHeight(texto, fuenteDelEditor_));
  // The false argument moves the cursor to the end without selecting, so typing adds to the text
  // rather than replacing it.
  MyEditComodin->end(false);
  Edcomodin->show();
  MyEditComodin->raise();
  Edcomodin->setfocus();
}

// Clears the marks of edited text, background and font and asks for the default position. It puts
// the editor away with AparcarEditor, not with EdComodinExit as the paste, font and orientation
// commands do. Without a current graph the text is still reset and only the redraw is skipped.
void TGraphForm::ResetTextoClick() {
  auto* titulo = static_cast<TTitulo*>(Edcomodin->Fobject);
  if (!titulo) return;
  titulo->FEditado = false;
  titulo->FfondoEditado = false;
  titulo->FTipografiaEditada = false;
  titulo->SetDefaultPos(true);
  if (titulo->ElGrafico) titulo->ElGrafico->FHerramientaActiva = htNone;
  Image1->unsetCursor();
  AparcarEditor();
  HabilitarAtajosDeGraficos(true);
  if (!G) return;
  G->FNeedRepaint = true;
  G->Show();
}

}  // namespace corvana
