// qv_fit_stats FILE: fits the quadratic of the gridding's method 5 or 103 to
// the points of a text data file, read as File > Import Data ... reads it,
// and prints the regression statistics of the fit, one figure a line:
//
//   kind surface|volume       an I3 file (x y z, z fitted) or an I4 file
//   n, p, df_model, df_resid  (x y z v, v fitted)
//   mean, sst, sse, ssr, r2, adj_r2, mse, s, F, F_p
//   coef bJ TERM VALUE STD_ERROR T_VALUE P_VALUE   one line a term
//
// Numbers are the shortest texts that read back to the same double; NaN (a
// figure the data does not have) is "nan", infinities "inf" and "-inf". A
// value the file lacks reads as 0, as in the data sheet. Exits 0 with the
// figures; 1 with "fit refused: <reason>" when the points do not determine a
// quadratic; 2 with Import Data's message when the file cannot be read, or
// with a message of its own when it holds no points of either kind.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/data_panel.h"
#include "data/number_text.h"
#include "data/poly_fit.h"
#include "documents/text_data.h"

namespace {

using namespace qv;

constexpr const char* kSurfaceTerms[] = {"1", "x", "y", "x*y", "x^2", "y^2"};
constexpr const char* kVolumeTerms[] = {"1",   "x",   "y",   "z",   "x*y",
                                        "x*z", "y*z", "x^2", "y^2", "z^2"};

std::string Number(double value) {
  if (std::isnan(value)) return "nan";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string Report(const FitStatistics& stats, bool volume) {
  std::string text = std::string("kind ") + (volume ? "volume" : "surface") + "\n";
  const auto line = [&](const char* name, const std::string& value) {
    text += std::string(name) + " " + value + "\n";
  };
  line("n", std::to_string(stats.n));
  line("p", std::to_string(stats.p));
  line("df_model", std::to_string(stats.dfModel));
  line("df_resid", std::to_string(stats.dfResid));
  const std::pair<const char*, double> figures[] = {
      {"mean", stats.mean}, {"sst", stats.sst},           {"sse", stats.sse}, {"ssr", stats.ssr},
      {"r2", stats.r2},     {"adj_r2", stats.adjustedR2}, {"mse", stats.mse}, {"s", stats.s},
      {"F", stats.f},       {"F_p", stats.fProbability}};
  for (const auto& [name, value] : figures) line(name, Number(value));
  for (std::size_t j = 0; j < stats.coefficients.size(); ++j) {
    const CoefficientStatistics& c = stats.coefficients[j];
    text += "coef b" + std::to_string(j) + " " + (volume ? kVolumeTerms : kSurfaceTerms)[j] + " " +
            Number(c.value) + " " + Number(c.standardError) + " " + Number(c.tValue) + " " +
            Number(c.pValue) + "\n";
  }
  return text;
}

std::string RefusalReason(FitOutcome outcome, Long n, Long p) {
  if (outcome == FitOutcome::TooFewPoints) {
    return "fewer points (" + std::to_string(n) + ") than the quadratic's " + std::to_string(p) +
           " terms";
  }
  return "the points do not determine the quadratic's " + std::to_string(p) +
         " terms (its normal matrix is singular or its condition is above 1e12)";
}

// Fits the last of the D + 1 columns of the file's rows over the others.
template <std::size_t D>
int FitAndReport(const TextDataFile& data) {
  const auto n = static_cast<Long>(data.cells.size());
  Matrix points(std::max<Long>(n, 1), D + 1);
  for (Long i = 1; i <= n; ++i) {
    for (std::size_t column = 0; column <= D; ++column) {
      // Every value passed the reader's check, and a missing one is empty.
      const auto& cell = data.cells[static_cast<std::size_t>(i - 1)][column];
      points(i, static_cast<Long>(column + 1)) = LoadedNumber(cell).value_or(0.0);
    }
  }
  QuadraticFit<D> fit;
  FitStatistics stats;
  FitOutcome outcome;
  if constexpr (D == 2) {
    outcome = PolyFit3D(points, n, fit, &stats);
  } else {
    outcome = PolyFit4D(points, n, fit, &stats);
  }
  if (outcome != FitOutcome::Fitted) {
    std::fprintf(stderr, "fit refused: %s\n", RefusalReason(outcome, n, D == 2 ? 6 : 10).c_str());
    return 1;
  }
  std::fputs(Report(stats, D == 3).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE (a text data file of kind I3 or I4)\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const TextDataRead read = ReadTextDataFile(path);
  if (!read.ok) {
    std::fprintf(stderr, "%s\n", ImportRefusedText(path, read.reason).c_str());
    return 2;
  }
  if (read.data.kind == kIrregularSurface) return FitAndReport<2>(read.data);
  if (read.data.kind == kIrregularVolume) return FitAndReport<3>(read.data);
  std::fprintf(stderr, "%s holds no scattered points x y z (I3) or x y z v (I4)\n", path.c_str());
  return 2;
}
