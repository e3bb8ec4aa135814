/*
 * Lets the user reorder, hide, group, colour and mark the columns of the active table. The state
 * lives in organizador_, and the two lists are drawings of it: showEvent fills it from lastdata,
 * user actions change it through Hacer, and Hacer then redraws both lists and refreshes the label
 * and the actions. Selection runs the other way, from the variable list into the organiser,
 * through TomarSeleccion. Drawing blocks the lists' signals so that it is not taken for user
 * input. OK calls Aplicar before closing, and closing in either way resets the table's variable
 * selectors.
 */
#include "datamgmt/ui/variable_organiser_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <vector>

#include "core/ui/list_helpers.h"
#include "core/ui/name_entry_dialog.h"
#include "core/ui/qt_color.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "data/analysis_services.h"
#include "data/table/grilla.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The variable list's items on their column's colour; a selected or focused item on the
// highlight colour. The check box and the text are drawn as usual.
class DelegadoDelOrganizador final : public QStyledItemDelegate {
 public:
  // The delegate keeps a reference to the organiser and asks it for the colour while painting, so
  // the items themselves store no colour.
  DelegadoDelOrganizador(const OrganizadorDeVariables& organizador, QObject* padre)
      : QStyledItemDelegate(padre), organizador_(organizador) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    if (opcion->state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
      opcion->backgroundBrush = opcion->palette.brush(QPalette::Highlight);
      // A focused item that is not selected is drawn with the Text colour, which could be hard to
      // read on the highlight brush; hence the swap to the highlighted text colour.
      opcion->palette.setColor(QPalette::Text, opcion->palette.color(QPalette::HighlightedText));
      return;
    }
    // The list can hold more rows than the organiser until DibujarVariables has trimmed it, so a
    // row past the end keeps the usual background.
    if (indice.row() < organizador_.Count())
      opcion->backgroundBrush = QColorDe(organizador_.ColorDeFondo(indice.row()));
  }

 private:
  const OrganizadorDeVariables& organizador_;
};

// The box carries three states: ticked for visible, empty for hidden and half ticked for marked.
// The return after the switch also gives a result for a value outside the enum.
Qt::CheckState CasillaDeCondicion(CondicionDeVariable c) {
  switch (c) {
    case CondicionDeVariable::Visible:
      return Qt::Checked;
    case CondicionDeVariable::Oculta:
      return Qt::Unchecked;
    case CondicionDeVariable::Marcada:
      break;
  }
  return Qt::PartiallyChecked;
}

QAction* AccionDelOrganizador(const char* nombre, IdTexto texto, QObject* padre) {
  auto* a = new QAction(QTexto(texto), padre);
  a->setObjectName(QString::fromLatin1(nombre));
  return a;
}

}  // namespace

