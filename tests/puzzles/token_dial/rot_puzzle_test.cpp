// The combination dial in fixtures/dial_panel.json: view 5 holds the dial "round" with its
// Property and two UI buttons, "turn" (rot_fun) and "ok" (ok_fun); its answer is 270,135,315, .
// View 6 is a dial whose `round_mc` names a node without a Property. Neither hotspot marks its
// view's clue; the tests mark it where they need it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "puzzles/Property.h"
#include "token_world.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

const std::string kDial = "zoom_container/zoom5/dial_puzzle";

class Dial : public TokenDialTest {
 protected:
  Dial() : TokenDialTest("dial_panel.json", 5) {}

  rot_puzzle& puzzle() { return w.behaviour<rot_puzzle>(kDial); }
  Node& dial() { return w.node(kDial + "/round"); }
  int value() { return w.behaviour<Property>(kDial + "/round").val; }
  /// The angle the dial shows, from 0 up to 360.
  float shown() {
    const float z = std::fmod(dial().local_rotation().z, 360.0f);
    return z < 0 ? z + 360 : z;
  }
  static float shown_of(int value) { return static_cast<float>((value % 360 + 360) % 360); }
  /// A tap on the turn control; the turn happens at the release.
  void turn() { w.tap(kDial + "/turn"); }
  /// A turn, then its 0.2 s until the next turn is taken.
  void turn_and_settle(int times = 1) {
    for (int i = 0; i < times; ++i) {
      turn();
      w.seconds(0.22f);
    }
  }
  void confirm() { w.tap(kDial + "/ok"); }
};

struct TurnStep {
  int value;
  bool clock_rot_after;
};

TEST_F(Dial, TurnsFromRestSwingBetween0And135TurningBackAtEachEnd) {
  const TurnStep steps[] = {{-45, false}, {270, false}, {225, false}, {180, false},
                            {135, true},  {180, true},  {225, true},  {270, true},
                            {315, true},  {0, false},   {-45, false}, {270, false}};
  open();
  int turns = 0;
  for (const TurnStep& step : steps) {
    turn_and_settle();
    ++turns;
    EXPECT_EQ(value(), step.value) << "turn " << turns;
    EXPECT_EQ(rot_puzzle::clock_rot, step.clock_rot_after) << "turn " << turns;
    EXPECT_NEAR(shown(), shown_of(step.value), 1e-3) << "turn " << turns;
    EXPECT_EQ(w.log_lines_with("111").size(), turns >= 5 ? 1u : 0u) << "turn " << turns;
    EXPECT_EQ(w.log_lines_with("000").size(), turns >= 10 ? 1u : 0u) << "turn " << turns;
  }
}

TEST_F(Dial, ATurnTakes02sAndAnotherTurnMeanwhileIsIgnored) {
  open();
  turn();
  EXPECT_EQ(value(), -45) << "the value is stored when the turn starts";
  EXPECT_FALSE(rot_puzzle::rot_clk);
  w.frames(4);
  EXPECT_GT(shown(), 315.5f) << "still on its way";
  turn();
  EXPECT_EQ(value(), -45);
  w.seconds(0.2f);
  EXPECT_TRUE(rot_puzzle::rot_clk);
  EXPECT_NEAR(shown(), 315, 1e-3);
  turn();
  EXPECT_EQ(value(), 270);
}

