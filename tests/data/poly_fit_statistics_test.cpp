// The regression statistics of the quadratic fits against figures computed
// outside this code (worked by hand, by R, exactly in rational arithmetic):
// near the origin and far from it, with mixed axis scales (a volume too),
// nearly degenerate, with 10000 points, and at the edges where a figure does
// not exist.
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "data/poly_fit.h"
#include "fit_statistics.h"
#include "platform/file_replace.h"
#include "support/fit_figures.h"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The points of tests/inputs/data/poly_fit/<name>.txt, a text data file of
// kind I3 (x y z) or I4 (x y z v); columns gives the values a point.
Matrix InputPoints(const std::string& name, Long& columns) {
  const std::string path = std::string(QV_TEST_INPUTS_DIR) + "/data/poly_fit/" + name + ".txt";
  std::string text = ReadWholeFile(path).value_or("");
  for (char& c : text) c = c == '"' ? ' ' : c;
  std::istringstream items(text);
  std::string tag;
  Long n = 0;
  items >> tag >> n;
  columns = tag == "I4" ? 4 : 3;
  Matrix points(n, columns);
  for (Long i = 1; i <= n; ++i) {
    for (Long column = 1; column <= columns; ++column) items >> points(i, column);
  }
  EXPECT_TRUE(items) << path;
  return points;
}

// The 10000 points of the fixture lcg10000: a 64-bit linear congruential
// sequence, which its reference script repeats double for double.
Matrix LcgPoints() {
  std::uint64_t state = 2024;
  const auto unit = [&] {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state >> 11) * 0x1p-53;
  };
  Matrix points(10000, 3);
  for (Long i = 1; i <= 10000; ++i) {
    const double x = 8.0 * unit() - 4.0;
    const double y = 8.0 * unit() + 2.0;
    const double e = 32.0 * (unit() - 0.5);
    points(i, 1) = x;
    points(i, 2) = y;
    points(i, 3) = 1.5 + 0.25 * x - 0.5 * y + 0.125 * x * y - 0.0625 * x * x + 0.03125 * y * y + e;
  }
  return points;
}

// The figures under the names qv_fit_stats prints them with.
test::FitFigures FiguresOf(const FitStatistics& stats) {
  test::FitFigures f;
  f.kind = stats.p == 10 ? "volume" : "surface";
  const std::pair<const char*, Long> counts[] = {
      {"n", stats.n}, {"p", stats.p}, {"df_model", stats.dfModel}, {"df_resid", stats.dfResid}};
  for (const auto& [name, count] : counts) f.figures[name] = {static_cast<double>(count)};
  const std::pair<const char*, double> whole[] = {
      {"mean", stats.mean}, {"sst", stats.sst},           {"sse", stats.sse}, {"ssr", stats.ssr},
      {"r2", stats.r2},     {"adj_r2", stats.adjustedR2}, {"mse", stats.mse}, {"s", stats.s},
      {"F", stats.f},       {"F_p", stats.fProbability}};
  for (const auto& [name, value] : whole) f.figures[name] = {value};
  for (std::size_t j = 0; j < stats.coefficients.size(); ++j) {
    const CoefficientStatistics& c = stats.coefficients[j];
    f.figures["b" + std::to_string(j)] = {c.value, c.standardError, c.tValue, c.pValue};
  }
  return f;
}

struct FixtureCase {
  const char* name;  // of the input (none for lcg10000) and of the expected figures
  // For every figure, relative: 1e-9 on well-conditioned points, 1e-5 on
  // nearly degenerate ones.
  double tolerance;
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.name; }

class PolyFitStatisticsTest : public testing::TestWithParam<FixtureCase> {};

