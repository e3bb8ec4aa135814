/*
 * Computes powers and sample sizes on four independent pages and shows each result beside its
 * inputs. Sliders, spin boxes and some edits trigger a page's computation through signals; the
 * remaining edits do it through eventFilter, on Enter or on losing the focus. Each computation
 * reads its inputs from the widgets, calls a statistical function and writes the results back, so
 * the widgets are the whole state. The power page can also append results to a hidden text box,
 * which is emptied on showing and copied to the clipboard on closing.
 */
#include "stats/inference/ui/sample_size_dialog.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/errors.h"
#include "core/platform/system_clipboard.h"
#include "core/services/globals.h"
#include "core/services/help_documents.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui_services.h"
#include "stats/inference/sample_size.h"
#include "texts/inference.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Indexed by the current tab, so the order must follow the Pagina values and the addTab calls.
constexpr const char* TemasDeAyuda[] = {"TamanioDMS", "Tamanio", "Tamaniop", "Tamaniodp"};

QString Fijo(double x, int decimales = 5) {
  return QDesdeUtf8(RtlFormat::EscribirFijo(x, decimales, currentdecimalseparator));
}

// Written with the current separator on each call, so with a decimal comma the text is 0,05 and
// can be read back with that same separator.
QString TextoDeAlfaInicial() {
  return QDesdeUtf8(RtlFormat::EscribirGeneral(0.05, currentdecimalseparator));
}

// The value of an edit; ErrorDeConversion when it holds no number.
double Valor(const QLineEdit& caja) { return StrToFloat(Utf8DesdeQ(caja.text())); }

// Whether the text is a number greater than 0.
bool PositivoEn(const QString& texto) {
  // Same two steps as in ComprobarAlPulsarEnter, so both read a typed text alike. A text that
  // gives no number yields false, not an error.
  const std::string t = convertirnumeromalescrito(Utf8DesdeQ(texto));
  const auto v = RtlFormat::TextoAReal(t, currentdecimalseparator);
  return v && *v > 0;
}

QLineEdit* Edit(QWidget* padre, const char* nombre, const QString& texto = {},
                bool soloLectura = false) {
  auto* e = new QLineEdit(texto, padre);
  e->setObjectName(QLatin1String(nombre));
  e->setReadOnly(soloLectura);
  return e;
}

// The range goes before the value because QSpinBox clamps a value to the range in force. The pages
// connect their signals after creating the boxes, so the starting value triggers no computation.
QSpinBox* Spin(QWidget* padre, const char* nombre, int minimo, int maximo, int valor) {
  auto* s = new QSpinBox(padre);
  s->setObjectName(QLatin1String(nombre));
  s->setRange(minimo, maximo);
  s->setValue(valor);
  return s;
}

// Works in whole percent. The callers divide by 100, so a proportion runs from 0.01 to 0.99 and
// never reaches 0 or 1.
QSlider* Barra(QWidget* padre, const char* nombre, int valor) {
  auto* b = new QSlider(Qt::Horizontal, padre);
  b->setObjectName(QLatin1String(nombre));
  b->setRange(1, 99);
  b->setValue(valor);
  return b;
}

QProgressBar* Indicador(QWidget* padre, const char* nombre) {
  auto* b = new QProgressBar(padre);
  b->setObjectName(QLatin1String(nombre));
  b->setOrientation(Qt::Vertical);
  b->setRange(0, 100);
  b->setValue(0);
  b->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: yellow; }"));
  return b;
}

// Shows a whole number, or an empty edit when TamanioRedondeado gives no value, so an old size
// does not stay beside new inputs.
void MostrarTamanio(QLineEdit& caja, double n) {
  if (const std::optional<std::int64_t> r = TamanioRedondeado(n))
    caja.setText(QString::number(*r));
  else
    caja.clear();
}

// Scales a power to the 0 to 100 of the progress bars: 0.8 gives 80. In the default rounding mode
// ties go to the even number, so 0.125 gives 12.
int Porcentaje(double potencia) { return static_cast<int>(std::nearbyint(potencia * 100)); }

