// TCoordenadas: the plot frame of a graph. It owns the X axis and the Y axes and the pen
// they draw with, and keeps the margins and shifts of the picture; after the layout its
// edges (the X axis's ends, the first Y axis's ends) are the reference of every mapping
// from data to pixels.
#pragma once

#include <memory>

#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "charts/y_axes.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TGrafico;

class TCoordenadas {
 public:
  explicit TCoordenadas(TGrafico* grafico);
  ~TCoordenadas();
  TCoordenadas(const TCoordenadas&) = delete;
  TCoordenadas& operator=(const TCoordenadas&) = delete;

  // Widens the axis ranges to the visible series; limits the user fixed stay.
  void ResetEjes();
  // Lays the axes out in the picture: their pixel ends and tick intervals.
  void calculate();
  // Draws the cut lines of every axis, then the X axis, then the Y axes, when the graph
  // shows some series.
  void Show(TCanvas& canvas);

  // The room around the plot, in pixels.
  int GetLeftMargin() const;
  int GetRightMargin() const;
  int GetTopMargin() const;
  int GetBottomMargin() const;

  int GetLeft() const { return EjeX->TheBegin.X; }
  int GetRight() const { return EjeX->TheEnd.X; }
  int GetTop() const { return PrimerEjeY().TheEnd.Y; }
  int GetBottom() const { return PrimerEjeY().TheBegin.Y; }
  int GetWidth() const { return GetRight() - GetLeft(); }
  int GetHeight() const { return GetBottom() - GetTop(); }
  // Margins and shifts enlarged with the graph.
  int GetMargenHorizontal() const;
  int GetMargenVertical() const;
  int GetShiftLeft() const;
  int GetShiftRight() const;
  int GetShiftTop() const;
  int GetShiftBottom() const;

  TEjeY& PrimerEjeY() const { return *EjesY->GetEje(0); }
  // The pixel row of value y on a Y axis, as plotted items are mapped: the frame's middle
  // row without the graph's origin when a limit is missing, the middle row plus the origin
  // for an empty range.
  int FilaDeValor(const TEje& ejeY, double y) const;
  // The Y axes, the X axis, each series' Y-axis index, the pen, the shifts and margins.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TGrafico* ElGrafico;
  std::unique_ptr<TEjes> EjesY;
  std::unique_ptr<TEjeX> EjeX;
  TPen Pen;
  int FShiftLeft = 0;
  int FShiftRight = 0;
  int FShiftTop = 0;
  int FShiftBottom = 0;
  int FMargenHorizontal = 20;
  int FMargenVertical = 20;

 private:
  int MargenDelLado(Tposicion lado, int desplazamiento) const;
  // The room the legend takes on the side: its width on the left or right, its height at
  // the top or bottom, when it is visible, not free-floating and placed on that side.
  int EspacioDeLaLeyenda(Tposicion lado) const;
};

}  // namespace corvana
