// The desktop's shell: showing a local file in the user's web browser.
#pragma once

#include <functional>
#include <string>

namespace qv {

class ShellService {
 public:
  // What became of a request: opened is false when no browser showed the
  // file.
  using Answer = std::function<void(bool opened)>;

  virtual ~ShellService() = default;
  // Starts showing the local file at path (absolute, or relative to the
  // working folder) in the desktop's web browser, at the section named
  // anchor (the part after "#" of its address; "" for the top), and returns
  // without waiting for the browser. answer is called once, on the window
  // thread, when the outcome is known: false when no browser could be
  // started, however late the desktop tells (before this returns when
  // nothing could be started at all). It is never called once the service
  // is gone.
  virtual void OpenInBrowser(const std::string& path, const std::string& anchor, Answer answer) = 0;
};

}  // namespace qv
