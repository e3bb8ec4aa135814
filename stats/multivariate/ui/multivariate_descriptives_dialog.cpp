/*
 * Builds the options form of the multivariate descriptives and runs the analysis from it. The
 * constructor builds the page, connects the two boxes that reveal a spin box, then creates the
 * operator and gives it MetodoAlgoritmo as its compute method. During a run the operator calls
 * back into MetodoAlgoritmo, which shows the form while the algorithm has not yet been executed
 * and passes what Opciones reads from the widgets to DescriptivaMultivariada. Showing the form
 * goes through FormShow, which fits the controls to the variables in ListaY and the criteria in
 * ListaX. The widget pointers get their values in PaginaOpciones, so it has to run before any
 * other method touches them.
 */
#include "stats/multivariate/ui/multivariate_descriptives_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Makes the box without a caption, because Rotular sets the texts later. The parent widget owns
// the box, so the pointers kept in the form are never deleted by hand.
QCheckBox* CasillaDescriptiva(QWidget* padre, const char* nombre, bool marcada) {
  auto* c = new QCheckBox(padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

// The range stays at 1 to 1 until FormShow knows the number of variables and raises the maximum.
// The spin starts hidden and is revealed by the click handler of the box it belongs to.
QSpinBox* OrdenDeReconstruccion(QWidget* padre, const char* nombre) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  s->setRange(1, 1);
  s->setValue(1);
  s->setToolTip(QTexto(Texto::DMVHintOrden));
  s->setVisible(false);
  return s;
}

}  // namespace

