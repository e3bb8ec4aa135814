// The ascending sort of a large array of plain values by the bits of each value, in time
// linear in their number, for callers that sort hundreds of thousands of values without
// frequencies or labels to drag along (the data of a box of a box plot).
#pragma once

#include <vector>

namespace corvana {

// Sorts the values ascending. Valid values (core/missing_value.h) end in the order any
// comparison sort gives them, except that -0 comes before +0, which compare equal; so a
// caller that must match the quicksort of core/numeric/quicksort.h leaves values holding
// both zeros to it.
void OrdenarPorBits(std::vector<double>& valores);

}  // namespace corvana
