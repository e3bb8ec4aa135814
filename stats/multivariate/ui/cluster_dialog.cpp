/*
 * Builds the cluster analysis form, keeps its interdependent controls consistent and packs the
 * choices into the options of a run. The distance matrix is made with the dialog and works on the
 * measure list, the transformation group and the standardizing box through adapters; row i of the
 * list stands for entry i of ListaDistancias, so the two must change together. The operator calls
 * MetodoAlgoritmo, which shows the form; FormShow then fits the limits of k and the Mahalanobis
 * entry to the selected data. Handlers call one another, and changes of page, k or paging end in
 * cbDendrogramaClick.
 */
#include "stats/multivariate/ui/cluster_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "analysis/variable_selector.h"
#include "charts/graph_collection.h"
#include "core/services/preferences.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The preference read when cbMostrarListaVariables is made and updated when the user clicks it.
constexpr const char* kPreferenciaMostrarVariables = "prf_cluster_cbMostrarListaVariables";
// Fixed positions in ListaDistancias: the constructor puts the user's matrix at the front, and
// FormShow inserts Mahalanobis right behind it.
constexpr int kItemLeida = 0;
constexpr int kItemMahalanobis = 1;
// The dendrogram is ticked automatically below this count: 199 groups tick it, 200 leave the box
// as it stands.
constexpr int kGruposSinDendrograma = 200;

