/*
 * Builds the two-page form of the principal components analysis and runs the analysis from it. The
 * handlers tie the controls together: the number of axes governs the biplot, the biplot governs
 * its dependent options, and the automatic mode drives the number of axes. The operator calls
 * MetodoAlgoritmo, which shows the form while the algorithm has not yet been executed, collects
 * the choices with Opciones and hands them to ComponentesPrincipales. The number of axes can come
 * back changed from that call and is then written to the spin box, so state passes from one
 * partition to the next through the widgets.
 */
#include "stats/multivariate/ui/pca_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <initializer_list>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/principal_components.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QCheckBox* CasillaDeACP(QWidget* padre, const char* nombre, IdTexto rotulo, bool marcada) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

// Builds a one-column radio group with its first item selected. The order of items matters,
// because Opciones passes the bare index on: swapping two texts would change what a choice means
// to the run.
GrupoDeRadio* GrupoDeACP(QWidget* padre, const char* nombre, IdTexto titulo,
                         std::initializer_list<IdTexto> items) {
  QStringList textos;
  for (IdTexto item : items) textos << QTexto(item);
  auto* g = new GrupoDeRadio(QTexto(titulo), textos, 1, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  g->SetItemIndex(0);
  return g;
}

}  // namespace

// The signals are connected after both pages are built, so the starting values do not run the
// handlers. That is why PaginaGeneral sets the matching enabled states itself.
TPCADialog::TPCADialog(QWidget* parent) : QDialog(parent), PageControl1(new QTabWidget(this)) {
  setObjectName(QStringLiteral("PCADialog"));
  setWindowTitle(QTexto(Texto::ACPTitulo));
  setModal(true);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->addTab(PaginaGeneral(), QTexto(Texto::ACPPaginaGeneral));
  PageControl1->addTab(PaginaMedidasResumen(), QTexto(Texto::ACPPaginaMedidasResumen));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(PageControl1);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  connect(cbDatosEstandarizados, &QCheckBox::toggled, this,
          [this] { cbDatosEstandarizadosClick(); });
  connect(cbBiPlot, &QCheckBox::toggled, this, [this] { cbBiPlotClick(); });
  connect(seNumeroEjes, &QSpinBox::valueChanged, this, [this] { seNumeroEjesChange(); });
  connect(cbNumeroAutomatico, &QCheckBox::toggled, this, [this] { cbNumeroAutomaticoClick(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

// Releases the operator before the base class destructor deletes the child widgets.
TPCADialog::~TPCADialog() { Metodo.reset(); }

QWidget* TPCADialog::PaginaGeneral() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabGeneral"));
  cbDatosEstandarizados =
      CasillaDeACP(pagina, "cbDatosEstandarizados", Texto::ACPEstandarizarDatos, true);
  cbMostrarCorrCov = CasillaDeACP(pagina, "cbMostrarCorrCov", Texto::ACPMostrarMatriz, false);
  cbBiPlot = CasillaDeACP(pagina, "cbBiPlot", Texto::ACPBiplot, false);
  cbCorrelacionCPY =
      CasillaDeACP(pagina, "cbCorrelacionCPY", Texto::ACPCorrelacionesConLasVariables, false);
  cbCorrelacionCofenetica = CasillaDeACP(pagina, "cbCorrelacionCofenetica",
                                         Texto::ACPCalculoCorrelacionCofenetica, false);
  cbCorrelacionCofenetica->setToolTip(QTexto(Texto::ACPHintCorrelacionCofenetica));
  cbMST = CasillaDeACP(pagina, "cbMST", Texto::ACPArbol, false);
  // Matches the biplot box, which starts unticked; cbBiPlotClick enables this box, cbProyectar and
  // rgScale together.
  cbMST->setEnabled(false);
  cbGuardarEjes = CasillaDeACP(pagina, "cbGuardarEjes", Texto::ACPGuardarLosEjes, true);
  seNumeroEjes = new QSpinBox(pagina);
  seNumeroEjes->setObjectName(QStringLiteral("seNumeroEjes"));
  // Zero has to stay in the range because the automatic mode writes it. The upper limit of 100
  // holds until FormShow replaces it with the number of variables.
  seNumeroEjes->setRange(0, 100);
  seNumeroEjes->setValue(2);
  cbSobreEscribir = CasillaDeACP(pagina, "cbSobreEscribir", Texto::ACPSobrescribirlos, true);
  cbNumeroAutomatico =
      CasillaDeACP(pagina, "cbNumeroAutomatico", Texto::ACPNumeroAutomatico, false);
  cbCRI = CasillaDeACP(pagina, "cbCRI", Texto::ACPCRI, false);
  cbProyectar = CasillaDeACP(pagina, "cbProyectar", Texto::ACPProyectar, false);
  cbProyectar->setToolTip(QTexto(Texto::ACPHintProyectar));
  cbProyectar->setEnabled(false);
  rgScale = GrupoDeACP(pagina, "rgScale", Texto::ACPSVP,
                       {Texto::ACPSimetrica, Texto::ACPEspacioFilas, Texto::ACPEspacioColumnas});
  rgScale->setEnabled(false);
  // Although the group is hidden, Opciones still reads its index, which GrupoDeACP has set to 0.
  rgScale->setVisible(false);

  auto* capa = new QGridLayout(pagina);
  capa->addWidget(cbDatosEstandarizados, 0, 0);
  capa->addWidget(cbMostrarCorrCov, 1, 0);
  capa->addWidget(cbCorrelacionCPY, 2, 0);
  capa->addWidget(cbCorrelacionCofenetica, 3, 0);
  capa->addWidget(cbBiPlot, 4, 0);
  capa->addWidget(cbMST, 4, 1);
  capa->addWidget(cbProyectar, 5, 1);
  capa->addWidget(rgScale, 6, 0, 1, 2);
  capa->addWidget(cbGuardarEjes, 0, 2);
  capa->addWidget(seNumeroEjes, 0, 3);
  capa->addWidget(cbSobreEscribir, 1, 2);
  capa->addWidget(cbNumeroAutomatico, 1, 3);
  capa->addWidget(cbCRI, 2, 2);
  return pagina;
}

QWidget* TPCADialog::PaginaMedidasResumen() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabMedidasResumen"));
  // The index becomes tipoResumen: 0 is the mean, 1 the median, and so on to 5 for the standard
  // deviation.
  rgTipoResumen = GrupoDeACP(pagina, "rgTipoResumen", Texto::ACPMedidasDeResumen,
                             {Texto::Media, Texto::ACPMediana, Texto::ACPMinimo, Texto::ACPMaximo,
                              Texto::ACPVarianza, Texto::DesvioEstandarAbreviado});
  rgTipoResumen->setToolTip(QTexto(Texto::ACPHintMedidasDeResumen));
  auto* capa = new QVBoxLayout(pagina);
  capa->addWidget(rgTipoResumen);
  capa->addStretch();
  return pagina;
}

// Sets up the operator once, from the constructor. The captured this stays valid because the form
// owns the operator.
void TPCADialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.SetHelpPDF("PCA");
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::ACPTitulo);
  m.MethodNickName = "ACP";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::ACPCriterioDeClasificacion)));
  m.SetCLabel(std::string(TextoDe(Texto::CajaColor)));
}

void TPCADialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// There can be no more axes than variables. Lowering the maximum also clamps the value and fires
// valueChanged: with a single variable the default of 2 becomes 1, and seNumeroEjesChange then
// turns the biplot off.
void TPCADialog::FormShow() { seNumeroEjes->setMaximum(Metodo->ListaY.Count()); }

// The caption follows the data: standardized variables give a correlation matrix, raw ones a
// covariance matrix.
void TPCADialog::cbDatosEstandarizadosClick() {
  cbMostrarCorrCov->setText(QTexto(cbDatosEstandarizados->isChecked()
                                       ? Texto::ACPMatrizDeCorrelacion
                                       : Texto::ACPMatrizDeCovarianzas));
}

// The dependent options are enabled or disabled but keep their ticks. Opciones can therefore
// report arbol or proyectar as true while biplot is false.
void TPCADialog::cbBiPlotClick() {
  const bool biplot = cbBiPlot->isChecked();
  cbMST->setEnabled(biplot);
  rgScale->setEnabled(biplot);
  cbProyectar->setEnabled(biplot);
}

// One axis cannot fill a two-dimensional plot, so 1 unticks the biplot, and that in turn runs
// cbBiPlotClick. The value 0 of the automatic mode leaves the biplot available. Moving away from 1
// enables the box again without restoring its tick.
void TPCADialog::seNumeroEjesChange() {
  const bool unEje = seNumeroEjes->value() == 1;
  if (unEje) cbBiPlot->setChecked(false);
  cbBiPlot->setEnabled(!unEje);
}

// Automatic is encoded as 0 axes, and the spin is locked so that the 0 stays. Switching it off
// writes 1, which through seNumeroEjesChange also unticks and disables the biplot until the user
// picks another number.
void TPCADialog::cbNumeroAutomaticoClick() {
  const bool automatico = cbNumeroAutomatico->isChecked();
  seNumeroEjes->setValue(automatico ? 0 : 1);
  seNumeroEjes->setEnabled(!automatico);
}

double TPCADialog::prob(const Tmatriz& matriz, int n, int a, int b) {
  return ProbabilidadDeCorrelacion(matriz, n, a, b);
}

// The automatic box has no field of its own here; it reaches the run as numeroEjes equal to 0.
// Ticks are read even from disabled boxes.
TOpcionesACP TPCADialog::Opciones() const {
  TOpcionesACP o;
  o.datosEstandarizados = cbDatosEstandarizados->isChecked();
  o.mostrarCorrCov = cbMostrarCorrCov->isChecked();
  o.biplot = cbBiPlot->isChecked();
  o.correlacionConLasVariables = cbCorrelacionCPY->isChecked();
  o.correlacionCofenetica = cbCorrelacionCofenetica->isChecked();
  o.arbol = cbMST->isChecked();
  o.guardarEjes = cbGuardarEjes->isChecked();
  o.numeroEjes = seNumeroEjes->value();
  o.sobrescribir = cbSobreEscribir->isChecked();
  o.cri = cbCRI->isChecked();
  o.proyectar = cbProyectar->isChecked();
  o.escala = rgScale->ItemIndex();
  o.tipoResumen = rgTipoResumen->ItemIndex();
  return o;
}

// The form is shown while AlgoritmoEjecutado is false; closing it without accepting sets Estado to
// 1 and nothing is computed.
void TPCADialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  // Kept in a variable because the call may change numeroEjes. If the spin holds 0 and the run
  // settles on 3, the spin becomes 3 and the next partition reads 3 instead of choosing again.
  // Writing to the spin works while it is disabled, and it also runs seNumeroEjesChange.
  TOpcionesACP opciones = Opciones();
  ComponentesPrincipales(
      operador, opciones,
      {.graficos = Graficos.get(), .ventana = GraphForm, .herramientas = GraphToolsForm});
  // The automatic number of axes goes back to the spin, for the partitions that follow.
  if (opciones.numeroEjes != seNumeroEjes->value()) seNumeroEjes->setValue(opciones.numeroEjes);
}

}  // namespace corvana
