// A player who quits at any moment after the final drop is never stuck. The game is played to
// the final drop through the corvina executable on a small scene, left a while later, and
// launched again over the same data folder: before the end screen came, Resume leads to the
// ending and the end screen; after it, the finished game is gone and a new one starts.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/case_names.h"
#include "corvina_paths.h"
#include "tests/support/temp_folder.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::string output;
};

GameRun run_game(const fs::path& data, const fs::path& script) {
  const fs::path scene = fs::path(CORVINA_TEST_DIR) / "scripts/interaction/bar_finale.json";
  const std::string command = std::string(CORVINA_BINARY) + " --headless --scene '" +
                              scene.string() + "' --data-dir '" + data.string() + "' --script '" +
                              script.string() + "' 2>&1";
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

struct QuitMoment {
  const char* name;
  double after_drop;  // seconds between the final drop and quitting
};

using test_support::PrintTo;

// The ending takes 3.5 s from the drop: the closing animation at 0.5 s, the end screen at 3.5 s.
constexpr double kEndScreenAfter = 3.5;

const QuitMoment kMoments[] = {
    {"InTheFrameOfTheDrop", 0},
    {"BeforeTheClosingAnimation", 0.4},
    {"DuringTheClosingAnimation", 1.5},
    {"JustBeforeTheEndScreen", 3.4},
    {"OnTheEndScreen", 4.0},
};

class FinaleRelaunch : public ::testing::TestWithParam<QuitMoment> {
 protected:
  test_support::TempFolder folder{"corvina-finale-relaunch"};
  fs::path data() const { return folder.path() / "data"; }

  GameRun run(const std::string& name, const std::string& text) {
    const fs::path path = folder.path() / (name + ".script");
    std::ofstream(path) << text;
    return run_game(data(), path);
  }
};

std::string frames_for(double seconds) {
  const long frames = std::lround(seconds * 60);
  return frames > 0 ? "frames " + std::to_string(frames) + "\n" : "";
}

TEST_P(FinaleRelaunch, TheNextLaunchLeadsToTheEndOrToANewGame) {
  fs::create_directories(data());
  const GameRun played = run("played",
                             "wait 0.2\n"
                             "tap Title/Play_Page/New_Game\n"
                             "wait 0.2\n"
                             "tap Bg1/obj12\n"
                             "wait 1.05\n"
                             "drag item 12 Bg1/board12\n"
                             "expect saved-flag hit_arr 12\n" +
                                 frames_for(GetParam().after_drop) + "quit\n");
  ASSERT_EQ(played.code, 0) << played.output;

  if (GetParam().after_drop < kEndScreenAfter) {
    const GameRun resumed = run("resumed",
                                "wait 0.2\n"
                                "expect active Title/Play_Page/Resume\n"
                                "tap Title/Play_Page/Resume\n"
                                "expect active Bg1/board12/object\n"
                                "expect world mouse_enabled false\n"
                                "wait 0.3\n"
                                "expect inactive complete\n"
                                "wait 0.3\n"
                                "expect active complete\n"
                                "expect sound-plays Gameover_snd 1\n"
                                "expect inactive GameComplete\n"
                                "wait 3.1\n"
                                "expect active GameComplete\n"
                                "expect inactive Bg1\n"
                                "expect inactive inventory\n"
                                "expect world mouse_enabled true\n"
                                "expect no-save-file\n"
                                "quit\n");
    ASSERT_EQ(resumed.code, 0) << resumed.output;
  }
  // Once the end screen has come, the finished game cannot be resumed; a new game starts clean.
  const GameRun fresh = run("fresh",
                            "wait 0.2\n"
                            "expect inactive Title/Play_Page/Resume\n"
                            "tap Title/Play_Page/New_Game\n"
                            "wait 0.2\n"
                            "expect active Bg1\n"
                            "expect active Bg1/obj12\n"
                            "expect no-flag hit_arr 12\n"
                            "expect world mouse_enabled true\n"
                            "quit\n");
  EXPECT_EQ(fresh.code, 0) << fresh.output;
}

INSTANTIATE_TEST_SUITE_P(Moments, FinaleRelaunch, ::testing::ValuesIn(kMoments),
                         test_support::CaseName());

}  // namespace
}  // namespace corvina::testing
