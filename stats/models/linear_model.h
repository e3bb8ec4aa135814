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

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/numeric/integer_vector.h"
#include "core/numeric/real_vector.h"
#include "core/numeric/stat_matrix.h"
#include "stats/models/model_terms.h"

namespace corvana {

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

  bool Estimado() const { return FEstimado; }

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

  // Standardizes FX and centres FY from their raw values in extended precision; `fila`, when
  // given, receives each row's standardized regressors and centred response unrounded.
  void Estandarizar(
      const std::function<void(int, const std::vector<long double>&, long double)>* fila);

  // The centre and the column means and deviations of the last standardization, unrounded,
  // for the back-transformation of the coefficients.
  long double FYcentroLargo = 0;
  std::vector<long double> FMediasLargas;
  std::vector<long double> FDesviosLargos;
  std::vector<int> FCeldaDeFila;  // per row, its present cell (0-based), -1 when unusable
  std::vector<bool> FColumnasBarridas;  // the design columns the last sweep took
};

}  // namespace corvana