TEST_F(Dial, TheWholeAnswerSolvesTheViewAfterTwoCorrectConfirmationsLeaveTheDialFree) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle(2);
  confirm();
  EXPECT_EQ(rot_puzzle::clk_str, "270,");
  EXPECT_TRUE(rot_puzzle::rot_clk) << "free at once";
  turn();
  EXPECT_EQ(value(), 225);
  w.seconds(0.22f);
  turn_and_settle(2);
  confirm();
  EXPECT_EQ(rot_puzzle::clk_str, "270,135,");
  EXPECT_FALSE(Global::code_arr[5]);
  turn_and_settle(4);
  EXPECT_EQ(value(), 315);
  confirm();

  EXPECT_EQ(w.log_lines_with("sucesss").size(), 1u);
  ASSERT_TRUE(Global::code_arr[5]);
  EXPECT_TRUE(w.saved().code_arr[5]);
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_FALSE(rot_puzzle::rot_clk);
  turn();
  EXPECT_EQ(value(), 315) << "the solved dial does not turn";
  w.seconds(0.3f);
  EXPECT_EQ(w.plays("Dooropen_snd"), 1);
  EXPECT_FALSE(w.active("zoom_container/zoom5"));
  EXPECT_TRUE(w.active("Bg1/zoom5/object"));
  EXPECT_FALSE(Global::zoom);
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST_F(Dial, AWrongConfirmationTurnsTheDialBackAndEmptiesTheEntry) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle(2);
  confirm();
  turn_and_settle(3);
  EXPECT_EQ(value(), 135);
  EXPECT_TRUE(rot_puzzle::clock_rot);
  turn_and_settle();  // 180: not the second value
  confirm();
  EXPECT_EQ(rot_puzzle::clk_str, "");
  EXPECT_EQ(value(), 0);
  EXPECT_FALSE(rot_puzzle::clock_rot);
  EXPECT_FALSE(Global::code_arr[5]);
  w.frames(4);
  EXPECT_GT(std::fabs(shown() - 180), 1.0f) << "it turns back over 0.2 s";
  EXPECT_GT(shown(), 1.0f);
  turn();
  EXPECT_EQ(value(), 0) << "a turn during the return is ignored";
  w.seconds(0.2f);
  EXPECT_NEAR(shown(), 0, 1e-3);
  turn();
  EXPECT_EQ(value(), -45) << "the swing starts again from rest";
}

struct UnseenCase {
  std::string name;
  int turns;
};

class DialBeforeItsClue : public Dial, public ::testing::WithParamInterface<UnseenCase> {};

TEST_P(DialBeforeItsClue, EveryConfirmationResetsTheDialAndTheEntry) {
  open();
  turn_and_settle(GetParam().turns);
  confirm();
  EXPECT_EQ(rot_puzzle::clk_str, "");
  EXPECT_EQ(value(), 0);
  w.seconds(0.22f);
  EXPECT_NEAR(shown(), 0, 1e-3);
  EXPECT_TRUE(rot_puzzle::rot_clk);
  EXPECT_FALSE(Global::code_arr[5]);
}

INSTANTIATE_TEST_SUITE_P(Cases, DialBeforeItsClue,
                         ::testing::Values(UnseenCase{"the_right_first_value", 2},
                                           UnseenCase{"a_wrong_first_value", 3}),
                         CaseName());

TEST_F(Dial, AConfirmationDuringATurnTakesThatTurnsValueAndTheNextTurnStaysOnTheGrid) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle();
  turn();
  confirm();  // the turn to 270 is still on its way
  EXPECT_EQ(rot_puzzle::clk_str, "270,");
  ASSERT_TRUE(rot_puzzle::rot_clk);
  turn();
  EXPECT_EQ(value(), 225) << "the step starts from where the last turn was going";
  w.seconds(0.22f);
  EXPECT_NEAR(shown(), 225, 1e-3);
}

TEST_F(Dial, ClosingAndReopeningShowsTheDialAtRestWithAnEmptyEntry) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle(2);
  confirm();
  turn_and_settle(3);
  close();
  EXPECT_NEAR(shown(), 0, 1e-3);
  EXPECT_EQ(value(), 0);
  EXPECT_EQ(rot_puzzle::clk_str, "");
  EXPECT_FALSE(rot_puzzle::clock_rot);
  EXPECT_TRUE(rot_puzzle::rot_clk);

  open();
  puzzle().answer = "0,45,";
  confirm();
  EXPECT_EQ(rot_puzzle::clk_str, "0,") << "a confirmation straight away enters 0";
  turn();
  EXPECT_EQ(value(), -45);
}

