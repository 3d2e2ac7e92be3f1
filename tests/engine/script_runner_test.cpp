// The headless script runner: its commands over a small scene, and its exit codes both
// in-process and through the corvina executable.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "corvina_paths.h"
#include "engine/script_runner.h"
#include "engine_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/command_output.h"

namespace corvina::testing {
namespace {

class ScriptRunnerTest : public ::testing::Test, public EngineTest {
 protected:
  Scene scene{platform()};
  Node& root = scene.create_node("root", nullptr);
  Node& door = scene.create_node("door", &root);
  Node& room = scene.create_node("room", &root);
  Node& button = scene.create_node("button", &root);
  ScriptRunner runner{scene, platform()};
  std::ostringstream errors;

  void SetUp() override {
    door.set_local_position({-2, 0, 0});
    door.add_collider();
    door.add_behaviour<Recorder>();
    room.set_active(false);
    room.set_local_position({2, 0, 0});
    room.add_collider();
    button.set_local_position({0, 2, 0});
    button.add_button().size = {1, 1};
    button.button()->on_click.push_back([this] {
      room.set_active(true);
      platform().log("room opened");
    });
    scene.begin();
  }
  int run(const std::string& script) {
    std::istringstream in(script);
    return runner.run(in, "test.script", errors);
  }
};

TEST_F(ScriptRunnerTest, CommandsDrivePointerAndClockAndExpectationsHold) {
  const int code =
      run("# a comment line\n"
          "expect inactive room\n"
          "tap button   # clicks the UI button\n"
          "expect active room\n"
          "expect log room opened\n"
          "press door\n"
          "wait 0.5\n"
          "frames 3\n"
          "drag door room\n"
          "key back\n"
          "quit\n"
          "expect active nowhere\n");
  EXPECT_EQ(code, ScriptRunner::kPassed) << errors.str();
  EXPECT_NEAR(scene.time(), (2 + 1 + 30 + 3 + 14 + 1) / 60.0, 1e-6);
  const auto& j = journal();
  EXPECT_EQ(std::count(j.begin(), j.end(), "door:down"), 2);
  EXPECT_EQ(std::count(j.begin(), j.end(), "door:up"), 1) << "only the drag releases";
}

TEST_F(ScriptRunnerTest, AFailedExpectationNamesScriptLineAndWhatWasFound) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\nexpect active room\n",
       "test.script:2: expected 'room' to be active, found it inactive"},
      {"expect inactive door\n", "test.script:1: expected 'door' to be inactive, found it active"},
      {"expect log nothing like it\n",
       "test.script:1: expected a log line containing 'nothing like it' since the previous expect "
       "log; found: (nothing was logged)"},
      {"tap room\n", "test.script:1: node 'root/room' is not active"},
      {"tap nowhere\n", "test.script:1: no node at path 'nowhere'"},
  };
  for (const Case& c : cases) {
    errors.str("");
    ScriptRunner fresh(scene, platform());
    std::istringstream in(c.script);
    EXPECT_EQ(fresh.run(in, "test.script", errors), ScriptRunner::kFailed) << c.script;
    EXPECT_EQ(errors.str(), std::string(c.message) + "\n");
  }
}

TEST_F(ScriptRunnerTest, ExpectLogSearchesOnlyAfterThePreviousMatch) {
  platform().log("first");
  platform().log("second");
  EXPECT_EQ(run("expect log second\nexpect log first\n"), ScriptRunner::kFailed);
  EXPECT_NE(errors.str().find("test.script:2:"), std::string::npos) << errors.str();
}

TEST_F(ScriptRunnerTest, PeakMemoryIsLoggedInKibibytes) {
  ASSERT_EQ(run("log peak-memory\n"), ScriptRunner::kPassed) << errors.str();
  const std::string& line = platform().log_lines().back();
  ASSERT_EQ(line.rfind("peak memory: ", 0), 0u) << line;
  // A running test binary holds well over a mebibyte and far less than a gibibyte.
  const long kib = std::stol(line.substr(13));
  EXPECT_GT(kib, 1024);
  EXPECT_LT(kib, 1024 * 1024);
  EXPECT_EQ(line.substr(line.size() - 4), " KiB");
}

TEST_F(ScriptRunnerTest, AMalformedScriptFailsBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\njump room\n", "test.script:2: unknown command 'jump'"},
      {"tap\n", "test.script:1: 'tap' takes 1 argument(s), found 0"},
      {"drag a\n", "test.script:1: 'drag' takes 2 argument(s), found 1"},
      {"\n\nkey back now\n", "test.script:3: 'key back' takes 0 argument(s), found 1"},
  };
  for (const Case& c : cases) {
    errors.str("");
    EXPECT_EQ(run(c.script), ScriptRunner::kMalformed) << c.script;
    EXPECT_EQ(errors.str(), std::string(c.message) + "\n");
  }
  EXPECT_EQ(scene.frame_count(), 0u);
}

TEST_F(ScriptRunnerTest, ALaterLaunchRunsFromItsFirstLineAfterCheckingThemAll) {
  std::istringstream skipped("expect active room\ntap button\nexpect active room\n");
  EXPECT_EQ(runner.run(skipped, "test.script", errors, 2), ScriptRunner::kPassed) << errors.str();
  EXPECT_EQ(runner.current_line(), 3);
  std::istringstream malformed("wiggle\nexpect active room\n");
  EXPECT_EQ(runner.run(malformed, "test.script", errors, 2), ScriptRunner::kMalformed);
}

