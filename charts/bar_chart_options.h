// The choices of the bar, box and dot chart dialog, as the per-partition step reads them.
#pragma once

#include <string>

namespace corvana {

struct TOpcionesDiagramaDeBarras {
  // 0 bars, 1 boxes, 2 dots, 3 dot density.
  int tipo = 0;
  // 0 mean, 1 median, 2 absolute and 3 relative frequencies, 4 minimum, 5 maximum; -1 none.
  int representacion = -1;
  // 0 "Ninguna" .. 7 "Constante", as the dialog lists them.
  int errores = 1;
  // Level of the confidence and prediction intervals, in per cent.
  int intervalo = 95;
  // The constant length as typed; a text that is no number counts as 0.
  std::string constante = "0";
  bool ejeXCategorico = true;
  bool parEnMismoGrafico = false;
};

// What the dialog shows of its layout options for a run, from the roles chosen.
struct TPreparacionDiagramaDeBarras {
  bool mostrarParticiones = false;
  bool mostrarEjeXCategorico = false;
  // A date criterion always gives a date axis: the option is cleared as well.
  bool limpiarEjeXCategorico = false;
};

}  // namespace corvana
