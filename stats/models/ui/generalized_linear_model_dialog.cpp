/*
 * Runs the form where a generalized linear model is written as one term a line, with its options
 * and the linear combinations of its coefficients. A run enters through MetodoAlgoritmo, which
 * passes the model code a callback; the callback shows the form modally, FormShow fills it, and an
 * accepted form is read back with Opciones. While the form is open in a run, operador_ points to
 * the operator of that run, and otherwise the handlers fall back on Metodo. The combinations page
 * needs the coefficient names of the current model, so PrepararCoeficientes rebuilds them whenever
 * the terms, the constant or the parametrization differ from those last used. Coefficient marks
 * are kept by name in ListaLeft and ListaRight.
 */
#include "stats/models/ui/generalized_linear_model_dialog.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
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
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "analysis/variable_selector.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/services/preferences.h"
#include "core/services/text_helpers.h"
#include "core/ui/list_helpers.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "r/r_connector.h"
#include "r/r_package_installation.h"
#include "r/ui/r_syntax_highlighter.h"
#include "stats/models/incidence_matrix.h"
#include "stats/models/interaction_terms.h"
#include "stats/models/linear_combination_lines.h"
#include "stats/models/ui/marked_item_delegate.h"
#include "stats/models/ui/typed_coefficient_line.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The same key is read when the form is built and written when its box is clicked, so the choice
// carries over to the next form.
constexpr const char* kPreferenciaSecuenciales = "prf_mlg_hipotesis_secuenciales";
constexpr const char* kPreferenciaParametrizacionR = "prf_mlg_parametrizacion_R";
constexpr const char* kArchivoDePalabrasMLG = "syncMLGNONKEYWORDS.txt";

// The help documents of the model rows; the normal row has none.
constexpr const char* kAyudas[] = {"", "Regresión logística", "Regresión Probit",
                                   "Regresión Poisson"};

QCheckBox* CasillaDelModelo(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

QComboBox* Lista(QWidget* padre, const char* nombre, std::initializer_list<IdTexto> items) {
  auto* c = new QComboBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  for (IdTexto t : items) c->addItem(QTexto(t));
  return c;
}

// A tool button's picture: squares of the given colours side by side.
QIcon Cuadros(std::initializer_list<QColor> colores) {
  QPixmap dibujo(16, 16);
  dibujo.fill(Qt::transparent);
  QPainter p(&dibujo);
  const int n = static_cast<int>(colores.size());
  // The list must not be empty, because the width is divided by its size. Four colours give 4
  // pixels each: the fill takes 3, the outline lies on its edge (drawRect covers one pixel more
  // than the width it is given), and one column stays free as a gap.
  const int ancho = 16 / n;
  int x = 0;
  for (const QColor& c : colores) {
    p.fillRect(x, 3, ancho - 1, 10, c);
    p.setPen(Qt::darkGray);
    p.drawRect(x, 3, ancho - 2, 9);
    x += ancho;
  }
  return QIcon(dibujo);
}

QAction* Accion(QToolBar* barra, const char* nombre, const QIcon& icono, const QString& pista) {
  QAction* a = barra->addAction(icono, pista);
  a->setObjectName(QString::fromLatin1(nombre));
  a->setToolTip(pista);
  return a;
}

}  // namespace

