// Named sounds: one player per entry, found by exact name, the first of two equal names, and
// the warning for a name the scene does not hold.

#include <gtest/gtest.h>

#include "core/sound/AudioManager.h"
#include "core_fixture.h"

namespace corvina::core_test {
namespace {

using Sounds = CoreTest;

TEST_F(Sounds, EveryEntryGetsItsOwnPlayerWithItsSettings) {
  launch();
  const auto& players = platform().recording_audio().players();
  ASSERT_EQ(players.size(), 6u);
  EXPECT_FLOAT_EQ(players[0].volume, 0.6f);
  EXPECT_TRUE(players[0].loop);
  EXPECT_FLOAT_EQ(players[2].pitch, 1.5f);
  EXPECT_FALSE(players[2].loop);
  EXPECT_FLOAT_EQ(players[5].volume, 0.75f);
}

TEST_F(Sounds, OfTwoEqualNamesOnlyTheFirstPlaysAndStops) {
  launch();
  global().Play_Sound("Dooropen_snd");
  global().Play_Sound("Dooropen_snd");
  const auto& players = platform().recording_audio().players();
  EXPECT_EQ(players[4].plays, 2);
  EXPECT_EQ(players[5].plays, 0);
  global().Stop_Sound("Dooropen_snd");
  EXPECT_FALSE(players[4].playing);
}

TEST_F(Sounds, PlayingAgainRestartsOnlyThatSound) {
  launch();
  run("tap Title/Play_Page/New_Game\n"
      "expect sound Bg_snd playing\n"
      "play sound Clk_snd\n"
      "play sound Bg_snd\n"
      "expect sound-plays Bg_snd 2\n"
      "expect sound-plays Clk_snd 1\n"
      "expect sound Clk_snd playing\n"
      "stop sound Bg_snd\n"
      "expect sound Bg_snd stopped\n"
      "expect sound Clk_snd playing\n");
}

TEST_F(Sounds, NamesDifferingInCaseAreTwoSounds) {
  launch();
  global().Play_Sound("clk_snd");
  const auto& players = platform().recording_audio().players();
  EXPECT_EQ(players[3].plays, 1);
  EXPECT_EQ(players[2].plays, 0);
}

struct UnknownCase {
  const char* name;
  const char* sound;
  bool stop;
};

class UnknownSound : public CoreTest, public ::testing::WithParamInterface<UnknownCase> {};

TEST_P(UnknownSound, WarnsWithTheNameBetweenTheWordsAndPlaysNothing) {
  launch();
  const size_t lines = platform().log_lines().size();
  if (GetParam().stop)
    global().Stop_Sound(GetParam().sound);
  else
    global().Play_Sound(GetParam().sound);
  ASSERT_EQ(platform().log_lines().size(), lines + 1);
  EXPECT_EQ(platform().log_lines().back(),
            std::string("Warning: Sound:") + GetParam().sound + "not found!");
  for (const auto& p : platform().recording_audio().players()) EXPECT_EQ(p.plays, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, UnknownSound,
                         ::testing::Values(UnknownCase{"CapitalLetters", "CLK_SND", false},
                                           UnknownCase{"Missing", "Gameover_snd", false},
                                           UnknownCase{"StopMissing", "wrong_clk_snd", true},
                                           UnknownCase{"Empty", "", false}),
                         CaseName());

TEST_F(Sounds, StoppingASoundThatIsNotPlayingChangesAndLogsNothing) {
  launch();
  const size_t lines = platform().log_lines().size();
  global().Stop_Sound("Clk_snd");
  EXPECT_EQ(platform().log_lines().size(), lines);
  EXPECT_FALSE(platform().recording_audio().players()[2].playing);
}

TEST_F(Sounds, TheGamesSceneHoldsEveryNameTheGameUses) {
  // The game's own scene, not the fixture.
  launch(PlatformKind::desktop, 1, "../../../assets/scene.json");
  const auto* audio = scene().find_active<AudioManager>();
  ASSERT_NE(audio, nullptr);
  for (const char* name : {"Bg_snd", "Gameover_snd", "Bgmove_snd", "objtake_snd", "Objhit_snd",
                           "Dooropen_snd", "Clk_snd", "clk_snd", "move_btn_snd", "wrong_clk_snd",
                           "clue_missing_snd", "puzzle_solved_snd"})
    EXPECT_NE(audio->find_sound(name), nullptr) << name;
}

}  // namespace
}  // namespace corvina::core_test
