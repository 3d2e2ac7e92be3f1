// The game ended by a stop signal (SIGTERM, SIGINT, SIGHUP): it finishes its pending saves and
// ends cleanly: the headless runner (a single launch and a launch in the child process that a
// relaunching script runs) with 128 + the signal's number, the window as if the player closed
// it, with a line in its log; a second signal ends it at once, by that signal.

#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "core/save/nrbf_reader.h"
#include "tests/save/game/watched_game.h"
#include "tests/save/save_test_support.h"
#include "tests/support/case_names.h"

namespace corvina {
namespace {

namespace fs = std::filesystem;
using save_test::WatchedGame;
using test_support::CaseName;
using test_support::PrintTo;

// A step saved and reported, then a run far longer than any test.
constexpr const char* kLongRun =
    "set flag obj_arr 7\n"
    "save game\n"
    "log note saved\n"
    "frames 100000000\n";

struct SignalCase {
  const char* name;
  int signal;
  bool relaunches;  // The script relaunches the game, so it runs in a child process.
};

class StopSignal : public ::testing::TestWithParam<SignalCase> {
 protected:
  save_test::TempFolder folder;
  fs::path data = folder.path() / "data";
  fs::path save = data / "corvina_may25.txt";

  std::vector<std::string> headless(bool relaunches) {
    const fs::path script = folder.path() / "long.script";
    std::ofstream(script) << (relaunches ? "relaunch\n" : "") << kLongRun;
    return {"--headless", "--data-dir", data.string(), "--script", script.string()};
  }

  void expect_saved_and_nothing_left() {
    ASSERT_TRUE(fs::exists(save));
    EXPECT_TRUE(decode_save_data(save_test::read_bytes(save)).obj_arr[7]);
    for (const auto& entry : fs::directory_iterator(data))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
};

TEST_P(StopSignal, EndsTheHeadlessRunCleanlyWithItsStepsSaved) {
  WatchedGame game(headless(GetParam().relaunches));
  ASSERT_TRUE(game.read_until("note: saved")) << game.output();
  game.signal(GetParam().signal);
  const int status = game.wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself\n" << game.output();
  EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam().signal) << game.output();
  EXPECT_NE(game.output().find("stopped by signal " + std::to_string(GetParam().signal)),
            std::string::npos)
      << game.output();
  expect_saved_and_nothing_left();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal,
                         ::testing::Values(SignalCase{"Term", SIGTERM, false},
                                           SignalCase{"Interrupt", SIGINT, false},
                                           SignalCase{"HangUp", SIGHUP, false},
                                           SignalCase{"TermToARelaunchingRun", SIGTERM, true},
                                           SignalCase{"HangUpToARelaunchingRun", SIGHUP, true}),
                         CaseName());

TEST(StopSignals, ASecondSignalEndsTheRunAtOnce) {
  save_test::TempFolder folder;
  const fs::path script = folder.path() / "long.script";
  std::ofstream(script) << kLongRun;
  WatchedGame game(
      {"--headless", "--data-dir", (folder.path() / "data").string(), "--script", script.string()});
  ASSERT_TRUE(game.read_until("note: saved")) << game.output();
  // Both arrive together when it goes on, the second before the first has been acted on.
  game.signal(SIGSTOP);
  game.signal(SIGTERM);
  game.signal(SIGINT);
  game.signal(SIGCONT);
  const int status = game.wait();
  ASSERT_TRUE(WIFSIGNALED(status)) << game.output();
  EXPECT_TRUE(WTERMSIG(status) == SIGINT || WTERMSIG(status) == SIGTERM) << WTERMSIG(status);
}

class StopSignalToTheWindow : public ::testing::TestWithParam<SignalCase> {};

TEST_P(StopSignalToTheWindow, ClosesItCleanly) {
  save_test::TempFolder folder;
  const fs::path data = folder.path() / "data";
  WatchedGame game({"--data-dir", data.string()},
                   {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
  ASSERT_TRUE(game.started());
  // The window logs to its file; it is up once the start-up save is there.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(data / "corvina_may25.txt") && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(fs::exists(data / "corvina_may25.txt")) << game.output();
  game.signal(GetParam().signal);
  const int status = game.wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself\n" << game.output();
  EXPECT_EQ(WEXITSTATUS(status), 0) << game.output();
  std::ifstream log(data / "corvina.log");
  const std::string text{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(text.find("desktop: stopped by signal " + std::to_string(GetParam().signal)),
            std::string::npos)
      << text;
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalToTheWindow,
                         ::testing::Values(SignalCase{"Term", SIGTERM, false},
                                           SignalCase{"HangUp", SIGHUP, false}),
                         CaseName());

}  // namespace
}  // namespace corvina
