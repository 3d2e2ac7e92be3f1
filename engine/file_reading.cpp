#include "engine/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/file_descriptor.h"
#include "engine/text_concat.h"

namespace corvina {

namespace {

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

std::string cannot_read(int error) {
  return concat("it cannot be read (", std::strerror(error), ")");
}

std::string too_large(std::size_t size, std::size_t max_bytes) {
  return concat("it is ", std::to_string(size), " bytes, more than the ", std::to_string(max_bytes),
                " it may hold");
}

}  // namespace

FileRead read_regular_file(const std::filesystem::path& path, std::size_t max_bytes) {
  FileRead result;
  // Without O_NONBLOCK the open itself waits for a writer when the path is a FIFO.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) {
    if (errno == ENOENT) return result;
    result.outcome = FileRead::Outcome::kRefused;
    result.problem = cannot_read(errno);
    return result;
  }
  result.outcome = FileRead::Outcome::kRefused;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    result.problem = cannot_read(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.problem = concat("it is ", kind_of(info.st_mode));
    return result;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  if (size > max_bytes) {
    result.problem = too_large(size, max_bytes);
    return result;
  }
  // The file may change while it is read: room for one byte more than it had tells a file that
  // grew, and reading stops one byte past the limit.
  std::string bytes(size + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.problem = cannot_read(errno);
      return result;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    if (got > max_bytes) {
      result.problem = too_large(got, max_bytes);
      return result;
    }
    if (got == bytes.size()) bytes.resize(std::min(bytes.size() * 2, max_bytes + 1));
  }
  bytes.resize(got);
  result.bytes = std::move(bytes);
  result.outcome = FileRead::Outcome::kRead;
  return result;
}

}  // namespace corvina
