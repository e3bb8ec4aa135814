// The sort keys that order the categories of a graph's X axis by the Y values of some of its
// series: one mean Y per category of the axis.
#pragma once

#include <vector>

#include "core/numeric/real_vector.h"

namespace corvana {

class TEje;
class TSerie;

// The series with the most items (the first such) names the categories: its item j sits on
// category c, and item j of every series of the list that has one adds its Y value to
// category c. The result holds one mean per category of the axis, in the axis's order, and
// the missing value for a category that took no value, so that it sorts first when
// increasing and last when decreasing. Items on no category and missing Y values take no
// part.
TvectorReal MediasDeYPorCategoria(const TEje& ejeX, const std::vector<TSerie*>& series);

}  // namespace corvana
