/*
 * Runs the analysis of variance dialog: a tab for the model text, one for mean comparisons and one
 * for contrasts, above a shared options panel. The other two tabs take their terms from the model
 * text when they are opened; choosing a term loads its treatments, and signs marked on these
 * become contrast lines. Anava shows the form through its MostrarDialogo callback. OK checks the
 * entries, and after acceptance the widgets are copied to Anava.opciones, which later queries
 * read. Code here that rewrites the contrast box holds back its change handler, so that its own
 * edits are not checked as typing.
 */
#include "stats/models/ui/anova_dialog.h"

#include <algorithm>

#include <QtGui/QKeyEvent>
#include <QtGui/QShortcut>
#include <QtGui/QTextBlock>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/models/anova_pvalue_table.h"
#include "stats/models/contrast_coefficients.h"
#include "stats/models/linear_combination_lines.h"
#include "stats/models/multiple_comparisons.h"
#include "stats/models/ui/anova_form_parts.h"
#include "stats/models/ui/marked_item_delegate.h"
#include "stats/models/ui/typed_coefficient_line.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr const char* kPreferenciaListaDescendente = "prf_Anava_listaDescendente";
// The help documents of the tabs.
constexpr const char* kAyudaModelo = "modeloana";
constexpr const char* kAyudaComparaciones = "Comparar";
constexpr const char* kAyudaContrastes = "Contrastar";
constexpr int kAnchoDeLasPestanias = 486;
// The items of "Presentación" and of "Nivel significación".
constexpr int kListaAscendente = 0, kListaDescendente = 1, kMatricial = 2;
// These are item positions in rgNivelAlfa, not the levels themselves.
constexpr int kNivel010 = 0, kNivel005 = 1;

QCheckBox* Casilla(QWidget* padre, const char* nombre, IdTexto texto, bool marcada = false) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  return b;
}

// The methods that take any level, so that "Otro" is offered with them.
bool AceptaOtroNivel(int metodo) {
  return metodo == mcLSDFisher || metodo == mcJollife || metodo == mcBonferroni ||
         metodo == mcBSS || metodo == mcScottKnott;
}

bool Contiene(const std::vector<std::string>& lista, const std::string& texto) {
  return std::find(lista.begin(), lista.end(), texto) != lista.end();
}

}  // namespace

TAnavaDialog::TAnavaDialog(QWidget* parent)
    : QDialog(parent), TabbedNotebook1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("AnavaDialog"));
  setWindowTitle(QTexto(Texto::CmdAnalisisDeLaVarianza));
  setWindowFlag(Qt::Tool);
  setModal(true);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  TabbedNotebook1->addTab(PaginaModelo_(), QTexto(Texto::RegLinModelo));
  TabbedNotebook1->addTab(PaginaComparaciones_(), QTexto(Texto::CompComparaciones));
  TabbedNotebook1->addTab(PaginaContrastes_(), QTexto(Texto::KWContrastes));
  // Connected only after the tabs are in: adding the first one already emits currentChanged, and
  // the handler dereferences Metodo, which is created further down.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this] { TabbedNotebook1Click(); });

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &TAnavaDialog::OKBtnClick);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(TabbedNotebook1, 1);
  principal->addWidget(Opciones_());
  principal->addWidget(botones);

  // The model text's font, from anywhere in the form.
  AgrandarModelo = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert), this);
  AgrandarModelo->setObjectName(QStringLiteral("AgrandarModelo"));
  AchicarModelo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert), this);
  AchicarModelo->setObjectName(QStringLiteral("AchicarModelo"));
  connect(AgrandarModelo, &QShortcut::activated, this, [this] { CambiarFuenteDelModelo(1); });
  connect(AchicarModelo, &QShortcut::activated, this, [this] { CambiarFuenteDelModelo(-1); });

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  Anava.ConfigurarOperador(*Metodo);
  // The options are filled only after acceptance, so a cancelled dialog leaves those of the
  // previous run in place. seleccionCambiada_ is handed over here and read by FormShow, which then
  // rebuilds the form's content.
  Anava.MostrarDialogo = [this](TOperGen& op) {
    const bool aceptado = MostrarFormularioDelModelo(*this, op, seleccionCambiada_);
    if (aceptado) LlenarOpciones();
    return aceptado;
  };
  TabbedNotebook1->setCurrentIndex(PaginaModelo);
  // The handlers are called by hand from here on to bring dependent widgets in line with the
  // starting state: the box for another level, the error fields and the treatment list. They need
  // all three pages to exist and, for a chosen term, Metodo as well.
  rgMetodoSeleccionado->SetItemIndex(mcNinguna);
  rgMetodoSeleccionadoClick();
  cbErrorClick();
  ComboBox2Click();
}

