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
  // Residual of a usable record whose model value cannot be computed (simplex phase).
  static constexpr double ResiduoNoCalculable = 1e20;
  // Objective of a point outside the bounds.
  static constexpr double FueraDeLimites = 1e100;

  // --- When the Levenberg-Marquardt phase has converged (see Convergido).
  // The last accepted step lowered the sum of squares by at most this fraction, and the
  // Gauss-Newton step from the point reached would move no free parameter by more than
  // ToleranciaDePaso of its size: about the square root of the precision of a double, the
  // finest change that numerical derivatives can still resolve, so the estimates carry about
  // eight correct digits when the curvature matrix is well conditioned.
  static constexpr double ToleranciaDeReduccion = 1e-8;
  static constexpr double ToleranciaDePaso = 1e-8;
  // Or the relative offset of the residuals (Bates and Watts, nls's criterion): the length of
  // their projection on the tangent plane against that of the rest. It stands for the
  // remaining Gauss-Newton step measured against the residual scatter, so it holds where
  // rounding keeps the step from getting any smaller; a tenth of nls's 1e-5, so that nowhere
  // does this fit stop earlier than nls.
  static constexpr double ToleranciaDeConvergencia = 1e-6;
  // Rejected steps in a row (each one raises the damping tenfold) that count as a stall.
  static constexpr int RechazosSeguidos = 10;
  // The relative step of the numerical derivatives: h = PasoRelativo * max(|a|, typical size),
  // the square root of the precision of a double for forward differences (their truncation
  // and rounding errors balance there), its cube root for central ones.
  static constexpr double PasoRelativo = 1.4901161193847656e-08;
  static constexpr double PasoRelativoCentral = 6.0554544523933395e-06;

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
  int iteraciones = 50;  // the Levenberg-Marquardt step limit (as nls)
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
  // The Levenberg-Marquardt phase ended by its step limit or by a stall (RechazosSeguidos
  // rejected steps in a row) before its convergence test held.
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
  // The convergence test at the current point of the Levenberg-Marquardt phase: the last
  // accepted step barely lowered the sum of squares and the Gauss-Newton step from here is
  // negligible, or the residuals' relative offset is below ToleranciaDeConvergencia.
  bool Convergido() const;
  // One run of the Levenberg-Marquardt phase from the current parameters (see execute), and
  // the results of the run that stands.
  void Refinar(int limite);
  void Terminar();
  // Recomputes the curvature matrix and the gradient at the current point with central
  // differences, from then on the derivatives of the phase.
  void PasarACentrales();
  void Singular();

  TFormulaCompilada formula_;
  std::vector<double> pred_, res_, dyda_;
  // The records in the curvature matrix of the current point, and in the last one computed.
  int usados_ = 0;
  int usadosEnCof_ = 0;
  std::vector<double> alpha_, covar_, beta_, paso_, prueba_, alfaPrueba_, betaPrueba_;
  // The parameters' typical sizes, the floor of the derivative steps (see execute).
  std::vector<double> tipico_;
  // Central differences instead of forward ones.
  bool centrales_ = false;
  // The relative reduction of the sum of squares by the last accepted step (1 before any).
  double reduccion_ = 1;
  // The user's start, kept by the simplex phase for the Levenberg-Marquardt phase.
  std::vector<double> inicioDelUsuario_;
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
