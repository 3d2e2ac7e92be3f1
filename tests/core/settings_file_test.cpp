// The settings file: what it reads, what it refuses as a whole, and that writing and reading
// give the same choices back.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/settings_file.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_folder.h"

namespace corvina::core_test {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  Settings want;
};
using test_support::PrintTo;

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, GivesTheChoicesOfTheText) {
  std::string why;
  const std::optional<Settings> s = parse_settings(GetParam().text, why);
  ASSERT_TRUE(s) << why;
  EXPECT_EQ(*s, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Core, SettingsRead,
    ::testing::Values(
        ReadCase{"Empty", "", Settings{}},
        ReadCase{"AllFour", "music_volume 0.5\neffects_volume 0.25\nsound off\nfullscreen on\n",
                 Settings{0.5f, 0.25f, false, true}},
        ReadCase{"WholeVolumes", "music_volume 0\neffects_volume 1\n", Settings{0, 1, true, false}},
        ReadCase{"OneDecimal", "music_volume 0.7", Settings{0.7f, 1, true, false}},
        ReadCase{"WindowsLineEnds", "sound off\r\nfullscreen on\r\n", Settings{1, 1, false, true}},
        ReadCase{"UnknownKeySkipped", "theme dark\nsound off\n", Settings{1, 1, false, false}}),
    test_support::CaseName());

struct RefusedCase {
  const char* name;
  std::string text;
  std::string why;
};

class SettingsRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(SettingsRefused, AsAWholeNamingTheLine) {
  std::string why;
  EXPECT_FALSE(parse_settings(GetParam().text, why));
  EXPECT_NE(why.find(GetParam().why), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Core, SettingsRefused,
    ::testing::Values(
        RefusedCase{"VolumeAboveOne", "music_volume 1.5", "line 1: music_volume takes a volume"},
        RefusedCase{"NegativeVolume", "sound on\neffects_volume -0.5", "line 2: effects_volume"},
        RefusedCase{"VolumeInWords", "music_volume loud", "not 'loud'"},
        RefusedCase{"ThreeDecimals", "music_volume 0.125", "music_volume takes a volume"},
        RefusedCase{"SwitchNotOnOrOff", "fullscreen yes", "fullscreen takes on or off"},
        RefusedCase{"NoValue", "sound", "sound takes on or off"},
        RefusedCase{"Binary", std::string("sound on\n\x01\x02", 11), "line 2: not plain text"},
        RefusedCase{"FarTooLong", std::string(5000, 'a'), "larger than 4096 bytes"}),
    test_support::CaseName());

TEST(SettingsFile, WrittenChoicesReadBackAndAMissingFileGivesTheDefaults) {
  test_support::TempFolder folder("corvina-settings");
  const auto path = settings_path(folder.path());
  std::string why;
  EXPECT_EQ(read_settings_file(path, why), Settings{});
  EXPECT_EQ(why, "");
  const Settings chosen{0.75f, 0.5f, false, true};
  ASSERT_TRUE(write_settings_file(path, chosen, why)) << why;
  EXPECT_EQ(read_settings_file(path, why), chosen);
  EXPECT_EQ(why, "");
}

TEST(SettingsFile, ADamagedFileGivesTheDefaultsAndOneReasonNamingIt) {
  test_support::TempFolder folder("corvina-settings");
  const auto path = settings_path(folder.path());
  std::ofstream(path) << "music_volume 0.5\nfullscreen maybe\n";
  std::string why;
  EXPECT_EQ(read_settings_file(path, why), Settings{});
  EXPECT_NE(why.find(path.string()), std::string::npos) << why;
  EXPECT_NE(why.find("line 2"), std::string::npos) << why;
}

}  // namespace
}  // namespace corvina::core_test