// Runs a computation; a value that is no number stops it with the conversion error and
// leaves what is shown as it was.
template <class F>
void Leyendo(F calculo) {
  // Other exception types pass through. Keeping the shown results intact depends on the
  // computation reading its edits before it writes to a widget.
  try {
    calculo();
  } catch (const ErrorDeConversion& e) {
    Ui().Error(e.what());
  }
}

}  // namespace

TFTamanioMuestralDMSDialog::TFTamanioMuestralDMSDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FTamanioMuestralDMSDialog"));
  setWindowTitle(QTexto(Texto::TamCaption));
  setModal(true);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The tabs must be added in the order of the Pagina values, because the tab index is what
  // CalcularPagina receives.
  PageControl1->addTab(CrearPaginaDMS(), QTexto(Texto::TamPaginaDMS));
  PageControl1->addTab(CrearPaginaMedia(), QTexto(Texto::TamPaginaMedia));
  PageControl1->addTab(CrearPaginaProporcion(), QTexto(Texto::TamPaginaProporcion));
  PageControl1->addTab(CrearPaginaDifProp(), QTexto(Texto::TamPaginaDifProp));
  // Connected after the tabs are in place: adding the first one moves the index from -1 to 0,
  // which would already start a computation.
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int pagina) { CalcularPagina(pagina); });

  HelpBtn = new QPushButton(QTexto(Texto::Ayuda), this);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  CancelBtn = new QPushButton(QTexto(Texto::BotonCancelar), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // Otherwise QDialog could take Enter in a spin box as a press of one of these buttons and close
  // the dialog or open the help.
  for (QPushButton* b : {HelpBtn, CancelBtn}) b->setAutoDefault(false);
  connect(HelpBtn, &QPushButton::clicked, this, [this] {
    AbrirHelp(TemasDeAyuda[std::clamp(PageControl1->currentIndex(), 0, 3)]);
  });
  // reject ends in done, so cancelling also copies the log.
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(HelpBtn);
  botones->addWidget(CancelBtn);
  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  principal->addLayout(botones);

  // Must come after the pages, which create these edits. The read-only result edits are left out;
  // edTamanioDif is included because it can become an input.
  for (QLineEdit* e : {edDiferencia, edVarianza, edAlfa, edVarianzaMaxima, edAmplitud,
                       edErrorEstandar, edTamanioDif})
    e->installEventFilter(this);
  ReiniciarListado();
}

// Builds the power page. The page has no parent until addTab takes it, while its widgets belong to
// the page from the start.
QWidget* TFTamanioMuestralDMSDialog::CrearPaginaDMS() {
  auto* pagina = new QWidget;
  seTratamientos = Spin(pagina, "seTratamientos", 2, 500, 2);
  edDiferencia = Edit(pagina, "edDiferencia", QStringLiteral("1"));
  seRepeticiones = Spin(pagina, "seRepeticiones", 2, 32767, 3);
  edVarianza = Edit(pagina, "edVarianza", QStringLiteral("1"));
  edAlfa = Edit(pagina, "edAlfa", TextoDeAlfaInicial());
  edPotencia = Edit(pagina, "edPotencia", {}, true);
  pbPotencia = Indicador(pagina, "pbPotencia");
  cbGuardar = new QCheckBox(QTexto(Texto::TamGuardarPotencias), pagina);
  cbGuardar->setObjectName(QStringLiteral("cbGuardar"));
  btBorrar = new QPushButton(QStringLiteral("X"), pagina);
  btBorrar->setObjectName(QStringLiteral("btBorrar"));
  btBorrar->setToolTip(QTexto(Texto::TamHintBorrar));
  btBorrar->setAutoDefault(false);
  // Serves as storage for the log and is never put in a layout or shown; its plain text is what
  // done copies.
  listadepotencias = new QPlainTextEdit(pagina);
  listadepotencias->setObjectName(QStringLiteral("listadepotencias"));
  listadepotencias->hide();

  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::TamTratamientos), seTratamientos);
  campos->addRow(QTexto(Texto::TamDiferenciaMinima), edDiferencia);
  campos->addRow(QTexto(Texto::TamRepeticiones), seRepeticiones);
  campos->addRow(QTexto(Texto::TamVarianzaComun), edVarianza);
  campos->addRow(QTexto(Texto::TamNivel), edAlfa);
  campos->addRow(QTexto(Texto::TamPotencia), edPotencia);
  auto* registro = new QHBoxLayout;
  registro->addWidget(cbGuardar);
  registro->addWidget(btBorrar);
  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(campos);
  izquierda->addLayout(registro);
  izquierda->addStretch();
  auto* capa = new QHBoxLayout(pagina);
  capa->addLayout(izquierda);
  capa->addWidget(pbPotencia);

  connect(seTratamientos, &QSpinBox::valueChanged, this, [this] { CalcularPotencia(); });
  connect(seRepeticiones, &QSpinBox::valueChanged, this, [this] { CalcularPotencia(); });
  for (QLineEdit* e : {edVarianza, edAlfa, edDiferencia})
    connect(e, &QLineEdit::textChanged, this, [this](const QString& texto) {
      // Half-typed text is passed over quietly: on the way to 0.5, the texts 0 and 0. leave the
      // previous power in place and raise no message. An empty edit does the same.
      if (PositivoEn(texto)) CalcularPotencia();
    });
  connect(btBorrar, &QPushButton::clicked, this, &TFTamanioMuestralDMSDialog::ReiniciarListado);
  return pagina;
}

