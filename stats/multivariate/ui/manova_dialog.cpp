/*
 * Collects and checks the options of a multivariate analysis of variance on four tab pages. The
 * constructor builds the pages, then the operator, and gives Manova a callback that shows the form
 * and, once accepted, copies the widgets into Manova.opciones through LlenarOpciones. The model
 * memo is the source of the term lists: editing it drops the choices made from them, and entering
 * a page rebuilds its list. OKBtnClick checks the coefficient and combination lines and stores
 * part of the result in Manova before the form closes. seleccionCambiada_ tells FormShow whether
 * to start afresh or keep what the user typed.
 */
#include "stats/multivariate/ui/manova_dialog.h"

#include <algorithm>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/services/text_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/models/anova_form_rules.h"
#include "stats/models/linear_combination_lines.h"
#include "stats/models/ui/anova_form_parts.h"
#include "stats/multivariate/hotelling_comparisons.h"
#include "stats/multivariate/manova_form_rules.h"
#include "stats/multivariate/multivariate_linear_model.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The help documents of the pages.
constexpr const char* kAyudaManovaModelo = "ANAVA";
constexpr const char* kAyudaManovaComparaciones = "Comparaciones";
constexpr const char* kAyudaManovaContrastes = "Contrastes";
// The items of "Nivel significación" and of "Contrastes"/"Comb. lineal".
constexpr int kManovaNivel005 = 0;
// These indices follow the order in which PaginaContrastes_ passes the two texts to rgContrastes,
// so both places must change together.
constexpr int kManovaContrastes = 0, kManovaCombLineal = 1;

}  // namespace

// PageControl1 is made in the initialiser list because the page builders use it as parent of their
// pages.
TFMAnavaDialog::TFMAnavaDialog(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("FMAnavaDialog"));
  setWindowTitle(QTexto(Texto::ManovaTitulo));
  setWindowFlag(Qt::Tool);
  setModal(true);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The tabs must be added in the order of the enum Pagina, since PageControl1Change compares the
  // current index with its values.
  PageControl1->addTab(PaginaModelo_(), QTexto(Texto::ManovaPaginaModelo));
  PageControl1->addTab(PaginaComparaciones_(), QTexto(Texto::CompComparaciones));
  PageControl1->addTab(PaginaContrastes_(), QTexto(Texto::ManovaPaginaContrastes));
  PageControl1->addTab(PaginaCombinaciones_(), QTexto(Texto::ManovaPaginaCombinaciones));
  // Connected after the tabs are in. Adding the first tab already emits currentChanged, and
  // PageControl1Change dereferences Metodo, which is still null at this point.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

  cbMostrarMatricesSC = new QCheckBox(QTexto(Texto::ManovaMostrarMatricesSC), this);
  cbMostrarMatricesSC->setObjectName(QStringLiteral("cbMostrarMatricesSC"));
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // Goes to OKBtnClick and not straight to accept(), so the form stays open while the entered
  // lines are rejected.
  connect(botones, &QDialogButtonBox::accepted, this, &TFMAnavaDialog::OKBtnClick);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1, 1);
  principal->addWidget(cbMostrarMatricesSC);
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  // The comparisons fill the method group with their methods.
  Manova.ConfigurarOperador(*Metodo, metodo_);
  // Options are copied on acceptance alone; after a cancel Manova.opciones keeps its former
  // contents.
  Manova.MostrarDialogo = [this](TOperGen& op) {
    const bool aceptado = MostrarFormularioDelModelo(*this, op, seleccionCambiada_);
    if (aceptado) LlenarOpciones();
    return aceptado;
  };
  // Unticks the box when called, so the user has to ask for the matrices again for a later run.
  Manova.AlMostrarMatrices = [this] { cbMostrarMatricesSC->setChecked(false); };
  PageControl1->setCurrentIndex(PaginaModelo);
  // Selecting from code does not emit the group's click signal, so the handlers are called by hand
  // below to bring the visible and enabled controls into line. The selection has to wait until
  // ConfigurarOperador has filled the group.
  metodo_->SetItemIndex(mhNinguna);
  rgMetodoClick();
  rgContrastesClick();
  ComboBoxTerminosChange();
}

