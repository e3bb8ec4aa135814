// The series page of the graph tools window: its controls, the search box, the size control
// and the title group.
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/ui/chart_font_dialog.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/series_list_delegate.h"
#include "core/ui/list_helpers.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Builds the series page and answers its controls for the current graph, G. CrearPaginaDeSeries
// makes the widgets and has CrearBuscador and CrearGrupoDelTitulo build their groups before the
// layouts that take them in. After that, signals and the filter method EventoDeControlesDeLaPagina
// lead to the handlers: the search ones work on the list, while the size and title ones return at
// once without a graph, write to the series or the title and ask for a redraw. Redibujar draws
// whenever there is a graph; RedibujarSiLibre does so only while tag_ is 0.
constexpr int kTamanioMaximoDeSerie = 100;
// The search group's heights: folded, unfolded with the position choice, and after the
// focus left it; the panel around it is 5 pixels taller.
constexpr int kAltoDelBuscador = 41;
constexpr int kAltoDelBuscadorDesplegado = 56;
constexpr int kAltoDelBuscadorAlSalir = 37;
constexpr int kMargenDelPanelDeBusqueda = 5;
constexpr int kLadoDelIconoDeSerie = 16;

// Returns the same pointer, so a widget can be created, named and stored in one expression. The
// pointer must not be null, and the name is read as Latin-1.
template <class T>
T* Nombrado(T* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

// The font button's picture: a bold letter, as font buttons show.
QIcon IconoDeFuente() {
  QPixmap imagen(kLadoDelIconoDeSerie, kLadoDelIconoDeSerie);
  // A new QPixmap starts with undefined pixels, so it is cleared before the letter is painted.
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  QFont fuente(QStringLiteral("Times New Roman"));
  fuente.setBold(true);
  fuente.setPixelSize(kLadoDelIconoDeSerie - 2);
  pintor.setFont(fuente);
  pintor.drawText(imagen.rect(), Qt::AlignCenter, QStringLiteral("A"));
  return QIcon(imagen);
}

}  // namespace

void TGraphToolsForm::CrearPaginaDeSeries() {
  LbSeries = Nombrado(new QListWidget(tsSeries), "LbSeries");
  LbSeries->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LbSeries->setUniformItemSizes(true);
  LbSeries->setMouseTracking(true);
  LbSeries->setContextMenuPolicy(Qt::CustomContextMenu);
  // The delegate gets a function rather than the pointer, so it asks for G when it needs it and
  // follows a change of graph.
  LbSeries->setItemDelegate(new DelegadoDeListaDeSeries([] { return G; }, LbSeries));
  // Qt delivers the mouse events of a list to its viewport and the keys and focus changes to the
  // list itself, so the filter has to sit on both.
  LbSeries->installEventFilter(this);
  LbSeries->viewport()->installEventFilter(this);
  connect(LbSeries, &QListWidget::itemSelectionChanged, this, [this] {
    // A click runs on the button's release.
    if (!ratonEnLista_) LbSeriesClick();
  });
  connect(LbSeries, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    PopupMenuSerieTipo->popup(LbSeries->viewport()->mapToGlobal(p));
  });

  cbLbSeriesML =
      Nombrado(new QCheckBox(QTexto(Texto::SeleccionMultiple), tsSeries), "cbLbSeriesML");
  // Agrees with the ExtendedSelection set above; it is checked before the connection, so the slot
  // does not run here.
  cbLbSeriesML->setChecked(true);
  cbLbSeriesML->hide();
  connect(cbLbSeriesML, &QCheckBox::toggled, this, [this](bool multiple) {
    LbSeries->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
  });

  Panel1 = Nombrado(new QWidget(tsSeries), "Panel1");
  // Needs Panel1 as the parent of its group, and must run before the panel's layout below, which
  // takes GroupBox3.
  CrearBuscador();
  LbTamano = Nombrado(new QLabel(QTexto(Texto::RotuloTamanio), Panel1), "LbTamano");
  UpDownTamanio = Nombrado(new QSpinBox(Panel1), "UpDownTamanio");
  UpDownTamanio->setRange(0, kTamanioMaximoDeSerie);
  UpDownTamanio->installEventFilter(this);
  // The spin box creates its inner edit itself, so it is looked up and only given a name here.
  // Read-only is set on that edit and not on the spin box: typing is blocked while the arrows
  // still step the value between 0 and 100.
  EdTamanio = Nombrado(UpDownTamanio->findChild<QLineEdit*>(), "EdTamanio");
  EdTamanio->setReadOnly(true);
  auto* tamanio = new QVBoxLayout;
  tamanio->setSpacing(0);
  tamanio->addWidget(LbTamano);
  tamanio->addWidget(UpDownTamanio);
  auto* capaDelPanel = new QHBoxLayout(Panel1);
  capaDelPanel->setContentsMargins(0, 0, 0, 0);
  capaDelPanel->addWidget(GroupBox3, 1);
  capaDelPanel->addLayout(tamanio);

  FlowPanel1 = Nombrado(new QWidget(tsSeries), "FlowPanel1");
  auto* paneles = new QVBoxLayout(FlowPanel1);
  paneles->setContentsMargins(0, 0, 0, 0);
  Paneles = new TPanelesDeOpciones(*this, *FlowPanel1);
  CrearGrupoDelTitulo();

  auto* capa = new QVBoxLayout(tsSeries);
  capa->setContentsMargins(2, 2, 2, 2);
  capa->setSpacing(2);
  // The list alone has a stretch factor, so extra height in the page goes to it.
  capa->addWidget(LbSeries, 1);
  capa->addWidget(Panel1);
  capa->addWidget(FlowPanel1);
  capa->addWidget(GroupBox5);
}

