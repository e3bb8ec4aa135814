// TSerieSuavizada: the curve of a smoother through the points of a scatter: one scatter item
// per point at the point's X with the smoothed value, joined by the connector.
#pragma once

#include <memory>
#include <string>

#include "charts/series.h"
#include "charts/smoother.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

enum TSuavizado : int {
  stMediaMovil,
  stMediaMovilNoCentrada,
  stMedianaMovil,
  stMedianaMovilNoCentrada,
  stExponencial,
  stDobleExponencial,
  stHolt,
  stRegLocPonderada,
  stPolinomio
};

// The smoother of a method (0 .. 8, in TSuavizado order), its parameters at their defaults;
// a value outside that range is a list-index error.
std::unique_ptr<TSuavizador> CrearSuavizador(int metodo);

class TSerieSuavizada : public TSerie {
 public:
  // Kind 15 with an empty matrix and the polynomial smoother.
  explicit TSerieSuavizada(TGrafico* owner);
  ~TSerieSuavizada() override;

  // Replaces the smoother by the one of the method, handing it the series' matrix; a value
  // outside 0 .. 8 is a list-index error and changes nothing.
  void Settiposuavizado(int metodo);
  TSuavizado GetTipoSuavizado() const { return FTipoSuavizado; }
  // Runs the smoother with the series' parameters; the values are then up to date.
  void suavizar();
  // Smooths and makes one item per row, in X order, then the extents.
  void execute();
  // Smooths again when the values are out of date, with one item per valid value; then
  // draws as any series.
  void Show(TCanvas& canvas) override;

  // The inherited record, then the method, the parameters, the up-to-date flag and the
  // matrix.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  // Column 1 Y, column 2 X (with the case numbers), column 3 the smoothed values.
  TStatMatrix datos;
  std::unique_ptr<TSuavizador> suavizador;
  // Window for the moving methods, degree for the polynomial.
  int FPE1 = 1;
  // Alpha of the exponential methods, span of the local regression.
  double FPR1 = 0.5;
  // Gamma of Holt's method.
  double FPR2 = 0.5;
  bool Fsuavizada = false;
  TSuavizado FTipoSuavizado = stPolinomio;

 private:
  // Item i takes row `fila`: its X, the smoothed value and the X category.
  void PonerEnItem(TItemGrafico& item, int fila) const;
};

}  // namespace corvana
