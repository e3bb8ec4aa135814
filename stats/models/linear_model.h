// The least-squares linear model behind regression and analysis of variance.
//
// TModeloLineal holds what every linear model reports (sums of squares, degrees of freedom,
// balance); TLinearRegressionModel estimates it in two modes. In regression mode the caller
// fills FX, FY, FW and Fgrupo and EstimarMC solves on standardized regressors by an orthogonal
// QR in extended precision, reporting coefficients on the scale of the data. In
// classification mode CalcularMatrizdeDisenio builds the design from model terms and
// EstimarModeloClasificacion sweeps it, giving each term its sequential sum of squares.
// Failure is a false result or MissingValue, never an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/model_terms.h"
#include "stats/models/split_long_double.h"

namespace corvana {

class FactorQR;
class TOperGen;
class TModeloLineal;

enum class TmodeloTipo { Regresion, Clasificacion };

// The incidence of the cells of a classification model: one row per cell, the constant and
// then each term's incidence vector. Campos holds the variables of the term designed last.
class TDesignMatrix : public TStatMatrix {
 public:
  explicit TDesignMatrix(TModeloLineal* modelo) : Modelo(modelo) {}

  // v becomes the incidence of variable `lookUp` (of kind `tipo`) in cell `celda`: the unit
  // vector of its level for a factor, the covariate's mean for a covariate.
  void VectorDeIncidencia(int lookUp, int celda, TTipoDato tipo, TvectorReal& v);
  // The incidence vector of term `termino` in cell `celda` and, when pedirH, its restriction
  // matrix H (effect coding, Kronecker products across the term's variables). tipo and
  // lookUp return those of the term's last variable.
  void design(const std::string& termino, int celda, TvectorReal& v, TStatMatrix& H, bool pedirH,
              TTipoDato& tipo, int& lookUp);

  TModeloLineal* Modelo;
  TEfectos Campos;
};

class TModeloLineal {
 public:
  explicit TModeloLineal(TOperGen* metodo) : Metodo(metodo) {}
  virtual ~TModeloLineal() = default;
  TModeloLineal(const TModeloLineal&) = delete;
  TModeloLineal& operator=(const TModeloLineal&) = delete;

  // Clears `campos` and fills it with one effect per known variable of the term text:
  // column labels of the table joined by "*" or ">", looked up in ListaZ and ListaX.
  // Pieces that name no column or no listed variable are skipped.
  void IdentificarCampos(const std::string& termino, TEfectos& campos) const;

  long double sumadecuadradosdelmodelo = 0;
  long double sumadecuadradostotal = 0;
  long double sumadecuadradosdelerror = 0;
  long double cuadradomediodelmodelo = 0;
  long double cuadradomediodelerror = 0;
  int gradosdelibertaddelmodelo = 0;
  int gradosdelibertaddelerror = 0;
  bool desbalanceado = false;
  bool desbalanceadoenX = false;
  TOperGen* Metodo;  // not owned
  TmodeloTipo ModeloTipo = TmodeloTipo::Regresion;
};

// A hypothesis matrix H of Hb = h with one label per row.
class TMatrizdeHipotesis : public TStatMatrix {
 public:
  // Sizes the matrix and resets the labels to max(filas, columnas) empty texts.
  void dim(int filas, int columnas) override;
  std::vector<std::string> rotulo;
};

class TLinearRegressionModel : public TModeloLineal {
 public:
  explicit TLinearRegressionModel(TOperGen* metodo);

  bool getConstant() const { return FConstant == 1; }
  void setConstant(bool constante) { FConstant = constante ? 1 : 0; }
  // Empties the design, terms, response and weights; the model is unestimated.
  void Inicializar();
  // Response j of the operator into FY; weight 1 where it is valid and the row usable.
  void SeleccionarVariableY(int j);

  // --- Estimation.
  // Regression: true when the design has full rank.
  bool EstimarMC();
  void EstandarizarXeY();
  // Classification: true when every term's columns were all swept (full rank).
  bool EstimarModeloClasificacion();
  void CalcularVectorDeErrores();

