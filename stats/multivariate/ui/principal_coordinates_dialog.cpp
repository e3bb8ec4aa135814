/*
 * Builds the form of the principal coordinates analysis, binds its measure controls to a
 * TDistancia and runs the analysis from it. The matrix object drives the measure list, the
 * transformation group and the standardize box through adapters, and CheckListDistanciasClick adds
 * the form's own reaction after the matrix's. The operator calls MetodoAlgoritmo, which shows the
 * form while the algorithm has not yet been executed and passes the choices and the matrix to
 * AnalisisDeCoordenadasPrincipales. Row numbers of the list are used as indices into
 * ListaDistancias, so the two must keep the same order.
 */
#include "stats/multivariate/ui/principal_coordinates_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/resource_strings.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/multivariate/distance_matrix.h"
#include "stats/multivariate/ui/measure_controls_qt.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The index of the user-provided measure, which holds because the constructor inserts that measure
// at the front of ListaDistancias.
constexpr int kItemLeidaACoorP = 0;

// An empty identifier stands for a group without a title and is not looked up as a text. The first
// item starts selected, and Opciones works with the item positions, so their order must be kept.
GrupoDeRadio* RadiosDeACoorP(QWidget* padre, const char* nombre, IdTexto titulo,
                             std::initializer_list<IdTexto> items) {
  QStringList textos;
  for (IdTexto item : items) textos << QTexto(item);
  auto* g = new GrupoDeRadio(titulo == IdTexto{} ? QString() : QTexto(titulo), textos, 1, padre);
  g->setObjectName(QString::fromLatin1(nombre));
  g->SetItemIndex(0);
  return g;
}

QCheckBox* CasillaDeACoorP(QWidget* padre, const char* nombre, IdTexto texto, bool marcada) {
  auto* c = new QCheckBox(QTexto(texto), padre);
  c->setObjectName(QString::fromLatin1(nombre));
  c->setChecked(marcada);
  return c;
}

}  // namespace

