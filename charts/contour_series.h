// TseriedeContornos: a shape drawn around the points of a scatter: a convex layer of the
// points (layer 1 the convex hull, each further layer the hull of the points left inside),
// a prediction or confidence ellipse, or error bars about the centroid. Its one item sits at
// the centroid.
#pragma once

#include <memory>
#include <vector>

#include "charts/series.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

enum TContornos : int {
  ctNoParametrico,
  ctElipsedePrediccion,
  ctElipsedeConfianza,
  ctIP,
  ctIC,
  ctEE,
  ctDE
};

class TseriedeContornos : public TSerie {
 public:
  // Kind 16, size 0, the connector shown as the outline pen, opacity 0.4.
  explicit TseriedeContornos(TGrafico* owner);
  ~TseriedeContornos() override;

  // Computes the shape of `contorno`, the extents and the centre item's label.
  void execute();
  // The outline (filled or open) and its radii, or the error bars; then the items.
  void Show(TCanvas& canvas) override;

  // The convex layer `niveldecontorno` of the points not used by the layers above it.
  void ContornoNoParametrico();
  // The prediction (1) or confidence (2) ellipse of 120 points and the first again.
  void Elipse();
  // The centre item for the error bars, which Show draws; nothing with fewer than 2 rows.
  void BarrasDeError();
  // The half-width of the error bar of kinds 3 to 6 for column 1 (Y) or 2 (X) of `datos`;
  // 0 when the measure is missing.
  double Semiancho(int columna) const;

  // The inherited record, then the contour's own; the radii are not stored.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  bool radiosvisibles = false;
  // Column 1 Y, column 2 X; column 1's case numbers mark the rows used by a layer.
  TStatMatrix datos;
  // The outline in drawing order: column 1 Y, column 2 X.
  TStatMatrix DatosXY;
  std::vector<std::unique_ptr<TStatMatrix>> Sectores;
  TContornos contorno = ctNoParametrico;
  int confianza = 95;
  int niveldecontorno = 1;
  double porcentajedentrodelcontorno = 100;
  bool rellenovisible = false;
  // The ends of the radii drawn last: column 1 Y, column 2 X.
  TStatMatrix radios;

 protected:
  void ExtensionDeSusDatos(TExtension& e) const override;

 private:
  // The centre item at (x, y), its vector ending there, point labels showing (X,Y).
  void CrearCentro(double x, double y);
  // The series' name without its leading "_" and cut before the next "_".
  std::string EtiquetaDelCentro() const;
  void DibujarContorno(TCanvas& canvas);
  void DibujarRadios(TCanvas& canvas);
  void DibujarBarras(TCanvas& canvas);
};

}  // namespace corvana