// Defined here because the header only declares TOperGen, and destroying the unique_ptr needs the
// complete type.
TFMAnavaDialog::~TFMAnavaDialog() = default;

QWidget* TFMAnavaDialog::PaginaModelo_() {
  auto* pagina = new QWidget(PageControl1);
  pagina->setObjectName(QStringLiteral("TabModelo"));
  ListBoxFactores = ListaConPista(pagina, "ListBoxFactores", Texto::ManovaHintFactores);
  // The list goes whole to TerminosDeInteraccion, so several factors must be selectable at once.
  ListBoxFactores->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBoxCovariables = ListaConPista(pagina, "ListBoxCovariables", Texto::ManovaHintCovariables);
  auto* grupo = new QGroupBox(QTexto(Texto::ManovaEspecificacionDelModelo), pagina);
  grupo->setObjectName(QStringLiteral("GroupBoxModelo"));
  MemoModelo = TextoSinAjuste(grupo, "MemoModelo");
  btInteracciones = new QPushButton(QTexto(Texto::ManovaAgregarInteracciones), grupo);
  btInteracciones->setObjectName(QStringLiteral("btInteracciones"));
  auto* g = new QVBoxLayout(grupo);
  g->addWidget(MemoModelo, 1);
  g->addWidget(btInteracciones);

  auto* listas = new QVBoxLayout;
  listas->addWidget(new QLabel(QTexto(Texto::VariablesDeClasificacion), pagina));
  listas->addWidget(ListBoxFactores, 1);
  listas->addWidget(new QLabel(QTexto(Texto::ManovaCovariables), pagina));
  listas->addWidget(ListBoxCovariables, 1);
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(listas, 2);
  l->addWidget(grupo, 3);

  // textChanged also fires when code changes the memo. MemoModeloChange uses combo boxes that the
  // later page builders create, so the memo's text must not be touched before those pages exist.
  connect(MemoModelo, &QPlainTextEdit::textChanged, this, [this] { MemoModeloChange(); });
  connect(btInteracciones, &QPushButton::clicked, this, [this] { btInteraccionesClick(); });
  return pagina;
}

QWidget* TFMAnavaDialog::PaginaComparaciones_() {
  auto* pagina = new QWidget(PageControl1);
  pagina->setObjectName(QStringLiteral("TabComparaciones"));
  ComboBoxEfecto = new QComboBox(pagina);
  ComboBoxEfecto->setObjectName(QStringLiteral("ComboBoxEfecto"));
  // Index 0 stands for all the means; LlenarOpciones turns it into an empty MediasAComparar.
  ComboBoxEfecto->addItem(QTexto(Texto::ManovaTodasLasMedias));
  ComboBoxEfecto->setCurrentIndex(0);
  rgMetodo = new QGroupBox(QTexto(Texto::ManovaSeleccionarMetodo), pagina);
  rgMetodo->setObjectName(QStringLiteral("rgMetodo"));
  // The adapter starts without buttons. ConfigurarOperador receives it later in the constructor,
  // and the methods are put in then.
  metodo_ = new GrupoDeOpcionesQt(rgMetodo);
  metodo_->AlHacerClic([this] { rgMetodoClick(); });
  rgVisualizacion = new GrupoDeRadio(
      QTexto(Texto::MedResPresentacion),
      {QTexto(Texto::ManovaEnFormaDeLista), QTexto(Texto::ManovaEnFormaMatricial)}, 1, pagina);
  rgVisualizacion->setObjectName(QStringLiteral("rgVisualizacion"));
  rgNivel = new GrupoDeRadio(QTexto(Texto::KWNivelSignificacion),
                             {QTexto(Texto::FriedmanNivel005), QTexto(Texto::FriedmanNivel001)}, 2,
                             pagina);
  rgNivel->setObjectName(QStringLiteral("rgNivel"));
  const TCajaOtro otro = CajaOtro(pagina, "cbOtro", "EditOtro", "1");
  GroupBoxOtro = otro.grupo;
  cbOtro = otro.casilla;
  EditOtro = otro.nivel;

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rgVisualizacion);
  derecha->addWidget(rgNivel);
  derecha->addWidget(GroupBoxOtro);
  derecha->addStretch(1);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel(QTexto(Texto::ManovaMediasAComparar), pagina));
  izquierda->addWidget(ComboBoxEfecto);
  izquierda->addWidget(rgMetodo);
  izquierda->addStretch(1);
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(izquierda, 1);
  l->addLayout(derecha, 1);

  // clicked, unlike toggled, is emitted for the user's action and not for a setChecked from code.
  connect(cbOtro, &QCheckBox::clicked, this, [this] { cbOtroClick(); });
  return pagina;
}