// A default-constructed IdTexto means a group without a caption.
GrupoDeRadio* RadiosDelDialogo(QWidget* padre, const char* nombre, IdTexto titulo,
                               std::initializer_list<IdTexto> items, int columnas = 1) {
  QStringList textos;
  for (IdTexto item : items) textos << QTexto(item);
  auto* g =
      new GrupoDeRadio(titulo == IdTexto{} ? QString() : QTexto(titulo), textos, columnas, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  return g;
}

QCheckBox* CasillaDelDialogo(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

}  // namespace

// The order matters: first the controls with their initial values, then the matrix bound to them,
// then the signals, and last the operator, whose lists the handlers read.
TFHClusterDialog::TFHClusterDialog(QWidget* parent)
    : QDialog(parent), distancias_(std::make_unique<TDistancia>()) {
  Distancias = distancias_.get();
  setObjectName(QStringLiteral("FHClusterDialog"));
  setWindowTitle(QTexto(Texto::CluTitulo));
  setModal(true);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  auto* jerarquicos = new QWidget;
  auto* noJerarquicos = new QWidget;
  auto* resumen = new QWidget;
  PageControl1->addTab(jerarquicos, QTexto(Texto::CluPaginaJerarquicos));
  PageControl1->addTab(noJerarquicos, QTexto(Texto::CluPaginaNoJerarquicos));
  PageControl1->addTab(resumen, QTexto(Texto::CluPaginaMedidasResumen));

  rgMetodoConglomerado =
      RadiosDelDialogo(jerarquicos, "rgMetodoConglomerado", Texto::CluMetodo,
                       {Texto::LinkageSimple, Texto::LinkageCompleto, Texto::LinkagePromedio,
                        Texto::LinkagePromedioPonderado, Texto::LinkageCentroidePonderado,
                        Texto::LinkageCentroideNoPonderado, Texto::LinkageWard});
  // The third method, LinkagePromedio; the index follows the order of the texts above and goes
  // into the options as it is.
  rgMetodoConglomerado->SetItemIndex(2);
  cbPivote = new QComboBox(jerarquicos);
  cbPivote->setObjectName(QStringLiteral("cbPivote"));
  // Entry 0 is a heading, not a pivot: cbPivoteChange turns it into an empty name.
  cbPivote->addItem(QTexto(Texto::CluPivote));
  cbPivote->setVisible(false);
  auto* capa0 = new QVBoxLayout(jerarquicos);
  capa0->addWidget(rgMetodoConglomerado);
  capa0->addWidget(cbPivote);
  capa0->addStretch();

  rgPrincipioDeAglomeracion = RadiosDelDialogo(noJerarquicos, "rgPrincipioDeAglomeracion",
                                               Texto::CluPrincipioDeAglomeracion,
                                               {Texto::CluKmeans, Texto::CluKmeansGrandesMuestras});
  rgPrincipioDeAglomeracion->SetItemIndex(1);
  rgPrincipioDeAglomeracion->setToolTip(QTexto(Texto::CluHintPrincipio));
  auto* lbConfiguraciones = new QLabel(QTexto(Texto::CluConfiguracionesIniciales), noJerarquicos);
  seConfiguracionesIniciales = new QSpinBox(noJerarquicos);
  seConfiguracionesIniciales->setObjectName(QStringLiteral("seConfiguracionesIniciales"));
  seConfiguracionesIniciales->setRange(1, 100);
  seConfiguracionesIniciales->setValue(5);
  lbConfiguraciones->setBuddy(seConfiguracionesIniciales);
  auto* capa1 = new QVBoxLayout(noJerarquicos);
  capa1->addWidget(rgPrincipioDeAglomeracion);
  capa1->addWidget(lbConfiguraciones);
  capa1->addWidget(seConfiguracionesIniciales);
  capa1->addStretch();

  rgTipoResumen = RadiosDelDialogo(resumen, "rgTipoResumen", IdTexto{},
                                   {Texto::CluMedia, Texto::CluMediana, Texto::CluMinimo,
                                    Texto::CluMaximo, Texto::CluVarianza, Texto::CluDE});
  rgTipoResumen->SetItemIndex(0);
  rgTipoResumen->setToolTip(QTexto(Texto::CluHintResumen));
  auto* capa2 = new QVBoxLayout(resumen);
  capa2->addWidget(rgTipoResumen);
  capa2->addStretch();

  CheckListDistancias = new QListWidget(this);
  CheckListDistancias->setObjectName(QStringLiteral("CheckListDistancias"));
  rgListaTransforamaciones = new QGroupBox(this);
  rgListaTransforamaciones->setObjectName(QStringLiteral("rgListaTransforamaciones"));
  rgFilasColumnas = RadiosDelDialogo(this, "rgFilasColumnas", Texto::CluConglomerar,
                                     {Texto::CluFilas, Texto::CluColumnas});
  rgFilasColumnas->SetItemIndex(0);
  rgFormadeAglomeracion = RadiosDelDialogo(this, "rgFormadeAglomeracion", IdTexto{},
                                           {Texto::CluFormaJ, Texto::CluFormaNJ});
  rgFormadeAglomeracion->SetItemIndex(0);
  // Kept hidden: PageControl1Change sets it to 0 on the hierarchical page and 1 on the
  // non-hierarchical one, and Opciones reads the kind of analysis from it.
  rgFormadeAglomeracion->setVisible(false);

  gbClasificacion = new QGroupBox(this);
  gbClasificacion->setObjectName(QStringLiteral("gbClasificacion"));
  cbGuardarClasificacion = CasillaDelDialogo(gbClasificacion, "cbGuardarClasificacion",
                                             Texto::CluGuardarClasificacion, false);
  cbSobreEscribir = CasillaDelDialogo(gbClasificacion, "cbSobreEscribir",
                                      Texto::CluSobrescribirClasificacion, true);
  cbSobreEscribir->setVisible(false);
  auto* capaClasificacion = new QVBoxLayout(gbClasificacion);
  capaClasificacion->addWidget(cbGuardarClasificacion);
  capaClasificacion->addWidget(cbSobreEscribir);

  seNConglomerados = new QSpinBox(this);
  seNConglomerados->setObjectName(QStringLiteral("seNConglomerados"));
  seNConglomerados->setRange(1, 100);
  seNConglomerados->setValue(1);
  // The caption beside the box is placed by hand, 18 pixels right of and 1 below it.
  auto* zonaK = new QWidget(this);
  cbNumerodeConglomerados = new QCheckBox(zonaK);
  cbNumerodeConglomerados->setObjectName(QStringLiteral("cbNumerodeConglomerados"));
  cbNumerodeConglomerados->setChecked(true);
  lbNumerodeCongloremarados = new QLabel(zonaK);
  lbNumerodeCongloremarados->setObjectName(QStringLiteral("lbNumerodeCongloremarados"));
  lbNumerodeCongloremarados->setVisible(false);

  PanelOpciones = new QWidget(this);
  PanelOpciones->setObjectName(QStringLiteral("PanelOpciones"));
  cbSoloRegistosCompletos = CasillaDelDialogo(PanelOpciones, "cbSoloRegistosCompletos",
                                              Texto::CluSoloRegistrosCompletos, true);
  cbDatosEstandarizados =
      CasillaDelDialogo(PanelOpciones, "cbDatosEstandarizados", Texto::CluEstandarizarDatos, true);
  cbMostrarListaVariables =
      CasillaDelDialogo(PanelOpciones, "cbMostrarListaVariables", Texto::CluMostrarVariables,
                        PreferenciaMarcada(kPreferenciaMostrarVariables, false));
  cbMostrarDistancias =
      CasillaDelDialogo(PanelOpciones, "cbMostrarDistancias", Texto::CluMostrarDistancias, false);
  cbTablaDistancias =
      CasillaDelDialogo(PanelOpciones, "cbTablaDistancias", Texto::CluTablaDistancias, false);
  cbDendrograma = CasillaDelDialogo(PanelOpciones, "cbDendrograma", Texto::CluDendrograma, true);
  cbPaginar = CasillaDelDialogo(PanelOpciones, "cbPaginar", Texto::CluPaginarDendrograma, false);
  cbPaginar->setEnabled(false);
  cbShiftedClusterChartBase = CasillaDelDialogo(PanelOpciones, "cbShiftedClusterChartBase",
                                                Texto::CluCorrerElOrigen, false);
  auto* capaOpciones = new QVBoxLayout(PanelOpciones);
  for (QCheckBox* c : {cbSoloRegistosCompletos, cbDatosEstandarizados, cbMostrarListaVariables,
                       cbMostrarDistancias, cbTablaDistancias, cbDendrograma, cbPaginar,
                       cbShiftedClusterChartBase})
    capaOpciones->addWidget(c);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* medidas = new QVBoxLayout;
  medidas->addWidget(CheckListDistancias);
  medidas->addWidget(rgListaTransforamaciones);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rgFilasColumnas);
  derecha->addWidget(rgFormadeAglomeracion);
  derecha->addWidget(gbClasificacion);
  derecha->addWidget(seNConglomerados);
  derecha->addWidget(zonaK);
  derecha->addWidget(PanelOpciones);
  derecha->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(PageControl1);
  cuerpo->addLayout(medidas);
  cuerpo->addLayout(derecha);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);
  principal->setSizeConstraint(QLayout::SetFixedSize);

  // The measure list with "Provista por el usuario" first, bound to the matrix.
  distancias_->ListaDistancias.insert(
      distancias_->ListaDistancias.begin(),
      TMiDistancia(std::string(TextoDe(Texto::DistProvistaPorElUsuario)), TTipoDistancia::Leida));
  lista_ = std::make_unique<ListaDeVerificacionEncadenadaQt>(
      CheckListDistancias, [this] { CheckListDistanciasClick(); });
  casilla_ = std::make_unique<CasillaDeVerificacionQt>(cbDatosEstandarizados);
  distancias_->Setcbdatosestandarizados(casilla_.get());
  distancias_->SetCheckListDistancias(lista_.get());
  distancias_->SetrgListaTransformaciones(new GrupoDeOpcionesQt(rgListaTransforamaciones));
  rgListaTransforamaciones->setEnabled(false);

  // Connected after the initial values are set, because adding the first tab already emits
  // currentChanged and its handler needs Metodo, which does not exist at that point.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });
  connect(rgPrincipioDeAglomeracion, &GrupoDeRadio::itemClicked, this,
          [this](int) { rgPrincipioDeAglomeracionClick(); });
  // valueChanged also fires when setValue or a narrower range alters k, so the changes LimitesDeK
  // makes reach seNConglomeradosChange without a call.
  connect(seNConglomerados, &QSpinBox::valueChanged, this,
          [this](int) { seNConglomeradosChange(); });
  connect(rgFilasColumnas, &GrupoDeRadio::itemClicked, this,
          [this](int) { rgFilasColumnasClick(); });
  // clicked is not emitted by setChecked, so code that ticks this box has to call
  // cbDendrogramaClick itself.
  connect(cbDendrograma, &QCheckBox::clicked, this, [this] { cbDendrogramaClick(); });
  connect(cbPaginar, &QCheckBox::clicked, this, [this] { cbPaginarClick(); });
  connect(rgMetodoConglomerado, &GrupoDeRadio::itemClicked, this,
          [this](int) { rgMetodoConglomeradoClick(); });
  connect(cbPivote, &QComboBox::activated, this, [this](int) { cbPivoteChange(); });
  // toggled, unlike clicked, also reports the ticks that seNConglomeradosChange sets, so the
  // overwrite box follows those.
  connect(cbGuardarClasificacion, &QCheckBox::toggled, cbSobreEscribir, &QWidget::setVisible);
  // Passed on at the click, whether or not the dialog is accepted afterwards.
  connect(cbMostrarListaVariables, &QCheckBox::clicked, this,
          [](bool marcada) { ActualizarPreferencias(kPreferenciaMostrarVariables, marcada); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
  // The spin box got its value before its signal was connected; this first pass writes the
  // captions for k = 1 and disables saving the classification.
  seNConglomeradosChange();
  cbDendrogramaClick();
}

TFHClusterDialog::~TFHClusterDialog() {
  // The operator's callback captures this dialog, so the operator goes before the matrix and the
  // controls are taken apart.
  Metodo.reset();
  // The matrix goes with the dialog; its controls are unbound first.
  distancias_->SetCheckListDistancias(nullptr);
  distancias_->SetrgListaTransformaciones(nullptr);
  distancias_->Setcbdatosestandarizados(nullptr);
  // Cleared just when it still points to this dialog's matrix, so a pointer set to another one is
  // left alone.
  if (Distancias == distancias_.get()) Distancias = nullptr;
}

void TFHClusterDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "Conglomerados";
  // FormShow turns this to true whenever the form is shown.
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::CluTitulo);
  m.MethodNickName = TextoDe(Texto::CluApodo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
}

