/*
 * Builds the two-page Qt dialog that gathers the settings of an ARIMA estimation and runs it
 * through an analysis operator. The operator calls MetodoAlgoritmo, which shows the form if the
 * analysis has not been accepted yet, copies the widgets into an options structure, runs the
 * estimation and writes the structure back to the widgets. The model kind is not read from the
 * radio groups at run time: rgEstacionarioClick keeps it in TipoModelo, which also picks the
 * equation picture and the seasonal controls on view. In the grids row 0 holds the headers, so row
 * j belongs to lag or case j.
 */
#include "stats/timeseries/ui/arima_estimation_dialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "core/errors.h"
#include "core/missing_value.h"
#include "core/platform/file_system.h"
#include "core/services/globals.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "core/ui_services.h"
#include "texts/timeseries.h"

namespace corvana {

namespace {

// Fixed widths of a lag grid with and without its third column, the starting values;
// ColumnasDeInicialesARIMA switches between them.
constexpr int kAnchoConIniciales = 129;
constexpr int kAnchoSinIniciales = 93;

// The picture file of each model kind, in TipoModeloSet's order.
constexpr const char* kImagenesARIMA[] = {
    "ImageARMAsincte.bmp",      "ImageARMAconcte.bmp",        "ImageARMAestalsincte.bmp",
    "ImageARMAestalconcte.bmp", "ImageARMAbiestalsincte.bmp", "ImageARMAbiestalconcte.bmp",
    "ImageARIMAsincte.bmp",     "ImageARIMAconcte.bmp",       "ImageARIMAestalsincte.bmp",
    "ImageARIMAestalconcte.bmp"};

// Returns the pointer with its own type, so that a widget can be created, named and assigned in a
// single expression.
template <class W>
W* NombradoARIMA(W* w, const char* nombre) {
  w->setObjectName(QString::fromLatin1(nombre));
  return w;
}

// The box gets its state before the callers connect its signals, so no handler runs while the
// pages are still being built.
QCheckBox* CasillaARIMA(IdTexto texto, const char* nombre, bool marcada, QWidget* padre) {
  auto* c = NombradoARIMA(new QCheckBox(QTexto(texto), padre), nombre);
  c->setChecked(marcada);
  return c;
}

// The range has to come before the value: QSpinBox clamps setValue to the current range, and its
// default range ends at 99.
QSpinBox* GiroARIMA(const char* nombre, int minimo, int maximo, int valor, QWidget* padre) {
  auto* s = NombradoARIMA(new QSpinBox(padre), nombre);
  s->setRange(minimo, maximo);
  s->setValue(valor);
  return s;
}

GrupoDeRadio* RadioARIMA(IdTexto titulo, std::initializer_list<IdTexto> items, const char* nombre,
                         QWidget* padre) {
  QStringList textos;
  for (IdTexto t : items) textos << QTexto(t);
  return NombradoARIMA(new GrupoDeRadio(QTexto(titulo), textos, 1, padre), nombre);
}

// A QTableWidget cell that was never given an item returns null, and such a cell reads as empty
// text. This is how a starting value nobody typed reaches the options.
QString CeldaDeGrillaARIMA(const QTableWidget* g, int fila, int columna) {
  const QTableWidgetItem* i = g->item(fila, columna);
  return i ? i->text() : QString();
}

// Reuses the item if the cell has one; otherwise it creates one, which the table then owns and
// deletes.
void FijarCeldaARIMA(QTableWidget* g, int fila, int columna, const QString& texto) {
  if (QTableWidgetItem* i = g->item(fila, columna))
    i->setText(texto);
  else
    g->setItem(fila, columna, new QTableWidgetItem(texto));
}

// Starts with two rows, the header row and the row of lag 1. A grid that should begin with no data
// rows must cut this back, as sgDF does.
QTableWidget* GrillaARIMA(const char* nombre, int columnas, QWidget* padre) {
  auto* g = NombradoARIMA(new QTableWidget(2, columnas, padre), nombre);
  // Row 0 holds the header cells, as the lag and case grids number their rows from 1.
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  return g;
}

// The file-name field of a file box: white and editable when ticked, silver and read-only.
void CampoDeArchivoARIMA(QLineEdit* campo, bool marcada) {
  campo->setReadOnly(!marcada);
  QPalette paleta = campo->palette();
  paleta.setColor(QPalette::Base, marcada ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
  campo->setPalette(paleta);
}

// The text leaves as UTF-8, the encoding that QDesdeUtf8 expects when DevolverOpciones puts it
// back in the field.
std::string TextoARIMA(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

// The order matters: the pages create the widgets, then the operator is set up, and last the
// handlers run by hand. seUltDatoPronChange reads Metodo, so the operator has to exist before that
// spin box can change.
TFSTEstimARIMA::TFSTEstimARIMA(QWidget* parent)
    : QDialog(parent), ResultsHeading(EncabezadosDeEstimacionARIMA()) {
  setObjectName(QStringLiteral("FSTEstimARIMA"));
  setWindowTitle(QStringLiteral("f"));
  resize(514, 356);
  PageControlEstim = NombradoARIMA(new QTabWidget(this), "PageControlEstim");
  PageControlEstim->addTab(PaginaModelo(), QTexto(Texto::ArimaPaginaModelo));
  PageControlEstim->addTab(PaginaEstimacion(), QTexto(Texto::ArimaPaginaEstimacion));

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  // accept() makes exec() return Accepted, which MetodoAlgoritmo turns into Estado 0; another way
  // of closing the dialog gives Estado 1.
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(PageControlEstim);
  raiz->addWidget(botones);

  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  TOperGen& m = *Metodo;
  // The callback holds this dialog's pointer, so the operator must not outlive the dialog; Metodo
  // owns it and the destructor releases it first.
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.HelpJump = "seriesestimacion";
  m.GraphicMethod = false;
  m.OpcionesSelector = TopcionesSelector{};
  m.MethodTitle = TextoDe(Texto::ArimaTitulo);
  m.MethodNickName = "ARIMA";
  m.SetYlabel(std::string(TextoDe(Texto::ArimaSeriesATransformar)));

  // The widgets got their first values before their signals were connected, so no handler has run
  // so far. These calls bring the grid rows, the hidden columns, TipoModelo and the equation
  // picture into step with those values.
  sePChange();
  seQChange();
  CheckBoxVinicARClick();
  CheckBoxVinicMAClick();
  seDFChange();
  for (QLineEdit* e :
       {EditNombreArchivoASCIIEstim, EditNombreArchivoASCIIPronost, EditNombreArchivoASCIIDF})
    CampoDeArchivoARIMA(e, false);
  rgEstacionarioClick();
}

// Releases the operator while the other members still exist. The child widgets go later still,
// when the Qt base class is destroyed.
TFSTEstimARIMA::~TFSTEstimARIMA() { Metodo.reset(); }

// Builds the page that defines the model. The page starts without a parent; addTab in the
// constructor gives it one, and with it the ownership of everything created here.
QWidget* TFSTEstimARIMA::PaginaModelo() {
  auto* pagina = new QWidget;
  auto* gbTipoModelo =
      NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaTipoModelo), pagina), "gbTipoModelo");
  rgEstacionario = RadioARIMA(Texto::ArimaTipoModelo, {Texto::ArimaARMA, Texto::ArimaARIMA},
                              "rgEstacionario", gbTipoModelo);
  // The surrounding gbTipoModelo already shows this title, so the inner group drops its own; the
  // same holds for rgEstacional below.
  rgEstacionario->setTitle(QString());
  rgEstacional =
      RadioARIMA(Texto::ArimaTipoModelo, {Texto::ArimaNoEstacional, Texto::ArimaEstacional},
                 "rgEstacional", gbTipoModelo);
  rgEstacional->setTitle(QString());
  auto* tipo = new QHBoxLayout(gbTipoModelo);
  tipo->addWidget(rgEstacionario);
  tipo->addWidget(rgEstacional);

