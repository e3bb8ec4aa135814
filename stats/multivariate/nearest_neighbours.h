// k-nearest-neighbour classification, the page "KNN" of the discriminant dialog: every case
// of the partition without a missing value is classified by the majority group of its k
// nearest cases that have a group (never itself), under each checked measure of the dialog's
// distance matrix; one cross-classification table per measure (or per k' = 1..k), the
// distance matrix of the last measure and the saved classification.
#pragma once

#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/multivariate/distance_kinds.h"

namespace corvana {

class TDistancia;
class TOperGen;

// What the page "KNN" collects for a run.
struct TOpcionesKNN {
  // The checked measures with their transformations, in list order.
  std::vector<TMiDistancia> medidas;
  bool estandarizar = true;  // "Estandarizar datos"
  int k = 1;                 // seK
  bool acumular = false;     // "Secuencial"
  bool mostrarDistancias = false;
  bool guardarClasificacion = true;
  bool sobrescribir = true;
};

class TKNearestNeigbourg {
 public:
  // Neither is owned; the distance matrix reads Data while the object lives.
  TKNearestNeigbourg(TOperGen& metodo, TDistancia& distancias);
  ~TKNearestNeigbourg();
  TKNearestNeigbourg(const TKNearestNeigbourg&) = delete;
  TKNearestNeigbourg& operator=(const TKNearestNeigbourg&) = delete;

  // Keeps the partition's cases without a missing value (the operator's IndiceCaso and
  // IndiceTrat then describe them), standardises them when asked, and for each measure
  // computes the distances, classifies every case with k (or with each k' up to k when
  // `acumular`) and prints the tables. False, with the operator's error set, when the
  // partition has no group or no case to classify.
  bool execute(int k, bool acumular);
  // The predicted group (0-based) of kept case i (1-based) by its k nearest candidates under
  // the last measure computed: the earlier case keeps its place among equal distances, a
  // candidate at the k-th distance does not enter, a missing distance or one of 1e30 or more
  // never enters, the earlier group wins equal votes.
  int buscarindice(int k, int i);
  // T from indicepredicho, printed with its subtitles for k.
  void construirtabla(int k);

  // What execute reads besides k: the measures and "Estandarizar datos".
  std::vector<TMiDistancia> Medidas;
  bool Estandarizar = true;
  // Whether the measure's whole triangle is stored (the distance table needs it); otherwise
  // each case's distances are computed as its neighbours are sought, the same numbers.
  bool AlmacenarDistancias = true;

  TOperGen* Metodo;
  TDistancia* Distancias;
  TVectorEntero indicepredicho;
  TStatMatrix Data;
  TStatMatrix T;

 private:
  // The groups (0-based) of the k' nearest candidates of case i for k' = 1..k, each in its
  // slot k' - 1 of `prediccion`.
  void Predecir(int i, int k, std::vector<int>& prediccion);
  double Distancia(int i, int c);

  int grupos_ = 0;
  std::vector<int> grupoDe_;     // per kept case, its 0-based group or -1
  std::vector<int> candidatos_;  // the kept cases (1-based) that have a group
  bool conSinGrupo_ = false;     // some kept case has no group
  // The insertion list of Predecir: distances and groups, reused from case to case.
  std::vector<double> distancias_;
  std::vector<int> gruposCercanos_;
  std::vector<int> votos_;
};

// The run of the page "KNN" on the operator's active partition: its subtitles, the tables,
// the distance matrix and the saved column "Clasificación". Sets the operator's
// AlgoritmoEjecutado; a refused run sets its error and saves nothing.
void KVecinosMasCercanos(TOperGen& op, const TOpcionesKNN& o, TDistancia& distancias);

}  // namespace corvana
