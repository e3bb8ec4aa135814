// TModeloLinealGeneralizado: a generalized linear model (normal, binomial or Poisson response
// with an identity, logit, probit or log link) fitted by iteratively reweighted least squares
// from means taken from the responses, as R's glm starts, with its deviance, full
// log-likelihood (as R's logLik) and dispersion, Wald or
// likelihood-ratio tests of its terms, and per-case predictions, deviance residuals and
// confidence limits of the mean. The caller fills the response, weights, offset and options,
// builds the design with GenerarLaMatrizDeIncidencia, then calls execute. Failure is reported
// by results (MissingValue) and flags, never by an exception.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/term_lists.h"

namespace corvana {

class TOperGen;

enum class Tlinkfunction { Identity, Logit, Probit, Log, Cloglog };
enum class TDistribution { normal, binomial, poisson, gamma, inversegaussian };

class TModeloLinealGeneralizado {
 public:
  TModeloLinealGeneralizado();
  ~TModeloLinealGeneralizado();
  TModeloLinealGeneralizado(const TModeloLinealGeneralizado&) = delete;
  TModeloLinealGeneralizado& operator=(const TModeloLinealGeneralizado&) = delete;

  // Zero coefficients, one per column of X, in Beta_Inicial and Beta_Actual.
  void InicializarBeta();
  // Fits from the means of the responses (zero coefficients where the link cannot take them)
  // until the largest relative change is at most ftol or Maxiter steps were made, then
  // computes the log-likelihood, deviance and dispersion, scales Cov
  // by the dispersion and, when probarhipotesis, tests the terms. A singular X'VX stops the
  // fit with missing coefficients and covariances and rtol above ftol.
  void execute();

  // --- Per case, i from 1 to the rows of X.
  double Mu(int i) const;
  // Missing unless the case number stored with w(i) is positive.
  double predicho(int i) const;
  // sign(y - predicho) times the root of the unit deviance; missing for w(i) <= 0.
  double DResiduo(int i) const;
  // inverselink(eta + Φ⁻¹(probabilidad) · √(x'Cov x)); missing when it cannot be computed.
  double Confianza(int i, double probabilidad) const;
  double Deviances(int i) const;
  // One trial's log-likelihood (with -ln y! under the Poisson); the log-likelihood of the fit
  // adds ln C(f, fy) for a binomial record of f trials.
  double LogLikeContributions(int i) const;
  // The working weight (dμ/dη)² / V(μ).
  double Peso(int i) const;
  // The working response minus the offset.
  double Zeta(int i) const;
  // x'β plus the offset (when both are valid).
  double EtaActual(int i) const;
  double inverselink(double x) const;

  // --- The steps of a fit, usable one by one.
  void ActualizarETAs();
  // One step: Cov = (X'VX)⁻¹ and β = Cov X'Vz, with v = w · frequency · Peso over the cases
  // with w > 0. False (coefficients and Cov missing) when X'VX is singular.
  bool Estimar_PorMinimosCuadradosPonderadosIterados();
  void CalcularLoglikeDevianceVariance(double& L, double& D, double& var);
  // Each term's chi and gl, by the Wald statistic or by likelihood ratios against the full
  // model (or sequentially, with PruebasSecuenciales); each reduced model is refitted in at
  // most 20 steps from the means of the responses.
  void ContrastarHipotesis();

  // The rounded frequency-weighted sum of the weights; the cases with weight exactly 0.
  int GetN() const;
  int GetNmiss() const;

  // --- Fields.
  TOperGen* metodo = nullptr;  // not owned
  TvectorReal Beta_Actual;
  TvectorReal Beta_Inicial;
  TvectorReal eta;
  TvectorReal medias, desvios;  // created and released only
  TvectorReal y;
  TvectorReal offset;
  TvectorReal w;  // weight of each case; each element's frequency multiplies its case
  Tlinkfunction Link = Tlinkfunction::Log;
  TDistribution Distribucion = TDistribution::binomial;
  TStatMatrix s;
  TStatMatrix X;
  TStatMatrix Cov;
  int niter = 0;
  int Maxiter = 40;
  double rtol = 0;
  double ftol = 1e-11;
  bool probarhipotesis = false;
  double Deviance = MissingValue;
  double loglike = MissingValue;
  double varianza = MissingValue;
  bool estimarvarianza = false;
  std::vector<std::string> ListaParametros;
  TListaDeTerminos ListaDeTerminos;
  bool wald = false;
  bool constant = true;
  bool PruebasSecuenciales = false;
  bool codR = false;
  bool mostrarbarradeprogreso = true;

 private:
  // The cases as plain arrays for the steps (generalized_linear_model.cpp).
  struct Casos;

  // The plain copy of the cases, made when absent.
  Casos& Datos();
  // One step over the given columns of X (0-based) with their coefficients b; false when
  // X'VX is singular (cov then missing).
  bool Paso(Casos& d, const std::vector<int>& columnas, std::vector<double>& b, TStatMatrix& cov);
  // The same step at the predictors d holds.
  bool PasoEnLosPredictores(Casos& d, const std::vector<int>& columnas, std::vector<double>& b,
                            TStatMatrix& cov);
  // d's predictors at the link of the means R's glm starts from; false (and d's predictors
  // unusable) when the link cannot take some case's mean.
  bool Arranque(Casos& d) const;
  // Steps from the start over the columns until the largest relative change is at most ftol or
  // `pasos` steps were made, calling trasCadaPaso after each; the coefficients into b, the
  // last (X'VX)⁻¹ into cov, the steps made and the last change into hechos and cambio. False
  // when a step met a singular X'VX.
  bool Iterar(Casos& d, const std::vector<int>& columnas, std::vector<double>& b, TStatMatrix& cov,
              int pasos, int& hechos, double& cambio, const std::function<void()>& trasCadaPaso);
  // The linear predictors of the given columns and coefficients into d.
  void Predictores(Casos& d, const std::vector<int>& columnas, const std::vector<double>& b) const;
  // Log-likelihood, deviance and dispersion at d's predictors with p coefficients.
  void Verosimilitud(const Casos& d, int p, double& L, double& D, double& var) const;
  // Refits over the columns in at most `pasos` steps, leaving the coefficients reached in b;
  // the log-likelihood reached.
  double Reajustar(Casos& d, const std::vector<int>& columnas, std::vector<double>& b, int pasos);
  void PruebasDeWald();
  void PruebasDeRazonDeVerosimilitud(Casos& d);
  // Copies d's predictors into eta.
  void GuardarPredictores(const Casos& d);

  std::unique_ptr<Casos> casos_;
};

}  // namespace corvana
