// Files the game is given that are there but are no files to read: a settings file that is a
// folder, a FIFO or a gigabyte, a scene file that is a FIFO or a folder, a script that is a pipe.
// The game starts with the defaults and one warning, or refuses the scene or the script in one
// line; it never stops, hangs or reads the whole of it first.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>

#include "app/headless_main.h"
#include "corvina_paths.h"
#include "tests/support/case_names.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_folder.h"

namespace corvina::app_test {
namespace {

namespace fs = std::filesystem;

// Long enough for any start on a loaded machine; a reader that waits on a FIFO waits past it.
constexpr const char* kTimeout = "timeout 60 ";
constexpr int kTimedOut = 124;

struct SettingsCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  /// The part of the warning that says what is wrong.
  const char* problem;
};
struct RunKind {
  const char* name;
  const char* options;
};
using test_support::PrintTo;

std::vector<std::string> lines_with(const std::string& text, const std::string& part) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

class UnreadableSettings : public ::testing::TestWithParam<std::tuple<SettingsCase, RunKind>> {
 protected:
  test_support::TempFolder folder_{"corvina-unreadable"};
};

TEST_P(UnreadableSettings, StartWithTheDefaultsAndOneWarning) {
  const auto& [kind, run] = GetParam();
  const fs::path data = folder_.path() / "data";
  fs::create_directories(data);
  const fs::path settings = data / "settings.txt";
  kind.make(settings);
  std::string options = run.options;
  if (const size_t at = options.find('@'); at != std::string::npos)
    options.replace(at, 1, folder_.path().string() + "/");
  const std::string command = std::string(kTimeout) + CORVINA_BINARY + " " + options +
                              " --data-dir " + data.string() + " --verbose 2>&1";
  const test_support::CommandOutcome outcome = test_support::run_command(command);
  ASSERT_EQ(outcome.code, 0) << command << "\n" << outcome.output;
  const std::vector<std::string> warnings = lines_with(outcome.output, "settings");
  ASSERT_EQ(warnings.size(), 1u) << outcome.output;
  EXPECT_NE(warnings[0].find(settings.string() + ": " + kind.problem), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[0].find("the defaults are used"), std::string::npos) << warnings[0];
}

INSTANTIATE_TEST_SUITE_P(
    App, UnreadableSettings,
    ::testing::Combine(
        ::testing::Values(
            SettingsCase{"Folder", [](const fs::path& p) { fs::create_directory(p); },
                         "it is a folder"},
            SettingsCase{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); },
                         "it is a FIFO"},
            // Sparse, so it costs no disk; the warning names the size found before any read.
            SettingsCase{"AGigabyte",
                         [](const fs::path& p) {
                           std::ofstream{p};
                           fs::resize_file(p, 1 << 30);
                         },
                         "it is 1073741824 bytes"}),
        ::testing::Values(RunKind{"Headless", "--headless"},
                          RunKind{"WindowPicture", "--screenshot @shot.png"})),
    [](const ::testing::TestParamInfo<std::tuple<SettingsCase, RunKind>>& test_case) {
      return std::string(std::get<0>(test_case.param).name) + "_" +
             std::get<1>(test_case.param).name;
    });

struct SceneCase {
  const char* name;
  std::function<void(const fs::path&)> make;
  const char* problem;
};

class UnreadableScene : public ::testing::TestWithParam<SceneCase> {
 protected:
  test_support::TempFolder folder_{"corvina-unreadable"};
};

TEST_P(UnreadableScene, IsRefusedInOneLine) {
  const fs::path scene = folder_.path() / "scene.json";
  GetParam().make(scene);
  const std::string command = std::string(kTimeout) + CORVINA_BINARY + " --headless --scene " +
                              scene.string() + " --data-dir " + (folder_.path() / "data").string() +
                              " 2>&1 >/dev/null";
  const test_support::CommandOutcome outcome = test_support::run_command(command);
  EXPECT_NE(outcome.code, kTimedOut) << "waited on the scene file";
  EXPECT_EQ(outcome.code, kExitSceneRefused) << outcome.output;
  EXPECT_EQ(outcome.output,
            scene.string() + ": cannot open the scene file: " + GetParam().problem + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    App, UnreadableScene,
    ::testing::Values(
        SceneCase{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, "it is a FIFO"},
        SceneCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder"}),
    test_support::CaseName());

// A script read from a pipe was read up by the look for "relaunch" and then ran nothing, so an
// expectation that could never hold passed.
TEST(UnreadableScript, APipeIsRefusedRatherThanPassedUnrun) {
  test_support::TempFolder folder("corvina-unreadable");
  const std::string command = std::string("echo 'expect active NoSuchNode' | ") + kTimeout +
                              CORVINA_BINARY + " --headless --script /dev/stdin --data-dir " +
                              (folder.path() / "data").string() + " 2>&1 >/dev/null";
  const test_support::CommandOutcome outcome = test_support::run_command(command);
  EXPECT_EQ(outcome.code, kExitBadCommandLine) << outcome.output;
  EXPECT_EQ(outcome.output, "/dev/stdin: cannot open the script: it is a FIFO\n");
}

}  // namespace
}  // namespace corvina::app_test