  // --- Classification design.
  void CalcularMatrizdeDisenioBasica(const std::vector<std::string>& TerminosDelModelo);
  void CalcularMatrizdeDisenio(const std::vector<std::string>& TerminosDelModelo);

  // --- Counts and sums of squares.
  int GetN();
  int GetP() const { return FX.GetColumns(); }
  int GetGlT();
  int GetGLSCM();
  int GetGLSCE();
  int GetNumeroDeCovariables() const;
  double GetSCT();
  double GetSCM();
  double GetSCE();
  double GetCME();
  double GetSCErrorPuro();
  double GetCMErrorPuro();
  double GetSCLOF();
  int GETGLLOF();
  double GetCMLOF();
  double GetXPrimaX(int i, int j) const;
  double GetXprimaY(int i) const;
  double GetYprimaY() const;
  // Residual i (√w (y - ŷ)); MissingValue for an excluded row.
  double GetResidual(int i) const { return FR.Getvalue(i); }

  // --- Coefficients and tests.
  double GetCovar(int i, int j);
  double getee(int i);
  double GetEEBetas(int i);
  double GetVIF(int i);
  double GetConditionNumber();
  // The sum of squares and degrees of freedom of Hb = h (h null for 0) with A standing for
  // (X'WX)⁻.
  void Hipotesis(const TStatMatrix& H, const TvectorReal* h, const TvectorReal& b,
                 const TStatMatrix& A, double& sumadecuadrados, int& gradosdelibertad);
  double GetCpMallows(int j);
  double AIC();
  double BIC();
  // Adjusted means of one term (or of the cells for a name that is no term) into FMedias,
  // FN, FVarianzas and FMInvXprimaX.
  void CalcularMediasyVarianzas(const std::string& termino);
  // The marginal (type III) sum of squares of term f of a fitted classification model: the
  // design columns of the term that the fit took are swept out of FInvXprimaX, one by one,
  // under the fit's relative pivot rule; gl counts the sweeps that succeeded and sc is the
  // rise of the bottom-right element (0 when gl is 0). The same columns are then swept back,
  // so the matrix is left as it was.
  void SumaDeCuadradosMarginal(int f, double& sc, int& gl);

  // --- Case statistics; case i is the position of the row among the operator's selected
  // rows (RegistrosDe). Values are on the scale of estimation: the response centred by
  // Ycentro. MissingValue where a statistic cannot be computed.
  // Σ xᵢⱼβⱼ for every row with complete regressors, whatever its weight.
  double GetYPredicho(int i);
  void SetResidual(int i, double e) {
    FR.Setvalue(i, e);
    FSCECalculada = false;
  }
  // xᵢ'(X'WX)⁻¹xᵢ, times wᵢ under weighted least squares; 0 for a row with a missing
  // regressor. Cached until the next estimation.
  double GetLeverage(int i);
  // Studentized and externally studentized residuals, Cook's distance.
  double Getrs(int i);
  double Getrexs(int i);
  double GetCook(int i);
  // xᵢⱼβⱼ + eᵢ for a row of positive weight.
  double GetRParcial(int i, int j);
  // Limits for the mean response and for a new observation, with the quantile q.
  double GetICUp(int i, double q);
  double GetICDown(int i, double q);
  double GetIPUp(int i, double q);
  double GetIPDown(int i, double q);
  // The mean square of the deleted (PRESS) residuals over the error degrees of freedom.
  double JackknifeCME();
  // A leverage within ErrorDeRepresentacion of 1 (or missing) counts as 1: the case is
  // fitted exactly and its deleted residual and studentized statistics do not exist.
  static bool EsLeverageUno(double h);

