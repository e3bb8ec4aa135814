// Hides a graph's X axis and first Y axis with their labels and titles, whose places depend
// on the fonts at hand, so that a test reads back only what its series drew.
#pragma once

#include "charts/axis.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"

namespace corvana::prueba {

inline void SinEjes(TGrafico& grafico) {
  for (TEje* eje : {static_cast<TEje*>(grafico.coordenadas->EjeX.get()),
                    static_cast<TEje*>(&grafico.coordenadas->PrimerEjeY())}) {
    eje->SetVisible(false);
    eje->LaEscala->SetVisible(false);
    eje->etiqueta->SetVisible(false);
  }
}

}  // namespace corvana::prueba
