// THCluster: hierarchical clustering of the objects of a distance matrix. It records the
// n - 1 merges with their heights, cuts the hierarchy into a number of groups, and answers
// cophenetic distances and the cophenetic correlation. The cluster dialog draws and indexes
// it; the grouping of means in multiple comparisons joins means with it.
//
// A cluster is known by the number of its smallest member, so the root is always object 1.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "stats/multivariate/agglomeration.h"
#include "stats/multivariate/distance_matrix.h"

namespace corvana {

class THCluster {
 public:
  THCluster();
  THCluster(const THCluster&) = delete;
  THCluster& operator=(const THCluster&) = delete;

  // Copies FD into dcopia and agglomerates without writing to FD (which keeps the given
  // distances, so the same matrix can be clustered again), then cuts into FNconglo groups. For
  // MinimumSpanningTree only the copy is made.
  void execute();
  // The cut into FNconglo groups: P[i] the group of object i, groups numbered in the text
  // order of their smallest members (1, 10, 2, ...), Q[i] the size of that group. FNconglo
  // at most 1 empties P; above n puts every object alone.
  void construirgrupos();
  // P[i] for i in 1..length of P, else 0.
  int GetConglomeradoID(int i) const;
  void SetPivote(int p) { FPivote = p; }
  // The cophenetic distance of objects a and b: the height of the latest merge on their
  // paths to the merge that joins them (the larger of that merge's height and the one of the
  // merge found last, where heights decrease); 0 for a = b, missing outside 1..n.
  double Union(int a, int b) const;
  // The Pearson correlation of the given distances with the cophenetic ones over the pairs
  // where both are valid; missing when undefined and for MinimumSpanningTree.
  double GetCorrCof() const;
  // The height of the last merge; missing without merges.
  double rootnodedistance() const { return H.Getvalue(H.Count()); }
  std::string ConglomeradoTipo() const;
  // Union for every pair, in dcopia's layout: the upper triangle with the diagonal, row by row.
  std::vector<double> MatrizCofenetica() const;
  // The objects in the leaf order of the dendrogram: a depth-first walk from the root in
  // which every cluster is a contiguous run, its own number first, then the clusters it
  // absorbed in the order it absorbed them, each expanded the same way.
  std::vector<int> OrdenDeHojas() const;

  // --- The number-of-clusters indices of cluster_indices.h over FD, the hierarchy cut at
  // every k. Each shows a progress window captioned per k and leaves the hierarchy cut at the
  // last k it computed, so the caller cuts again afterwards. The vectors are redimensioned;
  // positions without a value are missing.
  // The gap and its spread for k = 1..Kmax + 1 at position k, from B reference samples.
  void CalcularGap(TvectorReal& Gaps, TvectorReal& Sd, int B, int Kmax);
  // The pseudo-F for k = 2..MaxK at position k - 1 (MaxK positions).
  void CalcularCalinskiHarabasz(TvectorReal& CH, int MaxK);
  // Hartigan's H for k = MaxK - 1 down to 1 at position k (MaxK positions).
  void CalcularHartigan(TvectorReal& H, int MaxK);
  // The mean silhouette width for k = 2..MaxK at position k - 1 (MaxK positions).
  void CalcularSiluetas(TvectorReal& S, int MaxK);
  // The cubic clustering criterion for k = 2..MaxK at position k - 1 (MaxK positions).
  void CalcularCCC(TvectorReal& values, int MaxK, int B);

  TMetodoConglomerado MetodoConglomerado = TMetodoConglomerado::SingleLinkage;
  TVectorEntero NA;  // merge k: the surviving (smaller) cluster number
  TVectorEntero NB;  // merge k: the absorbed (larger) cluster number
  TvectorReal H;     // merge k: its height
  TvectorReal BP;    // merge k: a support value; left empty, so every read is missing
  std::string NombrePivote;
  TDistancia* FD = nullptr;  // the given distances; not owned
  int FNconglo = 1;
  // During execute: 1 for an absorbed cluster and the size of each cluster; after the cut:
  // the group of each object and the size of its group.
  TVectorEntero P;
  TVectorEntero Q;
  TvectorReal T;               // no operation here fills it
  int FPivote = 0;             // below 1 or above n: no pivot
  std::vector<std::string> L;  // no operation here fills it
  // The given distances as execute found them, as a packed matrix of the same objects.
  TDistancia dcopia;

 private:
  int Objetos() const { return dcopia.GetRows(); }
  // FD's distances into dcopia, already dimensioned for them, in FD's logical order.
  void CopiarLasDadas();
  // The merge that absorbed cluster y, 0 when none; the index follows NB.
  int Absorcion(int y) const;
  void IndexarAbsorciones() const;
  // True when every height is valid and none is below the one before.
  bool AlturasCrecientes() const;
  // The hierarchy cut into k groups; object i in max(its group, 1), so k = 1 is one group.
  TVectorEntero Membresia(int k);

  mutable std::vector<int> absorcion_;  // merge absorbing each object, 0 when none
  mutable int indexadas_ = -1;          // the length of NB the index was made from
  std::vector<int> ordenDeTexto_;       // 1..n in the order of their decimal texts
};

}  // namespace corvana
