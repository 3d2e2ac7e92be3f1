// The game as a player meets it, through the corvina executable: a new game that walks the
// rooms and quits, then a second launch over the same data folder that offers to resume.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include "corvina_paths.h"
#include "tests/support/command_output.h"

namespace corvina::core_test {
namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code;
  std::string output;
};

GameRun run_game(const fs::path& data, const fs::path& script) {
  const std::string command = std::string(CORVINA_BINARY) + " --headless --data-dir '" +
                              data.string() + "' --script '" + script.string() + "' 2>&1";
  const test_support::CommandOutcome run = test_support::run_command(command);
  return {run.code, run.output};
}

class TwoLaunches : public ::testing::Test {
 protected:
  fs::path folder =
      fs::temp_directory_path() / ("corvina-two-launches-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path script(const std::string& name, const std::string& text) {
    const fs::path path = folder / name;
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(TwoLaunches, NewGameWalksTheRoomsQuitsAndTheNextLaunchResumesInRoomOne) {
  const GameRun first = run_game(folder / "data", script("first.script",
                                                         "wait 0.5\n"
                                                         "expect log save file not exist\n"
                                                         "expect inactive Title/Play_Page/Resume\n"
                                                         "tap Title/Play_Page/New_Game\n"
                                                         "expect active Bg1\n"
                                                         "expect inactive inventory/left_arw\n"
                                                         "tap inventory/right_arw\n"
                                                         "wait 0.2\n"
                                                         "expect active Bg2\n"
                                                         "expect flag seen_arr 2\n"
                                                         "tap Bg2/go_3\n"
                                                         "wait 0.2\n"
                                                         "expect active Bg3\n"
                                                         "expect world current_bg 3\n"
                                                         "tap inventory/left_arw\n"
                                                         "wait 0.2\n"
                                                         "tap inventory/right_arw\n"
                                                         "wait 0.2\n"
                                                         "expect active Bg4\n"
                                                         "expect saved-flag seen_arr 20\n"
                                                         "quit\n"));
  ASSERT_EQ(first.code, 0) << first.output;

  const GameRun second = run_game(folder / "data", script("second.script",
                                                          "wait 0.5\n"
                                                          "expect log load game\n"
                                                          "expect active Title/Play_Page/Resume\n"
                                                          "expect world resume true\n"
                                                          "tap Title/Play_Page/Resume\n"
                                                          "expect active Bg1\n"
                                                          "expect inactive Bg3\n"
                                                          "expect world current_bg 1\n"
                                                          "expect flag seen_arr 2\n"
                                                          "expect flag seen_arr 5\n"
                                                          "expect flag seen_arr 20\n"
                                                          "quit\n"));
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_EQ(second.output.find("save file not exist"), std::string::npos) << second.output;
}

TEST_F(TwoLaunches, ASaveCutShortIsKeptAsideAndTheNextLaunchStartsAfresh) {
  const fs::path save = folder / "data" / "corvina_may25.txt";
  const GameRun first = run_game(folder / "data", script("first.script",
                                                         "wait 0.2\n"
                                                         "set flag obj_arr 7\n"
                                                         "save game\n"
                                                         "quit\n"));
  ASSERT_EQ(first.code, 0) << first.output;
  // Power lost while another program wrote it: only its first half is there.
  fs::resize_file(save, fs::file_size(save) / 2);

  const GameRun second = run_game(folder / "data", script("second.script",
                                                          "wait 0.5\n"
                                                          "expect log cannot be read\n"
                                                          "expect log save file not exist\n"
                                                          "expect active Title/Play_Page/New_Game\n"
                                                          "expect inactive Title/Play_Page/Resume\n"
                                                          "expect no-flag obj_arr 7\n"
                                                          "expect saved-inventory 0,0,0,0\n"
                                                          "quit\n"));
  ASSERT_EQ(second.code, 0) << second.output;
  size_t lines = 0;
  for (size_t at = second.output.find("cannot be read"); at != std::string::npos;
       at = second.output.find("cannot be read", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << second.output;
  fs::path kept = save;
  kept += ".damaged-1";
  EXPECT_TRUE(fs::exists(kept)) << second.output;
}

}  // namespace
}  // namespace corvina::core_test

namespace corvina::core_test {
namespace {

TEST_F(TwoLaunches, SetFlagRefusesNumbersPastTheLargestASaveCouldHold) {
  const GameRun refused =
      run_game(folder / "data", script("huge.script", "set flag hit_arr 2147483647\n"));
  EXPECT_EQ(refused.code, 1) << refused.output;
  EXPECT_NE(refused.output.find("flag number 2147483647 is past the largest a script may set"),
            std::string::npos)
      << refused.output;
  const GameRun taken =
      run_game(folder / "data",
               script("large.script", "set flag hit_arr 16777215\nexpect flag hit_arr 16777215\n"));
  EXPECT_EQ(taken.code, 0) << taken.output;
}

}  // namespace
}  // namespace corvina::core_test
