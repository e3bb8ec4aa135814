// The minimum spanning tree of a series' points, which the graph tools' "ARM" command adds:
// the maker that the program installs for the chart engine (charts/spanning_tree_link.h).
#pragma once

namespace corvana {

class TGrafico;
class TSerie;

// One row per item of the series (its X and Y, the item's first case number, at least 0),
// the tree of those rows in their plane on the graph, without an operator, drawn with the
// series' axis titles; it joins the graph, which owns it.
TSerie& ArbolDeLosPuntos(const TSerie& serie, TGrafico& grafico);

}  // namespace corvana
