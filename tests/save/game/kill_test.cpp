// The game killed (SIGKILL) at random moments of a save-heavy headless run, 200 times over one
// data folder. A first run to its end leaves a save, so from then on a fresh start would be a
// lost save: after each kill the file is a whole save, the one before or one the killed run
// wrote, in the order it wrote them; the next launch loads it; and once that launch has run no
// temporary file of an interrupted save is left.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/save/nrbf_reader.h"
#include "corvina_paths.h"
#include "tests/save/save_test_support.h"
#include "tests/support/command_output.h"

extern char** environ;

namespace corvina {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
constexpr int kItemsPerRun = 100;
// Run k adds the items k * kBlock + 1, + 2, ... in that order.
constexpr int32_t kBlock = 1000;

// Adds this run's items to the inventory one by one, saving after each and now and then twice
// (the second an unchanged save), with a frame between saves as a player's actions have.
std::string save_heavy_script(int run) {
  std::string script;
  // Run -1 is a start-up alone.
  for (int n = 1; run >= 0 && n <= kItemsPerRun; ++n) {
    script += "add item " + std::to_string(run * kBlock + n) + "\nsave game\n";
    if (n % 3 == 0) script += "save game\n";
    script += "frames 1\n";
  }
  return script;
}

// Whether the inventory is one that runs 0..`last_run` wrote, in order: the four empty slots,
// then for each run a gapless start of its items, the runs in order. Says what is wrong.
std::string check_history(const InventoryList& list, int last_run) {
  const std::vector<int32_t>& items = list.items();
  if (items.size() < 4) return "fewer than the four empty slots";
  for (size_t i = 0; i < 4; ++i)
    if (items[i] != 0) return "the empty slots are not 0";
  int32_t previous = 0;
  for (size_t i = 4; i < items.size(); ++i) {
    const int32_t item = items[i];
    const int32_t run = item / kBlock;
    const bool continues = previous != 0 && item == previous + 1 && run == previous / kBlock;
    const bool starts = item % kBlock == 1 && (previous == 0 || run > previous / kBlock);
    if (!(continues || starts) || run > last_run)
      return "item " + std::to_string(item) + " after " + std::to_string(previous);
    previous = item;
  }
  return {};
}

class KillDuringSaves : public ::testing::Test {
 protected:
  save_test::TempFolder folder;
  fs::path data = folder.path() / "data";
  fs::path save = data / "corvina_may25.txt";
  fs::path check = folder.path() / "check.script";

  void SetUp() override {
    fs::create_directories(data);
    std::ofstream(check) << "frames 2\n";
  }

  // Starts the game on run `run`'s script with its output thrown away.
  pid_t start(int run) {
    const fs::path script = folder.path() / ("heavy-" + std::to_string(run) + ".script");
    std::ofstream(script) << save_heavy_script(run) << "frames 1\n";
    const std::string binary = CORVINA_BINARY;
    std::vector<std::string> args = {binary,        "--headless", "--data-dir",
                                     data.string(), "--script",   script.string()};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
  }

  static int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

  // A launch that runs to its end; its log.
  std::string relaunch() {
    const std::string command = std::string(CORVINA_BINARY) + " --headless --data-dir '" +
                                data.string() + "' --script '" + check.string() + "' 2>&1";
    return test_support::run_command(command).output;
  }

  std::vector<std::string> left_over() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      if (entry.path() != save) names.push_back(name);
    }
    return names;
  }
};

TEST_F(KillDuringSaves, EveryRelaunchFindsAWholeSaveAndNoTemporaryFile) {
  // Runs to their end measure how long a start takes here, and a whole run: the kills fall
  // between the end of the start-up and the end of the run, where the saves are.
  const auto run_to_end = [this](int run, long& took_us) {
    const auto begun = Clock::now();
    const pid_t pid = start(run);
    if (pid <= 0) return false;
    const int status = wait_for(pid);
    took_us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  long start_us = 0, run_us = 0;
  ASSERT_TRUE(run_to_end(-1, start_us)) << "cannot run " << CORVINA_BINARY;
  fs::remove(save);
  ASSERT_TRUE(run_to_end(0, run_us)) << "the save-heavy script fails";
  const InventoryList finished = decode_save_data(save_test::read_bytes(save)).inv_arr;
  EXPECT_EQ(check_history(finished, 0), "");
  EXPECT_EQ(finished.size(), 4 + kItemsPerRun) << "a run to its end saves all it added";

  std::mt19937 random(20261225);
  std::uniform_int_distribution<long> moment(start_us * 3 / 4, std::max(start_us, run_us) * 5 / 4);
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const pid_t pid = start(kill);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(pid, SIGKILL);
    wait_for(pid);

    // Whatever the moment, the file is a whole save, the one before or one the run wrote.
    ASSERT_TRUE(fs::exists(save)) << "a save once written has gone";
    SaveData found;
    ASSERT_NO_THROW(found = decode_save_data(save_test::read_bytes(save)));
    ASSERT_EQ(check_history(found.inv_arr, kill), "");

    const std::string log = relaunch();
    ASSERT_NE(log.find("load game"), std::string::npos) << log;
    ASSERT_EQ(log.find("cannot be read"), std::string::npos) << log;
    ASSERT_EQ(left_over(), std::vector<std::string>{}) << log;
  }
}

}  // namespace
}  // namespace corvina
