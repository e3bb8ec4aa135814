// The number of decimals that tells an axis's labels apart: the fewest from the scale's own
// upward with which the axis ends differ, and its equal-step ticks differ from their
// neighbours, at most 9.
#pragma once

namespace corvana {

// minimo, maximo: the axis range; decimales: the scale's decimals; ticks: how many ticks
// the axis draws in equal steps from the minimum to the maximum.
int DecimalesDelEje(double minimo, double maximo, int decimales, int ticks);

}  // namespace corvana
