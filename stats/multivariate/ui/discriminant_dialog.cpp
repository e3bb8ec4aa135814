/*
 * Builds the two-page form of discriminant analysis and turns its controls into the options of a
 * run. The constructor makes the pages, connects their signals and only then creates the operator,
 * whose callback leads to MetodoAlgoritmo. That method fits the spinner of functions to the groups
 * found, shows the form on the first call of a run and passes Opciones() and the distance matrix
 * to the calculation. The rows of the KNN list and the matrix's list of measures are matched by
 * index, so both must keep the same order.
 */
#include "stats/multivariate/ui/discriminant_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/analysis.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

QCheckBox* CasillaDiscriminante(QWidget* padre, const char* nombre, IdTexto rotulo, bool marcada) {
  auto* c = new QCheckBox(QTexto(rotulo), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

// A spinner changed by its arrows only: its text cannot be typed into.
QSpinBox* SoloFlechasDiscriminante(QWidget* padre, const char* nombre, int minimo, int maximo,
                                   int valor) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QString::fromLatin1(nombre));
  // The range goes in before the value because QSpinBox cuts a value to the range in force, which
  // is 0 to 99 by default.
  s->setRange(minimo, maximo);
  s->setValue(valor);
  // The editor is an internal child that QSpinBox does not expose publicly, so it is looked up by
  // type. Making the whole spinner read-only would stop its arrows too.
  if (auto* texto = s->findChild<QLineEdit*>()) texto->setReadOnly(true);
  return s;
}

}  // namespace

