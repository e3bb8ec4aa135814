/*
 * Lets the user write or pick a nonlinear model, check it, adjust starting values and bounds, and
 * choose options. Metodo's algorithm calls RegresionNoLineal with a callback that opens this
 * dialog modally and hands back the options when it is accepted. A check or a catalogue choice
 * sets up Modelo's parameter vector, which reaches the two list boxes through ListaQt, and the
 * fields beside them edit one parameter at a time. Editing the text normally disables the OK
 * button until a check succeeds. entrada_ holds the catalogue entry and filaEditada_ the parameter
 * being edited, each -1 for none.
 */
#include "stats/models/ui/nonlinear_regression_dialog.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "analysis/variable_selector.h"
#include "charts/graph_collection.h"
#include "core/platform/whole_file.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/ui/my_edit.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "r/ui/r_syntax_highlighter.h"
#include "stats/models/nonlinear_model_catalogue.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// CargarPalabras writes this file under RUTATEMPORAL, while the list of formula functions below is
// read from DefaultPath.
constexpr const char* kArchivoDePalabras = "syncNonLinearModelNONKEYWORDS.txt";
constexpr const char* kPalabrasModificadoras = "recursos/syncCorvaFormulasMODIFIERWORDS.txt";

QCheckBox* CasillaNoLineal(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

// Created hidden, because these fields appear only while a parameter is being edited.
QLineEdit* Campo(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  e->setVisible(false);
  return e;
}

// The number of a typed text, with either decimal separator; none for anything else.
bool LeerNumero(const QString& texto, double& valor) {
  // `valor` is assigned only on success, so the caller's number survives a failed reading. An
  // exception from StrToFloat becomes the same false as a text that is not a number.
  const std::string t = convertirnumeromalescrito(Utf8DesdeQ(texto.trimmed()));
  if (!EsUnNumero(t)) return false;
  try {
    valor = StrToFloat(t);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

// One of the form's list boxes as the parameter vector fills it.
class TFNonLinearRegressionDialog::ListaQt final : public TListaDeTextos {
 public:
  // Keeps a plain pointer; the list widget belongs to the dialog, not to this adapter.
  explicit ListaQt(QListWidget* lista) : lista_(lista) {}
  void Clear() override { lista_->clear(); }
  void Add(const std::string& texto) override { lista_->addItem(QDesdeUtf8(texto)); }
  // A row that does not exist gives a null item and is ignored.
  void SetItem(int i, const std::string& texto) override {
    if (QListWidgetItem* item = lista_->item(i)) item->setText(QDesdeUtf8(texto));
  }
  int Tag() const override { return tag; }
  // FormShow sets it to 0 and BtOkClick to 1; users of the TListaDeTextos interface read it
  // through Tag().
  int tag = 0;

 private:
  QListWidget* lista_;
};

// Builds the widgets, then the connections, then the model and the operator. The model comes late
// because it receives the dialog as its TEditorDeModelo, and its vector receives the list
// adapters, which must exist by then. The OK button starts disabled, as no model has been checked.
TFNonLinearRegressionDialog::TFNonLinearRegressionDialog(QWidget* parent)
    : QDialog(parent),
      Memo1(new QsciScintilla(this)),
      ActionToolBar1(new QToolBar(this)),
      Button1(new QPushButton(QTexto(Texto::NlVerificarSintaxis), this)),
      cbSelecciondemodelo(new QComboBox(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Label7(new QLabel(this)),
      lbMayorIgual(new QLabel(QTexto(Texto::IntervalosMayorOIgual), this)),
      lbMenorIgual(new QLabel(QTexto(Texto::IntervalosMenorOIgual), this)),
      lbNombreParametros(new QListWidget(this)),
      lbValoresIniciales(new QListWidget(this)),
      lbRegresoras(new QListWidget(this)),
      myEditValor(Campo(this, "myEditValor")),
      edCotaInferior(Campo(this, "edCotaInferior")),
      edCotaSuperior(Campo(this, "edCotaSuperior")),
      seIteraciones(new QSpinBox(this)),
      sbReset(new QToolButton(this)),
      SynRSyn1(new TSynRSyn(this)),
      listaNombres_(std::make_unique<ListaQt>(lbNombreParametros)),
      listaValores_(std::make_unique<ListaQt>(lbValoresIniciales)) {
  setObjectName(QStringLiteral("FNonLinearRegressionDialog"));
  setWindowTitle(QTexto(Texto::NlTitulo));
  setWindowFlag(Qt::Tool);
  setSizeGripEnabled(true);
  setMinimumSize(559, 585);
  setModal(true);

  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setUtf8(true);
  Memo1->setMarginWidth(0, 0);
  Memo1->setIndentationsUseTabs(true);
  Memo1->installEventFilter(this);
  SynRSyn1->SetDefaultFilter(QStringLiteral("R Files (*.r)|*.r"));
  SynRSyn1->SetEnabled(true);
  SynRSyn1->AdjuntarA(*Memo1);
  // The highlighter only marks words: the formula functions here, the regressors' labels
  // when the form is shown.
  SynRSyn1->LoadExternalKeyWords(DefaultPath + kPalabrasModificadoras, tkModifier, false);
  Memo1->setBraceMatching(QsciScintilla::SloppyBraceMatch);
  Memo1->setMatchedBraceForegroundColor(SynRSyn1->defaultColor(static_cast<int>(tkSymbol)));
  Memo1->setMatchedBraceBackgroundColor(palette().color(QPalette::Light));
  {
    const QSignalBlocker quieto(Memo1);
    Memo1->setText(QTexto(Texto::NlPrimeraLinea) + QLatin1Char('\n'));
  }

  ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
  int tag = 0;
  for (const char* c : {"+", "-", "*", "/", "^", "=", "(", ")", "<", ">"}) {
    QAction* a = ActionToolBar1->addAction(QString::fromLatin1(c));
    a->setData(tag++);
    // The lambda copies only the pointer c. It points to a string literal, which lasts as long as
    // the program, so it is still valid after the loop has ended.
    connect(a, &QAction::triggered, this, [this, c] { InsertarEnElCursor(QString::fromLatin1(c)); });
  }
  Button1->setObjectName(QStringLiteral("Button1"));
  cbSelecciondemodelo->setObjectName(QStringLiteral("cbSelecciondemodelo"));
  cbSelecciondemodelo->setPlaceholderText(QTexto(Texto::NlSinModeloElegido));
  cbSelecciondemodelo->setMaxVisibleItems(22);
  // Entries are added in the catalogue's order, so a row of the box is also the catalogue index
  // that ends up in entrada_.
  for (const TEntradaDeCatalogoNoLineal& e : CatalogoNoLineal())
    cbSelecciondemodelo->addItem(QTexto(e.nombre));
  cbSelecciondemodelo->setCurrentIndex(-1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setVisible(false);
  Label7->setObjectName(QStringLiteral("Label7"));
  lbMayorIgual->setVisible(false);
  lbMenorIgual->setVisible(false);
  lbNombreParametros->setObjectName(QStringLiteral("lbNombreParametros"));
  lbNombreParametros->setToolTip(QTexto(Texto::NlParametrosDesconocidos));
  lbNombreParametros->setEnabled(false);
  lbValoresIniciales->setObjectName(QStringLiteral("lbValoresIniciales"));
  lbValoresIniciales->setToolTip(QTexto(Texto::NlValoresInicialesHint));
  lbValoresIniciales->installEventFilter(this);
  lbRegresoras->setObjectName(QStringLiteral("lbRegresoras"));
  myEditValor->setToolTip(QTexto(Texto::NlEditeElValor));
  for (QLineEdit* e : {myEditValor, edCotaInferior, edCotaSuperior}) e->installEventFilter(this);
  Edvalor = std::make_unique<TMyEdit>(myEditValor);
  seIteraciones->setObjectName(QStringLiteral("seIteraciones"));
  seIteraciones->setRange(2, 2000);
  // The value comes after the range because a spin box clamps it to the range in force at that
  // moment. The starting number is the default of TOpcionesNoLineal, which keeps the two in step.
  seIteraciones->setValue(TOpcionesNoLineal{}.iteraciones);

  cbAmoeba = CasillaNoLineal(this, "cbAmoeba", Texto::NlNelderMead500, true);
  cbNelderMead = CasillaNoLineal(this, "cbNelderMead", Texto::NlSoloNelderMead, false);
  cbCovarianzas = CasillaNoLineal(this, "cbCovarianzas", Texto::NlCovarianzas, false);
  cbMotrarSololosParametros =
      CasillaNoLineal(this, "cbMotrarSololosParametros", Texto::NlSoloParametros, false);
  cbDialogarEnCadaParticion =
      CasillaNoLineal(this, "cbDialogarEnCadaParticion", Texto::NlDialogoEnCadaParticion, true);
  cbReestimarValoreIniciales =
      CasillaNoLineal(this, "cbReestimarValoreIniciales", Texto::NlReestimarValoresIniciales, true);
  cbAjustesenelMismoGraficco = CasillaNoLineal(this, "cbAjustesenelMismoGraficco", Texto::NlTodosEnUno, false);
  cbGraficar = CasillaNoLineal(this, "cbGraficar", Texto::NlGraficar, false);
  auto* guardar = new QGroupBox(QTexto(Texto::RegDlgGuardar), this);
  CbSobreEscribir = CasillaNoLineal(guardar, "CbSobreEscribir", Texto::RegDlgSobrescribir, true);
  cbresiduos = CasillaNoLineal(guardar, "cbresiduos", Texto::RegDlgResiduos, false);
  cbResiduosEstud = CasillaNoLineal(guardar, "cbResiduosEstud", Texto::NlResiduosEstandarizados, false);
  cbPredichos = CasillaNoLineal(guardar, "cbPredichos", Texto::RegDlgPredichos, false);
  auto* lg = new QVBoxLayout(guardar);
  for (QCheckBox* c : {CbSobreEscribir, cbresiduos, cbResiduosEstud, cbPredichos}) lg->addWidget(c);

  sbReset->setObjectName(QStringLiteral("sbReset"));
  sbReset->setToolTip(QTexto(Texto::NlReiniciarModulo));
  sbReset->setText(QStringLiteral("\u21BA"));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  BtOk = botones->button(QDialogButtonBox::Ok);
  BtOk->setObjectName(QStringLiteral("BtOk"));
  BtOk->setEnabled(false);
  botones->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BitBtn2"));
  connect(botones, &QDialogButtonBox::accepted, this, &TFNonLinearRegressionDialog::BtOkClick);

  // The editor and its tools above; parameters, regressors and options below.
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(ActionToolBar1);
  arriba->addWidget(cbSelecciondemodelo, 1);
  arriba->addWidget(sbReset);
  auto* modelo = new QHBoxLayout;
  modelo->addWidget(Label1);
  modelo->addWidget(Memo1, 1);
  auto* edicion = new QGridLayout;
  auto* etiquetaNombres = new QLabel(QTexto(Texto::NlParametrosEnElModelo), this);
  auto* etiquetaValores = new QLabel(QTexto(Texto::NlValoresIniciales), this);
  auto* etiquetaRegresoras = new QLabel(QTexto(Texto::Regresoras), this);
  edicion->addWidget(etiquetaNombres, 0, 0);
  edicion->addWidget(etiquetaValores, 0, 1);
  edicion->addWidget(etiquetaRegresoras, 0, 3);
  edicion->addWidget(lbNombreParametros, 1, 0, 6, 1);
  edicion->addWidget(lbValoresIniciales, 1, 1, 6, 1);
  edicion->addWidget(Label2, 1, 2);
  edicion->addWidget(myEditValor, 2, 2);
  edicion->addWidget(lbMayorIgual, 3, 2);
  edicion->addWidget(edCotaInferior, 4, 2);
  edicion->addWidget(lbMenorIgual, 5, 2);
  edicion->addWidget(edCotaSuperior, 6, 2);
  edicion->addWidget(lbRegresoras, 1, 3, 6, 1);
  auto* opciones = new QGridLayout;
  auto* etiquetaIteraciones = new QLabel(QTexto(Texto::NlMaxIteraciones), this);
  opciones->addWidget(etiquetaIteraciones, 0, 0);
  opciones->addWidget(seIteraciones, 0, 1);
  int fila = 1;
  for (QCheckBox* c : {cbAmoeba, cbNelderMead, cbCovarianzas, cbMotrarSololosParametros,
                       cbDialogarEnCadaParticion, cbReestimarValoreIniciales,
                       cbAjustesenelMismoGraficco, cbGraficar})
    opciones->addWidget(c, fila++, 0, 1, 2);
  // After the eight check boxes `fila` is 9, so the group spans rows 0 to 8 beside them.
  opciones->addWidget(guardar, 0, 2, fila, 1);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(arriba);
  principal->addLayout(modelo, 2);
  principal->addWidget(Button1);
  principal->addWidget(Label7);
  principal->addLayout(edicion, 2);
  principal->addLayout(opciones);
  principal->addWidget(botones);

  connect(Button1, &QPushButton::clicked, this, [this] { ActionVerificarSintaxisExecute(); });
  connect(Memo1, &QsciScintilla::textChanged, this, [this] { Memo1Change(); });
  // activated reports only a choice made by the user; setCurrentIndex calls in the code do not
  // come back through here.
  connect(cbSelecciondemodelo, &QComboBox::activated, this,
          [this](int f) { cbSelecciondemodeloChange(f); });
  connect(lbValoresIniciales, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { lbValoresInicialesDblClick(lbValoresIniciales->row(item)); });
  connect(lbValoresIniciales, &QListWidget::itemClicked, this,
          [this] { lbValoresInicialesClick(); });
  // The editor belongs to one row: another row selected closes it (leaving its field has
  // already kept what was typed there), so typing never lands in a stale parameter.
  connect(lbValoresIniciales, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (filaEditada_ >= 0 && fila != filaEditada_) OcultarEditor();
  });
  connect(sbReset, &QToolButton::clicked, this, [this] { sbResetClick(); });

  Modelo = std::make_unique<TNonlinearRegressionModel>(static_cast<TEditorDeModelo*>(this));
  // The vector gets plain pointers to adapters the dialog owns, so these must live as long as the
  // model does.
  Modelo->VectorDeParametros.ListBoxName = listaNombres_.get();
  Modelo->VectorDeParametros.ListBoxValue = listaValores_.get();
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The model and the operator go first, while the list adapters and widgets they were given still
// exist.
TFNonLinearRegressionDialog::~TFNonLinearRegressionDialog() {
  Modelo.reset();
  Metodo.reset();
}

// The lambda holds this dialog, so Metodo must not run after the dialog is gone. The Y, Z and W
// lists of the selector are labelled dependent variable, regressors and weights.
void TFNonLinearRegressionDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.MethodTitle = TextoDe(Texto::NlTitulo);
  m.MethodNickName = TextoDe(Texto::NlApodo);
  m.HelpJump = TextoDe(Texto::NlAyuda);
  m.SetYlabel(std::string(TextoDe(Texto::VariableDependiente)));
  m.SetZlabel(std::string(TextoDe(Texto::Regresoras)));
  m.SetWLabel(std::string(TextoDe(Texto::RegLinPesos)));
  m.OpcionesSelector = TopcionesSelector{TOpSel::Woptativas};
}

// While MetodoAlgoritmo has the dialog open, operador_ is the operator being run; otherwise Metodo
// stands in. Methods that need the variable lists ask here, so that they see those of the right
// operator.
TOperGen& TFNonLinearRegressionDialog::Operador() {
  return operador_ != nullptr ? *operador_ : *Metodo;
}

// Splits at line feeds and drops a carriage return left at the end of a line, so both kinds of
// line ending give the same lines. A text that ends in a line feed yields one more, empty, line.
std::vector<std::string> TFNonLinearRegressionDialog::Lineas() const {
  std::vector<std::string> lineas;
  for (const QString& l : Memo1->text().split(QLatin1Char('\n'))) {
    QString t = l;
    if (t.endsWith(QLatin1Char('\r'))) t.chop(1);
    lineas.push_back(Utf8DesdeQ(t));
  }
  return lineas;
}

// Ends every line, the last included, with a line feed. With the signals blocked Memo1Change does
// not run, so text written here neither drops the catalogue entry nor disables the OK button.
void TFNonLinearRegressionDialog::EscribirLineas(const std::vector<std::string>& lineas) {
  QString texto;
  for (const std::string& l : lineas) texto += QDesdeUtf8(l) + QLatin1Char('\n');
  const QSignalBlocker quieto(Memo1);
  Memo1->setText(texto);
}

TOpcionesNoLineal TFNonLinearRegressionDialog::Opciones() const {
  TOpcionesNoLineal o;
  o.iteraciones = seIteraciones->value();
  o.nelderMead500 = cbAmoeba->isChecked();
  o.soloNelderMead = cbNelderMead->isChecked();
  o.covarianzas = cbCovarianzas->isChecked();
  o.soloParametros = cbMotrarSololosParametros->isChecked();
  o.dialogoEnCadaParticion = cbDialogarEnCadaParticion->isChecked();
  o.reestimarValoresIniciales = cbReestimarValoreIniciales->isChecked();
  o.todosEnUno = cbAjustesenelMismoGraficco->isChecked();
  o.graficar = cbGraficar->isChecked();
  o.sobrescribir = CbSobreEscribir->isChecked();
  o.residuos = cbresiduos->isChecked();
  o.residuosEstandarizados = cbResiduosEstud->isChecked();
  o.predichos = cbPredichos->isChecked();
  // Stays -1 when the model was typed rather than taken from the catalogue.
  o.entradaDeCatalogo = entrada_;
  return o;
}

// Runs the regression and lends it the dialog as a callback. On a run not yet executed, a missing
// or changed selector marks the selection as changed, which makes FormShow start afresh. The flag
// is only raised here, so an earlier true is not lost.
void TFNonLinearRegressionDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    const TSelvar* selector = operador.Selector();
    if (selector == nullptr || selector->modificado() || operador.cambioselector)
      estado_.seleccionCambiada = true;
  }
  TOpcionesNoLineal o = Opciones();
  // Created on the first run and kept, so later runs work with the same collection.
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  RegresionNoLineal(
      operador, *Modelo, o, estado_,
      [this, &operador](int j, TOpcionesNoLineal& opciones) {
        // operador_ is set only while exec() runs, so that FormShow and the handlers work on this
        // operator. After a cancel `opciones` stays as it was and the regression gets false.
        operador_ = &operador;
        // j counts from 1 and the list from 0, so j = 1 reads label 0.
        Label1->setText(QDesdeUtf8(operador.LeerListaYEtiqueta(j - 1)) + QLatin1Char('='));
        const bool aceptado = exec() == QDialog::Accepted;
        operador_ = nullptr;
        if (aceptado) opciones = Opciones();
        return aceptado;
      },
      *Graficos);
}

void TFNonLinearRegressionDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// Prepares the form each time it is shown. A changed selection discards the catalogue choice, the
// parameters and the enabled OK button, and shows the new regressors; otherwise the model and its
// values stay for the next round. The highlighter's words are reloaded in both cases.
void TFNonLinearRegressionDialog::FormShow() {
  TOperGen& op = Operador();
  const bool porParticiones = op.ListaB.Count() > 0;
  cbReestimarValoreIniciales->setVisible(porParticiones && entrada_ >= 0);
  if (entrada_ >= 0) cbReestimarValoreIniciales->setChecked(true);
  listaValores_->tag = 0;
  if (estado_.seleccionCambiada) {
    BtOk->setEnabled(false);
    Label7->clear();
    LimpiarCatalogo();
    cbDialogarEnCadaParticion->setVisible(porParticiones);
    cbAjustesenelMismoGraficco->setVisible(porParticiones);
    if (porParticiones) {
      std::string etiquetas;
      // Joins the labels with colons and adds the active key, so labels A and B with key 1 read
      // A:B (1).
      for (int b = 0; b < op.ListaB.Count(); ++b)
        etiquetas += (b > 0 ? ":" : "") + op.LeerListaByEtiqueta(b);
      Label7->setText(QDesdeUtf8(etiquetas + " (" + op.ClaveActiva() + ")"));
    }
    MostrarRegresoras();
    // The catalogue is offered for exactly one regressor; with none or several the box is hidden.
    cbSelecciondemodelo->setVisible(op.ListaZ.Count() == 1);
    Modelo->VectorDeParametros.clear();
  } else {
    TVectordeParametros& v = Modelo->VectorDeParametros;
    // Each value is passed through Setvalue again without a change of number. Positions count from
    // 1, hence the <= in the condition.
    for (int i = 1; i <= v.Count(); ++i) v.Setvalue(i, v.getvalue(i));
  }
  CargarPalabras();
}

void TFNonLinearRegressionDialog::MostrarRegresoras() {
  TOperGen& op = Operador();
  lbRegresoras->clear();
  for (int z = 0; z < op.ListaZ.Count(); ++z)
    lbRegresoras->addItem(QDesdeUtf8(op.LeerListaZEtiqueta(z)));
}

// Writes the regressors' labels, one per line, to a file that the highlighter can load. With no
// temporary folder or a failed write it returns early, and the highlighter keeps the words it had.
void TFNonLinearRegressionDialog::CargarPalabras() {
  TOperGen& op = Operador();
  std::string contenido;
  for (int z = 0; z < op.ListaZ.Count(); ++z) contenido += op.LeerListaZEtiqueta(z) + '\n';
  const std::string archivo = RUTATEMPORAL + kArchivoDePalabras;
  if (RUTATEMPORAL.empty() || !EscribirArchivoAtomico(archivo, contenido)) return;
  // Replacing the list drops the formula functions, which come back after the labels.
  SynRSyn1->LoadExternalKeyWords(archivo, tkNonKeyword, false);
  SynRSyn1->LoadExternalKeyWords(DefaultPath + kPalabrasModificadoras, tkModifier, true);
}

// Resets index and box together, so that the box never shows an entry after the model has stopped
// being that entry.
void TFNonLinearRegressionDialog::LimpiarCatalogo() {
  entrada_ = -1;
  const QSignalBlocker quieto(cbSelecciondemodelo);
  cbSelecciondemodelo->setCurrentIndex(-1);
}

// Resetting filaEditada_ matters as much as hiding the fields: edCotaExit and EdValorKeyDown
// return at once when it is -1, so nothing is stored without an open parameter.
void TFNonLinearRegressionDialog::OcultarEditor() {
  for (QWidget* w : std::initializer_list<QWidget*>{myEditValor, edCotaInferior, edCotaSuperior,
                                                    lbMayorIgual, lbMenorIgual, Label2})
    w->setVisible(false);
  filaEditada_ = -1;
}

// Checks the typed model and sets the OK button from the result. The vector is cleared before the
// test for an empty formula, so no parameters of a former model remain. The editor is closed
// because its row may not exist in the new model.
void TFNonLinearRegressionDialog::ActionVerificarSintaxisExecute() {
  TNonlinearRegressionModel& m = *Modelo;
  m.VectorDeParametros.clear();
  if (m.getFormula().empty()) return;
  OcultarEditor();
  MostrarRegresoras();
  if (ComprobarModeloNoLineal(m)) {
    BtOk->setEnabled(true);
  } else {
    BtOk->setEnabled(false);
    Ui().Error(std::string(TextoDe(Texto::NlErroresDeSintaxis)));
  }
}

// An edited text is no longer the catalogue's model and needs a new check, so the entry is dropped
// and OK disabled. With desdeEnter_ set, the change is the line break that follows a check just
// made, and the button keeps that check's result.
void TFNonLinearRegressionDialog::Memo1Change() {
  if (poniendoTexto_) return;
  Button1->setEnabled(true);
  LimpiarCatalogo();
  cbReestimarValoreIniciales->setChecked(false);
  if (!desdeEnter_) BtOk->setEnabled(false);
}

void TFNonLinearRegressionDialog::cbSelecciondemodeloChange(int fila) {
  if (fila < 0) return;
  TNonlinearRegressionModel& m = *Modelo;
  OcultarEditor();
  try {
    ElegirModeloDeCatalogo(fila, m);
  } catch (const std::exception&) {
    Ui().Error(std::string(TextoDe(Texto::NlErroresDeSintaxis)));
    return;
  }
  entrada_ = fila;
  {
    const QSignalBlocker quieto(cbSelecciondemodelo);
    cbSelecciondemodelo->setCurrentIndex(fila);
  }
  cbReestimarValoreIniciales->setChecked(true);
  cbReestimarValoreIniciales->setVisible(Operador().ListaB.Count() > 0);
  // A catalogue model needs no check by the user: OK is enabled as soon as it has brought at least
  // one parameter.
  BtOk->setEnabled(m.VectorDeParametros.Count() > 0);
}

// Opens the editor on one parameter. getvalue counts from 1, while GetLI, GetLS and GetNombre
// count from 0: list row 2 uses getvalue(3) but GetLI(2). A row out of range, such as the -1 of an
// empty choice, is ignored.
void TFNonLinearRegressionDialog::lbValoresInicialesDblClick(int fila) {
  TVectordeParametros& v = Modelo->VectorDeParametros;
  if (fila < 0 || fila >= v.Count()) return;
  filaEditada_ = fila;
  myEditValor->setText(QDesdeUtf8(TextoDeParametro(v.getvalue(fila + 1))));
  edCotaInferior->setText(QDesdeUtf8(TextoDeParametro(v.GetLI(fila))));
  edCotaSuperior->setText(QDesdeUtf8(TextoDeParametro(v.GetLS(fila))));
  Label2->setText(QDesdeUtf8(v.GetNombre(fila)));
  for (QWidget* w : std::initializer_list<QWidget*>{myEditValor, edCotaInferior, edCotaSuperior,
                                                    lbMayorIgual, lbMenorIgual, Label2})
    w->setVisible(true);
  myEditValor->selectAll();
  myEditValor->setFocus();
  BtOk->setEnabled(true);
}

// Stores the text of any of the three fields, told apart by their pointers, and returns whether it
// was a number. If not, the stored number is written back after the message, so the field does not
// keep an unreadable text.
bool TFNonLinearRegressionDialog::edCotaExit(QLineEdit* campo) {
  TVectordeParametros& v = Modelo->VectorDeParametros;
  const int i = filaEditada_;
  if (i < 0 || i >= v.Count()) return false;
  double x = 0;
  if (!LeerNumero(campo->text(), x)) {
    Ui().Error(Formatear(Texto::TamNoEsNumero, Utf8DesdeQ(campo->text())));
    const double antes = campo == edCotaInferior   ? v.GetLI(i)
                         : campo == edCotaSuperior ? v.GetLS(i)
                                                   : v.getvalue(i + 1);
    campo->setText(QDesdeUtf8(TextoDeParametro(antes)));
    return false;
  }
  if (campo == edCotaInferior)
    v.getparametro(i).SetLI(x);
  else if (campo == edCotaSuperior)
    v.getparametro(i).SetLS(x);
  // After a bound has been stored the current value is set again; from myEditValor the typed
  // number takes its place. The + 1 turns the row into Setvalue's position.
  v.Setvalue(i + 1, campo == myEditValor ? x : v.getvalue(i + 1));
  return true;
}

// Stores the typed value, closes the editor and goes on to the next parameter. A text that is not
// a number leaves the editor open for correcting.
void TFNonLinearRegressionDialog::EdValorKeyDown() {
  TVectordeParametros& v = Modelo->VectorDeParametros;
  const int i = filaEditada_;
  if (i < 0 || i >= v.Count()) return;
  double x = 0;
  if (!LeerNumero(myEditValor->text(), x)) {
    Ui().Error(std::string(TextoDe(Texto::NlValorNoEsNumero)));
    return;
  }
  v.Setvalue(i + 1, x);
  OcultarEditor();
  // With three parameters, row 0 leads to row 1, and row 2 stays at 2 because it is the last. The
  // editor is already closed, so the row change does not try to close it again.
  lbValoresIniciales->setCurrentRow(std::min(i + 1, v.Count() - 1));
  BtOk->setEnabled(true);
  lbValoresIniciales->setFocus();
}

// Covers a click on the very row being edited, which currentRowChanged does not report.
void TFNonLinearRegressionDialog::lbValoresInicialesClick() { OcultarEditor(); }

// The tag is set before accept() ends the modal loop, so whatever continues after exec() finds it
// at 1.
void TFNonLinearRegressionDialog::BtOkClick() {
  listaValores_->tag = 1;
  accept();
}

// Leaves through reject(), so the callback in MetodoAlgoritmo returns false just as on a cancel;
// the value in Tag is what differs.
void TFNonLinearRegressionDialog::sbResetClick() {
  Tag = -100;
  reject();
}

// insertAt leaves the cursor where it was, so it is moved here. One column is enough because the
// toolbar passes single characters; a longer text would need its length.
void TFNonLinearRegressionDialog::InsertarEnElCursor(const QString& texto) {
  int linea = 0, columna = 0;
  Memo1->getCursorPosition(&linea, &columna);
  Memo1->insertAt(texto, linea, columna);
  Memo1->setCursorPosition(linea, columna + 1);
}

// Gives Enter its own meaning in the text, the list and the fields. Where it returns true, the key
// goes no further and cannot press the dialog's default button.
bool TFNonLinearRegressionDialog::eventFilter(QObject* objeto, QEvent* evento) {
  const bool tecla = evento->type() == QEvent::KeyPress;
  const bool enter =
      tecla && (static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return ||
                static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Enter);
  if (objeto == Memo1) {
    // Ctrl with the wheel zooms one step, and consuming the event keeps the text from scrolling as
    // well.
    if (evento->type() == QEvent::Wheel &&
        (static_cast<QWheelEvent*>(evento)->modifiers() & Qt::ControlModifier)) {
      if (static_cast<QWheelEvent*>(evento)->angleDelta().y() > 0)
        Memo1->zoomIn(1);
      else
        Memo1->zoomOut(1);
      return true;
    }
    if (enter) {
      // The check runs on the model as typed; the editor then takes the new line, which
      // keeps "Aceptar" as the check left it.
      desdeEnter_ = true;
      ActionVerificarSintaxisExecute();
      // The zero timer fires once control is back in the event loop, after the false below has let
      // the editor insert the line break and Memo1Change has seen the flag. Clearing the flag here
      // directly would disable OK again. With no current row, -1 + 1 selects the first.
      QTimer::singleShot(0, this, [this] {
        desdeEnter_ = false;
        const int filas = lbValoresIniciales->count();
        if (filas > 0)
          lbValoresIniciales->setCurrentRow(
              std::min(lbValoresIniciales->currentRow() + 1, filas - 1));
        lbValoresIniciales->setFocus();
      });
      return false;
    }
    // Any key but Enter drops the catalogue entry, even one that leaves the text unchanged, such
    // as an arrow.
    if (tecla) LimpiarCatalogo();
  }
  if (objeto == lbValoresIniciales && enter) {
    lbValoresInicialesDblClick(lbValoresIniciales->currentRow());
    return true;
  }
  if (objeto == myEditValor && enter) {
    EdValorKeyDown();
    return true;
  }
  if ((objeto == edCotaInferior || objeto == edCotaSuperior) && enter) {
    // A valid bound is stored first, then EdValorKeyDown stores the value field and closes the
    // editor. An invalid one stops here, with the editor still open.
    if (edCotaExit(static_cast<QLineEdit*>(objeto))) EdValorKeyDown();
    return true;
  }
  // Leaving a field stores its text without Enter. The tests for visibility and an open row skip
  // the focus change that hiding the editor causes, and the event still goes on to the base class.
  if ((objeto == edCotaInferior || objeto == edCotaSuperior || objeto == myEditValor) &&
      evento->type() == QEvent::FocusOut && static_cast<QWidget*>(objeto)->isVisible() &&
      filaEditada_ >= 0)
    edCotaExit(static_cast<QLineEdit*>(objeto));
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
