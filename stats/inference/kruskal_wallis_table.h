// The tables of a Kruskal-Wallis run in the result document: the treatment table of each
// variable with its test, and the outputs of the comparisons (the pair matrix, the letter
// list and the contrasts). They write what they are given; the run computes it.
#pragma once

#include <string>
#include <vector>

#include "stats/inference/kruskal_wallis_options.h"

namespace corvana {

class TKruskalWallis;
class TResultado;
class TStatMatrix;

// The labels and names the tables are written with.
struct TRotulosKruskalWallis {
  std::vector<std::string> porVariables;   // the by-variables
  std::vector<std::string> clasificacion;  // the classification variables
  std::vector<std::string> tratamientos;   // the treatments with data, in list order
};

// One variable's table: one row per treatment when a per-treatment column is chosen (the test
// cells on the first one), else a single row. The test cells stay missing when the kernel
// computed no statistic.
void TablaDeTratamientosKW(TResultado& r, const TOpcionesKruskalWallis& o,
                           const TRotulosKruskalWallis& rotulos, const std::string& clave,
                           const std::string& variable, const TKruskalWallis& kw);

// The k x k matrix of the pairs: p (or its significance) above the diagonal, the chosen
// lower cell below it.
void MatrizDeParesKW(TResultado& r, const TOpcionesKruskalWallis& o, const TStatMatrix& m);

// The list table of generarpresentacionenlista in ascending mean rank, with its letters.
void ListaDeParesKW(TResultado& r, const TOpcionesKruskalWallis& o,
                    const std::vector<std::string>& tratamientos, const TStatMatrix& a);

void ContrastesDeKW(TResultado& r, const TOpcionesKruskalWallis& o, const ContrastesKW& c);

}  // namespace corvana