TDiscriminantDialog::TDiscriminantDialog(QWidget* parent)
    : QDialog(parent),
      PageControl1(new QTabWidget(this)),
      Distancias(std::make_unique<TDistancia>()) {
  setObjectName(QStringLiteral("DiscriminantDialog"));
  setWindowTitle(QTexto(Texto::ADLTitulo));
  setModal(true);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->addTab(PaginaDeDL(), QTexto(Texto::DiscPaginaDL));
  PageControl1->addTab(PaginaDeKNN(), QTexto(Texto::DiscPaginaKNN));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // accept is virtual, so this connection ends in the override below, with its check of the
  // measures.
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(PageControl1);
  capa->addWidget(botones);
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // The boxes got their starting ticks before these connections, so no handler runs while the form
  // is built. That fits the starting state: all three are ticked and what depends on them is
  // visible and enabled.
  connect(cbGuardarScore, &QCheckBox::toggled, this, [this] { cbGuardarScoreClick(); });
  connect(cbPlot, &QCheckBox::toggled, this, [this] { cbPlotClick(); });
  connect(cbKNNGuardarClasificacion, &QCheckBox::toggled, this,
          [this] { cbKNNGuardarClasificacionClick(); });
  // Connected after both addTab calls: adding the first tab already emits currentChanged, and
  // PageControl1Change uses Metodo, which would still be null.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

TDiscriminantDialog::~TDiscriminantDialog() {
  // Left to the order of the members, the operator would go after casilla_. Resetting it here ends
  // it, and its callback that captures this, while the form is still whole.
  Metodo.reset();
  // The matrix goes with the dialog; its controls are unbound first.
  Distancias->SetCheckListDistancias(nullptr);
  Distancias->SetrgListaTransformaciones(nullptr);
  // casilla_ is declared after Distancias and so is destroyed before it; without this line the
  // matrix would be left holding a pointer to a deleted adapter.
  Distancias->Setcbdatosestandarizados(nullptr);
}

// The page is made without a parent, since addTab takes it over. The constructor's connections use
// the pointers set here, so both pages must be built before them.
QWidget* TDiscriminantDialog::PaginaDeDL() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabDL"));
  cbMCovEntre = CasillaDiscriminante(pagina, "cbMCovEntre", Texto::ADLMatrizCovEntre, false);
  cbMSCEntre = CasillaDiscriminante(pagina, "cbMSCEntre", Texto::ADLMatrizSCEntre, false);
  cbMCovComun = CasillaDiscriminante(pagina, "cbMCovComun", Texto::ADLMatrizCovComun, false);
  cbMCorParcial =
      CasillaDiscriminante(pagina, "cbMCorParcial", Texto::DiscMatrizCorParciales, false);
  cbMSCComun = CasillaDiscriminante(pagina, "cbMSCComun", Texto::ADLMatrizSCComun, false);
  cbAnavasUnivariados =
      CasillaDiscriminante(pagina, "cbAnavasUnivariados", Texto::ADLAnavasUnivariados, false);
  cbAnavasUnivariados->setToolTip(QTexto(Texto::DiscHintAnavasUnivariados));
  cbGuardarClasificacion =
      CasillaDiscriminante(pagina, "cbGuardarClasificacion", Texto::CluGuardarClasificacion, true);
  cbMClasificacion =
      CasillaDiscriminante(pagina, "cbMClasificacion", Texto::DiscMostrarTasasDeError, true);
  cbGuardarScore =
      CasillaDiscriminante(pagina, "cbGuardarScore", Texto::DiscGuardarCoordenadas, true);
  // A provisional range: MetodoAlgoritmo replaces it with the one that suits the groups before the
  // form is shown.
  SpinEdit1 = SoloFlechasDiscriminante(pagina, "SpinEdit1", 0, 2, 2);
  cbSobreescribir =
      CasillaDiscriminante(pagina, "cbSobreescribir", Texto::DiscSobrescribirCoordenadas, true);
  cbPlot = CasillaDiscriminante(pagina, "cbPlot", Texto::DiscGrafico, true);
  cbBiplot = CasillaDiscriminante(pagina, "cbBiplot", Texto::ACPBiplot, false);
  cbMST = CasillaDiscriminante(pagina, "cbMST", Texto::ACPArbol, false);

  auto* capa = new QGridLayout(pagina);
  int fila = 0;
  // The boxes of this list take rows 0 to 5 of column 0 in the order written. The other columns
  // have fixed rows, so a change of order here does not move them.
  for (QCheckBox* c :
       {cbMCovEntre, cbMSCEntre, cbMCovComun, cbMCorParcial, cbMSCComun, cbAnavasUnivariados})
    capa->addWidget(c, fila++, 0);
  capa->addWidget(cbGuardarClasificacion, 0, 1);
  capa->addWidget(cbMClasificacion, 1, 1);
  capa->addWidget(cbGuardarScore, 2, 1);
  capa->addWidget(SpinEdit1, 2, 2);
  capa->addWidget(cbSobreescribir, 3, 1);
  capa->addWidget(cbPlot, 4, 1);
  capa->addWidget(cbBiplot, 5, 1);
  capa->addWidget(cbMST, 5, 2);
  return pagina;
}

