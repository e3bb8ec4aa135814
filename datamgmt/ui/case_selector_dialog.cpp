/*
 * Lets the user build a logical expression that picks cases, and applies it to the operator's
 * table. Each variable has a TMiStringList in AdministradorDelistas, in the row order of
 * ListBoxVar; the category and numeric panels edit the list of the current row and update EdLogica
 * to match. OK expands the markers in that expression, and MetodoAlgoritmo, called by the
 * operator, shows the dialog once and then runs the selection on the expanded text. The user's own
 * text is kept apart in expresionDelUsuario_, so that a later showing can bring it back.
 */
#include "datamgmt/ui/case_selector_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>
#include <filesystem>

#include "analysis/ui/analysis_form_qt.h"
#include "analysis/ui/list_box_qt.h"
#include "analysis/variable_selector.h"
#include "core/platform/system_clipboard.h"
#include "core/resource_strings.h"
#include "core/services/file_names.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/text_helpers.h"
#include "core/ui/list_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "data/table/grilla.h"
#include "datamgmt/case_selection_expression.h"
#include "datamgmt/case_selection_lists.h"
#include "texts/datamgmt.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kAnchoDelSelectorDeCasos = 437;
constexpr int kAnchoMinimoDeLista = 56;

// A tool-bar action shown by its picture, its caption as its hint.
QAction* AccionDelSelector(const char* nombre, IdTexto texto, QStyle::StandardPixmap dibujo,
                           QWidget* padre) {
  auto* a = new QAction(padre->style()->standardIcon(dibujo), QTexto(texto), padre);
  a->setObjectName(QString::fromLatin1(nombre));
  a->setToolTip(QTexto(texto));
  return a;
}

std::vector<std::string> LineasDelMemoDeCasos(const QPlainTextEdit& memo) {
  std::vector<std::string> lineas;
  const QString texto = memo.toPlainText();
  // Splitting an empty text would give one empty line, so an empty memo is answered here with no
  // lines at all.
  if (texto.isEmpty()) return lineas;
  for (const QString& l : texto.split(QLatin1Char('\n'))) lineas.push_back(Utf8DesdeQ(l));
  return lineas;
}

void FijarLineasDelMemoDeCasos(QPlainTextEdit& memo, const std::vector<std::string>& lineas) {
  QStringList l;
  for (const std::string& s : lineas) l << QDesdeUtf8(s);
  memo.setPlainText(l.join(QLatin1Char('\n')));
}

}  // namespace