TFAdministracionDeVariablesDialog::TFAdministracionDeVariablesDialog(QWidget* parent)
    : QDialog(parent),
      ToolBar1(new QToolBar(this)),
      CheckListBoxVariables(new QListWidget(this)),
      lbGrupos(new QListWidget(this)),
      Edit1(new QLineEdit(this)),
      rgBeginEnd(new GrupoDeRadio(QString(),
                                  {QTexto(Texto::BuscarEnCualquierParte),
                                   QTexto(Texto::BuscarAlComienzo), QTexto(Texto::BuscarAlFinal)},
                                  3, this)),
      Label1(new QLabel(this)),
      BitBtn1(new QPushButton(QTexto(Texto::BotonAceptar), this)),
      BitBtn2(new QPushButton(QTexto(Texto::BotonCancelar), this)),
      BtnDeshacer(new QToolButton(this)),
      PopupMenuVariables(new QMenu(this)),
      ItemAsignarAlGrupo(new QMenu(QTexto(Texto::OrgAsignarAlGrupo), this)),
      PopupMenuGrupos(new QMenu(this)),
      PopupMenuEdit(new QMenu(this)),
      ColorDialog1(new QColorDialog(this)) {
  setObjectName(QStringLiteral("FAdministracionDeVariablesDialog"));
  setWindowTitle(QTexto(Texto::OrgCaption));
  setModal(true);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  CheckListBoxVariables->setObjectName(QStringLiteral("CheckListBoxVariables"));
  CheckListBoxVariables->setSelectionMode(QAbstractItemView::ExtendedSelection);
  CheckListBoxVariables->setItemDelegate(new DelegadoDelOrganizador(organizador_, this));
  // The key presses of both lists and the focus of Edit1 pass through eventFilter before the
  // widgets handle them.
  CheckListBoxVariables->installEventFilter(this);
  lbGrupos->setObjectName(QStringLiteral("lbGrupos"));
  lbGrupos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbGrupos->installEventFilter(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->installEventFilter(this);
  rgBeginEnd->setObjectName(QStringLiteral("rgBeginEnd"));
  rgBeginEnd->setToolTip(QTexto(Texto::OrgHintBusqueda));
  Label1->setObjectName(QStringLiteral("Label1"));
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BtnDeshacer->setObjectName(QStringLiteral("BtnDeshacer"));
  ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
  ColorDialog1->setOption(QColorDialog::DontUseNativeDialog);
  // The order matters: CrearMenus puts the actions made by CrearAcciones into the tool bar and the
  // menus, and gives the undo button its action.
  CrearAcciones();
  CrearMenus();
  Ubicar();

  // itemChanged fires for a change of text or check state made by code as well as for a click,
  // which is why DibujarVariables blocks the signals of this list.
  connect(CheckListBoxVariables, &QListWidget::itemChanged, this,
          &TFAdministracionDeVariablesDialog::CheckListBoxVariablesClickCheck);
  connect(CheckListBoxVariables, &QListWidget::itemSelectionChanged, this, [this] {
    // The organiser must know the new selection first, because the label and the actions are
    // worked out from its count and not from the widget.
    TomarSeleccion();
    CheckListBoxVariablesClick();
  });
  connect(CheckListBoxVariables, &QListWidget::currentRowChanged, this,
          &TFAdministracionDeVariablesDialog::CheckListBoxVariablesClick);
  connect(CheckListBoxVariables, &QListWidget::itemDoubleClicked, this,
          &TFAdministracionDeVariablesDialog::CheckListBoxVariablesDblClick);
  connect(lbGrupos, &QListWidget::itemClicked, this,
          &TFAdministracionDeVariablesDialog::lbGruposClick);
  connect(lbGrupos, &QListWidget::itemDoubleClicked, this,
          &TFAdministracionDeVariablesDialog::lbGruposDblClick);
  connect(Edit1, &QLineEdit::textChanged, this, &TFAdministracionDeVariablesDialog::Edit1Change);
  // A change of where to search repeats the search with the text already typed.
  connect(rgBeginEnd, &GrupoDeRadio::itemClicked, this,
          &TFAdministracionDeVariablesDialog::Edit1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TFAdministracionDeVariablesDialog::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFAdministracionDeVariablesDialog::CrearAcciones() {
  ActionIntercambiar = AccionDelOrganizador("ActionIntercambiar", Texto::OrgIntercambiar, this);
  ActionOcultarVisualizar =
      AccionDelOrganizador("ActionOcultarVisualizar", Texto::OrgOcultarVisualizar, this);
  ActionInvertirSeleccion =
      AccionDelOrganizador("ActionInvertirSeleccion", Texto::OrgInvertirSeleccion, this);
  ActionMarcarParaEliminar =
      AccionDelOrganizador("ActionMarcarParaEliminar", Texto::OrgMarcarParaEliminar, this);
  ActionAgrupar = AccionDelOrganizador("ActionAgrupar", Texto::OrgAgrupar, this);
  ActionDesagrupar = AccionDelOrganizador("ActionDesagrupar", Texto::OrgDesagrupar, this);
  ActionColorear = AccionDelOrganizador("ActionColorear", Texto::OrgColorear, this);
  ActionOcultarTodas = AccionDelOrganizador("ActionOcultarTodas", Texto::OrgOcultarTodas, this);
  ActionMostrarTodas = AccionDelOrganizador("ActionMostrarTodas", Texto::OrgMostrarTodas, this);
  ActionEliminarOcultas =
      AccionDelOrganizador("ActionEliminarOcultas", Texto::OrgEliminarOcultas, this);
  ItemArchivoDeTexto = AccionDelOrganizador("ItemArchivoDeTexto", Texto::MenuArchivoDeTexto, this);
  ActionEliminarNombreDeGrupo =
      AccionDelOrganizador("ActionEliminarNombreDeGrupo", Texto::OrgEliminarNombreDeGrupo, this);
  ItemSensible = AccionDelOrganizador("ItemSensible", Texto::SensibleALaTipografia, this);
  ItemSensible->setCheckable(true);
  ItemSensible->setChecked(true);
  ActionDesahcer = AccionDelOrganizador("ActionDesahcer", Texto::ItemDeshacer, this);

  using D = TFAdministracionDeVariablesDialog;
  // o is another name for the member organizador_, so the lambdas that refer to it stay valid
  // after this method returns. Most actions go through Hacer; those that first ask for a colour, a
  // name or a file have methods of their own.
  OrganizadorDeVariables& o = organizador_;
  connect(ActionIntercambiar, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.IntercambiarCondicion(); }); });
  connect(ActionOcultarVisualizar, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.OcultarVisualizarSeleccionadas(); }); });
  connect(ActionInvertirSeleccion, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.InvertirSeleccion(); }); });
  connect(ActionMarcarParaEliminar, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.MarcarParaEliminar(); }); });
  connect(ActionAgrupar, &QAction::triggered, this, &D::ActionAgruparExecute);
  connect(ActionDesagrupar, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.DesagruparSeleccion(); }); });
  connect(ActionColorear, &QAction::triggered, this, &D::ColorearClick);
  connect(ActionOcultarTodas, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.OcultarTodas(); }); });
  connect(ActionMostrarTodas, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.MostrarTodas(); }); });
  connect(ActionEliminarOcultas, &QAction::triggered, this,
          [this, &o] { Hacer([&o] { o.EliminarColumnasOcultas(); }); });
  connect(ItemArchivoDeTexto, &QAction::triggered, this, &D::ArchivoDeTextoClick);
  connect(ActionEliminarNombreDeGrupo, &QAction::triggered, this, &D::EliminarNombreDeGrupoClick);
  connect(ItemSensible, &QAction::triggered, this, &D::Edit1Change);
  connect(ActionDesahcer, &QAction::triggered, this, [this, &o] { Hacer([&o] { o.Deshacer(); }); });
}

