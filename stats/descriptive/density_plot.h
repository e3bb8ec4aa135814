// The teaching graph of a continuous density: one new graph with one density curve of the
// chosen distribution and parameters, its event shaded, over the centre plus and minus five
// spreads.
#pragma once

namespace corvana {

class TGrafico;
class TGraficos;
class Tdensidad;

// The distributions offered, by item of the dialog's list, as codes of the density model.
int ModeloDelItemDeDensidad(int item);
inline constexpr int kItemsDeDensidad = 10;

// Adds the graph of the density (its model, a copy of its parameters and of its event, the
// event kind 0 none .. 3 between) to the collection; the graph added. The graph's copies
// bind no control of the dialog.
TGrafico* GraficarDensidad(const Tdensidad& densidad, int evento, TGraficos& coleccion);

}  // namespace corvana
