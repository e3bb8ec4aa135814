/*
 * Runs the modal dialog in which the user edits category names as a two-level tree. The model
 * arbol_ holds the names; the tree widget is a picture of it whose items carry their position in
 * the model. Buttons, Ctrl+arrow keys and drops let the model make the change, then hand the
 * position it returns to Refrescar, which rebuilds the whole tree; typing in Edit1 changes one
 * node and its item in place. A second mode puts the unification options in the tree's place. The
 * names are loaded before ShowModal, and the result is read afterwards through NuevoNombre,
 * NombresNuevos, cbUnificar and Opciones.
 */
#include "datamgmt/ui/category_editor_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "core/platform/system_clipboard.h"
#include "core/services/help_documents.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Each item stores its place in the model: the index of its category and the index of the child
// below it, with -1 for the category itself. The second child of the first category holds 0 and 1;
// that category holds 0 and -1.
constexpr int kRolCategoria = Qt::UserRole;
constexpr int kRolHijo = Qt::UserRole + 1;

QPushButton* BotonDelEditor(const char* nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Qt makes the push buttons of a dialog auto-default, so Enter could press one of them. Here
  // Enter is a key for walking through the tree.
  b->setAutoDefault(false);
  return b;
}

QToolButton* BotonRapido(const char* nombre, Qt::ArrowType flecha, IdTexto pista, QWidget* padre) {
  auto* b = new QToolButton(padre);
  b->setObjectName(QString::fromLatin1(nombre));
  b->setArrowType(flecha);
  b->setToolTip(QTexto(pista));
  return b;
}

// The initial state is set while the constructor's initializer list runs, before a handler is
// connected, so it sets off no reaction.
QCheckBox* OpcionDeUnificacion(const char* nombre, IdTexto texto, bool marcada, QWidget* padre) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

// Reads the position from the item data, not from the item's place in the widget. A null item, as
// when the tree has no current item, gives a default-constructed position.
PosicionDeNodo PosicionDeItem(const QTreeWidgetItem* item) {
  if (!item) return {};
  return {item->data(0, kRolCategoria).toInt(), item->data(0, kRolHijo).toInt()};
}

}  // namespace

// Makes the item under the pointer current, so the user sees where the drop would land. The
// current item therefore stops being the dragged one, which is why the dialog notes the source in
// ItemSelec at the press.
void ArbolDeEdicion::dragMoveEvent(QDragMoveEvent* evento) {
  QTreeWidget::dragMoveEvent(evento);
  if (QTreeWidgetItem* bajo = itemAt(evento->position().toPoint())) setCurrentItem(bajo);
}

// Reports the item dropped on and leaves the change to the dialog. A drop on the empty area below
// the items emits nothing, so the tree stays as it was.
void ArbolDeEdicion::dropEvent(QDropEvent* evento) {
  QTreeWidgetItem* destino = itemAt(evento->position().toPoint());
  // The tree is rebuilt from the editor's model; Qt must not move the items itself.
  evento->setDropAction(Qt::IgnoreAction);
  // Plain accept keeps the action set just above; acceptProposedAction would put the proposed move
  // back, and after a move the view removes the dragged items.
  evento->accept();
  if (destino) emit Soltado(destino);
}

// A letter typed without Ctrl sends the focus to the name box instead of starting the tree's
// built-in search by letter. Keys without text, such as the arrows, fail the first test, which
// also guards the access to the first character.
void ArbolDeEdicion::keyPressEvent(QKeyEvent* evento) {
  const QString t = evento->text();
  if (!t.isEmpty() && t.at(0).isLetter() && !(evento->modifiers() & Qt::ControlModifier)) {
    emit LetraTecleada();
    return;
  }
  QTreeWidget::keyPressEvent(evento);
}