void TFAdministracionDeVariablesDialog::CrearMenus() {
  // The tool bar and the popup menu share the same QAction objects, so enabling or disabling one
  // in ActualizarAcciones shows in both places.
  for (QAction* a : {ActionIntercambiar, ActionOcultarVisualizar, ActionInvertirSeleccion,
                     ActionMarcarParaEliminar, ActionAgrupar, ActionDesagrupar, ActionColorear})
    ToolBar1->addAction(a);

  PopupMenuVariables->setObjectName(QStringLiteral("PopupMenuVariables"));
  ItemAsignarAlGrupo->setObjectName(QStringLiteral("ItemAsignarAlGrupo"));
  auto* seleccionarDesde = new QMenu(QTexto(Texto::OrgSeleccionarListaDesde), PopupMenuVariables);
  seleccionarDesde->setObjectName(QStringLiteral("ItemSeleccionarListaDesde"));
  seleccionarDesde->addAction(ItemArchivoDeTexto);
  PopupMenuVariables->addActions({ActionOcultarTodas, ActionMostrarTodas, ActionMarcarParaEliminar,
                                  ActionEliminarOcultas, ActionIntercambiar,
                                  ActionInvertirSeleccion});
  PopupMenuVariables->addMenu(ItemAsignarAlGrupo);
  PopupMenuVariables->addAction(ActionDesagrupar);
  PopupMenuVariables->addMenu(seleccionarDesde);
  connect(ItemAsignarAlGrupo, &QMenu::aboutToShow, this,
          &TFAdministracionDeVariablesDialog::AsignarAlGrupoAboutToShow);
  CheckListBoxVariables->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(CheckListBoxVariables, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) {
            // The submenu is filled before its parent menu opens, and again on its own
            // aboutToShow, so it lists the groups as they are now.
            AsignarAlGrupoAboutToShow();
            // A list widget reports this point in the coordinates of its viewport, so it is the
            // viewport that must map it to the screen.
            PopupMenuVariables->popup(CheckListBoxVariables->viewport()->mapToGlobal(p));
          });

  PopupMenuGrupos->setObjectName(QStringLiteral("PopupMenuGrupos"));
  PopupMenuGrupos->addAction(ActionEliminarNombreDeGrupo);
  connect(PopupMenuGrupos, &QMenu::aboutToShow, this,
          &TFAdministracionDeVariablesDialog::PopupMenuGruposAboutToShow);
  lbGrupos->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lbGrupos, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    PopupMenuGrupos->popup(lbGrupos->viewport()->mapToGlobal(p));
  });

  PopupMenuEdit->setObjectName(QStringLiteral("PopupMenuEdit"));
  PopupMenuEdit->addAction(ItemSensible);
  Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Edit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopupMenuEdit->popup(Edit1->mapToGlobal(p)); });

  // As its default action, ActionDesahcer gives the button its text and its enabled state, so the
  // button needs no separate update.
  BtnDeshacer->setDefaultAction(ActionDesahcer);
}