  auto* GroupBox1 = NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaDetalle), pagina), "GroupBox1");
  ImageEqnARIMA = NombradoARIMA(new QLabel(GroupBox1), "ImageEqnARIMA");
  CheckBoxMu = NombradoARIMA(new QCheckBox(GroupBox1), "CheckBoxMu");
  CheckBoxMu->setChecked(true);
  CheckBoxVinicMu = CasillaARIMA(Texto::ArimaVInicial, "CheckBoxVinicMu", false, GroupBox1);
  EditVinicMu = NombradoARIMA(new QLineEdit(QStringLiteral("0"), GroupBox1), "EditVinicMu");
  CheckBoxS2 = NombradoARIMA(new QCheckBox(GroupBox1), "CheckBoxS2");
  CheckBoxVinicS2 = CasillaARIMA(Texto::ArimaVInicial, "CheckBoxVinicS2", false, GroupBox1);
  EditVinicS2 = NombradoARIMA(new QLineEdit(QStringLiteral("1"), GroupBox1), "EditVinicS2");
  rgComponenteEstalARIMA = RadioARIMA(Texto::ArimaComponenteEstacional, {Texto::ArimaPresente},
                                      "rgComponenteEstalARIMA", GroupBox1);
  seCompEstalARIMA = GiroARIMA("seCompEstalARIMA", 1, 5, 1, GroupBox1);
  rgPrimerCompEstalARMA = RadioARIMA(Texto::ArimaPrimerComponente,
                                     {Texto::ArimaAnualAusente, Texto::ArimaAnualPresente},
                                     "rgPrimerCompEstalARMA", GroupBox1);
  // Both seasonal components start as present, so choosing a seasonal ARMA first leads
  // rgEstacionarioClick to the ARMABiEstal kinds.
  rgPrimerCompEstalARMA->SetItemIndex(1);
  seDCompEstalAnualARMA = GiroARIMA("seDCompEstalAnualARMA", 1, 5, 1, GroupBox1);
  rgSegundaCompEstalARMA =
      RadioARIMA(Texto::ArimaSegundaComponente, {Texto::ArimaAusente, Texto::ArimaPresenteSegunda},
                 "rgSegundaCompEstalARMA", GroupBox1);
  rgSegundaCompEstalARMA->SetItemIndex(1);
  seD2daCompEstalARMA = GiroARIMA("seD2daCompEstalARMA", 1, 5, 1, GroupBox1);
  seP = GiroARIMA("seP", 0, 12, 1, GroupBox1);
  CheckBoxVinicAR = CasillaARIMA(Texto::ArimaVIniciales, "CheckBoxVinicAR", false, GroupBox1);
  sgRestriccionesAR = GrillaARIMA("sgRestriccionesAR", 3, GroupBox1);
  seQ = GiroARIMA("seQ", 0, 48, 0, GroupBox1);
  CheckBoxVinicMA = CasillaARIMA(Texto::ArimaVIniciales, "CheckBoxVinicMA", false, GroupBox1);
  sgRestriccionesMA = GrillaARIMA("sgRestriccionesMA", 3, GroupBox1);
  for (QTableWidget* g : {sgRestriccionesAR, sgRestriccionesMA}) {
    FijarCeldaARIMA(g, 0, 0, QTexto(Texto::ArimaColParam));
    FijarCeldaARIMA(g, 0, 1, QTexto(Texto::ArimaColJ));
    FijarCeldaARIMA(g, 0, 2, QTexto(Texto::ArimaColVInicial));
    // Lets eventFilter take the Enter, Left and Right keys before the grid handles them.
    g->installEventFilter(this);
  }

  // Row 3 serves the seasonal ARIMA kinds and row 4 the seasonal ARMA kinds. CargarEcuacion does
  // not show both together, and a Qt layout gives hidden widgets no room, so the two rows can stay
  // in the grid permanently.
  auto* detalle = new QGridLayout(GroupBox1);
  detalle->addWidget(ImageEqnARIMA, 0, 0, 1, 4);
  detalle->addWidget(CheckBoxMu, 1, 0);
  detalle->addWidget(CheckBoxVinicMu, 1, 1);
  detalle->addWidget(EditVinicMu, 1, 2);
  detalle->addWidget(CheckBoxS2, 2, 0);
  detalle->addWidget(CheckBoxVinicS2, 2, 1);
  detalle->addWidget(EditVinicS2, 2, 2);
  detalle->addWidget(rgComponenteEstalARIMA, 3, 0);
  detalle->addWidget(seCompEstalARIMA, 3, 1);
  detalle->addWidget(rgPrimerCompEstalARMA, 4, 0);
  detalle->addWidget(seDCompEstalAnualARMA, 4, 1);
  detalle->addWidget(rgSegundaCompEstalARMA, 4, 2);
  detalle->addWidget(seD2daCompEstalARMA, 4, 3);
  auto* p = new QFormLayout;
  p->addRow(QTexto(Texto::ArimaP), seP);
  p->addRow(CheckBoxVinicAR);
  p->addRow(sgRestriccionesAR);
  auto* q = new QFormLayout;
  q->addRow(QTexto(Texto::ArimaQ), seQ);
  q->addRow(CheckBoxVinicMA);
  q->addRow(sgRestriccionesMA);
  detalle->addLayout(p, 5, 0, 1, 2);
  detalle->addLayout(q, 5, 2, 1, 2);

  auto* columna = new QVBoxLayout(pagina);
  columna->addWidget(gbTipoModelo);
  columna->addWidget(GroupBox1);

  for (GrupoDeRadio* r :
       {rgEstacionario, rgEstacional, rgPrimerCompEstalARMA, rgSegundaCompEstalARMA})
    connect(r, &GrupoDeRadio::itemClicked, this, [this] { rgEstacionarioClick(); });
  // clicked comes from the user and not from setChecked, so code that ticks one of these boxes has
  // to call rgEstacionarioClick itself, as FormShow does.
  for (QCheckBox* c : {CheckBoxMu, CheckBoxS2})
    connect(c, &QCheckBox::clicked, this, [this] { rgEstacionarioClick(); });
  connect(seP, &QSpinBox::valueChanged, this, [this] { sePChange(); });
  connect(seQ, &QSpinBox::valueChanged, this, [this] { seQChange(); });
  // toggled, unlike clicked, also follows setChecked, so when FormShow unticks these boxes the
  // column of starting values hides without a further call. It is sent only if the state really
  // changes.
  connect(CheckBoxVinicAR, &QCheckBox::toggled, this, [this] { CheckBoxVinicARClick(); });
  connect(CheckBoxVinicMA, &QCheckBox::toggled, this, [this] { CheckBoxVinicMAClick(); });
  connect(CheckBoxVinicMu, &QCheckBox::toggled, EditVinicMu, &QWidget::setVisible);
  connect(CheckBoxVinicS2, &QCheckBox::toggled, EditVinicS2, &QWidget::setVisible);
  // editingFinished waits for Enter or the loss of focus. A check at each keystroke would complain
  // about the "0" typed on the way to "0.5".
  connect(EditVinicS2, &QLineEdit::editingFinished, this, [this] { EditVinicS2Change(); });
  EditVinicMu->setVisible(false);
  EditVinicS2->setVisible(false);
  return pagina;
}

