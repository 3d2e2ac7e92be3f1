// A player who quits at any moment after the final drop is never stuck. The game is played to
// the final drop through the corvina executable on a small scene, left a while later, and
// launched again over the same data folder: before the end screen came, Resume leads to the
// ending and the end screen; after it, the finished game is gone and a new one starts.

#include <gtest/gtest.h>

#include <string>

#include "../../support/case_names.h"
#include "../support/headless_launches.h"

namespace corvina::testing {
namespace {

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
  HeadlessLaunches game{"scripts/interaction/bar_finale.json"};
};

TEST_P(FinaleRelaunch, TheNextLaunchLeadsToTheEndOrToANewGame) {
  const LaunchOutcome played = game.launch("played",
                                           "wait 0.2\n"
                                           "tap Title/Play_Page/New_Game\n"
                                           "wait 0.2\n"
                                           "tap Bg1/obj12\n"
                                           "wait 1.05\n"
                                           "drag item 12 Bg1/board12\n"
                                           "expect saved-flag hit_arr 12\n" +
                                               frames_line(GetParam().after_drop) + "quit\n");
  ASSERT_EQ(played.code, 0) << played.output;

  if (GetParam().after_drop < kEndScreenAfter) {
    const LaunchOutcome resumed = game.launch("resumed",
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
  const LaunchOutcome fresh = game.launch("fresh",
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
