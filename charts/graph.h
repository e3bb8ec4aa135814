// TGrafico: one graph of the program-wide collection, an ordered list of series drawn
// together. Each entry's text is the series' name and its object the series, which the
// graph owns; entry order is drawing order.
#pragma once

#include <memory>
#include <string>

#include "charts/series.h"
#include "data/table/text_list.h"

namespace corvana {

class TGraficos;

class TGrafico : public ListaDeTextos<TSerie> {
 public:
  TGrafico() = default;
  virtual ~TGrafico() = default;
  TGrafico(const TGrafico&) = delete;
  TGrafico& operator=(const TGrafico&) = delete;

  // Tunes the decimals of the axis labels to the axes' ranges.
  void OptimizarDecimalesDeLosEjes() {}

  TGraficos* Owner = nullptr;
  // The index of the graph's tab in the graph window.
  int FTabIndex = 0;
  // When not empty, the text of the graph's tab.
  std::string Fcaption;
};

}  // namespace corvana