void TFAdministracionDeVariablesDialog::Ubicar() {
  auto* filtro = new QGroupBox(QTexto(Texto::SeleccionarSiContiene), this);
  filtro->setObjectName(QStringLiteral("GroupBoxFiltro"));
  auto* lineaDeFiltro = new QHBoxLayout(filtro);
  Edit1->setParent(filtro);
  rgBeginEnd->setParent(filtro);
  lineaDeFiltro->addWidget(Edit1, 1);
  lineaDeFiltro->addWidget(rgBeginEnd);

  auto* listas = new QHBoxLayout;
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(CheckListBoxVariables, 1);
  izquierda->addWidget(Label1);
  // With stretches of 3 and 1 the variables get about three times the width of the groups.
  listas->addLayout(izquierda, 3);
  listas->addWidget(lbGrupos, 1);

  auto* botones = new QHBoxLayout;
  botones->addWidget(BtnDeshacer);
  botones->addStretch();
  botones->addWidget(BitBtn1);
  botones->addWidget(BitBtn2);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(ToolBar1);
  principal->addWidget(filtro);
  principal->addLayout(listas, 1);
  principal->addLayout(botones);
  resize(520, 480);
}

// A result other than Accepted counts as a cancel, which includes Esc and closing the window.
int TFAdministracionDeVariablesDialog::ShowModal() {
  return exec() == QDialog::Accepted ? ResultadoOK : ResultadoCancelar;
}

void TFAdministracionDeVariablesDialog::showEvent(QShowEvent* evento) {
  // The organiser is filled first because the calls below draw from it. Taking lastdata at this
  // point lets one dialog object serve whichever table is active when it is shown.
  organizador_.Llenar(lastdata);
  DibujarVariables();
  DibujarGrupos();
  CheckListBoxVariablesClick();
  // Text left in Edit1 from an earlier showing is searched again in the refilled list.
  Edit1Change();
  Edit1->setFocus();
  QDialog::showEvent(evento);
}

