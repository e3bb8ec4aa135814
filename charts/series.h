// TSerie: one series of a graph, an ordered list of plotted items drawn with one kind
// against one Y axis of the graph. Every special series (histograms, pies, stars,
// densities, ...) derives from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/plotted_item.h"
#include "charts/series_kind.h"

namespace corvana {

class TCanvas;
class TEje;
class TGrafico;

class TSerie {
 public:
  // The series belongs to its graph from the start, before the graph lists it.
  explicit TSerie(TGrafico* owner) : Fowner(owner) {}
  // Leaves its Y axis.
  virtual ~TSerie();
  TSerie(const TSerie&) = delete;
  TSerie& operator=(const TSerie&) = delete;

  // Gives the series its kind.
  virtual void SetTipo(TSerieTipo tipo) { FTipo = tipo; }
  // Sets the size the kind or the user chose, and the current size with it.
  void SetDefaultSize(int tamanio) { FDefaultSize = FSize = tamanio; }

  // Sets the Y axis without subscribing to it.
  void SetFEjeY(TEje* eje) { FEjeY = eje; }
  // Plots the series against Y axis i of the graph; with `ModificandoAtributos` the axis
  // widens to the series' Y range and takes its name as title.
  void SubscribirAlEjeY(int i, bool ModificandoAtributos);
  // Leaves the Y axis, whose range the remaining series then set; false when there is no
  // axis to leave.
  bool RemoverSubscripcion();

  // Draws the series' items on the graph's canvas.
  virtual void Show(TCanvas&) {}
  // Draws the point labels of the items.
  virtual void MostrarIdentificadores(TCanvas&) {}

  int Count() const { return static_cast<int>(Items.size()); }
  TItemGrafico* Item(int i) const { return Items[static_cast<std::size_t>(i)].get(); }

  // The items, in drawing order.
  std::vector<std::unique_ptr<TItemGrafico>> Items;
  TEje* FEjeY = nullptr;
  TSerieTipo FTipo = stSinTipo;
  int FSize = 0;
  int FDefaultSize = 0;
  bool FVisible = true;
  // Extents, margins included.
  double FXMIN = 1e20;
  double FYMIN = 1e20;
  double FXMAX = -1e20;
  double FYMAX = -1e20;
  TGrafico* Fowner;
  // The series' name.
  std::string FEtiqueta;
  // The items are in ascending X order.
  bool FOrdenada = false;
};

}  // namespace corvana
