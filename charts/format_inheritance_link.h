// Which format attributes a graph takes from the graph whose format it follows, as the graph
// window needs to know to lock the tools window's controls of those attributes. The options
// live with the graph's format subscription, which installs its answer at start-up; until
// then no graph follows a format.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace corvana {

class TGrafico;

struct HerenciaDeFormato {
  // The series-attributes choice; 0 lets the graph keep its own series attributes.
  int rgAtributosdeSeries = 0;
  // The names of the checked inheritance options ("CbTituloPosicion", "CbEjeX_Minimo", ...).
  std::vector<std::string> marcadas;

  bool Marcada(const std::string& opcion) const;
};

class EnlaceConHerenciaDeFormato {
 public:
  virtual ~EnlaceConHerenciaDeFormato() = default;
  // The options of the graph's inheritance; none when it follows no other graph's format.
  virtual std::optional<HerenciaDeFormato> HerenciaDe(const TGrafico& grafico) const = 0;
};

// The options in force for the graph: those of the installed link, else none.
std::optional<HerenciaDeFormato> HerenciaDeFormatoDe(const TGrafico& grafico);
// Installs a link (not owned); nullptr: no graph follows a format.
void InstalarHerenciaDeFormato(const EnlaceConHerenciaDeFormato* enlace);

}  // namespace corvana
