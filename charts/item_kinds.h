// The item classes of the series kinds: each fixes the item's kind, lays out the item's body
// around its pixel point and, where its kind needs it, replaces the item's value, extents,
// label text or picking. Each hands over to the common drawing of TItemGrafico (error bars,
// vector, body, label), except the dot-density item, which draws its dots alone.
#pragma once

#include <string>
#include <vector>

#include "charts/plotted_item.h"
#include "core/constants.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TScatterplotItem : public TItemGrafico {
 public:
  explicit TScatterplotItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

class TProfilePlotItem : public TItemGrafico {
 public:
  explicit TProfilePlotItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

class TDotplotItem : public TItemGrafico {
 public:
  explicit TDotplotItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

// A point of a line; the line itself is the series' connector.
class TLinePlotItem : public TItemGrafico {
 public:
  explicit TLinePlotItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

// A bar from its value to the base of the Y axis, always of even width.
class TBarPlotItem : public TItemGrafico {
 public:
  explicit TBarPlotItem(TSerie* serie);
  // The own size, or the series size by the volume, made even: the size of bars and boxes.
  static int TamanioPar(const TItemGrafico& item);
  int GetSize() const override;
  void Show(TCanvas& canvas) override;
};

// A box from the lower to the upper quartile with whiskers, the median, the mean and the
// values beyond the fences marked.
class TBoxPlotItem : public TItemGrafico {
 public:
  explicit TBoxPlotItem(TSerie* serie);
  int GetSize() const override;
  void Show(TCanvas& canvas) override;
  double GetQ1() const { return FDatos.Q1(); }
  double GetQ2() const { return FDatos.Mediana(); }
  double GetQ3() const { return FDatos.Q3(); }
  // Computed on first request and kept for the life of the item.
  double GetP05();
  double GetP25();
  double GetP75();
  double GetP95();
  // The half-size in pixels of the marks of the values beyond the fences, for a box of
  // size s: 2 to 5.
  static int MedioLadoDeMarca(int s);

  double FP25 = 0;
  bool P25calculado = false;
  double FP75 = 0;
  bool P75calculado = false;
  double FP05 = 0;
  bool P05calculado = false;
  double FP95 = 0;
  bool P95calculado = false;

 private:
  // Marks every valid value beyond the fences of the series' outlier option.
  void MarcarValoresExtremos(TCanvas& canvas, int x, double inferior, double superior);
};

// A column of dots per distinct value, drawn even when hidden, with neither error bars,
// vector nor label.
class TDotDensityplotItem : public TItemGrafico {
 public:
  explicit TDotDensityplotItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

// A class bar of a histogram, from `xl` to `xr`.
class THistogramItem : public TItemGrafico {
 public:
  explicit THistogramItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

// A stacked bar from the top of the previous series' bar at its position to its own
// cumulative value.
class TStackbarPlotItem : public TItemGrafico {
 public:
  explicit TStackbarPlotItem(TSerie* serie);
  void Show(TCanvas& canvas) override;
};

// A point of a star: its series is one star of the graph's grid of stars, and the item's
// vector runs from the point to the star's centre, which its position stores.
class TStarPlotItem : public TItemGrafico {
 public:
  explicit TStarPlotItem(TSerie* serie);
  double getxx() const override;
  double GetYY() const override;
  // A star item never changes the series size.
  void SetSize(int) override {}
  void Show(TCanvas& canvas) override;
};

// A sector of the pie of one group; the items at the same position in all series form one
// pie.
class TPiePlotItem : public TItemGrafico {
 public:
  explicit TPiePlotItem(TSerie* serie);
  std::string GetRotulo() const override;
  void Show(TCanvas& canvas) override;
  // The end angle of the sector, from the series' rotation.
  double YYY() const;
  // The item record, then the identification flag.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  // The item identifies a group rather than showing a class.
  bool FID = false;
};

// A simulated confidence interval for a mean (parametro 0) or a variance (1), whose own
// error fields hold its half-lengths (mean) or its limits (variance).
class TIntervaloPlotItem : public TDotplotItem {
 public:
  explicit TIntervaloPlotItem(TSerie* serie);
  double GetErrorUP() const override { return FErrorUp; }
  double GetErrorDown() const override { return FErrorDown; }
  double GetYY() const override;
  double GetMinY() const override;
  double GetMaxY() const override;
  void Show(TCanvas& canvas) override;
  // Whether the interval contains the true parameter; one that misses it draws red bars.
  void Setincluyealparametro(bool incluye);

  int parametro = 0;
  bool Fincluyealparametro = false;
};

// The centre of a zone's polygons, whose pick lists the zone's summary in the graph
// window's details menu.
class TPolygonItem : public TScatterplotItem {
 public:
  explicit TPolygonItem(TSerie* serie);
  bool Selected(int x, int y, unsigned shift) override;
  void Show(TCanvas& canvas) override;
  // The entries of the details menu, the first the default one.
  std::vector<std::string> EntradasDeDetalle() const;

  int decimales = 0;
  std::vector<std::string> ListaCategorias;
  // Numeric variables: count, mean, standard deviation, minimum, maximum; categorical ones:
  // the percentage of each category.
  TvectorReal vr;
  TTipoDato tipodato = tdEntero;
};

// A new item of the class that draws series of the kind, appended to the series.
TItemGrafico* CrearItemGrafico(TSerieTipo tipo, TSerie* serie);

}  // namespace corvana
