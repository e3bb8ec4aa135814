// The t test of a mean against a typed value, one row per chosen variable in one table for
// the run, with the confidence limits of the mean on the side of the alternative.
#pragma once

#include <string>

#include "core/resource_strings.h"
#include "stats/inference/t_tails.h"

namespace corvana {

class TOperGen;

// What the dialog collects; the columns in the order of their check boxes.
struct TOpcionesPruebaTUnaMedia {
  std::string mu = "0";  // the text typed as the value under H0
  THipotesis prueba = THipotesis::Bilateral;
  bool intervalo = true;
  int nivel = 95;  // in percent
  bool n = true, media = true, ds = true, t = true, p = true;
};

// The test of variable jj (1-based) of the active partition against mu: n valid values,
// their mean and standard deviation, t and its p under the alternative. Error, with t and p
// missing, when there is no spread to test with.
void TestTUnParametro(const TOperGen& operador, int jj, double mu, THipotesis h, int& n,
                      double& media, double& desvio, double& t, double& p, bool& Error,
                      std::string& ErrorMessage);

// Writes the rows of the operator's active partition; a value under H0 that is no number
// raises ErrorDeConversion, which the frame reports with its generic message.
void PruebaTParaUnaMedia(TOperGen& operador, const TOpcionesPruebaTUnaMedia& opciones);

// The heading of the p column of the one-sample and paired tests; the two-sided heading is
// the test's own.
IdTexto RotuloDeP(THipotesis h, IdTexto bilateral);

// The limit est + Q(q; gl) se, missing when the quantile or an operand is: a limit without
// degrees of freedom is no limit, even with se = 0.
double LimiteT(double est, double q, int gl, double se);

}  // namespace corvana
