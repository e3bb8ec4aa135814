// What a plotted item shows of its data: its Y value, its vertical extent and the lengths of
// its error bars, by its kind and its series' settings.
#include <algorithm>

#include "charts/graph.h"
#include "charts/plotted_item.h"
#include "charts/series.h"
#include "core/missing_value.h"
#include "core/numeric/student_t_distribution.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

namespace {

// Kinds whose Y value is the mean of their data.
constexpr ConjuntoDeTiposDeSerie kDeMedias{
    stScatterPlot, stLinePlot,     stDitPlot, stDotDensityplot,     stProfileplot,
    stTreePlot,    sthistograma,   stScatterPlotM, stSmootedScatterPlot, stCountorPlot,
    stPareto,      stMSTPlot,      stMSNetWork,    stbiplot,         StScatterPlotVectores};
// Kinds that show nothing of their data: no value, no extent.
constexpr ConjuntoDeTiposDeSerie kSinValores{stSinTipo,     stDensidad, stIntervalos,
                                             stPolygonPlot, stRgraph,   st2DCentroidPlot};

// A length that exists and is positive, else 0.
double Largo(double v) { return EsValido(v) && v > 0 ? v : 0; }

// The quantile 1 - (1 - c) / 2 of Student's t times s; 0 when s or the quantile is missing.
double PorT(double s, double c, int n) {
  // A c of 0.95 asks for the 0.975 quantile, which leaves 0.025 in each tail. The degrees of
  // freedom are n - 1 but at least 1, so a single observation still has a distribution to read.
  if (!EsValido(s)) return 0;
  const double t = InverseTStudentDFunction(1 - (1 - c) / 2, std::max(n - 1, 1));
  return EsValido(t) ? t * s : 0;
}

// Box items read their data in ascending order; the vector remembers that it is sorted, so
// the data are sorted once.
void Ordenar(const TvectorReal& datos) {
  // The sort reorders the item's own data although the callers are const methods: the values stay
  // the same, their positions do not. The bounds passed to ordenar are 1-based.
  if (datos.GetSorted()) return;
  TvectorReal& ordenables = const_cast<TvectorReal&>(datos);
  ordenables.ordenar(1, ordenables.Count());
}

// The smallest (largest) value of a box against its 5 % (95 %) quantile by the quantile
// method: 0 order statistics, 1 percentiles; other methods show nothing.
double ExtremoDeCaja(const TvectorReal& datos, int metodo, bool maximo) {
  Ordenar(datos);
  switch (metodo) {
    case 0:
      return maximo ? Max(datos.maximo(), datos.Q95()) : Min(datos.minimo(), datos.Q05());
    case 1:
      return maximo ? Max(datos.maximo(), datos.Percentil(95))
                    : Min(datos.minimo(), datos.Percentil(5));
    default:
      return 0;
  }
}

}  // namespace

double TItemGrafico::ValorDelSubTipo() const {
  switch (FTheSerie->FSubTipo) {
    case 0:
      return FDatos.Media();
    case 1:
      return FDatos.Mediana();
    case 2:
      return FDatos.NumeroDeObservaciones();
    case 3: {
      // This item's part of the observations of its whole series: 5 out of 20 give 0.25. The
      // floating-point total keeps the fraction in the division, and a series without observations
      // gives 0.
      long double total = 0;
      for (const auto& item : FTheSerie->Items) total += item->FDatos.NumeroDeObservaciones();
      return total > 0 ? static_cast<double>(FDatos.NumeroDeObservaciones() / total) : 0;
    }
    case 4:
      return FDatos.minimo();
    case 5:
      return FDatos.maximo();
    default:
      return 0;
  }
}

// Adds up the data sums at this item's position over the visible series, in the graph's order.
// With sums 2, 3 and 5 and this item in the second series, hastaEstaSerie gives 5 and the full run
// 10. A series too short for the position adds nothing. The test covers only the upper end, so
// callers must rule out a negative GetIndice() first.
double TItemGrafico::SumaDeLaPosicion(bool hastaEstaSerie) const {
  const int posicion = GetIndice();
  const TGrafico& grafico = *FTheSerie->Fowner;
  long double suma = 0;
  for (int i = 0; i < grafico.Count(); ++i) {
    const TSerie& serie = *grafico.getSerie(i);
    if (serie.FVisible && posicion < serie.Count()) suma += serie.Item(posicion)->FDatos.suma();
    // Checked after the addition, so the item's own sum is included, and apart from the visibility
    // test, so a hidden series still ends the run.
    if (hastaEstaSerie && &serie == FTheSerie) break;
  }
  return static_cast<double>(suma);
}

