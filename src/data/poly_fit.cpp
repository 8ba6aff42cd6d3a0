#include "data/poly_fit.h"

#include <algorithm>
#include <cmath>

#include <cblas.h>

#include "fit_statistics.h"
#include "linear_solver.h"

// LAPACK's Fortran entry points (32-bit integers; the hidden lengths of the
// character arguments last).
extern "C" {
void dgeqrf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work,
             const int* lwork, int* info);
void dormqr_(const char* side, const char* trans, const int* m, const int* n, const int* k,
             const double* a, const int* lda, const double* tau, double* c, const int* ldc,
             double* work, const int* lwork, int* info, std::size_t sideLength,
             std::size_t transLength);
void dtrtri_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info,
             std::size_t uploLength, std::size_t diagLength);
}

namespace qv {
namespace {

// A normal matrix whose 1-norm condition number exceeds this gives
// coefficients dominated by rounding: the fit counts as singular.
constexpr double kMaxCondition = 1e12;

// The terms of the quadratic at scaled coordinates t, in the fixed order.
template <std::size_t D>
void Terms(const std::array<double, D>& t, double* out) {
  std::size_t k = 0;
  out[k++] = 1.0;
  for (std::size_t a = 0; a < D; ++a) out[k++] = t[a];
  for (std::size_t a = 0; a < D; ++a) {
    for (std::size_t b = a + 1; b < D; ++b) out[k++] = t[a] * t[b];
  }
  for (std::size_t a = 0; a < D; ++a) out[k++] = t[a] * t[a];
}

constexpr std::size_t TermCount(std::size_t d) { return 1 + d + d * (d - 1) / 2 + d; }

template <std::size_t D>
std::array<double, D> Scaled(const QuadraticFit<D>& fit, const std::array<double, D>& at) {
  std::array<double, D> t;
  for (std::size_t a = 0; a < D; ++a) t[a] = (at[a] - fit.centre[a]) / fit.scale[a];
  return t;
}

// The terms of point i (from 1) of the table, in the fit's scaled coordinates.
template <std::size_t D>
void TermsOfPoint(const Matrix& points, Long i, const QuadraticFit<D>& fit, double* out) {
  std::array<double, D> at;
  for (std::size_t a = 0; a < D; ++a) at[a] = points(i, static_cast<Long>(a + 1));
  Terms<D>(Scaled(fit, at), out);
}

// Each axis maps onto -1..1 from the points' own range.
template <std::size_t D>
void SetFrame(const Matrix& points, Long n, QuadraticFit<D>& fit) {
  for (std::size_t a = 0; a < D; ++a) {
    double low = points(1, static_cast<Long>(a + 1)), high = low;
    for (Long i = 2; i <= n; ++i) {
      low = std::min(low, points(i, static_cast<Long>(a + 1)));
      high = std::max(high, points(i, static_cast<Long>(a + 1)));
    }
    fit.centre[a] = 0.5 * (low + high);
    fit.scale[a] = high > low ? 0.5 * (high - low) : 1.0;
  }
}

// The values of the fitted variable less their mean. Fitting these rather
// than the values keeps the residuals of data far from 0 (values near 1e6
// that vary by 1e-3) from drowning in the rounding of the values themselves.
struct CentredValues {
  std::vector<double> values;
  double mean = 0.0;
  // Decided on the values, not on a sum of squares that rounding may leave
  // above 0.
  bool allEqual = true;
};

CentredValues Centre(const Matrix& points, Long n, Long column) {
  CentredValues c;
  const double first = points(1, column);
  double sum = 0.0;
  for (Long i = 1; i <= n; ++i) {
    sum += points(i, column);
    c.allEqual = c.allEqual && points(i, column) == first;
  }
  c.mean = first;
  if (!c.allEqual) {
    // The second pass takes out the rounding of the first sum.
    c.mean = sum / n;
    double correction = 0.0;
    for (Long i = 1; i <= n; ++i) correction += points(i, column) - c.mean;
    c.mean += correction / n;
  }
  c.values.resize(static_cast<std::size_t>(n));
  for (Long i = 1; i <= n; ++i) {
    c.values[static_cast<std::size_t>(i - 1)] = points(i, column) - c.mean;
  }
  return c;
}

// The sum of the absolute values of a column, largest over the columns, of
// the p x p column-major matrix m.
double NormOne(const std::vector<double>& m, int p) {
  double best = 0.0;
  for (int j = 0; j < p; ++j) {
    double sum = 0.0;
    for (int i = 0; i < p; ++i) sum += std::fabs(m[static_cast<std::size_t>(j * p + i)]);
    best = std::max(best, sum);
  }
  return best;
}

// The 1-norm condition of the normal matrix R^T R from its factor R (upper
// triangle of the column-major array r with leading dimension ld) and the
// inverse of R (p x p, column-major).
double NormalCondition(const double* r, int ld, const std::vector<double>& rInverse, int p) {
  std::vector<double> factor(static_cast<std::size_t>(p * p), 0.0);
  for (int j = 0; j < p; ++j) {
    for (int i = 0; i <= j; ++i) factor[static_cast<std::size_t>(j * p + i)] = r[j * ld + i];
  }
  std::vector<double> normal(factor.size()), inverse(factor.size());
  cblas_dgemm(CblasColMajor, CblasTrans, CblasNoTrans, p, p, p, 1.0, factor.data(), p,
              factor.data(), p, 0.0, normal.data(), p);
  cblas_dgemm(CblasColMajor, CblasNoTrans, CblasTrans, p, p, p, 1.0, rInverse.data(), p,
              rInverse.data(), p, 0.0, inverse.data(), p);
  return NormOne(normal, p) * NormOne(inverse, p);
}

// The QR decomposition of a design of rows x p (column-major): R in its upper
// triangle, Q as LAPACK keeps it (reflectors below R, with tau), and the
// inverse of R, which gives the coefficients' covariance
// (R^T R)^-1 = R^-1 R^-T.
struct Decomposition {
  int rows = 0;
  int p = 0;
  std::vector<double> qr;
  std::vector<double> tau;
  std::vector<double> rInverse;  // p x p, column-major, upper triangular
};

// LAPACK's optimal work size from a query's answer, at least least.
int WorkSize(double optimal, int least) { return std::max(least, static_cast<int>(optimal)); }

// Decomposes the design; Singular when R has a zero pivot or R^T R, the
// normal matrix, is too ill-conditioned for its solution to mean anything.
FitOutcome Decompose(Decomposition& d) {
  UseCallingThreadOnly();
  d.tau.resize(static_cast<std::size_t>(d.p));
  int info = 0, lwork = -1;
  double optimal = 0.0;
  dgeqrf_(&d.rows, &d.p, d.qr.data(), &d.rows, d.tau.data(), &optimal, &lwork, &info);
  lwork = WorkSize(optimal, d.p);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dgeqrf_(&d.rows, &d.p, d.qr.data(), &d.rows, d.tau.data(), work.data(), &lwork, &info);
  if (info != 0) return FitOutcome::Singular;
  d.rInverse.assign(static_cast<std::size_t>(d.p * d.p), 0.0);
  for (int j = 0; j < d.p; ++j) {
    for (int i = 0; i <= j; ++i) {
      d.rInverse[static_cast<std::size_t>(j * d.p + i)] =
          d.qr[static_cast<std::size_t>(j) * d.rows + i];
    }
  }
  dtrtri_("U", "N", &d.p, d.rInverse.data(), &d.p, &info, 1, 1);
  if (info != 0) return FitOutcome::Singular;
  if (NormalCondition(d.qr.data(), d.rows, d.rInverse, d.p) > kMaxCondition) {
    return FitOutcome::Singular;
  }
  return FitOutcome::Fitted;
}

// The least-squares coefficients of the values over the decomposed design:
// R b = (Q^T values) in its first p rows.
std::vector<double> SolveDecomposed(const Decomposition& d, std::vector<double> values) {
  const int one = 1;
  int info = 0, lwork = -1;
  double optimal = 0.0;
  dormqr_("L", "T", &d.rows, &one, &d.p, d.qr.data(), &d.rows, d.tau.data(), values.data(), &d.rows,
          &optimal, &lwork, &info, 1, 1);
  lwork = WorkSize(optimal, 1);
  std::vector<double> work(static_cast<std::size_t>(lwork));
  dormqr_("L", "T", &d.rows, &one, &d.p, d.qr.data(), &d.rows, d.tau.data(), values.data(), &d.rows,
          work.data(), &lwork, &info, 1, 1);
  cblas_dtrsv(CblasColMajor, CblasUpper, CblasNoTrans, CblasNonUnit, d.p, d.qr.data(), d.rows,
              values.data(), 1);
  values.resize(static_cast<std::size_t>(d.p));
  return values;
}

// The fit in the scaled coordinates: the coefficients of the centred values
// and the decomposition of the design.
struct ScaledSolution {
  CentredValues centred;
  std::vector<double> beta;
  Decomposition decomposition;
};

// Solves the least-squares problem of the scaled design by a QR
// decomposition: the normal equations square the design's condition and
// would lose half the digits of nearly degenerate points.
template <std::size_t D>
FitOutcome SolveScaled(const Matrix& points, Long n, const QuadraticFit<D>& fit,
                       ScaledSolution& solution) {
  Decomposition& d = solution.decomposition;
  d.rows = n;
  d.p = static_cast<int>(TermCount(D));
  d.qr.resize(static_cast<std::size_t>(d.rows) * d.p);
  double terms[TermCount(3)] = {};
  for (Long i = 1; i <= n; ++i) {
    TermsOfPoint<D>(points, i, fit, terms);
    for (int k = 0; k < d.p; ++k) d.qr[static_cast<std::size_t>(k) * d.rows + (i - 1)] = terms[k];
  }
  const FitOutcome outcome = Decompose(d);
  if (outcome != FitOutcome::Fitted) return outcome;
  solution.centred = Centre(points, n, static_cast<Long>(D + 1));
  solution.beta = SolveDecomposed(d, solution.centred.values);
  return FitOutcome::Fitted;
}

// Statistics Of The Fit

// The sums from the residuals and the fitted values themselves: y^T y -
// b^T X^T y cancels for data far from 0, and SST - SSE when the fit
// explains little.
template <std::size_t D>
SumsOfSquares Sums(const Matrix& points, Long n, const QuadraticFit<D>& fit,
                   const ScaledSolution& solution) {
  constexpr std::size_t p = TermCount(D);
  SumsOfSquares sums;
  double terms[TermCount(3)] = {};
  for (Long i = 1; i <= n; ++i) {
    TermsOfPoint<D>(points, i, fit, terms);
    double fitted = 0.0;  // less the mean
    for (std::size_t k = 0; k < p; ++k) fitted += solution.beta[k] * terms[k];
    const double value = solution.centred.values[static_cast<std::size_t>(i - 1)];
    sums.sst += value * value;
    sums.ssr += fitted * fitted;
    sums.sse += (value - fitted) * (value - fitted);
  }
  if (n == static_cast<Long>(p)) {
    // As many points as terms: the quadratic passes through every point and
    // what is left of the residuals is rounding.
    sums.sse = 0.0;
    sums.ssr = sums.sst;
  }
  return sums;
}

// The p x p matrix M (row-major) whose column k is scaled term k written in
// the user's monomials, so that the user's coefficients are M b' and their
// covariance M Cov' M^T. With t_a = u_a x_a - d_a (u_a = 1 / scale,
// d_a = centre / scale):
//   t_a     = u_a x_a - d_a
//   t_a t_b = u_a u_b x_a x_b - u_a d_b x_a - d_a u_b x_b + d_a d_b
//   t_a^2   = u_a^2 x_a^2 - 2 u_a d_a x_a + d_a^2
template <std::size_t D>
std::vector<double> UserExpansion(const QuadraticFit<D>& fit) {
  constexpr std::size_t p = TermCount(D);
  std::vector<double> m(p * p, 0.0);
  const auto at = [&](std::size_t row, std::size_t column) -> double& {
    return m[row * p + column];
  };
  std::array<double, D> u, d;
  for (std::size_t a = 0; a < D; ++a) {
    u[a] = 1.0 / fit.scale[a];
    d[a] = fit.centre[a] / fit.scale[a];
  }
  at(0, 0) = 1.0;
  std::size_t k = 1;
  for (std::size_t a = 0; a < D; ++a, ++k) {
    at(k, k) = u[a];
    at(0, k) = -d[a];
  }
  for (std::size_t a = 0; a < D; ++a) {
    for (std::size_t b = a + 1; b < D; ++b, ++k) {
      at(k, k) = u[a] * u[b];
      at(1 + a, k) = -u[a] * d[b];
      at(1 + b, k) = -d[a] * u[b];
      at(0, k) = d[a] * d[b];
    }
  }
  for (std::size_t a = 0; a < D; ++a, ++k) {
    at(k, k) = u[a] * u[a];
    at(1 + a, k) = -2.0 * u[a] * d[a];
    at(0, k) = d[a] * d[a];
  }
  return m;
}

// FitStats3D and FitStats4D.
template <std::size_t D>
void FitStats(const Matrix& points, Long n, const QuadraticFit<D>& fit,
              const ScaledSolution& solution, FitStatistics& stats) {
  constexpr std::size_t p = TermCount(D);
  stats.n = n;
  stats.p = static_cast<Long>(p);
  stats.dfModel = stats.p - 1;
  stats.dfResid = n - stats.p;
  stats.mean = solution.centred.mean;
  SummarizeFit(Sums<D>(points, n, fit, solution), solution.centred.allEqual, stats);
  // b = M b' and [(X'X)^-1]_jj = (M R^-1 R^-T M^T)_jj, the sum of the
  // squares of row j of M R^-1: a sum of squares, which cannot cancel.
  const std::vector<double> m = UserExpansion(fit);
  stats.coefficients.clear();
  for (std::size_t j = 0; j < p; ++j) {
    double value = 0.0, inverseDiagonal = 0.0;
    for (std::size_t k = 0; k < p; ++k) value += m[j * p + k] * fit.beta[k];
    for (std::size_t column = 0; column < p; ++column) {
      double g = 0.0;
      for (std::size_t k = 0; k <= column; ++k) {
        g += m[j * p + k] * solution.decomposition.rInverse[column * p + k];
      }
      inverseDiagonal += g * g;
    }
    stats.coefficients.push_back(CoefficientFigures(value, inverseDiagonal, stats));
  }
}

template <std::size_t D>
FitOutcome Fit(const Matrix& points, Long n, QuadraticFit<D>& fit, FitStatistics* statistics) {
  constexpr auto p = static_cast<Long>(TermCount(D));
  if (n < p) return FitOutcome::TooFewPoints;
  SetFrame(points, n, fit);
  ScaledSolution solution;
  const FitOutcome outcome = SolveScaled<D>(points, n, fit, solution);
  if (outcome != FitOutcome::Fitted) return outcome;
  fit.beta = solution.beta;
  fit.beta[0] += solution.centred.mean;
  if (statistics != nullptr) FitStats<D>(points, n, fit, solution, *statistics);
  return FitOutcome::Fitted;
}

}  // namespace

template <std::size_t D>
double QuadraticFit<D>::Evaluate(const std::array<double, D>& at) const {
  double terms[TermCount(3)] = {};
  Terms<D>(Scaled(*this, at), terms);
  double sum = 0.0;
  // A fit never made has no coefficients and evaluates to 0.
  const std::size_t count = std::min(beta.size(), TermCount(D));
  for (std::size_t k = 0; k < count; ++k) sum += beta[k] * terms[k];
  return sum;
}

template struct QuadraticFit<2>;
template struct QuadraticFit<3>;

FitOutcome PolyFit3D(const Matrix& points, Long n, QuadraticFit<2>& fit,
                     FitStatistics* statistics) {
  return Fit<2>(points, n, fit, statistics);
}
FitOutcome PolyFit4D(const Matrix& points, Long n, QuadraticFit<3>& fit,
                     FitStatistics* statistics) {
  return Fit<3>(points, n, fit, statistics);
}

}  // namespace qv
