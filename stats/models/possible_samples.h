// TMuestrasPosibles: every way to split a set of values into groups of given sizes, one
// arrangement at a time. The exact rank tests enumerate the assignments of the observed
// ranks to their samples with it, and the all-subsets model search its splits of the
// regressors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {

class TVectorEntero;

class TMuestrasPosibles {
 public:
  // Set both before inicializar; the caller owns them. inicializar appends the
  // complementary group to r when the sizes leave values over, so give it a fresh size
  // vector for every enumeration.
  const TvectorReal* o = nullptr;
  TVectorEntero* r = nullptr;
  // The current arrangement: the values of group 1 in increasing element order, then group
  // 2, and so on; an appended complementary group is not copied.
  TvectorReal y;
  // When set, mostrar appends the current arrangement to it as one line.
  std::vector<std::string>* memo = nullptr;

  // Starts the enumeration afresh from the first arrangement.
  void inicializar();
  // The number of arrangements: 0 before inicializar.
  std::int64_t Getconfiguraciones() const { return Fconfiguraciones; }
  // Produces the next arrangement in y; true while another one follows. The arrangement of
  // the call that returns false is the last one and is to be processed too.
  bool next();
  // One line: each value of y with 6 decimals and a tab, "|" and a tab after every group
  // but the last.
  void mostrar() const;

 private:
  // Per group, the element numbers (1-based positions in o) it may choose among, and the
  // positions within that list of its current combination.
  struct Grupo {
    int tamano = 0;
    std::vector<int> disponibles;
    std::vector<int> posiciones;
  };
  // Group j's available elements are those the later groups left; j starts at its first
  // combination.
  void setindices(int j);
  // The next combination of group j in lexicographic order; false past its last one.
  bool permutar(int j);
  void reordenarvectory();

  std::vector<Grupo> grupos_;
  bool inicializado = false;
  bool firstime = true;
  bool particionadicional = false;
  std::int64_t nc = 0;
  std::int64_t Fconfiguraciones = 0;
};

}  // namespace corvana