void TGraphToolsForm::CrearBuscador() {
  GroupBox3 = Nombrado(new QGroupBox(QTexto(Texto::SeleccionarSiContiene), Panel1), "GroupBox3");
  Edit1 = Nombrado(new QLineEdit(GroupBox3), "Edit1");
  Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
  Edit1->installEventFilter(this);
  rgBeginEnd = Nombrado(new QGroupBox(GroupBox3), "rgBeginEnd");
  rgBeginEnd->setFlat(true);
  auto* posiciones = new QHBoxLayout(rgBeginEnd);
  posiciones->setContentsMargins(0, 0, 0, 0);
  for (const IdTexto t :
       {Texto::BuscarEnCualquierParte, Texto::BuscarAlComienzo, Texto::BuscarAlFinal}) {
    auto* opcion = new QRadioButton(QTexto(t), rgBeginEnd);
    // Set before the connection below, so marking the initial choice does not start a search while
    // the page is still being built.
    opcion->setChecked(t == Texto::BuscarEnCualquierParte);
    posiciones->addWidget(opcion);
    connect(opcion, &QRadioButton::toggled, this, [this](bool marcada) {
      // A change of position emits toggled twice, once for the button released and once for the
      // one marked; reacting to the marked one alone searches once.
      if (marcada) Edit1Change();
    });
  }
  rgBeginEnd->hide();
  LbSoloparaelselector = Nombrado(new QLabel(GroupBox3), "LbSoloparaelselector");
  LbSoloparaelselector->hide();
  auto* capa = new QVBoxLayout(GroupBox3);
  capa->setContentsMargins(4, 0, 4, 2);
  capa->setSpacing(1);
  capa->addWidget(Edit1);
  capa->addWidget(rgBeginEnd);
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
}

void TGraphToolsForm::CrearGrupoDelTitulo() {
  GroupBox5 = Nombrado(new QGroupBox(tsSeries), "GroupBox5");
  edTitulo = Nombrado(new QLineEdit(GroupBox5), "edTitulo");
  edTitulo->installEventFilter(this);
  cbTituloVisible =
      Nombrado(new QCheckBox(QTexto(Texto::TituloVisible), GroupBox5), "cbTituloVisible");
  // The user's click only: the refill sets the box without touching the title.
  connect(cbTituloVisible, &QCheckBox::clicked, this, [this] { cbTituloVisibleClick(); });
  ToolBarTitulo = Nombrado(new QToolBar(GroupBox5), "ToolBarTitulo");
  ToolBarTitulo->setIconSize({kLadoDelIconoDeSerie, kLadoDelIconoDeSerie});
  sbTituloPosOriginal = Nombrado(new QToolButton(ToolBarTitulo), "sbTituloPosOriginal");
  sbTituloPosOriginal->setToolTip(QTexto(Texto::PosicionPorDefectoDelTitulo));
  sbTituloPosOriginal->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
  connect(sbTituloPosOriginal, &QToolButton::clicked, this, [this] { sbTituloPosOriginalClick(); });
  SbTituloFuente = Nombrado(new QToolButton(ToolBarTitulo), "SbTituloFuente");
  SbTituloFuente->setToolTip(QTexto(Texto::PistaSeleccionarTipografia));
  SbTituloFuente->setIcon(IconoDeFuente());
  connect(SbTituloFuente, &QToolButton::clicked, this, [this] { SbTituloFuenteClick(); });
  ToolBarTitulo->addWidget(sbTituloPosOriginal);
  ToolBarTitulo->addWidget(SbTituloFuente);
  auto* abajo = new QHBoxLayout;
  abajo->addWidget(cbTituloVisible);
  abajo->addStretch(1);
  abajo->addWidget(ToolBarTitulo);
  auto* capa = new QVBoxLayout(GroupBox5);
  capa->setContentsMargins(4, 4, 4, 2);
  capa->setSpacing(2);
  capa->addWidget(edTitulo);
  capa->addLayout(abajo);
}

// --- Search box.