// cbExitos and Edit1 take Gbcodificacion as their parent, and members are initialized in the order
// of their declaration, so the class must declare the group before both of them.
TMLGeneralizadoDialog::TMLGeneralizadoDialog(QWidget* parent)
    : QDialog(parent),
      PageControl1(new QTabWidget(this)),
      Memo1(new QsciScintilla(this)),
      lbVariables(new QListWidget(this)),
      ActionToolBar1(new QToolBar(this)),
      Gbcodificacion(new QGroupBox(QTexto(Texto::MlgGrupoCodificacion), this)),
      cbExitos(new QComboBox(Gbcodificacion)),
      Edit1(new QLineEdit(QStringLiteral("0"), Gbcodificacion)),
      PanelOpciones(new QWidget(this)),
      RP(std::make_unique<TModeloLinealGeneralizado>()),
      SynRSyn1(new TSynRSyn(this)) {
  setObjectName(QStringLiteral("MLGeneralizadoDialog"));
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  setWindowTitle(QTexto(Texto::MlgCaption));
  setWindowFlag(Qt::Tool);
  setModal(true);

  // Page "General": the editor and its variables on the left, the options on the right.
  auto* general = new QWidget(PageControl1);
  general->setObjectName(QStringLiteral("TabSheet1"));
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setUtf8(true);
  Memo1->installEventFilter(this);
  SynRSyn1->SetDefaultFilter(QStringLiteral("R Files (*.r)|*.r"));
  SynRSyn1->SetEnabled(true);
  SynRSyn1->AdjuntarA(*Memo1);
  lbVariables->setObjectName(QStringLiteral("lbVariables"));
  lbVariables->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
  ActionProducto = ActionToolBar1->addAction(QTexto(Texto::MlgBotonProducto));
  ActionProducto->setObjectName(QStringLiteral("ActionProducto"));
  ActionAnidado = ActionToolBar1->addAction(QTexto(Texto::MlgBotonAnidado));
  ActionAnidado->setObjectName(QStringLiteral("ActionAnidado"));
  ActionInteracciones = ActionToolBar1->addAction(QTexto(Texto::MlgBotonInteracciones));
  ActionInteracciones->setObjectName(QStringLiteral("ActionInteracciones"));

  Gbcodificacion->setObjectName(QStringLiteral("Gbcodificacion"));
  cbExitos->setObjectName(QStringLiteral("cbExitos"));
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setVisible(false);
  auto* codificacion = new QVBoxLayout(Gbcodificacion);
  codificacion->addWidget(cbExitos);
  codificacion->addWidget(Edit1);

  PanelOpciones->setObjectName(QStringLiteral("PanelOpciones"));
  cbContrastedeHipotesis =
      CasillaDelModelo(PanelOpciones, "cbContrastedeHipotesis", Texto::MlgContrasteDeHipotesis, true);
  cbGrabarResiduos = CasillaDelModelo(PanelOpciones, "cbGrabarResiduos", Texto::MlgGuardarResiduos, false);
  cbGragarPredichos =
      CasillaDelModelo(PanelOpciones, "cbGragarPredichos", Texto::MlgGuardarPredichos, false);
  CbIntervalosdeConfianza =
      CasillaDelModelo(PanelOpciones, "CbIntervalosdeConfianza", Texto::MlgGuardarIntervalos, false);
  cbEstimarVarianza = CasillaDelModelo(PanelOpciones, "cbEstimarVarianza", Texto::MlgEstimarEscala, false);
  CbCovarianzas =
      CasillaDelModelo(PanelOpciones, "CbCovarianzas", Texto::MlgCovarianzasDeLasEstimaciones, false);
  cbConstante = CasillaDelModelo(PanelOpciones, "cbConstante", Texto::MlgConstante, true);
  // Sequential hypotheses start unticked and the R parametrization below starts ticked when no
  // preference has been stored.
  cbHipotesisSecuenciales =
      CasillaDelModelo(PanelOpciones, "cbHipotesisSecuenciales", Texto::MlgHipotesisSecuenciales,
              PreferenciaMarcada(kPreferenciaSecuenciales, false));
  cbParametrizacionR = CasillaDelModelo(PanelOpciones, "cbParametrizacionR", Texto::MlgParametrizacionR,
                               PreferenciaMarcada(kPreferenciaParametrizacionR, true));
  lbTolerancia = new QLabel(QTexto(Texto::MlgTolerancia), PanelOpciones);
  edTolerancia = new QLineEdit(QStringLiteral("1E-9"), PanelOpciones);
  edTolerancia->setObjectName(QStringLiteral("edTolerancia"));
  lbTolerancia->setBuddy(edTolerancia);
  lbMaxIter = new QLabel(QTexto(Texto::MlgMaxIteraciones), PanelOpciones);
  lbMaxIter->setObjectName(QStringLiteral("lbMaxIter"));
  // The label passes its mouse events through eventFilter, where a double click shows or hides the
  // model, distribution and link lists.
  lbMaxIter->installEventFilter(this);
  edMaxIter = new QSpinBox(PanelOpciones);
  edMaxIter->setObjectName(QStringLiteral("edMaxIter"));
  edMaxIter->setRange(1, 10000);
  edMaxIter->setValue(20);
  edMaxIter->installEventFilter(this);
  lbMaxIter->setBuddy(edMaxIter);
  // The row order is part of the contract: PrepararComando selects a row by the value of
  // TModeloMLG and Opciones casts the row back to it. A model inserted here must take the same
  // place in the enumeration and in the tables indexed by it.
  cbModelo = Lista(PanelOpciones, "cbModelo",
                   {Texto::MlgModeloNormal, Texto::MlgModeloLogistico, Texto::MlgModeloProbit,
                    Texto::MlgModeloPoisson});
  cbDistribucion = Lista(PanelOpciones, "cbDistribucion",
                         {Texto::MlgDistribucionNormal, Texto::MlgDistribucionBinomial,
                          Texto::MlgDistribucionPoisson});
  cbLink = Lista(
      PanelOpciones, "cbLink",
      {Texto::TransfIdentidad, Texto::MlgEnlaceLogit, Texto::MlgEnlaceProbit, Texto::MlgEnlaceLog});
  // Hidden lists still carry the choice: PrepararComando sets the model row, cbModeloChange
  // derives the other two from it, and Opciones reads all three.
  for (QComboBox* c : {cbModelo, cbDistribucion, cbLink}) c->setVisible(false);
  cbMostrarDialogo = CasillaDelModelo(this, "cbMostrarDialogo", Texto::MlgMostrarDialogo, true);

  auto* opciones = new QGridLayout(PanelOpciones);
  int fila = 0;
  for (QCheckBox* c : {cbContrastedeHipotesis, cbHipotesisSecuenciales, CbCovarianzas,
                       cbGragarPredichos, cbGrabarResiduos, CbIntervalosdeConfianza,
                       cbEstimarVarianza, cbConstante, cbParametrizacionR})
    opciones->addWidget(c, fila++, 0, 1, 2);
  opciones->addWidget(lbTolerancia, fila, 0);
  opciones->addWidget(edTolerancia, fila++, 1);
  opciones->addWidget(lbMaxIter, fila, 0);
  opciones->addWidget(edMaxIter, fila++, 1);
  for (QComboBox* c : {cbModelo, cbDistribucion, cbLink}) opciones->addWidget(c, fila++, 0, 1, 2);
  opciones->setRowStretch(fila, 1);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(ActionToolBar1);
  izquierda->addWidget(Memo1, 3);
  // The coding group sits right below the editor and the variables right below it.
  izquierda->addSpacing(3);
  izquierda->addWidget(Gbcodificacion);
  izquierda->addSpacing(1);
  izquierda->addWidget(lbVariables, 2);
  auto* cuerpo = new QHBoxLayout(general);
  cuerpo->addLayout(izquierda, 3);
  cuerpo->addWidget(PanelOpciones, 2);
  PageControl1->addTab(general, QTexto(Texto::KWPaginaGeneral));
  // The linear combinations of the coefficients have their own page.
  PageControl1->addTab(PaginaCombinaciones(), QTexto(Texto::MlgPaginaCombLineal));
  // Adding the first tab already emits currentChanged. Connecting after both tabs are in keeps
  // PageControl1Change from resizing the form while it is being built.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &TMLGeneralizadoDialog::OKBtnClick);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  principal->addWidget(cbMostrarDialogo);
  principal->addWidget(botones);

  // Filling the list moved its row from -1 to 0, and cbModeloChange writes to Metodo, which is
  // created only further down. The connection therefore comes after the lists are filled, and
  // nothing may change the row before Metodo exists.
  connect(cbModelo, &QComboBox::currentIndexChanged, this, [this] { cbModeloChange(); });
  connect(cbExitos, &QComboBox::currentIndexChanged, this, [this] { cbExitosChange(); });
  // clicked() comes from the user and not from setChecked(), so the constant that Memo1Change
  // ticks for an empty model does not open the message of cbConstanteClick.
  connect(cbConstante, &QCheckBox::clicked, this, [this] { cbConstanteClick(); });
  connect(cbHipotesisSecuenciales, &QCheckBox::clicked, this,
          [this](bool marcada) { ActualizarPreferencias(kPreferenciaSecuenciales, marcada); });
  connect(cbParametrizacionR, &QCheckBox::clicked, this,
          [this](bool marcada) { ActualizarPreferencias(kPreferenciaParametrizacionR, marcada); });
  connect(lbVariables, &QListWidget::itemDoubleClicked, this, [this] { lbVariablesDblClick(); });
  connect(lbVariables, &QListWidget::itemSelectionChanged, this, [this] { HabilitarBotones(); });
  connect(ActionProducto, &QAction::triggered, this, [this] { UnirVariables('*'); });
  connect(ActionAnidado, &QAction::triggered, this, [this] { UnirVariables('>'); });
  connect(ActionInteracciones, &QAction::triggered, this, [this] { InteraccionesClick(); });
  connect(Memo1, &QsciScintilla::SCN_DOUBLECLICK, this, [this](int, int, int) { Memo1DblClick(); });
  connect(Memo1, &QsciScintilla::textChanged, this, [this] { Memo1Change(); });

  formulario_ = new FormularioQt(this);
  // The operator must exist before ConfigurarMetodo, which dereferences it.
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  HabilitarBotones();
  // The editor is still empty, so this first call ticks the constant and leaves the options panel
  // disabled until a term is written.
  Memo1Change();
}

