// TKMeans: partitions n objects into N groups by transfers from random seeds, keeping the
// best of several random starts. On the data matrix (Modo 1) a group's criterion is the sum of
// squared Euclidean distances of its members to their centroid; on a distance matrix (Modo 0)
// it is the sum of its members' pair distances divided by its size, and the silhouette widths
// of the objects and groups come with the partition. The cluster dialog prints the criteria,
// sizes and silhouettes and saves each object's group.
#pragma once

#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

class TKMeans {
 public:
  TKMeans() = default;
  TKMeans(const TKMeans&) = delete;
  TKMeans& operator=(const TKMeans&) = delete;

  // configuracionesiniciales starts (at least one) of the mode's algorithm; the partition
  // with the smallest total criterion is kept, and D is its total. N must lie in 1..n.
  void execute();
  // P[i] for i in 1..n, else 0.
  int GetConglomeradoID(int i) const;

  // One start of each mode, leaving its partition in P, E, Q (and Silueta, Sp) and its total
  // in D.
  void CalcularConglomeradosSinMatrizDeDistancias();
  void CalcularConglomeradosConMatrizDeDistancias();
  // The silhouette widths of the partition in P, from the distances of T.
  void CalcularSiluetas();

  int Modo = 0;  // 0: T is an n x n distance matrix; 1: T is the n x p data matrix
  int configuracionesiniciales = 1;
  int N = 0;
  double D = 0;
  TStatMatrix* T = nullptr;  // not owned
  TVectorEntero P;           // the group (1..N) of each object
  TVectorEntero S;           // the members of the group listed last
  TvectorReal E;             // the criterion of each group
  TVectorEntero Q;           // the size of each group
  TvectorReal C;             // the distances from the object visited last to each group
  TvectorReal Silueta;       // the silhouette width of each object (Modo 0)
  TvectorReal Sp;            // the mean silhouette width of each group (Modo 0)

 private:
  // The objects of T; raises ErrorCorvana when N is outside 1..n.
  int Objetos() const;
  // The seeds of groups 1..N: the objects of the N smallest of n uniform draws between 1
  // and n, so a sample without repetition.
  std::vector<int> Semillas(int n) const;
  // The distances of T as a full square, row by row, for the starts and the silhouettes.
  void LeerDistancias(int n);
  // The working partition (0-based groups, criteria, sizes) into P, E, Q and D.
  void Publicar(const std::vector<int>& grupo, const std::vector<double>& e,
                const std::vector<int>& q);

  std::vector<double> distancias_;  // Modo 0: d(i, j) at (i - 1) * n + j - 1
};

}  // namespace corvana