// The order matters: PaginaOpciones creates the boxes that the connects use, and FormCreate writes
// into Metodo, which must exist by then. Rotular comes last and fills the empty tab title and the
// captions left blank so far.
TDescriptivaMultivariadaDialog::TDescriptivaMultivariadaDialog(QWidget* parent)
    : QDialog(parent), PageControl1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("DescriptivaMultivariadaDialog"));
  setModal(true);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->addTab(PaginaOpciones(), QString());

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(PageControl1);
  capa->addWidget(botones);
  // The fixed size constraint keeps the dialog at the size its layout asks for, so it grows and
  // shrinks by itself when the handlers show or hide the spin boxes.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // Connected to toggled rather than clicked, so a change made by setChecked runs the handler too.
  // The starting states were set before this point and did not run it.
  connect(cbDescomposicionEspectral, &QCheckBox::toggled, this,
          [this] { cbDescomposicionEspectralClick(); });
  connect(cbSVD, &QCheckBox::toggled, this, [this] { cbSVDClick(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
  Rotular();
}

// Ends the operator while the form and its controls are still alive. The child widgets go later,
// in the base class destructor.
TDescriptivaMultivariadaDialog::~TDescriptivaMultivariadaDialog() { Metodo.reset(); }

// Creates the page without a parent; addTab in the constructor takes ownership of it.
QWidget* TDescriptivaMultivariadaDialog::PaginaOpciones() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabOpciones"));
  // A default-constructed options object supplies the starting ticks, so the defaults of the run
  // and of the upper boxes live in one place. The boxes inside gbCalcular start unticked by their
  // own literal.
  const TOpcionesDescriptivaMultivariada defecto;
  // The position in this list is the matrix index used everywhere else. Entry 6, for example,
  // takes its default from defecto.matrices[6], its caption from TituloDeMatrizDescriptiva(6), and
  // its tick goes to o.matrices[6]. Moving an entry means moving the aliases below as well.
  const char* nombres[kMatricesDescriptivas] = {"cbMatrizCovarianzasComunN",
                                                "CbMatrizCovarianzasComunN1",
                                                "cbMCovEntreMaxVerosimil",
                                                "cbMCovEntreInsesgada",
                                                "cbMatrizCovarianzasTotalN",
                                                "cbMatrizCovarianzasTotalN1",
                                                "cbMatrizCorrelacionComun",
                                                "cbMatrizCorrelacionEntre",
                                                "cbMatrizCorrelacionTotal",
                                                "cbMatrizSumaCuadradosYProductosCruzadosComun",
                                                "cbMatrizSumaCuadradosYProductosCruzadosEntre",
                                                "cbMatrizSumaCuadradosyProductosCruzadosTotal"};
  for (int k = 0; k < kMatricesDescriptivas; ++k) {
    const auto i = static_cast<std::size_t>(k);
    cbMatrices[i] = CasillaDescriptiva(pagina, nombres[k], defecto.matrices[i]);
  }
  // These members are second names for the widgets in cbMatrices, not further boxes, so a change
  // through either name shows in both.
  cbMatrizCovarianzasComunN = cbMatrices[0];
  CbMatrizCovarianzasComunN1 = cbMatrices[1];
  cbMCovEntreMaxVerosimil = cbMatrices[2];
  cbMCovEntreInsesgada = cbMatrices[3];
  cbMatrizCovarianzasTotalN = cbMatrices[4];
  cbMatrizCovarianzasTotalN1 = cbMatrices[5];
  cbMatrizCorrelacionComun = cbMatrices[6];
  cbMatrizCorrelacionEntre = cbMatrices[7];
  cbMatrizCorrelacionTotal = cbMatrices[8];
  cbMatrizSumaCuadradosYProductosCruzadosComun = cbMatrices[9];
  cbMatrizSumaCuadradosYProductosCruzadosEntre = cbMatrices[10];
  cbMatrizSumaCuadradosyProductosCruzadosTotal = cbMatrices[11];
  cbVectorMedio = CasillaDescriptiva(pagina, "cbVectorMedio", defecto.vectorMedio);
  cbVectorMedioPorGrupo =
      CasillaDescriptiva(pagina, "cbVectorMedioPorGrupo", defecto.vectoresMediosPorGrupo);
  cbSVD = CasillaDescriptiva(pagina, "cbSVD", defecto.svd);
  SEReconstruccionDatos = OrdenDeReconstruccion(pagina, "SEReconstruccionDatos");
  cbEliminarRegistrosIncompletos =
      CasillaDescriptiva(pagina, "cbEliminarRegistrosIncompletos", defecto.eliminarIncompletos);

  gbCalcular = new QGroupBox(pagina);
  gbCalcular->setObjectName(QStringLiteral("gbCalcular"));
  cbAutovalores = CasillaDescriptiva(gbCalcular, "cbAutovalores", false);
  cbAutovectores = CasillaDescriptiva(gbCalcular, "cbAutovectores", false);
  cbRaizCuadrada = CasillaDescriptiva(gbCalcular, "cbRaizCuadrada", false);
  cbInversa = CasillaDescriptiva(gbCalcular, "cbInversa", false);
  cbTraza = CasillaDescriptiva(gbCalcular, "cbTraza", false);
  cbDeterminante = CasillaDescriptiva(gbCalcular, "cbDeterminante", false);
  cbDescomposicionEspectral = CasillaDescriptiva(gbCalcular, "cbDescomposicionEspectral", false);
  SEReconstruccion = OrdenDeReconstruccion(gbCalcular, "SEReconstruccion");
  cbMostrarPasosIntermediosDeReconstruccion =
      CasillaDescriptiva(gbCalcular, "cbMostrarPasosIntermediosDeReconstruccion", false);
  cbMostrarPasosIntermediosDeReconstruccion->setVisible(false);
  auto* calcular = new QGridLayout(gbCalcular);
  int fila = 0;
  for (QCheckBox* c : {cbAutovalores, cbAutovectores, cbRaizCuadrada, cbInversa, cbTraza,
                       cbDeterminante, cbDescomposicionEspectral})
    calcular->addWidget(c, fila++, 0);
  // The loop leaves fila at 7, so fila - 1 puts the spin in row 6, beside the spectral box, and
  // the intermediate steps box takes row 7 across both columns.
  calcular->addWidget(SEReconstruccion, fila - 1, 1);
  calcular->addWidget(cbMostrarPasosIntermediosDeReconstruccion, fila, 0, 1, 2);

  auto* capa = new QGridLayout(pagina);
  for (int k = 0; k < kMatricesDescriptivas; ++k)
    capa->addWidget(cbMatrices[static_cast<std::size_t>(k)], k, 0, 1, 2);
  fila = kMatricesDescriptivas;
  capa->addWidget(cbVectorMedio, fila++, 0, 1, 2);
  capa->addWidget(cbVectorMedioPorGrupo, fila++, 0, 1, 2);
  // fila is not advanced here, because the spin box of the next line shares the row.
  capa->addWidget(cbSVD, fila, 0);
  capa->addWidget(SEReconstruccionDatos, fila++, 1);
  capa->addWidget(cbEliminarRegistrosIncompletos, fila, 0, 1, 2);
  // Spans the matrix rows in a third column; the top alignment keeps the group at its own height
  // instead of stretching it.
  capa->addWidget(gbCalcular, 0, 2, kMatricesDescriptivas, 1, Qt::AlignTop);
  return pagina;
}

// Runs once, from the constructor. The lambda holds this, which is sound because the form owns the
// operator and resets it first in its destructor.
void TDescriptivaMultivariadaDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump.clear();
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::DMVTitulo);
  m.SetXlabel(std::string(TextoDe(Texto::DMVCriterios)));
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.MethodNickName = "ResMultivar";
}