// The extents and the error lengths are measured from this value, so it must not ask for them:
// LargoDeError calls back here for percentiles and min-max, and the two would recurse without end.
double TItemGrafico::GetYY() const {
  if (kDeMedias.Contiene(Tipo)) return FDatos.Media();
  switch (Tipo) {
    case StbarPlot:
    case stDotPlot:
      return ValorDelSubTipo();
    case stBoxPlot:
      switch (FTheSerie->opciones.FBoxPlotCuantiles) {
        case 0:
          return FDatos.Mediana();
        case 1:
          return FDatos.Percentil(50);
        default:
          return 0;
      }
    case stPiePlot: {
      if (GetIndice() < 0) return 0;
      const double total = SumaDeLaPosicion(false);
      // A hidden series gets a share of 0, in step with SumaDeLaPosicion, which leaves its sum out
      // of the total.
      return total > 0 ? (FTheSerie->FVisible ? FDatos.suma() : 0) / total : 0;
    }
    case stStackBarPlot: {
      if (GetIndice() < 0) return 0;
      const double hasta = SumaDeLaPosicion(true);
      const double total = SumaDeLaPosicion(false);
      // The value is the top of the item's segment in the stack, not the segment's own height.
      // With sums 2, 3 and 5, the item of the second series gives 0.5, 50 or 5 by subtype.
      switch (FTheSerie->FSubTipo) {
        case 0:
          return total > 0 ? hasta / total : 0;
        case 1:
          return total > 0 ? 100 * hasta / total : 0;
        case 2:
          return hasta;
        default:
          return 0;
      }
    }
    default:
      return 0;
  }
}

double TItemGrafico::GetMinY() const {
  if (kSinValores.Contiene(Tipo)) return 0;
  switch (Tipo) {
    case StbarPlot:
    case stDotPlot:
      switch (FTheSerie->FSubTipo) {
        case 0:
        case 1:
          // Largo turns a missing or negative length into 0, so an item without a usable error bar
          // has its value as its lower end.
          return GetYY() - Largo(GetErrorDown());
        case 3:
          return 0;
        default:
          // Counts, minima and maxima carry no error bar, so GetMinY and GetMaxY both return the
          // value itself and the extent has no height.
          return ValorDelSubTipo();
      }
    case stBoxPlot:
      return ExtremoDeCaja(FDatos.Vector(), FTheSerie->opciones.FBoxPlotCuantiles, false);
    case stPiePlot:
      return FDatos.Media();
    case stStackBarPlot:
    case sthistograma:
      return 0;
    case stProfileplot:
      return FDatos.Media() - Largo(GetErrorDown());
    case ststarplot:
      return GetYY();
    default:
      return FDatos.minimo();
  }
}

double TItemGrafico::GetMaxY() const {
  if (kSinValores.Contiene(Tipo)) return 0;
  switch (Tipo) {
    case StbarPlot:
    case stDotPlot:
      switch (FTheSerie->FSubTipo) {
        case 0:
        case 1:
          return GetYY() + Largo(GetErrorUP());
        case 3:
          return 1;
        default:
          return ValorDelSubTipo();
      }
    case stBoxPlot:
      return ExtremoDeCaja(FDatos.Vector(), FTheSerie->opciones.FBoxPlotCuantiles, true);
    case stPiePlot:
      return FDatos.Media();
    case stStackBarPlot:
      switch (FTheSerie->FSubTipo) {
        case 0:
        case 1:
          // An accumulated share of 0.6 still reports 1, so any segment of a stack of shares
          // claims the full height; an accumulated percentage of 60 stays 60.
          return std::max(1.0, GetYY());
        case 2:
          return GetYY();
        default:
          return 0;
      }
    case stProfileplot:
      return FDatos.Media() + Largo(GetErrorUP());
    case sthistograma:
      return FDatos.maximo();
    case ststarplot:
      return GetYY();
    default:
      return FDatos.maximo();
  }
}