// Builds the page for a mean. Its edits have no textChanged connection: a new value counts on
// Enter or when the focus leaves, both handled in eventFilter.
QWidget* TFTamanioMuestralDMSDialog::CrearPaginaMedia() {
  auto* pagina = new QWidget;
  auto* criterio = new QGroupBox(QTexto(Texto::TamCriterio), pagina);
  criterio->setObjectName(QStringLiteral("rgCriterio"));
  rbAmplitud = new QRadioButton(QTexto(Texto::TamCriterioAmplitud), criterio);
  rbAmplitud->setObjectName(QStringLiteral("rbAmplitud"));
  rbErrorEstandar = new QRadioButton(QTexto(Texto::TamCriterioError), criterio);
  rbErrorEstandar->setObjectName(QStringLiteral("rbErrorEstandar"));
  rbAmplitud->setChecked(true);
  // The two buttons already exclude each other through their common parent; the group adds a
  // single signal for a click on either.
  auto* grupo = new QButtonGroup(criterio);
  grupo->addButton(rbAmplitud, 0);
  grupo->addButton(rbErrorEstandar, 1);
  edVarianzaMaxima = Edit(pagina, "edVarianzaMaxima", QStringLiteral("1"));
  edAmplitud = Edit(criterio, "edAmplitud", QStringLiteral("1"));
  seConfianzaMedia = Spin(criterio, "seConfianzaMedia", 10, 99, 95);
  edErrorEstandar = Edit(criterio, "edErrorEstandar", QStringLiteral("1"));
  edTamanioMedia = Edit(pagina, "edTamanioMedia", {}, true);

  auto* opciones = new QGridLayout(criterio);
  opciones->addWidget(rbAmplitud, 0, 0, 1, 2);
  opciones->addWidget(new QLabel(QTexto(Texto::TamAmplitud), criterio), 1, 0);
  opciones->addWidget(edAmplitud, 1, 1);
  opciones->addWidget(new QLabel(QTexto(Texto::TamConfianza), criterio), 2, 0);
  opciones->addWidget(seConfianzaMedia, 2, 1);
  opciones->addWidget(rbErrorEstandar, 3, 0);
  opciones->addWidget(edErrorEstandar, 3, 1);
  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::TamCotaVarianza), edVarianzaMaxima);
  campos->addRow(QTexto(Texto::TamRequerido), edTamanioMedia);
  auto* capa = new QVBoxLayout(pagina);
  capa->addWidget(criterio);
  capa->addLayout(campos);
  capa->addStretch();

  connect(grupo, &QButtonGroup::idClicked, this, [this] {
    ActualizarCriterio();
    CalcularTamanioMedia();
  });
  connect(seConfianzaMedia, &QSpinBox::valueChanged, this, [this] { CalcularTamanioMedia(); });
  // setChecked above emits no idClicked, so the enabled state has to be set once by hand.
  ActualizarCriterio();
  return pagina;
}

