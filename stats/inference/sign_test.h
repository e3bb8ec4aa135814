// The sign test for paired observations: the numbers of positive, negative and zero
// differences, exact (binomial) below 100 non-zero differences and normal from 100 on; one
// row per pair of the chosen variables in one table for the run.
#pragma once

namespace corvana {

class TOperGen;
class TvectorReal;

// What the dialog collects; the columns in the order of their check boxes.
struct TOpcionesPruebaDelSigno {
  bool n = true, nplus = true, nminus = true, ncero = false, mdif = false, dedif = false, p = true,
       Z = false;
};

// The counts over the valid differences (weighted by their frequencies) and the two-sided P.
// Z is the normal statistic of the smaller count, missing when every difference is zero.
void SignTest(const TvectorReal& dif, int& nplus, int& nminus, int& ncero, double& Z, double& P);

// Writes the rows of the operator's active partition.
void PruebaDelSigno(TOperGen& operador, const TOpcionesPruebaDelSigno& opciones);

}  // namespace corvana
