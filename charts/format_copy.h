// Copying one graph's format into another, once or at every drawing of a graph that follows
// another's format (TGrafico::CopiarFormatoDelGrafico, SubsCribirAlFormatoDe and
// CancelarSubscripcion), and what the rest of the chart engine asks of a graph's followers.
#pragma once

#include <vector>

namespace corvana {

class TGrafico;

// The graphs that follow the graph's format, in the order they subscribed; each of them
// takes its format from this graph at its next drawing.
const std::vector<TGrafico*>& SeguidoresDeFormato(const TGrafico& grafico);
// The graph's copy options take both X-axis limits, and with them the categories of a
// categorical X axis: its followers then share its category list.
bool SeguidoresTomanLasCategorias(const TGrafico& grafico);

}  // namespace corvana
