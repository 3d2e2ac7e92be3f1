// The command line: the picture names --screenshot takes, and where the player's data goes
// by the XDG rules.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "tests/support/case_names.h"

namespace corvina {
namespace {

using test_support::CaseName;
using test_support::PrintTo;

// Runs the parser on the given arguments. The list is taken by value so that the program's name
// can be put in front, where argv[0] belongs; the caller passes only what follows it.
std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "corvina");
  return parse_options(static_cast<int>(args.size()), args.data(), error);
}

struct PictureNameCase {
  std::string name;
  const char* file;
  bool taken;
};

class ScreenshotNameTest : public ::testing::TestWithParam<PictureNameCase> {};

TEST_P(ScreenshotNameTest, TakesOnlyNamesEndingInPng) {
  const PictureNameCase& c = GetParam();
  std::string error;
  const auto options = parse({"--screenshot", c.file}, error);
  if (c.taken) {
    // Stops the test on a refusal, since the next line dereferences the options.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screenshot->string(), c.file);
  } else {
    EXPECT_FALSE(options);
    // The message must quote the name exactly as it was given, along with the reason.
    EXPECT_NE(error.find(std::string("'") + c.file + "' does not end in .png"), std::string::npos)
        << error;
  }
}

// The ending is compared without regard to case, and it must be the end of the whole argument:
// title.png/frame and title.png.bak both contain .png but are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenshotNameTest,
    ::testing::Values(PictureNameCase{"png", "title.png", true},
                      PictureNameCase{"png_in_capitals", "TITLE.PNG", true},
                      PictureNameCase{"png_in_a_folder", "pictures/title.png", true},
                      PictureNameCase{"jpeg", "title.jpg", false},
                      PictureNameCase{"no_extension", "title", false},
                      PictureNameCase{"png_only_in_the_folder_name", "title.png/frame", false},
                      PictureNameCase{"png_within_the_name", "title.png.bak", false}),
    CaseName());

// Sets or removes environment variables for one test and puts them back afterwards.
class Environment {
 public:
  // Saves the present value before changing it; a null value removes the variable. The old text is
  // copied into a string because the pointer from getenv may stop being valid once the environment
  // changes.
  void set(const char* name, const char* value) {
    if (const char* old = std::getenv(name))
      saved_.push_back({name, std::string(old)});
    else
      saved_.push_back({name, std::nullopt});
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Restores in reverse order, so that a variable set twice ends with its first value: going from
  // A to B to C saves A, then B, and undoing puts back B, then A.
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  // An empty optional means the variable did not exist, which is kept apart from one set to an
  // empty string.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DataHomeCase {
  std::string name;
  const char* xdg_data_home;  ///< null: not set
  const char* expected;
};

class DataFolderTest : public ::testing::TestWithParam<DataHomeCase> {};

TEST_P(DataFolderTest, FollowsAnAbsoluteXdgDataHomeAndIgnoresAnyOther) {
  const DataHomeCase& c = GetParam();
  Environment env;
  // HOME is fixed so that the fallback folder is the same on every machine. Both variables are put
  // back when env goes out of scope, even if the expectation fails.
  env.set("HOME", "/home/player");
  env.set("XDG_DATA_HOME", c.xdg_data_home);
  EXPECT_EQ(default_data_dir().string(), c.expected);
}

// Only the absolute path is used, with corvina added below it. Relative, empty and unset values
// all lead to .local/share/corvina under HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    ::testing::Values(DataHomeCase{"absolute", "/srv/data", "/srv/data/corvina"},
                      DataHomeCase{"relative", "games/data", "/home/player/.local/share/corvina"},
                      DataHomeCase{"dot_relative", "./data", "/home/player/.local/share/corvina"},
                      DataHomeCase{"empty", "", "/home/player/.local/share/corvina"},
                      DataHomeCase{"unset", nullptr, "/home/player/.local/share/corvina"}),
    CaseName());

}  // namespace
}  // namespace corvina