// Its inputs are a slider and two spin boxes, which always hold a number within range, so this
// page's computation needs no guard against conversion errors.
QWidget* TFTamanioMuestralDMSDialog::CrearPaginaProporcion() {
  auto* pagina = new QWidget;
  tbProporcion = Barra(pagina, "tbProporcion", 50);
  edProporcion = Edit(pagina, "edProporcion", {}, true);
  seConfianzaProp = Spin(pagina, "seConfianzaProp", 10, 99, 95);
  seAmplitudProp = Spin(pagina, "seAmplitudProp", 1, 99, 20);
  edAmplitudProp = Edit(pagina, "edAmplitudProp", {}, true);
  edEEProp = Edit(pagina, "edEEProp", {}, true);
  edTamanioProp = Edit(pagina, "edTamanioProp", {}, true);
  auto* campos = new QFormLayout(pagina);
  campos->addRow(tbProporcion);
  campos->addRow(QTexto(Texto::TamProporcion), edProporcion);
  campos->addRow(QTexto(Texto::TamConfianza), seConfianzaProp);
  campos->addRow(QTexto(Texto::TamAmplitudPorcentaje), seAmplitudProp);
  campos->addRow(QTexto(Texto::TamAmplitud), edAmplitudProp);
  campos->addRow(QTexto(Texto::TamEEProp), edEEProp);
  campos->addRow(QTexto(Texto::TamTamanio), edTamanioProp);
  connect(tbProporcion, &QSlider::valueChanged, this, [this] { CalcularTamanioProporcion(); });
  for (QSpinBox* s : {seConfianzaProp, seAmplitudProp})
    connect(s, &QSpinBox::valueChanged, this, [this] { CalcularTamanioProporcion(); });
  return pagina;
}

QWidget* TFTamanioMuestralDMSDialog::CrearPaginaDifProp() {
  auto* pagina = new QWidget;
  tbP1 = Barra(pagina, "tbP1", 60);
  tbP2 = Barra(pagina, "tbP2", 70);
  edP1 = Edit(pagina, "edP1", {}, true);
  edP2 = Edit(pagina, "edP2", {}, true);
  edDiferenciaProp = Edit(pagina, "edDiferenciaProp", {}, true);
  seAmplitudDif = Spin(pagina, "seAmplitudDif", 1, 99, 20);
  seConfianzaDif = Spin(pagina, "seConfianzaDif", 10, 99, 95);
  cbPotenciaNFijo = new QCheckBox(QTexto(Texto::TamPotenciaNFijo), pagina);
  cbPotenciaNFijo->setObjectName(QStringLiteral("cbPotenciaNFijo"));
  edEEDif = Edit(pagina, "edEEDif", {}, true);
  // Created writable because ActualizarTamanioFijo, called at the end, decides: it is a result
  // normally and an input when cbPotenciaNFijo is ticked.
  edTamanioDif = Edit(pagina, "edTamanioDif");
  lbPotenciaDif = new QLabel(QTexto(Texto::TamPotencia), pagina);
  lbPotenciaDif->setObjectName(QStringLiteral("lbPotenciaDif"));
  edPotenciaDif = Edit(pagina, "edPotenciaDif", {}, true);
  pbPotenciaDif = Indicador(pagina, "pbPotenciaDif");

  auto* proporciones = new QGridLayout;
  proporciones->addWidget(new QLabel(QTexto(Texto::TamProporcion), pagina), 0, 0);
  proporciones->addWidget(tbP1, 1, 0);
  proporciones->addWidget(edP1, 1, 1);
  proporciones->addWidget(tbP2, 2, 0);
  proporciones->addWidget(edP2, 2, 1);
  auto* campos = new QFormLayout;
  campos->addRow(QTexto(Texto::TamDiferencia), edDiferenciaProp);
  campos->addRow(QTexto(Texto::TamAmplitudDif), seAmplitudDif);
  campos->addRow(QTexto(Texto::TamConfianza), seConfianzaDif);
  campos->addRow(cbPotenciaNFijo);
  campos->addRow(QTexto(Texto::TamEEDif), edEEDif);
  campos->addRow(QTexto(Texto::TamTamanio), edTamanioDif);
  campos->addRow(lbPotenciaDif, edPotenciaDif);
  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(proporciones);
  izquierda->addLayout(campos);
  auto* capa = new QHBoxLayout(pagina);
  capa->addLayout(izquierda);
  capa->addWidget(pbPotenciaDif);

  for (QSlider* b : {tbP1, tbP2})
    connect(b, &QSlider::valueChanged, this, [this] { CalcularDiferenciaDeProporciones(); });
  for (QSpinBox* s : {seAmplitudDif, seConfianzaDif})
    connect(s, &QSpinBox::valueChanged, this, [this] { CalcularDiferenciaDeProporciones(); });
  // On ticking the box, the size last shown becomes the fixed size, and its power is computed at
  // once.
  connect(cbPotenciaNFijo, &QCheckBox::clicked, this, [this] {
    ActualizarTamanioFijo();
    CalcularDiferenciaDeProporciones();
  });
  ActualizarTamanioFijo();
  return pagina;
}