QWidget* TFMAnavaDialog::PaginaContrastes_() {
  auto* pagina = new QWidget(PageControl1);
  pagina->setObjectName(QStringLiteral("TabContrastes"));
  lbTratamientos = ListaConPista(pagina, "lbTratamientos", Texto::ManovaHintTratamientos);
  ComboBoxTerminos = new QComboBox(pagina);
  ComboBoxTerminos->setObjectName(QStringLiteral("ComboBoxTerminos"));
  ComboBoxTerminos->setToolTip(QTexto(Texto::ManovaHintTerminos));
  // Qt shows the placeholder while the index is -1, so it reads as a prompt until a term is
  // chosen.
  ComboBoxTerminos->setPlaceholderText(QTexto(Texto::ManovaEscogerEfectos));
  GroupBoxFilasDeC = new QGroupBox(QTexto(Texto::ManovaFilasDeC), pagina);
  GroupBoxFilasDeC->setObjectName(QStringLiteral("GroupBoxFilasDeC"));
  MemoCoeficientes = TextoSinAjuste(GroupBoxFilasDeC, "MemoCoeficientes");
  MemoCoeficientes->setToolTip(QTexto(Texto::ManovaHintFilasDeC));
  auto* filas = new QVBoxLayout(GroupBoxFilasDeC);
  filas->addWidget(MemoCoeficientes);
  rgContrastes = new GrupoDeRadio(
      QString(), {QTexto(Texto::KWContrastes), QTexto(Texto::ManovaCombLineal)}, 2, pagina);
  rgContrastes->setObjectName(QStringLiteral("rgContrastes"));
  cbControlarOrtogonalidad = new QCheckBox(QTexto(Texto::ManovaControlarOrtogonalidad), pagina);
  cbControlarOrtogonalidad->setObjectName(QStringLiteral("cbControlarOrtogonalidad"));
  cbControlarOrtogonalidad->setToolTip(QTexto(Texto::ManovaHintOrtogonalidad));
  cbControlarOrtogonalidad->setChecked(true);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(new QLabel(QTexto(Texto::ManovaTratamientos), pagina));
  izquierda->addWidget(lbTratamientos, 1);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(new QLabel(QTexto(Texto::ManovaSeleccionarTerminos), pagina));
  derecha->addWidget(ComboBoxTerminos);
  derecha->addWidget(GroupBoxFilasDeC, 1);
  derecha->addWidget(rgContrastes);
  derecha->addWidget(cbControlarOrtogonalidad);
  auto* l = new QHBoxLayout(pagina);
  l->addLayout(izquierda, 1);
  l->addLayout(derecha, 2);

  // currentIndexChanged fires for changes from code as well, which is why FormShow and
  // MemoModeloChange block this box's signals while they reset it.
  connect(ComboBoxTerminos, &QComboBox::currentIndexChanged, this,
          [this] { ComboBoxTerminosChange(); });
  connect(rgContrastes, &GrupoDeRadio::itemClicked, this, [this] { rgContrastesClick(); });
  return pagina;
}

