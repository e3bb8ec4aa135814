// The t test for the difference of the means of two independent groups: the options its
// dialog collects, the test on two groups' sizes, means and variances, and the comparison
// that runs it on the two-population framework and writes it in either layout.
#pragma once

#include <string>

#include "stats/inference/two_population_comparison.h"

namespace corvana {

// The items of "Presentación": one row per comparison, or a small table per comparison.
enum class TPresentacionPruebaT { Horizontal = 0, Vertical = 1 };

// What the dialog collects besides the framework's controls; the dialog's first state.
struct TOpcionesPruebaT {
  int nivel = 95;                 // confidence level of the limits, in percent
  bool intervalo = true;          // "Inter conf."
  bool homocedasticidad = true;   // use separate variances when they differ; show pHomVar
  int nivelHomocedasticidad = 5;  // the level of that F test, in percent
  bool n = true;
  bool medias = true;
  bool diferencia = true;
  bool varianzas = false;
  bool t = true;
  bool gl = false;
  bool p = true;
  TPresentacionPruebaT presentacion = TPresentacionPruebaT::Horizontal;
};

// The two-sided p of the F test of equal variances, 2 min(a, 1 - a) with
// a = 1 - F(v1/v2; n1 - 1, n2 - 1); missing when a group has fewer than two values, whose
// variance has no degrees of freedom.
double heterocedasticidad(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2);
// Whether that p says the variances differ at `nivel` percent; never for a missing p.
bool VarianzasHeterogeneas(double pHomVar, int nivel);

// Welch's degrees of freedom in the form with n + 1 and the subtraction of 2, truncated and
// at least 1.
int GradosDeLibertadSeparados(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2);

struct TResultadoPruebaT {
  double T = 0;
  int gl = 0;
  double p = 0;
  double LI = 0;  // the missing value when the hypothesis gives no lower limit
  double LS = 0;  // likewise for the upper one
  double pHomVar = 0;
  bool varianzasSeparadas = false;
};

// The test of mean1 - mean2: pooled variances, or separate ones when `usarSeparadas` and
// pHomVar <= nivelHomocedasticidad/100.
TResultadoPruebaT PruebaT(const TResumenDeGrupo& g1, const TResumenDeGrupo& g2, THipotesis h,
                          int nivel, bool usarSeparadas, int nivelHomocedasticidad);

class TPruebaTComparacionMediasMuestrasIndependientes final : public TComparacionDeDosPoblaciones {
 public:
  TPruebaTComparacionMediasMuestrasIndependientes(TControlesDeComparacion& controles,
                                                  TOperGen& operador,
                                                  const TOpcionesPruebaT& opciones);

  bool algoritmo() override;
  void mostrarresultados(int variable) override;
  double heterocedasticidad() const;
  bool varianzasheterogeneas() const;

  double LI = 0;
  double LS = 0;
  int gl = 0;
  // Read when the test runs, so the host may set them after showing itself.
  TOpcionesPruebaT opciones;

 private:
  void Horizontal();
  void Vertical();
  std::string RotuloDiferencia() const;

  double pHomVar_ = 0;
};

}  // namespace corvana
