// Which format attributes a graph takes from the graph whose format it follows: the copy
// options of the followed graph. The graph window reads them to lock the tools window's
// controls of those attributes, and the format copy to choose what it copies. Tests may
// install a link of their own in place of the graphs' subscriptions.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvana {

class TGrafico;

struct HerenciaDeFormato {
  // The series-attributes choice: 0 lets the graph keep its own series attributes, 1 pairs
  // series by name and kind, 2 by order.
  int rgAtributosdeSeries = 0;
  // The names of the checked copy options ("CbTituloPosicion", "CbEjeX_Minimo", ...).
  std::vector<std::string> marcadas;

  bool Marcada(const std::string& opcion) const;
  void Marcar(const std::string& opcion, bool marcada);
  // The options a new graph starts with: decimals, ticks, the label, scale and axis
  // attributes of both axes, the legend's position and general attributes and the title's
  // general attributes.
  static HerenciaDeFormato PorOmision();
};

class EnlaceConHerenciaDeFormato {
 public:
  virtual ~EnlaceConHerenciaDeFormato() = default;
  // The options of the graph's inheritance; none when it follows no other graph's format.
  virtual std::optional<HerenciaDeFormato> HerenciaDe(const TGrafico& grafico) const = 0;
};

// The options in force for the graph: those of an installed link, else those of the graph
// it follows (none when it follows no graph).
std::optional<HerenciaDeFormato> HerenciaDeFormatoDe(const TGrafico& grafico);
// Installs a link (not owned) in place of the graphs' subscriptions; nullptr: the
// subscriptions answer again.
void InstalarHerenciaDeFormato(const EnlaceConHerenciaDeFormato* enlace);

}  // namespace corvana
