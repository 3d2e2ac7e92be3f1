#include "temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "core/save/save_writer.h"

namespace corvina::test_support {

namespace {

// A counter rather than the object's address: a folder made after another one was destroyed
// may sit at the same address, and a leftover from a crashed run must not be mistaken for it.
std::filesystem::path unique_folder(std::string_view prefix) {
  static std::atomic<unsigned> made{0};
  return std::filesystem::temp_directory_path() /
         (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

}  // namespace

TempFolder::TempFolder(std::string_view prefix) : path_(unique_folder(prefix)) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // A save of the world may still be on its way into the folder from the background writer.
  save_writer().finish();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace corvina::test_support
