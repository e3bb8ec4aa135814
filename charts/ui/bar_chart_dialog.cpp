/*
 * Runs a bar, box, dot or dot-density chart from an analysis operator that the form owns. The
 * constructor builds the controls and then the operator, PrepararComando loads the presets of a
 * kind, and the operator calls back MetodoAlgoritmo. On the first call that method adapts the
 * check boxes to the data and shows the dialog when there is something to choose; later calls go
 * straight to drawing. The controls themselves hold the choices between calls, and Opciones reads
 * them afresh for each one.
 */
#include "charts/ui/bar_chart_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/bar_chart_run.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// The compact height serves kinds 1 and 3, which hide the representation, the error measures and
// their two inputs.
constexpr int Ancho = 318;
constexpr int Alto = 272;
constexpr int AltoCompacto = 140;

// The kinds in the order of rgDiagramaTipo, with what each calling command presets.
struct Comando {
  IdTexto tipo;
  // True when the window takes the kind's name as its caption; false leaves the caption as it is.
  bool captionPropio;
  // True for the kinds that can draw an error: they get a label for the F role and start with the
  // first representation chosen.
  bool conError;
  const char* ayuda;
};
// Indexed by the kind number, so the order must match the texts given to rgDiagramaTipo in the
// constructor.
constexpr Comando kComandos[] = {
    {Texto::BarrasTipoBarras, false, true, "Graficobarras"},
    {Texto::BarrasTipoCajas, false, false, "Graficocaja"},
    {Texto::BarrasTipoPuntos, true, true, "Graficopuntos"},
    {Texto::BarrasTipoDensidad, true, false, "Graficodensidad"},
};

QStringList Textos(std::initializer_list<IdTexto> textos) {
  QStringList lista;
  for (IdTexto t : textos) lista << QTexto(t);
  return lista;
}

}  // namespace

TFBarChartDialogForm::TFBarChartDialogForm(QWidget* parent)
    : QDialog(parent),
      rgDiagramaTipo(new GrupoDeRadio(QString(),
                                      Textos({Texto::BarrasTipoBarras, Texto::BarrasTipoCajas,
                                              Texto::BarrasTipoPuntos, Texto::BarrasTipoDensidad}),
                                      1, this)),
      ComboBoxRepresentacion(new QComboBox(this)),
      rgErrores(new GrupoDeRadio(
          QTexto(Texto::BarrasMedidasDeConfianza),
          Textos({Texto::KWNinguna, Texto::BarrasErrorEstandar, Texto::BarrasDesviacionEstandar,
                  Texto::MuestreoIntervaloDeConfianza, Texto::BarrasPrediccionNormal,
                  Texto::BarrasPrediccionNoPar, Texto::BarrasMinMax, Texto::MlgConstante}),
          2, this)),
      seIntervalo(new QSpinBox(this)),
      edConstante(new QLineEdit(QStringLiteral("0"), this)),
      cbEjeXCategorico(new QCheckBox(QTexto(Texto::BarrasEjeXCategorico), this)),
      cbParEnMismoGrafico(new QCheckBox(QTexto(Texto::ParticionesEnElMismoGrafico), this)),
      Bevel1(new QFrame(this)) {
  setObjectName(QStringLiteral("FBarChartDialogForm"));
  caption_ = QTexto(Texto::BarrasCaption);
  setWindowTitle(caption_);
  setModal(true);

  // This group stays hidden: the user never picks the kind here, it only stores what
  // PrepararComando set, for FormShow and Opciones to read.
  rgDiagramaTipo->setObjectName(QStringLiteral("rgDiagramaTipo"));
  rgDiagramaTipo->hide();
  ComboBoxRepresentacion->setObjectName(QStringLiteral("ComboBoxRepresentacion"));
  LlenarRepresentacion();
  // A new list selects its first item by itself; the dialog starts with none, so that a
  // kind whose command presets nothing can run without the dialog.
  ComboBoxRepresentacion->setCurrentIndex(-1);
  // Connected after the list is filled and cleared of its choice, so those steps do not run the
  // handler while the form is still being built.
  connect(ComboBoxRepresentacion, &QComboBox::currentIndexChanged, this,
          &TFBarChartDialogForm::ComboBoxRepresentacionChange);
  rgErrores->setObjectName(QStringLiteral("rgErrores"));
  rgErrores->SetItemIndex(1);
  seIntervalo->setObjectName(QStringLiteral("seIntervalo"));
  seIntervalo->setRange(55, 99);
  seIntervalo->setValue(95);
  edConstante->setObjectName(QStringLiteral("edConstante"));
  cbEjeXCategorico->setObjectName(QStringLiteral("cbEjeXCategorico"));
  cbEjeXCategorico->setChecked(true);
  cbParEnMismoGrafico->setObjectName(QStringLiteral("cbParEnMismoGrafico"));
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameShape(QFrame::StyledPanel);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // The button pointer is null when the box has no Help button, hence the test.
  if (QPushButton* ayuda = botones->button(QDialogButtonBox::Help))
    ayuda->setObjectName(QStringLiteral("HelpBtn"));
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* medidas = new QHBoxLayout;
  medidas->addWidget(seIntervalo);
  medidas->addWidget(edConstante);
  auto* marco = new QVBoxLayout(Bevel1);
  marco->addWidget(rgDiagramaTipo);
  marco->addWidget(ComboBoxRepresentacion);
  marco->addWidget(rgErrores);
  marco->addLayout(medidas);
  marco->addWidget(cbEjeXCategorico);
  marco->addWidget(cbParEnMismoGrafico);
  marco->addStretch();
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(Bevel1);
  principal->addWidget(botones);
  resize(Ancho, Alto);

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  // The operator comes last because its setup hooks a callback that uses the controls.
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Defined here because the header only forward-declares TOperGen, and unique_ptr needs the
// complete type to delete it.
TFBarChartDialogForm::~TFBarChartDialogForm() { Metodo.reset(); }

void TFBarChartDialogForm::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  // The callback captures the form by bare pointer; this holds because the form owns the operator
  // and destroys it in its own destructor.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas, TOpSel::Foptativas};
  m.GraphicMethod = false;
  m.SetYlabel(std::string(TextoDe(Texto::VariablesAGraficar)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
  m.SetSLabel(std::string(TextoDe(Texto::BarrasTamano)));
  m.SetLLabel(std::string(TextoDe(Texto::RotuloSoloUna)));
}

// Call it before the operator runs. For example, kind 2 sets title and caption to the dots text,
// labels the F role and selects representation 0, whereas kind 1 keeps the caption, empties the F
// label and leaves the representation untouched, at -1 on a new form. MetodoAlgoritmo relies on
// that difference to decide whether the dialog is needed.
void TFBarChartDialogForm::PrepararComando(int tipo) {
  const Comando& c = kComandos[std::clamp(tipo, 0, 3)];
  rgDiagramaTipo->SetItemIndex(tipo);
  Metodo->MethodTitle = TextoDe(c.tipo);
  if (c.captionPropio) caption_ = QTexto(c.tipo);
  setWindowTitle(caption_);
  Metodo->SetFLabel(c.conError ? std::string(TextoDe(Texto::BarrasErrorOpcional)) : std::string());
  Metodo->SetHelpPDF(c.ayuda);
  if (c.conError) ComboBoxRepresentacion->setCurrentIndex(0);
}

void TFBarChartDialogForm::LlenarRepresentacion() {
  ComboBoxRepresentacion->clear();
  ComboBoxRepresentacion->addItems(
      Textos({Texto::Media, Texto::MedResMediana, Texto::FrecHintFA, Texto::FrecHintFR,
              Texto::MinimoDeIntervalos, Texto::MaximoDeIntervalos}));
}

// FormShow runs first, so that visibility and size are settled before the base class handles the
// event.
void TFBarChartDialogForm::showEvent(QShowEvent* evento) {
  FormShow();
  QDialog::showEvent(evento);
}

// Each showing puts the representation back to the first entry and the error measure to the
// second, while the level, the constant and the check boxes keep what they held.
void TFBarChartDialogForm::FormShow() {
  setWindowTitle(caption_);
  LlenarRepresentacion();
  ComboBoxRepresentacion->setCurrentIndex(0);
  rgErrores->SetItemIndex(1);
  const int tipo = rgDiagramaTipo->ItemIndex();
  if (tipo == 1 || tipo == 3) {
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxRepresentacion, rgErrores,
                                                      edConstante, seIntervalo})
      w->hide();
    setFixedSize(width(), AltoCompacto);
  } else {
    // Called directly because setCurrentIndex emits no signal when the index is already 0, as it
    // is after refilling the list.
    ComboBoxRepresentacionChange();
  }
}

