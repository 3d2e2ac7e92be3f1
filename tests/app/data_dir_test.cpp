// The data folder given on the command line, or the default one, when it cannot be made: the
// executable says so in one line and ends with the bad command line's code, in a window's run
// and a headless one alike, before anything of the game starts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/headless_main.h"
#include "corvina_paths.h"
#include "tests/support/case_names.h"
#include "tests/support/command_output.h"
#include "tests/support/temp_folder.h"

namespace corvina::app_test {
namespace {

struct BadFolderCase {
  const char* name;
  /// Put before the command: the environment of the run.
  std::string environment;
  /// The --data-dir argument, or none (the default folder).
  std::string data_dir_option;
  /// What the one line must name.
  std::string named;
};
using test_support::PrintTo;

struct RunKind {
  const char* name;
  std::string options;
};

class UnusableDataFolder : public ::testing::TestWithParam<std::tuple<BadFolderCase, RunKind>> {
 protected:
  void SetUp() override { std::ofstream(folder_.path() / "afile") << "not a folder\n"; }
  std::string at(const std::string& below) const { return (folder_.path() / below).string(); }
  test_support::TempFolder folder_{"corvina-datadir"};
};

TEST_P(UnusableDataFolder, EndsWithOneLineAndTheBadCommandLinesCode) {
  const auto& [bad, run] = GetParam();
  auto fill = [&](std::string text) {
    for (size_t at_mark; (at_mark = text.find("@")) != std::string::npos;)
      text.replace(at_mark, 1, folder_.path().string() + "/");
    return text;
  };
  const std::string command = fill(bad.environment) + " " + CORVINA_BINARY + " " +
                              fill(run.options) + " " + fill(bad.data_dir_option) + " 2>&1";
  const test_support::CommandOutcome outcome = test_support::run_command(command);
  EXPECT_EQ(outcome.code, kExitBadCommandLine) << command << "\n" << outcome.output;
  EXPECT_EQ(outcome.output.rfind("corvina: ", 0), 0u) << outcome.output;
  EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << "one line:\n"
                                                                  << outcome.output;
  EXPECT_NE(outcome.output.find(fill(bad.named)), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    App, UnusableDataFolder,
    ::testing::Combine(::testing::Values(BadFolderCase{"AFile", "", "--data-dir @afile", "@afile"},
                                         BadFolderCase{"BelowAFile", "", "--data-dir @afile/sub",
                                                       "@afile/sub"},
                                         BadFolderCase{"EmptyName", "", "--data-dir ''", "empty"},
                                         BadFolderCase{"DefaultUnderAHomeThatIsAFile",
                                                       "env HOME=@afile XDG_DATA_HOME=", "",
                                                       "@afile/.local/share/corvina"}),
                       ::testing::Values(RunKind{"Headless", "--headless"},
                                         RunKind{"HeadlessScript", "--headless --script /dev/null"},
                                         RunKind{"WindowPicture", "--screenshot @shot.png"})),
    [](const ::testing::TestParamInfo<std::tuple<BadFolderCase, RunKind>>& test_case) {
      return std::string(std::get<0>(test_case.param).name) + "_" +
             std::get<1>(test_case.param).name;
    });

}  // namespace
}  // namespace corvina::app_test
