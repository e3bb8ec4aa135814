// What the generalized linear model form collects for its run: the model row with its
// distribution and link, the term lines, how a numeric response becomes a binary one, the fit
// settings and the output and saved-column choices, each with its default.
#pragma once

#include <string>
#include <vector>

#include "core/resource_strings.h"
#include "stats/models/generalized_linear_model.h"
#include "stats/models/linear_combination_tests.h"

namespace corvana {

// The rows of the model chooser, in their order.
enum class TModeloMLG { Normal = 0, Logistico = 1, Probit = 2, Poisson = 3 };

// What a model row sets: its title, distribution, link, whether the response coding applies
// and whether the scale is estimated.
struct TFilaDeModeloMLG {
  IdTexto titulo;
  TDistribution distribucion;
  Tlinkfunction enlace;
  bool codificacion;
  bool escalaEstimada;
};
const TFilaDeModeloMLG& FilaDeModelo(TModeloMLG modelo);

// The codings of a numeric response, in the order of the coding list; the last three are
// offered only with a frequency variable.
enum class TCodificacionMLG {
  MayoresQueLaMedia = 0,
  MenoresQueLaMedia,
  MayoresQue,
  NenoresQue,
  Proporcion,
  Porcentaje,
  NumeroDeExitos
};

// The rows of the distribution and link choosers.
TDistribution DistribucionDeFila(int fila);
Tlinkfunction EnlaceDeFila(int fila);
int FilaDeDistribucion(TDistribution d);
int FilaDeEnlace(Tlinkfunction l);

struct TOpcionesMLG {
  TModeloMLG modelo = TModeloMLG::Logistico;
  TDistribution distribucion = TDistribution::binomial;
  Tlinkfunction enlace = Tlinkfunction::Logit;
  std::vector<std::string> lineas;  // the model's terms, one per line
  // The chosen row of the coding list: a category of a classification response, or a
  // TCodificacionMLG for a numeric one.
  int codificacion = 0;
  std::string umbral = "0";  // the threshold of the two threshold codings, as typed
  bool contrasteDeHipotesis = true;
  bool grabarResiduos = false;
  bool grabarPredichos = false;
  bool grabarIntervalos = false;
  bool estimarEscala = false;
  bool covarianzas = false;
  bool constante = true;
  bool hipotesisSecuenciales = false;
  bool parametrizacionR = true;
  std::string tolerancia = "1E-9";  // as typed, either decimal separator accepted
  int maxIteraciones = 20;
  bool mostrarDialogo = true;
  // The linear combinations of the coefficients to test, one typed line each, and how their
  // p-values are adjusted for multiplicity.
  std::vector<std::string> combinaciones;
  TAjustePvalores ajuste = TAjustePvalores::No;

  // Whether the response coding applies: the logistic and probit rows.
  bool Codifica() const { return modelo == TModeloMLG::Logistico || modelo == TModeloMLG::Probit; }
};

}  // namespace corvana