// A wrong confirmation closes the turn gate for 0.2 s. Closing the panel within that time
// opens it again, and the reopening still pending must not open it in the middle of a turn of
// the next opening.
TEST_F(Dial, APauseFromBeforeAResetDoesNotOpenTheGateDuringTheNextTurn) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle();
  confirm();  // -45 does not begin the answer: the dial goes back to 0, turns wait 0.2 s
  ASSERT_FALSE(rot_puzzle::rot_clk);
  // The panel closes and opens again at once, as closing and reopening its view does.
  Node& view = w.node("zoom_container/zoom5");
  view.set_active(false);
  view.set_active(true);
  // Frames of 1/60 s from the confirmation: the old pause ends at frame 12; this turn, taken at
  // the release in frame 6, holds the gate until frame 18.
  w.frames(4);
  turn();
  ASSERT_EQ(value(), -45);
  w.frames(7);
  EXPECT_FALSE(rot_puzzle::rot_clk);
  turn();
  EXPECT_EQ(value(), -45) << "a turn within 0.2 s of the previous one was taken";
  w.seconds(0.22f);
  turn();
  EXPECT_EQ(value(), 270);
}

TEST_F(Dial, ClosingWhileTheDialTurnsLeavesItAtRest) {
  open();
  turn_and_settle();
  turn();
  w.frames(2);
  close();
  w.seconds(0.3f);
  EXPECT_NEAR(shown(), 0, 1e-3) << "the turn stops with the reset";
  EXPECT_EQ(value(), 0);
}

TEST_F(Dial, AnInnerViewKeepsTheDialAndTheEntryButNotTheDirection) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle(2);
  confirm();
  turn_and_settle(4);
  EXPECT_EQ(value(), 180);
  EXPECT_TRUE(rot_puzzle::clock_rot);
  w.open_inner_view(1);
  w.frames(2);
  w.close_inner_view();
  ASSERT_TRUE(w.active(kDial));
  EXPECT_EQ(value(), 180);
  EXPECT_NEAR(shown(), 180, 1e-3);
  EXPECT_EQ(rot_puzzle::clk_str, "270,");
  // The direction starts again at every switch-off, so the next turn goes down.
  EXPECT_FALSE(rot_puzzle::clock_rot);
  turn();
  EXPECT_EQ(value(), 135);
}

TEST_F(Dial, WithoutMclipClosingKeepsTheDialAndTheEntry) {
  Global::seen_arr.set(5);
  open();
  puzzle().mclip = NodeRef();
  turn_and_settle(2);
  confirm();
  close();
  open();
  EXPECT_EQ(value(), 270);
  EXPECT_NEAR(shown(), 270, 1e-3);
  EXPECT_EQ(rot_puzzle::clk_str, "270,");
}

TEST_F(Dial, ARelaunchKeepsTheSolutionButNoPlay) {
  Global::seen_arr.set(5);
  open();
  turn_and_settle(2);
  confirm();
  relaunch();
  EXPECT_EQ(rot_puzzle::clk_str, "");
  open();
  EXPECT_EQ(value(), 0);

  Global::seen_arr.set(5);
  for (int turns : {2, 3, 4}) {
    turn_and_settle(turns);
    confirm();
  }
  w.seconds(0.3f);
  ASSERT_TRUE(Global::code_arr[5]);
  relaunch();
  EXPECT_TRUE(w.active("Bg1/zoom5/object"));
  w.tap("Bg1/zoom5");
  EXPECT_FALSE(w.active("zoom_container/zoom5")) << "a solved view never opens again";
}

TEST_F(Dial, ADialWithoutAPropertyIsReportedAndItsControlsDoNothing) {
  w.tap("Bg1/zoom6");
  w.frames(1);
  const std::vector<std::string> warnings = w.log_lines_with("Warning: ");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("/zoom6/dial_puzzle/plain' (field 'round_mc') has no Property"),
            std::string::npos)
      << warnings.front();
  w.tap("zoom_container/zoom6/dial_puzzle/turn");
  w.tap("zoom_container/zoom6/dial_puzzle/ok");
  w.seconds(0.3f);
  EXPECT_EQ(w.node("zoom_container/zoom6/dial_puzzle/plain").local_rotation().z, 0);
  EXPECT_TRUE(rot_puzzle::rot_clk);
  EXPECT_EQ(rot_puzzle::clk_str, "");
}

}  // namespace
}  // namespace corvina::puzzle_test
