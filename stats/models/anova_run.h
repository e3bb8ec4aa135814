// The analysis-of-variance run: for each partition and dependent variable it fits the
// classification model of the model text, writes the summary, the table of type I or type
// III sums of squares with the terms' error terms, the contrasts, the multiple comparisons
// of the checked terms, one line of p-values, and saves the requested residual columns.
// The form fills the options and the contrasts and shows itself through MostrarDialogo;
// headless runs leave it empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numeric/real_vector.h"
#include "stats/models/anova_options.h"
#include "stats/models/linear_model.h"
#include "stats/models/multiple_comparisons.h"

namespace corvana {

class TOperGen;
class GrupoDeOpciones;

// The error mean square a term is tested against: the residual, or the pool of the model
// terms named after its backslash.
struct TErrorDelTermino {
  bool compuesto = false;
  double sc = 0;      // the pooled sum of squares (composite only)
  double cm = 0;      // the mean square
  int gl = 0;         // its degrees of freedom
  std::string texto;  // the error-term text as written
};

class TAnava {
 public:
  TAnava();
  ~TAnava();
  TAnava(const TAnava&) = delete;
  TAnava& operator=(const TAnava&) = delete;

  // The operator's set-up: this run as its algorithm, help, title, nickname, optional
  // covariates and the role captions.
  void ConfigurarOperador(TOperGen& op);

  // One call per partition of the operator's run.
  void MetodoAlgoritmo(TOperGen& op);

  TOpcionesAnava opciones;
  // The accepted contrasts: one column per contrast, one row per treatment combination of
  // the contrast term (opciones.ComboBox2), a label per contrast in rotulo.
  TMatrizdeHipotesis MH;
  // The hypothesised contrast values; the tests are made against 0 whatever they hold.
  TvectorReal VhHipotesis;
  // The labels of the contrast term's treatment combinations, in MH's row order.
  std::vector<std::string> IdentificadorMediasDeTratamiento;
  // One tab-separated line per analysed variable and partition, for the p-value summary.
  std::vector<std::string> ListaPvalues;
  // The term names of the model fitted last, in model order: the p-value summary's columns.
  std::vector<std::string> TerminosDelModelo;
  // Shows the form modally on the first call of a request; true for "Aceptar". Empty: the
  // options stand accepted.
  std::function<bool(TOperGen&)> MostrarDialogo;

 private:
  // The summary, analysis-of-variance and contrast tables of dependent variable JJ.
  void MostrarTablaAnava(TOperGen& op, int JJ);
  // The rows of the model terms in the open table, extending the p-value line.
  void mostrartablita(TOperGen& op, bool conCoeficientes);
  void MostrarContrastes(TOperGen& op, const std::string& encabezadoError);
  void Comparar(TOperGen& op, int jj);
  void GuardarColumnas(TOperGen& op, int jj);
  // Resolves the error term of term t (0-based; -1 or an unknown error name give the
  // residual), recording its components in `errores`.
  TErrorDelTermino ResolverError(int t);
  // The α of "Nivel significación" or of "Otro".
  double Alfa() const;

  std::unique_ptr<TLinearRegressionModel> Modelo;
  std::unique_ptr<GrupoDeOpciones> RgMetodo;
  std::unique_ptr<TcomparacionesMultiples> Comparaciones;
  std::vector<std::string> errores;  // the components of the last resolved error term
  std::string LPVStrings;            // the p-value line being built
};

}  // namespace corvana