// --- Counts ----------------------------------------------------------------------------------

int TFHClusterDialog::Registros() const { return Metodo->RegistrosDe.Count(); }

// Without classification variables each record is its own group: 50 records and an empty ListaX
// give 50. Otherwise the result is as current as the last IdentificarTratamientos, so FormShow
// calls that first.
int TFHClusterDialog::Grupos() const {
  return Metodo->ListaX.Count() == 0 ? Registros() : Metodo->ListaTratamientos.Count();
}

// A negative index means the measure is not in the list. This tells whether the entry is offered,
// not whether it is ticked.
bool TFHClusterDialog::ConMahalanobis() const {
  return distancias_->indecedeladistancia(TTipoDistancia::Mahalanobis) >= 0;
}

// It can tick the box but never unticks it. When columns are clustered the number of groups does
// not matter.
void TFHClusterDialog::MarcarDendrogramaSegunGrupos() {
  if (Grupos() < kGruposSinDendrograma || rgFilasColumnas->ItemIndex() == 1)
    cbDendrograma->setChecked(true);
}

// Sets the range of k for a page; the summary page is left alone. reiniciar counts just on the
// hierarchical page, where it puts k back to 1.
void TFHClusterDialog::LimitesDeK(int pagina, bool reiniciar) {
  if (pagina == PaginaJerarquicos) {
    const int grupos = Grupos();
    // Fewer than two groups fall back to the records: one group of 30 records allows k up to 30,
    // while 250 ungrouped records stop at 100.
    const int maximo = std::min(100, grupos < 2 ? Registros() : grupos);
    // The inner maximum keeps the range valid when there are no records.
    seNConglomerados->setRange(1, std::max(1, maximo));
    if (reiniciar) seNConglomerados->setValue(1);
  } else if (pagina == PaginaNoJerarquicos) {
    // At least two clusters and fewer than the records: with 20 records the range is 2 to 19, so k
    // = 1 becomes 2 and k = 40 becomes 19.
    const int k = std::max(seNConglomerados->value(), 2);
    seNConglomerados->setRange(2, std::max(2, Registros() - 1));
    seNConglomerados->setValue(k);
  }
}

