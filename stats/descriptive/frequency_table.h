// The class table of one variable's frequency table: how many classes a sample gets, the
// table's columns, the counting of the values into classes and the running sums, and the
// order in which the rows of categories and dates are written.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/constants.h"

namespace corvana {

class TStatMatrix;
class TvectorReal;

// The columns of the class table. The expected frequencies and the statistics belong to the
// fit of a distribution to the same classes; GMV is the G (likelihood-ratio) statistic, named
// apart from the current graph G.
enum ColumnaDeFrecuencias : int { LI = 1, LS, MC, FA, FR, FAA, FRA, EFA, EFR, EFAA, EFRA, CHI, GMV };
inline constexpr int ColumnasDeFrecuencias = 13;

// Integer variables whose range is below this many units are tabulated one class per value.
inline constexpr int NumeroMaximodeClasesParaConteo = 100;

// Trunc(log2(n + 1)): the automatic number of classes of n observations, not capped.
int NumeroAutomaticoDeClases(int n);

// Fills F (dimensioned nclass x 13) for the valid elements of y and their frequencies.
// Values are whole classes (width 1, centred on the integers from minimo to maximo) for an
// integer variable with EnterosComoConteos and for categorical and date variables (which
// hold 0-based positions); otherwise nclass classes of equal width D from min = minimo.
// With intervals closed on the right a value at an upper limit, or less than 1e-12 above
// it, counts in that class; closed on the left it counts in the next. Values below the
// first limit count in the first class, values at or above the last in the last one.
// `orden` is the order in which the rows are written (the 1-based rows as built, in their
// new order; empty keeps them), applied before the running sums. casos is the total
// frequency. The fit arguments (distribucion, pts, cgl, LIAbierto, LSAbierto, test) choose
// the distribution whose expected frequencies and statistic fill the columns from EFA on
// (frequency_fit.h), and p is the test's p-value; code 0 fits none, which leaves those
// columns and p missing.
void TableOfFrecuencies(const TvectorReal& y, TTipoDato DatoTipo, bool EnterosComoConteos,
                        int nclass, int& casos, double& min, double minimo, double maximo,
                        double& D, TStatMatrix& F, int distribucion,
                        const std::array<double, 5>& pts, int cgl, double& p, bool LIAbierto,
                        bool LSAbierto, bool IntervalosCerradosPorDerecha, int test,
                        const std::vector<int>& orden = {});

// The order of the rows of texts tabulated by their positions in a category list: ascending
// by byte (code unit) of the texts for categories, ascending by day number for dates (one
// day number per text). The 1-based positions in the new order.
std::vector<int> OrdenDeFilas(const std::vector<std::string>& textos, TTipoDato tipo,
                              const std::vector<double>& dias);

}  // namespace corvana
