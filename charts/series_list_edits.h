// The edits of a graph's series list that the graph tools window makes, a block of series
// moved one place and a series renamed, each repeated in the graphs that follow the graph's
// format, matched by name or by position as the follower takes series attributes.
#pragma once

#include <string>

namespace corvana {

class TGrafico;

enum class SentidoDelBloque { Arriba, Abajo };

// Moves the block of series primero..ultimo one place: up by moving the series just above it
// to the block's last index, down by moving the one just below it to the block's first
// index. When the graph moved it, every follower makes the same move on the block of the
// same first and last names (series attributes by name) or at the same positions (by
// order); a follower that lacks those names or positions is left alone. False, and nothing
// moved anywhere, when the block is at that end or does not lie inside the graph.
bool MoverBloqueDeSeries(TGrafico& grafico, int primero, int ultimo, SentidoDelBloque sentido);

// Renames series i (SetEtiqueta, which trims) and, in every follower, the series of the same
// former name (by name) or series i when the follower has as many series (by order).
void RenombrarSerie(TGrafico& grafico, int i, const std::string& nombre);

}  // namespace corvana