// --- Option behaviour ------------------------------------------------------------------------

void TFHClusterDialog::PageControl1Change() {
  const int p = PageControl1->currentIndex();
  for (QWidget* w :
       {static_cast<QWidget*>(CheckListDistancias), static_cast<QWidget*>(cbDatosEstandarizados),
        static_cast<QWidget*>(rgFilasColumnas)})
    w->setVisible(p != PaginaMedidasResumen);
  const bool distancias = p == PaginaJerarquicos && rgPrincipioDeAglomeracion->ItemIndex() == 0;
  cbMostrarDistancias->setVisible(distancias);
  // Opciones reads the box even while it is hidden, so it is unticked to keep an unseen choice out
  // of the run.
  if (!distancias) cbMostrarDistancias->setChecked(false);
  cbTablaDistancias->setEnabled(p == PaginaJerarquicos);
  if (p != PaginaJerarquicos) cbTablaDistancias->setChecked(false);
  switch (p) {
    case PaginaJerarquicos:
      PanelOpciones->setVisible(true);
      gbClasificacion->setVisible(true);
      PageControl1->setToolTip(QTexto(Texto::CluHintJerarquico));
      // Tells Opciones that the run is hierarchical. The summary page does not touch this group,
      // so there the kind of the page visited before it stays in force.
      rgFormadeAglomeracion->SetItemIndex(0);
      seNConglomerados->setVisible(true);
      // Coming to this page puts k back to 1; if that changes k, seNConglomeradosChange also
      // unticks saving the classification.
      LimitesDeK(p, true);
      // The large-sample k-means choice may have locked the list, and here the user picks the
      // measure freely.
      CheckListDistancias->setEnabled(true);
      cbNumerodeConglomerados->setVisible(true);
      cbPaginar->setEnabled(true);
      cbDendrograma->setEnabled(true);
      MarcarDendrogramaSegunGrupos();
      rgListaTransforamaciones->setVisible(true);
      cbSoloRegistosCompletos->setVisible(true);
      RehabilitarTrasElResumen();
      break;
    case PaginaNoJerarquicos:
      PanelOpciones->setVisible(true);
      gbClasificacion->setVisible(true);
      PageControl1->setToolTip(QTexto(Texto::CluHintNoJerarquico));
      rgFormadeAglomeracion->SetItemIndex(1);
      // Back from page 2, k and the transformations are shown again: the page needs them.
      seNConglomerados->setVisible(true);
      rgListaTransforamaciones->setVisible(true);
      LimitesDeK(p, false);
      // Applies the current principle again, since the hierarchical page may have unlocked the
      // measure list.
      rgPrincipioDeAglomeracionClick();
      cbNumerodeConglomerados->setVisible(true);
      cbPaginar->setEnabled(false);
      cbDendrograma->setEnabled(false);
      RehabilitarTrasElResumen();
      break;
    default:
      PanelOpciones->setVisible(false);
      gbClasificacion->setVisible(false);
      PageControl1->setToolTip(toolTip() + QTexto(Texto::CluHintResumenI) + QStringLiteral("\n") +
                               QTexto(Texto::CluHintResumenII));
      seNConglomerados->setVisible(false);
      cbNumerodeConglomerados->setVisible(false);
      rgListaTransforamaciones->setVisible(false);
      cbSoloRegistosCompletos->setEnabled(false);
      gbClasificacion->setEnabled(false);
      cbDendrograma->setEnabled(false);
      cbPaginar->setEnabled(false);
      break;
  }
  // Runs after the switch because the shifted-origin box depends on the page now current.
  cbDendrogramaClick();
}

