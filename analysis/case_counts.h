// How many observations each case of the active partition stands for, as the analyses
// that weigh values by a frequency variable count them.
#pragma once

#include <cstdint>
#include <vector>

namespace corvana {

class TOperGen;
class TVectorEntero;

// The count of each listed case (positions within the partition): its frequency truncated
// toward zero (1 without a frequency variable, 0 for a negative or missing one). Vectors
// sum the counts as 32-bit integers; a total beyond that range would wrap into a wrong n
// and wrong results written as if they were right, so it raises ErrorCorvana instead.
std::vector<std::int32_t> FrecuenciasDeCasos(const TOperGen& op, const TVectorEntero& casos);

}  // namespace corvana