// Fits with statistics, and once more as the gridding fits (no statistics),
// which must give the same quadratic.
template <std::size_t D>
void FitBothWays(const Matrix& points, FitStatistics& stats) {
  QuadraticFit<D> fit, plain;
  const auto polyFit = [](auto&&... args) {
    if constexpr (D == 2) {
      return PolyFit3D(args...);
    } else {
      return PolyFit4D(args...);
    }
  };
  ASSERT_EQ(polyFit(points, points.Rows(), fit, &stats), FitOutcome::Fitted);
  ASSERT_EQ(polyFit(points, points.Rows(), plain, nullptr), FitOutcome::Fitted);
  EXPECT_EQ(plain.beta, fit.beta);
}

TEST_P(PolyFitStatisticsTest, MatchesTheFiguresComputedOutside) {
  const FixtureCase& c = GetParam();
  Long columns = 3;
  const Matrix points =
      std::string(c.name) == "lcg10000" ? LcgPoints() : InputPoints(c.name, columns);
  FitStatistics stats;
  if (columns == 3) {
    FitBothWays<2>(points, stats);
  } else {
    FitBothWays<3>(points, stats);
  }
  EXPECT_TRUE(test::FiguresMatch(FiguresOf(stats), test::ExpectedFitFigures(c.name), c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PolyFitStatisticsTest,
    testing::Values(FixtureCase{"hand_surface", 1e-9}, FixtureCase{"exact_six_surface", 1e-9},
                    FixtureCase{"all_equal_surface", 1e-9},
                    FixtureCase{"exact_all_equal_volume", 1e-9}, FixtureCase{"noisy_surface", 1e-9},
                    FixtureCase{"noisy_volume", 1e-9}, FixtureCase{"far_surface", 1e-9},
                    FixtureCase{"mixed_scales_surface", 1e-9}, FixtureCase{"offset_volume", 1e-9},
                    FixtureCase{"near_degenerate_surface", 1e-5}, FixtureCase{"lcg10000", 1e-9}),
    [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

// A refused fit gives no statistics: what the caller passed stays as it was.
TEST(PolyFitStatistics, ARefusedFitLeavesThemAlone) {
  Matrix line(8, 3);
  for (Long i = 1; i <= 8; ++i) line(i, 1) = line(i, 2) = line(i, 3) = i;
  const std::pair<Long, FitOutcome> cases[] = {{5, FitOutcome::TooFewPoints},
                                               {8, FitOutcome::Singular}};
  for (const auto& [n, outcome] : cases) {
    FitStatistics stats;
    stats.n = -1;
    QuadraticFit<2> fit;
    EXPECT_EQ(PolyFit3D(line, n, fit, &stats), outcome) << n;
    EXPECT_EQ(stats.n, -1);
    EXPECT_TRUE(stats.coefficients.empty());
  }
}

// The figures that follow from the sums of squares, at their edges.
struct EdgeCase {
  const char* name;
  struct Fit {
    Long n, p;
    SumsOfSquares sums;
    bool allEqual;
  } fit;
  struct Whole {
    double r2, adjustedR2, mse, f, fProbability;
  } whole;
  // Coefficients given by value and [(X'X)^-1]_jj, with the figures expected.
  struct Coefficient {
    double value, inverseDiagonal, standardError, tValue, pValue;
  };
  std::vector<Coefficient> coefficients;
};

void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.name; }

class FitStatisticsEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(FitStatisticsEdgeTest, FollowsTheRulesOfFiguresThatDoNotExist) {
  const EdgeCase& c = GetParam();
  FitStatistics stats;
  stats.n = c.fit.n;
  stats.p = c.fit.p;
  stats.dfModel = c.fit.p - 1;
  stats.dfResid = c.fit.n - c.fit.p;
  SummarizeFit(c.fit.sums, c.fit.allEqual, stats);
  constexpr double kTolerance = 1e-14;
  const EdgeCase::Whole& e = c.whole;
  const std::pair<double, double> whole[] = {
      {stats.r2, e.r2},   {stats.adjustedR2, e.adjustedR2},
      {stats.mse, e.mse}, {stats.s, std::sqrt(e.mse)},
      {stats.f, e.f},     {stats.fProbability, e.fProbability}};
  for (const auto& [actual, expected] : whole) {
    EXPECT_TRUE(test::FigureMatches(actual, expected, kTolerance)) << actual << " not " << expected;
  }
  for (const EdgeCase::Coefficient& b : c.coefficients) {
    const CoefficientStatistics got = CoefficientFigures(b.value, b.inverseDiagonal, stats);
    EXPECT_EQ(got.value, b.value);
    const std::pair<double, double> figures[] = {
        {got.standardError, b.standardError}, {got.tValue, b.tValue}, {got.pValue, b.pValue}};
    for (const auto& [actual, expected] : figures) {
      EXPECT_TRUE(test::FigureMatches(actual, expected, kTolerance))
          << "b = " << b.value << ": " << actual << " not " << expected;
    }
  }
}

// 1e-20 of SSE left among 10000 points: F near 2e23 and t near 2e12.
constexpr double kTinyMse = 1e-20 / 9994;

INSTANTIATE_TEST_SUITE_P(
    Cases, FitStatisticsEdgeTest,
    testing::Values(
        // Six points, six terms: the fit is exact and nothing is left to
        // measure its error by.
        EdgeCase{"NoDegreesLeft",
                 {6, 6, {48, 0, 48}, false},
                 {1, kNaN, kNaN, kNaN, kNaN},
                 {{2, 0.5, kNaN, kNaN, kNaN}}},
        EdgeCase{"NoDegreesLeftAllEqual",
                 {10, 10, {0, 0, 0}, true},
                 {kNaN, kNaN, kNaN, kNaN, kNaN},
                 {{0.3, 0.5, kNaN, kNaN, kNaN}}},
        // No spread to explain: R^2 and F do not exist; the error is 0.
        EdgeCase{"AllEqual",
                 {9, 6, {0, 0, 0}, true},
                 {kNaN, kNaN, 0, kNaN, kNaN},
                 {{0.1, 0.5, 0, kInfinity, 0}, {0, 0.5, 0, kNaN, kNaN}}},
        // Points exactly on a quadratic with degrees to spare.
        EdgeCase{"ExactFitWithDegreesLeft",
                 {9, 6, {48, 0, 48}, false},
                 {1, 1, 0, kInfinity, 0},
                 {{-3, 0.5, 0, -kInfinity, 0}, {0, 0.5, 0, kNaN, kNaN}}},
        // Probabilities far below the smallest double are 0, not an error
        // of the distribution functions.
        EdgeCase{"ProbabilitiesBelowTheSmallestDouble",
                 {10000, 6, {1, 1e-20, 1}, false},
                 {1, 1 - 1e-20 * 9999 / 9994, kTinyMse, 1 / 5.0 / kTinyMse, 0},
                 {{1, 0.25, std::sqrt(kTinyMse * 0.25), 1 / std::sqrt(kTinyMse * 0.25), 0}}},
        // Values so large that their squares overflow: no figure of Boost's
        // distributions can be had, and none is asked for.
        EdgeCase{"SumsBeyondADouble",
                 {9, 6, {kInfinity, kInfinity, kInfinity}, false},
                 {kNaN, kNaN, kInfinity, kNaN, kNaN},
                 {{1, 0.5, kInfinity, 0, 1}}},
        // The hand-worked fit of hand_surface.txt: t with 3 degrees has the
        // closed form 1 - 2/pi (atan(a) + a / (1 + a^2)), a = t / sqrt(3).
        EdgeCase{"ThreeDegreesLeft",
                 {9, 6, {48, 1.0 / 3, 143.0 / 3}, false},
                 {143.0 / 144, 53.0 / 54, 1.0 / 9, 85.8, 0.0019526106091374},
                 {{1, 0.5, 1 / std::sqrt(18.0), std::sqrt(18.0), 0.023981199790656604}}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv
