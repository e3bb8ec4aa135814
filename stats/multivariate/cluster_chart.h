// THClusterChart: the hierarchical clustering of the cluster dialog drawn as a dendrogram,
// optionally one page per group, with the header of its results and the number-of-clusters
// charts. It owns the clustering; the distance matrix, the graph and the operator belong to
// the dialog, which sets them and the options below before calling execute (or only the
// clustering's execute), then showresults.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/treatment_list.h"
#include "core/resource_strings.h"
#include "stats/multivariate/hierarchical_clustering.h"

namespace corvana {

class TGrafico;
class TOperGen;
class TSerie;

enum class TOrden { Filas, Columnas };

class THClusterChart {
 public:
  THClusterChart() = default;
  THClusterChart(const THClusterChart&) = delete;
  THClusterChart& operator=(const THClusterChart&) = delete;

  // Leaves out the objects with missing distances (their rows and columns, and their labels
  // in the operator's group list), clusters, and draws the dendrogram into ELGrafico; with
  // paginar, one graph per group joins the program-wide collection.
  void execute();
  // The clustering that execute made, cut again into ELCluster.FNconglo groups and drawn into
  // ELGrafico (with its pages), as execute would draw it after clustering the same distances
  // once more: the tree does not depend on the number of groups.
  void DibujarOtroCorte();
  // The header of the clustering results in the operator's result document.
  void showresults();

  // The number-of-clusters charts, each a new graph of the program-wide collection: the gap
  // (GapB reference samples), the pseudo-F, Hartigan's H, the mean silhouette and the cubic
  // clustering criterion (GapB samples), for up to Kmax groups. Each leaves the hierarchy cut
  // at the last k it computed.
  void showgaps();
  void ShowCalinskiHarabasz();
  void ShowHartigan();
  void ShowSilhouette();
  void ShowCCC();

  TOperGen* Metodo = nullptr;     // not owned
  TGrafico* ELGrafico = nullptr;  // not owned
  THCluster ELCluster;
  TOrden Orden = TOrden::Filas;  // no operation here reads it
  bool DatosEstandarizados = false;
  // The group labels of the objects left out for missing distances.
  std::vector<std::string> casosomitidos;
  int numerodedatosomitidos = 0;  // rows the dialog dropped; no operation here reads it
  // The dialog's copy of the operator's group list, which it restores after the run.
  TListaTratamientos BuckupListaTratamiento;
  bool paginar = false;
  int Kmax = 0;
  int GapB = 0;
  // The distance axis starts near the smallest distance rather than at 0.
  bool ShiftedClusterChartBase = false;
  double ClusterChartBase = 0;

 private:
  // Step 1 and 2 of execute: the omitted objects, out of the matrix and the group list.
  void OmitirIncompletos();
  // The dendrogram's series into ELGrafico, and its captions and axes.
  void Dibujar();
  // One graph per group series, copied through the series file.
  void Paginar();
  // "Distancia: (%s)", with the partition key when the analysis is partitioned.
  std::string SubtituloDelGrafico() const;
  // One number-of-clusters chart: the points (k, value) as a dot plot joined by its
  // connector, an optional cut line, the horizontal axis up to `maximo` (raised to the last
  // point with a value, which would otherwise fall outside), the first positive point red
  // when asked.
  struct TGraficoDeIndice {
    IdTexto serie, titulo;
    std::vector<std::pair<int, double>> puntos;
    bool conCorte = false;
    double corte = 0;
    int maximo = 0;
    bool primeroPositivoEnRojo = false;
  };
  void GraficarIndice(const TGraficoDeIndice& indice);

  std::vector<TSerie*> series_;     // the dendrogram's series, 0 the black one
  std::vector<std::string> hojas_;  // the leaf labels, in leaf order
};

}  // namespace corvana
