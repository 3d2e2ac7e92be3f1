#pragma once
// Runs a shell command line and gathers what it prints, for tests that start the corvina
// executable as a player would.

#include <string>

namespace corvina::test_support {

struct CommandOutcome {
  int code = -1;       ///< The exit code, or -1 when the process did not exit by itself.
  std::string output;  ///< Everything it wrote to standard output (add "2>&1" for errors too).
};

/// Runs `command` through the shell and waits for it.
CommandOutcome run_command(const std::string& command);

}  // namespace corvina::test_support