// The widgets have Qt parents, which delete them. Members are initialized in the order the class
// declares them, so PanelUnificar must be declared before the option boxes that take it as their
// parent.
TEstrCategoria::TEstrCategoria(QWidget* parent)
    : QDialog(parent),
      LabelCol(new QLabel(this)),
      LColumnas(new QLabel(this)),
      Outline1(new ArbolDeEdicion(this)),
      Edit1(new QLineEdit(this)),
      btAgregar(BotonDelEditor("btAgregar", QTexto(Texto::EditorCategoriasAgregar), this)),
      btCopiar(BotonDelEditor("btCopiar", QTexto(Texto::EditorCategoriasCopiar), this)),
      btOrdenar(BotonDelEditor("btOrdenar", QTexto(Texto::EditorCategoriasOrdenar), this)),
      SBArriba(BotonRapido("SBArriba", Qt::UpArrow, Texto::EditorCategoriasSubirOrden, this)),
      SBAbajo(BotonRapido("SBAbajo", Qt::DownArrow, Texto::EditorCategoriasBajarOrden, this)),
      SBIzquierda(
          BotonRapido("SBIzquierda", Qt::LeftArrow, Texto::EditorCategoriasNivelSuperior, this)),
      SBDerecha(
          BotonRapido("SBDerecha", Qt::RightArrow, Texto::EditorCategoriasNivelInferior, this)),
      cbUnificarCategorias(
          OpcionDeUnificacion("cbUnificar", Texto::EditorCategoriasUnificar, false, this)),
      PanelUnificar(new QWidget(this)),
      cbMinusculasMayusculas(OpcionDeUnificacion("cbMinusculasMayusculas",
                                                 Texto::EditorCategoriasMinusculasMayusculas, false,
                                                 PanelUnificar)),
      cbMayusculasAminusculas(OpcionDeUnificacion("cbMayusculasAminusculas",
                                                  Texto::EditorCategoriasMayusculasMinusculas,
                                                  false, PanelUnificar)),
      cbEliminarEspacios(OpcionDeUnificacion(
          "cbEliminarEspacios", Texto::EditorCategoriasEliminarEspacios, false, PanelUnificar)),
      cbEspaciosadicionales(OpcionDeUnificacion("cbEspaciosadicionales",
                                                Texto::EditorCategoriasEspaciosAdicionales, true,
                                                PanelUnificar)),
      cbEliminaracentos(OpcionDeUnificacion(
          "cbEliminaracentos", Texto::EditorCategoriasEliminarAcentos, false, PanelUnificar)),
      cbEliminarGuiones(OpcionDeUnificacion(
          "cbEliminarGuiones", Texto::EditorCategoriasEliminarGuiones, false, PanelUnificar)),
      cbEliminarGuionesBajos(OpcionDeUnificacion("cbEliminarGuionesBajos",
                                                 Texto::EditorCategoriasEliminarGuionesBajos, false,
                                                 PanelUnificar)),
      cbEliminarPuntos(OpcionDeUnificacion(
          "cbEliminarPuntos", Texto::EditorCategoriasEliminarPuntos, false, PanelUnificar)),
      cbEliminarDosPuntos(OpcionDeUnificacion(
          "cbEliminarDosPuntos", Texto::EditorCategoriasEliminarDosPuntos, false, PanelUnificar)),
      cbMinMayIndistinguibles(OpcionDeUnificacion("cbMinMayIndistinguibles",
                                                  Texto::EditorCategoriasMinMayIndistinguibles,
                                                  true, PanelUnificar)),
      OKBtn(BotonDelEditor("OKBtn", QTexto(Texto::BotonAceptar), this)),
      CancelBtn(BotonDelEditor("CancelBtn", QTexto(Texto::BotonCancelar), this)),
      HelpBtn(BotonDelEditor("HelpBtn", QTexto(Texto::Ayuda), this)) {
  setObjectName(QStringLiteral("EstrCategoria"));
  setWindowTitle(QTexto(Texto::EditorCategoriasCaption));
  setModal(true);
  LabelCol->setObjectName(QStringLiteral("LabelCol"));
  LColumnas->setObjectName(QStringLiteral("LColumnas"));
  Outline1->setObjectName(QStringLiteral("Outline1"));
  Outline1->setHeaderHidden(true);
  Outline1->setDragEnabled(true);
  Outline1->setAcceptDrops(true);
  Outline1->viewport()->setAcceptDrops(true);
  Outline1->setDragDropMode(QAbstractItemView::DragDrop);
  Outline1->setDefaultDropAction(Qt::MoveAction);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  // Lets eventFilter see the keys of Edit1 and its loss of focus before the box handles them
  // itself.
  Edit1->installEventFilter(this);
  PanelUnificar->setObjectName(QStringLiteral("PanelUnificar"));
  // Shown in the tree's place; hidden, it asks no room of the window.
  PanelUnificar->hide();

  auto* opciones = new QVBoxLayout(PanelUnificar);
  for (QCheckBox* c :
       {cbMinusculasMayusculas, cbMayusculasAminusculas, cbEliminarEspacios, cbEspaciosadicionales,
        cbEliminaracentos, cbEliminarGuiones, cbEliminarGuionesBajos, cbEliminarPuntos,
        cbEliminarDosPuntos, cbMinMayIndistinguibles})
    opciones->addWidget(c);
  opciones->addStretch();
  // The two case conversions exclude each other.
  connect(cbMinusculasMayusculas, &QCheckBox::toggled, this, [this](bool marcada) {
    // Unchecking the other box emits its toggled signal with false, which does nothing, so the two
    // handlers cannot call each other in a loop. Both boxes may be off together.
    if (marcada) cbMayusculasAminusculas->setChecked(false);
  });
  connect(cbMayusculasAminusculas, &QCheckBox::toggled, this, [this](bool marcada) {
    if (marcada) cbMinusculasMayusculas->setChecked(false);
  });

  connect(Outline1, &QTreeWidget::currentItemChanged, this, [this] { MostrarSeleccionado(); });
  // Keeps a position and not the item pointer, because a rebuild of the tree deletes the items.
  connect(Outline1, &QTreeWidget::itemPressed, this,
          [this](QTreeWidgetItem* item) { ItemSelec = PosicionDeItem(item); });
  connect(Outline1, &ArbolDeEdicion::Soltado, this, &TEstrCategoria::Soltar);
  connect(Outline1, &ArbolDeEdicion::LetraTecleada, this, [this] { Edit1->setFocus(); });
  // textEdited fires for the user's typing but not for setText, so showing another node's name in
  // Edit1 does not rename a node.
  connect(Edit1, &QLineEdit::textEdited, this, &TEstrCategoria::Edit1Cambiado);
  connect(btAgregar, &QPushButton::clicked, this, &TEstrCategoria::btAgregarClick);
  connect(btCopiar, &QPushButton::clicked, this, &TEstrCategoria::btCopiarClick);
  connect(btOrdenar, &QPushButton::clicked, this, &TEstrCategoria::btOrdenarClick);
  connect(SBArriba, &QToolButton::clicked, this, &TEstrCategoria::SBArribaClick);
  connect(SBAbajo, &QToolButton::clicked, this, &TEstrCategoria::SBAbajoClick);
  connect(SBIzquierda, &QToolButton::clicked, this, &TEstrCategoria::SBIzquierdaClick);
  connect(SBDerecha, &QToolButton::clicked, this, &TEstrCategoria::SBDerechaClick);
  connect(cbUnificarCategorias, &QCheckBox::toggled, this, &TEstrCategoria::MostrarModo);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(HelpBtn, &QPushButton::clicked, this, [] { AbrirHelp("editocat"); });

  auto* rapidos = new QHBoxLayout;
  for (QToolButton* b : {SBArriba, SBAbajo, SBIzquierda, SBDerecha}) rapidos->addWidget(b);
  rapidos->addStretch();
  auto* botones = new QVBoxLayout;
  botones->addWidget(btAgregar);
  botones->addWidget(btCopiar);
  botones->addWidget(btOrdenar);
  botones->addStretch();
  auto* centro = new QHBoxLayout;
  centro->addWidget(Outline1, 1);
  centro->addWidget(PanelUnificar, 1);
  centro->addLayout(botones);
  auto* pie = new QHBoxLayout;
  pie->addWidget(OKBtn);
  pie->addWidget(CancelBtn);
  pie->addWidget(HelpBtn);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(LabelCol);
  principal->addWidget(LColumnas);
  principal->addLayout(rapidos);
  principal->addLayout(centro, 1);
  principal->addWidget(Edit1);
  principal->addWidget(cbUnificarCategorias);
  principal->addLayout(pie);
}

