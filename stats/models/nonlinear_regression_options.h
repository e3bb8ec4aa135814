// What the nonlinear regression dialog collects for its run: the fit's limits, the output,
// the saved columns, the graph and the per-partition behaviour, each with its default.
#pragma once

namespace corvana {

struct TOpcionesNoLineal {
  // The Levenberg-Marquardt step limit, 2 to 2000; 50 as nls allows (20 were too few for the
  // harder NIST problems once a rejected step no longer ends the search).
  int iteraciones = 50;
  bool nelderMead500 = true;    // 500 simplex iterations; 5 when unchecked
  bool soloNelderMead = false;  // 2000 simplex iterations and no refinement
  bool covarianzas = false;
  bool soloParametros = false;  // one compact table for all partitions
  bool dialogoEnCadaParticion = true;
  bool reestimarValoresIniciales = true;
  bool todosEnUno = false;  // every partition's series in the run's one graph
  bool graficar = false;
  bool sobrescribir = true;
  bool residuos = false;
  bool residuosEstandarizados = false;
  bool predichos = false;
  int entradaDeCatalogo = -1;  // the chosen catalogue entry, -1 for a typed model

  int IteracionesNelderMead() const { return soloNelderMead ? 2000 : nelderMead500 ? 500 : 5; }
};

}  // namespace corvana
