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
class TGrafico;

class TSerie {
 public:
  // The series belongs to its graph from the start, before the graph lists it.
  explicit TSerie(TGrafico* owner) : Fowner(owner) {}
  virtual ~TSerie() = default;
  TSerie(const TSerie&) = delete;
  TSerie& operator=(const TSerie&) = delete;

  // Gives the series its kind.
  virtual void SetTipo(TSerieTipo tipo) { FTipo = tipo; }
  // Sets the size the kind or the user chose, and the current size with it.
  void SetDefaultSize(int tamanio) { FDefaultSize = FSize = tamanio; }

  // Draws the series' items on the graph's canvas.
  virtual void Show(TCanvas&) {}
  // Draws the point labels of the items.
  virtual void MostrarIdentificadores(TCanvas&) {}

  int Count() const { return static_cast<int>(Items.size()); }
  TItemGrafico* Item(int i) const { return Items[static_cast<std::size_t>(i)].get(); }

  // The items, in drawing order.
  std::vector<std::unique_ptr<TItemGrafico>> Items;
  TSerieTipo FTipo = stSinTipo;
  int FSize = 0;
  int FDefaultSize = 0;
  bool FVisible = true;
  TGrafico* Fowner;
  // The series' name.
  std::string FEtiqueta;
};

}  // namespace corvana
