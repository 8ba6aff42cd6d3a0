#include "platform/wx/wx_shell.h"

#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "stand_in_opener.h"
#include "support/temp_folder.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// Long enough for a stand-in opener to end while the machine is busy.
constexpr auto kAnswerWait = 30s;

class WxShellTest : public testing::Test {
 protected:
  void SetUp() override { std::ofstream(help_) << "<html></html>"; }

  // Asks shell to show the help file at anchor; the answer lands in answer_.
  void Open(WxShell& shell, const std::string& anchor = "") {
    shell.OpenInBrowser(help_, anchor, [this](bool opened) {
      answer_ = opened;
      answerThread_ = std::this_thread::get_id();
    });
  }
  // Runs the toolkit's events until done (or the wait ends).
  static void PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + kAnswerWait;
    while (!done() && std::chrono::steady_clock::now() < end) {
      wxYield();
      std::this_thread::sleep_for(5ms);
    }
  }
  void AwaitAnswer() {
    PumpUntil([this] { return answer_.has_value(); });
  }

  test::TempFolder folder_;
  const std::string help_ = folder_.File("help.html");
  std::optional<bool> answer_;
  std::thread::id answerThread_;
};

TEST_F(WxShellTest, AnOpenerThatSucceedsShowsTheFilesUrl) {
  test::StandInOpener opener(0);
  WxShell shell;
  Open(shell);
  AwaitAnswer();
  EXPECT_EQ(answer_, true);
  EXPECT_EQ(opener.Asked(), "file://" + help_);
  // A section of the file: its anchor follows the address.
  answer_.reset();
  Open(shell, "support");
  AwaitAnswer();
  EXPECT_EQ(answer_, true);
  EXPECT_EQ(opener.Asked(), "file://" + help_ + "#support");
}

struct FailureCase {
  const char* name;
  int exitCode;
  bool onPath;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class WxShellFailureTest : public WxShellTest, public testing::WithParamInterface<FailureCase> {};

// xdg-open without any browser exits with 3 ("no method available"): the
// toolkit's own launch called that a success.
TEST_P(WxShellFailureTest, IsAnsweredAsNoBrowser) {
  test::StandInOpener opener(GetParam().exitCode);
  if (!GetParam().onPath) opener.RemoveFromPath();
  WxShell shell;
  Open(shell);
  AwaitAnswer();
  EXPECT_EQ(answer_, false);
}

INSTANTIATE_TEST_SUITE_P(Openers, WxShellFailureTest,
                         testing::Values(FailureCase{"NoBrowser", 3, true},
                                         FailureCase{"ActionFailed", 4, true},
                                         FailureCase{"NoOpenerAtAll", 0, false}),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           return std::string(info.param.name);
                         });

// Regression: the opener was awaited for 2 s on the window thread, and one
// still running then counted as a browser that started, so one that failed
// later (a busy machine) froze the window and was never reported.
TEST_F(WxShellTest, AnOpenerThatFailsLateIsAnsweredOnTheWindowThreadWhenItEnds) {
  test::StandInOpener opener(3, /*held=*/true);
  WxShell shell;
  Open(shell);
  // Returned while the opener runs, and nothing is told before it ends.
  PumpUntil([&opener] { return !opener.Asked().empty(); });
  ASSERT_FALSE(opener.Asked().empty()) << "the opener did not start";
  EXPECT_FALSE(opener.Ended());
  EXPECT_FALSE(answer_);
  opener.Release();
  AwaitAnswer();
  EXPECT_EQ(answer_, false);
  EXPECT_EQ(answerThread_, std::this_thread::get_id());
}

// A window closed while its opener runs: the answer goes to no one.
TEST_F(WxShellTest, AShellGoneBeforeItsOpenerEndsAnswersNothing) {
  test::StandInOpener opener(3, /*held=*/true);
  {
    WxShell shell;
    Open(shell);
  }
  opener.Release();
  PumpUntil([&opener] { return opener.Ended(); });
  ASSERT_TRUE(opener.Ended());
  // Time for the toolkit to meet its end.
  const auto end = std::chrono::steady_clock::now() + 200ms;
  PumpUntil([end] { return std::chrono::steady_clock::now() >= end; });
  EXPECT_FALSE(answer_);
}

}  // namespace
}  // namespace qv
