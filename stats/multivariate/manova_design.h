// The design of a multivariate analysis of variance, filled into a multivariate linear model
// from the operator's roles: the basic design, the coding and the terms of the model lines
// (each line a term, a backslash before its error term), then one row per record kept with
// its cell, its covariates and its responses.
#pragma once

#include <string>
#include <vector>

namespace corvana {

class TMultivariateLinearModel;
class TOperGen;

// Fills FX, FY, FW, FWW, FEfectos, FXCero, FMInversa and FCeldaDeFila of `m` for the
// operator's active partition. A record with a missing level, covariate or response is left
// out (weight 0 in FWW, no row in FX); the cells kept are those of the usable records, in
// order of first appearance. A line whose term yields no incidence vector adds nothing.
// The column combinations A are the caller's.
void LlenarModeloManova(TMultivariateLinearModel& m, TOperGen& op,
                        const std::vector<std::string>& lineas);

}  // namespace corvana
