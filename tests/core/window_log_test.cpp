// The window's log: every line in corvina.log, the previous run's kept once, and on the
// terminal only the warnings unless --verbose asks for everything.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/window_log.h"
#include "tests/support/temp_folder.h"

namespace corvina::core_test {
namespace {

std::string file_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WindowLog, EveryLineGoesToTheFileAndOnlyWarningsToTheTerminal) {
  test_support::TempFolder folder("corvina-log");
  std::ostringstream out, err;
  {
    WindowLog log(folder.path(), false, out, err);
    log.write("save file not exist");
    log.write("Warning: Sound:Xnot found!");
  }
  EXPECT_EQ(file_text(folder.path() / WindowLog::kFileName),
            "save file not exist\nWarning: Sound:Xnot found!\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "Warning: Sound:Xnot found!\n");
}

TEST(WindowLog, VerbosePrintsEveryLineOnTheTerminalOnce) {
  test_support::TempFolder folder("corvina-log");
  std::ostringstream out, err;
  WindowLog log(folder.path(), true, out, err);
  log.write("load game");
  log.write("Warning: odd");
  EXPECT_EQ(out.str(), "load game\nWarning: odd\n");
  EXPECT_EQ(err.str(), "");
}

TEST(WindowLog, EachStartKeepsOnlyThePreviousRun) {
  test_support::TempFolder folder("corvina-log");
  std::ostringstream out, err;
  for (const char* run : {"first", "second", "third"}) {
    WindowLog log(folder.path(), false, out, err);
    log.write(run);
  }
  EXPECT_EQ(file_text(folder.path() / WindowLog::kFileName), "third\n");
  EXPECT_EQ(file_text(folder.path() / WindowLog::kPreviousFileName), "second\n");
}

}  // namespace
}  // namespace corvina::core_test
