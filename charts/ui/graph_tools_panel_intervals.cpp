// The confidence-interval panel: the three spin edits the series binds, another set of
// samples, and the colouring and outline of the band.
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/interval_series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/tool_controls_qt.h"
#include "core/ui/qt_text.h"
#include "texts/charts.h"
#include "texts/shared.h"

namespace corvana {

namespace {

// Builds the confidence-interval panel and links it to the series shown. The three spin edits are
// bound to the series through adapters, so their changes are handled on the series' side, while
// the buttons are handled here. The colouring and outline buttons carry their next action in a Tag
// property, which LlenarIntervalos derives from the band of the series and each click reverses.
// CrearIntervalos must run before the other methods, which use the widgets and adapters unchecked.
int Tag(const QPushButton& b) { return b.property("Tag").toInt(); }
// Sets the tag and the caption in one step so that they cannot disagree. Tag 1 means the next
// click turns the feature on, and -1 means it turns it off.
void FijarBoton(QPushButton& b, int tag, IdTexto texto) {
  b.setProperty("Tag", tag);
  b.setText(QTexto(texto));
}

}  // namespace

void TPanelesDeOpciones::CrearIntervalos() {
  gbOpcionesIntervalos = Panel("gbOpcionesIntervalos", QTexto(Texto::MenuOpciones));
  QWidget* p = gbOpcionesIntervalos;
  auto* capa = new QGridLayout(p);
  // Adds one captioned row to the grid and returns its spin box. No range or value is set here;
  // those are left to the code that the box is bound to.
  const auto campo = [&](const char* nombre, IdTexto rotulo, int fila) {
    auto* c = new QSpinBox(p);
    c->setObjectName(QString::fromLatin1(nombre));
    capa->addWidget(new QLabel(QTexto(rotulo), p), fila, 0);
    capa->addWidget(c, fila, 1);
    return c;
  };
  seIntervalos = campo("seIntervalos", Texto::IcDidacticosIntervalos, 0);
  seInteravalosConfianza = campo("seInteravalosConfianza", Texto::TamConfianza, 1);
  seInteravalosN = campo("seInteravalosN", Texto::TamTamanio, 2);
  // The panel owns the adapters, and the series receives plain pointers to them in
  // LlenarIntervalos.
  enlaceIntervalos_ = std::make_unique<NumericoQt>(seIntervalos);
  enlaceConfianza_ = std::make_unique<NumericoQt>(seInteravalosConfianza);
  enlaceN_ = std::make_unique<NumericoQt>(seInteravalosN);
  btIntervalosOtroConjunto = new QPushButton(QTexto(Texto::PanelIntervalosOtroConjunto), p);
  btIntervalosOtroConjunto->setObjectName("btIntervalosOtroConjunto");
  btIntervalosColorear = new QPushButton(p);
  btIntervalosColorear->setObjectName("btIntervalosColorear");
  FijarBoton(*btIntervalosColorear, 1, Texto::PanelIntervalosColorear);
  // There is no series yet whose band could be coloured; LlenarIntervalos sets the state from the
  // one it is given.
  btIntervalosColorear->setEnabled(false);
  btIntervalosContornear = new QPushButton(p);
  btIntervalosContornear->setObjectName("btIntervalosContornear");
  FijarBoton(*btIntervalosContornear, 1, Texto::PanelIntervalosDibujarContornos);
  capa->addWidget(btIntervalosOtroConjunto, 3, 0, 1, 2);
  capa->addWidget(btIntervalosColorear, 4, 0);
  capa->addWidget(btIntervalosContornear, 4, 1);
  connect(btIntervalosOtroConjunto, &QPushButton::clicked, this, [this] {
    if (!G) return;
    // Rows that hold another kind of series fail the cast and are passed over.
    for (const int fila : Filas(false))
      if (auto* s = dynamic_cast<TSerieIntervalos*>(G->getSerie(fila))) s->GenerarOtroConjunto();
  });
  connect(btIntervalosColorear, &QPushButton::clicked, this,
          [this] { btIntervalosColorearClick(); });
  connect(btIntervalosContornear, &QPushButton::clicked, this,
          [this] { btIntervalosContornearClick(); });
}

// Binds the spin edits to the series and then sets both buttons from its band, so that their
// captions offer the opposite of what is drawn now. A filled band, for instance, gives the
// colouring button tag -1 and the caption for removing the colour.
void TPanelesDeOpciones::LlenarIntervalos(TSerieIntervalos& serie) {
  // The spin edits' handlers become this series' own; those of a series bound before go.
  for (NumericoQt* e : {enlaceIntervalos_.get(), enlaceConfianza_.get(), enlaceN_.get()})
    e->AlCambiar({});
  serie.SetseIntervalos(enlaceIntervalos_.get());
  serie.SetseN(enlaceN_.get());
  serie.SetseConfianza(enlaceConfianza_.get());
  const TEnvelope& banda = serie.FEnvelope;
  btIntervalosColorear->setEnabled(banda.Frelleno && banda.FVisible);
  if (banda.Frelleno)
    FijarBoton(*btIntervalosColorear, -1, Texto::PanelIntervalosDecolorar);
  else
    FijarBoton(*btIntervalosColorear, 1, Texto::PanelIntervalosColorear);
  if (banda.FVisible)
    FijarBoton(*btIntervalosContornear, -1, Texto::PanelIntervalosBorrarContornos);
  else
    FijarBoton(*btIntervalosContornear, 1, Texto::PanelIntervalosDibujarContornos);
}

void TPanelesDeOpciones::btIntervalosColorearClick() {
  if (!G) return;
  // Read before FijarBoton reverses the tag; afterwards it would give the opposite direction.
  const bool colorear = Tag(*btIntervalosColorear) == 1;
  FijarBoton(*btIntervalosColorear, colorear ? -1 : 1,
             colorear ? Texto::PanelIntervalosDecolorar : Texto::PanelIntervalosColorear);
  // No cast to TSerieIntervalos is needed, as FEnvelope is reached through TSerie; rows without a
  // series are skipped.
  for (const int fila : Filas(false))
    if (TSerie* s = G->getSerie(fila)) {
      s->FEnvelope.Setrelleno(!s->FEnvelope.Frelleno);
      s->FEnvelope.FVisible = colorear;
    }
  Redibujar();
}

void TPanelesDeOpciones::btIntervalosContornearClick() {
  if (!G) return;
  // The direction is taken from the tag before the button is switched to its next action, as in
  // btIntervalosColorearClick.
  const bool dibujar = Tag(*btIntervalosContornear) == 1;
  FijarBoton(
      *btIntervalosContornear, dibujar ? -1 : 1,
      dibujar ? Texto::PanelIntervalosBorrarContornos : Texto::PanelIntervalosDibujarContornos);
  for (const int fila : Filas(false))
    if (TSerie* s = G->getSerie(fila)) {
      s->FEnvelope.FVisible = !s->FEnvelope.FVisible;
      btIntervalosColorear->setEnabled(!btIntervalosColorear->isEnabled());
    }
  // One redraw after the loop covers all the rows changed.
  Redibujar();
}

}  // namespace corvana
