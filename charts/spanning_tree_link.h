// The minimum spanning tree of a series' points, which the graph tools' "ARM" command adds to
// the graph. The tree series belongs to the multivariate analyses, above the chart engine: the
// program installs its maker here at start-up. Until then there is none and the command is
// not offered.
#pragma once

namespace corvana {

class TGrafico;
class TSerie;

// Builds the tree of the series' points (one per item with both coordinates, joined by their
// distances in the plane, as the series' own axes title them) on the graph, adds it to the
// graph and gives it back; the graph owns it.
using ArbolDeLaSerie = TSerie& (*)(const TSerie& serie, TGrafico& grafico);

// The installed maker; nullptr while none is.
ArbolDeLaSerie ArbolDeLaSerieInstalado();
// Installs the maker; nullptr removes it.
void InstalarArbolDeLaSerie(ArbolDeLaSerie arbol);

}  // namespace corvana