// Undoes what the summary page disabled. The classification group comes back just for k above 1,
// the same rule as in seNConglomeradosChange.
void TFHClusterDialog::RehabilitarTrasElResumen() {
  cbSoloRegistosCompletos->setEnabled(true);
  gbClasificacion->setEnabled(seNConglomerados->value() > 1);
}

// Item 0 unlocks the measure list and leaves its ticks as they are. Item 1 leaves squared
// Euclidean as the one ticked measure, if the list has it, and locks the list.
void TFHClusterDialog::rgPrincipioDeAglomeracionClick() {
  if (rgPrincipioDeAglomeracion->ItemIndex() == 0) {
    CheckListDistancias->setEnabled(true);
    return;
  }
  ListaDeVerificacion& lista = *lista_;
  for (int i = 0; i < lista.Count(); ++i) lista.SetChecked(i, false);
  const int cuadrado = distancias_->indecedeladistancia(TTipoDistancia::SquaredEuclidean);
  if (cuadrado >= 0) lista.SetChecked(cuadrado, true);
  CheckListDistancias->setEnabled(false);
}

// Keeps everything that depends on k in step; a classification is saved for two or more clusters.
void TFHClusterDialog::seNConglomeradosChange() {
  const int k = seNConglomerados->value();
  const bool varios = k > 1;
  gbClasificacion->setEnabled(varios);
  cbGuardarClasificacion->setEnabled(varios);
  cbSobreEscribir->setEnabled(varios);
  // Every change of k sets this box anew: going from 1 to 3 ticks it, and if the user unticks it
  // at 3, going to 4 ticks it again.
  cbGuardarClasificacion->setChecked(varios);
  cbNumerodeConglomerados->setText(QDesdeUtf8(Formatear(Texto::CluSoloKConglomerados, k)));
  cbNumerodeConglomerados->adjustSize();
  lbNumerodeCongloremarados->setText(QDesdeUtf8(Formatear(Texto::CluIdentificarKConglomerados, k)));
  lbNumerodeCongloremarados->adjustSize();
  lbNumerodeCongloremarados->move(cbNumerodeConglomerados->pos() + QPoint(18, 1));
  // The container has no layout to size it, so its minimum must hold the larger of the box and the
  // label with its offset of 18 and 1; otherwise a longer text could be cut off.
  cbNumerodeConglomerados->parentWidget()->setMinimumSize(
      cbNumerodeConglomerados->sizeHint().expandedTo(lbNumerodeCongloremarados->sizeHint() +
                                                     QSize(18, 1)));
  cbDendrogramaClick();
}

