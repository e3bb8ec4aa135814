// The multivariate analysis-of-variance run: for each partition it builds the classification
// design of the model lines, fits one multivariate linear model to the dependent variables,
// checks the fit and writes the tables of the Wilks, Pillai, Lawley-Hotelling and Roy
// criteria, the tests of the user's contrasts or linear combinations of one term's means,
// the listings of C and A, and the Hotelling comparisons of mean vectors. The form fills the
// options, MH, A and the treatments and shows itself through MostrarDialogo; headless runs
// leave it empty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numeric/stat_matrix.h"
#include "stats/models/linear_model.h"
#include "stats/multivariate/manova_criteria.h"

namespace corvana {

class GrupoDeOpciones;
class TComparacionesMultiplesMultivariadas;
class TMultivariateLinearModel;
class TOperGen;

// What the form collects for the run, each with its default.
struct TOpcionesManova {
  // "Modelo": one term per line; a backslash introduces the term's error term.
  std::vector<std::string> Modelo;
  // "Filas de C de la hipótesis Ho: CBA=0": the non-blank lines as typed (read into MH), as
  // contrasts or, with CombinacionLineal ("Comb. lineal"), as rows of C.
  std::vector<std::string> Coeficientes;
  bool CombinacionLineal = false;
  // "Seleccionar términos": the term whose means the lines combine.
  std::string Termino;
  // "Combinaciones lineales columnas": the non-blank lines as typed (read into the model's A).
  std::vector<std::string> Combinaciones;
  // "Seleccionar Método de Comparación": a MetodoHotelling.
  int Metodo = 0;
  // "Presentación": the matrix instead of the list.
  bool Matricial = false;
  // "Nivel significación": 0 "0.05", 1 "0.01"; with Otro the level typed in TextoOtro.
  int Nivel = 0;
  bool Otro = false;
  std::string TextoOtro = "0.1";
  // "Medias a comparar": one of the comparable terms, or anything else for all of them.
  std::string MediasAComparar;
  // "Mostrar matrices de SC de las hipótesis"; the run clears it once the matrices are shown.
  bool MostrarMatricesSC = false;
};

class TManova {
 public:
  TManova();
  ~TManova();
  TManova(const TManova&) = delete;
  TManova& operator=(const TManova&) = delete;

  // The operator's set-up (this run as its algorithm, help, titles, nickname, optional
  // covariates, role captions) and the model and comparisons bound to it. The comparisons
  // fill `rgMetodo` with their methods; without one they use a group of their own that the
  // run sets from the options.
  void ConfigurarOperador(TOperGen& op, GrupoDeOpciones* rgMetodo = nullptr);

  // One call per partition of the operator's run.
  void MetodoAlgoritmo(TOperGen& op);

  // The α of "Nivel significación" or of "Otro".
  double Alfa() const;

  TOpcionesManova opciones;
  // The accepted coefficient lines: one row per level combination of opciones.Termino, one
  // column per line, a label per line in rotulo.
  TMatrizdeHipotesis MH;
  // B0 of the term hypotheses: zero.
  TStatMatrix VhHipotesis;
  // The level combinations of opciones.Termino as the form lists them, in MH's row order.
  std::vector<std::string> Tratamientos;
  std::unique_ptr<TMultivariateLinearModel> Modelo;
  std::unique_ptr<TComparacionesMultiplesMultivariadas> Comparaciones;
  // Shows the form modally on the first call of a run; true for "Aceptar". Empty: the
  // options stand accepted.
  std::function<bool(TOperGen&)> MostrarDialogo;
  // Called when the run clears MostrarMatricesSC, so that the form's box follows.
  std::function<void()> AlMostrarMatrices;

 private:
  // The first refused check of the fit, empty when it passes.
  std::string ChequearAjuste();
  // The SSCP matrix and degrees of freedom of every term (zero when the design is short of
  // cells).
  void HipotesisDeLosTerminos();
  // The error of term t (-1 for the residual): E, its degrees of freedom and its label.
  void ErrorDelTermino(int t, TStatMatrix& E, int& ve, std::string& etiqueta);
  void MostrarMatricesSC(TOperGen& op);
  void MostrarCuadro(TOperGen& op, TCriterioMANOVA criterio);
  void MostrarContrastes(TOperGen& op, TCriterioMANOVA criterio);
  void MostrarListados(TOperGen& op);
  void Comparar(TOperGen& op);
  // Whether the design holds as many cells (and covariates) as parameters.
  bool Balanceado() const;
  // "Error" when some term names an error term, else " ".
  std::string EncabezadoDeError() const;
  // The responses' labels, or Col(k) for the columns of an A that combines them.
  std::vector<std::string> EtiquetasDeColumnas(TOperGen& op) const;

  std::unique_ptr<GrupoDeOpciones> metodoPropio_;
  GrupoDeOpciones* rgMetodo_ = nullptr;
};

}  // namespace corvana
