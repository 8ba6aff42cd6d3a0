// A stand-in for the desktop's opener (xdg-open), first on PATH while it
// lives: it writes the address it was given beside itself, waits while the
// test holds it (as an opener on a busy machine that takes seconds to
// tell), and exits with the code it was made with.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace qv::test {

class StandInOpener {
 public:
  explicit StandInOpener(int exitCode, bool held = false) {
    const std::string folder = folder_.Path();
    if (held) std::ofstream(folder_.File("hold"));
    const std::string script = folder_.File("xdg-open");
    // The wait ends too when the folder goes, so that no stand-in outlives
    // its test.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "printf '%s' \"$1\" > '" << folder << "/asked.part'\n"
                          << "mv '" << folder << "/asked.part' '" << folder << "/asked'\n"
                          << "while [ -e '" << folder << "/hold' ]; do sleep 0.02; done\n"
                          << ": > '" << folder << "/ended'\n"
                          << "exit " << exitCode << "\n";
    chmod(script.c_str(), 0755);
    const char* path = std::getenv("PATH");
    path_ = path != nullptr ? path : "";
    setenv("PATH", (folder + ":" + path_).c_str(), 1);
  }
  ~StandInOpener() { setenv("PATH", path_.c_str(), 1); }
  StandInOpener(const StandInOpener&) = delete;
  StandInOpener& operator=(const StandInOpener&) = delete;

  // Lets a held stand-in end.
  void Release() {
    std::error_code ignored;
    std::filesystem::remove(folder_.File("hold"), ignored);
  }
  // The address it was given; empty until it has run.
  std::string Asked() const {
    return std::filesystem::exists(folder_.File("asked")) ? folder_.Read("asked") : "";
  }
  // Whether it has run to its end.
  bool Ended() const { return std::filesystem::exists(folder_.File("ended")); }
  // Leaves no opener at all on PATH.
  void RemoveFromPath() { setenv("PATH", folder_.File("none").c_str(), 1); }

 private:
  TempFolder folder_;
  std::string path_;
};

}  // namespace qv::test
