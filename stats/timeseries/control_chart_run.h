// The engine shared by every kind of control chart: the checks of a run's first call, the
// data matrix, the chart with its reference lines and axis range, and the result tables.
// Each kind adds its own steps through its TTipoDeDiagrama (control_chart_kind.h).
#pragma once

#include <array>

#include "core/resource_strings.h"
#include "stats/timeseries/control_chart_options.h"

namespace corvana {

class TGraficos;
class TOperGen;

// Before the dialog shows on a run's first call: X-bar R and X-bar S need two Y variables
// (else the operator's error is set). False when the run must stop.
bool DiagramaPuedeMostrarse(TOperGen& op, Tdiagrcontrolset tipo);
// After OK: the demerit chart needs exactly four Y variables (else an error box). False
// when the run must end without results.
bool DiagramaAceptado(TOperGen& op, Tdiagrcontrolset tipo);

// One partition's charts and tables; marks the operator executed. The dialog's fields are
// read as numbers here: one that does not convert raises the conversion error.
void DiagramaDeControl(TOperGen& op, const TOpcionesDiagramaDeControl& o, TGraficos& graficos);

// The result texts of the charts by position; position 0 is the one-space subtitle.
enum TEncabezadoDeControl : int {
  encVacio,
  encDatosYEstadisticos,
  encLimitesDeControl,
  encLineaSuperior,
  encLineaCentral,
  encLineaInferior,
  NumeroDeEncabezadosDeControl
};
const std::array<IdTexto, NumeroDeEncabezadosDeControl>& ResultsHeadingDeControl();

// The window of the graphs is at least this wide after a chart.
inline constexpr int AnchoMinimoDeVentanaDeControl = 400;

}  // namespace corvana
