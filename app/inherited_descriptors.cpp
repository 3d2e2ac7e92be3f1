#include "app/inherited_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace corvina {

namespace {

void close_on_exec(int fd) {
  const int flags = fcntl(fd, F_GETFD);
  if (flags >= 0 && !(flags & FD_CLOEXEC)) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

}  // namespace

void close_on_exec_above_stderr() {
  // The open descriptors as the system lists them; read whole first, since the listing holds
  // a descriptor of its own while it is read.
  std::vector<int> open;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end;
       it.increment(ec))
    open.push_back(std::atoi(it->path().filename().string().c_str()));
  if (ec || open.empty()) {
    // No listing: every number up to the limit, within reason.
    const long limit = std::min(sysconf(_SC_OPEN_MAX), 65536L);
    for (int fd = 3; fd < limit; ++fd) open.push_back(fd);
  }
  for (const int fd : open)
    if (fd > STDERR_FILENO) close_on_exec(fd);
}

}  // namespace corvina