// Counts that no clock can run: each is a malformed line, refused before any frame runs.
struct BadCount {
  const char* name;
  const char* line;
  const char* message;
};
using test_support::PrintTo;

class ScriptRunnerBadCountTest : public ScriptRunnerTest,
                                 public ::testing::WithParamInterface<BadCount> {};

TEST_P(ScriptRunnerBadCountTest, IsAMalformedLineWithItsNumber) {
  const BadCount& c = GetParam();
  EXPECT_EQ(run(std::string("frames 1\n") + c.line + "\n"), ScriptRunner::kMalformed);
  EXPECT_EQ(errors.str(), std::string("test.script:2: ") + c.message + "\n");
  EXPECT_EQ(scene.frame_count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ScriptRunnerBadCountTest,
    ::testing::Values(
        BadCount{"FramesFarBeyondInt", "frames 1e20",
                 "'1e20' is more frames than a script can run (at most 2147483647)"},
        BadCount{"FramesNotANumber", "frames nan", "expected a frame count, found 'nan'"},
        BadCount{"FramesJustBeyondInt", "frames 3000000000",
                 "'3000000000' is more frames than a script can run (at most 2147483647)"},
        BadCount{"FramesInfinite", "frames inf", "expected a frame count, found 'inf'"},
        BadCount{"FramesNegative", "frames -1", "expected a frame count, found '-1'"},
        BadCount{"FramesWord", "frames many", "expected a frame count, found 'many'"},
        BadCount{"WaitHuge", "wait 1e300",
                 "'1e300' is more frames than a script can run (at most 2147483647)"},
        BadCount{"WaitInfinite", "wait inf", "expected seconds, found 'inf'"},
        BadCount{"WaitNotANumber", "wait -nan", "expected seconds, found '-nan'"},
        BadCount{"WaitNegative", "wait -0.5", "expected seconds, found '-0.5'"},
        BadCount{"WaitJustBeyondInt", "wait 35791400",
                 "'35791400' is more frames than a script can run (at most 2147483647)"}),
    test_support::CaseName());

TEST_F(ScriptRunnerTest, CountsAtTheEdgesOfTheRangeRun) {
  EXPECT_EQ(run("frames 0\nwait 0\nframes 2.9\nwait 0.05\n"), ScriptRunner::kPassed)
      << errors.str();
  EXPECT_EQ(scene.frame_count(), 2u + 3u) << "fractions of frames are cut; seconds are rounded";
}

TEST_F(ScriptRunnerTest, GameCommandsCanBeAdded) {
  int seen = 0;
  runner.add_command("expect door", 1, 1, [&](ScriptRunner::Context& cx, const auto& args) {
    ++seen;
    if (cx.node(args[0]).name() != "door") throw ScriptFailure("not a door");
  });
  EXPECT_EQ(run("expect door door\nexpect door room\n"), ScriptRunner::kFailed);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(errors.str(), "test.script:2: not a door\n");
}

// The executable's exit codes, with a scene that needs no game behaviours.
struct ProcessResult {
  int code;
  std::string output;
};
ProcessResult run_corvina(const std::string& args) {
  const std::string command = std::string(CORVINA_BINARY) + " " + args + " 2>&1";
  const test_support::CommandOutcome run = test_support::run_command(command);
  return {run.code, run.output};
}

TEST_F(ScriptRunnerTest, TheExecutableReportsEachOutcomeWithItsExitCode) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("corvina-script-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto write = [&](const char* name, const char* text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  const std::string scene_arg =
      " --scene " + (fixtures() / "plain.json").string() + " --data-dir " + (dir / "data").string();
  struct Case {
    std::string args;
    int code;
    const char* output;
  } cases[] = {
      {"--headless" + scene_arg, 0, ""},
      {"--headless --script " + write("ok.script", "expect active Title/Play\ntap Title/Play\n") +
           scene_arg,
       0, ""},
      {"--headless --script " + write("fail.script", "expect active Bg1\n") + scene_arg, 1,
       "fail.script:1: expected 'Bg1' to be active, found it inactive"},
      {"--headless --script " + write("bad.script", "wiggle\n") + scene_arg, 2,
       "bad.script:1: unknown command 'wiggle'"},
      {"--headless --script " + write("huge.script", "frames 1\nframes 1e20\n") + scene_arg, 2,
       "huge.script:2: '1e20' is more frames than a script can run"},
      {"--headless --script " + (dir / "none.script").string() + scene_arg, 2,
       "cannot open the script"},
      {"--headless --scene " + (fixtures() / "no_such.json").string(), 3,
       "cannot open the scene file"},
      {"--headless --scene " + (fixtures() / "includes_itself.json").string(), 3,
       "include cycle: includes_itself.json -> includes_itself.json"},
      {"--headless --platform phone", 2, "--platform takes desktop, web or android"},
      // A relaunch ends the launch as a quit does and goes on from the next line in a new one;
      // its failures still name the script's own line.
      {"--headless --script " +
           write("again.script", "tap Title/Play\nrelaunch\nexpect active Title/Play\n") +
           scene_arg,
       0, ""},
      {"--headless --script " +
           write("again_fail.script", "relaunch\nrelaunch\nexpect active Bg1\n") + scene_arg,
       1, "again_fail.script:3: expected 'Bg1' to be active"},
      {"--headless --script " + write("again_bad.script", "relaunch\nwiggle\n") + scene_arg, 2,
       "again_bad.script:2: unknown command 'wiggle'"},
  };
  for (const Case& c : cases) {
    const ProcessResult r = run_corvina(c.args);
    EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.output), std::string::npos) << c.args << "\n" << r.output;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace corvina::testing
