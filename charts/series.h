// TSerie: one series of a graph, drawn with one kind against one Y axis of the graph. Every
// special series (histograms, pies, stars, densities, ...) derives from it.
#pragma once

#include "charts/series_kind.h"

namespace corvana {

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

  TSerieTipo FTipo = stSinTipo;
  TGrafico* Fowner;
};

}  // namespace corvana
