// The window's relaunch replaces the process: only the standard streams may reach the next
// launch.

#include "app/inherited_descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace corvina {
namespace {

bool closes_on_exec(int fd) {
  return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
}

TEST(InheritedDescriptors, EveryOneAboveStandardErrorClosesOnExecTheStandardStreamsStay) {
  const int file = open("/dev/null", O_RDONLY);
  int ends[2] = {-1, -1};
  ASSERT_GE(file, 0);
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_FALSE(closes_on_exec(file));
  ASSERT_FALSE(closes_on_exec(ends[0]));
  const bool streams_before[3] = {closes_on_exec(0), closes_on_exec(1), closes_on_exec(2)};

  close_on_exec_above_stderr();

  EXPECT_TRUE(closes_on_exec(file));
  EXPECT_TRUE(closes_on_exec(ends[0]));
  EXPECT_TRUE(closes_on_exec(ends[1]));
  for (int fd = 0; fd < 3; ++fd) EXPECT_EQ(closes_on_exec(fd), streams_before[fd]) << fd;
  // Still open: only an exec closes them.
  EXPECT_EQ(write(ends[1], "x", 1), 1);
  close(file);
  close(ends[0]);
  close(ends[1]);
}

}  // namespace
}  // namespace corvina
