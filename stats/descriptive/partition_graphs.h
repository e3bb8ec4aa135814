// The graphs of one run of a graph analysis over its partitions, and the partition's part of
// series labels and graph titles. With "Particiones en el mismo gráfico" every partition adds
// its series to the graphs the run already made; otherwise each partition makes graphs of its
// own, titled after its key. A call of the analysis makes its graphs in slots (one per
// horizontal-axis variable, or a single one), and a later partition finds the graph of the
// same slot again.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace corvana {

class TGrafico;
class TGraficos;
class TOperGen;
class TStatMatrix;

class TGraficosDeLaCorrida {
 public:
  // At every call of the run: the first one keeps the collection's count in the tag.
  void Empezar(const TGraficos& coleccion);
  // The graph the run added for the slot, for this partition's series; none unless the
  // partitions share graphs and a graph of the slot is in the collection already (a slot
  // whose graph got no series has none yet). Without one the caller makes a new graph.
  TGrafico* Reutilizable(int ranura, bool mismoGrafico) const;
  // The graph of the slot for this partition's series: the one to reuse, or else a new one
  // left in `nuevo` for Agregar. A partition's own graph is titled after its key.
  TGrafico& GraficoDeLaRanura(const TOperGen& op, int ranura, bool mismoGrafico,
                              std::unique_ptr<TGrafico>& nuevo) const;
  // Adds the caller's new graph of the slot to the collection and remembers it for the
  // slot; the collection's copy of the pointer.
  TGrafico* Agregar(TGraficos& coleccion, int ranura, std::unique_ptr<TGrafico> grafico);

  // The tag of the dialog's "Particiones en el mismo gráfico" box: -1 until the run's first
  // call, then the number of graphs the collection held before the run.
  int Tag = -1;

 private:
  // The graph each slot got, in the collection (not owned). Positions in the collection
  // would shift when a partition's graph got no series and so was never added.
  std::map<int, TGrafico*> porRanura_;
};

// A series label with the active partition's key, for partitions in the same graph: the
// label, "-" and the key; the key alone for an empty label; the label without a key.
std::string EtiquetaConClave(const std::string& etiqueta, const std::string& clave);

// The title of a partition's own graph: the by-variables' labels joined by "*", " = " and
// the key; empty without an active key.
std::string TituloDeParticion(const TOperGen& op);

// The response columns of the partition's records into `datos`, one column per Y variable,
// each value carrying its record's row number as its case, so the points can be told apart.
void LeerRespuestasConSusFilas(TOperGen& op, TStatMatrix& datos);

}  // namespace corvana