// The two texts are for display; the missing value goes to the model.
void TEstrCategoria::FijarColumna(const std::string& etiqueta, const std::string& columnas,
                                  const std::string& FValorFaltante) {
  LabelCol->setText(QDesdeUtf8(etiqueta));
  LColumnas->setText(QDesdeUtf8(columnas));
  arbol_.FValorFaltante = FValorFaltante;
}

// Selects the first category, position {0, -1}, or passes {-1, -1} when there are none, which
// leaves the tree without a selection.
void TEstrCategoria::CargarNombres(const std::vector<std::string>& nombres) {
  arbol_.CargarNombres(nombres);
  Refrescar({arbol_.NumeroDeCategorias() > 0 ? 0 : -1, -1});
}

// A change of the mark runs MostrarModo through the toggled signal, so the visible panel follows.
// With habilitado false the user cannot leave the mode set here.
void TEstrCategoria::FijarUnificar(bool marcado, bool habilitado) {
  cbUnificarCategorias->setChecked(marcado);
  cbUnificarCategorias->setEnabled(habilitado);
}

// If the box was off, checking it has already run MostrarModo through its signal; the direct call
// then finds the mode set and returns at once.
void TEstrCategoria::cbUnificarClick() {
  cbUnificarCategorias->setChecked(true);
  MostrarModo(true);
}

