// The game killed (SIGKILL) during save-heavy headless runs on every platform branch, over one
// data folder: at the moment it reports a step, and at random moments. A first run to its end
// leaves a save, so from then on a fresh start would be a lost save. After each kill the file is
// a whole save, the one before or one the killed run wrote, in the order it wrote them; the next
// launch loads it, with every step the killed run reported (from the step journal if the save
// did not have it yet); and once that launch has run no temporary file of an interrupted write
// is left.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/save/nrbf_reader.h"
#include "tests/save/game/watched_game.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using save_test::WatchedGame;
using test_support::CaseName;
using test_support::PrintTo;

constexpr int kItemsPerRun = 100;
// Run k adds the items k * kBlock + 1, + 2, ... in that order.
constexpr int32_t kBlock = 1000;
constexpr const char* kReport = "note: step-";

// Adds this run's items to the inventory one by one, saving after each and now and then twice
// (the second an unchanged save), and reports each step once its save has returned, with a
// frame between steps as a player's actions have.
std::string save_heavy_script(int run) {
  std::string script;
  // Run -1 is a start-up alone.
  for (int n = 1; run >= 0 && n <= kItemsPerRun; ++n) {
    const std::string item = std::to_string(run * kBlock + n);
    script += "add item " + item + "\nsave game\n";
    if (n % 3 == 0) script += "save game\n";
    script += "log note step-" + item + "\nframes 1\n";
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

// The last step the run reported, 0 for none.
int32_t last_reported(const WatchedGame& game) {
  int32_t last = 0;
  for (const std::string& line : game.lines())
    if (line.rfind(kReport, 0) == 0) last = std::stoi(line.substr(std::string(kReport).size()));
  return last;
}

struct BranchCase {
  const char* name;
  const char* platform;
};

const BranchCase kBranches[] = {{"Desktop", "desktop"}, {"Web", "web"}, {"Android", "android"}};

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

  // The arguments of a headless run of run `run`'s script on `platform`.
  std::vector<std::string> args(int run, const char* platform) {
    const fs::path script = folder.path() / ("heavy-" + std::to_string(run) + ".script");
    std::ofstream(script) << save_heavy_script(run) << "frames 1\n";
    return {"--headless",  "--platform", platform,       "--data-dir",
            data.string(), "--script",   script.string()};
  }

  // A launch that runs to its end; its log.
  std::string relaunch(const char* platform) {
    WatchedGame game({"--headless", "--platform", platform, "--data-dir", data.string(), "--script",
                      check.string()});
    game.wait();
    return game.output();
  }

  std::vector<std::string> left_over() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) {
      const fs::path& p = entry.path();
      // The save's step journal stays beside it by design.
      if (p != save && p.filename().string() != save.filename().string() + ".journal")
        names.push_back(p.filename().string());
    }
    return names;
  }

  // What must hold after killed run `run` on `platform` that reported `reported`.
  void expect_whole_and_holding(int run, int32_t reported, const char* platform) {
    // Whatever the moment, the file is a whole save, the one before or one the run wrote.
    ASSERT_TRUE(fs::exists(save)) << "a save once written has gone";
    SaveData found;
    ASSERT_NO_THROW(found = decode_save_data(save_test::read_bytes(save)));
    ASSERT_EQ(check_history(found.inv_arr, run), "");

    const std::string log = relaunch(platform);
    ASSERT_NE(log.find("load game"), std::string::npos) << log;
    ASSERT_EQ(log.find("cannot be read"), std::string::npos) << log;
    ASSERT_EQ(left_over(), std::vector<std::string>{}) << log;
    SaveData loaded;
    ASSERT_NO_THROW(loaded = decode_save_data(save_test::read_bytes(save)));
    ASSERT_EQ(check_history(loaded.inv_arr, run), "");
    if (reported != 0) {
      const std::vector<int32_t>& items = loaded.inv_arr.items();
      ASSERT_NE(std::find(items.begin(), items.end(), reported), items.end())
          << "step " << reported << " was reported, yet the next launch has up to item "
          << items.back() << "\n"
          << log;
    }
  }

  // A first run to its end; how long it took.
  long run_to_end(int run, const char* platform) {
    const auto begun = Clock::now();
    WatchedGame game(args(run, platform));
    const int status = game.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << game.output();
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count());
  }
};

class KillAtTheReportedStep : public KillDuringSaves,
                              public ::testing::WithParamInterface<BranchCase> {};

TEST_P(KillAtTheReportedStep, KeepsThatStep) {
  constexpr int kKills = 20;
  run_to_end(0, GetParam().platform);
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> step(1, kItemsPerRun);
  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const int32_t target = kill * kBlock + step(random);
    WatchedGame game(args(kill, GetParam().platform));
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.read_until(kReport + std::to_string(target))) << game.output();
    game.signal(SIGKILL);
    game.wait();
    ASSERT_GE(last_reported(game), target);
    expect_whole_and_holding(kill, last_reported(game), GetParam().platform);
  }
}

INSTANTIATE_TEST_SUITE_P(Branches, KillAtTheReportedStep, ::testing::ValuesIn(kBranches),
                         CaseName());

TEST_F(KillDuringSaves, AtRandomMomentsEveryRelaunchFindsAWholeSaveWithEveryReportedStep) {
  constexpr int kKills = 200;
  // Runs to their end measure how long a start takes here, and a whole run: the kills fall
  // between the end of the start-up and the end of the run, where the saves are.
  const long start_us = run_to_end(-1, "desktop");
  fs::remove(save);
  const long run_us = run_to_end(0, "desktop");
  const InventoryList finished = decode_save_data(save_test::read_bytes(save)).inv_arr;
  EXPECT_EQ(check_history(finished, 0), "");
  EXPECT_EQ(finished.size(), 4 + kItemsPerRun) << "a run to its end saves all it added";

  std::mt19937 random(20261225);
  std::uniform_int_distribution<long> moment(start_us * 3 / 4, std::max(start_us, run_us) * 5 / 4);
  for (int kill = 1; kill <= kKills; ++kill) {
    const BranchCase& branch = kBranches[kill % 3];
    SCOPED_TRACE("kill " + std::to_string(kill) + " on " + branch.name);
    WatchedGame game(args(kill, branch.platform));
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    game.signal(SIGKILL);
    game.wait();
    expect_whole_and_holding(kill, last_reported(game), branch.platform);
  }
}

}  // namespace
}  // namespace corvina
