/*
 * Builds one modal dialog holding the option groups of the different chart kinds, then shows only
 * those the current kind needs. Control starts in setTelem_diagcontrolset, which stores the kind
 * and refits the selector roles, groups and title, so it has to run before the operator does. The
 * operator then calls MetodoAlgoritmo: the first call shows the dialog, where BitBtn1Click refuses
 * to close on bad numbers. Opciones gathers the widgets' contents, both for that check and for the
 * chart run. The widgets are the only store of the choices, so values persist between runs.
 */
#include "stats/timeseries/ui/control_chart_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <initializer_list>
#include <utility>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/timeseries/control_chart_run.h"
#include "texts/control_charts.h"

namespace corvana {

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W>
W* NombradoDeControl(W* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

// The starting text is only a default: the field has no validator, and BitBtn1Click checks what
// was typed.
QLineEdit* CampoDeControl(QWidget* padre, const char* nombre, const char* texto) {
  auto* campo = NombradoDeControl(new QLineEdit(QString::fromLatin1(texto), padre), nombre);
  return campo;
}

// The range goes before the value because setValue clamps to the range in force at that moment.
QSpinBox* GiroDeControl(QWidget* padre, const char* nombre, int minimo, int maximo, int valor) {
  auto* giro = NombradoDeControl(new QSpinBox(padre), nombre);
  giro->setRange(minimo, maximo);
  giro->setValue(valor);
  return giro;
}

std::string TextoDeCampo(const QLineEdit* campo) { return Utf8DesdeQ(campo->text()); }

}  // namespace

// Builds the widgets first, then the form and the operator that takes it, and last sets a neutral
// state with the option groups hidden; adecuarSelVar later reveals what a kind needs.
TFCCPDiagrControl::TFCCPDiagrControl(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FCCPDiagrControl"));
  setWindowTitle(QTexto(Texto::DCtrlCaption));
  setModal(true);

  // k: "Promedio de proceso ± k desviaciones estándar".
  seNroDesvStd = GiroDeControl(this, "seNroDesvStd", 1, 9, 3);
  // The two signs are separate labels stacked without spacing, so together they read as ± before
  // k.
  auto* masMenos = new QVBoxLayout;
  masMenos->setSpacing(0);
  masMenos->addWidget(new QLabel(QTexto(Texto::DCtrlMas), this));
  masMenos->addWidget(new QLabel(QTexto(Texto::DCtrlMenos), this));
  auto* filaK = new QHBoxLayout;
  filaK->addWidget(new QLabel(QTexto(Texto::DCtrlPromedioDeProceso), this));
  filaK->addLayout(masMenos);
  filaK->addWidget(seNroDesvStd);
  filaK->addWidget(new QLabel(QTexto(Texto::DCtrlDesviacionesEstandar), this));
  filaK->addStretch();

  cb_LE_conocidos = NombradoDeControl(new QCheckBox(QTexto(Texto::DCtrlParametrosConocidos), this),
                                      "cb_LE_conocidos");

  // The known parameters: a row per chart under three column captions, or the two
  // specification limits of the capability analysis.
  gbParametros =
      NombradoDeControl(new QGroupBox(QTexto(Texto::DCtrlSinTitulo), this), "gbParametros");
  // Column 0 holds the row captions and row 0 the column headings. Rows 1 and 2 belong to the
  // charts and row 3 to the specification limits; MostrarFilas decides which of them are seen.
  auto* rejilla = new QGridLayout(gbParametros);
  const IdTexto columnas[] = {Texto::DCtrlLimiteSuperior, Texto::DCtrlLineaMedia,
                              Texto::DCtrlLimiteInferior};
  for (int c = 0; c < 3; ++c) {
    encabezadosDeFilas_[static_cast<std::size_t>(c)] =
        new QLabel(QTexto(columnas[c]), gbParametros);
    // Shifted by one to leave column 0 to the row captions: heading 0 lands in column 1, above the
    // upper limits.
    rejilla->addWidget(encabezadosDeFilas_[static_cast<std::size_t>(c)], 0, c + 1);
  }
  lbFilaTipoDC = NombradoDeControl(new QLabel(gbParametros), "lbFilaTipoDC");
  Edit_LES_tipoDC = CampoDeControl(gbParametros, "Edit_LES_tipoDC", "0");
  Edit_LEMedia_tipoDC = CampoDeControl(gbParametros, "Edit_LEMedia_tipoDC", "0");
  Edit_LEI_tipoDC = CampoDeControl(gbParametros, "Edit_LEI_tipoDC", "0");
  lbFilaRS = NombradoDeControl(new QLabel(gbParametros), "lbFilaRS");
  Edit_LES_RS = CampoDeControl(gbParametros, "Edit_LES_RS", "0");
  Edit_LEMedia_RS = CampoDeControl(gbParametros, "Edit_LEMedia_RS", "0");
  Edit_LEI_RS = CampoDeControl(gbParametros, "Edit_LEI_RS", "0");
  rejilla->addWidget(lbFilaTipoDC, 1, 0);
  rejilla->addWidget(Edit_LES_tipoDC, 1, 1);
  rejilla->addWidget(Edit_LEMedia_tipoDC, 1, 2);
  rejilla->addWidget(Edit_LEI_tipoDC, 1, 3);
  rejilla->addWidget(lbFilaRS, 2, 0);
  rejilla->addWidget(Edit_LES_RS, 2, 1);
  rejilla->addWidget(Edit_LEMedia_RS, 2, 2);
  rejilla->addWidget(Edit_LEI_RS, 2, 3);
  // These two limits sit side by side as caption and field pairs, so they don't follow the column
  // headings, which are hidden when they show.
  lbLECP_Inf =
      NombradoDeControl(new QLabel(QTexto(Texto::DCtrlLimiteInferior), gbParametros), "lbLECP_Inf");
  Edit_LECP_Inf = CampoDeControl(gbParametros, "Edit_LECP_Inf", "0");
  lbLECP_Sup =
      NombradoDeControl(new QLabel(QTexto(Texto::DCtrlLimiteSuperior), gbParametros), "lbLECP_Sup");
  Edit_LECP_Sup = CampoDeControl(gbParametros, "Edit_LECP_Sup", "0");
  rejilla->addWidget(lbLECP_Inf, 3, 0);
  rejilla->addWidget(Edit_LECP_Inf, 3, 1);
  rejilla->addWidget(lbLECP_Sup, 3, 2);
  rejilla->addWidget(Edit_LECP_Sup, 3, 3);

  gbPesos = NombradoDeControl(new QGroupBox(QTexto(Texto::DCtrlPesos), this), "gbPesos");
  auto* pesos = new QGridLayout(gbPesos);
  Edit_PesoMuyGrave = CampoDeControl(gbPesos, "Edit_PesoMuyGrave", "100");
  Edit_PesoGrave = CampoDeControl(gbPesos, "Edit_PesoGrave", "50");
  Edit_PesoModerado = CampoDeControl(gbPesos, "Edit_PesoModerado", "10");
  Edit_PesoPocoImportante = CampoDeControl(gbPesos, "Edit_PesoPocoImportante", "1");
  const std::pair<IdTexto, QLineEdit*> filasDePesos[] = {
      {Texto::DCtrlPesoMuyGrave, Edit_PesoMuyGrave},
      {Texto::DCtrlPesoGrave, Edit_PesoGrave},
      {Texto::DCtrlPesoModerado, Edit_PesoModerado},
      {Texto::DCtrlPesoPocoImportante, Edit_PesoPocoImportante}};
  int fila = 0;
  for (const auto& [rotulo, campo] : filasDePesos) {
    pesos->addWidget(new QLabel(QTexto(rotulo), gbPesos), fila, 0);
    // The increment comes with the field, after its caption has used the same row: the first pair
    // fills row 0 and the fourth row 3.
    pesos->addWidget(campo, fila++, 1);
  }

  gbAmplitudMovil = NombradoDeControl(new QGroupBox(QTexto(Texto::DCtrlGrupoIndividual), this),
                                      "gbAmplitudMovil");
  se_ampl_movil = GiroDeControl(gbAmplitudMovil, "se_ampl_movil", 2, 12, 2);
  auto* amplitud = new QHBoxLayout(gbAmplitudMovil);
  amplitud->addWidget(new QLabel(QTexto(Texto::DCtrlAmplitudMovil), gbAmplitudMovil));
  amplitud->addWidget(se_ampl_movil);

  gbCusum = NombradoDeControl(new QGroupBox(QTexto(Texto::DCtrlGrupoCusum), this), "gbCusum");
  auto* cusum = new QGridLayout(gbCusum);
  Edit_Mucero_CUSUM = CampoDeControl(gbCusum, "Edit_Mucero_CUSUM", "");
  Edit_Delta_CUSUM = CampoDeControl(gbCusum, "Edit_Delta_CUSUM", "");
  Edit_Delta_CUSUM->setToolTip(QTexto(Texto::DCtrlHintDelta));
  Edit_K_CUSUM = CampoDeControl(gbCusum, "Edit_K_CUSUM", "");
  Edit_K_CUSUM->setToolTip(QTexto(Texto::DCtrlHintK));
  const std::pair<IdTexto, QLineEdit*> filasDeCusum[] = {
      {Texto::DCtrlMuObjetivo, Edit_Mucero_CUSUM},
      {Texto::DCtrlDelta, Edit_Delta_CUSUM},
      {Texto::DCtrlK, Edit_K_CUSUM}};
  fila = 0;
  for (const auto& [rotulo, campo] : filasDeCusum) {
    cusum->addWidget(new QLabel(QTexto(rotulo), gbCusum), fila, 0);
    cusum->addWidget(campo, fila++, 1);
  }

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // OK goes through BitBtn1Click, which calls accept() itself once its checks pass.
  connect(botones, &QDialogButtonBox::accepted, this, &TFCCPDiagrControl::BitBtn1Click);
  connect(cb_LE_conocidos, &QCheckBox::toggled, this, &TFCCPDiagrControl::cb_LE_conocidosClick);

  auto* principal = new QVBoxLayout(this);
  principal->addLayout(filaK);
  principal->addWidget(cb_LE_conocidos);
  principal->addWidget(gbParametros);
  principal->addWidget(gbPesos);
  principal->addWidget(gbAmplitudMovil);
  principal->addWidget(gbCusum);
  principal->addStretch();
  principal->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
  // Hiding the group doesn't lose the row settings made below: child visibility is remembered and
  // takes effect when the group is shown.
  gbParametros->hide();
  gbPesos->hide();
  gbAmplitudMovil->hide();
  gbCusum->hide();
  MostrarFilas(true, false, false);
}

// Releases the operator before the other members and before QDialog deletes the child widgets,
// since its callback points into this dialog.
TFCCPDiagrControl::~TFCCPDiagrControl() { Metodo.reset(); }

// Sets what doesn't depend on the kind. The title and the role labels are provisional:
// setTelem_diagcontrolset and adecuarSelVar replace them.
void TFCCPDiagrControl::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  // The callback captures this, so the operator must not outlive the dialog; Metodo's ownership
  // here ensures that.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "diagrama-c";
  m.GraphicMethod = true;
  m.MethodTitle = TextoDe(Texto::DCtrlDiagramasDeControl);
  m.MethodNickName = "DCtrl";
  m.SetYlabel(".");
  m.SetZlabel(".");
}