QWidget* TMLGeneralizadoDialog::PaginaCombinaciones() {
  auto* pagina = new QWidget(PageControl1);
  pagina->setObjectName(QStringLiteral("TabSheet2"));
  lbTratamientos = new QListWidget(pagina);
  lbTratamientos->setObjectName(QStringLiteral("lbTratamientos"));
  lbTratamientos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The delegate asks for the colour by coefficient name at painting time, so the items hold no
  // mark. A change in the marks needs a repaint, which ActualizarAccionesDeCombinaciones requests.
  lbTratamientos->setItemDelegate(new DibujoDeMarcas(
      [this](int, const QString& nombre) { return ColorDelCoeficiente(nombre); }, lbTratamientos));
  MemoHipotesis = new QPlainTextEdit(pagina);
  MemoHipotesis->setObjectName(QStringLiteral("MemoHipotesis"));
  MemoHipotesis->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoHipotesis->installEventFilter(this);
  // The rows are read as TAjustePvalores by Opciones, so their order must match that type. Row 0
  // leaves the p-values unadjusted and is the row that the form falls back to when R or its
  // packages are not available.
  rgContrastesAjustarPvalores = new GrupoDeRadio(
      QString(),
      {QTexto(Texto::BotonNo), QTexto(Texto::MetodoBonferroni), QTexto(Texto::MlgAjusteSidak),
       QTexto(Texto::MlgAjusteBH), QTexto(Texto::MlgAjusteBY)},
      5, pagina);
  rgContrastesAjustarPvalores->setObjectName(QStringLiteral("rgContrastesAjustarPvalores"));
  ActionToolBar2 = new QToolBar(pagina);
  ActionToolBar2->setObjectName(QStringLiteral("ActionToolBar2"));
  ActionMarcarRojos = Accion(ActionToolBar2, "ActionMarcarRojos", Cuadros({Qt::red}),
                             QTexto(Texto::MlgHintMarcarRojos));
  ActionMarcarAzules = Accion(ActionToolBar2, "ActionMarcarAzules", Cuadros({Qt::blue}),
                              QTexto(Texto::MlgHintMarcarAzules));
  ActionLimpiarListas =
      Accion(ActionToolBar2, "ActionLimpiarListas", Cuadros({Qt::white}), QString());
  ActionToolBar2->addSeparator();
  ActionRojosVsAzules = Accion(ActionToolBar2, "ActionRojosVsAzules", Cuadros({Qt::red, Qt::blue}),
                               QTexto(Texto::MlgHintRojosVsAzules));
  ActionCadaRojoVsCadaAzul = Accion(ActionToolBar2, "ActionCadaRojoVsCadaAzul",
                                    Cuadros({Qt::red, Qt::blue, Qt::red, Qt::blue}),
                                    QTexto(Texto::MlgHintCadaRojoVsCadaAzul));
  ActionRojosvsRojos = Accion(ActionToolBar2, "ActionRojosvsRojos", Cuadros({Qt::red, Qt::red}),
                              QTexto(Texto::MlgHintRojosVsRojos));

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(ActionToolBar2);
  derecha->addWidget(MemoHipotesis, 1);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(lbTratamientos, 1);
  arriba->addLayout(derecha, 2);
  auto* l = new QVBoxLayout(pagina);
  l->addLayout(arriba, 1);
  l->addWidget(rgContrastesAjustarPvalores);

  connect(ActionMarcarRojos, &QAction::triggered, this, [this] { ActionMarcarRojosExecute(); });
  connect(ActionMarcarAzules, &QAction::triggered, this, [this] { ActionMarcarAzulesExecute(); });
  connect(ActionLimpiarListas, &QAction::triggered, this, [this] { ActionLimpiarListasExecute(); });
  connect(ActionRojosVsAzules, &QAction::triggered, this, [this] { ActionRojosVsAzulesExecute(); });
  connect(ActionCadaRojoVsCadaAzul, &QAction::triggered, this,
          [this] { ActionCadaRojoVsCadaAzulExecute(); });
  connect(ActionRojosvsRojos, &QAction::triggered, this, [this] { ActionRojosvsRojosExecute(); });
  connect(lbTratamientos, &QListWidget::itemSelectionChanged, this,
          [this] { ActualizarAccionesDeCombinaciones(); });
  connect(lbTratamientos, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { lbTratamientosDblClick(item); });
  connect(MemoHipotesis, &QPlainTextEdit::textChanged, this, [this] { MemoHipotesisChange(); });
  connect(rgContrastesAjustarPvalores, &GrupoDeRadio::itemClicked, this,
          [this] { rgContrastesAjustarPvaloresClick(); });
  // Called last because it uses the list and the actions made above; with no coefficients yet it
  // sets the starting state of the buttons.
  ActualizarAccionesDeCombinaciones();
  return pagina;
}