// Defined here, where TOperGen is a complete type, as the unique_ptr in Metodo needs in order to
// delete it.
TAnavaDialog::~TAnavaDialog() = default;

QWidget* TAnavaDialog::PaginaModelo_() {
  auto* pagina = new QWidget(TabbedNotebook1);
  pagina->setObjectName(QStringLiteral("TabModelo"));
  Memo1 = TextoSinAjuste(pagina, "Memo1");
  // The filter lets the form's font shortcuts win over the editor's own use of the Insert key; see
  // eventFilter.
  Memo1->installEventFilter(this);
  ListBox1 = ListaConPista(pagina, "ListBox1", Texto::AnavaHintFactores);
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox2 = ListaConPista(pagina, "ListBox2", Texto::AnavaHintCovariables);
  btInteracciones = Boton(pagina, "btInteracciones", QTexto(Texto::AnavaAgregarInteracciones));

  auto* listas = new QVBoxLayout;
  listas->addWidget(new QLabel(QTexto(Texto::VariablesDeClasificacion), pagina));
  listas->addWidget(ListBox1, 1);
  listas->addWidget(btInteracciones);
  listas->addWidget(new QLabel(QTexto(Texto::AnavaCovariables), pagina));
  listas->addWidget(ListBox2, 1);
  auto* modelo = new QVBoxLayout;
  modelo->addWidget(new QLabel(QTexto(Texto::AnavaEspecificacionDelModelo), pagina));
  modelo->addWidget(Memo1, 1);
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(modelo, 3);
  l->addLayout(listas, 2);

  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
  connect(ListBox2, &QListWidget::itemDoubleClicked, this, [this] { ListBox2DblClick(); });
  connect(btInteracciones, &QPushButton::clicked, this, [this] { btInteraccionesClick(); });
  return pagina;
}

QWidget* TAnavaDialog::PaginaComparaciones_() {
  auto* pagina = new QWidget(TabbedNotebook1);
  pagina->setObjectName(QStringLiteral("TabComparaciones"));
  CheckListBox1 = new QListWidget(pagina);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  QStringList metodos;
  for (const std::string& m : MetodosDeComparacion()) metodos << QDesdeUtf8(m);
  // The chosen index is later compared with the mc constants, such as mcNinguna and mcLSDFisher,
  // so the names must come in the order of those constants.
  rgMetodoSeleccionado =
      new GrupoDeRadio(QTexto(Texto::AnavaSeleccionarMetodo), metodos, 2, pagina);
  rgMetodoSeleccionado->setObjectName(QStringLiteral("rgMetodoSeleccionado"));
  // The captions must stay in the order of kListaAscendente, kListaDescendente and kMatricial,
  // because the choice is stored and compared as an index.
  rgVisualizacion =
      new GrupoDeRadio(QTexto(Texto::MedResPresentacion),
                       {QTexto(Texto::KWEnListaAscendente), QTexto(Texto::AnavaEnListaDescendente),
                        QTexto(Texto::KWEnFormaMatricial)},
                       1, pagina);
  rgVisualizacion->setObjectName(QStringLiteral("rgVisualizacion"));
  rgNivelAlfa = new GrupoDeRadio(QTexto(Texto::KWNivelSignificacion),
                                 {QTexto(Texto::FriedmanNivel010), QTexto(Texto::FriedmanNivel005),
                                  QTexto(Texto::FriedmanNivel001)},
                                 3, pagina);
  rgNivelAlfa->setObjectName(QStringLiteral("rgNivelAlfa"));
  rgNivelAlfa->SetItemIndex(kNivel005);
  const TCajaOtro otro = CajaOtro(pagina, "CheckBox1", "Edit2", "15");
  GroupBoxOtro = otro.grupo;
  CheckBox1 = otro.casilla;
  Edit2 = otro.nivel;
  cbError = Casilla(pagina, "cbError", Texto::RegLinError);
  EdError = new QLineEdit(pagina);
  EdError->setObjectName(QStringLiteral("EdError"));
  SpinEditGl = new QSpinBox(pagina);
  SpinEditGl->setObjectName(QStringLiteral("SpinEditGl"));
  SpinEditGl->setRange(1, 100000);
  SpinEditGl->setValue(1);
  LabelGl = new QLabel(QTexto(Texto::PruebaTGl), pagina);
  LabelGl->setObjectName(QStringLiteral("LabelGl"));
  LabelGl->setBuddy(SpinEditGl);
  cbDiagramadeBarras = Casilla(pagina, "cbDiagramadeBarras", Texto::AnavaGraficoDeBarras);

  auto* error = new QHBoxLayout;
  error->addWidget(cbError);
  error->addWidget(EdError);
  error->addWidget(LabelGl);
  error->addWidget(SpinEditGl);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel(QTexto(Texto::AnavaMostrarMediasSegun), pagina));
  izquierda->addWidget(CheckListBox1, 1);
  izquierda->addWidget(cbDiagramadeBarras);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rgMetodoSeleccionado);
  derecha->addWidget(rgVisualizacion);
  derecha->addWidget(rgNivelAlfa);
  derecha->addWidget(GroupBoxOtro);
  derecha->addLayout(error);
  derecha->addStretch(1);
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(izquierda, 2);
  l->addLayout(derecha, 3);

  connect(rgVisualizacion, &GrupoDeRadio::itemClicked, this, [this] { rgVisualizacionClick(); });
  connect(rgMetodoSeleccionado, &GrupoDeRadio::itemClicked, this,
          [this] { rgMetodoSeleccionadoClick(); });
  // clicked is not emitted by setChecked, so code that changes this box must call CheckBox1Click
  // itself, as rgMetodoSeleccionadoClick does. cbError below uses toggled, which also follows
  // changes made by code, such as the reset in FormShow.
  connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(cbError, &QCheckBox::toggled, this, [this] { cbErrorClick(); });
  return pagina;
}

