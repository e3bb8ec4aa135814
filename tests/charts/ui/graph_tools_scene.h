// The scene of the graph tools window's tests: the program's collection emptied and restored,
// the preferences and the shift state kept, the real graph window, and the tools window made
// at a chosen resolution beside it, shown in normal state.
#pragma once

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <memory>
#include <string>
#include <vector>

#include "charts/graph_collection.h"
#include "charts/graph_file_codec.h"
#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "charts/ui/graph_tools_window.h"
#include "charts/ui/graph_window.h"
#include "core/services/globals.h"
#include "core/services/preferences.h"
#include "core/ui/qt_color.h"
#include "tests/charts/test_points.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"

namespace corvana::prueba {

constexpr TColor kRojo = 0x0000FF;
constexpr TColor kAzul = 0xFF0000;

using ColeccionVacia = prueba::ColeccionDeGraficosVacia;

struct EstadoGuardado {
  EstadoGuardado() : preferenciasAntes(preferencias) { MyShift = 0; }
  ~EstadoGuardado() {
    preferencias = preferenciasAntes;
    MyShift = 0;
    TGraphToolsForm::leerPuntosPorPulgada = {};
  }
  std::vector<std::string> preferenciasAntes;
};

// A scatter series of points (i + 1, 2(i + 1)) named and coloured as given.
inline void AgregarSerie(TGrafico& g, const std::string& nombre, TColor color, int puntos = 3,
                         bool visible = true) {
  auto serie = CrearSerieGrafica(stScatterPlot, &g);
  serie->SetEtiqueta(nombre);
  serie->Fbrush.Color = color;
  for (int i = 0; i < puntos; ++i) Punto<TScatterplotItem>(*serie, i + 1, 2 * (i + 1));
  serie->Update();
  serie->FVisible = visible;
  g.AddSerie(std::move(serie));
}

// A graph titled as given with one series per name, added to the collection.
inline TGrafico* AgregarGrafico(const std::string& titulo, const std::vector<std::string>& series,
                                TColor color = kRojo) {
  auto g = std::make_unique<TGrafico>();
  g->Titulo->SetText(titulo);
  for (const std::string& nombre : series) AgregarSerie(*g, nombre, color);
  return Graficos->AddGrafico(std::move(g));
}

// The graph's record as the graph file writes it.
inline std::string Registro(TGrafico& g) {
  TEscritorGrafico escritor;
  g.guardar(escritor);
  return escritor.Contenido();
}

// The number of pixels of the colour in the picture.
inline int PixelesDeColor(const QImage& imagen, TColor color) {
  const QRgb buscado = QColorDe(color).rgb();
  const QImage i = imagen.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) n += (i.pixel(x, y) & 0xFFFFFF) == (buscado & 0xFFFFFF);
  return n;
}

inline std::vector<std::string> Nombres(const QListWidget& lista) {
  std::vector<std::string> nombres;
  for (int i = 0; i < lista.count(); ++i) nombres.push_back(lista.item(i)->text().toStdString());
  return nombres;
}

inline std::vector<int> Seleccionadas(const QListWidget& lista) {
  std::vector<int> filas;
  for (int i = 0; i < lista.count(); ++i)
    if (lista.item(i)->isSelected()) filas.push_back(i);
  return filas;
}

// The graph window and the tools window over an empty collection; the tools window reads the
// resolution given.
struct EscenaDeHerramientas {
  explicit EscenaDeHerramientas(double puntosPorPulgada = 96) {
    TGraphToolsForm::leerPuntosPorPulgada = [puntosPorPulgada] { return puntosPorPulgada; };
    grafica = std::make_unique<TGraphForm>();
    grafica->leerPuntosPorPulgada = [] { return 96.0; };
    grafica->leerTeclas = [] { return Qt::KeyboardModifiers(); };
    grafica->leerBotones = [] { return Qt::MouseButtons(); };
    herramientas = std::make_unique<TGraphToolsForm>();
  }
  // Shows both windows, the tools window in normal state.
  void Mostrar() {
    grafica->show();
    herramientas->AlFrente();
    QVERIFY(QTest::qWaitForWindowExposed(herramientas.get()));
    herramientas->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(herramientas.get()));
  }
  // Adds a graph and selects its tab, which refills the tools window.
  TGrafico* Llenar(const std::vector<std::string>& series, TColor color = kRojo) {
    TGrafico* g = AgregarGrafico("Rendimiento", series, color);
    const int ultima = grafica->TabSet->count() - 1;
    if (grafica->TabSet->currentIndex() != ultima)
      grafica->TabSet->setCurrentIndex(ultima);
    else
      grafica->TabSetClick();
    return g;
  }
  UiDePrueba ui;
  EstadoGuardado estado;
  ColeccionVacia coleccion;
  std::unique_ptr<TGraphForm> grafica;
  std::unique_ptr<TGraphToolsForm> herramientas;
};

}  // namespace corvana::prueba