// Builds the page with the numerical method, the validation statistics, the saved results, the
// graphs, the forecasts and the missing data. Widgets whose limits depend on the number of records
// get provisional ranges here, and FormShow sets the real ones.
QWidget* TFSTEstimARIMA::PaginaEstimacion() {
  auto* pagina = new QWidget;
  RadioGroupMetodoNumerico =
      RadioARIMA(Texto::ArimaMetodoNumerico,
                 {Texto::ArimaItemNelderMead, Texto::ArimaItemPowell,
                  Texto::ArimaItemFletcherReeves, Texto::ArimaItemPolakRibiere},
                 "RadioGroupMetodoNumerico", pagina);
  EditMaxIter = NombradoARIMA(new QLineEdit(QStringLiteral("1000"), pagina), "EditMaxIter");
  CheckBoxShowResulIter =
      CasillaARIMA(Texto::ArimaResultadosIteraciones, "CheckBoxShowResulIter", false, pagina);
  CheckBoxHResultEstim =
      CasillaARIMA(Texto::ArimaHojaResultados, "CheckBoxHResultEstim", true, pagina);
  EditNombreArchivoASCIIEstim = NombradoARIMA(new QLineEdit(pagina), "EditNombreArchivoASCIIEstim");
  EditNumIter = NombradoARIMA(new QLineEdit(QStringLiteral("0"), pagina), "EditNumIter");
  // This field is in no layout and stays hidden. It carries the EditNumIter text into the options
  // and receives it back after the run.
  EditNumIter->setVisible(false);
  auto* estimacion = new QFormLayout;
  estimacion->addRow(RadioGroupMetodoNumerico);
  estimacion->addRow(QTexto(Texto::ArimaMaxIter), EditMaxIter);
  estimacion->addRow(CheckBoxShowResulIter);
  estimacion->addRow(CheckBoxHResultEstim);
  estimacion->addRow(QTexto(Texto::ArimaArchivoASCIIEstim), EditNombreArchivoASCIIEstim);

  auto* GPValidacion =
      NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaValidacion), pagina), "GPValidacion");
  cbMAD = CasillaARIMA(Texto::ArimaCbMAD, "cbMAD", true, GPValidacion);
  cbRango = CasillaARIMA(Texto::ArimaCbRango, "cbRango", true, GPValidacion);
  cbKurtosis = CasillaARIMA(Texto::ArimaCbKurtosis, "cbKurtosis", true, GPValidacion);
  cbJarqueBera = CasillaARIMA(Texto::ArimaCbJarqueBera, "cbJarqueBera", true, GPValidacion);
  cbIdentifRes = CasillaARIMA(Texto::ArimaCbIdentifRes, "cbIdentifRes", true, GPValidacion);
  auto* validacion = new QVBoxLayout(GPValidacion);
  for (QCheckBox* c : {cbMAD, cbRango, cbKurtosis, cbJarqueBera, cbIdentifRes})
    validacion->addWidget(c);

  auto* gbGuardar = NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaGuardar), pagina), "gbGuardar");
  cbGuardarResiduos = CasillaARIMA(Texto::ArimaResiduos, "cbGuardarResiduos", false, gbGuardar);
  cbGuardarPredichos = CasillaARIMA(Texto::ArimaPredichos, "cbGuardarPredichos", false, gbGuardar);
  cbIRF = CasillaARIMA(Texto::ArimaImpulsoRespuestas, "cbIRF", false, gbGuardar);
  cbSobreescribir = CasillaARIMA(Texto::ArimaSobreescribir, "cbSobreescribir", true, gbGuardar);
  auto* guardar = new QVBoxLayout(gbGuardar);
  for (QCheckBox* c : {cbGuardarResiduos, cbGuardarPredichos, cbIRF, cbSobreescribir})
    guardar->addWidget(c);

  auto* gbGraficos =
      NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaGraficos), pagina), "gbGraficos");
  cbGrafRes = CasillaARIMA(Texto::ArimaResiduos, "cbGrafRes", false, gbGraficos);
  cbGradResPred = CasillaARIMA(Texto::ArimaResVsPred, "cbGradResPred", false, gbGraficos);
  cbGrafDatosPred = CasillaARIMA(Texto::ArimaDatosVsPred, "cbGrafDatosPred", false, gbGraficos);
  cbGrafIRF = CasillaARIMA(Texto::ArimaImpulsoRespuestas, "cbGrafIRF", false, gbGraficos);
  CheckBox1 = CasillaARIMA(Texto::ArimaPronosticos, "CheckBox1", false, gbGraficos);
  auto* graficos = new QVBoxLayout(gbGraficos);
  for (QCheckBox* c : {cbGrafRes, cbGradResPred, cbGrafDatosPred, cbGrafIRF, CheckBox1})
    graficos->addWidget(c);

  auto* GroupBox5 =
      NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaPronosticos), pagina), "GroupBox5");
  // Both ends of the data window are pinned, at 1 and 2, until FormShow knows how many records the
  // partition has.
  se1erDatoPron = GiroARIMA("se1erDatoPron", 1, 1, 1, GroupBox5);
  seUltDatoPron = GiroARIMA("seUltDatoPron", 2, 2, 2, GroupBox5);
  sePronost = GiroARIMA("sePronost", 0, 12, 0, GroupBox5);
  seBPConf = GiroARIMA("seBPConf", 1, 100, 95, GroupBox5);
  RadioGroup1 = RadioARIMA(Texto::ArimaCalibracion,
                           {Texto::ArimaFija, Texto::ArimaRecursiva, Texto::ArimaMovil},
                           "RadioGroup1", GroupBox5);
  CheckBoxEscribirPronost =
      CasillaARIMA(Texto::ArimaEscribirEnGrilla, "CheckBoxEscribirPronost", false, GroupBox5);
  CheckBoxHResultPronost =
      CasillaARIMA(Texto::ArimaArchivoASCII, "CheckBoxHResultPronost", false, GroupBox5);
  EditNombreArchivoASCIIPronost =
      NombradoARIMA(new QLineEdit(GroupBox5), "EditNombreArchivoASCIIPronost");
  auto* pronosticos = new QFormLayout(GroupBox5);
  pronosticos->addRow(new QLabel(QTexto(Texto::ArimaDatosAUsar), GroupBox5));
  pronosticos->addRow(QTexto(Texto::ArimaPrimero), se1erDatoPron);
  pronosticos->addRow(QTexto(Texto::ArimaUltimo), seUltDatoPron);
  pronosticos->addRow(QTexto(Texto::ArimaNroPasos), sePronost);
  pronosticos->addRow(QTexto(Texto::ArimaBandas), seBPConf);
  pronosticos->addRow(RadioGroup1);
  pronosticos->addRow(CheckBoxEscribirPronost);
  pronosticos->addRow(CheckBoxHResultPronost, EditNombreArchivoASCIIPronost);

  auto* GroupBox2 =
      NombradoARIMA(new QGroupBox(QTexto(Texto::ArimaDatosFaltantes), pagina), "GroupBox2");
  cbDatosFaltantes = CasillaARIMA(Texto::ArimaPredecir, "cbDatosFaltantes", false, GroupBox2);
  // With a maximum of 0 the count cannot be raised until FormShow sets the maximum to the number
  // of records.
  seDF = GiroARIMA("seDF", 0, 0, 0, GroupBox2);
  sgDF = GrillaARIMA("sgDF", 2, GroupBox2);
  // Leaves only the header row, so that seDFChange, which labels from the first row it adds,
  // starts at case 1.
  sgDF->setRowCount(1);
  sgDF->installEventFilter(this);
  CheckBoxEscribirDF =
      CasillaARIMA(Texto::ArimaEscribirGrilla, "CheckBoxEscribirDF", false, GroupBox2);
  CheckBoxHResultDF = CasillaARIMA(Texto::ArimaArchivoASCII, "CheckBoxHResultDF", false, GroupBox2);
  EditNombreArchivoASCIIDF = NombradoARIMA(new QLineEdit(GroupBox2), "EditNombreArchivoASCIIDF");
  auto* faltantes = new QFormLayout(GroupBox2);
  faltantes->addRow(cbDatosFaltantes, seDF);
  faltantes->addRow(sgDF);
  faltantes->addRow(CheckBoxEscribirDF);
  faltantes->addRow(CheckBoxHResultDF, EditNombreArchivoASCIIDF);

  auto* rejilla = new QGridLayout(pagina);
  rejilla->addLayout(estimacion, 0, 0);
  rejilla->addWidget(GPValidacion, 0, 1);
  rejilla->addWidget(gbGuardar, 0, 2);
  rejilla->addWidget(gbGraficos, 0, 3);
  rejilla->addWidget(GroupBox5, 1, 0, 1, 2);
  rejilla->addWidget(GroupBox2, 1, 2, 1, 2);

  for (QSpinBox* s : {seDF, sePronost, seBPConf})
    connect(s, &QSpinBox::valueChanged, this, [this] { seDFChange(); });
  // The pair is tied together: a change of the first record moves the lower limit of the last one,
  // and a change of the last one is checked against the first.
  connect(se1erDatoPron, &QSpinBox::valueChanged, this, [this] { se1erDatoPronChange(); });
  connect(seUltDatoPron, &QSpinBox::valueChanged, this, [this] { seUltDatoPronChange(); });
  const std::pair<QCheckBox*, QLineEdit*> archivos[] = {
      {CheckBoxHResultEstim, EditNombreArchivoASCIIEstim},
      {CheckBoxHResultPronost, EditNombreArchivoASCIIPronost},
      {CheckBoxHResultDF, EditNombreArchivoASCIIDF}};
  // The init-capture stores a copy of the pointer in the lambda. A reference would dangle, because
  // the archivos array ends with this method while the connection lives on.
  for (auto [casilla, campo] : archivos)
    connect(casilla, &QCheckBox::toggled, this,
            [campo = campo](bool marcada) { CampoDeArchivoARIMA(campo, marcada); });
  return pagina;
}

