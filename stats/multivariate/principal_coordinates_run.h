// The work of one call of the principal coordinates compute method once its dialog is
// accepted: the groups of the active partition (or its variables) loaded, then for each
// checked measure its distances turned into inner products, double-centred and decomposed,
// the eigenvalues listed, the points drawn in pairs of principal coordinates and the
// coordinates and their relative contributions saved into the table.
#pragma once

#include <vector>

#include "stats/multivariate/distance_kinds.h"

namespace corvana {

class TDistancia;
class TGraficos;
class TOperGen;

// The choices of the form as the run reads them.
struct TOpcionesACoorP {
  bool columnas = false;  // "Análisis de ...": the variables as points
  // The selected columns are the distance matrix ("Provista por el usuario").
  bool matrizProvista = false;
  // The checked measures with their transformations, in list order.
  std::vector<TMiDistancia> medidas;
  bool inversa = false;  // "Mij=1/(1+Dij)" instead of "Mij=-0.5*Dij*Dij"
  // "Medidas Resumen": the summary of a group's records (TOperGen::CargarDatosPorFila).
  int tipoResumen = 0;
  int numeroEjes = 2;  // k
  bool sobrescribir = false;
  bool guardarEjes = false;
  bool eliminarIncompletos = true;
  bool estandarizar = true;
  bool mostrarDistancias = false;
  bool graficar = true;
  bool arbol = false;  // "ARM": the spanning-tree overlay; the decomposition is then local
  bool cri = false;
};

// Runs the analysis of the operator's active partition into its result document, its table
// and the graph collection; distancias is the dialog's matrix, whose data it sets for the
// run. The decomposition goes to R when R_present and "ARM" is off. No records, or a
// supplied matrix that is not square, set the operator's error and produce nothing.
void AnalisisDeCoordenadasPrincipales(TOperGen& op, const TOpcionesACoorP& o,
                                      TDistancia& distancias, TGraficos* graficos);

}  // namespace corvana
