/*
 * Runs the smoothing dialog from the first question to the computation. The constructor builds the
 * controls, then the operator, which gets MetodoAlgoritmo as its compute method. The first call
 * for an operator shows the dialog and keeps the answer in Estado; later calls go straight on with
 * the controls as they were left. Each accepted call gathers the controls into an options record
 * and hands it to SuavizadosYAjustes. The methods share edF and seLag, so their values have a
 * meaning only together with the selected method.
 */
#include "stats/models/ui/smoothing_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "stats/models/smoothing_run.h"
#include "texts/models.h"
#include "texts/shared.h"

namespace corvana {

namespace {

constexpr int kPeriodoMaximo = 30000;
constexpr int kGradoMaximo = 5;

// Numbers put into the edits use the decimal separator in force, so with a comma 0.5 is written
// 0,5.
QString Real(double x) {
  return QString::fromStdString(RtlFormat::EscribirGeneral(x, currentdecimalseparator));
}

}  // namespace

TFRegresionNoParametrica::TFRegresionNoParametrica(QWidget* parent)
    : QDialog(parent),
      rgSuavizados(new GrupoDeRadio(
          QTexto(Texto::SuavOpciones),
          {QTexto(Texto::SuavMdiaMov), QTexto(Texto::SuavMdiaMovnNC), QTexto(Texto::SuavManaMov),
           QTexto(Texto::SuavManaMovnNC), QTexto(Texto::SuavExp), QTexto(Texto::SuavDexp),
           QTexto(Texto::SuavHolt), QTexto(Texto::SuavLOWESS), QTexto(Texto::SuavPoli)},
          1, this)),
      Label1(new QLabel(QTexto(Texto::SuavAnchoDeVentana), this)),
      seLag(new QSpinBox(this)),
      edF(new QLineEdit(this)),
      Label2(new QLabel(QTexto(Texto::SuavParametro), this)),
      edF2(new QLineEdit(QStringLiteral("0.25"), this)),
      cbsobreescribir(new QCheckBox(QTexto(Texto::SuavSobreEscribir), this)),
      cbGenerarGrafico(new QCheckBox(QTexto(Texto::SuavGenerarGrafico), this)),
      cbParticionesenelMismoGraficco(
          new QCheckBox(QTexto(Texto::ParticionesEnElMismoGrafico), this)),
      cbIncluirSerieOriginal(new QCheckBox(QTexto(Texto::SuavIncluirSerieOriginal), this)) {
  setObjectName(QStringLiteral("FRegresionNoParametrica"));
  setWindowTitle(QTexto(Texto::SuavTitulo));
  setModal(true);
  rgSuavizados->setObjectName(QStringLiteral("rgSuavizados"));
  // No handler runs for this initial choice, so the visibility set below by hand must match the
  // stRegLocPonderada case of rgSuavizadosClick: edF shown; seLag, Label2 and edF2 hidden.
  rgSuavizados->SetItemIndex(stRegLocPonderada);
  Label1->setObjectName(QStringLiteral("Label1"));
  seLag->setObjectName(QStringLiteral("seLag"));
  seLag->setToolTip(QTexto(Texto::SuavHintPeriodo));
  seLag->setRange(1, kPeriodoMaximo);
  // Starting at 3, the arrows step through the odd periods 1, 3, 5; an even one can still be
  // typed.
  seLag->setSingleStep(2);
  seLag->setValue(3);
  seLag->setVisible(false);
  edF->setObjectName(QStringLiteral("edF"));
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setVisible(false);
  edF2->setObjectName(QStringLiteral("edF2"));
  edF2->setToolTip(QTexto(Texto::SuavHintGama));
  edF2->setVisible(false);
  cbsobreescribir->setObjectName(QStringLiteral("cbsobreescribir"));
  cbsobreescribir->setChecked(true);
  cbGenerarGrafico->setObjectName(QStringLiteral("cbGenerarGrafico"));
  cbGenerarGrafico->setChecked(true);
  cbParticionesenelMismoGraficco->setObjectName(QStringLiteral("cbParticionesenelMismoGraficco"));
  cbParticionesenelMismoGraficco->setChecked(false);
  cbIncluirSerieOriginal->setObjectName(QStringLiteral("cbIncluirSerieOriginal"));
  cbIncluirSerieOriginal->setChecked(true);

  // The spin edit sits where the first real parameter does: a method shows one of them.
  auto* parametros = new QGridLayout;
  parametros->addWidget(Label1, 0, 0);
  parametros->addWidget(edF, 1, 0);
  parametros->addWidget(seLag, 1, 0);
  parametros->addWidget(Label2, 2, 0);
  parametros->addWidget(edF2, 3, 0);
  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(rgSuavizados);
  capa->addLayout(parametros);
  capa->addWidget(cbsobreescribir);
  capa->addWidget(cbGenerarGrafico);
  capa->addWidget(cbParticionesenelMismoGraficco);
  capa->addWidget(cbIncluirSerieOriginal);
  capa->addWidget(botones);
  // A fixed border: the dialog keeps the size of its contents.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  // Connected only after the initial values are in place; the handlers also read Metodo, which
  // does not exist until the end of the constructor.
  connect(rgSuavizados, &GrupoDeRadio::itemClicked, this, [this] { rgSuavizadosClick(); });
  connect(cbGenerarGrafico, &QCheckBox::clicked, this, [this] { cbGenerarGraficoClick(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// The global is cleared only if it still points here, so destroying one dialog cannot drop
// another's pointer. The operator is released explicitly while the graphs still exist: by member
// order ListaDeGraficos, declared after it, would be destroyed first.
TFRegresionNoParametrica::~TFRegresionNoParametrica() {
  if (FRegresionNoParametrica == this) FRegresionNoParametrica = nullptr;
  Metodo.reset();
}

void TFRegresionNoParametrica::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  // Capturing this is sound because the dialog owns the operator and so outlives the callback.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "suavizados";
  m.GraphicMethod = false;
  // Only the ordering variable may be left out.
  m.OpcionesSelector = TopcionesSelector{TOpSel::Zoptativas};
  m.MethodTitle = TextoDe(Texto::CmdSuavizadosYAjustes);
  m.MethodNickName = "Suavizados";
  m.SetYlabel(std::string(TextoDe(Texto::VariablesDependientes)));
  m.SetZlabel(std::string(TextoDe(Texto::SuavRegresora)));
}

void TFRegresionNoParametrica::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

// These values depend on the operator's cases and variables, so they are set at show time.
// Whatever edF held is replaced by the proposed span.
void TFRegresionNoParametrica::FormShow() {
  edF->setText(QString::fromStdString(FraccionPropuesta(Metodo->RegistrosDe.Count())));
  cbParticionesenelMismoGraficco->setVisible(cbGenerarGrafico->isChecked() &&
                                             Metodo->ListaZ.Count() > 0);
}

void TFRegresionNoParametrica::cbGenerarGraficoClick() {
  const bool grafico = cbGenerarGrafico->isChecked();
  // Sharing one graph is offered only with an ordering variable. Hiding the box leaves its check
  // mark as it was.
  cbParticionesenelMismoGraficco->setVisible(grafico && Metodo->ListaZ.Count() > 0);
  cbIncluirSerieOriginal->setVisible(grafico);
}

// Everything except Label1 and the radio group is hidden first, so each case only has to show what
// it needs, whichever method came before.
void TFRegresionNoParametrica::rgSuavizadosClick() {
  edF->setVisible(false);
  edF2->setVisible(false);
  seLag->setVisible(false);
  Label2->setVisible(false);
  // The index is compared with the st constants, so the captions given to the group in the
  // constructor must keep the order of those constants.
  switch (rgSuavizados->ItemIndex()) {
    case stMediaMovil:
    case stMediaMovilNoCentrada:
    case stMedianaMovil:
    case stMedianaMovilNoCentrada:
      Label1->setText(QTexto(Texto::SuavPeriodo));
      // Setting the range lifts a degree of 0 left by the polynomial to 1. Other values carry
      // over: degree 3 becomes period 3.
      seLag->setRange(1, kPeriodoMaximo);
      seLag->setSingleStep(2);
      seLag->setVisible(true);
      break;
    case stExponencial:
    case stDobleExponencial:
      Label1->setText(QTexto(Texto::SuavAlfa));
      // Overwrites the span or factor of the previous method, including an alpha typed before
      // switching between the two exponentials.
      edF->setText(Real(0.5));
      edF->setVisible(true);
      break;
    case stHolt:
      Label1->setText(QTexto(Texto::SuavAlfa));
      Label2->setText(QTexto(Texto::SuavGama));
      Label2->setVisible(true);
      edF->setText(Real(0.5));
      edF2->setText(Real(0.5));
      edF->setVisible(true);
      edF2->setVisible(true);
      break;
    case stRegLocPonderada:
      Label1->setText(QTexto(Texto::SuavFraccion));
      edF->setText(QString::fromStdString(FraccionPropuesta(Metodo->RegistrosDe.Count())));
      edF->setVisible(true);
      break;
    case stPolinomio:
      Label1->setText(QTexto(Texto::SuavGrado));
      // The narrower range first cuts a period of 7 to 5; the degree then starts at 1 in any case.
      seLag->setRange(0, kGradoMaximo);
      seLag->setSingleStep(1);
      seLag->setValue(1);
      seLag->setVisible(true);
      break;
    default:
      break;
  }
}

bool TFRegresionNoParametrica::GenerarGrafico() const { return cbGenerarGrafico->isChecked(); }

// Hidden controls are read as well, so periodo is filled even for an exponential method and metodo
// decides which fields count. The text of edF goes through FraccionValidada for every method,
// while edF2 is passed on as typed.
TOpcionesSuavizado TFRegresionNoParametrica::Opciones() const {
  return {.metodo = rgSuavizados->ItemIndex(),
          .periodo = seLag->value(),
          .parametro = FraccionValidada(Utf8DesdeQ(edF->text())),
          .gama = Utf8DesdeQ(edF2->text()),
          .sobreescribir = cbsobreescribir->isChecked(),
          .generarGrafico = cbGenerarGrafico->isChecked(),
          .particionesEnElMismoGrafico = cbParticionesenelMismoGraficco->isChecked(),
          .incluirSerieOriginal = cbIncluirSerieOriginal->isChecked()};
}

void TFRegresionNoParametrica::MetodoAlgoritmo(TOperGen& operador) {
  // AlgoritmoEjecutado limits the question to one per operator run. A cancel leaves Estado at 1,
  // and later partitions then return without computing.
  if (!operador.AlgoritmoEjecutado) {
    operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
    operador.AlgoritmoEjecutado = true;
  }
  if (operador.Estado != 0) return;
  const TOpcionesSuavizado opciones = Opciones();
  // Shows the value really used, which the next partition reads back from the field.
  edF->setText(Real(opciones.parametro));
  SuavizadosYAjustes(operador, opciones, ListaDeGraficos, Graficos.get(), ColumnasNuevas);
}

}  // namespace corvana
