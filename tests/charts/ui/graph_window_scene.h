// The scene of the graph window's file, picture and printing tests: an empty collection, a
// scratch working folder and temporary folder, recorded dialogs and clipboard, and the real
// graph window shown at 96 pixels per inch.
#pragma once

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QTabBar>
#include <memory>
#include <string>

#include "charts/graph_collection.h"
#include "charts/item_kinds.h"
#include "charts/series_factory.h"
#include "charts/ui/graph_window.h"
#include "tests/charts/test_points.h"
#include "tests/support/clipboard_double.h"
#include "tests/support/empty_graph_collection.h"
#include "tests/support/recording_ui.h"
#include "tests/support/working_folder.h"

namespace corvana::prueba {

// A graph that counts its undo snapshots.
class GraficoContado final : public TGrafico {
 public:
  int instantaneas = 0;

 protected:
  void TomarInstantanea() override {
    ++instantaneas;
    TGrafico::TomarInstantanea();
  }
};

// A graph of `puntos` scatter points (i, 2i) of the kind given, titled as given, added to the
// collection.
inline GraficoContado* AgregarGrafico(const std::string& titulo, int puntos = 3,
                                      TSerieTipo tipo = stScatterPlot) {
  auto g = std::make_unique<GraficoContado>();
  g->Titulo->SetText(titulo);
  auto serie = CrearSerieGrafica(tipo, g.get());
  serie->SetEtiqueta("serie de " + titulo);
  for (int i = 0; i < puntos; ++i) Punto<TScatterplotItem>(*serie, i + 1, 2 * (i + 1));
  serie->Update();
  g->AddSerie(std::move(serie));
  return static_cast<GraficoContado*>(Graficos->AddGrafico(std::move(g)));
}

struct EscenaDeVentana {
  EscenaDeVentana() {
    w.leerPuntosPorPulgada = [] { return 96.0; };
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
  }
  // The path of a file of the scratch folder.
  std::string Archivo(const char* nombre) const {
    return carpeta.filePath(QString::fromUtf8(nombre)).toStdString();
  }
  // Shows tab i as the user would.
  void Mostrar(int i) {
    w.TabSet->setCurrentIndex(i);
    w.TabSetClick();
  }

  UiDePrueba ui;
  PortapapelesDePrueba portapapeles;
  CarpetaDeTrabajoDePrueba trabajo;
  QTemporaryDir carpeta;
  ColeccionDeGraficosVacia coleccion;
  TGraphForm w;
};

}  // namespace corvana::prueba
