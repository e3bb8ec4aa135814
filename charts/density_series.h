// TSerieDensidad: the density, or the distribution function, of a distribution model drawn
// as a smooth curve over the visible X range, with the model's event shaded under the
// density and its probability written into the graph's subtitle. Its one scatter item at
// the model's centre maps data to screen points.
#pragma once

#include <memory>
#include <vector>

#include "charts/density_model.h"
#include "charts/series.h"
#include "core/geometry.h"
#include "core/numeric/real_vector.h"

namespace corvana {

class TSerieDensidad : public TSerie {
 public:
  // A standard normal density sampled at 200 points, series size 0.
  explicit TSerieDensidad(TGrafico* owner);
  ~TSerieDensidad() override;

  // Takes the model and points it back at this series.
  void SetDensidad(std::unique_ptr<Tdensidad> densidad);
  Tdensidad& GetDensidad() const { return *FDensidad; }
  // The distribution function instead of the density; it shades no event.
  void SetIntegral(bool b);
  bool GetIntegral() const { return FIntegral; }
  // The sampled range, kept inside the model's domain (0.001 inside an exclusive end).
  void SetMinimo(double x);
  void SetMaximo(double x);
  double GetMinimo() const { return FMinimo; }
  double GetMaximo() const { return FMaximo; }

  // Samples the curve into `f` over FMinimo .. FMaximo and takes the extents from it.
  void execute();
  // The event areas, the subtitle, the curve and the titles, then the items.
  void Show(TCanvas& canvas) override;
  // Shades the area under the curve between the two abscissae.
  void graficarsuperficie(TCanvas& canvas, double desde, double hasta);
  // The polygon of that area in screen points; empty when there is nothing to shade.
  std::vector<TPoint> PoligonoDeSuperficie(double desde, double hasta);
  // Makes the other density series equal to this one, with a centre item of its own.
  void copiaren(TSerieDensidad& otra) const;

  // The inherited record, the model's, then the points, the range and the switch; the
  // curve is not stored.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  TvectorReal f;
  std::unique_ptr<Tdensidad> FDensidad;
  int FnumeroDePuntos = 200;
  double FMinimo = 0;
  double FMaximo = 0;
  bool FIntegral = false;
  // The areas shaded and the curve drawn in the last drawing, in pixels.
  std::vector<std::vector<TPoint>> superficies;
  std::vector<TPoint> curva;

 protected:
  void ExtensionDeSusDatos(TExtension& e) const override;

 private:
  // The visible stretch of the domain: the domain's ends within the X axis's range.
  double VisibleDesde() const;
  double VisibleHasta() const;
};

}  // namespace corvana
