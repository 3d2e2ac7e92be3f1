#pragma once
// Runs the corvina executable as a player's machine would, with the environment a test picks:
// no display, no sound card, a chosen SDL driver.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvina::testing {

struct ProcessOutcome {
  /// The exit code, or -1 when the process did not exit by itself (a signal ended it).
  int exit_code = -1;
  std::string output;  ///< Standard output and standard error together.
};

struct ProcessEnvironment {
  /// Variables to set; an empty value removes the variable.
  std::map<std::string, std::string> set;
  /// Removes the display variables (DISPLAY, WAYLAND_DISPLAY), as on a machine without one.
  bool no_display = true;
};

/// A file to watch and the text that, once in it, stops the run as `stop_after` does.
struct FileWatch {
  std::string file;
  std::string text;
};

/// Runs CORVINA_BINARY with the arguments and waits for it. When `stop_after` is given, the
/// process is sent SIGTERM once a line containing it has appeared (as a window manager closes
/// a window), and must then end by itself; `stop_when` does the same for a line in a file (the
/// window's log). A run that has not ended after a minute is killed.
ProcessOutcome run_corvina(const std::vector<std::string>& args, const ProcessEnvironment& env,
                           const std::optional<std::string>& stop_after = std::nullopt,
                           const std::optional<FileWatch>& stop_when = std::nullopt);

}  // namespace corvina::testing