// The operator's entry point. The dialog opens while AlgoritmoEjecutado is false; once it has been
// accepted, further calls run directly with the widgets as they stand. A cancelled dialog returns
// with the flag still false, so the next call asks again.
void TFSTEstimARIMA::MetodoAlgoritmo(TOperGen& op) {
  if (!op.AlgoritmoEjecutado) {
    FormShow(op);
    op.Estado = exec() == QDialog::Accepted ? 0 : 1;
    if (op.Estado != 0) return;
    op.AlgoritmoEjecutado = true;
  }
  // The estimation works on this copy, not on the widgets, so whatever it changes in the options
  // shows in the form only through DevolverOpciones.
  TOpcionesEstimacionARIMA o = Opciones();
  try {
    EstimacionARIMA(op, ResultsHeading, o);
  } catch (...) {
    // A run that throws still hands its options back to the form before the exception goes on to
    // the caller.
    DevolverOpciones(o);
    throw;
  }
  DevolverOpciones(o);
}

// Prepares the form at each opening in two layers. The model settings return to their defaults
// only when the table differs from the one last seen, so repeated runs on one table keep the
// user's model. The grid labels, the lag restrictions, the count of missing data, the file fields
// and the forecast window are set anew each time.
void TFSTEstimARIMA::FormShow(TOperGen& op) {
  const int N = op.RegistrosDe.Count();
  if (op.FuenteDatos() != UltimaTablaActiva) {
    seP->setValue(1);
    CheckBoxVinicAR->setChecked(false);
    CheckBoxVinicMA->setChecked(false);
    seQ->setValue(0);
    seDF->setMaximum(N);
    seDF->setValue(0);
    CheckBoxMu->setChecked(true);
    CheckBoxVinicMu->setChecked(false);
    // Without a Y column the vector is empty, the loop does not run and the proposed mean is 0.
    const TvectorReal y = op.ListaY.Count() > 0 ? op.ColumnaY(1) : TvectorReal();
    double suma = 0;
    int validos = 0;
    for (int i = 1; i <= y.Count(); ++i)
      if (EsValido(y.Getvalue(i))) {
        suma += y.Getvalue(i);
        ++validos;
      }
    // The proposed starting mean is a whole number, averaged over the valid values alone: 1, 2,
    // missing, 4 give 7 / 3 = 2.33 and so "2". In the default rounding mode a tie goes to the even
    // neighbour, 2.5 to 2.
    const double media = validos > 0 ? std::nearbyint(suma / validos) : 0;
    EditVinicMu->setText(QString::number(static_cast<long long>(media)));
    EditVinicS2->setText(QStringLiteral("1"));
    // Not the last word on these two fields: rgEstacionarioClick below sets their visibility again
    // from the boxes, and CheckBoxVinicS2 is not reset here.
    EditVinicMu->setVisible(false);
    EditVinicS2->setVisible(false);
    seCompEstalARIMA->setValue(1);
    // Has to be set before rgEstacionarioClick, which loads the equation picture from this folder.
    DirectorioTrabajo =
        fs::ConSeparador(DefaultPath) + std::string(TextoDe(Texto::ArimaCarpetaEcuaciones));
    rgEstacionario->SetItemIndex(0);
    rgEstacional->SetItemIndex(0);
    // Needed because setChecked on CheckBoxMu sends no clicked signal; without the call TipoModelo
    // could still name the kind chosen for the previous table.
    rgEstacionarioClick();
    UltimaTablaActiva = op.FuenteDatos();
  }
  // Called even though seP and seQ are connected: setValue sends no valueChanged when the number
  // stays the same.
  sePChange();
  seQChange();
  for (QTableWidget* g : {sgRestriccionesAR, sgRestriccionesMA}) {
    FijarCeldaARIMA(g, 0, 0, QTexto(Texto::ArimaColParam));
    FijarCeldaARIMA(g, 0, 1, QTexto(Texto::ArimaColJ));
  }
  // Labels and restrictions are rewritten at each opening, so a restriction the user edited goes
  // back to "1". Column 2 is left alone and keeps the starting values, including those written
  // back by the last run.
  for (int j = 1; j <= seP->value(); ++j) {
    FijarCeldaARIMA(sgRestriccionesAR, j, 0, QDesdeUtf8(Formatear(Texto::ArmaAR, j)));
    FijarCeldaARIMA(sgRestriccionesAR, j, 1, QStringLiteral("1"));
  }
  for (int j = 1; j <= seQ->value(); ++j) {
    FijarCeldaARIMA(sgRestriccionesMA, j, 0, QDesdeUtf8(Formatear(Texto::ArmaMA, j)));
    FijarCeldaARIMA(sgRestriccionesMA, j, 1, QStringLiteral("1"));
  }
  seDFChange();
  FijarCeldaARIMA(sgDF, 0, 0, QStringLiteral(" "));
  FijarCeldaARIMA(sgDF, 0, 1, QTexto(Texto::ArimaCaso));
  seDF->setValue(0);
  sgDF->setVisible(false);
  for (QLineEdit* e :
       {EditNombreArchivoASCIIEstim, EditNombreArchivoASCIIPronost, EditNombreArchivoASCIIDF})
    CampoDeArchivoARIMA(e, false);
  // The lower bounds inside max keep the ranges valid for tiny partitions: N = 0 gives 1..1 and
  // 2..2, and the later setValue(0) is clamped to 2. With N = 120 the window starts as 1 to 120.
  se1erDatoPron->setRange(1, std::max(N, 1));
  se1erDatoPron->setValue(1);
  seUltDatoPron->setRange(2, std::max(N, 2));
  seUltDatoPron->setValue(N);
  PageControlEstim->setCurrentIndex(0);
}

