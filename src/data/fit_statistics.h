// The figures of a quadratic fit's statistics that follow from its sums of
// squares and its coefficients, with the probabilities of Student's t and F.
// Apart from the fit so that their edges (no degrees of freedom left, all
// values equal, an exact fit) can be tried one by one.
#pragma once

#include "data/poly_fit.h"

namespace qv {

struct SumsOfSquares {
  double sst = 0.0;
  double sse = 0.0;
  double ssr = 0.0;
};

// Fills sst, sse, ssr, r2, adjustedR2, mse, s, f and fProbability of stats
// from sums, stats.n, stats.dfModel and stats.dfResid, by the rules of
// FitStatistics. allEqual: the fitted variable's values are all equal.
void SummarizeFit(const SumsOfSquares& sums, bool allEqual, FitStatistics& stats);

// The figures of a coefficient of the given value whose entry on the diagonal
// of (X'X)^-1 is inverseDiagonal (> 0), with stats.mse and stats.dfResid as
// SummarizeFit left them.
CoefficientStatistics CoefficientFigures(double value, double inverseDiagonal,
                                         const FitStatistics& stats);

}  // namespace qv