QWidget* TAnavaDialog::PaginaContrastes_() {
  auto* pagina = new QWidget(TabbedNotebook1);
  pagina->setObjectName(QStringLiteral("TabContrastes"));
  ComboBox2 = new QComboBox(pagina);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setToolTip(QTexto(Texto::AnavaHintEfectos));
  ComboBox2->setPlaceholderText(QTexto(Texto::AnavaEscogerEfectos));
  GroupBoxContrastes = new QGroupBox(QTexto(Texto::AnavaMatrizDeContrastes), pagina);
  GroupBoxContrastes->setObjectName(QStringLiteral("GroupBoxContrastes"));
  lbTratamientos =
      ListaConPista(GroupBoxContrastes, "lbTratamientos", Texto::AnavaHintTratamientos);
  lbTratamientos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The colour is asked for by row at painting time and is not kept in the items. A change in the
  // marks therefore needs a repaint, which ActualizarGenerar requests.
  lbTratamientos->setItemDelegate(new DibujoDeMarcas(
      [this](int fila, const QString&) { return ColorDelTratamiento(fila); }, lbTratamientos));
  BitBtn1 = Boton(GroupBoxContrastes, "BitBtn1", QTexto(Texto::AnavaBotonPositivo));
  BitBtn2 = Boton(GroupBoxContrastes, "BitBtn2", QTexto(Texto::AnavaBotonNegativo));
  BitBtnLimpiar = Boton(GroupBoxContrastes, "BitBtnLimpiar", QString());
  BitBtnLimpiar->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
  bibGenerarContraste =
      Boton(GroupBoxContrastes, "bibGenerarContraste", QTexto(Texto::AnavaBotonGenerar));
  MemoHipotesis = TextoSinAjuste(GroupBoxContrastes, "MemoHipotesis");
  MemoHipotesis->setToolTip(QTexto(Texto::AnavaHintMatrizDeContrastes));
  // The filter records the current line before a key press changes it, for the check made in
  // MemoHipotesisChange.
  MemoHipotesis->installEventFilter(this);
  MemoVectorH = new QPlainTextEdit(GroupBoxContrastes);
  MemoVectorH->setObjectName(QStringLiteral("MemoVectorH"));
  MemoVectorH->setToolTip(QTexto(Texto::RegDlgVectorH));
  // Starts hidden, yet OKBtnClick reads its lines into Anava.VhHipotesis.
  MemoVectorH->setVisible(false);
  cbControlarOrtogonalidad =
      Casilla(pagina, "cbControlarOrtogonalidad", Texto::AnavaControlarOrtogonalidad, true);
  cbControlarOrtogonalidad->setToolTip(QTexto(Texto::AnavaHintOrtogonalidad));

  auto* botones = new QVBoxLayout;
  for (QPushButton* b : {BitBtn1, BitBtn2, BitBtnLimpiar, bibGenerarContraste})
    botones->addWidget(b);
  botones->addStretch(1);
  auto* tratamientos = new QVBoxLayout;
  tratamientos->addWidget(new QLabel(QTexto(Texto::AnavaTratamientos), GroupBoxContrastes));
  tratamientos->addWidget(lbTratamientos, 1);
  auto* grupo = new QHBoxLayout(GroupBoxContrastes);
  grupo->addLayout(tratamientos, 2);
  grupo->addLayout(botones);
  grupo->addWidget(MemoHipotesis, 3);
  grupo->addWidget(MemoVectorH);
  auto* l = new QVBoxLayout(pagina);
  l->addWidget(ComboBox2);
  l->addWidget(GroupBoxContrastes, 1);
  l->addWidget(cbControlarOrtogonalidad);

  // currentIndexChanged also fires when code moves the index, so the -1 set by Memo1Change empties
  // the treatment list too. Where that is not wanted, as in FormShow, the signal is blocked.
  connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // The button and a double click share one handler: with treatments selected it unmarks those,
  // and with none selected it unmarks them all.
  connect(BitBtnLimpiar, &QPushButton::clicked, this, [this] { lbTratamientosDblClick(); });
  connect(lbTratamientos, &QListWidget::itemDoubleClicked, this,
          [this] { lbTratamientosDblClick(); });
  connect(bibGenerarContraste, &QPushButton::clicked, this, [this] { bibGenerarContrasteClick(); });
  connect(MemoHipotesis, &QPlainTextEdit::textChanged, this, [this] { MemoHipotesisChange(); });
  return pagina;
}

