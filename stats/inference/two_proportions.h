// The test for the difference of two binomial proportions: the exact two-sided p of the
// Irwin-Fisher test over the 2 x 2 tables with the observed margins, the normal
// approximation for two large samples, and the test of a 0/1 vector split by group.
#pragma once

#include <string>

namespace corvana {

class TvectorReal;

// In: the sizes (at least 1) and, in p1 and p2, the numbers of successes. Out: p1 and p2 the
// proportions, delta = p1 - p2, p the probability of every table whose difference of
// proportions is at least the observed one.
void ProbExacDifProp(int n1, int n2, double& p1, double& p2, double& delta, double& p);

// The normal approximation when both samples exceed 10000 cases, the exact test otherwise.
// A size of 0 or less leaves delta and the three probabilities missing; the one-sided
// probabilities are set on the normal road only.
void ProbDifProp(int n1, int n2, double& p1, double& p2, double& delta, double& pbilateral,
                 double& puizq, double& puder);

// y holds 1 for a success and 0 for a failure; case 0 marks group 1, case 1 group 2, the
// frequency the number of cases. error with the reason when a group has fewer than 2 cases
// or every value is the same; p1, p2, delta and p are then missing.
void IrwinFisher(const TvectorReal& y, int& nn1, int& nn2, double& p1, double& p2, double& delta,
                 double& p, bool& error, std::string& errorMessage);

}  // namespace corvana
