// Renaming a category of a graph's categorical X axis: the items labelled with it take the
// new text in every series, and so does the axis's category, in the graph and, when its
// format dialog passes both X limits on, in every graph that follows its format. A category
// that holds a date only takes a typed date, in its packed form.
#pragma once

#include <string>

namespace corvana {

class TGrafico;

// The text the name dialog proposes for category p: its packed dates shown as dates when it
// holds a date and the X scale is one of dates, the category as it stands otherwise.
std::string TextoDeCategoriaParaRenombrar(const TGrafico& grafico, int p);

// Renames category p of the graph's X axis (and of its followers, as above) to `texto`. A
// follower without a category p is left alone. False when nothing was renamed in the graph
// itself: no category p, or a date category given a text that is no date.
bool RenombrarCategoria(TGrafico& grafico, int p, const std::string& texto);

}  // namespace corvana