// The kind must be stored first, because adecuarSelVar reads the field and takes no argument.
void TFCCPDiagrControl::setTelem_diagcontrolset(Tdiagrcontrolset tipo) {
  Telem_diagcontrolset = tipo;
  adecuarSelVar();
  Metodo->MethodTitle = TextoDe(DescripcionDe(tipo).titulo);
}

// The column headings follow the first row, so the capability analysis, which passes (false,
// false, true), shows neither.
void TFCCPDiagrControl::MostrarFilas(bool primera, bool segunda, bool especificacion) {
  for (QLabel* e : encabezadosDeFilas_) e->setVisible(primera);
  for (QWidget* w : std::initializer_list<QWidget*>{lbFilaTipoDC, Edit_LES_tipoDC,
                                                    Edit_LEMedia_tipoDC, Edit_LEI_tipoDC})
    w->setVisible(primera);
  for (QWidget* w :
       std::initializer_list<QWidget*>{lbFilaRS, Edit_LES_RS, Edit_LEMedia_RS, Edit_LEI_RS})
    w->setVisible(segunda);
  for (QWidget* w :
       std::initializer_list<QWidget*>{lbLECP_Inf, Edit_LECP_Inf, lbLECP_Sup, Edit_LECP_Sup})
    w->setVisible(especificacion);
}