QWidget* TAnavaDialog::Opciones_() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("PanelOpciones"));
  cbTipoI = Casilla(panel, "cbTipoI", Texto::RegDlgSCTipoI);
  cbPvalue = Casilla(panel, "cbPvalue", Texto::AnavaSoloTablaDePvalores);
  auto* guardar = new QGroupBox(QTexto(Texto::AnavaGuardar), panel);
  guardar->setObjectName(QStringLiteral("GroupBoxGuardar"));
  cbResiduos = Casilla(guardar, "cbResiduos", Texto::RegDlgResiduos);
  cbPredichos = Casilla(guardar, "cbPredichos", Texto::RegDlgPredichos);
  cbREstudentizados = Casilla(guardar, "cbREstudentizados", Texto::AnavaResEstud);
  cbAbsResiduos = Casilla(guardar, "cbAbsResiduos", Texto::AnavaAbsResiduos);
  cbSobrescribir = Casilla(guardar, "cbSobrescribir", Texto::RegDlgSobrescribir, true);
  auto* g = new QHBoxLayout(guardar);
  for (QCheckBox* c : {cbResiduos, cbPredichos, cbREstudentizados, cbAbsResiduos, cbSobrescribir})
    g->addWidget(c);
  auto* l = new QGridLayout(panel);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(cbTipoI, 0, 0);
  l->addWidget(cbPvalue, 0, 1);
  l->addWidget(guardar, 1, 0, 1, 2);
  return panel;
}

// FormShow runs at show events, not just once, so whatever it resets is reset again when the
// dialog is shown for another run.
void TAnavaDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

std::vector<std::string> TAnavaDialog::LineasDelModelo() const { return LineasDelTexto(*Memo1); }

