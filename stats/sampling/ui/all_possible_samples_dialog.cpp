/*
 * Runs an interactive window over one partition's values at a time. The operator calls
 * MetodoAlgoritmo, which loads the valid values into Enumeracion, fills the population fields and
 * opens the form; from then on the widgets' signals drive the work until it closes. Changing the
 * size or the sampling recounts, and the button enumerates and writes a table from the options on
 * screen. Enumeracion is the shared state: the population has to be set before a recount, and a
 * successful enumeration has to come before its table is written.
 */
#include "stats/sampling/ui/all_possible_samples_dialog.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <initializer_list>
#include <vector>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/sampling/possible_samples_table.h"
#include "texts/sampling.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// A missing value becomes an empty field rather than a number.
QString Real(double x) {
  return EsValido(x) ? QDesdeUtf8(RtlFormat::EscribirGeneral(x, currentdecimalseparator))
                     : QString();
}

// A titled group of radio buttons, in `columnas` columns; the first is checked.
QButtonGroup* GrupoDeOpciones(QWidget* padre, QGroupBox* caja, std::initializer_list<IdTexto> items,
                              int columnas) {
  auto* grupo = new QButtonGroup(padre);
  auto* rejilla = new QGridLayout(caja);
  int id = 0;
  for (const IdTexto t : items) {
    auto* boton = new QRadioButton(QTexto(t), caja);
    grupo->addButton(boton, id);
    // Filled row by row: with two columns, ids 0 and 1 share row 0 and id 2 would open row 1.
    rejilla->addWidget(boton, id / columnas, id % columnas);
    ++id;
  }
  grupo->button(0)->setChecked(true);
  return grupo;
}

}  // namespace

TMuestrasPosiblesDialog::TMuestrasPosiblesDialog(QWidget* parent)
    : QDialog(parent),
      EdTamanioPoblacion(new QLineEdit(this)),
      EdMuestrasPosibles(new QLineEdit(this)),
      SpinTamanio(new QSpinBox(this)),
      lbPeriodo(new QLabel(QTexto(Texto::MpPeriodo), this)),
      EdPeriodo(new QLineEdit(this)),
      EdMedia(new QLineEdit(this)),
      EdVarianza(new QLineEdit(this)),
      lbUmbral(new QLabel(QTexto(Texto::MpValoresMayoresQue), this)),
      EdUmbral(new QLineEdit(QStringLiteral("0"), this)),
      ObtenerBtn(new QPushButton(QTexto(Texto::MpObtenerMuestras), this)),
      CancelBtn(new QPushButton(QTexto(Texto::BotonCancelar), this)) {
  setObjectName(QStringLiteral("MuestrasPosiblesDialog"));
  setWindowTitle(QTexto(Texto::CmdTodasLasMuestrasPosibles));
  setModal(true);
  EdTamanioPoblacion->setObjectName(QStringLiteral("EdTamanioPoblacion"));
  EdMuestrasPosibles->setObjectName(QStringLiteral("EdMuestrasPosibles"));
  // Disabled because Recontar fills it; the same holds for the period.
  EdMuestrasPosibles->setEnabled(false);
  SpinTamanio->setObjectName(QStringLiteral("SpinTamanio"));
  SpinTamanio->setRange(1, 1000);
  SpinTamanio->setValue(1);
  EdPeriodo->setObjectName(QStringLiteral("EdPeriodo"));
  EdPeriodo->setEnabled(false);
  EdMedia->setObjectName(QStringLiteral("EdMedia"));
  EdVarianza->setObjectName(QStringLiteral("EdVarianza"));
  EdUmbral->setObjectName(QStringLiteral("EdUmbral"));
  ObtenerBtn->setObjectName(QStringLiteral("ObtenerBtn"));
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

  auto* cajaMuestreo = new QGroupBox(this);
  cajaMuestreo->setObjectName(QStringLiteral("RGMuestreo"));
  // Id 1 is what Opciones, MostrarControles and Recontar test for systematic sampling, so the
  // order of these two texts matters.
  Muestreo = GrupoDeOpciones(this, cajaMuestreo, {Texto::MpMAS, Texto::MpSistematico}, 2);
  auto* cajaResultado = new QGroupBox(QTexto(Texto::MpSeleccioneElResultado), this);
  cajaResultado->setObjectName(QStringLiteral("RGResultado"));
  // Opciones casts the button id straight to TResultadoDeMuestra, so inserting or moving a text
  // here changes which result is computed.
  Resultado = GrupoDeOpciones(
      this, cajaResultado,
      {Texto::MpIndiceDeLosValores, Texto::MpValoresObservados, Texto::UnaMediaHintMedia,
       Texto::MpTotalEstimado, Texto::MpVarianzaMuestral, Texto::MpVarianzaMuestralCorregida,
       Texto::MuestreoProporcionDeExitos},
      1);
  Resultado->button(static_cast<int>(TResultadoDeMuestra::Media))->setChecked(true);

  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::MpTamanioDeLaPoblacion), EdTamanioPoblacion);
  campos->addRow(QTexto(Texto::MpMuestrasPosibles), EdMuestrasPosibles);
  campos->addRow(QTexto(Texto::MpTamanioMuestral), SpinTamanio);
  campos->addRow(cajaMuestreo);
  campos->addRow(lbPeriodo, EdPeriodo);
  campos->addRow(QTexto(Texto::MpMediaPoblacional), EdMedia);
  campos->addRow(QTexto(Texto::MpVarianzaPoblacional), EdVarianza);
  campos->addRow(cajaResultado);
  campos->addRow(lbUmbral, EdUmbral);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(ObtenerBtn);
  botones->addWidget(CancelBtn);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(campos);
  principal->addLayout(botones);
  MostrarControles();

  // Connected after the initial setValue, so building the form triggers no recount before a
  // population exists.
  connect(SpinTamanio, &QSpinBox::valueChanged, this, [this] { RecontarEnElFormulario(); });
  // idClicked answers to the user's clicks, not to setChecked, which is why the constructor calls
  // MostrarControles itself.
  connect(Muestreo, &QButtonGroup::idClicked, this, [this] {
    MostrarControles();
    RecontarEnElFormulario();
  });
  connect(Resultado, &QButtonGroup::idClicked, this, [this] { MostrarControles(); });
  connect(ObtenerBtn, &QPushButton::clicked, this, [this] { ObtenerMuestras(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  ConfigurarMetodo();
}

// Defined here because unique_ptr needs the full TOperGen to delete it. The operator goes first,
// while the members and widgets its callback reaches still exist.
TMuestrasPosiblesDialog::~TMuestrasPosiblesDialog() { Metodo.reset(); }

void TMuestrasPosiblesDialog::ConfigurarMetodo() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::MpTitulo);
  m.MethodNickName = "MP";
  m.SetYlabel(std::string(TextoDe(Texto::MpValoresEnLaPoblacion)));
}

