// TNonlinearRegressionModel: least-squares fit of a model typed as a formula with named
// parameters, to one response and one or more regressors. A downhill-simplex search over the
// residual sum of squares is followed by a Levenberg-Marquardt refinement with numerical
// derivatives; bounds on the parameters restrict both. After a fit it holds the predictions,
// residuals, the residual mean square and the covariance of the estimates.
#pragma once

#include <string>
#include <vector>

#include "core/numeric/objective_function.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "core/services/progress_window.h"
#include "stats/models/compiled_formula.h"
#include "stats/models/nonlinear_parameters.h"

namespace corvana {

class TOperGen;

// The model's text as the dialog's editor holds it, line by line.
class TEditorDeModelo {
 public:
  virtual ~TEditorDeModelo() = default;
  virtual std::vector<std::string> Lineas() const = 0;
  virtual void EscribirLineas(const std::vector<std::string>& lineas) = 0;
};

class TNonlinearRegressionModel {
 public:
  // The Levenberg-Marquardt step: absolute, not relative.
  static constexpr double PasoDeDerivacion = 1e-6;
  // Residual of a usable record whose model value cannot be computed (simplex phase).
  static constexpr double ResiduoNoCalculable = 1e20;
  // Objective of a point outside the bounds.
  static constexpr double FueraDeLimites = 1e100;
  // The largest relative offset of the residuals at which the Levenberg-Marquardt phase
  // counts as converged.
  static constexpr double ToleranciaDeConvergencia = 1e-3;

  explicit TNonlinearRegressionModel(TEditorDeModelo* editor = nullptr);

  // The editor's lines without blank and "#" lines, joined by "+" (a model over several
  // lines is the sum of its lines); "" when nothing is left.
  std::string getFormula() const;
  // Compiles the formula over the regressor labels, discovering its parameters in the order
  // they first occur (spelt as typed, starting at 0.001, bounds +-1e30). Parameters already
  // known, letter case aside, keep their values and bounds. Raises ErrorCorvana when the formula
  // does not compile.
  void ComprobarSintaxis();

  // Prepares a fit of the filled vectors: sizes the results, clears the error and FEstimado.
  // Raises ErrorCorvana ("El modelo no puede estimarse") when the formula does not compile.
  void inicializar();
  // The simplex phase; ends with FEstimado and the predictions.
  void EstimarMC();
  // The Levenberg-Marquardt phase; FEstimado false when an error was recorded.
  void execute();
  // Predictions, residuals and standardised residuals at the current parameters.
  void CalcularPredichos();
  void actualizarParametrosArtF();
  // Residual sum of squares (weighted with ConPesos) and mean square sce/max(1, m - p).
  double sce() const;
  double cme() const;
  // Writes a per-record vector into the column labelled so of the operator's table (a new
  // real column unless `sobrescribir` finds one): each record's table row gets the value's
  // text, or an empty cell for a missing value.
  void grabar(const std::string& etiqueta, const TvectorReal& vector, bool sobrescribir);

  // --- Filled by the caller before inicializar (records 1..n).
  TvectorReal y;                          // MissingValue: the record is left out
  TvectorReal Z;                          // the first regressor
  TvectorReal sig;                        // 1, or 1/sqrt(w) for a record of weight w
  std::vector<bool> RegresorasCompletas;  // 0-based, one per record
  // The regressor values, record after record (n x number of labels), in label order.
  std::vector<double> ValoresRegresoras;
  std::vector<std::string> ListaZEtiquetas;
  bool ConPesos = false;
  int iteraciones = 20;  // the Levenberg-Marquardt step limit
  int MaximoNumeroDeIteracionesParaNelderMead = 500;
  TBarradeProgreso* BarrardeProgreso = nullptr;
  int VariableYActual = 1;
  std::string TheYlabel;
  std::string ThePartitionLabel;
  TEditorDeModelo* Editor;
  // The dialog's operator: its table and the table row of each record (RegistrosDe).
  TOperGen* Metodo = nullptr;

  // --- Results.
  TvectorReal Residuos, REstud, Predichos;
  TStatMatrix covar;  // after execute: the inverse curvature matrix
  TStatMatrix alpha;  // the curvature matrix at the best parameters
  TvectorReal glbeta;
  int niter = 0;
  int ndata = 0;
  int mma = 0;
  double chisq = 0;
  double glochisq = 0;
  double alamda = -1;
  bool FEstimado = false;
  // The Levenberg-Marquardt phase reached its step limit still improving, or stalled at a
  // point that is no minimum (the residuals far from orthogonal to the tangent plane).
  bool NoConvergido = false;
  // The recorded error (the operator's error state) and its message.
  bool Error = false;
  std::string MensajeDeError;

  std::string expresion;
  TVectordeParametros VectorDeParametros;
  std::vector<std::string> vars;  // regressor labels, then parameter names
  std::vector<double> vals;       // values in the order of vars

 private:
  friend class TMinimosCuadrados;
  int Regresoras() const { return static_cast<int>(ListaZEtiquetas.size()); }
  void CargarRegresoras(int i);
  double Modelo(int i);
  // The residuals of the simplex phase into res_; the plain sum of their squares.
  double Residuos1e20();
  bool mrqmin();
  void mrqcof(const std::vector<double>& a, std::vector<double>& alfa, std::vector<double>& beta);
  double funcs(const std::vector<double>& a, int i);
  void gaussj(std::vector<double>& a, std::vector<double>& b);
  void covsrt(std::vector<double>& a);
  bool DentroDeLimites(const std::vector<double>& a) const;
  // Parameter j (0-based) sits at one of its bounds and the gradient at the current point
  // would take it past that bound.
  bool EnSuCota(int j) const;
  // The relative offset of the residuals at the current point is below
  // ToleranciaDeConvergencia (true for an exact fit or without residual degrees of freedom).
  bool Estacionario() const;
  void Singular();

  TFormulaCompilada formula_;
  std::vector<double> pred_, res_, dyda_;
  // The records in the curvature matrix of the current point, and in the last one computed.
  int usados_ = 0;
  int usadosEnCof_ = 0;
  std::vector<double> alpha_, covar_, beta_, paso_, prueba_, alfaPrueba_, betaPrueba_;
};

// The objective of the simplex phase: the plain residual sum of squares of the model at p,
// FueraDeLimites when a component of p lies outside its parameter's bounds.
class TMinimosCuadrados : public TfuncionRealArgumentoVectorial {
 public:
  explicit TMinimosCuadrados(TNonlinearRegressionModel& m) : modelo(&m) {}
  long double Evaluar(const TvectorReal& p) override;
  TNonlinearRegressionModel* modelo;
};

}  // namespace corvana
