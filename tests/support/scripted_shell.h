// A shell service for tests: records every file it is asked to show and
// answers as scripted: at once, that a browser started, unless told
// otherwise; or, once told to hold its answers, when the test gives them.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/shell.h"

namespace qv::test {

class ScriptedShell final : public ShellService {
 public:
  void SetBrowserStarts(bool starts) { starts_ = starts; }
  // Keeps the answers until Answer gives them, as an opener that is slow
  // to tell.
  void HoldAnswers() { holding_ = true; }
  void OpenInBrowser(const std::string& path, const std::string& anchor, Answer answer) override {
    opened_.push_back(path);
    anchors_.push_back(anchor);
    if (holding_) {
      held_.push_back(std::move(answer));
    } else if (answer) {
      answer(starts_);
    }
  }
  // Gives the held answer of the request at index (in the order asked).
  void Answer(std::size_t index, bool opened) {
    ShellService::Answer answer = std::move(held_.at(index));
    if (answer) answer(opened);
  }
  // The paths asked for, in order, and the anchor of each ("" for none).
  const std::vector<std::string>& Opened() const { return opened_; }
  const std::vector<std::string>& Anchors() const { return anchors_; }

 private:
  bool starts_ = true;
  bool holding_ = false;
  std::vector<std::string> opened_;
  std::vector<std::string> anchors_;
  std::vector<ShellService::Answer> held_;
};

}  // namespace qv::test