// Copies the widgets into a fresh structure and changes nothing in the form. Numeric fields such
// as the mean, the variance and the iteration limit travel as the text typed, without conversion
// here.
TOpcionesEstimacionARIMA TFSTEstimARIMA::Opciones() const {
  TOpcionesEstimacionARIMA o;
  TOpcionesARMA& a = o.ajuste;
  a.p = seP->value();
  a.q = seQ->value();
  // Cleared so that the lists end up with exactly p entries. Entry j - 1 belongs to lag j, since
  // row 0 of the grid is the header.
  a.RestricAR.clear();
  a.VInicialAR.clear();
  for (int j = 1; j <= a.p; ++j) {
    a.RestricAR.push_back(CeldaDeGrillaARIMA(sgRestriccionesAR, j, 1).toStdString());
    // Read even when the column is hidden; CheckBoxVinicAR, copied below, tells whether the user
    // asked for starting values.
    a.VInicialAR.push_back(CeldaDeGrillaARIMA(sgRestriccionesAR, j, 2).toStdString());
  }
  for (int j = 1; j <= a.q; ++j) {
    a.RestricMA.push_back(CeldaDeGrillaARIMA(sgRestriccionesMA, j, 1).toStdString());
    a.VInicialMA.push_back(CeldaDeGrillaARIMA(sgRestriccionesMA, j, 2).toStdString());
  }
  a.CheckBoxVinicAR = CheckBoxVinicAR->isChecked();
  a.CheckBoxVinicMA = CheckBoxVinicMA->isChecked();
  a.CheckBoxMu = CheckBoxMu->isChecked();
  a.CheckBoxVinicMu = CheckBoxVinicMu->isChecked();
  a.EditVinicMu = TextoARIMA(EditVinicMu);
  a.CheckBoxS2 = CheckBoxS2->isChecked();
  a.CheckBoxVinicS2 = CheckBoxVinicS2->isChecked();
  a.EditVinicS2 = TextoARIMA(EditVinicS2);
  a.metodo = RadioGroupMetodoNumerico->ItemIndex();
  a.EditMaxIter = TextoARIMA(EditMaxIter);
  a.CheckBoxShowResulIter = CheckBoxShowResulIter->isChecked();
  a.EditNumIter = TextoARIMA(EditNumIter);
  // Taken from the member and not worked out from the radio groups, so it is right only if
  // rgEstacionarioClick ran after their last change.
  a.TipoModelo = TipoModelo;
  a.predecir = cbDatosFaltantes->isChecked();
  o.CheckBoxHResultEstim = CheckBoxHResultEstim->isChecked();
  o.cbMAD = cbMAD->isChecked();
  o.cbRango = cbRango->isChecked();
  o.cbKurtosis = cbKurtosis->isChecked();
  o.cbJarqueBera = cbJarqueBera->isChecked();
  o.cbIdentifRes = cbIdentifRes->isChecked();
  o.sePronost = sePronost->value();
  o.se1erDatoPron = se1erDatoPron->value();
  o.seUltDatoPron = seUltDatoPron->value();
  o.seDF = seDF->value();
  for (int i = 1; i <= o.seDF; ++i) o.sgDF.push_back(CeldaDeGrillaARIMA(sgDF, i, 1).toStdString());
  return o;
}

