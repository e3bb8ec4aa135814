// THistograma: the series of a histogram. It groups one numeric variable (values with their
// frequencies) into equal-width classes, one bar per class, of absolute, relative,
// cumulative or density frequency, with an optional frequency polygon (its connector) and a
// fitted distribution curve drawn over the bars. The tools window's histogram panel binds
// its controls to the series, which recomputes its class table when they change.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/series.h"
#include "charts/tool_controls.h"
#include "core/geometry.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"

namespace corvana {

// The columns of the class table.
enum TColumnaDeHistograma : int {
  hcLimiteInferior = 1,
  hcLimiteSuperior,
  hcMarcaDeClase,
  hcFrecuenciaAbsoluta,
  hcFrecuenciaRelativa,
  hcAbsolutaAcumulada,
  hcRelativaAcumulada,
  hcDensidad,
  hcColumnas = hcDensidad
};

// The frequency kinds (HistogramaTipo) and the fitted distributions (FAjuste).
enum THistogramaTipo : int {
  htAbsoluta,
  htRelativa,
  htAbsolutaAcumulada,
  htRelativaAcumulada,
  htDensidad
};
enum TAjusteDeHistograma : int {
  ajNinguno,
  ajNormal,
  ajChiCuadrado,
  ajExponencial,
  ajWeibull,
  ajGumbel,
  ajBeta,
  ajGama,
  ajPareto
};

// The automatic number of classes for n observations: the integer part of log2(n + 1), at
// most 25.
int ClasesAutomaticas(long long n);

// The fitted curve in data units: abscissa and value of every point, the first and last
// point drawn (the ones outside lie beyond the distribution's support and hold 0) and the
// label "name(parameters)". A value that is not valid is not drawn either.
struct TCurvaDeAjuste {
  std::vector<double> x;
  std::vector<double> y;
  int primero = 0;
  int ultimo = -1;
  std::string rotulo;
  bool Dibujable(int i) const;
};

class THistograma : public TSerie {
 public:
  // An empty series on the graph: automatic limits, bar borders and class marks on.
  explicit THistograma(TGrafico* owner);
  ~THistograma() override;

  // The class limits: the stored one when it is set, else the data's minimum (maximum).
  // Data whose limits coincide get the class lower - 0.5 .. upper + 0.5.
  double GetLimiteInferior() const;
  double GetLimiteSuperior() const;
  // Store the limit and show it in the bound limit box.
  void SetLimiteInferior(double x);
  void SetLimiteSuperior(double x);
  void SetAjuste(int v) { FAjuste = v; }
  void Setseparadores(bool b) { Fseparadores = b; }

  // Rebuilds the class table and the items from `nclass` classes; always true.
  bool execute();
  // The bars, then the fitted curve.
  void Show(TCanvas& canvas) override;
  // Draws the fitted curve and sets the graph's subtitle.
  void MostrarAjuste(TCanvas& canvas);
  // The fitted curve of the current fit, its parameters estimated first where needed.
  TCurvaDeAjuste CalcularAjuste();

  // --- The tools window's controls (not owned; nullptr unbinds). Each binding shows the
  // series' value in its control and then hooks the control, whose change applies.
  void SetSeNclass(TControlNumerico* control);
  void SetEdMinimo(TControlDeEdicion* control);
  void SetEdMaximo(TControlDeEdicion* control);
  void SetcbPoligono(TControlDeMarca* control);
  void SetcbCuerpovisible(TControlDeMarca* control);
  void SetcbSeparadores(TControlDeMarca* control);
  void SetCbMarcasDeClase(TControlDeMarca* control);
  void SetComboBoxTipo(TControlDeLista* control);
  // Fills the list with the fits and selects the current one; a change asks for new
  // estimates.
  void Setcomboajustes(TControlDeLista* control);
  // Reads every bound control into the series, recomputes and redraws the graph.
  void actualizarcampos();

  // The inherited record, then the histogram's own 23 lines; reading does not recompute.
  void guardar(TEscritorGrafico& archivo) const override;
  void cargar(TLectorGrafico& archivo) override;

  TvectorReal Y;
  bool poligono = false;
  bool cuerpovisible = false;
  TStatMatrix F;
  int HistogramaTipo = htAbsoluta;
  // Rows of the class table: after a computation the number of classes plus 2.
  int nclass = 0;
  bool MarcasDeClase = true;
  double Weibulla = 0, Weibullb = 0;
  double GumbelA = 0, GumbelB = 0;
  double ParetoX0 = 0, ParetoTheta = 0;
  double BetaA = 0, BetaB = 0;
  double GammaR = 0, GammaL = 0;
  double d = 0;
  bool estimacionmaximoverosimil = false;
  // The fitted curve as last drawn, in pixels.
  std::vector<TPoint> puntos;
  double FLimiteInferior = MissingValue;
  double FLimiteSuperior = MissingValue;
  TControlDeEdicion* FEdMinimo = nullptr;
  TControlNumerico* FSeNclass = nullptr;
  TControlDeEdicion* FEdMaximo = nullptr;
  TControlDeMarca* FcbPoligono = nullptr;
  TControlDeLista* Fcomboajustes = nullptr;
  TControlDeLista* FComboBoxTipo = nullptr;
  TControlDeMarca* FcbSeparadores = nullptr;
  TControlDeMarca* FcbCuerpovisible = nullptr;
  TControlDeMarca* FCbMarcasdeClase = nullptr;
  // Bar borders drawn: the bars keep half the axis pen clear instead of all of it.
  bool Fseparadores = true;
  int FAjuste = ajNinguno;

 private:
  // A handler for a bound control that does nothing once the series is gone, since the
  // tools window's controls may outlive it.
  TManejadorDeControl Manejador(void (THistograma::*accion)());
  void CambiarAjuste();
  // Reads a limit box: a number within the data, the data's extreme for any other text, or
  // the error box and the extreme shown, the limit unchanged.
  void LeerLimite(TControlDeEdicion& caja, bool inferior);
  // Step 9 of a computation on a graph: the axes' limits, the Y title and the tools
  // window's limit fields.
  void AjustarEjes();

  std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

// The first Y axis's title of a frequency kind.
std::string TituloDeFrecuencia(int tipo);

}  // namespace corvana
