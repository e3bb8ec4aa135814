// The biplot panel (the scale factor of the biplot and the symmetric axes) and the panel of
// the series R draws (the view, the grid and the surface's rotation).
#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include "charts/biplot_series.h"
#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/r_drawn_series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "core/ui/qt_text.h"
#include "core/ui/radio_group.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Builds the biplot panel and the panel of the R series, and passes their values on. The biplot
// slider rescales the rows from Filas(false); the other controls act on series 0, which SerieR
// looks up again at each call, so they do nothing without a graph or with another kind of series.
// The angles redraw at each change, while the grid number is only stored and is drawn when
// eventFilter sees the mouse released. That filter also serves the keys of the pie list.
constexpr int kPosicionesDelBiplot = 41;
constexpr int kAnguloMinimo = -100;
constexpr int kAnguloMaximo = 100;

QSlider* Barra(QWidget* padre, const char* nombre, int minimo, int maximo) {
  auto* barra = new QSlider(Qt::Horizontal, padre);
  barra->setObjectName(QString::fromLatin1(nombre));
  barra->setRange(minimo, maximo);
  return barra;
}

// A null series needs no check of its own, because dynamic_cast passes null on.
TSerieGraficaR* SerieR() { return G ? dynamic_cast<TSerieGraficaR*>(G->getSerie(0)) : nullptr; }

}  // namespace

void TPanelesDeOpciones::CrearBiplot() {
  gbOpcionesBiplot = Panel("gbOpcionesBiplot", QTexto(Texto::MenuOpciones));
  // Both ends count, so there are 42 positions, 0 to 41. ReescalarBiplots receives the position
  // itself.
  trackbarbiplot = Barra(gbOpcionesBiplot, "trackbarbiplot", 0, kPosicionesDelBiplot);
  cbajustarescaladelgrafico =
      new QCheckBox(QTexto(Texto::PanelBiplotAjustarEscala), gbOpcionesBiplot);
  cbajustarescaladelgrafico->setObjectName("cbajustarescaladelgrafico");
  // Has no connection: its state is read when the slider moves, so ticking it changes nothing by
  // itself.
  cbajustarescaladelgrafico->setChecked(true);
  auto* capa = new QVBoxLayout(gbOpcionesBiplot);
  capa->addWidget(trackbarbiplot);
  capa->addWidget(cbajustarescaladelgrafico);
  connect(trackbarbiplot, &QSlider::valueChanged, this, [this] { trackbarbiplotChange(); });
}

void TPanelesDeOpciones::trackbarbiplotChange() {
  if (!G) return;
  ReescalarBiplots(*G, Filas(false), trackbarbiplot->value(),
                   cbajustarescaladelgrafico->isChecked());
}

void TPanelesDeOpciones::CrearGraficoR() {
  gbOpcionesContornos = Panel("gbOpcionesContornos", QTexto(Texto::MenuOpciones));
  QWidget* p = gbOpcionesContornos;
  // The positions 0, 1 and 2 go unchanged to ElegirVista, and 2 also brings up the rotation
  // sliders, so the order of the texts matters.
  rgContornoTipo =
      new GrupoDeRadio(QString(),
                       {QTexto(Texto::SerieRContornos), QTexto(Texto::PanelGraficoRImagen),
                        QTexto(Texto::SerieRSuperficie)},
                       1, p);
  rgContornoTipo->setObjectName("rgContornoTipo");
  updowngrilla = new QSpinBox(p);
  updowngrilla->setObjectName("updowngrilla");
  updowngrilla->setRange(2, 1000);
  updowngrilla->setValue(10);
  // The arrows belong to the spin box itself, so releasing the mouse on them arrives at the
  // filter; its text field is a separate widget.
  updowngrilla->installEventFilter(this);
  panelrotacion = new QWidget(p);
  panelrotacion->setObjectName("panelrotacion");
  tbTheta = Barra(panelrotacion, "tbTheta", kAnguloMinimo, kAnguloMaximo);
  TbPhi = Barra(panelrotacion, "TbPhi", kAnguloMinimo, kAnguloMaximo);
  auto* rotacion = new QVBoxLayout(panelrotacion);
  rotacion->setContentsMargins(0, 0, 0, 0);
  rotacion->addWidget(tbTheta);
  rotacion->addWidget(TbPhi);
  panelrotacion->hide();
  auto* capa = new QHBoxLayout(p);
  capa->addWidget(rgContornoTipo);
  capa->addWidget(updowngrilla);
  capa->addWidget(panelrotacion);
  connect(rgContornoTipo, &GrupoDeRadio::itemClicked, this, [this] { rgContornoTipoClick(); });
  connect(updowngrilla, &QSpinBox::valueChanged, this, [this] { updowngrillaClick(); });
  // A new angle is stored in series 0 and drawn.
  const auto angulo = [this](QSlider* barra, int TSerieGraficaR::*campo) {
    // barra and campo are captured by value because the connection outlives this call; campo, a
    // pointer to member, lets one lambda serve both theta and phi.
    connect(barra, &QSlider::valueChanged, this, [this, barra, campo] {
      if (TSerieGraficaR* r = SerieR()) {
        r->*campo = barra->value();
        Redibujar();
      }
    });
  };
  angulo(tbTheta, &TSerieGraficaR::theta);
  angulo(TbPhi, &TSerieGraficaR::phi);
}

void TPanelesDeOpciones::rgContornoTipoClick() {
  TSerieGraficaR* r = SerieR();
  if (!r) return;
  const int vista = rgContornoTipo->ItemIndex();
  panelrotacion->setVisible(vista == 2);
  r->ElegirVista(vista);
  // The number comes back from the series after the view is chosen; the blocker keeps
  // updowngrillaClick from storing it again.
  const QSignalBlocker b(updowngrilla);
  updowngrilla->setValue(r->niveles);
}

// Stores without drawing, so holding an arrow down does not redraw at every step.
void TPanelesDeOpciones::updowngrillaClick() {
  if (TSerieGraficaR* r = SerieR()) r->niveles = updowngrilla->value();
}

bool TPanelesDeOpciones::eventFilter(QObject* objeto, QEvent* evento) {
  // Keys that lbTortasKeyDown declines return false and go on to the list, without passing through
  // SeleccionarAlEntrar.
  if (objeto == lbTortas && evento->type() == QEvent::KeyPress)
    return lbTortasKeyDown(*static_cast<QKeyEvent*>(evento));
  // There is no return here: the spin box must still receive the release to stop its arrow from
  // repeating.
  if (objeto == updowngrilla && evento->type() == QEvent::MouseButtonRelease) Redibujar();
  SeleccionarAlEntrar(objeto, evento);
  return QObject::eventFilter(objeto, evento);
}

}  // namespace corvana
