#pragma once
// Launches of the corvina executable in its headless mode over one data folder, as a player
// quits and starts the game again: each launch runs a script on a scene and ends with it.

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace corvina::testing {

struct LaunchOutcome {
  int code = -1;       ///< The exit code, or -1 when the process did not exit by itself.
  std::string output;  ///< Standard output and standard error together.
};

class HeadlessLaunches {
 public:
  /// Launches on `scene` (a path below tests/) with a fresh data folder.
  explicit HeadlessLaunches(const std::string& scene);

  /// One launch running `script` (the script's text); `name` names its file for messages.
  LaunchOutcome launch(const std::string& name, const std::string& script);

 private:
  test_support::TempFolder folder_{"corvina-launches"};
  std::filesystem::path scene_;
};

/// A "frames N" line for that many seconds of the fixed 1/60 s clock; empty for none.
std::string frames_line(double seconds);

}  // namespace corvina::testing
