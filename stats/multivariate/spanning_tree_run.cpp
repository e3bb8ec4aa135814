#include "stats/multivariate/spanning_tree_run.h"

#include <memory>
#include <string>

#include "analysis/analysis_operator.h"
#include "charts/axis.h"
#include "charts/graph_collection.h"
#include "core/numeric/stat_matrix.h"
#include "stats/descriptive/partition_graphs.h"
#include "stats/multivariate/spanning_tree_series.h"
#include "texts/shared.h"

namespace corvana {

void ArbolDeRecorridoMinimo(TOperGen& op, const TOpcionesArbol& opciones,
                            TGraficosDeLaCorrida& corrida, TGraficos& coleccion) {
  const int registros = op.RegistrosDe.Count();
  if (registros == 0) return;
  const bool mismoGrafico = opciones.particionesEnElMismoGrafico;
  corrida.Empezar(coleccion);
  std::unique_ptr<TGrafico> nuevo;
  TGrafico& g = corrida.GraficoDeLaRanura(op, 0, mismoGrafico, nuevo);
  op.AlgoritmoEjecutado = true;

  const int verticales = op.ListaY.Count();
  TStatMatrix datos;
  for (int k = 1; k <= op.ListaZ.Count(); ++k)
    for (int j = 1; j <= verticales; ++j) {
      // Column 1 horizontal, column 2 vertical; a row's case is its position in the
      // partition, which the tree turns into the record's label and table row.
      datos.dim(registros, 2);
      for (int i = 1; i <= registros; ++i) {
        datos.Setvalue(i, 1, op.LeerDatosZ(i, k));
        datos.Setvalue(i, 2, op.LeerDatosY(i, j));
        datos.SetCaso(i, 1, i);
        datos.SetCaso(i, 2, i);
      }
      datos.DropMissing();
      // One series for each pair: the trees of several pairs share the graph.
      auto arbol = std::make_unique<TMSpanningTree>(&g);
      arbol->Metodo = &op;
      arbol->Datos = &datos;
      arbol->EtiquetaEjeX = op.LeerListaZEtiqueta(k - 1);
      arbol->EtiquetaEjeY = op.LeerListaYEtiqueta(j - 1);
      TMSpanningTree& hecho = TMSpanningTree::execute(std::move(arbol), 1, 2);
      hecho.Datos = nullptr;
      std::string etiqueta = op.LeerListaYEtiqueta(j - 1);
      if (mismoGrafico) etiqueta = EtiquetaConClave(etiqueta, op.ClaveActiva());
      hecho.SetEtiqueta(etiqueta);
      if (verticales > 1) hecho.FEjeY->etiqueta->SetText(std::string(TextoDe(Texto::EscalaComun)));
    }
  // The tree sets the graph's title; a partition's own graph is titled with its key.
  if (!mismoGrafico && !op.ClaveActiva().empty()) g.Titulo->SetText(TituloDeParticion(op));
  if (nuevo) corrida.Agregar(coleccion, 0, std::move(nuevo));
  op.GraphicMethod = true;
}

}  // namespace corvana
