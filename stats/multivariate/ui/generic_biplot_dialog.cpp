/*
 * Lets the user choose the options of a generic biplot and starts its computation. The constructor
 * builds the widgets, then the operator, and FormCreate gives the operator a callback into
 * MetodoAlgoritmo. That callback shows the dialog, and after acceptance Opciones reads the widgets
 * into the structure handed to BiplotGenerico. The text of edalfa is shared state: TrackBar1Change
 * writes it from the slider and Opciones parses it back.
 */
#include "stats/multivariate/ui/generic_biplot_dialog.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/analysis_operator.h"
#include "analysis/ui/analysis_form_qt.h"
#include "charts/graph_collection.h"
#include "core/resource_strings.h"
#include "core/services/globals.h"
#include "core/services/number_conversion.h"
#include "core/services/number_text.h"
#include "core/ui/qt_text.h"
#include "texts/multivariate.h"
#include "texts/shared.h"

namespace corvana {

TFbiPlotDialog::TFbiPlotDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FbiPlotDialog"));
  setWindowTitle(QTexto(Texto::BiplotGCaption));
  setModal(true);

  cbDatosEstandarizados = new QCheckBox(QTexto(Texto::ACPEstandarizarDatos), this);
  cbDatosEstandarizados->setObjectName(QStringLiteral("cbDatosEstandarizados"));
  cbDatosEstandarizados->setChecked(true);
  cbMST = new QCheckBox(QTexto(Texto::ACPArbol), this);
  cbMST->setObjectName(QStringLiteral("cbMST"));