// The way back from Opciones, for the values a run may have altered: starting values, mean,
// variance, iteration text, the results-sheet box and the missing-data cases. Orders, restrictions
// and the model kind are not written back.
void TFSTEstimARIMA::DevolverOpciones(const TOpcionesEstimacionARIMA& o) {
  const TOpcionesARMA& a = o.ajuste;
  // Stops at the shorter of list and grid. Row 0 is the header, so a grid of 3 rows takes at most
  // 2 values, in rows 1 and 2.
  for (int j = 1; j <= static_cast<int>(a.VInicialAR.size()) && j < sgRestriccionesAR->rowCount();
       ++j)
    FijarCeldaARIMA(sgRestriccionesAR, j, 2,
                    QDesdeUtf8(a.VInicialAR[static_cast<std::size_t>(j - 1)]));
  for (int j = 1; j <= static_cast<int>(a.VInicialMA.size()) && j < sgRestriccionesMA->rowCount();
       ++j)
    FijarCeldaARIMA(sgRestriccionesMA, j, 2,
                    QDesdeUtf8(a.VInicialMA[static_cast<std::size_t>(j - 1)]));
  EditVinicMu->setText(QDesdeUtf8(a.EditVinicMu));
  EditVinicS2->setText(QDesdeUtf8(a.EditVinicS2));
  EditNumIter->setText(QDesdeUtf8(a.EditNumIter));
  CheckBoxHResultEstim->setChecked(o.CheckBoxHResultEstim);
  // The maximum is raised first, because setValue clamps: with a maximum of 5, a count of 7 would
  // become 5.
  if (seDF->maximum() < o.seDF) seDF->setMaximum(o.seDF);
  // Must come before the loop: a changed value runs seDFChange, which creates the rows the loop
  // then fills.
  seDF->setValue(o.seDF);
  for (int i = 1; i <= static_cast<int>(o.sgDF.size()) && i < sgDF->rowCount(); ++i)
    FijarCeldaARIMA(sgDF, i, 1, QDesdeUtf8(o.sgDF[static_cast<std::size_t>(i - 1)]));
}

