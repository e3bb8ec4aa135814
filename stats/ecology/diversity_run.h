// The work of one call of the diversity dialog's compute method once the dialog is accepted:
// the options it collects and the run of the tree over the active partition.
#pragma once

namespace corvana {

class TArbolDiversidad;

// What the dialog collects besides the ticked indices and their transformations, which the
// tree's collection reads from its bound controls.
struct TOpcionesDiversidad {
  int ciclosBootstrap = 250;
  int confianzaPorCiento = 95;
  bool bootstrapParaCasos = true;
  bool totalesPorGrupos = false;
  bool intervalosNormales = true;
  bool intervalosPercentiles = true;
  bool intervalosBCa = true;
  bool mostrarMuestras = false;
};

// Loads the tree from its operator's active partition and writes, into the operator's
// result document, the abundance and count tables (when asked for) and the index table.
void MedidasDeDiversidad(TArbolDiversidad& arbol, const TOpcionesDiversidad& opciones);

}  // namespace corvana
