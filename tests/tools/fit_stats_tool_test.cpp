// qv_fit_stats run as a user runs it: its figures against those computed
// outside this code, the layout and number texts of its lines, and its exits
// for a fit it refuses and for a file it cannot read.
#include <sys/wait.h>

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_replace.h"
#include "support/fit_figures.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

// exit stays -1 when the tool did not exit normally, which no case expects.
struct ToolRun {
  int exit = -1;
  std::string out;
  std::string err;
};

// Runs the tool with the given arguments (each quoted for the shell).
ToolRun RunTool(const test::TempFolder& folder, const std::vector<std::string>& arguments) {
  // The command runs through the shell with each argument in single quotes, so a path with blanks
  // stays one argument; stdout and stderr go to files in the folder and are read back after.
  std::string command = std::string("'") + QV_FIT_STATS_TOOL + "'";
  for (const std::string& argument : arguments) command += " '" + argument + "'";
  command += " >'" + folder.File("out") + "' 2>'" + folder.File("err") + "'";
  const int status = std::system(command.c_str());
  ToolRun run;
  // A process ended by a signal gives -1 rather than its status.
  run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = folder.Read("out");
  run.err = folder.Read("err");
  return run;
}

std::string Input(const std::string& name) {
  return std::string(QV_TEST_INPUTS_DIR) + "/data/poly_fit/" + name + ".txt";
}

// The first item of each line.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  std::istringstream lines(text);
  // With no blank, find returns npos and substr keeps the whole line.
  for (std::string line; std::getline(lines, line);) keys.push_back(line.substr(0, line.find(' ')));
  return keys;
}

// Whether a number's text is the shortest that reads back to its double.
bool Shortest(const std::string& text) {
  // These texts are taken as they are, since they are not compared through to_chars.
  if (text == "nan" || text == "inf" || text == "-inf") return true;
  const double value = std::strtod(text.c_str(), nullptr);
  char shortest[32];
  // to_chars with no format gives the shortest text that reads back to the same double, e.g. "0.1"
  // for 0.1, so "0.10" fails; 32 characters hold any double.
  char* end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
  return text == std::string(shortest, end);
}

struct ToolCase {
  const char* name;  // of the input and of the expected figures
  double tolerance;  // relative, for every figure
};

// gtest shows each case by its name instead of its bytes.
void PrintTo(const ToolCase& c, std::ostream* out) { *out << c.name; }

class FitStatsToolTest : public testing::TestWithParam<ToolCase> {};

TEST_P(FitStatsToolTest, PrintsTheFiguresComputedOutside) {
  const test::TempFolder folder;
  const ToolRun run = RunTool(folder, {Input(GetParam().name)});
  // ASSERT stops here so the output of a failed run is not parsed; the tool's errors are shown.
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const test::FitFigures expected = test::ExpectedFitFigures(GetParam().name);
  const test::FitFigures printed = test::ParseFitFigures(run.out);
  EXPECT_TRUE(test::FiguresMatch(printed, expected, GetParam().tolerance));
  // FiguresMatch ignores terms, so their order is checked separately.
  EXPECT_EQ(printed.terms, expected.terms);

  std::vector<std::string> keys = {"kind",   "n",   "p",   "df_model", "df_resid",
                                   "mean",   "sst", "sse", "ssr",      "r2",
                                   "adj_r2", "mse", "s",   "F",        "F_p"};
  // The 15 figure lines are followed by one "coef" line per term, e.g. 21 keys for 6 terms.
  keys.resize(keys.size() + expected.terms.size(), "coef");
  EXPECT_EQ(Keys(run.out), keys);
  std::istringstream items(run.out);
  for (std::string item; items >> item;) {
    // Only items starting with a digit or '-', or "nan" and "inf", are checked, so names like
    // "surface", "b0" and "F_p" are skipped.
    if (item.find_first_of("0123456789") == 0 || item[0] == '-' || item == "nan" || item == "inf") {
      EXPECT_TRUE(Shortest(item)) << item;
    }
  }
}