bool TEstrCategoria::cbUnificar() const { return cbUnificarCategorias->isChecked(); }

// Blocks until the dialog closes; Escape or the window's close button counts as cancel. Cancelling
// does not restore the names in arbol_, so the result code decides whether they may be used.
int TEstrCategoria::ShowModal() {
  return exec() == QDialog::Accepted ? ResultadoOK : ResultadoCancelar;
}

std::string TEstrCategoria::NuevoNombre(const std::string& viejo) const {
  return arbol_.NuevoNombre(viejo);
}

std::vector<std::string> TEstrCategoria::NombresNuevos() const { return arbol_.NombresNuevos(); }

// Copies the marks whichever mode is shown; cbUnificar tells the caller whether unification was
// chosen.
OpcionesDeUnificacion TEstrCategoria::Opciones() const {
  OpcionesDeUnificacion o;
  o.cbMinusculasMayusculas = cbMinusculasMayusculas->isChecked();
  o.cbMayusculasAminusculas = cbMayusculasAminusculas->isChecked();
  o.cbMinMayIndistinguibles = cbMinMayIndistinguibles->isChecked();
  o.cbEliminarEspacios = cbEliminarEspacios->isChecked();
  o.cbEspaciosadicionales = cbEspaciosadicionales->isChecked();
  o.cbEliminaracentos = cbEliminaracentos->isChecked();
  o.cbEliminarGuiones = cbEliminarGuiones->isChecked();
  o.cbEliminarGuionesBajos = cbEliminarGuionesBajos->isChecked();
  o.cbEliminarPuntos = cbEliminarPuntos->isChecked();
  o.cbEliminarDosPuntos = cbEliminarDosPuntos->isChecked();
  return o;
}

PosicionDeNodo TEstrCategoria::Seleccionado() const {
  return PosicionDeItem(Outline1->currentItem());
}

// Position {2, 0} selects the first child of the third category. A position that is not a node, or
// whose indexes are past the end, leaves the current item alone.
void TEstrCategoria::Seleccionar(PosicionDeNodo p) {
  if (!p.EsNodo()) return;
  QTreeWidgetItem* item = Outline1->topLevelItem(p.categoria);
  if (item && p.hijo >= 0) item = item->child(p.hijo);
  if (item) Outline1->setCurrentItem(item);
}