// The measure list and the group of transformations are left empty here; FormCreate hands them to
// the matrix through adapters.
QWidget* TDiscriminantDialog::PaginaDeKNN() {
  auto* pagina = new QWidget;
  pagina->setObjectName(QStringLiteral("TabKNN"));
  CheckListDistancias = new QListWidget(pagina);
  CheckListDistancias->setObjectName(QStringLiteral("CheckListDistancias"));
  rgListaTransforamaciones = new QGroupBox(pagina);
  rgListaTransforamaciones->setObjectName(QStringLiteral("rgListaTransforamaciones"));
  cbDatosEstandarizados =
      CasillaDiscriminante(pagina, "cbDatosEstandarizados", Texto::CluEstandarizarDatos, true);
  // The lower limit of 1 keeps k from being 0 whatever the user does with the arrows.
  seK = SoloFlechasDiscriminante(pagina, "seK", 1, 10000, 1);
  auto* rotuloK = new QLabel(QTexto(Texto::ParametroK), pagina);
  rotuloK->setBuddy(seK);
  cbAcumular = CasillaDiscriminante(pagina, "cbAcumular", Texto::DiscSecuencial, false);
  cbMostrarDistancias =
      CasillaDiscriminante(pagina, "cbMostrarDistancias", Texto::CluMostrarDistancias, false);
  cbKNNGuardarClasificacion = CasillaDiscriminante(pagina, "cbKNNGuardarClasificacion",
                                                   Texto::CluGuardarClasificacion, true);
  cbKNNSobreescribirclasificacion = CasillaDiscriminante(pagina, "cbKNNSobreescribirclasificacion",
                                                         Texto::DiscSobrescribir, true);

  auto* k = new QHBoxLayout;
  k->addWidget(rotuloK);
  k->addWidget(seK);
  k->addWidget(cbAcumular);
  auto* opciones = new QVBoxLayout;
  opciones->addWidget(cbDatosEstandarizados);
  opciones->addLayout(k);
  opciones->addWidget(cbMostrarDistancias);
  opciones->addWidget(cbKNNGuardarClasificacion);
  opciones->addWidget(cbKNNSobreescribirclasificacion);
  opciones->addStretch();
  auto* medidas = new QVBoxLayout;
  medidas->addWidget(CheckListDistancias);
  medidas->addWidget(rgListaTransforamaciones);
  auto* capa = new QHBoxLayout(pagina);
  capa->addLayout(medidas);
  capa->addLayout(opciones);
  return pagina;
}

// Must run last in the constructor, as it needs both the operator and the controls of the two
// pages.
void TDiscriminantDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.SetHelpPDF("Discriminante");
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  // This general title stands until the first change of page; from then on PageControl1Change sets
  // the title and nickname of the page in view.
  m.MethodTitle = TextoDe(Texto::DiscTitulo);
  m.MethodNickName = "ADL";
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeAgrupamiento)));

  // The measure list, the transformations and "Estandarizar datos" follow the matrix.
  lista_ = new ListaDeVerificacionQt(CheckListDistancias);
  // The matrix receives this adapter as a plain pointer, so the form has to keep it alive and
  // unbind it in the destructor.
  casilla_ = std::make_unique<CasillaDeVerificacionQt>(cbDatosEstandarizados);
  Distancias->Setcbdatosestandarizados(casilla_.get());
  Distancias->SetCheckListDistancias(lista_);
  Distancias->SetrgListaTransformaciones(new GrupoDeOpcionesQt(rgListaTransforamaciones));
  rgListaTransforamaciones->setEnabled(false);
}

// Hiding the box does not untick it: Opciones can still report overwriting as chosen while saving
// is off.
void TDiscriminantDialog::cbGuardarScoreClick() {
  cbSobreescribir->setVisible(cbGuardarScore->isChecked());
}

// The two boxes are disabled but keep their ticks, so they come back as they were when the plot is
// chosen again. Meanwhile Opciones may give cbBiplot as true with cbPlot false.
void TDiscriminantDialog::cbPlotClick() {
  const bool grafico = cbPlot->isChecked();
  cbBiplot->setEnabled(grafico);
  cbMST->setEnabled(grafico);
}

void TDiscriminantDialog::cbKNNGuardarClasificacionClick() {
  cbKNNSobreescribirclasificacion->setVisible(cbKNNGuardarClasificacion->isChecked());
}

void TDiscriminantDialog::PageControl1Change() {
  TOperGen& m = *Metodo;
  // The comparison relies on the constructor adding the DL page first and the KNN page second, as
  // the Pagina values 0 and 1 say.
  const bool knn = PageControl1->currentIndex() == PaginaKNN;
  m.MethodTitle = TextoDe(knn ? Texto::KnnTitulo : Texto::ADLTitulo);
  m.MethodNickName = knn ? "KVMC" : "ADL";
}

