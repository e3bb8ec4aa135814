// TLeyenda: the legend of a graph, a boxed block that lists each visible series shown in the
// legend with a small sample of its symbol (and of its connector line when it draws one)
// and its name. Entries sit in a grid of equal fields with an automatic or a fixed column
// count; the block goes above, below, left or right of the plot, or stays where the user
// dragged it. The plot frame reserves room for it through `Width` and `Height`.
#pragma once

#include <QtGui/QImage>
#include <string>
#include <vector>

#include "charts/axis.h"
#include "charts/drawing_tools.h"
#include "core/geometry.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TGrafico;
class TSerie;

class TLeyenda {
 public:
  explicit TLeyenda(TGrafico* grafico);

  // Draws the legend on the pass's canvas: nothing when it is hidden, has no position or no
  // series to list. The modified flag is cleared either way.
  void Show(TCanvas& canvas);
  // A press at (x, y) of the picture inside the visible legend, edges included, starts a
  // drag: the legend's area goes blank in the visible picture and its copy into the graph
  // window's drag overlay. False when the press misses it.
  bool Selected(int x, int y);
  // Ends a drag: hides the overlay and, when the legend changed, redraws the graph.
  void Exit();

  // --- Sizes in picture pixels.
  int Width();
  int Height();
  int Right();
  int Bottom();
  int GetColumnas();
  int filas();
  int IconSize();
  int AnchodeCampo();
  // The height of the first entry's text plus the row spacing, 0 without entries; it also
  // finds whether a listed series draws its connector, and from that sets `CPCV`.
  int AlturadeCampo();
  int GetSEC() const;
  int GetSEF() const;
  int GetSDIcono() const;

  // --- Settings.
  // The free position also switches automatic columns off; the count stays.
  void SetPosicion(Tposicion posicion);
  Tposicion GetPosicion() const { return FPosicion; }
  // A moved legend keeps its origin through later passes; either way it counts as changed.
  void SetMovida(bool movida);
  void SetModificada(bool modificada) { FModificada = modificada; }
  void Setescala(int escala) { Fescala = escala; }
  // Its record of the graph file; the origin is written twice and read back as the second.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  bool visible = false;
  TPoint Origen;
  TGrafico* ElGrafico;
  // One series name per listed series, rebuilt by every drawing.
  std::vector<std::string> Etiquetas;
  TFont Font;
  TBrush brush;
  bool BordeVisible = true;
  bool hayunaserieconconectoresvisibles = false;
  int CPCV = 0;
  bool FMovida = false;
  bool FModificada = false;
  bool FColumnasAutomaticas = true;
  int FSEC = 10;
  int FSEF = 3;
  int FSDIcono = 2;
  int FColumnas = 1;
  Tposicion FPosicion = abajo;
  int Fescala = 1;
  // The copy of the legend's area that a drag shows in the overlay.
  QImage ImagenArrastrada;

 private:
  // Visible and shown in the legend.
  static bool Listada(const TSerie& serie);
  int SeriesListadas() const;
  // The room across the plot: the picture's width without the frame's margins.
  int AnchoDisponible() const;
  bool AlCostado() const { return FPosicion == izquierda || FPosicion == derecha; }
  // The automatic origin for the position.
  void Colocar();
  // The sample of the series in the field at (L, T), with the field height h.
  void DibujarMuestra(TCanvas& canvas, const TSerie& serie, int L, int T, int h) const;
  void DibujarTexto(TCanvas& canvas, const std::string& texto, int x, int T, int centroY) const;
};

}  // namespace corvana