void TFHClusterDialog::rgFilasColumnasClick() {
  // The pivot list is rebuilt from its heading: clustering columns offers the variables' labels,
  // clustering rows just the heading.
  cbPivote->clear();
  cbPivote->addItem(QTexto(Texto::CluPivote));
  if (rgFilasColumnas->ItemIndex() == 0) {
    gbClasificacion->setEnabled(seNConglomerados->value() > 1);
    // Rows tick standardizing and columns untick it, so a caller that wants another state must set
    // it after this call.
    cbDatosEstandarizados->setChecked(true);
  } else {
    cbDatosEstandarizados->setChecked(false);
    for (int i = 0; i < Metodo->ListaY.Count(); ++i)
      cbPivote->addItem(QDesdeUtf8(Metodo->LeerListaYEtiqueta(i)));
  }
  cbPivote->setCurrentIndex(0);
  MarcarDendrogramaSegunGrupos();
}

void TFHClusterDialog::cbDendrogramaClick() {
  const bool dendrograma = cbDendrograma->isChecked();
  // Paging needs a dendrogram and more than one cluster. Shifting the origin needs a dendrogram
  // without paging on the hierarchical page: with k = 3 and the dendrogram ticked both are offered
  // there, until paging is ticked.
  cbPaginar->setEnabled(dendrograma && seNConglomerados->value() > 1);
  cbShiftedClusterChartBase->setEnabled(dendrograma && !cbPaginar->isChecked() &&
                                        PageControl1->currentIndex() == PaginaJerarquicos);
}

void TFHClusterDialog::cbPaginarClick() {
  // Paging and the shifted origin exclude each other. The tick is removed first because a disabled
  // box keeps it and Opciones would still read it.
  if (cbPaginar->isChecked()) cbShiftedClusterChartBase->setChecked(false);
  cbDendrogramaClick();
}

void TFHClusterDialog::rgMetodoConglomeradoClick() {
  // The list is about to be refilled without a user's choice, which would not run cbPivoteChange,
  // so the stored name is cleared here.
  NombreActualDelPivote.clear();
  cbPivote->clear();
  cbPivote->addItem(QTexto(Texto::CluPivote));
  bool visible = false;
  // Item 1 is complete linkage, the one method here that offers a pivot.
  if (rgMetodoConglomerado->ItemIndex() == 1) {
    TOperGen& op = *Metodo;
    op.ListaTratamientos.SetSorted(true);
    op.IdentificarTratamientos();
    // With fewer than two treatments there is nothing to choose from, so the combo stays hidden
    // with just its heading.
    if (op.ListaTratamientos.Count() >= 2) {
      for (int i = 0; i < op.ListaTratamientos.Count(); ++i)
        cbPivote->addItem(QDesdeUtf8(op.ListaTratamientos.Strings(i)));
      visible = true;
    }
  }
  cbPivote->setVisible(visible);
  cbPivote->setCurrentIndex(0);
}

void TFHClusterDialog::cbPivoteChange() {
  const int i = cbPivote->currentIndex();
  // The name is kept rather than the index, which loses its meaning when the list is refilled.
  // Index 0, the heading, and -1, no entry, both give an empty name.
  NombreActualDelPivote = i > 0 ? Utf8DesdeQ(cbPivote->currentText()) : std::string();
}

