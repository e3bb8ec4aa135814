// "Graficar series": the selected series against time as connected points in one new graph
// per partition.
#pragma once

namespace corvana {

class TGraficos;
class TOperGen;

// Adds the partition's graph to the collection: one dot-plot series per Y column, named
// after it, with an item at X = t - 1 for each valid value; the X axis is categorical with
// one category per record (the categorical Z column's texts, otherwise 1..N), so missing
// values leave gaps in their place. Sets AlgoritmoEjecutado (the analysis has no options).
void GraficarSeries(TOperGen& op, TGraficos& coleccion);

}  // namespace corvana