  // --- Case statistics written into the operator's table, one cell per selected row in
  // the row the case came from. With `sobrescribir` a column of that label is reused,
  // otherwise a new real column is appended and the table makes its label unique.
  void GrabarResiduos(const std::string& etiqueta, bool sobrescribir);
  void GrabarAbsResiduos(const std::string& etiqueta, bool sobrescribir);
  void GrabarREstudentizados(const std::string& etiqueta, bool sobrescribir);
  void GrabarREXS(const std::string& etiqueta, bool sobrescribir);
  void GrabarDCook(const std::string& etiqueta, bool sobrescribir);
  void GrabarLeverage(const std::string& etiqueta, bool sobrescribir);
  void GrabarPredicho(const std::string& etiqueta, bool sobrescribir);
  void GrabarResiduosJackniffe(const std::string& etiqueta, bool sobrescribir);
  // Two columns, lower then upper limit, named "ICON(LI) <label>" ... at `nivel` percent.
  void GrabarIntervaloDeConfianza(const std::string& etiqueta, bool sobrescribir, int nivel);
  void GrabarIntervaloDePrediccion(const std::string& etiqueta, bool sobrescribir, int nivel);

  // --- Regressor selection, on a model whose FX, FY and FW are loaded. `nombres` names the
  // columns of FX (entry k - 1 column k, entry 0 the constant); the first three leave the
  // model estimated on the retained columns, with FX, xmedias, xdesvios and `nombres`
  // reduced to them. Column 1 is never a candidate for removal.
  void BackwardSelection(std::vector<std::string>& nombres, double pParaRetener);
  // The exit limit is not used by forward selection.
  void ForwardSelection(std::vector<std::string>& nombres, double pParaEntrar, double pParaRetener);
  void StepWiseSelection(std::vector<std::string>& nombres, double pParaEntrar,
                         double pParaRetener);
  // Every subset of the columns after the constant, the best `maximo` of them by the
  // criterion (0 CME, 1 adjusted R², 2 deleted-residual mean square, 3 AIC, 4 BIC) written
  // to the operator's result document. The model is left on the last subset evaluated.
  void TodosLosModelosPosibles(const std::vector<std::string>& nombres, int maximo, int criterio);
  // The two-sided p-value 2(1 - T(|b/se|; GetGLSCE)) of column j on the scale of the data;
  // MissingValue when its standard error is not positive.
  double PValorDeColumna(int j);

  bool Estimado() const { return FEstimado; }
  // The orthogonal factor of the last regression solve (the weighted, standardized columns in
  // design order and the centred response), from which tables re-triangularize other column
  // orders without going back to the data; none before a solve succeeds.
  const FactorQR* FactorDelAjuste() const { return FFactor.get(); }

  double Ycentro = 0;
  bool FSCErrorPuroCalculado = false;
  bool FMinimosCuadradosPonderados = false;  // set when a weight variable is chosen
  bool FCMECalculado = false;
  bool FLeverageCalculado = false;
  int FNumeroDeDatos = 0;
  bool FNCalculado = false;
  double FCME = 0;
  TEfectos FEfectos;
  bool FEstimado = false;
  TStatMatrix FX;
  TvectorReal FY;
  TvectorReal FBeta;
  TvectorReal FBetas;
  TStatMatrix FinvXprimaXns;
  TvectorReal FEE;
  TVectorEntero Fgrupo;
  TStatMatrix FInvXprimaX;
  TStatMatrix FMInvXprimaX;
  TvectorReal FW;
  TvectorReal FR;
  int FNTCR = 0;
  TvectorReal FH;
  int FConstant = 1;
  double FSCErrorPuro = MissingValue;
  int FGLErrorPuro = 0;
  TStatMatrix FMInversa;
  TDesignMatrix FXCero;
  TvectorReal FMedias;
  TvectorReal FN;
  TvectorReal FVarianzas;
  bool xeyestandarizados = false;
  TvectorReal pvalorparaentrar;
  TvectorReal xdesvios;
  TvectorReal xmedias;

