// The modified control charts: the cumulative sum (CUSUM) with its upper and lower tabular
// sums as two mask series, and the run sums, which score each subgroup mean by the band of
// standard deviations it falls in and add the scores along runs on one side of the centre.
#pragma once

#include <string>

namespace corvana {

class TTipoDeDiagrama;

const TTipoDeDiagrama& DiagramaCusum();
const TTipoDeDiagrama& DiagramaSumaDeCorridas();

// The run-sum score of a subgroup mean with k sigma limits: the band's z + 0.01 at or above
// mu, z - 0.01 below it, so that the two bands beside mu keep their side; 0 without a mean.
double PuntuacionDeCorrida(double media, double mu, double sigma, int k);
// The run sum of a record after the previous record's sum `anterior` (the first record's sum
// is its score): the score restarts the sum when its sign (-1, 0, 1) differs from the sum's.
double SumaDeCorrida(double anterior, double puntuacion);
// A score or sum in the sequence texts: "-" or "+", then its size with one significant digit
// ("0", "1", ...; 10 or more in exponent form).
std::string TextoDeCorrida(double x);
// A score or sum in the data table: its integer part, "-" first when negative ("-0").
std::string EnteroDeCorrida(double x);

}  // namespace corvana