void TGraphToolsForm::Edit1Change() {
  // Runs the whole search again from the current text, the case item's check and the marked
  // position. Typing, a newly marked position and the focus entering the box all end here.
  BuscarEnListBox(Edit1, *LbSeries, *Edit1, ItemSensibleALaTipografia->isChecked(),
                  LbSoloparaelselector, rgBeginEnd);
}

void TGraphToolsForm::SalirDelBuscador(QWidget* nuevo) {
  // Runs on each focus change of the application, so it leaves quickly when the search is already
  // folded. With the height at 56, moving to the list hides the positions and sets 37; the next
  // focus change then stops at this test.
  if (!rgBeginEnd->isVisible() && GroupBox3->height() != kAltoDelBuscadorDesplegado) return;
  // Moving between the text and the position buttons keeps the group open. A null widget, which Qt
  // reports when the application loses the focus, folds it.
  if (nuevo && GroupBox3->isAncestorOf(nuevo)) return;
  rgBeginEnd->hide();
  GroupBox3->setFixedHeight(kAltoDelBuscadorAlSalir);
}

// --- Size.

void TGraphToolsForm::UpDownTamanioMouseUp() {
  if (!G) return;
  if (LbSeries->count() == 1) {
    // Selected as the click would, without the click's refresh of the size control.
    const QSignalBlocker bloqueo(LbSeries);
    LbSeries->item(0)->setSelected(true);
  }
  for (const int fila : FilasSeleccionadas())
    if (TSerie* serie = G->getSerie(fila)) serie->SetDefaultSize(UpDownTamanio->value());
  // Marked here as well as in Redibujar, because RedibujarSiLibre does nothing while tag_ is not 0
  // and the mark would otherwise be missing.
  G->FNeedRepaint = true;
  RedibujarSiLibre();
}

// --- Title group and Apply.

void TGraphToolsForm::cbTituloVisibleClick() {
  if (!G) return;
  G->Titulo->SetVisible(cbTituloVisible->isChecked());
  // The text goes along with the visibility, so a title being shown matches what the edit holds at
  // that moment.
  G->Titulo->SetText(Utf8DesdeQ(edTitulo->text()));
  RedibujarSiLibre();
}

void TGraphToolsForm::sbTituloPosOriginalClick() {
  if (!G) return;
  G->Titulo->SetDefaultPos(!G->Titulo->FDefaultPos);
  // The button switches the default position on and off, but the title is made horizontal in both
  // directions.
  G->Titulo->SetOrientacion(horizontal);
  RedibujarSiLibre();
}

void TGraphToolsForm::SbTituloFuenteClick() {
  if (!G) return;
  // An accepted font goes through the same step as Return or leaving the title edit, so pending
  // text is applied with it.
  if (ElegirFuente(G->Titulo->Font, this)) ActualizarClick();
}

void TGraphToolsForm::Redibujar() {
  if (!G) return;
  G->FNeedRepaint = true;
  G->Show();
}

void TGraphToolsForm::RedibujarSiLibre() {
  if (tag_ == 0) Redibujar();
}

// Returning true consumes the event and false lets the control handle it as usual. Objects that do
// not belong to this page's cases are passed on to the axis controls.
bool TGraphToolsForm::EventoDeControlesDeLaPagina(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == UpDownTamanio) {
    // Applied on release and not on each value change, so code that refills the spin box leaves
    // the series alone. The arrows step on the press, so the value read here is already the new
    // one.
    if (tipo == QEvent::MouseButtonRelease) UpDownTamanioMouseUp();
    return false;
  }
  if (objeto == Edit1) {
    if (tipo == QEvent::FocusIn) Edit1Change();
    if (tipo == QEvent::MouseButtonDblClick) {
      // Any height other than 56 counts as folded. From 37, a double click gives 56 and a panel of
      // 61; a second one gives 41 and a panel of 46.
      const int alto = GroupBox3->height() == kAltoDelBuscadorDesplegado
                           ? kAltoDelBuscador
                           : kAltoDelBuscadorDesplegado;
      GroupBox3->setFixedHeight(alto);
      Panel1->setFixedHeight(alto + kMargenDelPanelDeBusqueda);
      rgBeginEnd->show();
      // Consumed, or the edit would also select the word under the pointer.
      return true;
    }
    return false;
  }
  if (objeto == edTitulo) {
    if (tipo == QEvent::FocusIn && G) G->FNeedRepaint = false;
    // Leaving the edit applies it; a menu over it or another program's window does not.
    if (tipo == QEvent::FocusOut) {
      const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
      if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason)
        ActualizarClick();
    }
    if (tipo == QEvent::KeyPress) {
      const int tecla = static_cast<QKeyEvent*>(evento)->key();
      // Qt tells the main Return key from the keypad's Enter, so both are tested.
      if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        ActualizarClick();
        return true;
      }
      // The typed text is the one Apply takes, even over a title edited on the graph.
      if (G) G->Titulo->setEditado(false);
    }
    return false;
  }
  return EventoDeControlesDeEjes(objeto, evento);
}

}  // namespace corvana