// Rebuilds the tree from the model and selects p, which must be a position in the model as it is
// after the change. All item pointers taken earlier are invalid afterwards.
void TEstrCategoria::Refrescar(PosicionDeNodo p) {
  // Clearing and selecting would emit currentItemChanged and rewrite Edit1 halfway through the
  // rebuild. As the signals stay blocked to the end of the method, MostrarSeleccionado is called
  // by hand at the end.
  const QSignalBlocker bloqueo(Outline1);
  Outline1->clear();
  QList<QTreeWidgetItem*> items;
  const std::vector<NodoDeCategoria>& categorias = arbol_.Categorias();
  for (std::size_t i = 0; i < categorias.size(); ++i) {
    auto* item = new QTreeWidgetItem(QStringList{QDesdeUtf8(categorias[i].Texto)});
    item->setData(0, kRolCategoria, static_cast<int>(i));
    item->setData(0, kRolHijo, -1);
    for (std::size_t h = 0; h < categorias[i].Hijos.size(); ++h) {
      auto* hijo = new QTreeWidgetItem(item, QStringList{QDesdeUtf8(categorias[i].Hijos[h].Texto)});
      hijo->setData(0, kRolCategoria, static_cast<int>(i));
      hijo->setData(0, kRolHijo, static_cast<int>(h));
    }
    items.push_back(item);
  }
  Outline1->addTopLevelItems(items);
  Outline1->expandAll();
  Seleccionar(p);
  MostrarSeleccionado();
}

// Takes the name from the model; when the model has no node for the selection, Edit1 is emptied.
void TEstrCategoria::MostrarSeleccionado() {
  const NodoDeCategoria* n = arbol_.Nodo(Seleccionado());
  Edit1->setText(n ? QDesdeUtf8(n->Texto) : QString());
}

void TEstrCategoria::showEvent(QShowEvent* evento) {
  resize(kAnchoAlMostrarse, height());
  // In unification mode the sort already took place when MostrarModo entered it.
  if (!unificando_) btOrdenarClick();
  // The sort leaves selected the position that Ordenar returned; the dialog opens on the first
  // category instead.
  Seleccionar({arbol_.NumeroDeCategorias() > 0 ? 0 : -1, -1});
  MostrarSeleccionado();
  QDialog::showEvent(evento);
}

// Updates the node and its item directly. Going through Refrescar would set the text of Edit1
// again at each keystroke and throw the cursor to the end. Repeated names are accepted while
// typing and checked when the box loses the focus.
void TEstrCategoria::Edit1Cambiado(const QString& texto) {
  const PosicionDeNodo p = Seleccionado();
  if (!p.EsNodo()) return;
  arbol_.Renombrar(p, Utf8DesdeQ(texto));
  Outline1->currentItem()->setText(0, texto);
}

// Warns when the selected node's name is repeated and brings the user back to the box. Returns
// whether it warned.
bool TEstrCategoria::Edit1Dejado() {
  if (!arbol_.NombreRepetido(Seleccionado())) return false;
  Ui().Advertencia(std::string(TextoDe(Texto::EditorCategoriasNombreRepetido)));
  // After the focus change under way has ended: taking the focus back inside it would be
  // undone by it.
  QMetaObject::invokeMethod(
      Edit1, [this] { Edit1->setFocus(); }, Qt::QueuedConnection);
  return true;
}

// Handles the keys that walk through or rearrange the tree while the user stays in the name box.
// True means the key is used up; false lets Edit1 treat it as usual, so Left and Right without
// Ctrl still move the text cursor.
bool TEstrCategoria::Edit1Tecla(QKeyEvent* tecla) {
  const bool control = tecla->modifiers() & Qt::ControlModifier;
  // itemAbove and itemBelow give null at the ends of the tree, and then the selection stays put.
  // They follow the visible order: below a category comes its first child, if it has one.
  const auto moverA = [this](QTreeWidgetItem* item) {
    if (item) Outline1->setCurrentItem(item);
  };
  QTreeWidgetItem* actual = Outline1->currentItem();
  switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (actual) moverA(Outline1->itemBelow(actual));
      // Unlike the arrow keys, Enter ends the editing and leaves the focus in the tree.
      Outline1->setFocus();
      return true;
    case Qt::Key_Up:
      if (control)
        SBArribaClick();
      else if (actual)
        moverA(Outline1->itemAbove(actual));
      break;
    case Qt::Key_Down:
      if (control)
        SBAbajoClick();
      else if (actual)
        moverA(Outline1->itemBelow(actual));
      break;
    case Qt::Key_Left:
      if (!control) return false;
      SBIzquierdaClick();
      break;
    case Qt::Key_Right:
      if (!control) return false;
      SBDerechaClick();
      break;
    default:
      return false;
  }
  // Must follow the move, which has put the newly selected name into Edit1; with all of it
  // selected, the next typing replaces it.
  Edit1->selectAll();
  Edit1->setFocus();
  return true;
}

