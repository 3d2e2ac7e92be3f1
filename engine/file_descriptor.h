#pragma once
// An open file descriptor that closes itself on every way out of the code that opened it.

#include <unistd.h>

#include <utility>

namespace corvina {

class FileDescriptor {
 public:
  /// Takes `fd` over; a negative one (a failed open) holds nothing.
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  /// Hands the descriptor back without closing it, for a close whose result counts.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace corvina
