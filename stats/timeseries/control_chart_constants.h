// The constants of control charts by subgroup size n = 1..25: d2 and d3 of the range, c4 of
// the standard deviation, as the program holds them (rounded to three or four decimals). A
// size above 25 reads the entry of 25; d3 and c4 have no entry for n = 1 (missing).
#pragma once

namespace corvana {

double ListaCod_d2(int n);
double ListaCod_d3(int n);
double ListaCod_c4(int n);

}  // namespace corvana
