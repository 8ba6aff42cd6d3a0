/*
 * Reads fit-statistics text into FitFigures, loads a named fixture the same way, and compares a
 * printed set with an expected one. ExpectedFitFigures reads the file and hands its text to
 * ParseFitFigures. FiguresMatch checks each value through FigureMatches and formats mismatched
 * values with Text. Bad lines, numbers and missing fixtures add a gtest failure but parsing goes
 * on, so one run reports every problem.
 */
#include "support/fit_figures.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/file_replace.h"

namespace qv::test {
namespace {

// strtod's reading, which takes "nan", "inf" and "-inf"; the whole text must
// be the number.
bool ReadFigure(const std::string& text, double& value) {
  // An empty text leaves end at text.c_str(), which equals c_str() + 0, so the empty check below
  // is what rejects it.
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size();
}

std::string Text(double value) {
  std::ostringstream text;
  // With 17 significant digits, two different doubles never print alike, so a failure message
  // shows values that differ only in their last bits.
  text.precision(17);
  text << value;
  return text.str();
}

}  // namespace

FitFigures ParseFitFigures(std::string_view text) {
  FitFigures parsed;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    // Only a '#' in the first column marks a comment; "  # x" is split into words and fails as a
    // line of the wrong form.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream items(line);
    std::vector<std::string> words;
    for (std::string word; items >> word;) words.push_back(word);
    if (words.size() == 2 && words[0] == "kind") {
      parsed.kind = words[1];
      continue;
    }
    // "coef b0 1 2.5 0.1 25 1e-9" has 7 words: it stores {2.5, 0.1, 25, 1e-9} under "b0" and
    // appends "1" to terms; every other line must be a name and one value.
    const bool coefficient = words.size() == 7 && words[0] == "coef";
    if (!coefficient && words.size() != 2) {
      ADD_FAILURE() << "not a line of figures: " << line;
      continue;
    }
    if (coefficient) parsed.terms.push_back(words[2]);
    // operator[] creates the entry; a repeated name appends to the same vector, so its length no
    // longer matches and FiguresMatch reports it as missing.
    std::vector<double>& values = parsed.figures[coefficient ? words[1] : words[0]];
    for (std::size_t k = coefficient ? 3 : 1; k < words.size(); ++k) {
      double value = 0.0;
      // The value is pushed even when unreadable, so the figures after it keep their positions.
      if (!ReadFigure(words[k], value)) ADD_FAILURE() << "not a number: " << line;
      values.push_back(value);
    }
  }
  return parsed;
}

FitFigures ExpectedFitFigures(const std::string& name) {
  const std::string path = std::string(QV_TEST_EXPECTED_DIR) + "/data/poly_fit/" + name + ".txt";
  const std::optional<std::string> text = ReadWholeFile(path);
  // A missing fixture parses as empty text: no kind and no figures.
  if (!text) ADD_FAILURE() << "no fixture " << path;
  return ParseFitFigures(text.value_or(""));
}

bool FigureMatches(double actual, double expected, double relativeTolerance) {
  if (std::isnan(expected) || std::isnan(actual)) return std::isnan(expected) && std::isnan(actual);
  // Relative tolerance fails here: inf - inf is NaN, and tolerance times 0 leaves no slack.
  if (std::isinf(expected) || expected == 0.0) return actual == expected;
  constexpr double kSmallest = std::numeric_limits<double>::min();
  if (std::fabs(expected) < kSmallest && std::fabs(actual) < kSmallest) return true;
  // For expected 100 and tolerance 1e-9, actual may differ by up to 1e-7.
  return std::fabs(actual - expected) <= relativeTolerance * std::fabs(expected);
}

testing::AssertionResult FiguresMatch(const FitFigures& actual, const FitFigures& expected,
                                      double relativeTolerance) {
  std::string misses;
  if (actual.kind != expected.kind) misses += " kind " + actual.kind + " not " + expected.kind;
  for (const auto& [name, values] : expected.figures) {
    const auto found = actual.figures.find(name);
    // A figure of another length is reported once as missing and its values are not compared.
    if (found == actual.figures.end() || found->second.size() != values.size()) {
      misses += " " + name + " missing";
      continue;
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (FigureMatches(found->second[k], values[k], relativeTolerance)) continue;
      misses += " " + name + "[" + std::to_string(k) + "] " + Text(found->second[k]) + " not " +
                Text(values[k]) + ";";
    }
  }
  // Extra figures in actual fail too; terms are not compared here.
  for (const auto& [name, values] : actual.figures) {
    if (expected.figures.count(name) == 0) misses += " " + name + " not expected";
  }
  if (misses.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "figures off by more than " << relativeTolerance << ":" << misses;
}

}  // namespace qv::test
