// TEscala: the tick labels of an axis. It decides what the axis's values are (whole
// numbers, reals, categories, dates or nothing), writes them in its number format, lays
// them beside the ticks on one or two lines, horizontal, upward or diagonal, and tells the
// frame layout how much room they take. Each label is a movable text that keeps what the
// user moved or typed; the axis owns the scale, and its ticks.
#pragma once

#include <string>

#include "charts/movable_text.h"
#include "charts/scale_number_format.h"
#include "core/constants.h"
#include "core/geometry.h"

namespace corvana {

class TEscritorGrafico;
class TLectorGrafico;
class TCanvas;
class TEje;
class TGrafico;

class TEscala {
 public:
  explicit TEscala(TEje* eje);

  void SetTipo(TTipoDato tipo) { FEscalaTipo = tipo; }
  void SetVisible(bool visible) { FVisible = visible; }
  void SetShowYear(bool mostrar) { FShowYear = mostrar; }
  void SetShowDay(bool mostrar) { FShowDay = mostrar; }
  void SetShowMonth(bool mostrar) { FShowMonth = mostrar; }
  bool GetVisible() const;
  void SetFormato(TFloatFormat formato);
  void SetDecimales(int n);
  int GetDecimales() const { return FDecimales; }
  int GetDigSig() const { return FDigSig; }
  // Switching double lines on puts the other half of the labels on the second line.
  void Setdobleline(bool doble);
  // Never for a bottom axis whose labels are not horizontal.
  bool Getdobleline() const;
  const TFont& GetFont() const;
  double GetMin() const;
  double GetMax() const;
  double GetBase() const;
  int Getoverhead() const;
  bool Selected(int x, int y) const;
  // The room the labels take across the axis, in pixels.
  int GetAncho() const;
  // Computes, places and draws the labels at the axis's ticks.
  void Show(TCanvas& canvas);

  // A value as a label of this scale: whole numbers, or reals in its format.
  std::string TextoDeValor(double v) const;
  // A category as its label: packed dates written as dates, blanks after commas gone.
  static std::string DecodificarCategoria(const std::string& texto);
  // Its record of the graph file; after reading, the axis takes the font of the first tick
  // label.
  void guardar(TEscritorGrafico& archivo) const;
  void cargar(TLectorGrafico& archivo);

  TEje* ElEje;
  // Where the labels lay at the last drawing.
  TRect marco;
  bool FVisible = true;
  bool doblelineodd = false;
  int FOverHead = 3;
  TListadeEtiquetas LabelMarcks;
  TFloatFormat FFormato = ffFixed;
  int FDigSig = 18;
  int FDecimales = 2;
  TTipoDato FEscalaTipo = tdReal;
  double potencia = 1.0;
  bool fdobleline = false;
  bool FShowYear = true;
  bool FShowDay = true;
  bool FShowMonth = true;

 private:
  TGrafico& Grafico() const;
  // The width of the widest label there can be, for the room of the labels.
  int EtiquetaMasAncha() const;
  // The text of tick i of n from lo to hi (transformed when the power applies).
  std::string TextoDelTick(int i, int n, double lo, double hi, bool transformada) const;
  // Draws with the date pattern of the labels in force.
  void Dibujar(TCanvas& canvas);
};

// The short date pattern of date labels: day and month, and the year when asked, two digits
// each, with the settings' date separator.
std::string PatronDeFechaDeEscala(bool conAnio);

}  // namespace corvana
