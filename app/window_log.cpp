#include "app/window_log.h"

#include <system_error>

namespace corvina {

namespace fs = std::filesystem;

WindowLog::WindowLog(const fs::path& folder, bool verbose, std::ostream& terminal,
                     std::ostream& warnings)
    : verbose_(verbose), terminal_(terminal), warnings_(warnings) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  fs::rename(folder / kFileName, folder / kPreviousFileName, ec);  // none yet is fine
  file_.open(folder / kFileName, std::ios::trunc);
  if (!file_.is_open())
    warnings_ << "corvina: cannot write " << (folder / kFileName).string()
              << "; the log goes to the terminal\n";
}

void WindowLog::write(std::string_view line) {
  if (file_.is_open()) file_ << line << std::endl;
  if (verbose_ || !file_.is_open()) {
    terminal_ << line << std::endl;
    return;
  }
  if (line.starts_with("Warning: ")) warnings_ << line << std::endl;
}

}  // namespace corvina