// Both objects go while the child widgets are still alive. Qt deletes the children later, in the
// base destructor, so formulario_ outlives the operator that was built on it.
TMLGeneralizadoDialog::~TMLGeneralizadoDialog() {
  RP.reset();
  Metodo.reset();
}

// Sets what the model commands have in common; PrepararComando and cbModeloChange then set the
// title, labels and help that depend on the model.
void TMLGeneralizadoDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "Regresion logística";
  m.GraphicMethod = false;
  m.SetYlabel(std::string(TextoDe(Texto::VariablesDependientes)));
  m.SetZlabel(std::string(TextoDe(Texto::Regresoras)));
  m.SetXlabel(std::string(TextoDe(Texto::VariablesDeClasificacion)));
}

// Points the one form and its operator at the model of the chosen command, before the operator
// asks for its variables: the selector options and the labels of F and W are set here.
void TMLGeneralizadoDialog::PrepararComando(TModeloMLG modelo) {
  static const char* const apodos[] = {"", "ModeloLogistico", "ModeloProbit", "ModeloPoisson"};
  const int fila = static_cast<int>(modelo);
  // setCurrentIndex emits nothing when the row does not change. On a new form the row is already
  // 0, so choosing the normal model needs the direct call, while choosing the logistic one reaches
  // cbModeloChange through the signal.
  if (cbModelo->currentIndex() == fila)
    cbModeloChange();
  else
    cbModelo->setCurrentIndex(fila);
  TOperGen& m = *Metodo;
  const bool poisson = modelo == TModeloMLG::Poisson;
  // Poisson takes an offset in W and has no frequency variable; the other models accept
  // classification responses and a frequency in F, and have no W. The two labels below follow the
  // same split, so change them together.
  m.OpcionesSelector =
      poisson ? TopcionesSelector{TOpSel::Xoptativas, TOpSel::Zoptativas, TOpSel::Woptativas}
              : TopcionesSelector{TOpSel::Xoptativas, TOpSel::Zoptativas,
                                  TOpSel::YaceptaClasificatorias, TOpSel::Foptativas};
  m.MethodTitle = TextoDe(FilaDeModelo(modelo).titulo);
  m.MethodNickName = apodos[fila];
  m.SetFLabel(poisson ? std::string() : std::string(TextoDe(Texto::MedResFrecuenciaSoloUna)));
  m.SetWLabel(poisson ? std::string(TextoDe(Texto::MlgOffset)) : std::string());
}

// Applies the table row of the chosen model to the title, the help, the distribution, the link and
// the coding group. No selected row (-1) counts as row 0.
void TMLGeneralizadoDialog::cbModeloChange() {
  const auto modelo = static_cast<TModeloMLG>(std::max(cbModelo->currentIndex(), 0));
  const TFilaDeModeloMLG& f = FilaDeModelo(modelo);
  cbEstimarVarianza->setChecked(false);
  Metodo->MethodTitle = TextoDe(f.titulo);
  Metodo->HelpJump = kAyudas[static_cast<int>(modelo)];
  cbDistribucion->setCurrentIndex(FilaDeDistribucion(f.distribucion));
  cbLink->setCurrentIndex(FilaDeEnlace(f.enlace));
  Gbcodificacion->setVisible(f.codificacion);
  // The tick ends at the model's own default. FormShow calls this method too, so a tick set by
  // hand lasts only until the form is next shown.
  cbEstimarVarianza->setChecked(f.escalaEstimada);
}

void TMLGeneralizadoDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// Fills the form each time it is shown. A changed selection starts the model, the combinations and
// the coefficients afresh; with the same selection the text stays as the user left it, and only
// the variable list, the model settings and the coding are put back in order.
void TMLGeneralizadoDialog::FormShow() {
  TOperGen& op = operador_ != nullptr ? *operador_ : *Metodo;
  std::vector<std::string> variables;
  for (int x = 0; x < op.ListaX.Count(); ++x) variables.push_back(op.LeerListaXEtiqueta(x));
  for (int z = 0; z < op.ListaZ.Count(); ++z) variables.push_back(op.LeerListaZEtiqueta(z));
  if (seleccionCambiada_) {
    miitem = 0;
    QString texto;
    for (const std::string& v : variables) texto += QDesdeUtf8(v) + QLatin1Char('\n');
    PonerTexto(texto);
    CargarPalabras(variables);
    Edit1->setVisible(false);
    estado_.disenio.clear();
    {
      // Clearing the text would otherwise reach MemoHipotesisChange, which would check the empty
      // line against the coefficients of the former model.
      const QSignalBlocker quieto(MemoHipotesis);
      MemoHipotesis->clear();
    }
    // A real key has at least its two option digits, so an empty one matches no model and the next
    // visit to the combinations page has to rebuild the coefficients.
    coeficientesDe_.clear();
    seleccionCambiada_ = false;
  }
  lbVariables->clear();
  for (const std::string& v : variables) lbVariables->addItem(QDesdeUtf8(v));
  // With one response and no Claves the choice of showing the form again is not offered.
  cbMostrarDialogo->setVisible(op.ListaY.Count() > 1 || !op.Claves.empty());
  cbModeloChange();
  // The codings depend on the response, so a remembered row may no longer exist: row 3 in a list
  // of two goes back to 0.
  if (miitem >= cbExitos->count()) miitem = 0;
  cbExitos->setCurrentIndex(miitem);
  // Called directly because setCurrentIndex stays silent when the row is already the current one,
  // and the threshold box would then keep its former visibility.
  cbExitosChange();
  // Without R the p-values cannot be adjusted.
  if (!R_present || !RCon) rgContrastesAjustarPvalores->SetItemIndex(0);
  PageControl1->setCurrentIndex(0);
  HabilitarBotones();
}

// Gives the highlighter the variable names through a file with one name a line. The file is loaded
// only after it has been written whole; if writing fails, loading is skipped and the form goes on
// without it.
void TMLGeneralizadoDialog::CargarPalabras(const std::vector<std::string>& palabras) {
  std::string contenido;
  for (const std::string& p : palabras) contenido += p + '\n';
  // Without the instance's temporary folder (a dialog made outside the program) there is no
  // place of ours for the list, and the working folder must not receive it.
  if (RUTATEMPORAL.empty()) return;
  const std::string archivo = RUTATEMPORAL + kArchivoDePalabrasMLG;
  if (EscribirArchivoAtomico(archivo, contenido))
    SynRSyn1->LoadExternalKeyWords(archivo, tkNonKeyword, false);
}