// The list names the dependent variables for reference and is filled by FormShow; the memo beside
// it takes the combinations that OKBtnClick passes to LeerMatrizA.
QWidget* TFMAnavaDialog::PaginaCombinaciones_() {
  auto* pagina = new QWidget(PageControl1);
  pagina->setObjectName(QStringLiteral("TabCombinaciones"));
  auto* explicacion = new QLabel(QTexto(Texto::ManovaExplicacionMatrizA), pagina);
  explicacion->setObjectName(QStringLiteral("LabelMatrizA"));
  explicacion->setWordWrap(true);
  lbColumnasDeB = new QListWidget(pagina);
  lbColumnasDeB->setObjectName(QStringLiteral("lbColumnasDeB"));
  MemoCombinaciones = TextoSinAjuste(pagina, "MemoCombinaciones");
  auto* columnas = new QVBoxLayout;
  columnas->addWidget(new QLabel(QTexto(Texto::ManovaColumnasDeB), pagina));
  columnas->addWidget(lbColumnasDeB, 1);
  auto* abajo = new QHBoxLayout;
  abajo->addLayout(columnas, 1);
  abajo->addWidget(MemoCombinaciones, 2);
  auto* l = new QVBoxLayout(pagina);
  l->addWidget(explicacion);
  l->addLayout(abajo, 1);
  return pagina;
}

void TFMAnavaDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

std::vector<std::string> TFMAnavaDialog::LineasDelModelo() const {
  return LineasDelTexto(*MemoModelo);
}

// Worked out from the memo at each call and not cached, so a page entered after an edit gets the
// current terms.
std::vector<std::string> TFMAnavaDialog::Terminos() const {
  return TerminosComparables(LineasDelModelo(), CovariablesDe(*Metodo));
}

// Each showing starts on the model page. With an unchanged variable selection it stops there and
// the user's entries stay; otherwise all pages are refilled or emptied from the new selection.
void TFMAnavaDialog::FormShow() {
  TOperGen& op = *Metodo;
  PageControl1->setCurrentIndex(PaginaModelo);
  // PageControl1Change enables the button too, but it does not run when the model page is already
  // the current one.
  btInteracciones->setEnabled(true);
  if (!seleccionCambiada_) return;
  // Lowered here so that the refill happens once for each change of the selection.
  seleccionCambiada_ = false;
  // Has to come before the resets below: a change of the memo's text runs MemoModeloChange, which
  // leaves ComboBoxEfecto without a choice and puts another placeholder into ComboBoxTerminos.
  LlenarPaginaDelModelo(op, *ListBoxFactores, *ListBoxCovariables, *MemoModelo, *btInteracciones);
  metodo_->SetItemIndex(mhNinguna);
  rgMetodoClick();
  ComboBoxEfecto->clear();
  ComboBoxEfecto->addItem(QTexto(Texto::ManovaTodasLasMedias));
  ComboBoxEfecto->setCurrentIndex(0);
  lbTratamientos->clear();
  {
    // Keeps ComboBoxTerminosChange from running during the reset; the state it would set is set
    // directly after this block.
    const QSignalBlocker quieto(ComboBoxTerminos);
    ComboBoxTerminos->clear();
    ComboBoxTerminos->setPlaceholderText(QTexto(Texto::ManovaEscogerEfectos));
    ComboBoxTerminos->setCurrentIndex(-1);
  }
  GroupBoxFilasDeC->setEnabled(false);
  MemoCoeficientes->clear();
  MemoCombinaciones->clear();
  lbColumnasDeB->clear();
  // One row per dependent variable in ListaY order, the same count that OKBtnClick gives to
  // LeerMatrizA.
  for (int i = 0; i < op.ListaY.Count(); ++i)
    lbColumnasDeB->addItem(QDesdeUtf8(op.LeerListaYEtiqueta(i)));
}