// Brings the rows-or-columns choice and the standardizing box into line with the measure just
// clicked: a user's matrix forces columns, Mahalanobis forces rows, and both switch standardizing
// off and lock it.
void TFHClusterDialog::CheckListDistanciasClick() {
  ListaDeVerificacion& lista = *lista_;
  const auto& medidas = distancias_->ListaDistancias;
  // Worked out before the range check below, so the flag is right even when no row is current.
  MatrizProvistaPorElUsuario = !medidas.empty() &&
                               medidas[kItemLeida].Ftipo == TTipoDistancia::Leida &&
                               lista.Checked(kItemLeida);
  const int i = lista.ItemIndex();
  ItemSeleccionado = i;
  if (i < 0 || i >= static_cast<int>(medidas.size())) return;
  // With no Mahalanobis entry in the list and the user's matrix unticked nothing restricts the
  // form, so it returns to rows and standardized data, unlocked.
  if (!ConMahalanobis() && !MatrizProvistaPorElUsuario) {
    rgFilasColumnas->SetItemIndex(0);
    rgFilasColumnas->setEnabled(true);
    cbDatosEstandarizados->setChecked(true);
    cbDatosEstandarizados->setEnabled(true);
  }
  const TTipoDistancia tipo = medidas[static_cast<std::size_t>(i)].Ftipo;
  if (tipo == TTipoDistancia::Leida) {
    if (lista.Checked(i)) {
      rgFilasColumnas->SetItemIndex(1);
      // Called for its side effects: it refills the pivot list with the variables and may tick the
      // dendrogram.
      rgFilasColumnasClick();
      rgFilasColumnas->setEnabled(false);
      cbDatosEstandarizados->setChecked(false);
      cbDatosEstandarizados->setEnabled(false);
    } else {
      rgFilasColumnas->setEnabled(true);
      cbDatosEstandarizados->setEnabled(true);
    }
  } else if (tipo == TTipoDistancia::Mahalanobis) {
    const bool marcada = lista.Checked(i);
    if (marcada) {
      rgFilasColumnas->SetItemIndex(0);
      rgFilasColumnasClick();
    }
    rgFilasColumnas->setEnabled(!marcada);
    // Must follow rgFilasColumnasClick, which ticks this box for rows; in the opposite order a
    // ticked Mahalanobis would leave the data standardized.
    cbDatosEstandarizados->setChecked(!marcada);
    cbDatosEstandarizados->setEnabled(!marcada);
  } else if (!EsSimilitudTransformada(tipo)) {
    // A measure that is not a transformed similarity leaves the transformation group without a
    // title.
    rgListaTransforamaciones->setTitle(QString());
  }
}

// --- Showing and running ---------------------------------------------------------------------

void TFHClusterDialog::ReconstruirListaDeMedidas() {
  // Needed after ListaDistancias gains or loses an entry: the click handler and Opciones use a
  // row's index to find its measure, so a stale list would pick the wrong one.
  distancias_->SetCheckListDistancias(lista_.get());
  distancias_->SetrgListaTransformaciones(new GrupoDeOpcionesQt(rgListaTransforamaciones));
}

void TFHClusterDialog::showEvent(QShowEvent* evento) {
  // The base class handles the event first. Qt can send several show events to one dialog, so
  // FormShow has to bear being repeated.
  QDialog::showEvent(evento);
  FormShow();
}

void TFHClusterDialog::FormShow() {
  setWindowTitle(QTexto(Texto::CluTitulo));
  TOperGen& op = *Metodo;
  op.GraphicMethod = true;
  const TSelvar* selector = op.Selector();
  // With no selector, or after a change in the selection, the form goes back to rows and the pivot
  // list drops the old variables' labels.
  if (selector == nullptr || selector->modificado() || op.cambioselector) {
    rgFilasColumnas->SetItemIndex(0);
    rgFilasColumnasClick();
  }
  op.ListaTratamientos.SetSorted(true);
  // Must come before the limits and the dendrogram tick, as both rely on Grupos, which counts
  // these treatments.
  op.IdentificarTratamientos();
  const int pagina = PageControl1->currentIndex();
  // Passing false keeps the user's k as far as the new range allows.
  if (pagina != PaginaMedidasResumen) LimitesDeK(pagina, false);
  MarcarDendrogramaSegunGrupos();
  cbDendrogramaClick();

  auto& medidas = distancias_->ListaDistancias;
  const bool conMahalanobis = ConMahalanobis();
  // Mahalanobis is offered when there are classification variables and some group holds more than
  // one record: 30 records in 3 groups qualify, 30 in 30 do not.
  const bool quiereMahalanobis = op.ListaX.Count() > 0 && Grupos() < Registros();
  if (quiereMahalanobis && !conMahalanobis) {
    medidas.insert(
        medidas.begin() + kItemMahalanobis,
        TMiDistancia(std::string(TextoDe(Texto::DistMahalanobis)), TTipoDistancia::Mahalanobis));
    ReconstruirListaDeMedidas();
  } else if (!quiereMahalanobis && conMahalanobis) {
    // The position is looked up again rather than assumed, and conMahalanobis guarantees that it
    // is not negative.
    medidas.erase(medidas.begin() + distancias_->indecedeladistancia(TTipoDistancia::Mahalanobis));
    ReconstruirListaDeMedidas();
  }
}