void TFAdministracionDeVariablesDialog::done(int resultado) {
  // Both accept and reject end up here, so the selectors are reset after a cancel too. The base
  // call comes first and closes the dialog; with no active table, or for a selector that is null,
  // nothing is reset.
  QDialog::done(resultado);
  // Columns may have been deleted or moved: the selectors list them again.
  if (TGrilla* t = lastdata)
    for (SelectorDeVariables* selector : {t->MiPSelvar, t->MiGSelvar, t->MiDSelvar})
      if (selector) selector->BtnResetClick();
}

template <class F>
void TFAdministracionDeVariablesDialog::Hacer(F accion) {
  // The change must come before the drawing, since both lists are rebuilt from the organiser. The
  // groups are drawn before CheckListBoxVariablesClick, which highlights entries in that list and
  // tests whether it is empty.
  accion();
  DibujarVariables();
  DibujarGrupos();
  CheckListBoxVariablesClick();
}

// --- Drawing -------------------------------------------------------------------------------

void TFAdministracionDeVariablesDialog::DibujarVariables() {
  // Without the blocker, setCheckState would call CheckListBoxVariablesClickCheck and start Hacer
  // again from inside the drawing, and setSelected would make TomarSeleccion copy a half-drawn
  // selection back into the organiser.
  const QSignalBlocker bloqueo(CheckListBoxVariables);
  // Items are reused and only the difference in number is removed or added, so the list is not
  // emptied on a redraw. Going from five items to three takes row 3 twice; takeItem hands over
  // ownership, hence the delete.
  const int n = organizador_.Count();
  while (CheckListBoxVariables->count() > n) delete CheckListBoxVariables->takeItem(n);
  while (CheckListBoxVariables->count() < n) {
    auto* item = new QListWidgetItem(CheckListBoxVariables);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  }
  for (int i = 0; i < n; ++i) {
    QListWidgetItem* item = CheckListBoxVariables->item(i);
    const ItemDeVariable& v = organizador_.Item(i);
    item->setText(QDesdeUtf8(organizador_.Etiqueta(i)));
    item->setCheckState(CasillaDeCondicion(v.condicion));
    item->setSelected(v.seleccionado);
  }
  // The colours come from the delegate and not from the items, so a change of colour alone would
  // not cause a repaint without this call.
  CheckListBoxVariables->viewport()->update();
}