void TAnavaDialog::FormShow() {
  TOperGen& op = *Metodo;
  // Equal minimum and maximum fix the height at its present value, which leaves only the width
  // free to change.
  setMinimumHeight(height());
  setMaximumHeight(height());
  TabbedNotebook1->setCurrentIndex(PaginaModelo);
  btInteracciones->setEnabled(true);
  // cbSobrescribir is not in this list: it starts ticked and keeps the user's choice from one show
  // to the next.
  for (QCheckBox* c : {cbResiduos, cbPredichos, cbREstudentizados, cbAbsResiduos})
    c->setChecked(false);
  // The flag is consumed here. While the selection stays the same, the model text, the ticked
  // terms and the contrast lines survive from the previous show.
  if (seleccionCambiada_) {
    seleccionCambiada_ = false;
    LlenarPaginaDelModelo(op, *ListBox1, *ListBox2, *Memo1, *btInteracciones);
    rgMetodoSeleccionado->SetItemIndex(mcNinguna);
    rgMetodoSeleccionadoClick();
    CheckListBox1->clear();
    {
      // Blocked because ComboBox2Click is called once below in either case, after the rest of the
      // form has been reset.
      const QSignalBlocker quieto(ComboBox2);
      ComboBox2->clear();
      ComboBox2->setCurrentIndex(-1);
    }
    {
      // Without the block, clearing the text would run the coefficient check of
      // MemoHipotesisChange on an empty line.
      const QSignalBlocker quieto(MemoHipotesis);
      MemoHipotesis->clear();
    }
    MemoVectorH->clear();
    cbError->setChecked(false);
  }
  // A false preference changes nothing here: the presentation then stays as the group already has
  // it.
  if (PreferenciaMarcada(kPreferenciaListaDescendente, false))
    rgVisualizacion->SetItemIndex(kListaDescendente);
  // Runs even when the selection is unchanged, so the signs marked before are dropped and the
  // treatments of the chosen term are read again.
  ComboBox2Click();
  // The p-values gathered since the previous show are dropped, so GenerarTabladePvalores tabulates
  // only what is collected after this point.
  Anava.ListaPvalues.clear();
}

void TAnavaDialog::rgVisualizacionClick() {
  // The preference is a yes or no: index 0 is stored as false, while 1 and 2 are both stored as
  // true.
  ActualizarPreferencias(kPreferenciaListaDescendente,
                         rgVisualizacion->ItemIndex() != kListaAscendente);
}

void TAnavaDialog::rgMetodoSeleccionadoClick() {
  const int metodo = rgMetodoSeleccionado->ItemIndex();
  const bool otro = AceptaOtroNivel(metodo);
  GroupBoxOtro->setVisible(otro);
  // The tabled methods have critical values only at the three listed levels.
  if (!otro && CheckBox1->isChecked()) {
    CheckBox1->setChecked(false);
    CheckBox1Click();
  }
  // With a single term there is nothing to choose between, so its tick follows the method: picking
  // one ticks the term and mcNinguna unticks it. With two or more terms the ticks are left to the
  // user.
  if (CheckListBox1->count() == 1)
    CheckListBox1->item(0)->setCheckState(metodo == mcNinguna ? Qt::Unchecked : Qt::Checked);
}

void TAnavaDialog::CheckBox1Click() {
  // Index -1 means that no listed level applies. LlenarOpciones passes it on as it is, next to the
  // text of Edit2. Unticking selects the first item of the group.
  rgNivelAlfa->SetItemIndex(CheckBox1->isChecked() ? -1 : kNivel010);
}

void TAnavaDialog::cbErrorClick() {
  const bool visible = cbError->isChecked();
  // The list type is spelled out because the three pointers have different classes and no common
  // type would be deduced for the loop.
  for (QWidget* w : std::initializer_list<QWidget*>{EdError, SpinEditGl, LabelGl})
    w->setVisible(visible);
}

void TAnavaDialog::Memo1Change() {
  // An edited model may no longer contain the chosen term, so the contrast term and the comparison
  // method are both dropped. Moving the index to -1 also clears the treatments and their marks
  // through ComboBox2Click. Changes to the text that must keep these choices have to block the
  // signal, as TabbedNotebook1Click does.
  ComboBox2->setCurrentIndex(-1);
  rgMetodoSeleccionado->SetItemIndex(mcNinguna);
  rgMetodoSeleccionadoClick();
}

void TAnavaDialog::ListBox1DblClick() {
  AgregarLineasAlModelo(*Memo1, TextosDeItems(*ListBox1, true));
}

void TAnavaDialog::ListBox2DblClick() {
  AgregarLineasAlModelo(*Memo1, TextosDeItems(*ListBox2, true));
}

void TAnavaDialog::btInteraccionesClick() {
  AgregarLineasAlModelo(*Memo1, TerminosDeInteraccion(*ListBox1));
}