double TItemGrafico::LargoDeError(bool arriba) const {
  const TError& e = FTheSerie->FError;
  switch (e.Tipo) {
    case etErrorEstandar:
      // Subtype 1 plots the median and needs the median's error. A profile item plots the mean
      // whatever its subtype, so it keeps the mean's error.
      return Largo(Tipo != stProfileplot && FTheSerie->FSubTipo == 1
                       ? FDatos.ErrorEstandarMediana()
                       : FDatos.ErrorEstandar());
    case etDesviacionEstandar:
      return Largo(FDatos.Desvio());
    case etConfianza:
      return Largo(PorT(FDatos.ErrorEstandar(), e.Confianza, FDatos.NumeroDeObservaciones()));
    case etPrediccion:
      // Same formula as the confidence bar but with the standard deviation in place of the
      // standard error, so it spans the data rather than their mean.
      return Largo(PorT(FDatos.Desvio(), e.Prediccion, FDatos.NumeroDeObservaciones()));
    case etPercentil: {
      const double y = GetYY();
      // The percentage left in each tail: a Prediccion of 0.95 gives 2.5, so the bar runs from
      // percentile 2.5 to percentile 97.5.
      const double cola = 50 * (1 - e.Prediccion);
      const double p = FDatos.Percentil(arriba ? 100 - cola : cola);
      // Both operands are checked before subtracting, because Largo sees only the difference. It
      // also gives 0 when the percentile lies on the wrong side of the plotted value.
      if (!EsValido(y) || !EsValido(p)) return 0;
      return Largo(arriba ? p - y : y - p);
    }
    case etMinMax: {
      const double y = GetYY();
      const double extremo = arriba ? FDatos.maximo() : FDatos.minimo();
      if (!EsValido(y) || !EsValido(extremo)) return 0;
      return Largo(arriba ? extremo - y : y - extremo);
    }
    case etConstante:
      // For a constant bar, Confianza holds the length itself in data units, not a probability.
      return Largo(e.Confianza);
    case etPropio:
      return Largo(arriba ? FErrorUp : FErrorDown);
    default:
      return 0;
  }
}

// A whisker reaches the farthest data value still inside its fence, and its length is counted from
// the median, not from the edge of the box. The sort must come first: the searches below stop at
// the first value that fits, which is the farthest one only in ascending order.
double TItemGrafico::LargoDeBigote(bool arriba) const {
  Ordenar(FDatos.Vector());
  double q1;
  double q3;
  switch (FTheSerie->opciones.FBoxPlotCuantiles) {
    case 0:
      q1 = FDatos.Q1();
      q3 = FDatos.Q3();
      break;
    case 1:
      q1 = FDatos.Percentil(25);
      q3 = FDatos.Percentil(75);
      break;
    default:
      return 0;
  }
  const double mediana = FDatos.Mediana();
  if (!EsValido(q1) || !EsValido(q3) || !EsValido(mediana)) return 0;
  const double k = FTheSerie->opciones.FBoxPlotOutliers;
  // Missing values sort first; the searches skip them, so an item without valid values
  // has no whiskers.
  if (arriba) {
    // With quartiles 10 and 20 and k = 3 the upper fence is 20 + 3 * 10 / 2 = 35. If the largest
    // values are 34 and 40 and the median is 15, the search passes over 40 and returns 34 - 15 =
    // 19.
    const double cerca = q3 + k * (q3 - q1) / 2;
    for (int i = FDatos.Count(); i >= 1; --i) {
      const double v = FDatos.Getvalue(i);
      if (EsValido(v) && v <= cerca) return v - mediana;
    }
  } else {
    const double cerca = q1 - k * (q3 - q1) / 2;
    for (int i = 1; i <= FDatos.Count(); ++i) {
      const double v = FDatos.Getvalue(i);
      if (EsValido(v) && v >= cerca) return mediana - v;
    }
  }
  return 0;
}

double TItemGrafico::LargoVertical(bool arriba) const {
  switch (Tipo) {
    case StbarPlot:
    case stDotPlot:
    case st2DCentroidPlot:
      // Only means and medians (subtypes 0 and 1) have error bars; this matches the cases in which
      // GetMinY and GetMaxY widen the extent of bars and dots.
      return FTheSerie->FSubTipo == 0 || FTheSerie->FSubTipo == 1 ? LargoDeError(arriba) : 0;
    case stProfileplot:
      return LargoDeError(arriba);
    case stBoxPlot:
      return LargoDeBigote(arriba);
    case stDotDensityplot:
      return Largo(FDatos.Desvio());
    default:
      return 0;
  }
}

// A distance from the plotted value in data units, not a coordinate: GetMaxY adds it, GetMinY
// subtracts its counterpart.
double TItemGrafico::GetErrorUP() const { return LargoVertical(true); }

double TItemGrafico::GetErrorDown() const { return LargoVertical(false); }

}  // namespace corvana
