// The agglomeration of hierarchical clustering: the merge sequence of n objects from their
// distances under one of the Lance-Williams linkages, with an optional pivot object that
// joins its nearest neighbour first at every stage.
//
// The sequence is the one of the plain search that scans every remaining pair at every merge
// (the closest pair, the later pair in scan order winning ties), found instead through a
// nearest-later-neighbour candidate per row kept in a priority queue, so that thousands of
// objects cluster in about n^2 steps instead of n^3/6.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"

namespace corvana {

// The linkages, in their fixed order.
enum class TMetodoConglomerado : std::uint8_t {
  SingleLinkage,
  CompleteLinkage,
  Weighted,
  WeightedCentroid,
  AverageLinkage,
  UnweightedCentroid,
  Ward,
  MinimumSpanningTree,
};

// Where the merges go: for merge k (1-based) NA[k] the surviving (smaller) cluster number,
// NB[k] the absorbed one and H[k] the height. P[i] becomes 1 when cluster i is absorbed and
// Q[i] holds the size of cluster i; avance is told the number of each merge as it is made.
struct DestinoDeFusiones {
  TVectorEntero& NA;
  TVectorEntero& NB;
  TvectorReal& H;
  TVectorEntero& P;
  TVectorEntero& Q;
  std::function<void(int)> avance;
};

// Agglomerates the n objects whose distances are in triangulo: the upper triangle with the
// diagonal, row by row ((1,1), (1,2), ..., (1,n), (2,2), ...), the layout of TDistancia's
// packed values; it is used as working storage and left changed. A stored value that is not
// valid is a missing distance: it ranks beyond every distance, and when only missing pairs
// remain the last of them merges at a missing height. The Lance-Williams updates give a missing
// distance when an operand is missing, except that single and complete linkage then keep the
// other one. pivote outside 1..n means no pivot.
void Aglomerar(TMetodoConglomerado metodo, int n, std::vector<double>& triangulo, int pivote,
               DestinoDeFusiones destino);

}  // namespace corvana
