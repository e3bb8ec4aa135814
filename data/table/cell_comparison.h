// The comparisons by which rows are sorted on cell texts.
#pragma once

#include <string_view>

namespace corvana {

// -1 when a < b, 1 when a > b, 0 otherwise.
int CompareNumber(double a, double b);

// Two texts that are both numbers written with a point compare as numbers, any others by the
// user locale's collation, letter case told apart. Negated for a descending order.
int CompareValues(std::string_view s1, std::string_view s2, bool ascendente);

}  // namespace corvana