void TFBarChartDialogForm::ComboBoxRepresentacionChange() {
  const bool media = ComboBoxRepresentacion->currentIndex() == 0;
  for (QWidget* w : std::initializer_list<QWidget*>{rgErrores, edConstante, seIntervalo})
    w->setVisible(media);
}

// Hidden controls are read too, so an error measure is reported even when the representation is
// not the mean. The representation is -1 if none was chosen, and the constant is passed on as
// typed, without being parsed here.
TOpcionesDiagramaDeBarras TFBarChartDialogForm::Opciones() const {
  TOpcionesDiagramaDeBarras o;
  o.tipo = rgDiagramaTipo->ItemIndex();
  o.representacion = ComboBoxRepresentacion->currentIndex();
  o.errores = rgErrores->ItemIndex();
  o.intervalo = seIntervalo->value();
  o.constante = Utf8DesdeQ(edConstante->text());
  o.ejeXCategorico = cbEjeXCategorico->isChecked();
  o.parEnMismoGrafico = cbParEnMismoGrafico->isChecked();
  return o;
}

void TFBarChartDialogForm::MetodoAlgoritmo(TOperGen& operador) {
  if (operador.AlgoritmoEjecutado) {
    operador.Estado = 0;
  } else {
    const TPreparacionDiagramaDeBarras p = PrepararDiagramaDeBarras(operador);
    cbParEnMismoGrafico->setVisible(p.mostrarParticiones);
    // The preparation can only clear the mark; otherwise the box keeps its present state.
    if (p.limpiarEjeXCategorico) cbEjeXCategorico->setChecked(false);
    // The test below asks isHidden, which reflects these setVisible calls even while the dialog is
    // closed; isVisible would be false for every child until the window is shown.
    cbEjeXCategorico->setVisible(p.mostrarEjeXCategorico);
    // Box and dot-density plots preset no representation: with no option to offer they run
    // at once with the controls as they stand.
    if (cbParEnMismoGrafico->isHidden() && cbEjeXCategorico->isHidden() &&
        ComboBoxRepresentacion->currentIndex() != 0)
      operador.Estado = 0;
    else
      operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  }
  // A cancelled dialog leaves Estado at 1 and nothing is drawn for this call.
  if (operador.Estado != 0) return;
  DiagramaDeBarras(operador, Opciones(), TagParEnMismoGrafico);
}

}  // namespace corvana
