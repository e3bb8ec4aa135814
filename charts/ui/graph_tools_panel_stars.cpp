// The star panel: the grid of the stars and their closing and end marks, over every series
// of the graph.
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "charts/graph.h"
#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/star_plot_series.h"
#include "charts/ui/graph_tools_option_panels.h"
#include "charts/ui/graph_window.h"
#include "core/ui/qt_text.h"
#include "texts/shared.h"

namespace corvana {

// Builds the star controls and applies them to every star series of the graph. One handler,
// gbOpcionesStarPlotClick, serves the three controls, so a change in one writes the column count,
// the closing line and the end marks together, then recalculates the axes and asks for a repaint.
// The connections come last, so building the panel does not run it.
void TPanelesDeOpciones::CrearEstrellas() {
  gbOpcionesStarPlot = Panel("gbOpcionesStarPlot", QTexto(Texto::MenuOpciones));
  QWidget* p = gbOpcionesStarPlot;
  seColumnasdeEstrellas = new QSpinBox(p);
  seColumnasdeEstrellas->setObjectName("seColumnasdeEstrellas");
  seColumnasdeEstrellas->setRange(0, 1000);
  cbEstrellaCerrada = new QCheckBox(QTexto(Texto::EstrellasEstrellaCerrada), p);
  cbEstrellaCerrada->setObjectName("cbEstrellaCerrada");
  CbEstrellaConTerminales = new QCheckBox(QTexto(Texto::EstrellasConTerminaciones), p);
  CbEstrellaConTerminales->setObjectName("CbEstrellaConTerminales");
  auto* columnas = new QHBoxLayout;
  columnas->addWidget(new QLabel(QTexto(Texto::EstrellasColumnasDelArreglo), p));
  columnas->addWidget(seColumnasdeEstrellas);
  auto* capa = new QVBoxLayout(p);
  capa->addLayout(columnas);
  capa->addWidget(cbEstrellaCerrada);
  capa->addWidget(CbEstrellaConTerminales);
  const auto clic = [this] { gbOpcionesStarPlotClick(); };
  connect(seColumnasdeEstrellas, &QSpinBox::valueChanged, this, clic);
  connect(cbEstrellaCerrada, &QCheckBox::clicked, this, clic);
  connect(CbEstrellaConTerminales, &QCheckBox::clicked, this, clic);
}

void TPanelesDeOpciones::gbOpcionesStarPlotClick() {
  if (!G) return;
  // The limit is the number of series, not of items: with 5 series, 0 becomes 1 and 9 becomes 5.
  const int columnas = std::min(G->Count(), std::max(seColumnasdeEstrellas->value(), 1));
  {
    // The handler is connected to this spin box, and writing the corrected number would call it
    // again from within.
    const QSignalBlocker b(seColumnasdeEstrellas);
    seColumnasdeEstrellas->setValue(columnas);
  }
  const bool terminaciones = CbEstrellaConTerminales->isChecked();
  for (int k = 0; k < G->Count(); ++k) {
    auto* estrella = dynamic_cast<TStarPlotSerie*>(G->getSerie(k));
    if (!estrella) continue;
    estrella->columnasenelarreglo = columnas;
    estrella->FRellenoCuerpoVisible = terminaciones;
    estrella->FBordeCuerpoVisible = terminaciones;
    estrella->FConnector.SetVisible(cbEstrellaCerrada->isChecked());
    // The extents are those of the stars at their full size.
    const int tamanio = estrella->FSize;
    // Raised for Update alone and put back right after: with a default of 100 and a size of 40,
    // Update works with 100 and the star keeps 40.
    estrella->FSize = std::max(estrella->FDefaultSize, estrella->FSize);
    estrella->Update();
    estrella->FSize = tamanio;
  }
  // Done after the loop, when each star has updated its extents.
  G->coordenadas->ResetEjes();
  G->coordenadas->calculate();
  G->FNeedRepaint = true;
  if (GraphForm) GraphForm->TabSetClick();
}

}  // namespace corvana
