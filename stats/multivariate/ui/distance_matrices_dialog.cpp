/*
 * Builds the form of the distance and similarity matrices and passes its choices to the
 * calculation. The matrix holds a single list of measures, of which the form shows those of the
 * current tab; medidasDeLaLista_ leads from each visible row back to its place in that list. A
 * change of tab rebuilds the rows and the map together, drops the selection and decides again
 * whether OK is enabled. The operator's callback enters MetodoAlgoritmo, which shows the form on
 * the first call of a run and then calculates on that call and the later ones.
 */
#include "stats/multivariate/ui/distance_matrices_dialog.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The kinds each tab offers (of them, the matrix's list holds ten and seventeen).
bool MedidaDeLaPestanaDeDistancias(TTipoDistancia tipo, int pestana) {
  // The tests are on ordinals, so a kind that changes its ordinal may change tab. Ordinal 8
  // belongs to the continuous tab, 29 to the discrete one and 30 to both, while 7, 9 and 31 to 33
  // appear on neither.
  const int o = Ordinal(tipo);
  if (pestana == TFSimilitudesyDistanciasDialog::CaracteresContinuos)
    return (o >= 1 && o <= 6) || o == 8 || o == 27 || o == 28 || o == 30 || o == 34 || o == 35;
  return (o >= 10 && o <= 26) || o == 29 || o == 30;
}

QCheckBox* CasillaDeDistancias(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

}  // namespace