void TAnavaDialog::TabbedNotebook1Click() {
  TOperGen& op = *Metodo;
  // Only the width is set; the height passes through unchanged, in line with the limits fixed by
  // FormShow.
  resize(kAnchoDeLasPestanias, height());
  const int pagina = TabbedNotebook1->currentIndex();
  if (pagina == PaginaModelo) {
    op.HelpJump = kAyudaModelo;
    btInteracciones->setEnabled(true);
    setSizeGripEnabled(true);
    return;
  }
  btInteracciones->setEnabled(false);
  // Worked out again from the current text at each move to one of the other two tabs, so edits to
  // the model reach both lists without further bookkeeping.
  const std::vector<std::string> terminos =
      TerminosComparables(LineasDelModelo(), CovariablesDe(op));
  if (pagina == PaginaComparaciones) {
    op.HelpJump = kAyudaComparaciones;
    setSizeGripEnabled(false);
    // Blank lines go from the model text, which keeps the term selection as it stands.
    const QString texto = TextoDeLineas(LineasConContenido(LineasDelModelo())) + QLatin1Char('\n');
    // Compared first, because setPlainText resets the cursor and the undo history even when the
    // text is the same. The final line break leaves an empty last line in the editor.
    if (texto != Memo1->toPlainText()) {
      const QSignalBlocker quieto(Memo1);
      Memo1->setPlainText(texto);
    }
    // The list is rebuilt from scratch, so ticks are carried over by term text. If A and B were
    // ticked and the model now has A and C, A stays ticked, C starts unticked and the tick of B is
    // lost.
    std::vector<std::string> marcados;
    for (int i = 0; i < CheckListBox1->count(); ++i)
      if (CheckListBox1->item(i)->checkState() == Qt::Checked)
        marcados.push_back(Utf8DesdeQ(CheckListBox1->item(i)->text()));
    const int fila = CheckListBox1->currentRow();
    CheckListBox1->clear();
    for (const std::string& t : terminos) {
      auto* item = new QListWidgetItem(QDesdeUtf8(t), CheckListBox1);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(Contiene(marcados, t) ? Qt::Checked : Qt::Unchecked);
    }
    // The current row is kept by position, not by term. With row 3 current and only two terms
    // left, the first row becomes current.
    if (CheckListBox1->count() > 0)
      CheckListBox1->setCurrentRow(fila >= 0 && fila < CheckListBox1->count() ? fila : 0);
    return;
  }
  op.HelpJump = kAyudaContrastes;
  setSizeGripEnabled(true);
  RellenarTerminos(*ComboBox2, terminos);
}

void TAnavaDialog::PonerTratamientos(const std::vector<std::string>& etiquetas) {
  lbTratamientos->clear();
  for (const std::string& e : etiquetas) lbTratamientos->addItem(QDesdeUtf8(e));
  // The list rows and these identifiers must keep the same content and order: the contrast line is
  // generated from the identifiers, while the user marks the rows. Their number also sets the size
  // used by the checks in OKBtnClick.
  Anava.IdentificadorMediasDeTratamiento = etiquetas;
}

void TAnavaDialog::ComboBox2Click() {
  // The marks are texts of the previous term's treatments and mean nothing for the next one. With
  // both lists empty there is nothing to generate, so the button is disabled too.
  ListaLeft.clear();
  ListaRight.clear();
  bibGenerarContraste->setEnabled(false);
  const int elegido = ComboBox2->currentIndex();
  GroupBoxContrastes->setEnabled(elegido >= 0);
  if (elegido < 0) {
    // Without a term the identifiers are emptied as well, and OKBtnClick then checks the contrasts
    // against zero treatments.
    PonerTratamientos({});
    return;
  }
  PonerTratamientos(CombinacionesDelTermino(*Metodo, Utf8DesdeQ(ComboBox2->currentText()), ":"));
}

QColor TAnavaDialog::ColorDelTratamiento(int fila) const {
  // Any row outside the list is painted in the neutral colour instead of reading an item that does
  // not exist.
  if (fila < 0 || fila >= lbTratamientos->count()) return Qt::black;
  const std::string t = Utf8DesdeQ(lbTratamientos->item(fila)->text());
  // Red stands for a positive sign and blue for a negative one. ListaLeft is looked up first, as
  // in bibGenerarContrasteClick, so colour and generated sign agree.
  if (Contiene(ListaLeft, t)) return Qt::red;
  if (Contiene(ListaRight, t)) return Qt::blue;
  return Qt::black;
}

void TAnavaDialog::ActualizarGenerar() {
  // Marks on one side are enough to enable the button; whether the resulting contrast is
  // acceptable is checked on OK.
  bibGenerarContraste->setEnabled(!ListaLeft.empty() || !ListaRight.empty());
  lbTratamientos->viewport()->update();
}

