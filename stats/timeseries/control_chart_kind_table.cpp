// The engine hooks of each kind of control chart: one entry per kind built.
#include "stats/timeseries/control_chart_attributes.h"
#include "stats/timeseries/control_chart_capability.h"
#include "stats/timeseries/control_chart_kind.h"
#include "stats/timeseries/control_chart_modified.h"
#include "stats/timeseries/control_chart_variables.h"

namespace corvana {

// Maps each of the thirteen enumerators to the object its factory function returns by reference,
// so callers get a borrowed pointer and must not delete it. The default is reached only by a value
// outside the enumerators, and its nullptr has to be tested before a hook is called. A new kind
// needs its case here.
const TTipoDeDiagrama* TipoDeDiagrama(Tdiagrcontrolset tipo) {
  switch (tipo) {
    case dc_p:
      return &DiagramaP();
    case dc_np:
      return &DiagramaNp();
    case dc_c:
      return &DiagramaC();
    case dc_u:
      return &DiagramaU();
    case dc_Dem:
      return &DiagramaDemerito();
    case dc_MyR:
      return &DiagramaXBarraR();
    case dc_MyS:
      return &DiagramaXBarraS();
    case dc_i:
      return &DiagramaIndividual();
    case dc_cusum:
      return &DiagramaCusum();
    case dc_sucor:
      return &DiagramaSumaDeCorridas();
    case dc_mv:
      return &DiagramaMediaMovil();
    case dc_mvg:
      return &DiagramaMediaGeometricaMovil();
    case cp:
      return &DiagramaCapacidad();
    default:
      return nullptr;
  }
}

}  // namespace corvana
