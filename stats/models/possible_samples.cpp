/*
 * Enumerates the splits of the values of o into groups, one for each call of next. A group keeps
 * the element numbers it may take and a combination of positions within them: the last group
 * chooses from all elements, and each earlier one from what the group after it left. When a group
 * advances, the lists of the groups before it are rebuilt, and the chosen elements are then copied
 * into y.
 */
#include "stats/models/possible_samples.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/numeric/integer_vector.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

void TMuestrasPosibles::inicializar() {
  const int n = o->Count();
  const int suma = r->Count() > 0 ? r->GetSuma() : 0;
  particionadicional = suma < n;
  if (particionadicional) r->Setvalue(r->Count() + 1, n - suma);
  const int g = r->Count();
  grupos_.assign(static_cast<std::size_t>(g), Grupo{});
  for (int j = 1; j <= g; ++j) grupos_[static_cast<std::size_t>(j - 1)].tamano = r->Getvalue(j);
  // Last to first, because setindices(j) reads the list and the combination of group j + 1.
  for (int j = g; j >= 1; --j) setindices(j);

  // The product of the ways each group can choose from what is left: sizes 2, 2 and 1 give 10 * 3
  // * 1 = 30.
  double c = 1;
  if (g < 2) {
    c = Combinatoria(n, g == 1 ? r->Getvalue(1) : 0);
  } else {
    int b = 0;
    for (const Grupo& grupo : grupos_) b += grupo.tamano;
    for (const Grupo& grupo : grupos_) {
      c *= Combinatoria(b, grupo.tamano);
      b -= grupo.tamano;
    }
  }
  // Counts beyond 64 bits (large samples, which no caller enumerates) read as the largest.
  constexpr double mayor = 9.2e18;
  Fconfiguraciones = c < mayor ? std::llround(c) : std::numeric_limits<std::int64_t>::max();
  nc = 0;
  firstime = true;
  inicializado = true;
}

// One pass is enough because posiciones is increasing. If the next group has elements 1 to 5 and
// positions {1, 3}, it holds 2 and 4, and this group gets 1, 3 and 5.
void TMuestrasPosibles::setindices(int j) {
  Grupo& grupo = grupos_[static_cast<std::size_t>(j - 1)];
  grupo.disponibles.clear();
  if (j == static_cast<int>(grupos_.size())) {
    for (int e = 1; e <= o->Count(); ++e) grupo.disponibles.push_back(e);
  } else {
    const Grupo& siguiente = grupos_[static_cast<std::size_t>(j)];
    std::size_t p = 0;
    for (std::size_t k = 0; k < siguiente.disponibles.size(); ++k) {
      if (p < siguiente.posiciones.size() && siguiente.posiciones[p] == static_cast<int>(k)) {
        ++p;
        continue;
      }
      grupo.disponibles.push_back(siguiente.disponibles[k]);
    }
  }
  grupo.posiciones.clear();
  for (int k = 0; k < grupo.tamano; ++k) grupo.posiciones.push_back(k);
}

bool TMuestrasPosibles::permutar(int j) {
  Grupo& grupo = grupos_[static_cast<std::size_t>(j - 1)];
  const int m = static_cast<int>(grupo.disponibles.size());
  const int t = grupo.tamano;
  // Position i can go no higher than m - t + i. With m = 5, t = 3 and {0, 3, 4}, the last two are
  // at their limits, so the first advances and the others follow it: {1, 2, 3}. An empty group
  // fails at once.
  int i = t - 1;
  while (i >= 0 && grupo.posiciones[static_cast<std::size_t>(i)] == m - t + i) --i;
  if (i < 0) return false;
  ++grupo.posiciones[static_cast<std::size_t>(i)];
  for (int k = i + 1; k < t; ++k)
    grupo.posiciones[static_cast<std::size_t>(k)] = grupo.posiciones[static_cast<std::size_t>(k - 1)] + 1;
  return true;
}

void TMuestrasPosibles::reordenarvectory() {
  const std::size_t copiados = grupos_.size() - (particionadicional ? 1 : 0);
  int i = 0;
  for (std::size_t j = 0; j < copiados; ++j) {
    const Grupo& grupo = grupos_[j];
    for (int p : grupo.posiciones) {
      const int e = grupo.disponibles[static_cast<std::size_t>(p)];
      ++i;
      y.Setvalue(i, o->Getvalue(e));
      y.SetFreq(i, o->GetFreq(e));
      y.SetCaso(i, o->GetCaso(e));
    }
  }
}

bool TMuestrasPosibles::next() {
  if (!inicializado) inicializar();
  const int g = static_cast<int>(grupos_.size());
  y.dim(0);
  if (g < 2) {
    reordenarvectory();
    ++nc;
    return false;
  }
  if (!firstime) {
    // The odometer: group 2 turns fastest and the last group slowest; group 1 takes what
    // the others leave, so it has one combination only.
    int j = 2;
    while (j <= g && !permutar(j)) ++j;
    if (j > g) {
      // Past the last arrangement: start over, as a fresh enumeration would.
      for (int k = g; k >= 1; --k) setindices(k);
    } else {
      // Group j advanced, so the lists before it are stale; the rebuild also returns the exhausted
      // groups to their first combination.
      for (int k = j - 1; k >= 1; --k) setindices(k);
    }
  }
  firstime = false;
  reordenarvectory();
  ++nc;
  return nc != Fconfiguraciones;
}

// The values come from y and the groups give only the lengths, so next must have filled y first.
void TMuestrasPosibles::mostrar() const {
  if (!memo) return;
  std::string linea;
  const std::size_t copiados = grupos_.size() - (particionadicional ? 1 : 0);
  int i = 0;
  for (std::size_t j = 0; j < copiados; ++j) {
    for (std::size_t k = 0; k < grupos_[j].posiciones.size(); ++k) {
      char b[64];
      std::snprintf(b, sizeof b, "%.6f\t", y.Getvalue(++i));
      linea += b;
    }
    if (j + 1 < copiados) linea += "|\t";
  }
  memo->push_back(linea);
}

}  // namespace corvana
