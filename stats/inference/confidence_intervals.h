// Confidence intervals for one sample: for each chosen variable the mean, median, variance,
// a proportion of successes and (bootstrap only) a percentile, each with its standard error
// and its limits, two-sided or one-sided, from the usual formulas or from the percentiles of
// a bootstrap distribution; one table for the run.
#pragma once

#include <string>

namespace corvana {

class TOperGen;
class TvectorReal;

// The items of the side's radio group. "Unilateral derecho" bounds the estimate from above.
enum class TLadoDeIntervalo { Bilateral = 0, Derecho = 1, Izquierdo = 2 };

// What the dialog collects; the dialog's first state.
struct TOpcionesIntervalos {
  int nivel = 95;  // in percent
  bool bootstrap = false;
  int B = 250;  // bootstrap resamples
  TLadoDeIntervalo lado = TLadoDeIntervalo::Bilateral;
  bool media = true, mediana = false, varianza = false, proporcion = false;
  bool percentil = false;  // bootstrap only
  int ordenPercentil = 95;
  int comparacion = 0;      // dicotomizar: 0 >, 1 >=, 2 <, 3 <=, 4 =
  std::string umbral = "0";  // the success threshold as typed; no number reads 0
};

// One result row for dependent variable jj (1-based): its label, the statistic's name s,
// then estimate es, standard error ee, size n and the limits of the side; est, se and the
// limits missing when es is.
void mostrar(TOperGen& Metodo, TLadoDeIntervalo itemindex, int jj, const std::string& s, double es,
             double ee, int n, double li, double ls);

// The row of a bootstrap distribution b of B statistics: their mean, their standard
// deviation and their percentiles at the side's tails.
void mostrarresultadobootstrap(const TvectorReal& b, TOperGen& Metodo, TLadoDeIntervalo indice,
                               int jj, int n, double alfa, const std::string& s);

// Writes the rows of the operator's active partition.
void IntervalosDeConfianza(TOperGen& operador, const TOpcionesIntervalos& opciones);

}  // namespace corvana