void TAnavaDialog::BitBtn1Click() {
  // The order of the two lists decides the sign: ListaLeft comes first for positive marks, and
  // BitBtn2Click passes them the other way round for negative ones.
  MarcarCoeficientes(TextosDeItems(*lbTratamientos, true), ListaLeft, ListaRight);
  lbTratamientos->clearSelection();
  ActualizarGenerar();
}

void TAnavaDialog::BitBtn2Click() {
  MarcarCoeficientes(TextosDeItems(*lbTratamientos, true), ListaRight, ListaLeft);
  lbTratamientos->clearSelection();
  ActualizarGenerar();
}

void TAnavaDialog::lbTratamientosDblClick() {
  std::vector<std::string> elegidos = TextosDeItems(*lbTratamientos, true);
  // An empty selection stands for all the treatments of the term, which is how the button clears
  // the marks in one go.
  if (elegidos.empty()) elegidos = Anava.IdentificadorMediasDeTratamiento;
  DesmarcarCoeficientes(elegidos, ListaLeft, ListaRight);
  lbTratamientos->clearSelection();
  lbTratamientos->setCurrentRow(-1);
  ActualizarGenerar();
}

void TAnavaDialog::bibGenerarContrasteClick() {
  std::vector<TMarcaDeTratamiento> marcas;
  // One mark per treatment, in list order. For treatments A, B and C with A in ListaLeft and C in
  // ListaRight, the marks are Positiva, Ninguna, Negativa.
  for (const std::string& t : Anava.IdentificadorMediasDeTratamiento)
    marcas.push_back(Contiene(ListaLeft, t)    ? TMarcaDeTratamiento::Positiva
                     : Contiene(ListaRight, t) ? TMarcaDeTratamiento::Negativa
                                               : TMarcaDeTratamiento::Ninguna);
  // appendPlainText emits textChanged at once. The flag makes MemoHipotesisChange return early, so
  // the generated line is not checked as if it had been typed.
  restaurandoContraste_ = true;
  MemoHipotesis->appendPlainText(QDesdeUtf8(GenerarLineaDeContraste(marcas)));
  restaurandoContraste_ = false;
}

void TAnavaDialog::MemoHipotesisKeyPress() {
  // Taken while the key is still on its way to the editor, so this is the line as it was before
  // the edit.
  MemoHipotesisLineaOriginal = Utf8DesdeQ(MemoHipotesis->textCursor().block().text());
}

void TAnavaDialog::MemoHipotesisChange() {
  // Changes made by the dialog itself arrive here too and are let through. Only other edits go to
  // the line check, together with the line saved at the key press.
  if (restaurandoContraste_) return;
  RevisarLineaDeCoeficientes(*MemoHipotesis, *lbTratamientos, MemoHipotesisLineaOriginal,
                             restaurandoContraste_, CoeficientesEscritos);
}

