// The thresholds of the clustering comparison of means (DGC): the upper quantiles of the
// root height of the average-linkage tree of k equal means, in units of the standard error
// sqrt(cme / n) of a mean of n replicates. The height is simulated once per k from k
// independent standard-normal values; dividing by sqrt(chi-square(nu) / nu), nu = k (n - 1),
// gives the law for every n, whose quantile is found by integrating over that divisor.
// The committed tables were made with these functions and the seeds below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvana {

// The seed of the simulation for k means.
std::int32_t SemillaDGC(int k);

// The root heights of `repeticiones` simulated trees of k means, ascending.
std::vector<double> AlturasDeRaizSimuladas(int k, int repeticiones, std::int32_t semilla);

// The (1 - alfa) quantile of H / sqrt(chi-square(nu) / nu), nu = k (n - 1), H following the
// simulated heights.
double UmbralDGC(const std::vector<double>& alturas, int k, int n, double alfa);

// The table of one level: a header line, then for n = 2..100 the line "n" followed by the
// thresholds for 3..100 means, four decimals, tab-separated, ends of line "\n". `alturas`
// holds the heights for k = 3..100 at positions k - 3.
std::string TablaDGC(const std::vector<std::vector<double>>& alturas, double alfa);

}  // namespace corvana
