// The graph window of the chart benchmarks: a fresh graph collection and a window whose
// picture is 1280 x 800, laid out although hidden, with no keys or buttons held.
#pragma once

#include <QtWidgets/QLayout>

#include <memory>

#include "charts/graph_collection.h"
#include "charts/ui/graph_picture.h"
#include "charts/ui/graph_window.h"

namespace corvana::banco {

struct VentanaDeGraficos {
  VentanaDeGraficos() {
    Graficos = std::make_unique<TGraficos>();
    ventana = std::make_unique<TGraphForm>();
    ventana->leerTeclas = [] { return Qt::KeyboardModifiers(); };
    ventana->leerBotones = [] { return Qt::MouseButtons(); };
    ventana->resize(ventana->width() + 1280 - ventana->Image1->width(),
                    ventana->height() + 800 - ventana->Image1->height());
    // Hidden, the window lays out its parts only when asked.
    for (QLayout* capa : {ventana->layout(), ventana->Panel2->layout()}) {
      capa->invalidate();
      capa->activate();
    }
  }
  ~VentanaDeGraficos() {
    ventana.reset();
    Graficos.reset();
  }
  VentanaDeGraficos(const VentanaDeGraficos&) = delete;
  VentanaDeGraficos& operator=(const VentanaDeGraficos&) = delete;
  std::unique_ptr<TGraphForm> ventana;
};

}  // namespace corvana::banco