// Enables just the inputs that CalcularTamanioMedia reads under the chosen criterion.
void TFTamanioMuestralDMSDialog::ActualizarCriterio() {
  const bool amplitud = rbAmplitud->isChecked();
  edAmplitud->setEnabled(amplitud);
  seConfianzaMedia->setEnabled(amplitud);
  edErrorEstandar->setEnabled(!amplitud);
}

void TFTamanioMuestralDMSDialog::ActualizarTamanioFijo() {
  const bool fijo = cbPotenciaNFijo->isChecked();
  edTamanioDif->setReadOnly(!fijo);
  // Starts from the edit's own palette so that only the text colour changes: red for a size the
  // user types, blue for a computed one.
  QPalette colores = edTamanioDif->palette();
  colores.setColor(QPalette::Text, fijo ? Qt::red : Qt::blue);
  edTamanioDif->setPalette(colores);
  for (QWidget* w : {static_cast<QWidget*>(lbPotenciaDif), static_cast<QWidget*>(edPotenciaDif),
                     static_cast<QWidget*>(pbPotenciaDif)})
    w->setVisible(fijo);
}

QString TFTamanioMuestralDMSDialog::EncabezadoDelListado() {
  QStringList captions;
  // These captions must keep the order of the fields in AgregarAlListado, or the columns of the
  // copied table no longer match their headings.
  for (IdTexto t : {Texto::TamTratamientos, Texto::TamRepeticiones, Texto::TamNivel,
                  Texto::TamDiferenciaMinima, Texto::TamVarianzaComun, Texto::TamPotencia})
    captions << QTexto(t);
  return captions.join('\t');
}

void TFTamanioMuestralDMSDialog::ReiniciarListado() {
  listadepotencias->setPlainText(EncabezadoDelListado());
  // With the header alone there is nothing to erase; AgregarAlListado enables the button again.
  btBorrar->setEnabled(false);
}

void TFTamanioMuestralDMSDialog::AgregarAlListado(const QString& potencia) {
  // Level, difference and variance go in as typed, not reformatted, so a row shows exactly the
  // texts that produced its power.
  const QStringList campos{QString::number(seTratamientos->value()),
                           QString::number(seRepeticiones->value()),
                           edAlfa->text(),
                           edDiferencia->text(),
                           edVarianza->text(),
                           potencia};
  listadepotencias->appendPlainText(campos.join('\t'));
  // Each line is one block. The header counts as 1, so the first logged row makes 2 and enables
  // the button.
  btBorrar->setEnabled(listadepotencias->document()->blockCount() > 1);
}

void TFTamanioMuestralDMSDialog::CalcularPotencia() {
  Leyendo([this] {
    // The three edits are read before any widget is written, so a text that is no number leaves
    // the former power on screen.
    const double d = Valor(*edDiferencia);
    const double varianza = Valor(*edVarianza);
    const double alfa = Valor(*edAlfa);
    const std::optional<TPotenciaDMS> r =
        PotenciaDMS(seTratamientos->value(), seRepeticiones->value(), d, varianza, alfa);
    // No result for these inputs: the old power is wiped and nothing is logged.
    if (!r) {
      edPotencia->clear();
      pbPotencia->setValue(0);
      return;
    }
    edPotencia->setText(Fijo(r->potencia));
    pbPotencia->setValue(Porcentaje(r->potencia));
    // Each successful computation adds a row while the box is ticked, intermediate ones included:
    // typing 12 into an empty difference logs one row for 1 and another for 12.
    if (cbGuardar->isChecked()) AgregarAlListado(edPotencia->text());
  });
}

