// Values of all_possible_samples_reference.R (base R, utils::combn) for the population
// 3, 7, 1, 9, 5 and the counts of possible samples.
#pragma once

#include <cstdint>
#include <vector>

namespace corvana::referencia {

// combn(5, 2), column by column.
inline const std::vector<std::vector<int>> kConjuntos52 = {
    {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
inline const std::vector<double> kMedias52 = {5, 2, 6, 4, 4, 8, 6, 5, 3, 7};
inline const std::vector<double> kVarianzasCorregidas52 = {6.4, 1.6, 14.4, 1.6, 14.4,
                                                           1.6, 1.6, 25.6, 6.4, 6.4};
inline constexpr double kMediaPoblacional = 5;
inline constexpr double kVarianzaPoblacional = 8;  // divisor N

// choose(30, 5), choose(20, 5), choose(44, 10); 10179 of the 142506 sets have j %% 14 == 3.
inline constexpr std::int64_t kC30_5 = 142506;
inline constexpr std::int64_t kC20_5 = 15504;
inline constexpr const char* kC44_10 = "2481256778";
inline constexpr std::int64_t kSubmuestra30_5 = 10179;

}  // namespace corvana::referencia