// Sets the help document for the first three pages and refreshes the term list of the page being
// entered. The interactions button works on the model memo, so it is enabled on that page alone.
void TFMAnavaDialog::PageControl1Change() {
  TOperGen& op = *Metodo;
  const int pagina = PageControl1->currentIndex();
  if (pagina == PaginaModelo) {
    op.HelpJump = kAyudaManovaModelo;
    btInteracciones->setEnabled(true);
    return;
  }
  btInteracciones->setEnabled(false);
  if (pagina == PaginaComparaciones) {
    op.HelpJump = kAyudaManovaComparaciones;
    // The choice is carried over by its text, because its index may shift. If the second of two
    // terms was chosen and the first has left the model, the term moves from index 2 to 1. If the
    // chosen term itself is gone, findText gives -1 and the maximum with 0 falls back to all the
    // means.
    const QString elegido = ComboBoxEfecto->currentText();
    ComboBoxEfecto->clear();
    ComboBoxEfecto->addItem(QTexto(Texto::ManovaTodasLasMedias));
    for (const std::string& t : Terminos()) ComboBoxEfecto->addItem(QDesdeUtf8(t));
    ComboBoxEfecto->setCurrentIndex(std::max(ComboBoxEfecto->findText(elegido), 0));
    return;
  }
  if (pagina == PaginaContrastes) {
    op.HelpJump = kAyudaManovaContrastes;
    // Refilled on each entry, since MemoModeloChange drops the choice but leaves the old items in
    // the box.
    RellenarTerminos(*ComboBoxTerminos, Terminos());
  }
}

// Lists the treatments of the chosen term. Their number matters later: with 4 listed, OKBtnClick
// checks the coefficient lines against 4. Without a choice the coefficients are disabled and the
// list is left as it was.
void TFMAnavaDialog::ComboBoxTerminosChange() {
  if (ComboBoxTerminos->currentIndex() < 0) {
    GroupBoxFilasDeC->setEnabled(false);
    return;
  }
  lbTratamientos->clear();
  for (const std::string& t :
       CombinacionesDelTermino(*Metodo, Utf8DesdeQ(ComboBoxTerminos->currentText()), ","))
    lbTratamientos->addItem(QDesdeUtf8(t));
  GroupBoxFilasDeC->setEnabled(true);
}

void TFMAnavaDialog::MemoModeloChange() {
  // The term lists no longer hold: their choices read "Todas" and "Ninguna seleccionada"
  // until the pages are shown again.
  ComboBoxEfecto->setPlaceholderText(QTexto(Texto::ManovaTodas));
  ComboBoxEfecto->setCurrentIndex(-1);
  // ComboBoxEfecto has no handler connected and needs no blocker; this box has one, so its signals
  // are held back and the coefficient group is disabled by hand.
  const QSignalBlocker quieto(ComboBoxTerminos);
  ComboBoxTerminos->setPlaceholderText(QTexto(Texto::ManovaNingunaSeleccionada));
  ComboBoxTerminos->setCurrentIndex(-1);
  GroupBoxFilasDeC->setEnabled(false);
}

// Adds the interaction terms built from the factor list and then the missing covariates to the
// model. With "x" already in the memo and covariates x and z, only z is added.
void TFMAnavaDialog::btInteraccionesClick() {
  std::vector<std::string> lineas = TerminosDeInteraccion(*ListBoxFactores);
  // Then the covariates that are not yet a line of the model, so that none enters twice.
  std::vector<std::string> presentes;
  for (const std::string& l : LineasDelModelo()) presentes.push_back(SacarEspacio(l));
  // The new interaction lines count as present too, so a covariate is compared with both the old
  // and the coming lines.
  presentes.insert(presentes.end(), lineas.begin(), lineas.end());
  for (const std::string& z : CovariablesDe(*Metodo))
    if (std::find(presentes.begin(), presentes.end(), z) == presentes.end()) lineas.push_back(z);
  AgregarLineasAlModelo(*MemoModelo, lineas);
}

// The box for another level belongs to the two Hotelling methods. Hiding it does not untick
// cbOtro, whose state LlenarOpciones copies for the other methods as well.
void TFMAnavaDialog::rgMetodoClick() {
  const int metodo = metodo_->ItemIndex();
  GroupBoxOtro->setVisible(metodo == mhHotelling || metodo == mhHotellingBonferroni);
}

// A level of the user's own replaces the fixed ones, so ticking asks for index -1, no fixed level;
// unticking returns to the first.
void TFMAnavaDialog::cbOtroClick() {
  rgNivel->SetItemIndex(cbOtro->isChecked() ? -1 : kManovaNivel005);
}

void TFMAnavaDialog::rgContrastesClick() {
  cbControlarOrtogonalidad->setVisible(rgContrastes->ItemIndex() == kManovaContrastes);
}

