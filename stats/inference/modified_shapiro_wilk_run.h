// The front end of the modified Shapiro-Wilk normality test: for each dependent variable of
// each partition its size, mean, standard deviation, the statistic W* and its simulated
// p-value, all rows in one table that stays open across partitions.
#pragma once

namespace corvana {

class TOperGen;

// The rows of the operator's active partition. The test runs only on at least three values
// with a positive variance; otherwise W* and p are missing (a constant sample makes W* 0/0).
void PruebaDeShapiroWilksModificado(TOperGen& operador);

}  // namespace corvana