TFSimilitudesyDistanciasDialog::TFSimilitudesyDistanciasDialog(QWidget* parent)
    : QDialog(parent), distancias_(std::make_unique<TDistancia>()) {
  MisDistancias = distancias_.get();
  setObjectName(QStringLiteral("FSimilitudesyDistanciasDialog"));
  setWindowTitle(QTexto(Texto::DistAsocTitulo));
  setModal(true);

  TabControl = new QTabBar(this);
  TabControl->setObjectName(QStringLiteral("TabControl"));
  TabControl->addTab(QTexto(Texto::DistAsocCaracteresContinuos));
  TabControl->addTab(QTexto(Texto::DistAsocCaracteresDiscretos));
  CheckListDistancias = new QListWidget(this);
  CheckListDistancias->setObjectName(QStringLiteral("CheckListDistancias"));
  // The pop-up menu of the list.
  Todos1 = new QAction(QTexto(Texto::DistAsocTodos), CheckListDistancias);
  Todos1->setObjectName(QStringLiteral("Todos1"));
  Limpiar1 = new QAction(QTexto(Texto::DistAsocLimpiar), CheckListDistancias);
  Limpiar1->setObjectName(QStringLiteral("Limpiar1"));
  CheckListDistancias->addAction(Todos1);
  CheckListDistancias->addAction(Limpiar1);
  // With this policy Qt builds the pop-up menu from the list's own actions, so no separate menu
  // object is needed.
  CheckListDistancias->setContextMenuPolicy(Qt::ActionsContextMenu);
  rgListaTransforamaciones = new QGroupBox(this);
  rgListaTransforamaciones->setObjectName(QStringLiteral("rgListaTransforamaciones"));

  // The order of the items matters: Opciones reads index 1 as columns, and FormCreate starts at
  // index 0, rows.
  rgFilasColumnas =
      new GrupoDeRadio(QTexto(Texto::DistAsocEntre),
                       {QTexto(Texto::DistAsocFilas), QTexto(Texto::DistAsocColumnas)}, 1, this);
  rgFilasColumnas->setObjectName(QStringLiteral("rgFilasColumnas"));
  cbDatosEstandarizados =
      CasillaDeDistancias(this, "cbDatosEstandarizados", Texto::DistAsocEstandarizarDatos, true);
  cbGuardarResultados =
      CasillaDeDistancias(this, "cbGuardarResultados", Texto::DistAsocGuardarResultados, false);
  cbGuardarComoVector =
      CasillaDeDistancias(this, "cbGuardarComoVector", Texto::DistAsocGuardarComoVector, false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // The button is found by its object name, so this must come after BotonesDeAnalisis and before
  // FormCreate, which already enables or disables it.
  OKBtn = findChild<QPushButton*>(QStringLiteral("OKBtn"));

  auto* medidas = new QVBoxLayout;
  medidas->addWidget(TabControl);
  medidas->addWidget(CheckListDistancias);
  auto* derecha = new QVBoxLayout;
  derecha->addWidget(rgFilasColumnas);
  derecha->addWidget(cbDatosEstandarizados);
  derecha->addWidget(cbGuardarResultados);
  derecha->addWidget(cbGuardarComoVector);
  derecha->addStretch();
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(medidas);
  cuerpo->addWidget(rgListaTransforamaciones);
  cuerpo->addLayout(derecha);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);

  // The list shows one tab's measures, so the form maps its rows to the matrix's list itself;
  // the matrix drives the transformations of the measure the form selects.
  lista_ = new ListaDeVerificacionQt(CheckListDistancias);
  // The mouse and the arrow keys both move the selection, and either way the transformations shown
  // must be those of the new row.
  lista_->AlHacerClic([this] { CheckListDistanciasClick(); });
  lista_->AlMoverConFlechas([this] { CheckListDistanciasClick(); });
  distancias_->SetrgListaTransformaciones(new GrupoDeOpcionesQt(rgListaTransforamaciones));
  casilla_ = std::make_unique<CasillaDeVerificacionQt>(cbDatosEstandarizados);
  distancias_->Setcbdatosestandarizados(casilla_.get());

  connect(TabControl, &QTabBar::currentChanged, this, [this](int) { TabControlChange(); });
  // itemChanged comes with each tick, but also with other changes to an item, so code that alters
  // many rows blocks the list's signals and calls the handler once itself.
  connect(CheckListDistancias, &QListWidget::itemChanged, this,
          [this](QListWidgetItem*) { CheckListDistanciasClickCheck(); });
  connect(Todos1, &QAction::triggered, this, [this] { Todos1Click(); });
  connect(Limpiar1, &QAction::triggered, this, [this] { Limpiar1Click(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
}

TFSimilitudesyDistanciasDialog::~TFSimilitudesyDistanciasDialog() {
  // Metodo is declared before distancias_ and would otherwise outlive it; the operator has to go
  // while the matrix and the form are still whole.
  Metodo.reset();
  distancias_->SetrgListaTransformaciones(nullptr);
  // casilla_ is destroyed before the matrix, which must not keep a pointer to it.
  distancias_->Setcbdatosestandarizados(nullptr);
  // The shared pointer is cleared only if it is still this form's; if another form was built
  // later, it points to that one's matrix and is left alone.
  if (MisDistancias == distancias_.get()) MisDistancias = nullptr;
}

void TFSimilitudesyDistanciasDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "asociacion";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::DistAsocTitulo);
  m.MethodNickName = TextoDe(Texto::DistAsocApodo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
  TabControl->setCurrentIndex(CaracteresContinuos);
  // The bar already stands on tab 0 since its first addTab, so the line above emits no signal;
  // this direct call is what fills the list for the first time.
  TabControlChange();
  distancias_->itemseleccionado = -1;
  rgListaTransforamaciones->setVisible(false);
  rgFilasColumnas->SetItemIndex(0);
}

// Turns a visible row into a position in the matrix's list. If the tab shows the measures at 0, 4
// and 7, row 2 gives 7, while row 3 and the row -1 of an empty selection give -1.
int TFSimilitudesyDistanciasDialog::MedidaDeLaFila(int fila) const {
  return fila >= 0 && fila < static_cast<int>(medidasDeLaLista_.size())
             ? medidasDeLaLista_[static_cast<std::size_t>(fila)]
             : -1;
}

void TFSimilitudesyDistanciasDialog::TabControlChange() {
  const auto& lista = distancias_->ListaDistancias;
  medidasDeLaLista_.clear();
  std::vector<std::string> textos;
  for (std::size_t k = 0; k < lista.size(); ++k)
    if (MedidaDeLaPestanaDeDistancias(lista[k].Ftipo, TabControl->currentIndex())) {
      // Position and name are added together, so entry i of the map belongs to row i of the list.
      medidasDeLaLista_.push_back(static_cast<int>(k));
      textos.push_back(lista[k].nombre);
    }
  {
    // Filling the list would otherwise run the tick handler in the middle of the rebuild; it is
    // called once at the end instead.
    const QSignalBlocker bloqueo(CheckListDistancias);
    lista_->Llenar(textos);
  }
  // The rebuilt list has no selected item, so no transformation is shown.
  distancias_->itemseleccionado = -1;
  rgListaTransforamaciones->setVisible(false);
  CheckListDistanciasClickCheck();
}

void TFSimilitudesyDistanciasDialog::CheckListDistanciasClick() {
  const int medida = MedidaDeLaFila(lista_->ItemIndex());
  // Without a valid row, the earlier selection and whatever group is on view stay as they are.
  if (medida < 0) return;
  distancias_->itemseleccionado = medida;
  // Hidden first, so that a measure without transformations does not leave the group of the
  // previous one in view.
  rgListaTransforamaciones->setVisible(false);
  const TMiDistancia& item = distancias_->ListaDistancias[static_cast<std::size_t>(medida)];
  if (!EsSimilitudTransformada(item.Ftipo)) return;
  GrupoDeOpciones& grupo = *distancias_->FrgListaTransformaciones;
  // The group takes the transformation stored in this measure before it is shown, so it never
  // appears with the choice of another.
  grupo.SetItemIndex(item.Ftransformacion);
  grupo.SetCaption(item.nombre);
  rgListaTransforamaciones->setVisible(true);
}

// OK depends on the ticks, not on the selected row. This is what keeps a run from being accepted
// without measures, as accept has no check of its own here.
void TFSimilitudesyDistanciasDialog::CheckListDistanciasClickCheck() {
  bool alguna = false;
  for (int i = 0; i < lista_->Count() && !alguna; ++i) alguna = lista_->Checked(i);
  OKBtn->setEnabled(alguna);
}

void TFSimilitudesyDistanciasDialog::Todos1Click() {
  {
    // The block spares a new search through the list for each row; the one call below brings the
    // button up to date.
    const QSignalBlocker bloqueo(CheckListDistancias);
    for (int i = 0; i < lista_->Count(); ++i) lista_->SetChecked(i, true);
  }
  CheckListDistanciasClickCheck();
}

void TFSimilitudesyDistanciasDialog::Limpiar1Click() {
  {
    const QSignalBlocker bloqueo(CheckListDistancias);
    for (int i = 0; i < lista_->Count(); ++i) lista_->SetChecked(i, false);
  }
  // With every row unticked, this disables OK until something is ticked again.
  CheckListDistanciasClickCheck();
}

// Only the rows of the tab in view count, since the list and the map hold no others.
TOpcionesDistancias TFSimilitudesyDistanciasDialog::Opciones() const {
  TOpcionesDistancias o;
  o.columnas = rgFilasColumnas->ItemIndex() == 1;
  o.estandarizar = cbDatosEstandarizados->isChecked();
  o.guardarComoTabla = cbGuardarResultados->isChecked();
  o.guardarComoVector = cbGuardarComoVector->isChecked();
  // The map grows in the order of the matrix's list, so the measures come out in that order. With
  // a map of 0, 4 and 7 and rows 0 and 2 ticked, the result holds measures 0 and 7.
  for (int i = 0; i < lista_->Count(); ++i)
    if (const int medida = MedidaDeLaFila(i); medida >= 0 && lista_->Checked(i))
      o.medidas.push_back(distancias_->ListaDistancias[static_cast<std::size_t>(medida)]);
  return o;
}

// Worked out afresh from the controls at each call, so the answer follows any change made in the
// form.
bool TFSimilitudesyDistanciasDialog::MuestraResultados() const {
  return ConTablaDeResultados(Opciones());
}

void TFSimilitudesyDistanciasDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    // A cancelled form leaves AlgoritmoEjecutado false and Corrida as it was before.
    if (operador.Estado != 0) return;
    // Setting the flag here makes the later partitions skip the form, and with it the start of
    // Corrida, so they all continue with the tables begun on the first call.
    operador.AlgoritmoEjecutado = true;
    Corrida.Iniciar();
  }
  MatricesDeDistanciasYSimilitudes(operador, Opciones(), *distancias_, Corrida);
}

}  // namespace corvana
