// The work of one call of the correspondence analysis compute method once its dialog is
// accepted: the contingency table of two classification variables (simple analysis) or the
// Burt table of one, three or more (multiple analysis) of the active partition, the engine
// run on it, the frequency tables, the singular values, the coordinates and the biplots.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace corvana {

class TGraficos;
class TOperGen;

// The frequency tables in the order they are written; kind k of MostrarTabla is entry k.
enum class TTablaDeCorrespondencias {
  Absolutas,
  PerfilesFila,
  PerfilesColumna,
  RelativasAlTotal,
  Esperadas,
  Desvios,
  Contribuciones
};

// The choices of the dialog, which the run reads.
struct TOpcionesCorrespondencias {
  // The labels of the row and of the column variables (the dialog's hidden lists).
  std::vector<std::string> filas;
  std::vector<std::string> columnas;
  // The kind "Simple" (else "Múltiple").
  bool simple = true;
  // Which frequency tables are written, by kind.
  std::array<bool, 7> tablas = {true, true, true, false, false, false, true};
  bool valoresSingulares = true;
  bool coordenadasFila = true;
  bool coordenadasColumnas = true;
  bool biplot = true;
  bool comoPorcentajes = false;
  // The axes asked for (the spin "Extraer ejes").
  int ejes = 2;
};

// Runs the analysis on the operator's active partition, adds the biplots to `graficos`
// (none when null) and sets the operator's AlgoritmoEjecutado. A category without
// frequencies raises ErrorCorvana, which the operator reports as its generic error.
void AnalisisDeCorrespondencias(TOperGen& op, const TOpcionesCorrespondencias& opciones,
                                TGraficos* graficos);

}  // namespace corvana