// cajaVar_ is built on ListBoxVar and ListaCod1 on cajaVar_. Members are initialised in the order
// of their declaration, so the class must declare the three in this order.
TFSelectorDeCasosDialog::TFSelectorDeCasosDialog(QWidget* parent)
    : QDialog(parent),
      ListBoxVar(new QListWidget(this)),
      Memo2(new QPlainTextEdit(this)),
      EdLogica(new QLineEdit(this)),
      cbNOT(new QCheckBox(QTexto(Texto::SelCasosContrarios), this)),
      cbGenerarArchivo(new QCheckBox(QTexto(Texto::SelCasosGenerarNuevaTabla), this)),
      cbAplicableSoloACasosActivos(new QCheckBox(QTexto(Texto::SelCasosSoloActivos), this)),
      lbcriteriodeseleccion(new QLabel(QTexto(Texto::CriterioDeSeleccion), this)),
      cajaVar_(std::make_unique<CajaQt>(ListBoxVar)),
      ListaCod1(std::make_unique<TListaCod>(cajaVar_.get())) {
  setObjectName(QStringLiteral("FSelectorDeCasosDialog"));
  setWindowTitle(QTexto(Texto::SelCasosTitulo));
  setModal(true);
  ListBoxVar->setObjectName(QStringLiteral("ListBoxVar"));
  Memo2->setObjectName(QStringLiteral("Memo2"));
  EdLogica->setObjectName(QStringLiteral("EdLogica"));
  cbNOT->setObjectName(QStringLiteral("cbNOT"));
  cbGenerarArchivo->setObjectName(QStringLiteral("cbGenerarArchivo"));
  cbAplicableSoloACasosActivos->setObjectName(QStringLiteral("cbAplicableSoloACasosActivos"));
  lbcriteriodeseleccion->setObjectName(QStringLiteral("lbcriteriodeseleccion"));

  // The variable list and the memo narrow enough for the dialog's width of 437.
  ListBoxVar->setMinimumWidth(kAnchoMinimoDeLista);
  Memo2->setMinimumWidth(kAnchoMinimoDeLista);
  QWidget* categorico = BuildCategoricalPanel();
  QWidget* numerico = BuildNumericPanel();

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // btOk has to be set before EdLogicaChange runs at the end of the constructor, because that
  // method enables or disables it.
  btOk = botones->button(QDialogButtonBox::Ok);
  btOk->setObjectName(QStringLiteral("btOk"));
  btOk->setEnabled(false);
  // The button leads to btOkClick and not straight to accept, since the expansion of the
  // expression can fail and the dialog must then stay open.
  connect(botones, &QDialogButtonBox::accepted, this, &TFSelectorDeCasosDialog::btOkClick);

  auto* variables = new QVBoxLayout;
  variables->addWidget(lbcriteriodeseleccion);
  variables->addWidget(ListBoxVar);
  auto* paneles = new QVBoxLayout;
  paneles->addWidget(categorico);
  paneles->addWidget(numerico);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(variables, 1);
  cuerpo->addLayout(paneles, 2);
  cuerpo->addWidget(Memo2, 1);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(EdLogica);
  principal->addWidget(cbNOT);
  principal->addWidget(cbGenerarArchivo);
  principal->addWidget(cbAplicableSoloACasosActivos);
  principal->addWidget(botones);

  connect(ListBoxVar, &QListWidget::currentRowChanged, this, [this](int) { ListaCod1Click(); });
  connect(EdLogica, &QLineEdit::textChanged, this, [this] { EdLogicaChange(); });
  // The clipboard's changes keep the paste action up to date while the dialog is open; FormShow
  // reads the state once more at each showing.
  if (QClipboard* portapapeles = QGuiApplication::clipboard())
    connect(portapapeles, &QClipboard::dataChanged, this, [this] { ActionPegarUpdate(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  FMetodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  // Brings btOk and expresionDelUsuario_ into line with the empty box from the start.
  EdLogicaChange();
}

// The lists and the operator go first, while the widgets they point to still exist: Qt deletes the
// child widgets later, in the base class destructor.
TFSelectorDeCasosDialog::~TFSelectorDeCasosDialog() {
  LimpiarAdministradorDelistas();
  FMetodo.reset();
}

QWidget* TFSelectorDeCasosDialog::BuildCategoricalPanel() {
  gbLista = new QGroupBox(QTexto(Texto::SelCasosListaDeConcordancias), this);
  gbLista->setObjectName(QStringLiteral("gbLista"));
  CLBCategorias = new QListWidget(gbLista);
  CLBCategorias->setObjectName(QStringLiteral("CLBCategorias"));
  Label3 = new QLabel(gbLista);
  Label3->setObjectName(QStringLiteral("Label3"));

  GroupBox1 = new QGroupBox(QTexto(Texto::SeleccionarSiContiene), gbLista);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  ItemSensibleALaTipografia = new QAction(QTexto(Texto::SensibleALaTipografia), Edit1);
  ItemSensibleALaTipografia->setObjectName(QStringLiteral("ItemSensibleALaTipografia"));
  ItemSensibleALaTipografia->setCheckable(true);
  ItemSensibleALaTipografia->setChecked(true);
  Edit1->addAction(ItemSensibleALaTipografia);
  // With this policy the right button shows the box's own actions, here the letter case switch, in
  // place of the usual edit menu.
  Edit1->setContextMenuPolicy(Qt::ActionsContextMenu);
  rgBeginEnd = new GrupoDeRadio(QString(),
                                {QTexto(Texto::BuscarEnCualquierParte),
                                 QTexto(Texto::BuscarAlComienzo), QTexto(Texto::BuscarAlFinal)},
                                3, GroupBox1);
  rgBeginEnd->setObjectName(QStringLiteral("rgBeginEnd"));
  rgBeginEnd->setToolTip(QTexto(Texto::SelCasosPistaDeBusqueda));
  rgBeginEnd->setEnabled(false);
  auto* filtro = new QVBoxLayout(GroupBox1);
  filtro->addWidget(Edit1);
  filtro->addWidget(rgBeginEnd);

  auto* barra = new QToolBar(gbLista);
  barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
  barra->setObjectName(QStringLiteral("ToolBarLista"));
  ActionCargarDesde = AccionDelSelector("ActionCargarDesde", Texto::SelCasosCargarDesdeArchivo,
                                        QStyle::SP_DialogOpenButton, this);
  ActionPegar = AccionDelSelector("ActionPegar", Texto::SelCasosPegarLista,
                                  QStyle::SP_FileDialogContentsView, this);
  ActionBorrarItemsChequeados =
      AccionDelSelector("ActionBorrarItemsChequeados", Texto::SelCasosDeseleccionarTodo,
                        QStyle::SP_DialogResetButton, this);
  ActionSeleccionarTodo = AccionDelSelector("ActionSeleccionarTodo", Texto::ItemSeleccionarTodo,
                                            QStyle::SP_DialogApplyButton, this);
  for (QAction* a :
       {ActionCargarDesde, ActionPegar, ActionBorrarItemsChequeados, ActionSeleccionarTodo})
    barra->addAction(a);

  auto* l = new QVBoxLayout(gbLista);
  l->addWidget(barra);
  l->addWidget(CLBCategorias);
  l->addWidget(Label3);
  l->addWidget(GroupBox1);

  // itemChanged also fires when code changes an item. Code that changes many items therefore
  // blocks the signal and calls MiCheckClickCheck once at the end.
  connect(CLBCategorias, &QListWidget::itemChanged, this, [this] { MiCheckClickCheck(); });
  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  // Enter repeats the search even though the text has not changed, for instance after the letter
  // case switch was turned.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1Change(); });
  connect(rgBeginEnd, &GrupoDeRadio::itemClicked, this, [this] { Edit1Change(); });
  connect(ActionCargarDesde, &QAction::triggered, this, [this] { ActionCargarDesdeExecute(); });
  connect(ActionPegar, &QAction::triggered, this, [this] { ActionPegarExecute(); });
  connect(ActionBorrarItemsChequeados, &QAction::triggered, this,
          [this] { ActionBorrarItemsChequeadosExecute(); });
  connect(ActionSeleccionarTodo, &QAction::triggered, this,
          [this] { ActionSeleccionarTodoExecute(); });
  return gbLista;
}

QWidget* TFSelectorDeCasosDialog::BuildNumericPanel() {
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  rejillaDeCriterios_ = new QGridLayout(GroupBox2);
  const IdTexto tipos[] = {Texto::SelCasosMenorQue, Texto::SelCasosMayorQue, Texto::SelCasosEntre,
                           Texto::SelCasosNoEntre, Texto::SelCasosFormula};
  // One number does four jobs: index in tipos, row in the grid, position in Radios and value
  // compared with the Criterio constants. RadioButton3, for example, has tag 2, stands in row 2
  // and offers the range. A new order in tipos must keep all four in step.
  for (int tag = 0; tag < 5; ++tag) {
    auto* b = new QRadioButton(QTexto(tipos[tag]), GroupBox2);
    b->setObjectName(QStringLiteral("RadioButton%1").arg(tag + 1));
    b->setProperty("tag", tag);
    rejillaDeCriterios_->addWidget(b, tag, 0);
    Radios.push_back(b);
    connect(b, &QRadioButton::clicked, this, [this, b] { RadioButton1Click(b); });
  }
  // The two limit boxes share one container, so RadioButton1Click can move them to another grid
  // row as a unit.
  cajaDeLimites_ = new QWidget(GroupBox2);
  EditLI = new QLineEdit(cajaDeLimites_);
  EditLI->setObjectName(QStringLiteral("EditLI"));
  EditLS = new QLineEdit(cajaDeLimites_);
  EditLS->setObjectName(QStringLiteral("EditLS"));
  auto* limites = new QVBoxLayout(cajaDeLimites_);
  limites->setContentsMargins(0, 0, 0, 0);
  limites->addWidget(EditLI);
  limites->addWidget(EditLS);
  rejillaDeCriterios_->addWidget(cajaDeLimites_, 0, 1, Qt::AlignVCenter);

  gbFormula = new QGroupBox(QTexto(Texto::SelCasosEscribaLaExpresion), GroupBox2);
  gbFormula->setObjectName(QStringLiteral("gbFormula"));
  EdFormula = new QLineEdit(gbFormula);
  EdFormula->setObjectName(QStringLiteral("EdFormula"));
  LbUseXAs = new QLabel(gbFormula);
  LbUseXAs->setObjectName(QStringLiteral("LbUseXAs"));
  LbUseXAs->setWordWrap(true);
  auto* formula = new QVBoxLayout(gbFormula);
  formula->addWidget(EdFormula);
  formula->addWidget(LbUseXAs);
  // Rows 0 to 4 belong to the radio buttons, so the formula takes row 5 across both columns and
  // the add and delete controls row 6.
  rejillaDeCriterios_->addWidget(gbFormula, 5, 0, 1, 2);

  btAceptar = new QPushButton(QTexto(Texto::SelCasosAgregar), GroupBox2);
  btAceptar->setObjectName(QStringLiteral("btAceptar"));
  // Push buttons in a QDialog are auto-default unless told otherwise, and this one could then
  // answer Enter in place of OK.
  btAceptar->setAutoDefault(false);
  btAceptar->setEnabled(false);
  rejillaDeCriterios_->addWidget(btAceptar, 6, 0);
  auto* barra = new QToolBar(GroupBox2);
  barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
  barra->setObjectName(QStringLiteral("ToolBarCriterio"));
  ActionBorrarCriterioNumerico_Fecha = AccionDelSelector(
      "ActionBorrarCriterioNumerico_Fecha", Texto::ItemBorrar, QStyle::SP_TrashIcon, this);
  barra->addAction(ActionBorrarCriterioNumerico_Fecha);
  rejillaDeCriterios_->addWidget(barra, 6, 1);

  for (QLineEdit* caja : {EditLI, EditLS})
    connect(caja, &QLineEdit::textChanged, this, [this, caja] { EditLIChange(caja); });
  connect(EdFormula, &QLineEdit::textChanged, this, [this] { EdFormulaChange(); });
  // Enter in the formula adds the criterion instead of closing the dialog.
  EdFormula->installEventFilter(this);
  connect(btAceptar, &QPushButton::clicked, this, [this] { btAceptarClick(); });
  connect(ActionBorrarCriterioNumerico_Fecha, &QAction::triggered, this,
          [this] { ActionBorrarCriterioNumerico_FechaExecute(); });
  // No limit or formula is shown until a radio button says which of them applies.
  cajaDeLimites_->hide();
  EditLI->hide();
  EditLS->hide();
  gbFormula->hide();
  return GroupBox2;
}

bool TFSelectorDeCasosDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == EdFormula && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      if (btAceptar->isEnabled()) btAceptarClick();
      // Enter is swallowed even while btAceptar is disabled; passed on, it could reach the
      // dialog's default button and close the dialog on an unfinished formula.
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void TFSelectorDeCasosDialog::ConfigurarMetodo() {
  TOperGen& m = *FMetodo;
  // The callback holds a bare pointer to the dialog. That works because the dialog owns the
  // operator and destroys it before itself.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::SelCasosTitulo);
  m.SetYlabel(std::string(TextoDe(Texto::CriterioDeSeleccion)));
  m.OpcionesSelector = TopcionesSelector{TOpSel::YaceptaClasificatorias, TOpSel::YAceptaFechas};
  m.GraphicMethod = false;
}

void TFSelectorDeCasosDialog::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

// The row of ListBoxVar is used directly as an index, which holds because ConstruirListas fills
// the box and the vector in the same loop. With no current row the answer is null. The pointer
// stays owned by the vector and ends with the next rebuild.
TMiStringList* TFSelectorDeCasosDialog::ListaMostrada() const {
  const int i = ListBoxVar->currentRow();
  if (i < 0 || i >= static_cast<int>(AdministradorDelistas.size())) return nullptr;
  return AdministradorDelistas[static_cast<std::size_t>(i)].get();
}

// Tells FormShow whether the lists still describe the chosen variables. If they do, the criteria
// and the expression of the last use are kept; any difference in source, selector or columns means
// a rebuild, which drops them.
bool TFSelectorDeCasosDialog::SeleccionCambiada() const {
  const TOperGen& m = *FMetodo;
  const TGrilla* tabla = m.FuenteDatos();
  if (!tabla || tabla != tablaDeLasListas_) return true;
  if (const TSelvar* selector = m.Selector(); selector && selector->modificado()) return true;
  // The counts are compared before the loop because the loop indexes the remembered columns by the
  // position in ListaY.
  if (m.ListaY.Count() != static_cast<int>(columnasDeLasListas_.size())) return true;
  for (int i = 0; i < m.ListaY.Count(); ++i) {
    const int j = m.indice_en_fuente_datos_del_elemento_lista(m.ListaY, i);
    // The type is compared along with the column, since it decides the panel and the meaning of
    // Strings. A column 3 that was real and is now a category no longer matches and forces a
    // rebuild.
    if (columnasDeLasListas_[static_cast<std::size_t>(i)] != std::pair(j, tabla->LeerTipoDato(j)))
      return true;
  }
  return false;
}

void TFSelectorDeCasosDialog::ConstruirListas() {
  TOperGen& m = *FMetodo;
  // The source is dereferenced unchecked: the caller must have made sure that there is one, as
  // FormShow does.
  const TGrilla& tabla = *m.FuenteDatos();
  LimpiarAdministradorDelistas();
  // Clearing and filling the box moves its current row, which would run ListaCod1Click while box
  // and vector do not yet agree.
  const QSignalBlocker bloqueo(ListBoxVar);
  ListaCod1->clear();
  columnasDeLasListas_.clear();
  for (int i = 0; i < m.ListaY.Count(); ++i) {
    const int j = m.indice_en_fuente_datos_del_elemento_lista(m.ListaY, i);
    auto lista = std::make_unique<TMiStringList>();
    lista->IndiceEnLosdatos = j;
    lista->TipoDato = tabla.LeerTipoDato(j);
    lista->Nombre = tabla.LeerEtiqueta(j);
    if (lista->TipoDato == tdCategoria) {
      // At the start Strings holds the column's category texts while checked is empty.
      // ListaCod1Click recognises this untouched state by the empty checked and leaves the memo
      // blank.
      lista->Strings = tabla.LeerCategorias(j).Textos();
      lista->SetCheckBox(CLBCategorias);
    }
    ListaCod1->Agregar(j, lista->Nombre);
    columnasDeLasListas_.emplace_back(j, lista->TipoDato);
    AdministradorDelistas.push_back(std::move(lista));
  }
  tablaDeLasListas_ = &tabla;
  // The old expression may name variables that are no longer listed, so it starts again empty, and
  // so does the kept user text.
  FijarExpresion(std::string());
  limpiardialogovariablesnumericas();
}

void TFSelectorDeCasosDialog::FormShow() {
  // The width is set anew at each showing, while the height stays as it is.
  resize(kAnchoDelSelectorDeCasos, height());
  if (!FMetodo->FuenteDatos()) return;
  if (SeleccionCambiada()) {
    ConstruirListas();
  } else {
    // The box shows the expression as the user left it, not the last run's expansion.
    FijarExpresion(expresionDelUsuario_);
  }
  {
    // The row is set in silence and ListaCod1Click called by hand, so the panel is refreshed once
    // in either case: setCurrentRow emits nothing when row 0 was already current.
    const QSignalBlocker bloqueo(ListBoxVar);
    ListBoxVar->setCurrentRow(ListBoxVar->count() > 0 ? 0 : -1);
  }
  ListaCod1Click();
  ActionPegarUpdate();
}

void TFSelectorDeCasosDialog::ListaCod1Click() {
  // Everything is hidden first and the type then shows its own panel, so a variable without a
  // criterion, or no variable at all, leaves both panels hidden.
  gbLista->hide();
  GroupBox2->hide();
  gbFormula->hide();
  TMiStringList* lista = ListaMostrada();
  if (!lista) return;
  const TGrilla* tabla = FMetodo->FuenteDatos();
  switch (lista->TipoDato) {
    case tdCategoria: {
      gbLista->show();
      lista->SetCheckBox(CLBCategorias);
      {
        // The items are created and checked in silence. Otherwise a changed check mark would run
        // MiCheckClickCheck, which would overwrite lista->checked from a half-filled box before it
        // has been restored.
        const QSignalBlocker bloqueo(CLBCategorias);
        CLBCategorias->clear();
        if (tabla)
          for (const std::string& c : tabla->LeerCategorias(lista->IndiceEnLosdatos).Textos()) {
            auto* item = new QListWidgetItem(QDesdeUtf8(c), CLBCategorias);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
          }
        // The saved flags can be fewer than the categories: with 5 categories and 3 flags the
        // first three are restored and the other two stay unchecked.
        const int n =
            std::min<int>(CLBCategorias->count(), static_cast<int>(lista->checked.size()));
        for (int k = 0; k < n; ++k)
          CLBCategorias->item(k)->setCheckState(
              lista->checked[static_cast<std::size_t>(k)] ? Qt::Checked : Qt::Unchecked);
      }
      CLBCategorias->setFocus();
      if (lista->checked.empty())
        Memo2->clear();
      else
        FijarLineasDelMemoDeCasos(*Memo2, lista->Strings);
      Label3Click();
      break;
    }
    case tdEntero:
    case tdReal:
    case tdfecha: {
      LbUseXAs->setText(QTexto(Texto::SelCasosEjemploDeFormula));
      // The fields are emptied before the stored criterion is put back, so that nothing of the
      // variable shown before remains in them.
      limpiardialogovariablesnumericas();
      GroupBox2->show();
      GroupBox2->setFocus();
      GroupBox2->setTitle(QDesdeUtf8(lista->Nombre));
      cajaDeLimites_->hide();
      EditLI->hide();
      EditLS->hide();
      if (lista->MiRadioButton) {
        lista->MiRadioButton->setChecked(true);
        // Checking a button from code does not emit clicked, so the handler is called directly;
        // without it the limit boxes or the formula would stay hidden.
        RadioButton1Click(lista->MiRadioButton);
      }
      const std::vector<std::string> lineas = lista->Strings;
      // The three entries are those btAceptarClick stored: criterion, lower limit, upper limit.
      // They are restored after the radio button, because the change handlers ignore the texts
      // while no button is checked, and the limits would not be worked out again.
      if (lineas.size() > 0) EdFormula->setText(QDesdeUtf8(lineas[0]));
      if (lineas.size() > 1) EditLI->setText(QDesdeUtf8(lineas[1]));
      if (lineas.size() > 2) EditLS->setText(QDesdeUtf8(lineas[2]));
      break;
    }
    default:  // an undefined column offers no criterion
      break;
  }
}

// Refreshes what is shown about the current list: the number of entries in Strings, and cbNOT,
// which is checked when Negacion is -1. Without a current list the number is 0 and cbNOT is
// unchecked.
void TFSelectorDeCasosDialog::Label3Click() {
  const TMiStringList* lista = ListaMostrada();
  const int lineas = lista ? static_cast<int>(lista->Strings.size()) : 0;
  Label3->setText(QDesdeUtf8(Formatear(Texto::SelCasosItemsEnLaLista, lineas)));
  cbNOT->setChecked(lista && lista->Negacion == -1);
}

// Makes the check boxes the source of truth: checked, the memo, Strings and the expression are all
// derived from them again. Methods that change boxes in silence must call it afterwards.
void TFSelectorDeCasosDialog::MiCheckClickCheck() {
  TMiStringList* lista = ListaMostrada();
  if (!lista || lista->TipoDato != tdCategoria) return;
  Memo2->clear();
  const int n = CLBCategorias->count();
  lista->checked.assign(static_cast<std::size_t>(n), false);
  std::vector<std::string> marcadas;
  for (int k = 0; k < n; ++k) {
    const QListWidgetItem* item = CLBCategorias->item(k);
    const bool marcada = item->checkState() == Qt::Checked;
    lista->checked[static_cast<std::size_t>(k)] = marcada;
    if (marcada) marcadas.push_back(Utf8DesdeQ(item->text()));
  }
  FijarLineasDelMemoDeCasos(*Memo2, marcadas);
  // Strings is read back from the memo, so with nothing checked it becomes empty and the variable
  // has no criterion when OK is pressed.
  lista->Strings = LineasDelMemoDeCasos(*Memo2);
  // The current text of the box is the starting point, so what the user typed around the labels
  // takes part in the new expression. The last argument says whether this variable has anything
  // checked.
  FijarExpresion(
      ExpresionConEtiqueta(Utf8DesdeQ(EdLogica->text()), lista->Nombre, !marcadas.empty()));
}

void TFSelectorDeCasosDialog::Edit1Change() {
  BuscarEnCheckListBox(Edit1, *CLBCategorias, *Edit1, ItemSensibleALaTipografia->isChecked(),
                       lbcriteriodeseleccion, rgBeginEnd);
  // After the search, the list, the memo and the expression are brought into line with whatever is
  // now checked.
  MiCheckClickCheck();
}

// Lists the texts of all items in row order, checked or not, so that flag k of a MarcasDeLista
// belongs to item k.
std::vector<std::string> TFSelectorDeCasosDialog::CategoriasMostradas() const {
  std::vector<std::string> categorias;
  for (int k = 0; k < CLBCategorias->count(); ++k)
    categorias.push_back(Utf8DesdeQ(CLBCategorias->item(k)->text()));
  return categorias;
}

// Expects one flag per item in the box; both callers get theirs by matching against
// CategoriasMostradas. The memo is rewritten with the checked categories, so loaded or pasted
// lines that match none of them disappear from it.
void TFSelectorDeCasosDialog::AplicarMarcas(const MarcasDeLista& marcas) {
  {
    const QSignalBlocker bloqueo(CLBCategorias);
    for (int k = 0; k < CLBCategorias->count(); ++k)
      CLBCategorias->item(k)->setCheckState(
          marcas.marcadas[static_cast<std::size_t>(k)] ? Qt::Checked : Qt::Unchecked);
  }
  MiCheckClickCheck();
  // The count must come after MiCheckClickCheck, which has just renewed the Strings it counts.
  Label3Click();
  Ui().Informacion(Formatear(Texto::SelCasosItemsSeleccionados, marcas.encontradas));
}

void TFSelectorDeCasosDialog::ActionCargarDesdeExecute() {
  PedidoDeArchivo pedido;
  pedido.filtro = FiltroParaDialogo(std::string(TextoDe(Texto::SelCasosFiltroDeListas)));
  pedido.extensionPorDefecto = ".TXT";
  // The file dialog starts in the folder of the table's own file when the table has one.
  if (const TGrilla* tabla = FMetodo->FuenteDatos(); tabla && !tabla->FFileName.empty())
    pedido.carpeta = std::filesystem::path(tabla->FFileName).parent_path().string();
  const std::optional<std::string> ruta = Ui().PedirArchivo(pedido);
  if (!ruta) return;
  const std::optional<ListaLeida> leida = LeerListaDeCategorias(*ruta, CategoriasMostradas());
  // A file that cannot be read changes nothing: the memo and the marks are touched after this
  // point.
  if (!leida) {
    Ui().Error(Formatear(Texto::ArchivoNoPudoLeerse, *ruta));
    return;
  }
  FijarLineasDelMemoDeCasos(*Memo2, leida->lineas);
  AplicarMarcas(leida->marcas);
}

void TFSelectorDeCasosDialog::ActionPegarUpdate() {
  ActionPegar->setEnabled(GrillaCopiadaAlClipboard != nullptr || Portapapeles().TieneTexto());
}

void TFSelectorDeCasosDialog::ActionPegarExecute() {
  // Cells copied from a grid take precedence over clipboard text and replace the memo. Plain text
  // is inserted at the cursor instead, so the lines already in the memo take part in the matching
  // as well.
  if (const TGrilla* copiada = GrillaCopiadaAlClipboard) {
    FijarLineasDelMemoDeCasos(*Memo2, CeldasCopiadasPorColumnas(*copiada, GrillaCopiadaSeleccion));
  } else if (Portapapeles().TieneTexto()) {
    Memo2->insertPlainText(QDesdeUtf8(Portapapeles().LeerTexto()));
  }
  AplicarMarcas(MarcarCategoriasDeLaLista(LineasDelMemoDeCasos(*Memo2), CategoriasMostradas()));
}

void TFSelectorDeCasosDialog::ActionSeleccionarTodoExecute() {
  {
    // Silence here means one refresh for the whole list: with 200 categories the memo and the
    // expression are rebuilt once and not up to 200 times.
    const QSignalBlocker bloqueo(CLBCategorias);
    for (int k = 0; k < CLBCategorias->count(); ++k)
      CLBCategorias->item(k)->setCheckState(Qt::Checked);
  }
  MiCheckClickCheck();
}

void TFSelectorDeCasosDialog::ActionBorrarItemsChequeadosExecute() {
  {
    const QSignalBlocker bloqueo(CLBCategorias);
    for (int k = 0; k < CLBCategorias->count(); ++k)
      CLBCategorias->item(k)->setCheckState(Qt::Unchecked);
  }
  // With categories listed, checked now holds a false for each and is no longer empty, so
  // ListaCod1Click does not mistake the list for an untouched one.
  MiCheckClickCheck();
}

// Gives the tag of the checked button, or -1 when none is checked, as after
// limpiardialogovariablesnumericas. Callers take a negative value to mean that there is no
// criterion to judge or store.
int TFSelectorDeCasosDialog::TipoMarcado() const {
  for (QRadioButton* b : Radios)
    if (b->isChecked()) return b->property("tag").toInt();
  return -1;
}

void TFSelectorDeCasosDialog::RadioButton1Click(QRadioButton* boton) {
  cajaDeLimites_->hide();
  EditLI->hide();
  EditLS->hide();
  gbFormula->hide();
  // The button is enabled again once the change handlers find usable input for the newly chosen
  // kind.
  btAceptar->setEnabled(false);
  const int tag = boton->property("tag").toInt();
  if (tag <= CriterioNoEntre) {
    // The limit boxes stand beside the clicked button: one for a bound, two stacked around the
    // button's middle for a range.
    rejillaDeCriterios_->removeWidget(cajaDeLimites_);
    rejillaDeCriterios_->addWidget(cajaDeLimites_, tag, 1, Qt::AlignVCenter);
    cajaDeLimites_->show();
    EditLI->show();
    if (tag >= CriterioEntre) {
      EditLS->show();
      EditLIChange(EditLI);
      EditLIChange(EditLS);
    }
  } else {
    // A criterion stored for this variable, even one built from limits, is offered as the starting
    // text of the formula.
    if (const TMiStringList* lista = ListaMostrada(); lista && !lista->Strings.empty())
      EdFormula->setText(QDesdeUtf8(lista->Strings[0]));
    gbFormula->show();
  }
  // Judges limits that were already typed before the kind was changed. For the formula neither
  // branch of EditLIChange applies, so the call has no effect there.
  EditLIChange(EditLI);
}

// Takes over the typed limits and lets btAceptar follow their validity. A single bound is kept in
// miLimiteInferior whether it means less than or greater than. A range reads both boxes whichever
// one changed, and needs two numbers; their order is not compared here.
void TFSelectorDeCasosDialog::EditLIChange(QLineEdit* caja) {
  const int tipo = TipoMarcado();
  if (tipo < 0) return;
  if (tipo == CriterioMenorQue || tipo == CriterioMayorQue) {
    miLimiteInferior = NormalizarLimite(Utf8DesdeQ(caja->text()));
    btAceptar->setEnabled(EsUnNumero(miLimiteInferior));
  } else if (tipo == CriterioEntre || tipo == CriterioNoEntre) {
    miLimiteInferior = NormalizarLimite(Utf8DesdeQ(EditLI->text()));
    miLimiteSuperior = NormalizarLimite(Utf8DesdeQ(EditLS->text()));
    btAceptar->setEnabled(EsUnNumero(miLimiteInferior) && EsUnNumero(miLimiteSuperior));
  }
}

void TFSelectorDeCasosDialog::EdFormulaChange() {
  // ListaCod1Click also writes the stored criterion into EdFormula for the limit kinds, and that
  // text must not decide whether their limits can be added.
  if (TipoMarcado() == CriterioFormula)
    btAceptar->setEnabled(!StringVacio(Utf8DesdeQ(EdFormula->text())));
}

// Stores the criterion in the current list and shows it in the expression. It relies on
// miLimiteInferior and miLimiteSuperior, which EditLIChange has kept up to date with the boxes.
void TFSelectorDeCasosDialog::btAceptarClick() {
  TMiStringList* lista = ListaMostrada();
  const int tipo = TipoMarcado();
  if (!lista || tipo < 0) return;
  // Quoted dates are converted before the criterion is stored, so the list and the expression
  // receive the same text.
  std::string criterio = FechasEntreComillasComoDias(
      CriterioEnX(tipo, miLimiteInferior, miLimiteSuperior, Utf8DesdeQ(EdFormula->text())));
  lista->MiRadioButton = Radios[static_cast<std::size_t>(tipo)];
  // The order is a contract: entry 0 is what btOkClick expands, entries 1 and 2 refill the limit
  // boxes. The boxes' raw texts are kept, so a range typed as 2 and 5 comes back exactly as typed.
  lista->Strings = {criterio, Utf8DesdeQ(EditLI->text()), Utf8DesdeQ(EditLS->text())};
  FijarExpresion(ExpresionConMarcador(Utf8DesdeQ(EdLogica->text()), lista->Nombre, criterio));
}

void TFSelectorDeCasosDialog::ActionBorrarCriterioNumerico_FechaExecute() {
  TMiStringList* lista = ListaMostrada();
  if (!lista) return;
  // The expression is updated from the variable's marker, and then the fields and the stored
  // criterion are emptied. With Strings empty, btOkClick passes the variable on without a
  // criterion.
  FijarExpresion(
      controlarduplicados(Utf8DesdeQ(EdLogica->text()), MarcadorDeSeleccion(lista->Nombre)));
  limpiardialogovariablesnumericas();
  lista->Strings.clear();
  lista->MiRadioButton = nullptr;
}

// Follows the edits of the expression and keeps a copy as the user's text. Changes made under a
// signal blocker do not arrive here, which is how the expanded text stays out of that copy.
void TFSelectorDeCasosDialog::EdLogicaChange() {
  expresionDelUsuario_ = Utf8DesdeQ(EdLogica->text());
  btOk->setEnabled(!EdLogica->text().isEmpty());
}

void TFSelectorDeCasosDialog::FijarExpresion(const std::string& expresion) {
  EdLogica->setText(QDesdeUtf8(expresion));
  // setText emits nothing when the text is the same, so the handler is called directly to keep the
  // copy and btOk right in that case too.
  EdLogicaChange();
}

// Empties the numeric panel without touching the stored lists, so it serves both for switching
// variables and for deleting a criterion. The limit boxes are silenced. EdFormula is not, but the
// buttons are unchecked before it is cleared, so its handler finds no formula kind and does
// nothing.
void TFSelectorDeCasosDialog::limpiardialogovariablesnumericas() {
  const QSignalBlocker li(EditLI);
  const QSignalBlocker ls(EditLS);
  EditLI->clear();
  EditLS->clear();
  for (QRadioButton* b : Radios) {
    // An exclusive group keeps one button checked; clearing all needs it off for a moment.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
  EdFormula->clear();
  miLimiteInferior.clear();
  miLimiteSuperior.clear();
  btAceptar->setEnabled(false);
}

void TFSelectorDeCasosDialog::LimpiarAdministradorDelistas() { AdministradorDelistas.clear(); }

// Replaces the markers in the user's expression with the stored criteria and closes the dialog if
// that succeeds.
void TFSelectorDeCasosDialog::btOkClick() {
  std::vector<CriterioDeVariable> variables;
  for (const auto& l : AdministradorDelistas) {
    CriterioDeVariable v{l->Nombre, l->TipoDato, std::nullopt};
    // For a numeric or date variable entry 0 is the criterion from btAceptarClick; for a category
    // it is the first text of its list. An empty list leaves the criterion unset.
    if (!l->Strings.empty()) v.criterio = l->Strings[0];
    variables.push_back(std::move(v));
  }
  std::string sinCriterio;
  const std::optional<std::string> expandida =
      ExpandirMarcadores(expresionDelUsuario_, variables, sinCriterio);
  // The message names the variable reported as lacking a criterion. accept is not reached, so the
  // dialog stays open with the user's text unchanged.
  if (!expandida) {
    Ui().Error(Formatear(Texto::SelCasosSinCriterio, sinCriterio));
    return;
  }
  // The expansion is shown for the run; the user's own text stays kept for the next use.
  const std::string delUsuario = expresionDelUsuario_;
  {
    // The expanded text must be in the box when exec returns, because MetodoAlgoritmo reads it
    // from there.
    const QSignalBlocker bloqueo(EdLogica);
    EdLogica->setText(QDesdeUtf8(*expandida));
  }
  expresionDelUsuario_ = delUsuario;
  accept();
}

// The operator's algorithm: ask once, then select. Estado carries the answer, 0 for accepted and 1
// for cancelled.
void TFSelectorDeCasosDialog::MetodoAlgoritmo(TOperGen& operador) {
  // If the operator calls again with the flag still set, the dialog is not shown a second time:
  // the earlier answers are used, and after a cancel the call ends at the test of Estado.
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    operador.AlgoritmoEjecutado = true;
  }
  if (operador.Estado != 0) return;
  TGrilla* tabla = operador.FuenteDatos();
  if (!tabla) return;
  OpcionesDeSeleccionDeCasos o;
  o.expresion = ExpresionParaEvaluar(Utf8DesdeQ(EdLogica->text()));
  {
    // The box shows the text that is really evaluated, again in silence so that
    // expresionDelUsuario_ keeps what the user wrote.
    const QSignalBlocker bloqueo(EdLogica);
    EdLogica->setText(QDesdeUtf8(o.expresion));
  }
  o.cbNOT = cbNOT->isChecked();
  o.cbAplicableSoloACasosActivos = cbAplicableSoloACasosActivos->isChecked();
  o.cbGenerarArchivo = cbGenerarArchivo->isChecked();
  std::vector<VariableDeSeleccion> variables;
  for (const auto& l : AdministradorDelistas) {
    VariableDeSeleccion v{l->Nombre, l->TipoDato, l->IndiceEnLosdatos, {}};
    // Category variables take their list of texts along; for the other types the criterion is
    // already part of the expression, so their list stays empty.
    if (l->TipoDato == tdCategoria) v.categorias = l->Strings;
    variables.push_back(std::move(v));
  }
  Seleccion.Aplicar(*tabla, variables, o);
}

}  // namespace corvana