// Checks the coefficients and the combinations, gathers the messages of both, and closes the form
// only if SinRechazos returns true for them.
void TFMAnavaDialog::OKBtnClick() {
  TOperGen& op = *Metodo;
  // Tested against the other item, so a group with no selection counts as contrasts.
  const bool contrastes = rgContrastes->ItemIndex() != kManovaCombLineal;
  // Blank lines go from both memos.
  const std::vector<std::string> coeficientes =
      LineasDeCombinaciones(Utf8DesdeQ(MemoCoeficientes->toPlainText()));
  const std::vector<std::string> combinaciones =
      LineasDeCombinaciones(Utf8DesdeQ(MemoCombinaciones->toPlainText()));
  // Written back only when blank lines were really removed, because setPlainText resets the cursor
  // and the undo history.
  if (TextoDeLineas(coeficientes) != MemoCoeficientes->toPlainText())
    MemoCoeficientes->setPlainText(TextoDeLineas(coeficientes));
  if (TextoDeLineas(combinaciones) != MemoCombinaciones->toPlainText())
    MemoCombinaciones->setPlainText(TextoDeLineas(combinaciones));
  const std::vector<std::string> tratamientos = TextosDeItems(*lbTratamientos, false);
  std::vector<std::string> mensajes =
      ChequearCoeficientesManova(coeficientes, static_cast<int>(tratamientos.size()), contrastes,
                                 cbControlarOrtogonalidad->isChecked(), Manova.MH);
  // The matrix is sized only for accepted coefficients: 4 treatments and 3 dependent variables
  // give dim(4, 3), then cleared to zero.
  if (mensajes.empty()) {
    Manova.VhHipotesis.dim(static_cast<int>(tratamientos.size()), op.ListaY.Count());
    Manova.VhHipotesis.SetToZero();
  }
  // Runs even if the coefficients were rejected, so the user gets the messages of both memos
  // together. Manova.Modelo is dereferenced and must exist by now.
  const std::vector<std::string> deA =
      LeerMatrizA(combinaciones, op.ListaY.Count(), Manova.Modelo->A);
  mensajes.insert(mensajes.end(), deA.begin(), deA.end());
  Manova.Tratamientos = tratamientos;
  if (SinRechazos(op, mensajes)) accept();
}

// Copies the form after acceptance, so the lines have already passed OKBtnClick. A radio group
// without a selection gives -1, which the maximum with 0 turns into the first item.
void TFMAnavaDialog::LlenarOpciones() {
  TOpcionesManova& o = Manova.opciones;
  o.Modelo = LineasConContenido(LineasDelModelo());
  o.Coeficientes = LineasDeCombinaciones(Utf8DesdeQ(MemoCoeficientes->toPlainText()));
  o.CombinacionLineal = rgContrastes->ItemIndex() == kManovaCombLineal;
  // Here index 0 is a real term, so only -1 gives the empty string.
  o.Termino = ComboBoxTerminos->currentIndex() >= 0 ? Utf8DesdeQ(ComboBoxTerminos->currentText())
                                                    : std::string();
  o.Combinaciones = LineasDeCombinaciones(Utf8DesdeQ(MemoCombinaciones->toPlainText()));
  o.Metodo = std::max(metodo_->ItemIndex(), 0);
  // Index 1 is the second text given to rgVisualizacion, the matrix form.
  o.Matricial = rgVisualizacion->ItemIndex() == 1;
  o.Nivel = std::max(rgNivel->ItemIndex(), 0);
  o.Otro = cbOtro->isChecked();
  // Passed on as typed; no conversion to a number happens here.
  o.TextoOtro = Utf8DesdeQ(EditOtro->text());
  // Unlike ComboBoxTerminos, index 0 is not a term but the entry for all the means, hence the
  // strict comparison.
  o.MediasAComparar = ComboBoxEfecto->currentIndex() > 0 ? Utf8DesdeQ(ComboBoxEfecto->currentText())
                                                         : std::string();
  o.MostrarMatricesSC = cbMostrarMatricesSC->isChecked();
}

}  // namespace corvana
