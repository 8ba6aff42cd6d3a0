// The shell service over the desktop's opener (xdg-open): the toolkit's own
// browser launch reports success whenever the opener starts, even when it
// then finds no browser.
#pragma once

#include <set>

#include "platform/shell.h"

namespace qv {

class WxShell final : public ShellService {
 public:
  WxShell() = default;
  // Openers still running go on, but their answers are dropped.
  ~WxShell() override;
  WxShell(const WxShell&) = delete;
  WxShell& operator=(const WxShell&) = delete;

  // path is UTF-8. Runs the opener on the file's URL (with "#" and the
  // anchor when there is one) and answers when it ends: an exit with
  // failure, or no opener at all, is false. The opener may run as long as
  // the browser it started: its end is met by the toolkit's event loop, so
  // that the window thread never waits for it.
  void OpenInBrowser(const std::string& path, const std::string& anchor, Answer answer) override;

 private:
  class Opener;
  friend class Opener;

  std::set<Opener*> running_;
};

}  // namespace qv
