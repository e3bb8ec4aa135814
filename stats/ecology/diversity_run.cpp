/*
 * Copies the dialog's options into the tree and its collection, then loads the data, computes
 * every node and writes the tables; the settings go first because the computation reads them.
 */
#include "stats/ecology/diversity_run.h"

#include "analysis/analysis_operator.h"
#include "stats/ecology/diversity_tree.h"

namespace corvana {

void MedidasDeDiversidad(TArbolDiversidad& arbol, const TOpcionesDiversidad& opciones) {
  TColecciondeIndices& cid = arbol.CID;
  cid.SetCiclosBootstrap(opciones.ciclosBootstrap);
  cid.confianza = opciones.confianzaPorCiento / 100.0;
  cid.EstimacionPorBootstrapParaCasos = opciones.bootstrapParaCasos;
  arbol.IntervalosNormales = opciones.intervalosNormales;
  arbol.IntervalosBootstrap = opciones.intervalosPercentiles;
  arbol.IntervalosBootstrapBCA = opciones.intervalosBCa;
  arbol.MostrarMatricesBootstrap = opciones.mostrarMuestras;
  arbol.CargarDatos();
  // Needs the tree that CargarDatos has just built.
  if (opciones.totalesPorGrupos) arbol.MostrarDatos();
  arbol.NodoRaiz->CalcularIndices();
  arbol.NodoRaiz->MostrarIndices2(*arbol.Metodo->Resultado);
}

}  // namespace corvana