// Blank lines are dropped, so the size of the result is the number of terms: "A\n\nB\n" gives two.
// The checks, the coefficient key and the run all read the model through here and so agree on what
// it contains.
std::vector<std::string> TMLGeneralizadoDialog::LineasDelEditor() const {
  std::vector<std::string> lineas;
  for (const QString& l : Memo1->text().split(QLatin1Char('\n'))) {
    const std::string t = SacarEspacio(Utf8DesdeQ(l));
    if (!t.empty()) lineas.push_back(t);
  }
  return lineas;
}

// Takes a snapshot of the form without checking it. Lists with no current row give -1, which
// std::max turns into the first row. The threshold and the tolerance travel as typed text, and the
// combinations as separate lines.
TOpcionesMLG TMLGeneralizadoDialog::Opciones() const {
  TOpcionesMLG o;
  o.modelo = static_cast<TModeloMLG>(std::max(cbModelo->currentIndex(), 0));
  o.distribucion = DistribucionDeFila(cbDistribucion->currentIndex());
  o.enlace = EnlaceDeFila(cbLink->currentIndex());
  o.lineas = LineasDelEditor();
  o.codificacion = std::max(cbExitos->currentIndex(), 0);
  o.umbral = Utf8DesdeQ(Edit1->text());
  o.contrasteDeHipotesis = cbContrastedeHipotesis->isChecked();
  o.grabarResiduos = cbGrabarResiduos->isChecked();
  o.grabarPredichos = cbGragarPredichos->isChecked();
  o.grabarIntervalos = CbIntervalosdeConfianza->isChecked();
  o.estimarEscala = cbEstimarVarianza->isChecked();
  o.covarianzas = CbCovarianzas->isChecked();
  o.constante = cbConstante->isChecked();
  o.hipotesisSecuenciales = cbHipotesisSecuenciales->isChecked();
  o.parametrizacionR = cbParametrizacionR->isChecked();
  o.tolerancia = Utf8DesdeQ(edTolerancia->text());
  o.maxIteraciones = edMaxIter->value();
  o.mostrarDialogo = cbMostrarDialogo->isChecked();
  o.combinaciones = LineasDeCombinaciones(Utf8DesdeQ(MemoHipotesis->toPlainText()));
  o.ajuste = static_cast<TAjustePvalores>(std::max(rgContrastesAjustarPvalores->ItemIndex(), 0));
  return o;
}

void TMLGeneralizadoDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The change of selection is looked at only while the operator has not yet run its algorithm.
  // The flag is only raised here; FormShow lowers it once the form has been refilled.
  if (!operador.AlgoritmoEjecutado) {
    const TSelvar* selector = operador.Selector();
    seleccionCambiada_ = seleccionCambiada_ || selector == nullptr || selector->modificado() ||
                         operador.cambioselector;
  }
  TOpcionesMLG o = Opciones();
  // The remembered coding replaces the row of cbExitos, so that a run that does not show the form
  // uses the coding accepted last.
  o.codificacion = miitem;
  ModeloLinealGeneralizado(
      operador, *RP, o, estado_,
      [this, &operador](int j, const std::vector<std::string>& codigos, TOpcionesMLG& opciones) {
        // Set only while the form is open, so that FormShow, OKBtnClick and the coefficient code
        // work on the operator of this run; it returns to null right after exec() and no handler
        // keeps a pointer to a finished run.
        operador_ = &operador;
        respuestaClasificatoria_ = RespuestaClasificatoria(operador, j);
        // Must precede exec(): FormShow selects this row in cbExitos and lowers the flag that is
        // tested here. A new selection starts at the first coding.
        miitem = seleccionCambiada_ ? 0 : opciones.codificacion;
        {
          // Refilling the list would fire cbExitosChange for rows that are only passing through;
          // FormShow calls it once the final row is chosen.
          const QSignalBlocker quieto(cbExitos);
          cbExitos->clear();
          for (const std::string& c : codigos) cbExitos->addItem(QDesdeUtf8(c));
        }
        const bool aceptado = exec() == QDialog::Accepted;
        operador_ = nullptr;
        // On cancel `opciones` stays as it came in, and the false result tells the caller.
        if (aceptado) {
          opciones = Opciones();
          miitem = opciones.codificacion;
        }
        return aceptado;
      });
}

// The model is checked before the combinations because checking those may build the design matrix
// from the model's terms. A failure in either leaves the form open.
void TMLGeneralizadoDialog::OKBtnClick() {
  std::vector<std::string> lineas = LineasDelEditor();
  TOperGen& op = operador_ != nullptr ? *operador_ : *Metodo;
  if (!ChequearConsistenciaDelModelo(op, lineas, cbConstante->isChecked())) return;
  if (!ChequearCombinaciones()) return;
  accept();
}

// The threshold is offered only for a response that is not a classification variable, and only
// with the two codings that compare against a value.
void TMLGeneralizadoDialog::cbExitosChange() {
  const int fila = cbExitos->currentIndex();
  const bool umbral =
      !respuestaClasificatoria_ && (fila == static_cast<int>(TCodificacionMLG::MayoresQue) ||
                                    fila == static_cast<int>(TCodificacionMLG::NenoresQue));
  // A text that is not a number even after convertirnumeromalescrito goes back to 0. This happens
  // when the coding changes or the form is shown, not while typing.
  if (!EsUnNumero(convertirnumeromalescrito(SacarEspacio(Utf8DesdeQ(Edit1->text())))))
    Edit1->setText(QStringLiteral("0"));
  Edit1->setVisible(umbral);
}