void TFCCPDiagrControl::adecuarSelVar() {
  const Tdiagrcontrolset tipo = Telem_diagcontrolset;
  gbCusum->hide();
  cb_LE_conocidos->show();
  if (tipo == dc_mv || tipo == dc_mvg) return;
  const TDescripcionDeDiagrama& d = DescripcionDe(tipo);
  TOperGen& m = *Metodo;
  m.SetYlabel(std::string(TextoDe(d.rotuloY)));
  m.SetXlabel(std::string(TextoDe(d.rotuloX)));
  m.SetZlabel(std::string(TextoDe(d.rotuloZ)));
  // Rebuilt from scratch on each change of kind, so an optional X granted to an earlier kind
  // doesn't carry over.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas, TOpSel::ZaceptaClasificatorias};
  // A kind without an X caption has no need of that role, so the selector must not insist on it.
  if (d.rotuloX == IdTexto{}) m.OpcionesSelector.Incluir(TOpSel::Xoptativas);
  // The description names a single group, so at most one of these three boxes is visible.
  gbPesos->setVisible(d.grupo == TGrupoDeDiagrama::Pesos);
  gbAmplitudMovil->setVisible(d.grupo == TGrupoDeDiagrama::AmplitudMovil);
  gbCusum->setVisible(d.grupo == TGrupoDeDiagrama::Cusum);
  if (tipo == cp) {
    // The capability analysis always reads its specification limits.
    cb_LE_conocidos->setChecked(true);
    // Called directly because toggled is emitted only on a change: if the box was already ticked,
    // setChecked alone would leave the group as it was.
    cb_LE_conocidosClick();
    // Hidden but still ticked, so Opciones reports parametrosConocidos as true and the user can't
    // untick it.
    cb_LE_conocidos->hide();
    // Must follow cb_LE_conocidosClick, which writes its own caption on the group.
    gbParametros->setTitle(QTexto(Texto::DCtrlLimitesDeEspecificacion));
    MostrarFilas(false, false, true);
    return;
  }
  // The modified charts ignore known parameters.
  cb_LE_conocidos->setVisible(tipo != dc_cusum && tipo != dc_sucor);
  // Setting a kind, even the same one again, clears the tick, so known parameters have to be
  // requested anew; the texts typed in the fields stay.
  cb_LE_conocidos->setChecked(false);
  cb_LE_conocidosClick();
  lbFilaTipoDC->setText(QTexto(d.filaDeParametros));
  lbFilaRS->setText(QTexto(d.segundaFila));
  // The second row appears only for kinds whose description gives it a caption.
  MostrarFilas(true, d.segundaFila != IdTexto{}, false);
}

