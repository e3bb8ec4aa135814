// A graph whose X axis and first Y axis are placed by hand on a white 400 x 300 back buffer,
// as the frame layout would place them: X from (60, 250) to (360, 250), Y from (60, 250) up
// to (60, 50), both ranging 0 to 1 with 5 ticks.
#pragma once

#include <QtGui/QImage>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "charts/axis.h"
#include "charts/canvas.h"
#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "charts/plot_frame.h"
#include "core/ui/qt_color.h"

namespace corvana::prueba {

class GraficoConEjes {
 public:
  GraficoConEjes() : x(*grafico.coordenadas->EjeX), y(grafico.coordenadas->PrimerEjeY()) {
    grafico.LaImagen = QImage(400, 300, QImage::Format_ARGB32_Premultiplied);
    grafico.LaImagen.fill(Qt::white);
    Rango(x, 0, 1);
    Rango(y, 0, 1);
    Colocar(x, {60, 250}, {360, 250}, 5);
    Colocar(y, {60, 250}, {60, 50}, 5);
  }

  static void Rango(TEje& eje, double minimo, double maximo) {
    eje.SetMin(minimo);
    eje.SetMax(maximo);
  }
  // Ends and tick count; the tick interval spreads the ticks evenly between the ends.
  static void Colocar(TEje& eje, TPoint desde, TPoint hasta, int ticks) {
    eje.TheBegin = desde;
    eje.TheEnd = hasta;
    eje.FTicks = ticks;
    eje.TickInterval =
        double(std::abs(hasta.X - desde.X) + std::abs(hasta.Y - desde.Y)) / (ticks - 1);
  }
  // Makes the axis categorical with the categories and its automatic tick count.
  static void Categorico(TEje& eje, std::vector<std::string> categorias) {
    eje.LaEscala->SetTipo(tdCategoria);
    eje.FTicks = 0;
    eje.ListaCategorias = std::move(categorias);
  }
  // Draws the axis (line, ticks, labels, title) onto the back buffer.
  void Dibujar(TEje& eje) {
    TCanvas canvas(grafico.LaImagen, 1);
    eje.Show(canvas);
  }
  // The texts of the first n tick labels.
  static std::vector<std::string> Etiquetas(TEje& eje) {
    std::vector<std::string> textos;
    for (int i = 0; i < eje.GetTicks(); ++i) {
      const TTitulo* etiqueta = eje.LaEscala->LabelMarcks.getetiqueta(i);
      textos.push_back(etiqueta ? etiqueta->FText : "<none>");
    }
    return textos;
  }
  TColor En(int columna, int fila) const {
    return TColorDe(grafico.LaImagen.pixelColor(columna, fila));
  }

  TGrafico grafico;
  TEjeX& x;
  TEjeY& y;
};

}  // namespace corvana::prueba