void TMLGeneralizadoDialog::cbConstanteClick() {
  const std::vector<std::string> lineas = LineasDelEditor();
  // With the constant off, a model of one term has nothing else to compare it with, so the
  // hypothesis tests are unticked and locked and the user is told which term it is. An empty model
  // passes an empty name.
  if (!cbConstante->isChecked() && lineas.size() < 2) {
    cbContrastedeHipotesis->setChecked(false);
    cbContrastedeHipotesis->setEnabled(false);
    Ui().Informacion(Formatear(Texto::MlgUnicoTermino, lineas.empty() ? std::string() : lineas[0]));
  } else {
    // Only unlocks the box; a tick removed before is not put back.
    cbContrastedeHipotesis->setEnabled(true);
  }
}

// The result follows the order of the list, not the order of the clicks, and this fixes the order
// of the factors in joined terms.
std::vector<std::string> TMLGeneralizadoDialog::VariablesElegidas() const {
  std::vector<std::string> elegidas;
  for (int i = 0; i < lbVariables->count(); ++i)
    if (lbVariables->item(i)->isSelected())
      elegidas.push_back(Utf8DesdeQ(lbVariables->item(i)->text()));
  return elegidas;
}

void TMLGeneralizadoDialog::AgregarLinea(const std::string& linea) {
  QString texto = Memo1->text();
  // A last line without a break gets one first, so "A" plus "B" becomes "A\nB\n" and not "AB".
  if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n'))) texto += QLatin1Char('\n');
  PonerTexto(texto + QDesdeUtf8(linea) + QLatin1Char('\n'));
}

// Puts the term on the cursor's line when that line is blank, and otherwise appends it. With "A\n"
// and the cursor on the second line, A*B fills that empty line.
void TMLGeneralizadoDialog::PonerTermino(const std::string& termino) {
  int linea = 0, indice = 0;
  Memo1->getCursorPosition(&linea, &indice);
  QStringList lineas = Memo1->text().split(QLatin1Char('\n'));
  if (linea < lineas.size() && lineas[linea].trimmed().isEmpty()) {
    lineas[linea] = QDesdeUtf8(termino);
    PonerTexto(lineas.join(QLatin1Char('\n')));
    // Replacing the whole text loses the cursor position, so it is put back on the line just
    // filled.
    Memo1->setCursorPosition(linea, 0);
  } else {
    AgregarLinea(termino);
  }
}

void TMLGeneralizadoDialog::lbVariablesDblClick() {
  // Adds every selected variable, not just the one under the mouse, each as its own term.
  for (const std::string& v : VariablesElegidas()) AgregarLinea(v);
}

// Chains the selected names with the symbol: A, B and C with '*' give A*B*C, and A and B with '>'
// give A>B. Fewer than two names do nothing, the same limit that HabilitarBotones puts on the
// buttons.
void TMLGeneralizadoDialog::UnirVariables(char simbolo) {
  const std::vector<std::string> elegidas = VariablesElegidas();
  if (elegidas.size() < 2) return;
  std::string termino = elegidas.front();
  for (std::size_t k = 1; k < elegidas.size(); ++k) termino += simbolo + elegidas[k];
  PonerTermino(termino);
}

void TMLGeneralizadoDialog::InteraccionesClick() {
  std::vector<std::string> terminos;
  TGeneradorTerminosDeInteraccion generador;
  generador.ListBoxItems = VariablesElegidas();
  // The generator delivers through this pointer, so `terminos` must outlive the run and is read
  // only after it.
  generador.L1 = &terminos;
  generador.Inicializar();
  generador.ExecuteAndAutoDestroy();
  for (const std::string& t : terminos) AgregarLinea(t);
}

// A double click removes the line where the cursor stands. A position past the end of the text is
// ignored.
void TMLGeneralizadoDialog::Memo1DblClick() {
  int linea = 0, indice = 0;
  Memo1->getCursorPosition(&linea, &indice);
  QStringList lineas = Memo1->text().split(QLatin1Char('\n'));
  if (linea >= lineas.size()) return;
  lineas.removeAt(linea);
  PonerTexto(lineas.join(QLatin1Char('\n')));
  // Removing the last line moves the cursor to the new last one: of three lines, taking out index
  // 2 leaves two lines and the cursor on index 1.
  Memo1->setCursorPosition(std::min(linea, static_cast<int>(lineas.size()) - 1), 0);
}

// Code that replaces the model text goes through here instead of calling setText itself, so that
// the change is judged once, on the final text.
void TMLGeneralizadoDialog::PonerTexto(const QString& texto) {
  // Replacing the text passes through an empty editor, which must not force the constant.
  poniendoTexto_ = true;
  Memo1->setText(texto);
  poniendoTexto_ = false;
  Memo1Change();
}

void TMLGeneralizadoDialog::Memo1Change() {
  // Cleared before the guard, so that any change of the text, typed or set by code, discards the
  // stored design and no run reuses one made for other terms.
  estado_.disenio.clear();
  if (poniendoTexto_) return;
  const bool vacio = LineasDelEditor().empty();
  // With no terms, the constant is all that the model can have. The options panel is then locked,
  // so the tick cannot be removed until a term is written.
  if (vacio) cbConstante->setChecked(true);
  PanelOpciones->setEnabled(!vacio);
}

// Shows the three lists if they are hidden and hides them otherwise. Either way the model goes to
// the normal row, and if that changes the row, cbModeloChange resets the distribution and the link
// as well.
void TMLGeneralizadoDialog::edMaxIterDblClick() {
  const bool mostrar = !cbModelo->isVisible();
  for (QComboBox* c : {cbModelo, cbDistribucion, cbLink}) c->setVisible(mostrar);
  cbModelo->setCurrentIndex(static_cast<int>(TModeloMLG::Normal));
}

void TMLGeneralizadoDialog::HabilitarBotones() {
  const bool varias = VariablesElegidas().size() >= 2;
  for (QAction* a : {ActionProducto, ActionAnidado, ActionInteracciones}) a->setEnabled(varias);
}