void TFAdministracionDeVariablesDialog::DibujarGrupos() {
  const QSignalBlocker bloqueo(lbGrupos);
  // The name is read before clear destroys the items, and it is used below to find the same group
  // in the new list.
  const std::string actual = GrupoActual();
  lbGrupos->clear();
  for (const std::string& g : organizador_.Grupos()) lbGrupos->addItem(QDesdeUtf8(g));
  const QList<QListWidgetItem*> mismo =
      lbGrupos->findItems(QDesdeUtf8(actual), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // NoUpdate makes the group current without selecting it. If the group was renamed or removed
  // there is no match, and the list is left without a restored current item.
  if (!actual.empty() && !mismo.isEmpty())
    lbGrupos->setCurrentItem(mismo.front(), QItemSelectionModel::NoUpdate);
}

void TFAdministracionDeVariablesDialog::TomarSeleccion() {
  // The smaller of the two counts keeps both indexes in range if the widget and the organiser
  // differ in length.
  const int n = std::min(organizador_.Count(), CheckListBoxVariables->count());
  for (int i = 0; i < n; ++i)
    organizador_.Seleccionar(i, CheckListBoxVariables->item(i)->isSelected());
}

void TFAdministracionDeVariablesDialog::ActualizarAcciones() {
  // ActionIntercambiar, ActionOcultarTodas and ActionMostrarTodas are not in this list and so stay
  // available with nothing selected.
  const bool conSeleccion = organizador_.Seleccionados() > 0;
  for (QAction* a : {ActionInvertirSeleccion, ActionMarcarParaEliminar, ActionOcultarVisualizar,
                     ActionAgrupar, ActionDesagrupar, ActionColorear})
    a->setEnabled(conSeleccion);
  // Assigning needs both a selected variable and a group to assign to, so lbGrupos has to be up to
  // date before this runs.
  ItemAsignarAlGrupo->setEnabled(conSeleccion && lbGrupos->count() > 0);
  ActionEliminarOcultas->setEnabled(organizador_.HayNoVisibles());
  ActionDesahcer->setEnabled(organizador_.DeshacerHabilitado());
}

std::string TFAdministracionDeVariablesDialog::GrupoActual() const {
  const QListWidgetItem* item = lbGrupos->currentItem();
  // An empty string stands for no current group, and the callers that rename or delete test for it
  // before they act.
  return item ? Utf8DesdeQ(item->text()) : std::string();
}

// --- The variable list ---------------------------------------------------------------------

void TFAdministracionDeVariablesDialog::CheckListBoxVariablesClickCheck(QListWidgetItem* item) {
  const int i = CheckListBoxVariables->row(item);
  // The state is read after the click. The items are not user tristate, so a click on a
  // half-ticked box makes it ticked and a marked variable is passed on as visible.
  const bool visible = item->checkState() == Qt::Checked;
  // The redraw inside Hacer then sets the box to the condition the organiser decided on, which
  // replaces what the click left there.
  Hacer([&] { organizador_.ClickEnCasilla(i, visible); });
}

void TFAdministracionDeVariablesDialog::CheckListBoxVariablesClick() {
  Label1->setText(QDesdeUtf8(
      Formatear(Texto::OrgNumeroDeVariables, organizador_.Count(), organizador_.Seleccionados())));
  ActualizarAcciones();
  // The highlighted groups are those of the current row, not of the whole selection.
  const int actual = CheckListBoxVariables->currentRow();
  const QSignalBlocker bloqueo(lbGrupos);
  lbGrupos->clearSelection();
  // The current row is -1 when the list has none. The old highlight is already cleared by now, so
  // no group stays marked from an earlier row.
  if (actual < 0 || actual >= organizador_.Count()) return;
  for (const std::string& g : organizador_.GruposDe(actual))
    for (QListWidgetItem* item :
         lbGrupos->findItems(QDesdeUtf8(g), Qt::MatchExactly | Qt::MatchCaseSensitive))
      item->setSelected(true);
}

void TFAdministracionDeVariablesDialog::CheckListBoxVariablesDblClick() {
  TGrilla* t = organizador_.Tabla();
  if (!t) return;
  // The indexes are collected once before the loop, so the variables selected at the start are
  // edited one after another, each made the selected column of the table before its labels open.
  for (const int i : organizador_.IndicesSeleccionados()) {
    organizador_.SeleccionarColumnaEnLaTabla(i);
    t->EditarEtiquetas();
  }
  // The empty action is there for the redraw: the labels in the list may have changed during the
  // editing.
  Hacer([] {});
}

void TFAdministracionDeVariablesDialog::MoverBloque(int paso) {
  Hacer([&] { organizador_.MoverBloque(paso); });
}

void TFAdministracionDeVariablesDialog::Edit1Change() {
  // Typing, the position buttons, the case item, a showing of the dialog and the focus of Edit1
  // all lead here, so the search uses the current settings whatever started it.
  BuscarEnListBox(Edit1, *CheckListBoxVariables, *Edit1, ItemSensible->isChecked(), nullptr,
                  rgBeginEnd);
}

bool TFAdministracionDeVariablesDialog::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  if (objeto == CheckListBoxVariables && tipo == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const int k = tecla->key();
    // Ctrl with an arrow moves the selected block instead of the current row; left acts as up and
    // right as down. Returning true keeps the key from the list, which would otherwise also move
    // its current row.
    if (tecla->modifiers() & Qt::ControlModifier) {
      if (k == Qt::Key_Up || k == Qt::Key_Left) {
        MoverBloque(-1);
        return true;
      }
      if (k == Qt::Key_Down || k == Qt::Key_Right) {
        MoverBloque(1);
        return true;
      }
    }
    // Enter is consumed here because, if passed on, it could reach the dialog and press its
    // default button.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      CheckListBoxVariablesDblClick();
      return true;
    }
  }
  // MoverBloque runs at each key press, repeats included, while TeclaSoltada waits for a release
  // with bloquemovido set. The lists' state is then redrawn, and the event still goes on to the
  // base class.
  if (objeto == CheckListBoxVariables && tipo == QEvent::KeyRelease && organizador_.bloquemovido) {
    organizador_.TeclaSoltada();
    DibujarVariables();
    CheckListBoxVariablesClick();
  }
  if (objeto == lbGrupos && tipo == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      lbGruposDblClick();
      return true;
    }
  }
  // The event is not consumed, so the click still places the cursor and the focus still changes.
  if (objeto == Edit1 && (tipo == QEvent::FocusIn || tipo == QEvent::MouseButtonPress))
    Edit1Change();
  return QDialog::eventFilter(objeto, evento);
}