// Derives the model kind from the radio groups and CheckBoxMu, then brings the dependent controls
// into line. The component groups matter only for a seasonal ARMA: with the first component absent
// it is an ARMAEstal kind, otherwise an ARMABiEstal kind, whatever the second group says. For
// example ARMA, seasonal, first component absent and the mean ticked give ARMAEstalconcte.
void TFSTEstimARIMA::rgEstacionarioClick() {
  const bool cte = CheckBoxMu->isChecked();
  const bool arima = rgEstacionario->ItemIndex() == 1;
  const bool estacional = rgEstacional->ItemIndex() == 1;
  using T = TipoModeloSet;
  if (!arima && !estacional)
    TipoModelo = cte ? T::ARMAconcte : T::ARMAsincte;
  else if (!arima && rgPrimerCompEstalARMA->ItemIndex() == 0)
    TipoModelo = cte ? T::ARMAEstalconcte : T::ARMAEstalsincte;
  else if (!arima)
    TipoModelo = cte ? T::ARMABiEstalconcte : T::ARMABiEstalsincte;
  else if (!estacional)
    TipoModelo = cte ? T::ARIMAconcte : T::ARIMAsincte;
  else
    TipoModelo = cte ? T::ARIMAEstalconcte : T::ARIMAEstalsincte;
  // Opciones copies the two boxes separately but not this combined value, so a change to either
  // box has to pass through here to keep it current.
  EstadoARMA().MuS2Set = MuS2SetDe(cte, CheckBoxS2->isChecked());
  CheckBoxVinicMu->setVisible(cte);
  // The starting-value field needs both boxes. Unticking the mean hides CheckBoxVinicMu without
  // clearing it, so ticking the mean again brings back the field as it was.
  EditVinicMu->setVisible(cte && CheckBoxVinicMu->isChecked());
  CheckBoxVinicS2->setVisible(CheckBoxS2->isChecked());
  EditVinicS2->setVisible(CheckBoxS2->isChecked() && CheckBoxVinicS2->isChecked());
  // Comes last because the picture and the seasonal controls depend on the TipoModelo just chosen.
  CargarEcuacion();
}

// The enum value is the index into kImagenesARIMA, so the two orders must change together: value 2
// takes the third name, ImageARMAestalsincte.bmp. Folder and name are joined with nothing between
// them, so the separator has to come from DirectorioTrabajo.
std::string TFSTEstimARIMA::ArchivoDeEcuacion() const {
  return DirectorioTrabajo + kImagenesARIMA[static_cast<int>(TipoModelo)];
}

// Besides loading the picture, decides which seasonal controls are on view, using TipoModelo alone
// for the groups.
void TFSTEstimARIMA::CargarEcuacion() {
  // A missing file shows no picture.
  ImageEqnARIMA->setPixmap(QPixmap(QDesdeUtf8(ArchivoDeEcuacion())));
  using T = TipoModeloSet;
  const bool estalARIMA = TipoModelo == T::ARIMAEstalsincte || TipoModelo == T::ARIMAEstalconcte;
  // Both seasonal ARMA families count. Setting the first component to absent changes the kind from
  // one to the other, and the group must stay visible for the user to switch it back.
  const bool estalARMA = TipoModelo == T::ARMAEstalsincte || TipoModelo == T::ARMAEstalconcte ||
                         TipoModelo == T::ARMABiEstalsincte || TipoModelo == T::ARMABiEstalconcte;
  rgComponenteEstalARIMA->setVisible(estalARIMA);
  seCompEstalARIMA->setVisible(estalARIMA);
  rgPrimerCompEstalARMA->setVisible(estalARMA);
  rgSegundaCompEstalARMA->setVisible(estalARMA);
  // The spin box needs its group on view and the item "present", index 1, selected in it.
  seDCompEstalAnualARMA->setVisible(estalARMA && rgPrimerCompEstalARMA->ItemIndex() == 1);
  seD2daCompEstalARMA->setVisible(estalARMA && rgSegundaCompEstalARMA->ItemIndex() == 1);
}

