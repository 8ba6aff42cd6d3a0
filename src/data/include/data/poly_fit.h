// Quadratic least-squares fits of scattered points: z(x, y) for surfaces and
// v(x, y, z) for volumes, the gridding's method 5 and method 103, with the
// regression statistics of the fit for callers that ask for them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "data/matrix.h"

namespace qv {

// A fitted quadratic. The coordinates are centred and scaled before fitting
// (t = (x - centre) / scale per axis), which keeps the fit well conditioned
// for data far from the origin; Evaluate applies the same map. Coefficients
// follow the term order 1, x, y, xy, x^2, y^2 (surfaces) or
// 1, x, y, z, xy, xz, yz, x^2, y^2, z^2 (volumes), in the scaled coordinates.
template <std::size_t D>
struct QuadraticFit {
  std::array<double, D> centre{};
  std::array<double, D> scale{};
  std::vector<double> beta;

  double Evaluate(const std::array<double, D>& at) const;
};

// What became of a fit.
enum class FitOutcome {
  Fitted,
  // Fewer points than the quadratic has terms (6 for surfaces, 10 for volumes).
  TooFewPoints,
  // The points do not determine the terms: the normal matrix is singular or so
  // ill-conditioned (1-norm condition above 1e12 in the scaled coordinates)
  // that the coefficients would mean nothing. Points on a line, on a conic
  // that makes two terms dependent, or fewer distinct points than terms.
  Singular,
};

// One coefficient b_j of the fitted quadratic in the user's coordinates.
struct CoefficientStatistics {
  double value = 0.0;
  // sqrt(MSE [(X'X)^-1]_jj), X the design in the user's coordinates.
  double standardError = 0.0;
  // value / standardError.
  double tValue = 0.0;
  // The two-sided probability of a t value at least as far from 0 under
  // Student's t with DfResid degrees of freedom.
  double pValue = 0.0;
};

// The regression statistics of a fit (FitStats3D, FitStats4D), as regression
// packages report them for the same model on the same points. The
// coefficients are those of "z = b0 + b1 x + ..." in the user's coordinates,
// carried over from the scaled fit exactly, not refitted. A figure that does
// not exist for the data is NaN: with DfResid = 0 the adjusted R^2, MSE, s,
// F, its probability and every standard error, t and p value; with all
// values of the fitted variable equal, R^2, the adjusted R^2, F and its
// probability. An SSE of exactly 0 with DfResid > 0 gives F = +inf with
// probability 0, and t = +-inf (probability 0) for each coefficient but those
// exactly 0 (t NaN). A probability below the smallest double is 0.
struct FitStatistics {
  Long n = 0;        // points
  Long p = 0;        // terms: 6 (surfaces) or 10 (volumes)
  Long dfModel = 0;  // p - 1
  Long dfResid = 0;  // n - p
  // Of the values of the fitted variable (z or v), which the fitted values
  // share.
  double mean = 0.0;
  double sst = 0.0;  // sum of (value - mean)^2
  double sse = 0.0;  // sum of residual^2
  double ssr = 0.0;  // SST - SSE: the sum of (fitted value - mean)^2
  double r2 = 0.0;   // 1 - SSE / SST
  // 1 - (1 - R^2) (n - 1) / (n - p).
  double adjustedR2 = 0.0;
  double mse = 0.0;  // SSE / DfResid
  double s = 0.0;    // the residual standard error, sqrt(MSE)
  double f = 0.0;    // (SSR / DfModel) / MSE
  // The upper-tail probability of f under F(DfModel, DfResid).
  double fProbability = 0.0;
  // b0 .. b(p-1) in the term order of QuadraticFit.
  std::vector<CoefficientStatistics> coefficients;
};

// Fits z over the n rows of points (columns 1 = x, 2 = y, 3 = z; the table
// may have more rows). When statistics is given and the fit is made, it
// receives the fit's statistics; a refused fit leaves it alone. The gridding
// passes none and the fit then computes none.
FitOutcome PolyFit3D(const Matrix& points, Long n, QuadraticFit<2>& fit,
                     FitStatistics* statistics = nullptr);

// Fits v over the n rows of points (columns x, y, z, v), as PolyFit3D with
// ten terms.
FitOutcome PolyFit4D(const Matrix& points, Long n, QuadraticFit<3>& fit,
                     FitStatistics* statistics = nullptr);

}  // namespace qv