bool TAnavaDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == MemoHipotesis && evento->type() == QEvent::KeyPress) MemoHipotesisKeyPress();
  // Shift+Insert and Ctrl+Insert are the form's font shortcuts, not the editor's paste and
  // copy.
  if (objeto == Memo1 && evento->type() == QEvent::ShortcutOverride) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // This event comes before shortcuts are matched, and an editor that accepts it keeps the key
    // for itself. Returning true stops it here, so the two QShortcut objects receive the key.
    if (tecla->key() == Qt::Key_Insert &&
        (tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
      return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void TAnavaDialog::CambiarFuenteDelModelo(int puntos) {
  QFont fuente = Memo1->font();
  // A point size must be above zero, so shrinking stops at 1: from 9 a step of -1 gives 8, and
  // from 1 it stays at 1.
  fuente.setPointSize(std::max(1, fuente.pointSize() + puntos));
  Memo1->setFont(fuente);
}

void TAnavaDialog::OKBtnClick() {
  TOperGen& op = *Metodo;
  op.ListaTratamientos.SetSorted(false);
  std::vector<std::string> mensajes;
  // The typed error term is checked only when its box is ticked; text left in the hidden field
  // cannot block the dialog.
  if (cbError->isChecked()) {
    const std::string m = ChequearErrorEspecificado(Utf8DesdeQ(EdError->text()));
    if (!m.empty()) mensajes.push_back(m);
  }
  // Blank lines go from the contrasts.
  const std::vector<std::string> lineas =
      LineasDeCombinaciones(Utf8DesdeQ(MemoHipotesis->toPlainText()));
  // The text is replaced only when it differs, which spares the cursor and undo history, and the
  // flag keeps the replacement out of the line check.
  if (TextoDeLineas(lineas) != MemoHipotesis->toPlainText()) {
    restaurandoContraste_ = true;
    MemoHipotesis->setPlainText(TextoDeLineas(lineas));
    restaurandoContraste_ = false;
  }
  const int v = static_cast<int>(Anava.IdentificadorMediasDeTratamiento.size());
  const std::vector<std::string> contrastes =
      ChequearContrastes(lineas, v, cbControlarOrtogonalidad->isChecked(), Anava.MH);
  mensajes.insert(mensajes.end(), contrastes.begin(), contrastes.end());
  // The expected values are read only once the contrasts have passed, so a faulty contrast does
  // not bring a second message about the values that go with it.
  if (contrastes.empty() &&
      !LeerValoresEsperados(LineasDelTexto(*MemoVectorH), v, Anava.VhHipotesis))
    mensajes.push_back(std::string(TextoDe(Texto::AnavaValoresEsperadosMal)));
  // The messages are collected first and handed over together; the dialog closes only if none of
  // them leads to a rejection.
  if (SinRechazos(op, mensajes)) accept();
}

void TAnavaDialog::LlenarOpciones() {
  TOpcionesAnava& o = Anava.opciones;
  o.Memo1 = LineasConContenido(LineasDelModelo());
  o.CheckListBox1.clear();
  for (int i = 0; i < CheckListBox1->count(); ++i)
    if (CheckListBox1->item(i)->checkState() == Qt::Checked)
      o.CheckListBox1.push_back(Utf8DesdeQ(CheckListBox1->item(i)->text()));
  // A group without a selection reports -1, which is stored as 0 for these two. The level below is
  // not raised in this way, because there -1 carries the meaning set by CheckBox1Click, and the
  // state of CheckBox1 itself is not copied.
  o.rgMetodoSeleccionado = std::max(rgMetodoSeleccionado->ItemIndex(), 0);
  o.rgVisualizacion = std::max(rgVisualizacion->ItemIndex(), 0);
  o.rgNivelAlfa = rgNivelAlfa->ItemIndex();
  o.Edit2 = Utf8DesdeQ(Edit2->text());
  o.cbError = cbError->isChecked();
  o.EdError = Utf8DesdeQ(EdError->text());
  o.SpinEditGl = SpinEditGl->value();
  o.cbDiagramadeBarras = cbDiagramadeBarras->isChecked();
  // An empty text tells the analysis that no term was chosen for contrasts.
  o.ComboBox2 =
      ComboBox2->currentIndex() >= 0 ? Utf8DesdeQ(ComboBox2->currentText()) : std::string();
  o.MemoHipotesis = LineasDeCombinaciones(Utf8DesdeQ(MemoHipotesis->toPlainText()));
  o.cbTipoI = cbTipoI->isChecked();
  o.cbPvalue = cbPvalue->isChecked();
  o.cbResiduos = cbResiduos->isChecked();
  o.cbPredichos = cbPredichos->isChecked();
  o.cbREstudentizados = cbREstudentizados->isChecked();
  o.cbAbsResiduos = cbAbsResiduos->isChecked();
  o.cbSobrescribir = cbSobrescribir->isChecked();
}

// Reads the stored options, so the answer is that of the last accepted dialog and does not follow
// the box while it is being edited.
bool TAnavaDialog::SoloTablaDePvalores() const { return Anava.opciones.cbPvalue; }

bool TAnavaDialog::ConGraficoDeBarras() const {
  // Ticking the chart is not enough: at least one term must have been ticked for comparison.
  return Anava.opciones.cbDiagramadeBarras && !Anava.opciones.CheckListBox1.empty();
}

void TAnavaDialog::GenerarTabladePvalores() {
  std::vector<std::string> porVariables;
  for (int b = 0; b < Metodo->ListaB.Count(); ++b)
    porVariables.push_back(Metodo->LeerListaByEtiqueta(b));
  // The qualification is needed: inside the class the plain name finds this method, which takes no
  // arguments, and hides the function of the namespace.
  corvana::GenerarTabladePvalores(Anava.ListaPvalues, porVariables, Anava.TerminosDelModelo);
}

}  // namespace corvana
