// The figures of a quadratic fit's statistics as qv_fit_stats prints them and
// the fixtures of tests/expected/data/poly_fit hold them: "kind surface" (or
// "volume"), one figure a line ("n 40", "F_p 1.5e-05", ...), then
// "coef bJ TERM VALUE STD_ERROR T_VALUE P_VALUE" for each coefficient.
// Lines from "#" are comments.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace qv::test {

struct FitFigures {
  std::string kind;
  // "n", "p", "df_model", ..., "F_p": one value each; "b0".."b9": the value,
  // standard error, t value and probability of each coefficient.
  std::map<std::string, std::vector<double>> figures;
  // The TERM of each coefficient line, in order.
  std::vector<std::string> terms;
};

// The figures of the text; a line of any other form fails the test that
// reads it, naming the line.
FitFigures ParseFitFigures(std::string_view text);

// The fixture tests/expected/data/poly_fit/<name>.txt.
FitFigures ExpectedFitFigures(const std::string& name);

// Whether a figure matches the one expected: within relativeTolerance of it;
// NaN only for NaN, an infinity or 0 only for itself; two figures that are
// both below the smallest normal double (where a double keeps fewer digits)
// match.
bool FigureMatches(double actual, double expected, double relativeTolerance);

// Whether actual has the kind and the very figures of expected, each matching
// (FigureMatches); the failure names every figure that does not.
testing::AssertionResult FiguresMatch(const FitFigures& actual, const FitFigures& expected,
                                      double relativeTolerance);

}  // namespace qv::test
