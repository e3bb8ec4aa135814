// TEje: an axis of a graph's plot frame: its data range and base, its tick count and the
// pixel end points the frame layout gives it, its categories, its tick labels (TEscala), its
// title and its cut lines. TEjeX is the frame's one X axis, TEjeY each of its Y axes;
// TEjeLeyenda is an axis title, a movable text that knows its axis.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "charts/cut_lines.h"
#include "charts/drawing_tools.h"
#include "charts/movable_text.h"
#include "charts/scale.h"
#include "core/geometry.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TCoordenadas;
class TEje;
class TGrafico;
class TSerie;
class TvectorReal;

enum Torientacion : int { up, down };
enum Tposicion : int { none, arriba, abajo, izquierda, derecha, libre, centrado };

class TEjeLeyenda : public TTitulo {
 public:
  explicit TEjeLeyenda(TEje* eje);
  bool GetVisible() const override;
  // Takes its automatic place beside the axis while it keeps it, then draws itself.
  void Show(TCanvas& canvas) override;

  TEje* ElEje;
};

class TEje {
 public:
  explicit TEje(TCoordenadas* marco);
  virtual ~TEje();
  TEje(const TEje&) = delete;
  TEje& operator=(const TEje&) = delete;

  // The room of the axis line and ticks, of all it draws, in pixels across the axis.
  virtual int GetAncho() const;
  virtual int AnchoTotal() const;
  virtual bool GetVisible() const;
  virtual Tposicion getPosicion() const { return FPosicion; }
  virtual void SetPosicion(Tposicion posicion) { FPosicion = posicion; }
  // The axis is drawn through the middle of the plot.
  virtual bool GetdesplazadoRespectoDelCentro() const { return false; }
  // Draws the axis line, ticks and grid lines, then the labels and the title.
  virtual void Show(TCanvas&) {}

  TGrafico* Grafico() const;
  const TPen& GetPen() const;
  int Getoverhead() const;
  void SetVisible(bool visible) { FVisible = visible; }

  // --- Range. A limit that the user fixed stays; the base follows a minimum it equals.
  void SetMin(double v);
  void SetMax(double v);
  void SetMinimoEditado(bool editado) { FMinimoEditado = editado; }
  void SetMaximoEditado(bool editado) { FMaximoEditado = editado; }
  // The empty range (1e20, -1e20) that widening fills.
  void ResetMinMax();
  // The tick count, fixed by the kind of labels when automatic (0).
  int GetTicks();

  bool Selected(int x, int y) const;
  void SetDefaultFontSize(int puntos);
  void AddSubscripto(TSerie* serie);
  // Appends a solid cut line at the value.
  void AgregarPuntoDeCorte(int ancho, TColor color, double valor);
  // Reorders the categories by the values, ascending (direction 1) or descending (2, which
  // negates the caller's values first); any other direction changes nothing.
  void OrdenarSegun(TvectorReal& y, int direccion);
  // Exchanges categories i and j (0-based); the series of this graph and of the graphs that
  // follow its format are no longer in X order.
  void IntercambiarElementosDeLaListaDeCategorias(int i, int j);
  // Its record of the graph file; the inner-ticks line is read only from files of a version
  // above 1. The subscribers are not part of it.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  int RotulosVisiblesDeCategorias = 1;
  TCoordenadas* TheCoord;
  TPoint TheBegin;
  TPoint TheEnd;
  int FTicks = 0;
  int TickLength = 4;
  // Its orientation field holds the labels' orientation code.
  TFont Font;
  std::unique_ptr<TEjeLeyenda> etiqueta;
  bool FVisible = true;
  std::unique_ptr<TEscala> LaEscala;
  Torientacion Orientacion = up;
  Tposicion FPosicion = none;
  int FOverHead = 2;
  std::vector<std::string> ListaCategorias;
  std::unique_ptr<TPuntosDeCorte> PuntosDeCorte;
  int FDefaultFontSize = 8;
  double FMin = 0;
  double FMax = 0;
  double Fbase = 0;
  bool FMarcoVisible = false;
  // Pixels between neighbouring ticks.
  double TickInterval = 0;
  // The series plotted against the axis, under their names.
  std::vector<std::pair<std::string, TSerie*>> FSubscriptores;
  bool FMinimoEditado = false;
  bool FMaximoEditado = false;
  bool Fticksinteriores = false;
};

class TEjeX : public TEje {
 public:
  explicit TEjeX(TCoordenadas* marco);
  int GetAncho() const override;
  int AnchoTotal() const override;
  Tposicion getPosicion() const override;
  void SetPosicion(Tposicion posicion) override { FPosicion = posicion; }
  bool GetdesplazadoRespectoDelCentro() const override;
  void Show(TCanvas& canvas) override;
  // The first Y axis lies left of the X axis's begin by more than a tick.
  bool EjeYDesplazado() const;
  // The row of the middle of the first Y axis's range, mapped as plotted items are.
  int FilaDelCentroDelEjeY() const;
};

class TEjeY : public TEje {
 public:
  explicit TEjeY(TCoordenadas* marco);
  bool GetVisible() const override;
  Tposicion getPosicion() const override;
  bool GetdesplazadoRespectoDelCentro() const override { return false; }
  void Show(TCanvas& canvas) override;
  // The X axis lies below this axis's begin by more than a tick.
  bool EjeXDesplazado() const;
};

}  // namespace corvana