// Reads both pages whichever is in view; paginaKNN tells the run which one was chosen. It changes
// nothing, so it can be called at any moment once the form is built.
TOpcionesDiscriminante TDiscriminantDialog::Opciones() const {
  TOpcionesDiscriminante o;
  o.paginaKNN = PageControl1->currentIndex() == PaginaKNN;
  TOpcionesDiscriminanteLineal& l = o.lineal;
  l.cbMCovEntre = cbMCovEntre->isChecked();
  l.cbMSCEntre = cbMSCEntre->isChecked();
  l.cbMCovComun = cbMCovComun->isChecked();
  l.cbMCorParcial = cbMCorParcial->isChecked();
  l.cbMSCComun = cbMSCComun->isChecked();
  l.cbAnavasUnivariados = cbAnavasUnivariados->isChecked();
  l.cbMClasificacion = cbMClasificacion->isChecked();
  l.funciones = SpinEdit1->value();
  o.cbGuardarClasificacion = cbGuardarClasificacion->isChecked();
  o.cbGuardarScore = cbGuardarScore->isChecked();
  o.cbSobreescribir = cbSobreescribir->isChecked();
  o.cbPlot = cbPlot->isChecked();
  o.cbBiplot = cbBiplot->isChecked();
  o.cbMST = cbMST->isChecked();
  TOpcionesKNN& v = o.vecinos;
  const auto& medidas = Distancias->ListaDistancias;
  // Row i stands for medidas[i], and the double limit keeps the index inside both lists. With rows
  // 0 and 3 ticked, measures 0 and 3 are added in that order; with none ticked the vector stays
  // empty.
  for (int i = 0; i < lista_->Count() && i < static_cast<int>(medidas.size()); ++i)
    if (lista_->Checked(i)) v.medidas.push_back(medidas[static_cast<std::size_t>(i)]);
  v.estandarizar = cbDatosEstandarizados->isChecked();
  v.k = seK->value();
  v.acumular = cbAcumular->isChecked();
  v.mostrarDistancias = cbMostrarDistancias->isChecked();
  v.guardarClasificacion = cbKNNGuardarClasificacion->isChecked();
  v.sobrescribir = cbKNNSobreescribirclasificacion->isChecked();
  return o;
}

void TDiscriminantDialog::accept() {
  if (PageControl1->currentIndex() == PaginaKNN) {
    bool alguna = false;
    for (int i = 0; i < lista_->Count() && !alguna; ++i) alguna = lista_->Checked(i);
    if (!alguna) {
      Ui().Advertencia(std::string(TextoDe(Texto::KnnSinMedida)));
      // Returning without calling the base method leaves exec() running, so the form stays open
      // for the user to tick a measure.
      return;
    }
  }
  QDialog::accept();
}

// Runs once per partition. The groups are identified before the form appears, because their result
// f is the upper limit of the spinner and also gives the lower one.
void TDiscriminantDialog::MetodoAlgoritmo(TOperGen& operador) {
  const int f = TDiscriminanteLineal::IdentificarGrupos(operador);
  const int minimo = MinimoDeEjesDiscriminantes(f);
  SpinEdit1->setRange(minimo, f);
  if (!operador.AlgoritmoEjecutado) {
    SpinEdit1->setValue(minimo);
    // Estado 0 lets the run go on and 1 stands for a cancelled form, in which case nothing is
    // calculated and the accepted number is not touched.
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    if (operador.Estado != 0) return;
    ejesAceptados_ = SpinEdit1->value();
  } else {
    // Later partitions keep the accepted number, within their own range.
    SpinEdit1->setValue(std::clamp(ejesAceptados_, minimo, f));
  }
  // The first call gets here only with Estado 0, so this test serves the later partitions, which
  // may arrive with another state.
  if (operador.Estado != 0) return;
  AnalisisDiscriminante(operador, Opciones(), *Distancias, Graficos.get());
}

}  // namespace corvana