bool TMLGeneralizadoDialog::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == lbMaxIter || objeto == edMaxIter) &&
      evento->type() == QEvent::MouseButtonDblClick) {
    edMaxIterDblClick();
    return true;
  }
  // The filter sees the key before the text does, so the line is saved as it was before the
  // change. The event is not consumed and still reaches the editor.
  if (objeto == MemoHipotesis && evento->type() == QEvent::KeyPress) MemoHipotesisKeyPress();
  if (objeto == Memo1 && evento->type() == QEvent::KeyPress) {
    // The coefficients may change with the model: the combinations written for them go.
    if (MemoHipotesis != nullptr) MemoHipotesis->clear();
    // Shift+Insert enlarges the text and Ctrl+Insert reduces it. Returning true stops the editor
    // from also taking them as its usual paste and copy keys.
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Insert && (tecla->modifiers() & Qt::ShiftModifier)) {
      Memo1->zoomIn(1);
      return true;
    }
    if (tecla->key() == Qt::Key_Insert && (tecla->modifiers() & Qt::ControlModifier)) {
      Memo1->zoomOut(1);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Identifies what the coefficients were built from: one digit for the constant, one for the
// parametrization, then each term after a control character. With the constant on, the R
// parametrization off and terms A and B, the key starts with "10", and the separators keep the
// terms A, B distinct from a single term AB.
std::string TMLGeneralizadoDialog::ClaveDeLosCoeficientes() const {
  std::string clave = std::string(cbConstante->isChecked() ? "1" : "0") +
                      (cbParametrizacionR->isChecked() ? "1" : "0");
  for (const std::string& l : LineasDelEditor()) clave += '\x1f' + l;
  return clave;
}

// Brings the coefficient list and the design in RP up to date with the model, and returns at once
// when the key is unchanged. False means that the model was refused; the key and the list then
// stay as they were, so the next call tries again.
bool TMLGeneralizadoDialog::PrepararCoeficientes() {
  const std::string clave = ClaveDeLosCoeficientes();
  if (clave == coeficientesDe_) return true;
  TOperGen& op = operador_ != nullptr ? *operador_ : *Metodo;
  std::vector<std::string> lineas = LineasDelEditor();
  if (!ChequearConsistenciaDelModelo(op, lineas, cbConstante->isChecked())) return false;
  coeficientesDe_ = clave;
  lbTratamientos->clear();
  TModeloLinealGeneralizado& rp = *RP;
  // The parameter list and matrix left by an earlier model are emptied before the new design is
  // generated.
  rp.ListaParametros.clear();
  rp.s.dim(0, 0);
  const int n = op.RegistrosDe.Count();
  // The vector counts from 1. Every record gets weight 1, because here only the coefficient names
  // and the number of columns are wanted, not a fit.
  rp.w.dim(n);
  for (int i = 1; i <= n; ++i) rp.w.Setvalue(i, 1);
  // The constant and the parametrization passed here are the two digits of the key. Any further
  // option that alters the columns must also enter ClaveDeLosCoeficientes, or the list would go
  // stale without notice.
  GenerarLaMatrizDeIncidencia(op, lineas, rp.s, rp.X, rp.ListaParametros, rp.ListaDeTerminos, rp.w,
                              cbConstante->isChecked(), cbParametrizacionR->isChecked());
  for (const std::string& nombre : rp.ListaParametros) lbTratamientos->addItem(QDesdeUtf8(nombre));
  SetHorizontalScrollBar(*lbTratamientos);
  // The run builds its own design from the cases of each response.
  estado_.disenio.clear();
  // Marks are kept by name, so they have to be counted again against the new coefficients.
  ActualizarAccionesDeCombinaciones();
  return true;
}

void TMLGeneralizadoDialog::PageControl1Change() {
  if (PageControl1->currentIndex() == 0) {
    setSizeGripEnabled(false);
    // The first page has a fixed starting width and keeps the current height; only the
    // combinations page offers the size grip.
    resize(457, height());
    return;
  }
  if (!PrepararCoeficientes()) {
    // A refused model sends the user back to the editor. This call enters the handler again with
    // page 0, which sets the size, so nothing is left to do here.
    PageControl1->setCurrentIndex(0);
    return;
  }
  setSizeGripEnabled(true);
}

// The names come in row order, which is the order of ListaParametros. The functions that write
// combination lines receive this whole list together with the marks.
std::vector<std::string> TMLGeneralizadoDialog::NombresDeCoeficientes() const {
  std::vector<std::string> nombres;
  nombres.reserve(static_cast<std::size_t>(lbTratamientos->count()));
  for (int i = 0; i < lbTratamientos->count(); ++i)
    nombres.push_back(Utf8DesdeQ(lbTratamientos->item(i)->text()));
  return nombres;
}

std::vector<std::string> TMLGeneralizadoDialog::CoeficientesElegidos() const {
  std::vector<std::string> elegidos;
  for (int i = 0; i < lbTratamientos->count(); ++i)
    if (lbTratamientos->item(i)->isSelected())
      elegidos.push_back(Utf8DesdeQ(lbTratamientos->item(i)->text()));
  return elegidos;
}

// ListaLeft is looked up first, so a name present in both lists would be painted red.
QColor TMLGeneralizadoDialog::ColorDelCoeficiente(const QString& nombre) const {
  const std::string n = Utf8DesdeQ(nombre);
  if (std::find(ListaLeft.begin(), ListaLeft.end(), n) != ListaLeft.end()) return Qt::red;
  if (std::find(ListaRight.begin(), ListaRight.end(), n) != ListaRight.end()) return Qt::blue;
  return Qt::black;
}

void TMLGeneralizadoDialog::ActualizarAccionesDeCombinaciones() {
  // Marks of coefficients that the current model does not have do not count.
  const std::vector<std::string> nombres = NombresDeCoeficientes();
  // For coefficients A, B and C, a ListaLeft holding A and D counts as one mark. D stays in the
  // list and counts again if a later model has it.
  const auto presentes = [&nombres](const std::vector<std::string>& lista) {
    return static_cast<int>(std::count_if(lista.begin(), lista.end(), [&](const std::string& m) {
      return std::find(nombres.begin(), nombres.end(), m) != nombres.end();
    }));
  };
  const THabilitacionDeCombinaciones h = HabilitacionDeCombinaciones(
      static_cast<int>(nombres.size()), presentes(ListaLeft), presentes(ListaRight));
  ActionMarcarAzules->setEnabled(h.marcarAzules);
  ActionRojosVsAzules->setEnabled(h.rojosVsAzules);
  ActionCadaRojoVsCadaAzul->setEnabled(h.cadaRojoVsCadaAzul);
  ActionRojosvsRojos->setEnabled(h.paresDeRojos);
  // The colours come from the delegate and no item has changed, so the list would not repaint by
  // itself.
  lbTratamientos->viewport()->update();
}

void TMLGeneralizadoDialog::ActionMarcarRojosExecute() {
  MarcarCoeficientes(CoeficientesElegidos(), ListaLeft, ListaRight);
  lbTratamientos->clearSelection();
  ActualizarAccionesDeCombinaciones();
}

void TMLGeneralizadoDialog::ActionMarcarAzulesExecute() {
  // The same call as for red with the two lists exchanged, since ListaRight is the one painted
  // blue.
  MarcarCoeficientes(CoeficientesElegidos(), ListaRight, ListaLeft);
  lbTratamientos->clearSelection();
  ActualizarAccionesDeCombinaciones();
}

void TMLGeneralizadoDialog::ActionLimpiarListasExecute() {
  const std::vector<std::string> elegidos = CoeficientesElegidos();
  // With a selection only those coefficients lose their mark; with none, all those of the current
  // model do. Marks of names that are not in the list are left alone.
  DesmarcarCoeficientes(elegidos.empty() ? NombresDeCoeficientes() : elegidos, ListaLeft,
                        ListaRight);
  lbTratamientos->clearSelection();
  ActualizarAccionesDeCombinaciones();
}

void TMLGeneralizadoDialog::lbTratamientosDblClick(QListWidgetItem* item) {
  if (item == nullptr) return;
  // Unmarks just the coefficient that was double-clicked, whatever else is selected.
  DesmarcarCoeficientes({Utf8DesdeQ(item->text())}, ListaLeft, ListaRight);
  ActualizarAccionesDeCombinaciones();
}

void TMLGeneralizadoDialog::AgregarCombinaciones(const std::vector<std::string>& lineas) {
  // The flag keeps MemoHipotesisChange from checking these generated lines against
  // MemoHipotesisLineaOriginal, which belongs to the last key typed.
  restaurandoCombinaciones_ = true;
  for (const std::string& l : lineas) MemoHipotesis->appendPlainText(QDesdeUtf8(l));
  restaurandoCombinaciones_ = false;
}

void TMLGeneralizadoDialog::ActionRojosVsAzulesExecute() {
  AgregarCombinaciones({LineaRojosVsAzules(NombresDeCoeficientes(), ListaLeft, ListaRight)});
}

void TMLGeneralizadoDialog::ActionCadaRojoVsCadaAzulExecute() {
  AgregarCombinaciones(LineasCadaRojoVsCadaAzul(NombresDeCoeficientes(), ListaLeft, ListaRight));
}

void TMLGeneralizadoDialog::ActionRojosvsRojosExecute() {
  AgregarCombinaciones(LineasParesDeRojos(NombresDeCoeficientes(), ListaLeft));
}

// Called from eventFilter before the key acts; it keeps the cursor's line so that
// MemoHipotesisChange can compare the edited line with it.
void TMLGeneralizadoDialog::MemoHipotesisKeyPress() {
  MemoHipotesisLineaOriginal = Utf8DesdeQ(MemoHipotesis->textCursor().block().text());
}

void TMLGeneralizadoDialog::MemoHipotesisChange() {
  // Changes that the form makes itself are skipped; only what the user edits is checked against
  // the coefficient names.
  if (restaurandoCombinaciones_) return;
  RevisarLineaDeCoeficientes(*MemoHipotesis, *lbTratamientos, MemoHipotesisLineaOriginal,
                             restaurandoCombinaciones_);
}

void TMLGeneralizadoDialog::rgContrastesAjustarPvaloresClick() {
  // Starts from false at each click, so an exception thrown below leaves it false and the choice
  // returns to the first row. Both packages are needed, and multtest is not tried when Biobase
  // fails.
  LibreriaBIOBASEYMULTTESTDisponible = false;
  if (R_present && RCon) {
    try {
      LibreriaBIOBASEYMULTTESTDisponible = InstalarPaqueteEligiendoRepositorio("Biobase") &&
                                           InstalarPaqueteEligiendoRepositorio("multtest");
    } catch (const std::exception& e) {
      // A connector that no longer answers leaves the p-values unadjusted.
      Ui().Error(e.what());
    }
  }
  if (!LibreriaBIOBASEYMULTTESTDisponible) rgContrastesAjustarPvalores->SetItemIndex(0);
}

// Tidies and checks the combinations before the form is accepted. None at all is valid and does
// not build a design; otherwise each wrong line gets its own message and the form stays open.
bool TMLGeneralizadoDialog::ChequearCombinaciones() {
  const std::vector<std::string> lineas =
      LineasDeCombinaciones(Utf8DesdeQ(MemoHipotesis->toPlainText()));
  QStringList compactas;
  for (const std::string& l : lineas) compactas << QDesdeUtf8(l);
  // The text is rewritten only when tidying alters it, with the flag raised so that the
  // replacement is not checked as if it were typed.
  if (compactas.join(QLatin1Char('\n')) != MemoHipotesis->toPlainText()) {
    restaurandoCombinaciones_ = true;
    MemoHipotesis->setPlainText(compactas.join(QLatin1Char('\n')));
    restaurandoCombinaciones_ = false;
  }
  if (lineas.empty()) return true;
  // The number of columns compared below must belong to the model as it now stands, so the design
  // is brought up to date first, even if the combinations page was never opened.
  if (!PrepararCoeficientes()) return false;
  TOperGen& op = operador_ != nullptr ? *operador_ : *Metodo;
  const std::vector<int> malas = CombinacionesMalEspecificadas(lineas, RP->X.GetColumns());
  // The positions count from 1: a value of 1 means lineas[0]. ErrorMessage keeps the last message,
  // although all of them are shown.
  for (int u : malas) {
    const std::string mensaje =
        MensajeDeCombinacionMalEspecificada(u, lineas[static_cast<std::size_t>(u - 1)]);
    op.ErrorMessage = mensaje;
    Ui().Error(mensaje);
  }
  return malas.empty();
}

}  // namespace corvana