TOpcionesMuestrasPosibles TMuestrasPosiblesDialog::Opciones() const {
  TOpcionesMuestrasPosibles o;
  o.tamanio = SpinTamanio->value();
  o.sistematico = Muestreo->checkedId() == 1;
  o.resultado = static_cast<TResultadoDeMuestra>(Resultado->checkedId());
  o.umbral = Utf8DesdeQ(EdUmbral->text());
  return o;
}

void TMuestrasPosiblesDialog::MostrarControles() {
  const bool sistematico = Muestreo->checkedId() == 1;
  lbPeriodo->setVisible(sistematico);
  EdPeriodo->setVisible(sistematico);
  const bool proporcion =
      Resultado->checkedId() == static_cast<int>(TResultadoDeMuestra::Proporcion);
  lbUmbral->setVisible(proporcion);
  EdUmbral->setVisible(proporcion);
}

void TMuestrasPosiblesDialog::Recontar() {
  const int k = SpinTamanio->value();
  // Divided as reals, so 10 values and size 4 show 2.5; the spin box minimum of 1 rules out a zero
  // divisor.
  EdPeriodo->setText(Real(static_cast<double>(Enumeracion.N()) / k));
  const std::string conteo = Enumeracion.TextoDelConteo(k, Muestreo->checkedId() == 1);
  EdMuestrasPosibles->setText(QDesdeUtf8(conteo));
  Enumeracion.Recontar(conteo);
}

// Qt slots must not let exceptions escape, so the conversion failure ends here; MetodoAlgoritmo
// calls Recontar directly and lets it reach its own caller.
void TMuestrasPosiblesDialog::RecontarEnElFormulario() {
  try {
    Recontar();
  } catch (const ErrorDeConversion& error) {
    Ui().Error(error.what());
  }
}

void TMuestrasPosiblesDialog::MetodoAlgoritmo(TOperGen& operador) {
  std::vector<double> y;
  const int registros = operador.RegistrosDe.Count();
  // Records count from 1 and missing values are dropped: 10 records with 2 missing make a
  // population of 8.
  for (int i = 1; i <= registros; ++i)
    if (const double v = operador.LeerDatosY(i, 1); EsValido(v)) y.push_back(v);
  Enumeracion.FijarPoblacion(std::move(y));
  EdTamanioPoblacion->setText(QString::number(Enumeracion.N()));
  EdMedia->setText(Real(Enumeracion.MediaPoblacional()));
  EdVarianza->setText(Real(Enumeracion.VarianzaPoblacional()));
  // Needs the population fixed above. If it raises, the form does not open for this partition.
  Recontar();
  exec();
  // The result of exec is ignored: the form closes by rejection even after tables were made, so
  // closing it is not taken as a cancelled run.
  operador.Estado = 0;
}

void TMuestrasPosiblesDialog::ObtenerMuestras() {
  // An empty population ends quietly, a single value with a warning; neither reaches the
  // enumeration.
  if (Enumeracion.N() == 0) return;
  if (Enumeracion.N() == 1) {
    Ui().Advertencia(std::string(TextoDe(Texto::MpPoblacionDeUnValor)));
    return;
  }
  // One snapshot serves both the enumeration and the table, so they cannot disagree.
  const TOpcionesMuestrasPosibles o = Opciones();
  try {
    Enumeracion.ObtenerMuestras(o);
  } catch (const ErrorDeConversion& error) {
    Ui().Error(error.what());
    // Leaves the form open with no table written, so the entry can be corrected.
    return;
  }
  EscribirTablaDeMuestras(Enumeracion, o);
}

}  // namespace corvana
