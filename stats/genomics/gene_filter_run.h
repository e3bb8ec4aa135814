// The gene filter: the genes of an expression table (one column per array, the gene code in
// the X role) ranked by their ReliefF relevance between groups of replicate arrays, under
// the Euclidean distance between arrays; the relevances saved as a column of the table, or
// the most relevant share listed with its percentiles.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TOperGen;

// What the gene-filter dialog collects for a run.
struct TOpcionesGenes {
  // The group label of each array, in the order of the Y role (the grid as it stands).
  std::vector<std::string> etiquetas;
  bool guardarRelevancias = true;  // "Guardar relevancias"
  bool sobrescribir = true;        // "Sobreescribir"
  double porcentaje = 5;           // sePorcentaje
};

// The percentile of rank q (1-based) among G genes: (G - q + 1) / (G + 1) * 100.
double PercentilDeRango(int q, int G);

// One call on the operator's active partition. An array without a label stops the call
// with the operator's generic error before anything is computed.
void FiltrarGenes(TOperGen& op, const TOpcionesGenes& o);

}  // namespace corvana