bool TEstrCategoria::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == Edit1) {
    if (evento->type() == QEvent::KeyPress) return Edit1Tecla(static_cast<QKeyEvent*>(evento));
    // The result is ignored on purpose: Edit1 must still receive the event to finish losing the
    // focus.
    if (evento->type() == QEvent::FocusOut) Edit1Dejado();
  }
  return QDialog::eventFilter(objeto, evento);
}

// The tree widget still shows the state before the addition, so Seleccionado gives the old
// selection. The new node is selected when it is the sole category; with three categories growing
// to four the selection stays, which relies on Agregar not shifting existing nodes.
void TEstrCategoria::btAgregarClick() {
  const PosicionDeNodo nuevo = arbol_.Agregar();
  const PosicionDeNodo antes = Seleccionado();
  Refrescar(arbol_.NumeroDeCategorias() == 1 ? nuevo : antes);
}

// Ends each line with CR LF, the last one too: lines A and B become "A\r\nB\r\n". An empty list
// puts an empty text on the clipboard.
void TEstrCategoria::btCopiarClick() {
  std::string texto;
  for (const std::string& l : arbol_.Lineas()) texto += l + "\r\n";
  Portapapeles().PonerTexto(texto);
  Ui().Informacion(std::string(TextoDe(Texto::EditorCategoriasListaCopiada)));
}

// As in the four handlers below, the model takes the selected position and returns the one to
// select next, since rearranging can change a node's indexes.
void TEstrCategoria::btOrdenarClick() { Refrescar(arbol_.Ordenar(Seleccionado())); }

void TEstrCategoria::SBArribaClick() { Refrescar(arbol_.Subir(Seleccionado())); }

void TEstrCategoria::SBAbajoClick() { Refrescar(arbol_.Bajar(Seleccionado())); }

void TEstrCategoria::SBIzquierdaClick() { Refrescar(arbol_.NivelSuperior(Seleccionado())); }

void TEstrCategoria::SBDerechaClick() { Refrescar(arbol_.NivelInferior(Seleccionado())); }

// The source is the position noted at the press. The target is turned into a position before
// Refrescar runs, because the rebuild deletes the item it points to. ItemSelec is then reset, as
// its indexes may no longer fit the changed model.
void TEstrCategoria::Soltar(QTreeWidgetItem* destino) {
  Refrescar(arbol_.Soltar(ItemSelec, PosicionDeItem(destino)));
  ItemSelec = {};
}

void TEstrCategoria::MostrarModo(bool unificar) {
  // Without this return a repeated call in unification mode would overwrite lastHeight with the
  // height of the window showing the panel.
  if (unificar == unificando_) return;
  unificando_ = unificar;
  if (unificar) {
    // Noted before the panel appears, since its column of boxes can force the window to grow.
    lastHeight = height();
    btOrdenarClick();
  }
  // btOrdenar and btAgregar stay visible but greyed out, while btCopiar keeps working in both
  // modes.
  for (QWidget* w : std::initializer_list<QWidget*>{btOrdenar, btAgregar, Outline1, SBArriba,
                                                    SBAbajo, SBIzquierda, SBDerecha})
    w->setEnabled(!unificar);
  for (QToolButton* b : {SBArriba, SBAbajo, SBIzquierda, SBDerecha}) b->setVisible(!unificar);
  Outline1->setVisible(!unificar);
  PanelUnificar->setVisible(unificar);
  // Gives the window back its height from before unification; the width stays as the user left it.
  if (!unificar && lastHeight > 0) resize(width(), lastHeight);
}

}  // namespace corvana
