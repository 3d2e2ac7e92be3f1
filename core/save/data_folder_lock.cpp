#include "core/save/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace corvina {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
#ifdef __EMSCRIPTEN__
  // A page runs one game in its tab; two tabs end with the later write whole.
  (void)folder;
  state_ = State::kHeld;
#else
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Closed at an exec, so that a game that starts itself again does not hold itself out.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    why_ = "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
    return;
  }
  int result;
  while ((result = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) {
    state_ = State::kHeld;
    return;
  }
  if (errno == EWOULDBLOCK) {
    state_ = State::kHeldByAnother;
    why_ = "another game is running on the data folder " + folder.string() +
           "; only one game at a time can keep its progress there (end the other one, or give "
           "this one its own folder with --data-dir DIR)";
  } else {
    why_ = "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
  }
  ::close(fd_);
  fd_ = -1;
#endif
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace corvina