// The widgets come first, then the measure is inserted, the adapters are bound, the signals
// connected and the operator created. Binding needs both the finished widgets and the complete
// measure list.
TFAnalisisCoordenadasPrincipales::TFAnalisisCoordenadasPrincipales(QWidget* parent)
    : QDialog(parent), Distancias(std::make_unique<TDistancia>()) {
  setObjectName(QStringLiteral("FAnalisisCoordenadasPrincipales"));
  setWindowTitle(QTexto(Texto::ACoorPTitulo));
  setModal(true);

  rgFilasColumnas = RadiosDeACoorP(this, "rgFilasColumnas", Texto::ACoorPAnalisisDe,
                                   {Texto::CluFilas, Texto::CluColumnas});
  CheckListDistancias = new QListWidget(this);
  CheckListDistancias->setObjectName(QStringLiteral("CheckListDistancias"));
  rgListaTransforamaciones = new QGroupBox(this);
  rgListaTransforamaciones->setObjectName(QStringLiteral("rgListaTransforamaciones"));
  RadioGroup1 = RadiosDeACoorP(this, "RadioGroup1", IdTexto{},
                               {Texto::ACoorPMenosMedioCuadrado, Texto::ACoorPInversa});
  rgTipoResumen =
      RadiosDeACoorP(this, "rgTipoResumen", Texto::CluPaginaMedidasResumen,
                     {Texto::Media, Texto::ACPMediana, Texto::ACPMinimo, Texto::ACPMaximo,
                      Texto::ACPVarianza, Texto::DesvioEstandarAbreviado});
  rgTipoResumen->setToolTip(QTexto(Texto::ACPHintMedidasDeResumen));
  lbEjes = new QLabel(this);
  lbEjes->setObjectName(QStringLiteral("lbEjes"));
  seNumeroEjes = new QSpinBox(this);
  seNumeroEjes->setObjectName(QStringLiteral("seNumeroEjes"));
  // Two axes are the least the form accepts; FormShow adjusts the upper limit and keeps this lower
  // one.
  seNumeroEjes->setRange(2, 100);
  seNumeroEjes->setValue(2);
  lbEjes->setBuddy(seNumeroEjes);
  cbSobreescribir = CasillaDeACoorP(this, "cbSobreescribir", Texto::ACoorPSobrescribir, false);
  CbGuardarEjes = CasillaDeACoorP(this, "CbGuardarEjes", Texto::ACPGuardarLosEjes, false);
  cbEliminarRegistrosIncompletos = CasillaDeACoorP(this, "cbEliminarRegistrosIncompletos",
                                                   Texto::ACoorPEliminarRegistrosIncompletos, true);
  cbDatosEstandarizados =
      CasillaDeACoorP(this, "cbDatosEstandarizados", Texto::ACPEstandarizarDatos, true);
  cbMostrarDistancias =
      CasillaDeACoorP(this, "cbMostrarDistancias", Texto::CluMostrarDistancias, false);
  cbGraficar = CasillaDeACoorP(this, "cbGraficar", Texto::ACoorPGraficar, true);
  // Starts enabled, in agreement with cbGraficar, which starts ticked.
  cbMST = CasillaDeACoorP(this, "cbMST", Texto::ACPArbol, false);
  cbCRI = CasillaDeACoorP(this, "cbCRI", Texto::ACPCRI, false);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(rgFilasColumnas);
  izquierda->addWidget(CheckListDistancias);
  izquierda->addWidget(rgListaTransforamaciones);
  izquierda->addWidget(RadioGroup1);
  auto* derecha = new QGridLayout;
  int fila = 0;
  for (QWidget* w : {static_cast<QWidget*>(cbEliminarRegistrosIncompletos),
                     static_cast<QWidget*>(cbDatosEstandarizados),
                     static_cast<QWidget*>(cbMostrarDistancias), static_cast<QWidget*>(cbGraficar),
                     static_cast<QWidget*>(cbMST), static_cast<QWidget*>(CbGuardarEjes),
                     static_cast<QWidget*>(cbCRI), static_cast<QWidget*>(cbSobreescribir)})
    derecha->addWidget(w, fila++, 0, 1, 2);
  // The eight boxes fill rows 0 to 7, so the label and its spin share row 8 and the summary group
  // takes row 9.
  derecha->addWidget(lbEjes, fila, 0);
  derecha->addWidget(seNumeroEjes, fila++, 1);
  derecha->addWidget(rgTipoResumen, fila, 0, 1, 2);
  auto* cuerpo = new QHBoxLayout;
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(derecha);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(cuerpo);
  principal->addWidget(botones);
  principal->setSizeConstraint(QLayout::SetFixedSize);

  // The measure list with "Provista por el usuario" first, bound to the matrix.
  Distancias->ListaDistancias.insert(
      Distancias->ListaDistancias.begin(),
      TMiDistancia(std::string(TextoDe(Texto::DistProvistaPorElUsuario)), TTipoDistancia::Leida));
  // The chained adapter runs CheckListDistanciasClick after the handler that the matrix registers,
  // so the form reads the state the matrix has already updated. The form owns this adapter and the
  // next one; the matrix receives bare pointers to them.
  lista_ = std::make_unique<ListaDeVerificacionEncadenadaQt>(
      CheckListDistancias, [this] { CheckListDistanciasClick(); });
  casilla_ = std::make_unique<CasillaDeVerificacionQt>(cbDatosEstandarizados);
  Distancias->Setcbdatosestandarizados(casilla_.get());
  Distancias->SetCheckListDistancias(lista_.get());
  Distancias->SetrgListaTransformaciones(new GrupoDeOpcionesQt(rgListaTransforamaciones));
  // Set after the binding, so the group starts disabled whatever the binding did to it.
  rgListaTransforamaciones->setEnabled(false);

  connect(seNumeroEjes, &QSpinBox::valueChanged, this, [this](int) { seNumeroEjesChange(); });
  // Uses clicked, so the handler answers the user and not a setChecked made by the program.
  connect(cbGraficar, &QCheckBox::clicked, this, [this] { cbGraficarClick(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
  // The spin got its value before the signal was connected, so this call gives the label its first
  // text.
  seNumeroEjesChange();
}

// The operator goes first, while the form it calls back into is whole. Unbinding then clears the
// matrix's pointers to the adapters and widgets, so their order of destruction afterwards does not
// matter to it.
TFAnalisisCoordenadasPrincipales::~TFAnalisisCoordenadasPrincipales() {
  Metodo.reset();
  // The matrix goes with the form; its controls are unbound first.
  Distancias->SetCheckListDistancias(nullptr);
  Distancias->SetrgListaTransformaciones(nullptr);
  Distancias->Setcbdatosestandarizados(nullptr);
}

// Sets up the operator once, at the end of construction, when Metodo exists. The captured this
// stays valid because the form owns the operator.
void TFAnalisisCoordenadasPrincipales::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::ACoorPTitulo);
  m.MethodNickName = TextoDe(Texto::ACoorPApodo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::ACPCriterioDeClasificacion)));
  m.SetCLabel(std::string(TextoDe(Texto::CajaColor)));
}