void TFTamanioMuestralDMSDialog::CalcularTamanioMedia() {
  Leyendo([this] {
    const double varianza = Valor(*edVarianzaMaxima);
    // Reads just the edit of the chosen criterion, so bad text in the disabled one raises no
    // error.
    const double n =
        rbAmplitud->isChecked()
            ? TamanioPorAmplitud(varianza, Valor(*edAmplitud), seConfianzaMedia->value())
            : TamanioPorErrorEstandar(varianza, Valor(*edErrorEstandar));
    MostrarTamanio(*edTamanioMedia, n);
  });
}

void TFTamanioMuestralDMSDialog::CalcularTamanioProporcion() {
  // A slider at 50 gives p = 0.5, shown with two decimals. The width reaches the function as a
  // percentage and comes back as r.W for display.
  const double p = tbProporcion->value() / 100.0;
  const TTamanioProporcion r =
      TamanioParaProporcion(p, seAmplitudProp->value(), seConfianzaProp->value());
  edProporcion->setText(Fijo(p, 2));
  edAmplitudProp->setText(Fijo(r.W));
  edEEProp->setText(Fijo(r.ee));
  MostrarTamanio(*edTamanioProp, r.n);
}

void TFTamanioMuestralDMSDialog::CalcularDiferenciaDeProporciones() {
  Leyendo([this] {
    const double p1 = tbP1->value() / 100.0;
    const double p2 = tbP2->value() / 100.0;
    const bool fijo = cbPotenciaNFijo->isChecked();
    // A size is passed only when it is fixed; otherwise the empty optional leaves it to be
    // computed. Text that is no number stops here, before any result changes.
    const std::optional<double> tecleado =
        fijo ? std::optional<double>(Valor(*edTamanioDif)) : std::nullopt;
    const TDiferenciaDeProporciones r = TamanioParaDiferencia(
        p1, p2, seAmplitudDif->value(), seConfianzaDif->value(), tecleado);
    edP1->setText(Fijo(p1, 2));
    edP2->setText(Fijo(p2, 2));
    // Shown without sign, so 60 and 70 percent give 0.10 in either order.
    edDiferenciaProp->setText(Fijo(std::fabs(p1 - p2), 2));
    edEEDif->setText(Fijo(r.ee));
    edPotenciaDif->setText(Fijo(r.potencia));
    pbPotenciaDif->setValue(Porcentaje(r.potencia));
    // A positive size is written back in rounded form, even over a typed one. Otherwise a computed
    // size is cleared, but a typed one stays so the user can correct it.
    if (r.n > 0)
      MostrarTamanio(*edTamanioDif, r.n);
    else if (!fijo)
      edTamanioDif->clear();
  });
}

void TFTamanioMuestralDMSDialog::CalcularPagina(int pagina) {
  switch (pagina) {
    case PaginaDMS:
      CalcularPotencia();
      break;
    case PaginaMedia:
      CalcularTamanioMedia();
      break;
    case PaginaProporcion:
      CalcularTamanioProporcion();
      break;
    case PaginaDifProp:
      CalcularDiferenciaDeProporciones();
      break;
    default:
      break;
  }
}

void TFTamanioMuestralDMSDialog::MostrarPagina(int pagina, bool calcular) {
  // Silences currentChanged so that the tab change itself computes nothing and `calcular` alone
  // decides. It also gives exactly one computation when the page was already in front, where no
  // signal would come.
  PageControl1->blockSignals(true);
  PageControl1->setCurrentIndex(pagina);
  PageControl1->blockSignals(false);
  if (calcular) CalcularPagina(pagina);
}

void TFTamanioMuestralDMSDialog::showEvent(QShowEvent* evento) {
  // Each showing starts a new log with logging off. The box is unticked before CalcularPagina so
  // that the opening computation adds no row.
  ReiniciarListado();
  cbGuardar->setChecked(false);
  QDialog::showEvent(evento);
  CalcularPagina(PageControl1->currentIndex());
}

