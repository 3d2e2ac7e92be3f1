// A second game started on a data folder that a running game holds: it says so and ends with
// its own exit code, in the window and headless alike, and leaves the folder as it was: the
// running game's temporary file and its save stay untouched.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/headless_main.h"
#include "core/save/data_folder_lock.h"
#include "corvina_paths.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"
#include "tests/support/command_output.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using test_support::CaseName;
using test_support::PrintTo;

struct LaunchCase {
  const char* name;
  const char* before;  // What goes before the executable on the command line.
  const char* after;   // What follows the data folder.
};

class SecondLaunch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(SecondLaunch, OnAHeldFolderIsRefusedAndTouchesNothing) {
  save_test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  // The running game: this process holds the folder as a game does.
  const DataFolderLock running(data);
  ASSERT_EQ(running.state(), DataFolderLock::State::kHeld) << running.why();
  const fs::path save = data / "corvina_may25.txt";
  const fs::path temp = data / "corvina_may25.txt.tmp-Ab12Cd";
  save_test::write_bytes(save, {1, 2, 3});
  save_test::write_bytes(temp, {4});

  const test_support::CommandOutcome second =
      test_support::run_command(std::string(GetParam().before) + CORVINA_BINARY + " --data-dir '" +
                                data.string() + "' " + GetParam().after + " 2>&1");
  EXPECT_EQ(second.code, kExitFolderInUse) << second.output;
  EXPECT_NE(second.output.find("another game is running on the data folder " + data.string()),
            std::string::npos)
      << second.output;
  EXPECT_TRUE(fs::exists(temp)) << "the running game's write under way";
  EXPECT_EQ(save_test::read_bytes(save), (std::vector<uint8_t>{1, 2, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Launches, SecondLaunch,
    ::testing::Values(
        LaunchCase{"Headless", "", "--headless"},
        LaunchCase{"HeadlessScript", "", "--headless --script /dev/null"},
        LaunchCase{"Window", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy timeout 20 ",
                   ""}),
    CaseName());

}  // namespace
}  // namespace corvina