// Fits a lag grid to an order. Existing rows keep what the user typed, and added rows get their
// label and the restriction "1": going from order 2 to 4, antes is 3 and rows 3 and 4 are filled.
// Lowering the order drops the surplus rows with their contents.
void TFSTEstimARIMA::FilasDeRetardos(QTableWidget* g, int orden, IdTexto etiqueta) {
  g->setVisible(orden > 0);
  // Order 0 only hides the grid; its rows and their values stay.
  if (orden <= 0) return;
  const int antes = g->rowCount();
  g->setRowCount(orden + 1);
  for (int j = antes; j <= orden; ++j) {
    FijarCeldaARIMA(g, j, 0, QDesdeUtf8(Formatear(etiqueta, j)));
    FijarCeldaARIMA(g, j, 1, QStringLiteral("1"));
  }
}

void TFSTEstimARIMA::sePChange() {
  FilasDeRetardos(sgRestriccionesAR, seP->value(), Texto::ArmaAR);
}
void TFSTEstimARIMA::seQChange() {
  FilasDeRetardos(sgRestriccionesMA, seQ->value(), Texto::ArmaMA);
}

namespace {
// The third column is hidden rather than dropped, so that its starting values (and those the
// run writes back) survive while it is not shown.
void ColumnasDeInicialesARIMA(QTableWidget* g, bool conIniciales) {
  g->setColumnHidden(2, !conIniciales);
  FijarCeldaARIMA(g, 0, 2, QTexto(Texto::ArimaColVInicial));
  // The fixed width follows the column, so the narrower grid leaves no empty strip where the
  // hidden column was.
  g->setFixedWidth(conIniciales ? kAnchoConIniciales : kAnchoSinIniciales);
}
}  // namespace

void TFSTEstimARIMA::CheckBoxVinicARClick() {
  ColumnasDeInicialesARIMA(sgRestriccionesAR, CheckBoxVinicAR->isChecked());
}
void TFSTEstimARIMA::CheckBoxVinicMAClick() {
  ColumnasDeInicialesARIMA(sgRestriccionesMA, CheckBoxVinicMA->isChecked());
}

// Reports a variance that is zero, negative or not a number, and leaves the text as typed.
// StrToFloat signals unreadable text by throwing ErrorDeConversion, whose message goes to the same
// error display.
void TFSTEstimARIMA::EditVinicS2Change() {
  try {
    if (StrToFloat(TextoARIMA(EditVinicS2)) <= 0)
      Ui().Error(std::string(TextoDe(Texto::ArimaVarianzaNoPositiva)));
  } catch (const ErrorDeConversion& error) {
    Ui().Error(error.what());
  }
}

// Fits the missing-data grid to the count in seDF. From the header row alone, a count of 3 gives
// antes = 1 and labels rows 1 to 3 as DF1) to DF3). At 0 the grid is hidden with its rows intact,
// so cases typed earlier can reappear when the count rises again.
void TFSTEstimARIMA::seDFChange() {
  const int n = seDF->value();
  sgDF->setVisible(n > 0);
  if (n <= 0) return;
  const int antes = sgDF->rowCount();
  sgDF->setRowCount(n + 1);
  for (int i = antes; i <= n; ++i) FijarCeldaARIMA(sgDF, i, 0, QStringLiteral("DF%1)").arg(i));
}

// Keeps the last record after the first: with the first at 10 the minimum becomes 11, and QSpinBox
// lifts a smaller value up to it.
void TFSTEstimARIMA::se1erDatoPronChange() {
  seUltDatoPron->setMinimum(se1erDatoPron->value() + 1);
}

// If the last record does not lie after the first, the window is extended to the partition's final
// record. The setValue here can call this method again through valueChanged; with N past the first
// record, that second call finds nothing to do.
void TFSTEstimARIMA::seUltDatoPronChange() {
  if (seUltDatoPron->value() < se1erDatoPron->value() + 1) {
    const int N = Metodo->RegistrosDe.Count();
    seUltDatoPron->setMaximum(N);
    seUltDatoPron->setValue(N);
  }
}

// Makes the grids usable as a vertical entry list: Enter and Right go down a row, Left goes up,
// and the column stays. Returning true consumes the key; an Enter let through could reach the
// dialog and press its default button.
bool TFSTEstimARIMA::eventFilter(QObject* objeto, QEvent* evento) {
  auto* grilla = qobject_cast<QTableWidget*>(objeto);
  if (grilla && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    const int fila = grilla->currentRow();
    // currentColumn is -1 while no cell is current, and then the first column is used.
    const int columna = std::max(grilla->currentColumn(), 0);
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Right) {
      // Stays on the last row when already there: in a grid of 4 rows, row 3 gives min(4, 3) = 3.
      grilla->setCurrentCell(std::min(fila + 1, grilla->rowCount() - 1), columna);
      return true;
    }
    if (tecla == Qt::Key_Left) {
      // Stops at row 1, because row 0 holds the headers.
      grilla->setCurrentCell(std::max(fila - 1, 1), columna);
      return true;
    }
  }
  // Other keys, other events and objects that are not table widgets get the normal QDialog
  // treatment.
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace corvana
