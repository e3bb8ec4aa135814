// The quick presentation format: each use takes the next pair of text and background colours
// of a cycle of six and gives the graph large bold fonts and wide lines in the text colour.
#include <QtGui/QAction>
#include <QtWidgets/QLineEdit>
#include <iterator>

#include "charts/graph_collection.h"
#include "charts/plot_frame.h"
#include "charts/ui/graph_window.h"
#include "charts/y_axes.h"
#include "core/ui/qt_color.h"

namespace corvana {

namespace {

constexpr TColor kAmarillo = 0x00FFFF;

struct ParDeColores {
  TColor texto;
  TColor fondo;
};

constexpr ParDeColores kCiclo[] = {
    {clWhite, clNavy},    {clWhite, clBlack},   {clBlack, clWhite},
    {clBlack, kAmarillo}, {kAmarillo, clGreen}, {clWhite, clGreen},
};
constexpr int kPasos = static_cast<int>(std::size(kCiclo));

void Fuente(TFont& fuente, int puntos, TColor color) {
  fuente.SetSize(puntos);
  fuente.Color = color;
}

void FuenteDeEje(TEje& eje, TColor color) {
  Fuente(eje.Font, 12, color);
  eje.Font.Bold = true;
  Fuente(eje.etiqueta->Font, 16, color);
}

}  // namespace

void TGraphForm::FormatoRapidoClick() {
  if (!G) return;
  const int paso = (ActionFormatoRapido->data().toInt() + 1) % kPasos;
  ActionFormatoRapido->setData(paso);
  const auto [texto, fondo] = kCiclo[paso];
  TGrafico& g = *G;

  g.Leyenda->brush.Color = fondo;
  QFont fuente = MyEditComodin->font();
  fuente.setPointSize(16);
  MyEditComodin->setFont(fuente);
  QPalette colores = MyEditComodin->palette();
  colores.setColor(QPalette::Text, QColorDe(texto));
  MyEditComodin->setPalette(colores);
  // The X axis and the Y axes draw their lines with the frame's one pen.
  FuenteDeEje(*g.coordenadas->EjeX, texto);
  for (int i = 0; i < g.coordenadas->EjesY->Count(); ++i)
    FuenteDeEje(*g.coordenadas->EjesY->GetEje(i), texto);
  g.coordenadas->Pen.Width = 2;
  for (int i = 0; i < g.Count(); ++i) {
    TSerie& s = *g.getSerie(i);
    s.FError.Pen.Color = texto;
    s.FError.Pen.Width = 2;
    s.FConnector.Pen.Color = texto;
    s.FEnvelope.FPen.Color = texto;
    s.FVectores.Pen.Width = 2;
    // A tree's branches keep their own colour.
    if (s.FTipo != stTreePlot) s.FVectores.Pen.Color = texto;
    Fuente(s.FIdentificador.Font, 14, texto);
  }
  Fuente(g.Leyenda->Font, 16, texto);
  for (int i = 0; TTitulo* t = g.etiqueta(i); ++i) Fuente(t->Font, 16, texto);
  Fuente(g.Titulo->Font, 16, texto);
  Fuente(g.SubTitulo->Font, 14, texto);
  g.coordenadas->Pen.Color = texto;
  g.FColor = fondo;
  g.Show();
}

}  // namespace corvana