// --- Groups --------------------------------------------------------------------------------

void TFAdministracionDeVariablesDialog::lbGruposClick(QListWidgetItem* item) {
  if (!item) return;
  // GrupoActual reads the current item, so this makes the clicked group the one that renaming and
  // the popup menu work on.
  lbGrupos->setCurrentItem(item);
  const int seleccionados = organizador_.SeleccionarGrupo(Utf8DesdeQ(item->text()));
  // Hacer is not used here: its CheckListBoxVariablesClick would replace the group highlight with
  // the groups of the current row. The label is written last and shows the number of variables
  // selected through the group.
  DibujarVariables();
  ActualizarAcciones();
  Label1->setText(QDesdeUtf8(Formatear(Texto::OrgSeleccionados, seleccionados)));
}

void TFAdministracionDeVariablesDialog::lbGruposDblClick() {
  // Row and name are taken before the list is rebuilt. Afterwards the row moves on by one but
  // stops at the end: with three groups, renaming row 0 makes row 1 current, while row 2 gives
  // min(3, 2) = 2 and stays.
  const int fila = lbGrupos->currentRow();
  const std::string viejo = GrupoActual();
  if (viejo.empty()) return;
  TIngresoNombre nombre(this);
  nombre.setWindowTitle(QTexto(Texto::ItemRenombrar));
  nombre.sbDescripcion->setProperty("Tag", 1);
  nombre.Edit->setMaxLength(OrganizadorDeVariables::LongitudMaximaDeGrupo);
  nombre.Edit->setText(QDesdeUtf8(viejo));
  if (nombre.exec() != QDialog::Accepted) return;
  // The old name goes along because groups are identified by name, not by their row.
  Hacer([&] { organizador_.RenombrarGrupo(viejo, Utf8DesdeQ(nombre.Edit->text())); });
  // The next group becomes current.
  if (lbGrupos->count() > 0)
    lbGrupos->setCurrentRow(std::min(fila + 1, lbGrupos->count() - 1),
                            QItemSelectionModel::NoUpdate);
}

bool TFAdministracionDeVariablesDialog::ElegirColor(TColor& color) {
  // On a cancel color keeps the caller's value and false tells the caller to drop the whole
  // action.
  if (ColorDialog1->exec() != QDialog::Accepted) return false;
  color = TColorDe(ColorDialog1->selectedColor());
  return true;
}

void TFAdministracionDeVariablesDialog::ActionAgruparExecute() {
  TColor color = clWhite;
  // The colour is asked for before the name, and a cancel in either dialog leaves the groups as
  // they were.
  if (ElegirColor(color)) DialogoAgruparAccept(color);
}

