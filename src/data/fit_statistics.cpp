#include "fit_statistics.h"

#include <cmath>
#include <limits>

#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The probability of a statistic x >= 0 beyond x, from tail for a finite x.
// Sums of squares that overflow a double leave an infinite or NaN statistic,
// which Boost would throw for: 0 beyond infinity, NaN beyond NaN.
template <typename Tail>
double UpperTail(double x, const Tail& tail) {
  if (std::isnan(x)) return kNaN;
  return std::isinf(x) ? 0.0 : tail(x);
}

}  // namespace

// Boost's distributions throw for 0 degrees of freedom and for arguments that
// are not finite: the cases that have them are settled before it is asked.
void SummarizeFit(const SumsOfSquares& sums, bool allEqual, FitStatistics& stats) {
  stats.sst = sums.sst;
  stats.sse = sums.sse;
  stats.ssr = sums.ssr;
  const bool exact = stats.dfResid == 0;
  stats.r2 = allEqual ? kNaN : sums.ssr / sums.sst;
  stats.adjustedR2 = allEqual || exact ? kNaN
                                       : 1.0 - sums.sse / sums.sst *
                                                   static_cast<double>(stats.n - 1) / stats.dfResid;
  stats.mse = exact ? kNaN : sums.sse / stats.dfResid;
  stats.s = std::sqrt(stats.mse);
  if (allEqual || exact) {
    stats.f = stats.fProbability = kNaN;
  } else if (sums.sse == 0.0) {
    stats.f = kInfinity;
    stats.fProbability = 0.0;
  } else {
    stats.f = sums.ssr / stats.dfModel / stats.mse;
    stats.fProbability = UpperTail(stats.f, [&](double f) {
      const boost::math::fisher_f_distribution<double> distribution(stats.dfModel, stats.dfResid);
      return boost::math::cdf(boost::math::complement(distribution, f));
    });
  }
}

CoefficientStatistics CoefficientFigures(double value, double inverseDiagonal,
                                         const FitStatistics& stats) {
  CoefficientStatistics c;
  c.value = value;
  c.standardError = std::sqrt(stats.mse * inverseDiagonal);
  if (std::isnan(c.standardError)) {
    c.tValue = c.pValue = kNaN;
  } else if (c.standardError == 0.0) {
    // An exact fit: a coefficient is known without error, unless it is 0.
    c.tValue = value == 0.0 ? kNaN : std::copysign(kInfinity, value);
    c.pValue = value == 0.0 ? kNaN : 0.0;
  } else {
    c.tValue = value / c.standardError;
    c.pValue = UpperTail(std::fabs(c.tValue), [&](double t) {
      const boost::math::students_t_distribution<double> distribution(stats.dfResid);
      return 2.0 * boost::math::cdf(boost::math::complement(distribution, t));
    });
  }
  return c;
}

}  // namespace qv