// Called at construction and again from FormShow, so the captions are read afresh from the
// resource strings each time the form appears.
void TDescriptivaMultivariadaDialog::Rotular() {
  setWindowTitle(QTexto(Texto::DMVTitulo));
  PageControl1->setTabText(0, QTexto(Texto::DMVOpciones));
  for (int k = 0; k < kMatricesDescriptivas; ++k)
    cbMatrices[static_cast<std::size_t>(k)]->setText(QTexto(TituloDeMatrizDescriptiva(k)));
  cbVectorMedio->setText(QTexto(Texto::DMVVectorMedio));
  cbVectorMedioPorGrupo->setText(QTexto(Texto::DMVVectoresMediosPorGrupo));
  cbSVD->setText(QTexto(Texto::DMVSVD));
  cbEliminarRegistrosIncompletos->setText(QTexto(Texto::DMVEliminarIncompletos));
  gbCalcular->setTitle(QTexto(Texto::DMVCalcular));
  cbAutovalores->setText(QTexto(Texto::DMVAutovalores));
  cbAutovectores->setText(QTexto(Texto::DMVAutovectores));
  cbRaizCuadrada->setText(QTexto(Texto::DMVRaiz));
  cbInversa->setText(QTexto(Texto::DMVInversa));
  cbTraza->setText(QTexto(Texto::DMVTraza));
  cbDeterminante->setText(QTexto(Texto::DMVDeterminante));
  cbDescomposicionEspectral->setText(QTexto(Texto::DMVEspectral));
  cbMostrarPasosIntermediosDeReconstruccion->setText(QTexto(Texto::DMVPasosIntermedios));
}

// Qt can send this event more than once in the life of the form, so FormShow has to give the same
// result when repeated.
void TDescriptivaMultivariadaDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// The maximum of both orders is the number of variables, and at least 1 so that the range stays
// valid with an empty ListaY. Lowering it pulls the value down: an order of 4 left from an earlier
// run becomes 3 when ListaY now holds 3 variables, and raising the maximum later does not bring
// the 4 back.
void TDescriptivaMultivariadaDialog::FormShow() {
  const int p = std::max(1, Metodo->ListaY.Count());
  SEReconstruccionDatos->setMaximum(p);
  SEReconstruccion->setMaximum(p);
  Rotular();
  const bool conGrupos = Metodo->ListaX.Count() > 0;
  std::vector<QCheckBox*> porGrupos{cbVectorMedioPorGrupo};
  for (int k = 0; k < kMatricesDescriptivas; ++k)
    if (MatrizDescriptivaPorGrupos(k)) porGrupos.push_back(cbMatrices[static_cast<std::size_t>(k)]);
  // Without criteria the group results are unticked as well as disabled, because Opciones reads
  // the tick and does not look at the enabled state. When criteria return, the boxes are enabled
  // again but stay unticked.
  for (QCheckBox* c : porGrupos) {
    c->setEnabled(conGrupos);
    if (!conGrupos) c->setChecked(false);
  }
}

// Changes visibility and nothing else: the order and the intermediate steps tick keep their values
// while hidden and reappear as they were left.
void TDescriptivaMultivariadaDialog::cbDescomposicionEspectralClick() {
  const bool espectral = cbDescomposicionEspectral->isChecked();
  SEReconstruccion->setVisible(espectral);
  cbMostrarPasosIntermediosDeReconstruccion->setVisible(espectral);
}

void TDescriptivaMultivariadaDialog::cbSVDClick() {
  SEReconstruccionDatos->setVisible(cbSVD->isChecked());
}

// Reads the widgets whether or not they are visible or enabled, so ordenDatos and ordenEspectral
// carry a number even when svd and espectral are false.
TOpcionesDescriptivaMultivariada TDescriptivaMultivariadaDialog::Opciones() const {
  TOpcionesDescriptivaMultivariada o;
  for (int k = 0; k < kMatricesDescriptivas; ++k) {
    const auto i = static_cast<std::size_t>(k);
    o.matrices[i] = cbMatrices[i]->isChecked();
  }
  o.vectorMedio = cbVectorMedio->isChecked();
  o.vectoresMediosPorGrupo = cbVectorMedioPorGrupo->isChecked();
  o.svd = cbSVD->isChecked();
  o.ordenDatos = SEReconstruccionDatos->value();
  o.eliminarIncompletos = cbEliminarRegistrosIncompletos->isChecked();
  o.autovalores = cbAutovalores->isChecked();
  o.autovectores = cbAutovectores->isChecked();
  o.raiz = cbRaizCuadrada->isChecked();
  o.inversa = cbInversa->isChecked();
  o.traza = cbTraza->isChecked();
  o.determinante = cbDeterminante->isChecked();
  o.espectral = cbDescomposicionEspectral->isChecked();
  o.ordenEspectral = SEReconstruccion->value();
  o.pasosIntermedios = cbMostrarPasosIntermediosDeReconstruccion->isChecked();
  return o;
}

// While AlgoritmoEjecutado is false the modal form decides Estado: 0 when accepted, 1 when closed
// any other way, and then nothing is computed. Once it is true the form is not shown again, and
// the partition uses the Estado and the choices already there.
void TDescriptivaMultivariadaDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  DescriptivaMultivariada(operador, Opciones());
}

}  // namespace corvana
