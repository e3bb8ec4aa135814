// The diagnostic charts of a linear regression: partial residuals, studentized residuals
// against predicted values and against externally studentized ones, leverage and Cook's
// distance by case, a normal Q-Q plot of the studentized residuals, and the fitted line with
// its confidence and prediction bands. Each chart is a new graph added to the program-wide
// collection; the operator's graph flag brings the graph window forward.
#pragma once

#include "stats/models/regression_charts.h"

namespace corvana {

// One graph per design column other than the constant (the Atkinson column included).
void GenerarGraficosdeResiduosParciales(const TModeloGraficable& m);
// Thinned to about 2000 random cases in large partitions.
void GenerarGraficodeResiduosvsPredichos(const TModeloGraficable& m);
void GenerarGraficoREstudvsRExtEstud(const TModeloGraficable& m);
void GenerarGraficodeLeverage(const TModeloGraficable& m);
void GenerarGraficodeDCook(const TModeloGraficable& m);
void GenerarGraficoQQPlot(const TModeloGraficable& m);
// The observations against the single regressor; with "Ajuste" also the fitted line and the
// bands chosen.
void GenerarGraficosdeAjustes(const TModeloGraficable& m);

// The charts the options choose, installed by the regression form into its run.
class TGraficosDeDiagnostico final : public TGraficosDeRegresion {
 public:
  void Diagnosticos(const TModeloGraficable& m) override;
  void Ajuste(const TModeloGraficable& m) override;
};

}  // namespace corvana
