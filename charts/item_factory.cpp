// The item class of each series kind, as series build and read their items.
#include "charts/item_kinds.h"

namespace corvana {

// The series holds the new item in its own list, so callers must not delete the pointer. Interval
// items made here start with parametro 0 and the mark of a miss; cargar sets both after reading,
// while execute creates its items directly, without this switch.
TItemGrafico* CrearItemGrafico(TSerieTipo tipo, TSerie* serie) {
  switch (tipo) {
    case stScatterPlot:
    case stTreePlot:
    case stScatterPlotM:
    case stSmootedScatterPlot:
    case stCountorPlot:
    case stDensidad:
    case stMSTPlot:
    // Polygon plots get plain scatter points here, not TPolygonItem.
    case stPolygonPlot:
    case stMSNetWork:
    case stbiplot:
    case StScatterPlotVectores:
      return TItemGrafico::Create<TScatterplotItem>(serie);
    case StbarPlot:
    case stPareto:
      return TItemGrafico::Create<TBarPlotItem>(serie);
    case stBoxPlot:
      return TItemGrafico::Create<TBoxPlotItem>(serie);
    case stLinePlot:
      return TItemGrafico::Create<TLinePlotItem>(serie);
    case stDotPlot:
      return TItemGrafico::Create<TDotplotItem>(serie);
    case stDotDensityplot:
      return TItemGrafico::Create<TDotDensityplotItem>(serie);
    case stPiePlot:
      return TItemGrafico::Create<TPiePlotItem>(serie);
    case stStackBarPlot:
      return TItemGrafico::Create<TStackbarPlotItem>(serie);
    case stProfileplot:
      return TItemGrafico::Create<TProfilePlotItem>(serie);
    case sthistograma:
      return TItemGrafico::Create<THistogramItem>(serie);
    case ststarplot:
      return TItemGrafico::Create<TStarPlotItem>(serie);
    case stIntervalos:
      return TItemGrafico::Create<TIntervaloPlotItem>(serie);
    default:
      // A kind without a case is no error: it gets the base item, so a new item class needs its
      // own case above.
      return TItemGrafico::Create(serie);
  }
}

}  // namespace corvana
