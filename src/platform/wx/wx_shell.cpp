#include "platform/wx/wx_shell.h"

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <utility>

namespace qv {

// One run of the opener. The toolkit calls OnTerminate on the window
// thread when the opener ends; the object then answers (unless its shell
// has gone) and deletes itself, as the toolkit expects of a process it
// does not own.
class WxShell::Opener final : public wxProcess {
 public:
  Opener(WxShell& shell, Answer answer) : shell_(&shell), answer_(std::move(answer)) {}

  // The shell is going: the end is still met, but told to no one.
  void Orphan() { shell_ = nullptr; }

  void OnTerminate(int /*pid*/, int status) override {
    Answer answer;
    if (shell_ != nullptr) {
      shell_->running_.erase(this);
      answer = std::move(answer_);
    }
    delete this;
    if (answer) answer(status == 0);
  }

 private:
  WxShell* shell_;
  Answer answer_;
};

WxShell::~WxShell() {
  for (Opener* opener : running_) opener->Orphan();
}

void WxShell::OpenInBrowser(const std::string& path, const std::string& anchor, Answer answer) {
  wxFileName file(wxString::FromUTF8(path));
  file.MakeAbsolute();
  wxString url = wxFileName::FileNameToURL(file);
  if (!anchor.empty()) url += "#" + wxString::FromUTF8(anchor);
  const wchar_t* argv[] = {L"xdg-open", url.wc_str(), nullptr};
  auto* opener = new Opener(*this, answer);
  running_.insert(opener);
  if (wxExecute(argv, wxEXEC_ASYNC, opener) != 0) return;
  // Nothing was started (an opener missing from the path ends with failure
  // instead, later): the toolkit leaves the process to its maker.
  running_.erase(opener);
  delete opener;
  if (answer) answer(false);
}

}  // namespace qv