  // The track bar with its end labels; edalfa stands below it, outside any layout, so that
  // it can follow the thumb.
  auto* pista = new QWidget(this);
  pista->setObjectName(QStringLiteral("PanelTrackBar"));
  TrackBar1 = new QSlider(Qt::Horizontal, pista);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  // Twenty steps make each one worth 0.05 in edalfa; the start at 10 stands for 0.5.
  TrackBar1->setRange(0, 20);
  TrackBar1->setValue(10);
  auto* columna = new QLabel(QTexto(Texto::BiplotGEspacioColumna), pista);
  columna->setObjectName(QStringLiteral("lbEspacioColumna"));
  auto* filaEspacio = new QLabel(QTexto(Texto::BiplotGEspacioFila), pista);
  filaEspacio->setObjectName(QStringLiteral("lbEspacioFila"));
  edalfa = new QLineEdit(pista);
  edalfa->setObjectName(QStringLiteral("edalfa"));
  edalfa->setReadOnly(true);
  edalfa->setAlignment(Qt::AlignCenter);
  edalfa->setFixedWidth(edalfa->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  auto* capaPista = new QGridLayout(pista);
  capaPista->addWidget(columna, 0, 0);
  capaPista->addWidget(filaEspacio, 0, 2, Qt::AlignRight);
  capaPista->addWidget(TrackBar1, 1, 0, 1, 3);
  // Row 2 holds no widget. Its height is reserved for edalfa, which TrackBar1Change places by
  // hand.
  capaPista->setRowMinimumHeight(2, edalfa->sizeHint().height());
  capaPista->setColumnStretch(1, 1);

  // Hidden, yet still read: Opciones takes escala from this text.
  Edit1 = new QLineEdit(QStringLiteral("1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setVisible(false);

  auto* lbEjes = new QLabel(QTexto(Texto::BiplotGNumeroDeEjes), this);
  seNumeroDeEjes = new QSpinBox(this);
  seNumeroDeEjes->setObjectName(QStringLiteral("seNumeroDeEjes"));
  seNumeroDeEjes->setRange(2, 2);
  lbEjes->setBuddy(seNumeroDeEjes);

  QDialogButtonBox* botones = BotonesDeAnalisis(this);
  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* capa = new QGridLayout(this);
  capa->addWidget(cbDatosEstandarizados, 0, 0, 1, 2);
  capa->addWidget(pista, 1, 0, 1, 2);
  capa->addWidget(cbMST, 2, 0, 1, 2);
  capa->addWidget(lbEjes, 3, 0);
  capa->addWidget(seNumeroDeEjes, 3, 1);
  capa->addWidget(botones, 4, 0, 1, 2);
  // The dialog cannot be resized by the user, so the text under the thumb needs moving on value
  // changes and on showing.
  capa->setSizeConstraint(QLayout::SetFixedSize);

  connect(TrackBar1, &QSlider::valueChanged, this, [this](int) { TrackBar1Change(); });

  // The operator wires the button box through the form, so the buttons exist by now.
  formulario_ = new FormularioQt(this);
  Metodo = std::make_unique<TOperGen>(formulario_);
  FormCreate();
  // Fills edalfa once by hand, because setValue(10) ran before the slider was connected.
  TrackBar1Change();
}

// The operator goes while formulario_, a child that QObject deletes later, still exists.
TFbiPlotDialog::~TFbiPlotDialog() { Metodo.reset(); }

void TFbiPlotDialog::FormCreate() {
  TOperGen& m = *Metodo;
  m.Algoritmo = [this](TOperGen& operador) { MetodoAlgoritmo(operador); };
  m.GraphicMethod = true;
  m.OpcionesSelector = TopcionesSelector{TOpSel::Xoptativas};
  m.MethodTitle = TextoDe(Texto::BiplotGTitulo);
  m.MethodNickName = TextoDe(Texto::BiplotGApodo);
  m.SetYlabel(std::string(TextoDe(Texto::Variables)));
  m.SetXlabel(std::string(TextoDe(Texto::CriteriosDeClasificacionOptativa)));
  m.SetCLabel(std::string(TextoDe(Texto::CajaColor)));
}

void TFbiPlotDialog::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  FormShow();
}

// Fits the axes to the chosen variables. With p = 5 the range is 2 to 5, with p = 1 it is 1 to 1,
// and the value starts at the lower end on each showing. The slider is then read again, since its
// geometry may differ from the one it had in the constructor.
void TFbiPlotDialog::FormShow() {
  const int p = Metodo->ListaY.Count();
  const int minimo = std::min(2, p);
  seNumeroDeEjes->setRange(minimo, std::max(minimo, p));
  seNumeroDeEjes->setValue(minimo);
  TrackBar1Change();
}

// Position 7 of 20 gives 0.35. The lower bound of 1 on the divisor keeps a slider with maximum 0
// from dividing by zero.
void TFbiPlotDialog::TrackBar1Change() {
  const int maximo = std::max(1, TrackBar1->maximum());
  edalfa->setText(QString::fromStdString(RtlFormat::EscribirGeneral(
      static_cast<double>(TrackBar1->value()) / maximo, currentdecimalseparator)));
  // The thumb's centre: the style's position of the value over the groove left after the
  // thumb's own length.
  QStyleOptionSlider opcion;
  opcion.initFrom(TrackBar1);
  opcion.orientation = Qt::Horizontal;
  const int largo = TrackBar1->style()->pixelMetric(QStyle::PM_SliderLength, &opcion, TrackBar1);
  // With a width of 220 and a thumb of 20, value 10 lies 100 pixels into the 200 of free groove;
  // half the thumb brings the centre to 110, the middle of the slider.
  const int centro =
      TrackBar1->x() + largo / 2 +
      QStyle::sliderPositionFromValue(TrackBar1->minimum(), TrackBar1->maximum(),
                                      TrackBar1->value(), TrackBar1->width() - largo);
  edalfa->move(static_cast<int>(std::lround(centro - edalfa->width() / 2.0)),
               TrackBar1->y() + TrackBar1->height());
}

// alfa comes from the displayed text, not from the slider, so TrackBar1Change must have run since
// the last move.
TOpcionesBiplotGenerico TFbiPlotDialog::Opciones() const {
  TOpcionesBiplotGenerico o;
  o.estandarizar = cbDatosEstandarizados->isChecked();
  o.alfa = StrToFloat(convertirnumeromalescrito(Utf8DesdeQ(edalfa->text())));
  o.escala = StrToFloat(convertirnumeromalescrito(Utf8DesdeQ(Edit1->text())));
  o.arbol = cbMST->isChecked();
  o.numeroEjes = seNumeroDeEjes->value();
  return o;
}

// While AlgoritmoEjecutado is false the dialog asks the user, and cancelling sets Estado to 1,
// which ends the call before any computation. Later calls skip the dialog and reuse the widgets'
// values.
void TFbiPlotDialog::MetodoAlgoritmo(TOperGen& operador) {
  if (!operador.AlgoritmoEjecutado) operador.Estado = exec() == QDialog::Accepted ? 0 : 1;
  if (operador.Estado != 0) return;
  BiplotGenerico(operador, Opciones(), Graficos.get());
}

}  // namespace corvana