void TFAdministracionDeVariablesDialog::DialogoAgruparAccept(TColor color) {
  TIngresoNombre nombre(this);
  nombre.setWindowTitle(QTexto(Texto::OrgEditarNombreDelGrupo));
  nombre.sbDescripcion->setProperty("Tag", 1);
  nombre.Edit->setText(QDesdeUtf8(organizador_.NombreDeGrupoPropuesto()));
  if (nombre.exec() != QDialog::Accepted) return;
  // The group is made under the name that NombreDeGrupoNuevo returns for the typed text, not under
  // the raw text.
  const std::string grupo = organizador_.NombreDeGrupoNuevo(Utf8DesdeQ(nombre.Edit->text()));
  Hacer([&] { organizador_.AgruparSeleccion(grupo, color); });
}

void TFAdministracionDeVariablesDialog::AsignarAlGrupoAboutToShow() {
  // clear also deletes the actions this menu created earlier, and their connections go with them,
  // so a repeated call does not leave duplicates.
  ItemAsignarAlGrupo->clear();
  for (const std::string& g : organizador_.Grupos()) {
    QAction* a = ItemAsignarAlGrupo->addAction(QDesdeUtf8(g));
    // g is captured by value: the loop variable is a reference that is gone by the time the user
    // clicks.
    connect(a, &QAction::triggered, this, [this, g] { listaGruposClick(g); });
  }
}

void TFAdministracionDeVariablesDialog::listaGruposClick(const std::string& grupo) {
  Hacer([&] { organizador_.AsignarAlGrupo(grupo); });
}

void TFAdministracionDeVariablesDialog::PopupMenuGruposAboutToShow() {
  const std::string grupo = GrupoActual();
  // The text is built from the fixed label each time and not from the action's current text, so
  // the names of earlier groups do not pile up in it.
  ActionEliminarNombreDeGrupo->setText(QDesdeUtf8(Formatear(
      Texto::OrgItemDeGrupo, std::string(TextoDe(Texto::OrgEliminarNombreDeGrupo)), grupo)));
  ActionEliminarNombreDeGrupo->setEnabled(!grupo.empty());
}

void TFAdministracionDeVariablesDialog::EliminarNombreDeGrupoClick() {
  // The copy of the name outlives the item it came from, which Hacer destroys when it redraws the
  // groups.
  const std::string grupo = GrupoActual();
  if (!grupo.empty()) Hacer([&] { organizador_.EliminarNombreDeGrupo(grupo); });
}

// --- Colours, files, "Aceptar" -------------------------------------------------------------

void TFAdministracionDeVariablesDialog::ColorearClick() {
  TColor color = clWhite;
  // The white start value is not used for colouring on a cancel, because ElegirColor must return
  // true first.
  if (ElegirColor(color)) Hacer([&] { organizador_.ColorearSeleccion(color); });
}

void TFAdministracionDeVariablesDialog::ArchivoDeTextoClick() {
  PedidoDeArchivo pedido;
  pedido.titulo = std::string(TextoDe(Texto::MenuArchivoDeTexto));
  pedido.filtro = std::string(TextoDe(Texto::OrgFiltroDeLista));
  // The file dialog is given the folder the organiser reports for the table.
  pedido.carpeta = organizador_.CarpetaDeLaTabla();
  const std::optional<std::string> archivo = Ui().PedirArchivo(pedido);
  // Without a chosen file nothing runs, so the present selection stays.
  if (archivo) Hacer([&] { organizador_.SeleccionarDesdeArchivo(*archivo); });
}

void TFAdministracionDeVariablesDialog::BitBtn1Click() {
  // Aplicar must come before accept: accept leads to done, which resets the selectors, and these
  // should list the columns as they are after the changes.
  organizador_.Aplicar();
  accept();
}

}  // namespace corvana