void TFCCPDiagrControl::cb_LE_conocidosClick() {
  const bool marcado = cb_LE_conocidos->isChecked();
  gbParametros->setTitle(
      QTexto(marcado ? Texto::DCtrlParametrosDelDiagrama : Texto::DCtrlSinTitulo));
  gbParametros->setVisible(marcado);
}

// Checks a snapshot of the options and returns without accept() on a failure, so the dialog stays
// open with the typed texts intact.
void TFCCPDiagrControl::BitBtn1Click() {
  const TOpcionesDiagramaDeControl o = Opciones();
  if (!ParametrosNumericos(o)) {
    Ui().Informacion(std::string(TextoDe(Texto::DCtrlArgumentosNoNumericos)));
    return;
  }
  // Tested after the numeric check, so it only sees options that passed it.
  if (KCusumEsCero(o)) {
    Ui().Informacion(std::string(TextoDe(Texto::DCtrlKCero)));
    return;
  }
  accept();
}

// Copies the fields as typed, without conversion and including those hidden for the current kind;
// whoever receives the options must select by tipo.
TOpcionesDiagramaDeControl TFCCPDiagrControl::Opciones() const {
  TOpcionesDiagramaDeControl o;
  o.tipo = Telem_diagcontrolset;
  o.k = seNroDesvStd->value();
  o.parametrosConocidos = cb_LE_conocidos->isChecked();
  // Both rows go in the order of the columns: upper limit, centre line, lower limit. Swapping
  // entries would exchange limits without any type error.
  o.primeraFila = {TextoDeCampo(Edit_LES_tipoDC), TextoDeCampo(Edit_LEMedia_tipoDC),
                   TextoDeCampo(Edit_LEI_tipoDC)};
  o.segundaFila = {TextoDeCampo(Edit_LES_RS), TextoDeCampo(Edit_LEMedia_RS),
                   TextoDeCampo(Edit_LEI_RS)};
  o.pesos = {TextoDeCampo(Edit_PesoMuyGrave), TextoDeCampo(Edit_PesoGrave),
             TextoDeCampo(Edit_PesoModerado), TextoDeCampo(Edit_PesoPocoImportante)};
  o.amplitudMovil = se_ampl_movil->value();
  o.muObjetivo = TextoDeCampo(Edit_Mucero_CUSUM);
  o.delta = TextoDeCampo(Edit_Delta_CUSUM);
  o.kCusum = TextoDeCampo(Edit_K_CUSUM);
  o.limiteInferior = TextoDeCampo(Edit_LECP_Inf);
  o.limiteSuperior = TextoDeCampo(Edit_LECP_Sup);
  return o;
}

// Estado carries the outcome: 0 lets the chart be drawn, and any other value stops this call
// before drawing.
void TFCCPDiagrControl::MetodoAlgoritmo(TOperGen& operador) {
  const Tdiagrcontrolset tipo = Telem_diagcontrolset;
  if (!operador.AlgoritmoEjecutado) {
    // Leaves before the dialog opens and without changing Estado here.
    if (!DiagramaPuedeMostrarse(operador, tipo)) return;
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    // Asked only after OK; a refusal here ends like a cancelled dialog, with Estado at 1.
    if (operador.Estado == 0 && !DiagramaAceptado(operador, tipo)) operador.Estado = 1;
  }
  if (operador.Estado != 0) return;
  // Created on first need and reused by later calls.
  if (!Graficos) Graficos = std::make_unique<TGraficos>();
  // The options are read again on each call, so later partitions, which skip the dialog, use the
  // values still in the widgets.
  DiagramaDeControl(operador, Opciones(), *Graficos);
}

}  // namespace corvana