// Every fixture is compared to 1e-9 relative except near_degenerate_surface, which is compared to
// 1e-5.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FitStatsToolTest,
    testing::Values(ToolCase{"hand_surface", 1e-9}, ToolCase{"all_equal_surface", 1e-9},
                    ToolCase{"exact_all_equal_volume", 1e-9}, ToolCase{"noisy_surface", 1e-9},
                    ToolCase{"noisy_volume", 1e-9}, ToolCase{"far_surface", 1e-9},
                    ToolCase{"offset_volume", 1e-9}, ToolCase{"near_degenerate_surface", 1e-5}),
    [](const testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

struct FailureCase {
  const char* name;
  // An empty text leaves no file at the path, which is the NoFile case.
  std::string file;  // the data file's text; none is written when empty
  int exit;
  std::string err;  // what the tool says, a prefix of it when it ends in "..."
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class FitStatsToolFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FitStatsToolFailureTest, SaysWhyAndExitsWithItsCode) {
  const FailureCase& c = GetParam();
  const test::TempFolder folder;
  const std::string path = folder.File("data.txt");
  if (!c.file.empty()) {
    // ReplaceFile returns an empty string on success.
    ASSERT_EQ(ReplaceFile(path, c.file), "");
  }
  const ToolRun run = RunTool(folder, {path});
  EXPECT_EQ(run.exit, c.exit);
  EXPECT_EQ(run.out, "");
  std::string expected = c.err;
  // Every "PATH" in the expected message becomes the temporary data path.
  for (std::size_t at; (at = expected.find("PATH")) != std::string::npos;) {
    expected.replace(at, 4, path);
  }
  // A trailing "..." is dropped and only the start of the tool's error is compared.
  if (expected.size() > 3 && expected.substr(expected.size() - 3) == "...") {
    expected.resize(expected.size() - 3);
    EXPECT_EQ(run.err.substr(0, expected.size()), expected) << run.err;
  } else {
    EXPECT_EQ(run.err, expected);
  }
}

// A refused fit exits 1 (5 points for a surface's 6 terms, 9 for a volume's 10, or points on a
// line); unreadable or unsuitable input exits 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitStatsToolFailureTest,
    testing::Values(
        FailureCase{"FivePoints", "I3 5\n0 0 1\n1 0 2\n0 1 3\n1 1 4\n2 2 5\n", 1,
                    "fit refused: fewer points (5) than the quadratic's 6 terms\n"},
        FailureCase{"NineVolumePoints",
                    "I4 9\n0 0 0 1\n1 0 0 1\n0 1 0 1\n0 0 1 1\n1 1 0 1\n1 0 1 1\n0 1 1 1\n"
                    "2 0 0 1\n0 2 0 1\n",
                    1, "fit refused: fewer points (9) than the quadratic's 10 terms\n"},
        FailureCase{"PointsOnALine", "I3 7\n0 0 1\n1 1 2\n2 2 3\n3 3 4\n4 4 5\n5 5 6\n6 6 7\n", 1,
                    "fit refused: the points do not determine the quadratic's 6 terms (its "
                    "normal matrix is singular or its condition is above 1e12)\n"},
        FailureCase{"NoFile", "", 2, "The data file \"PATH\" could not be imported: ..."},
        FailureCase{"NotANumber", "I3 6\n0 0 1\n1 0 x\n", 2,
                    "The data file \"PATH\" could not be imported: the value \"x\" in line 3, "
                    "column 3 is not a number.\n"},
        FailureCase{"RegularData", "R3 2 2\n0 0 1\n0 1 2\n1 0 3\n1 1 4\n", 2,
                    "PATH holds no scattered points x y z (I3) or x y z v (I4)\n"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(FitStatsTool, WithoutAFileSaysHowToRunIt) {
  const test::TempFolder folder;
  // No arguments at all.
  const ToolRun run = RunTool(folder, {});
  EXPECT_EQ(run.exit, 2);
  // Only the presence of "usage: " is checked, not the rest of the text.
  EXPECT_NE(run.err.find("usage: "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace qv
