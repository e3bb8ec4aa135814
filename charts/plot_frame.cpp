#include "charts/plot_frame.h"

#include "charts/chart_numerics.h"
#include "charts/graph.h"
#include "core/missing_value.h"
#include "core/services/arithmetic_helpers.h"

namespace corvana {

TCoordenadas::TCoordenadas(TGrafico* grafico) : ElGrafico(grafico) {
  EjesY = std::make_unique<TEjes>(this);
  EjeX = std::make_unique<TEjeX>(this);
  EjesY->AddEje();
  ElGrafico->EstadoDelCanvas.Brush.Color = clBlack;
  ElGrafico->EstadoDelCanvas.Pen = Pen;
}

TCoordenadas::~TCoordenadas() = default;

int TCoordenadas::GetMargenHorizontal() const {
  return Round(FMargenHorizontal * double(ElGrafico->Fescala));
}
int TCoordenadas::GetMargenVertical() const {
  return Round(FMargenVertical * double(ElGrafico->Fescala));
}
int TCoordenadas::GetShiftLeft() const { return FShiftLeft * ElGrafico->Fescala; }
int TCoordenadas::GetShiftRight() const { return FShiftRight * ElGrafico->Fescala; }
int TCoordenadas::GetShiftTop() const { return FShiftTop * ElGrafico->Fescala; }
int TCoordenadas::GetShiftBottom() const { return FShiftBottom * ElGrafico->Fescala; }

int TCoordenadas::FilaDeValor(const TEje& ejeY, double y) const {
  if (!EsValido(y)) y = ejeY.FMin;
  double ymin = ejeY.FMin;
  double ymax = ejeY.FMax;
  const double p = ejeY.LaEscala->potencia;
  if (TransformaciondePotenciaAplicable(Min(y, ymin), p)) {
    ymin = TransformaciondePotencia(ymin, p);
    ymax = TransformaciondePotencia(ymax, p);
    y = TransformaciondePotencia(y, p);
  }
  const int arriba = GetTop();
  const int alto = GetHeight();
  if (!EsValido(ymax) || !EsValido(ymin) || !EsValido(EjeX->FMax) || !EsValido(EjeX->FMin))
    return arriba + alto / 2;
  const int fila =
      ymax == ymin ? arriba + alto / 2 : arriba + Round((1 - (y - ymin) / (ymax - ymin)) * alto);
  return fila + ElGrafico->FOrigen.Y;
}

}  // namespace corvana