void TFTamanioMuestralDMSDialog::done(int resultado) {
  // Cancel, Escape and closing the window all come through here. The copy has to be made now
  // because the next showing empties the log. With no rows logged, the header line is what gets
  // copied.
  Portapapeles().PonerTexto(Utf8DesdeQ(listadepotencias->toPlainText()));
  QDialog::done(resultado);
}

bool TFTamanioMuestralDMSDialog::ComprobarAlPulsarEnter(QLineEdit* caja) {
  const bool esAlfa = caja == edAlfa;
  // The replacement for a rejected text: 0.05 for the level, 0 for the difference and 1 for the
  // other edits.
  const QString inicial = esAlfa                 ? TextoDeAlfaInicial()
                          : caja == edDiferencia ? QStringLiteral("0")
                                                 : QStringLiteral("1");
  const std::optional<double> v = RtlFormat::TextoAReal(
      convertirnumeromalescrito(Utf8DesdeQ(caja->text())), currentdecimalseparator);
  if (!v) {
    // The message quotes the rejected text, so it is built before the edit is reset.
    Ui().Error(Formatear(Texto::TamNoEsNumero, Utf8DesdeQ(caja->text())));
    caja->setText(inicial);
    return false;
  }
  std::optional<IdTexto> fueraDeRango;
  if (esAlfa) {
    // Both ends are excluded: 0.05 passes, 0 and 1 do not. Negating the whole condition also
    // rejects a NaN, for which each comparison is false.
    if (!(*v > 0 && *v < 1)) fueraDeRango = Texto::TamNivelEntre;
  } else if (caja == edVarianza) {
    if (!(*v > 0)) fueraDeRango = Texto::TamVarianzaPositiva;
  } else if (caja != edDiferencia && !(*v > 0)) {
    // Applies to the edits of the mean page. edDiferencia is exempt, so a zero or negative
    // difference passes this check.
    fueraDeRango = Texto::TamMayorQueCero;
  }
  if (fueraDeRango) {
    // On the power page a reset to a positive value fires textChanged and so recomputes before the
    // message appears.
    caja->setText(inicial);
    Ui().Error(std::string(TextoDe(*fueraDeRango)));
    return false;
  }
  return true;
}

bool TFTamanioMuestralDMSDialog::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return QDialog::eventFilter(objeto, evento);
  // Tells which computation an edit feeds: these three the power, the others the size for a mean,
  // except edTamanioDif, which is handled apart.
  const bool dePotencia = caja == edDiferencia || caja == edVarianza || caja == edAlfa;
  if (evento->type() == QEvent::KeyPress) {
    const auto& tecla = static_cast<const QKeyEvent&>(*evento);
    if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter)
      return QDialog::eventFilter(objeto, evento);
    // Skips the checks of the other edits; if the size is fixed and holds no number, the
    // computation itself reports it.
    if (caja == edTamanioDif) {
      CalcularDiferenciaDeProporciones();
    } else if (ComprobarAlPulsarEnter(caja)) {
      if (dePotencia)
        CalcularPotencia();
      else
        CalcularTamanioMedia();
    }
    // Enter is consumed whether or not the value passed, so neither the edit nor the dialog acts
    // on it.
    return true;
  }
  // Leaving the edit, not the window: a message box taking the focus computes nothing.
  const auto* foco =
      evento->type() == QEvent::FocusOut ? static_cast<const QFocusEvent*>(evento) : nullptr;
  // edTamanioDif computes on Enter but not on leaving. The isVisible test skips the focus loss
  // that comes with hiding the dialog, and the popup reason covers the edit's context menu.
  if (foco && caja != edTamanioDif && isVisible() &&
      foco->reason() != Qt::ActiveWindowFocusReason && foco->reason() != Qt::PopupFocusReason) {
    // Unlike Enter, leaving an edit applies no range check and resets no text; a text that is no
    // number still brings up the conversion error.
    if (dePotencia)
      CalcularPotencia();
    else
      CalcularTamanioMedia();
  }
  // The focus event is passed on after computing, because the edit needs it for its own handling,
  // such as hiding the cursor.
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