// Presets the form for non-hierarchical clustering of rows by large-sample k-means, on data that
// are not standardized.
void TFHClusterDialog::PrepararAgrupacionDeGenes() {
  PageControl1->setCurrentIndex(PaginaNoJerarquicos);
  rgPrincipioDeAglomeracion->SetItemIndex(1);
  rgPrincipioDeAglomeracionClick();
  // setCurrentIndex emits nothing when that page is already current, so the page's settings are
  // applied explicitly.
  PageControl1Change();
  rgFormadeAglomeracion->SetItemIndex(1);
  rgFilasColumnas->SetItemIndex(0);
  rgFilasColumnasClick();
  // Comes last because rgFilasColumnasClick has just ticked the box for rows.
  cbDatosEstandarizados->setChecked(false);
}

// Reads the controls as they stand, hidden or disabled ones included, so the handlers must have
// cleared the choices that do not apply.
TOpcionesConglomerados TFHClusterDialog::Opciones() const {
  TOpcionesConglomerados o;
  // Taken from the hidden group, not from the current tab, so that the summary page still yields a
  // kind of analysis.
  o.jerarquico = rgFormadeAglomeracion->ItemIndex() != 1;
  o.metodo = rgMetodoConglomerado->ItemIndex();
  o.principio = rgPrincipioDeAglomeracion->ItemIndex();
  o.configuracionesIniciales = seConfiguracionesIniciales->value();
  // No selection, -1, counts as item 0, the mean.
  o.tipoResumen = std::max(0, rgTipoResumen->ItemIndex());
  o.columnas = rgFilasColumnas->ItemIndex() == 1;
  o.guardarClasificacion = cbGuardarClasificacion->isChecked();
  o.sobrescribir = cbSobreEscribir->isChecked();
  o.k = seNConglomerados->value();
  o.soloK = cbNumerodeConglomerados->isChecked();
  o.soloRegistrosCompletos = cbSoloRegistosCompletos->isChecked();
  o.estandarizar = cbDatosEstandarizados->isChecked();
  o.mostrarVariables = cbMostrarListaVariables->isChecked();
  o.mostrarDistancias = cbMostrarDistancias->isChecked();
  o.tablaDistancias = cbTablaDistancias->isChecked();
  o.dendrograma = cbDendrograma->isChecked();
  o.paginar = cbPaginar->isChecked();
  o.correrOrigen = cbShiftedClusterChartBase->isChecked();
  o.pivote = NombreActualDelPivote;
  o.matrizProvista = MatrizProvistaPorElUsuario;
  const auto& medidas = distancias_->ListaDistancias;
  // Pairs list rows with measures by index; the double bound stops at the shorter of the two. The
  // ticked measures are copied in list order.
  for (int i = 0; i < lista_->Count() && i < static_cast<int>(medidas.size()); ++i)
    if (lista_->Checked(i)) o.medidas.push_back(medidas[static_cast<std::size_t>(i)]);
  return o;
}

void TFHClusterDialog::MetodoAlgoritmo(TOperGen& operador) {
  // The form is shown while the algorithm has not run; after that the Estado already there holds
  // for the partitions that follow.
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  // Without a graph collection nothing is computed, even when the form was accepted, because the
  // run takes the collection by reference.
  if (operador.Estado != 0 || !Graficos) return;
  AnalisisDeConglomerados(operador, Opciones(), *distancias_, *Graficos);
}

}  // namespace corvana
