// The symbol bodies of plotted items: the shape of each symbol in the body's frame.
#include <vector>

#include "charts/canvas.h"
#include "charts/item_body.h"
#include "charts/plotted_item.h"
#include "charts/series.h"

namespace corvana {

namespace {

// The closed outline of a symbol in the frame; shapes that come back to the centre draw as
// rays. Circles and squares are not outlines: they take the frame itself.
std::vector<TPoint> Contorno(Tsimbolo simbolo, const TRect& m) {
  const int l = m.Left, t = m.Top, r = m.Right, b = m.Bottom;
  const int cx = l + (r - l) / 2;
  const int cy = t + (b - t) / 2;
  const TPoint c{cx, cy};
  switch (simbolo) {
    case triangulo1:
      return {{l, b - 1}, {cx, t - 1}, {r, b - 1}};
    case triangulo2:
      return {{l, t}, {cx, b}, {r, t}};
    case rombo:
      return {{l, cy}, {cx, t}, {r, cy}, {cx, b}};
    case reloj1:
      return {c, {l, t}, {r, t}, c, {l, b}, {r, b}, c};
    case reloj2:
      return {c, {l, t}, {l, b}, c, {r, t}, {r, b}, c};
    case pentagono:
      return {{l, b}, {l, cy}, {cx, t}, {r, cy}, {r, b}};
    case exagono: {
      const int q = (r - l) / 4;
      return {{l + q, b}, {l, cy}, {l + q, t}, {r - q, t}, {r, cy}, {r - q, b}};
    }
    case octogon: {
      const int u = (r - l) / 3;
      const int v = (b - t) / 3;
      return {{l + u, b}, {l, b - v}, {l, t + v}, {l + u, t},
              {r - u, t}, {r, t + v}, {r, b - v}, {r - u, b}};
    }
    case estre31:
      return {c, {l, b}, c, {cx, t}, c, {r, b}};
    case estre32:
      return {c, {l, t}, c, {cx, b}, c, {r, t}};
    case estrella4:
    case estrella6:
    case estrella8: {
      std::vector<TPoint> puntos{{l, t}, {r, b}, c, {l, b}, {r, t}, c};
      if (simbolo != estrella4) puntos.insert(puntos.end(), {{l, cy}, {r, cy}, c});
      if (simbolo == estrella8) puntos.insert(puntos.end(), {{cx, t}, {cx, b}, c});
      return puntos;
    }
    case cruz:
      return {c, {l, cy}, c, {cx, t}, c, {r, cy}, c, {cx, b}};
    default:
      return {};
  }
}

}  // namespace

void TCuerpo::Show(TCanvas& canvas) const {
  const TSerie& serie = *ElItem->FTheSerie;
  canvas.Pen = ElItem->GetPen();
  canvas.Brush = ElItem->GetBrush();
  if (!serie.FBordeCuerpoVisible) {
    if (serie.FRellenoCuerpoVisible)
      canvas.Pen.Color = serie.Fbrush.Color;
    else
      canvas.Pen.Style = psClear;
  }
  if (!serie.FRellenoCuerpoVisible) canvas.Brush.Style = bsClear;
  switch (const Tsimbolo simbolo = ElItem->GetSimbolo()) {
    case circulo:
      canvas.Ellipse(marco);
      break;
    case cuadrado:
      canvas.Rectangle(marco);
      break;
    case eptagono:
      // A symbol without a shape: graph files may hold it.
      break;
    default:
      canvas.Polygon(Contorno(simbolo, marco));
      break;
  }
}

}  // namespace corvana
