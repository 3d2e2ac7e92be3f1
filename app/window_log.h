#pragma once
// Where the window's log lines go. A player who starts the game from a terminal sees only what
// needs them (warnings); every line, exactly as a headless run writes it, goes to corvina.log
// in the data folder, which each start begins afresh after keeping the previous run's file as
// corvina.log.1. With --verbose the lines reach the terminal as well.

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string_view>

namespace corvina {

class WindowLog {
 public:
  static constexpr const char* kFileName = "corvina.log";
  static constexpr const char* kPreviousFileName = "corvina.log.1";

  /// Opens the log in `folder` (made when missing), keeping the previous one. `terminal` gets
  /// every line when `verbose`, else only warnings; `warnings` gets the warnings when not
  /// verbose (normally the terminal's error stream).
  WindowLog(const std::filesystem::path& folder, bool verbose, std::ostream& terminal,
            std::ostream& warnings);

  /// One line; flushed at once, so a crash loses none.
  void write(std::string_view line);

  /// Whether the file could be opened; the lines then go to the terminal instead.
  bool file_open() const { return file_.is_open(); }

 private:
  std::ofstream file_;
  bool verbose_;
  std::ostream& terminal_;
  std::ostream& warnings_;
};

}  // namespace corvina