void TFAnalisisCoordenadasPrincipales::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// The limit is the smaller of the record and variable counts, but never below the minimum: 30
// records and 5 variables allow 5 axes, while a single variable still gives 2. Without that floor,
// setMaximum would drag the minimum down with it.
void TFAnalisisCoordenadasPrincipales::FormShow() {
  const int maximo = std::min(Metodo->RegistrosDe.Count(), Metodo->ListaY.Count());
  seNumeroEjes->setMaximum(std::max(seNumeroEjes->minimum(), maximo));
}

// Puts the current number into the label text, so it must run after each change of the spin.
void TFAnalisisCoordenadasPrincipales::seNumeroEjesChange() {
  lbEjes->setText(
      QString::fromStdString(Formatear(Texto::ACoorPObtenerEjes, seNumeroEjes->value())));
}

// The tree is drawn on the graph, so its box follows cbGraficar; its tick is kept while disabled.
void TFAnalisisCoordenadasPrincipales::cbGraficarClick() {
  cbMST->setEnabled(cbGraficar->isChecked());
}

// Runs on clicks and on arrow moves in the list. It first copies the current row and the matrix's
// flag into the form, whichever row it is, and goes on only for the user-provided measure.
void TFAnalisisCoordenadasPrincipales::CheckListDistanciasClick() {
  const auto& medidas = Distancias->ListaDistancias;
  const int i = lista_->ItemIndex();
  ItemSeleccionado = i;
  MatrizProvistaPorElUsuario = Distancias->MatrizProvistaPorElUsuario;
  // The first test leaves 0 as the one row that can go on, so the index below is never negative,
  // and the size test covers an empty measure list.
  if (i != kItemLeidaACoorP || i >= static_cast<int>(medidas.size()) ||
      medidas[static_cast<std::size_t>(i)].Ftipo != TTipoDistancia::Leida)
    return;
  // A provided matrix fixes the analysis on columns, item 1, and locks the choice. Unticking it
  // unlocks the group but leaves it on columns, since the earlier selection is not remembered.
  if (lista_->Checked(i)) {
    rgFilasColumnas->SetItemIndex(1);
    rgFilasColumnas->setEnabled(false);
  } else {
    rgFilasColumnas->setEnabled(true);
    cbDatosEstandarizados->setEnabled(true);
  }
}

TOpcionesACoorP TFAnalisisCoordenadasPrincipales::Opciones() const {
  TOpcionesACoorP o;
  o.columnas = rgFilasColumnas->ItemIndex() == 1;
  const auto& medidas = Distancias->ListaDistancias;
  // The emptiness test has to come first, because the next one reads the first measure.
  o.matrizProvista = !medidas.empty() && medidas[kItemLeidaACoorP].Ftipo == TTipoDistancia::Leida &&
                     lista_->Checked(kItemLeidaACoorP);
  // Stops at the shorter of the list and the measures. Ticking rows 0 and 2 yields those two
  // measures in that order, so the user-provided one is in medidas as well as in matrizProvista.
  for (int i = 0; i < lista_->Count() && i < static_cast<int>(medidas.size()); ++i)
    if (lista_->Checked(i)) o.medidas.push_back(medidas[static_cast<std::size_t>(i)]);
  o.inversa = RadioGroup1->ItemIndex() == 1;
  o.tipoResumen = rgTipoResumen->ItemIndex();
  o.numeroEjes = seNumeroEjes->value();
  o.sobrescribir = cbSobreescribir->isChecked();
  o.guardarEjes = CbGuardarEjes->isChecked();
  o.eliminarIncompletos = cbEliminarRegistrosIncompletos->isChecked();
  o.estandarizar = cbDatosEstandarizados->isChecked();
  o.mostrarDistancias = cbMostrarDistancias->isChecked();
  o.graficar = cbGraficar->isChecked();
  o.arbol = cbMST->isChecked();
  o.cri = cbCRI->isChecked();
  return o;
}

// While AlgoritmoEjecutado is false the form is shown, and anything but accepting it sets Estado
// to 1 and ends here. Later partitions skip the form, read the same widgets again and work with
// the Distancias the form keeps.
void TFAnalisisCoordenadasPrincipales::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  AnalisisDeCoordenadasPrincipales(operador, Opciones(), *Distancias, Graficos.get());
}

}  // namespace corvana