 private:
  // The classification cross products [X'WX X'Wy; y'WX y'Wy], summed per cell for the
  // columns that are constant within a cell (the constant and the factor terms).
  void ProductosCruzadosAumentados(TStatMatrix& a) const;
  // Whether column j of FX is a factor column (constant within each cell).
  std::vector<bool> ColumnasDeFactor() const;
  // The classification model's generalized inverse of X'WX: the swept block, with the
  // columns the sweep left out set to 0.
  void InversaBarrida(TStatMatrix& G) const;
  // The diagonal of X'WX, each element as GetXPrimaX(j, j) sums it, in one pass over the rows.
  std::vector<double> DiagonalDeXPrimaX() const;
  // FX's columns as arrays, for the passes over its rows.
  std::vector<std::span<const double>> ColumnasDeX() const;
  // xᵢ'(X'WX)⁻¹xᵢ without the case weight, from the regression solve's R⁻¹ or else from
  // the classification model's generalized inverse G; MissingValue for a row with a
  // missing regressor. `columnas` are FX's columns and x is working space.
  double FormaCuadratica(int i, const std::vector<std::span<const double>>& columnas,
                         const TStatMatrix& G, std::vector<double>& x) const;
  void CalcularLeverages();
  // Whether residual e counts as zero: below 1e-12 standard errors, or any residual of a
  // model without error variance.
  bool ResiduoNulo(double e);
  double MitadDelIntervalo(int i, double q, bool prediccion);
  // The lower or upper limit, without Ycentro, of the interval for the mean or for a new
  // observation at row i; MissingValue where the prediction or the half-width is.
  double LimiteDelIntervalo(int i, double q, bool prediccion, bool superior);
  // Writes valor(i) of every selected case into the column for `etiqueta` (empty where it
  // is MissingValue), colouring the cells by |value| when asked.
  void GrabarColumna(const std::string& etiqueta, bool sobrescribir,
                     const std::function<double(int)>& valor, bool colorear,
                     bool ajustarVentana = true);
  // The lower and upper limits at `nivel` percent into two columns.
  void GrabarLimites(const std::string& etiqueta, bool sobrescribir, int nivel, bool prediccion);
  // The rules of GetSCE, AIC and BIC on a given residual sum of squares, N and P: the
  // all-subsets search scores its subsets with them without refitting.
  static double SCEDe(long double suma, int gl);
  static double AICDe(double sce, int n, int p);
  static double BICDe(double sce, int n, int p);
  // Removes column j from FX, xmedias and xdesvios and entry j - 1 from `nombres`.
  void QuitarColumna(int j, std::vector<std::string>& nombres);

  // Standardizes FX and centres FY from their raw values in extended precision, each stretch
  // of rows (hilos::PorTramos) on its own thread; `fila`, when given, receives each row's
  // stretch, number, standardized regressors and centred response unrounded, from the thread
  // of its stretch.
  void Estandarizar(const std::function<void(std::size_t, int, const std::vector<long double>&,
                                             long double)>* fila);

  // The centre and the column means and deviations of the last standardization, unrounded,
  // for the back-transformation of the coefficients.
  long double FYcentroLargo = 0;
  std::vector<long double> FMediasLargas;
  std::vector<long double> FDesviosLargos;
  // The sum of squares of the residuals of the rows of positive weight, kept until the
  // residuals or the weights change.
  long double FSumaDeResiduos = 0;
  bool FSCECalculada = false;
  // The total sum of squares, kept until the response or the weights change.
  double FSCT = 0;
  bool FSCTCalculada = false;
  // X'WX's diagonal for the VIFs, empty until one is asked for after an estimation.
  std::vector<double> FDiagonalXWX;
  // R⁻¹ of the last regression solve (upper triangle, column-major, P × P) for the
  // leverages: xᵢ'(X'WX)⁻¹xᵢ = ‖R⁻ᵀxᵢ‖², never negative. Empty otherwise.
  std::vector<LargoPartido> FRInversa;
  std::shared_ptr<const FactorQR> FFactor;
  std::vector<int> FCeldaDeFila;        // per row, its present cell (0-based), -1 when unusable
  std::vector<bool> FColumnasBarridas;  // the design columns the last sweep took
  // The diagonal of the augmented cross products before the sweep, for the relative pivot rule.
  std::vector<double> FDiagonalSinBarrer;
};

}  // namespace corvana
