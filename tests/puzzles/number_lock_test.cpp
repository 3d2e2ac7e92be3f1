// The number lock in fixtures/number_locks.json: one close-up per kind. View 1 has three
// 10-face wheels after a background (answer 4,0,9,), view 2 two dials of 90° (90,180,), view 3
// one dial of -90° (180,), view 4 a keypad (2,4,1,) with an entry display and a refusal mark,
// view 5 two counting buttons (3,1,). Views 6 (a 3-face wheel without the press pulse, answer
// 1,) and 7 (a keypad, answer 5,) open without marking their clue; view 8 is an empty close-up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "engine/text_concat.h"
#include "interaction/Click_fun.h"
#include "puzzle_world.h"
#include "puzzles/NumberLock.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

class Lock : public ::testing::Test {
 protected:
  PuzzleWorld w;
  int view = 0;
  void SetUp() override { w.launch("number_locks.json"); }

  void open(int n) {
    view = n;
    w.open_view(n);
  }
  std::string lock_path() { return "zoom_container/zoom" + std::to_string(view) + "/lock"; }
  std::string button(const std::string& name) { return lock_path() + "/" + name; }
  NumberLock& lock() { return w.behaviour<NumberLock>(lock_path()); }
  /// One press released on the button, then the 0.2 s until its check has run and the click
  /// buttons' gate is open again.
  void press(const std::string& name, int times = 1) {
    for (int i = 0; i < times; ++i) {
      w.tap(button(name));
      w.seconds(0.2f);
    }
  }
  void close() { w.close_view(); }
  /// The entries the lock logged: every line made only of values and commas.
  std::vector<std::string> entries() {
    std::vector<std::string> out;
    for (const std::string& line : w.platform().log_lines())
      if (!line.empty() && line.back() == ',' && line.find("...") == std::string::npos)
        out.push_back(line);
    return out;
  }
  std::string last_entry() {
    const std::vector<std::string> all = entries();
    return all.empty() ? "" : all.back();
  }
  /// The names of the children of a button that show.
  std::vector<std::string> showing(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : w.node(button(name)).children())
      if (c->active_self()) out.push_back(c->name());
    return out;
  }
};

struct LockCase {
  std::string name;
  int view;
  std::vector<std::string> presses;
  /// Replaces the scene's answer when not empty.
  std::string answer;
  /// Every entry logged, in order; the last is what was compared with the answer.
  std::vector<std::string> logged;
  bool solved;
};

class LockKinds : public Lock, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockKinds, EntryAndSolution) {
  const LockCase& c = GetParam();
  open(c.view);
  if (!c.answer.empty()) lock().answer = c.answer;
  for (const std::string& b : c.presses) press(b);
  EXPECT_EQ(entries(), c.logged);
  EXPECT_EQ(Global::code_arr[c.view], c.solved);
  EXPECT_EQ(w.log_lines_with("sucessss...zoom..." + std::to_string(c.view)).size(),
            c.solved ? 1u : 0u);
  w.seconds(0.3f);
  EXPECT_EQ(w.active("zoom_container/zoom" + std::to_string(c.view)), !c.solved);
}

const std::vector<std::string> w1x4_w3x9 = {"w1", "w1", "w1", "w1", "w3", "w3", "w3",
                                            "w3", "w3", "w3", "w3", "w3", "w3"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LockKinds,
    ::testing::Values(
        LockCase{"wheels_after_a_background_show_4_0_9",
                 1,
                 w1x4_w3x9,
                 "",
                 {"1,0,0,", "2,0,0,", "3,0,0,", "4,0,0,", "4,0,1,", "4,0,2,", "4,0,3,", "4,0,4,",
                  "4,0,5,", "4,0,6,", "4,0,7,", "4,0,8,", "4,0,9,"},
                 true},
        LockCase{"an_answer_without_the_final_comma_never_matches",
                 1,
                 w1x4_w3x9,
                 "4,0,9",
                 {"1,0,0,", "2,0,0,", "3,0,0,", "4,0,0,", "4,0,1,", "4,0,2,", "4,0,3,", "4,0,4,",
                  "4,0,5,", "4,0,6,", "4,0,7,", "4,0,8,", "4,0,9,"},
                 false},
        LockCase{"the_tenth_press_on_a_wheel_shows_face_0",
                 1,
                 {"w2", "w2", "w2", "w2", "w2", "w2", "w2", "w2", "w2", "w2"},
                 "",
                 {"0,1,0,", "0,2,0,", "0,3,0,", "0,4,0,", "0,5,0,", "0,6,0,", "0,7,0,", "0,8,0,",
                  "0,9,0,", "0,0,0,"},
                 false},
        LockCase{"a_dial_of_90_returns_to_0_at_the_fourth_press",
                 2,
                 {"d1", "d1", "d1", "d1"},
                 "",
                 {"90,0,", "180,0,", "270,0,", "0,0,"},
                 false},
        LockCase{"two_dials_of_90_solve_at_90_180",
                 2,
                 {"d1", "d2", "d2"},
                 "",
                 {"90,0,", "90,90,", "90,180,"},
                 true},
        LockCase{"a_dial_of_minus_90_gives_minus_90_then_180_90_0",
                 3,
                 {"d1", "d1", "d1", "d1"},
                 "1,",
                 {"-90,", "180,", "90,", "0,"},
                 false},
        LockCase{"a_dial_of_minus_90_solves_at_180", 3, {"d1", "d1"}, "", {"-90,", "180,"}, true},
        LockCase{"a_keypad_pressed_2_4_3_starts_again",
                 4,
                 {"k2", "k4", "k3"},
                 "",
                 {"2,", "2,4,"},
                 false},
        LockCase{"a_keypad_pressed_2_4_1_solves",
                 4,
                 {"k2", "k4", "k1"},
                 "",
                 {"2,", "2,4,", "2,4,1,"},
                 true},
        LockCase{"a_keypad_judges_a_wrong_first_key_with_the_whole_code",
                 4,
                 {"k3", "k4", "k1"},
                 "",
                 {"3,", "3,4,"},
                 false},
        LockCase{"a_wrong_code_ending_in_the_first_key_then_the_right_code_solves",
                 4,
                 {"k1", "k3", "k2", "k2", "k4", "k1"},
                 "",
                 {"1,", "1,3,", "2,", "2,4,", "2,4,1,"},
                 true},
        LockCase{"a_keypad_solves_at_the_press_that_completes_its_answer",
                 4,
                 {"k2", "k4"},
                 "2,4,",
                 {"2,", "2,4,"},
                 true},
        LockCase{"counting_buttons_pressed_3_and_1_times_give_3_1",
                 5,
                 {"c1", "c1", "c1", "c2"},
                 "",
                 {"1,0,", "2,0,", "3,0,", "3,1,"},
                 true},
        LockCase{"counting_in_any_order",
                 5,
                 {"c2", "c1", "c1", "c1"},
                 "",
                 {"0,1,", "1,1,", "2,1,", "3,1,"},
                 true}),
    CaseName());

TEST_F(Lock, AWheelShowsTheFaceOfItsValue) {
  open(1);
  press("w1", 4);
  EXPECT_EQ(showing("w1"), std::vector<std::string>{"4"});
  EXPECT_EQ(lock().val_arr[1], 4) << "wheels are counted by child index";
  press("w1", 6);
  EXPECT_EQ(showing("w1"), std::vector<std::string>{"0"});
}

TEST_F(Lock, ADialTurnsToItsValueOver02s) {
  open(3);
  press("d1");
  EXPECT_NEAR(w.node(button("d1")).local_rotation().z, -90, 1e-3);
  w.tap(button("d1"));
  w.frames(6);
  const float halfway = w.node(button("d1")).local_rotation().z;
  EXPECT_LT(halfway, -90.5f) << "turns the short way, from 270 on to 180";
  EXPECT_GT(halfway, -179.5f);
  w.seconds(0.2f);
  EXPECT_NEAR(w.node(button("d1")).local_rotation().z, 180, 1e-3);
}

TEST_F(Lock, ADialReadsItsTurnInSceneSpace) {
  w.node("zoom_container/zoom3/lock").set_local_rotation({0, 0, 30});
  open(3);
  press("d1");
  EXPECT_EQ(last_entry(), "-60,") << "30 from its parent, less 90";
  EXPECT_NEAR(w.node(button("d1")).local_rotation().z, -90, 1e-3);
  press("d1");
  EXPECT_EQ(last_entry(), "210,") << "read as 300, less 90";
  close();
  EXPECT_NEAR(w.node(button("d1")).local_rotation().z, -30, 1e-3) << "back to 0 in the scene";
}

TEST_F(Lock, AKeypadShowsPressedKeysDownUntilAWrongPress) {
  open(4);
  press("k2");
  press("k4");
  EXPECT_EQ(showing("k2"), std::vector<std::string>{"bot"});
  EXPECT_EQ(showing("k1"), std::vector<std::string>{"top"});
  EXPECT_EQ(w.log_lines_with("2,4,...2,4,").size(), 1u);
  press("k3");
  EXPECT_EQ(w.log_lines_with("2,4,1,...2,4,3,").size(), 1u);
  for (const char* k : {"k1", "k2", "k3", "k4"})
    EXPECT_EQ(showing(k), std::vector<std::string>{"top"}) << k;
  EXPECT_TRUE(lock().val_get_arr.empty());
  EXPECT_TRUE(Global::mouse_enabled);
  press("k2");
  press("k4");
  press("k1");
  EXPECT_TRUE(Global::code_arr[4]);
}

TEST_F(Lock, AKeypadShowsItsEntryAndRefusesAWrongCodeForASecond) {
  const std::string display = "zoom_container/zoom4/entry_display";
  const std::string refused = "zoom_container/zoom4/entry_refused";
  open(4);
  EXPECT_EQ(w.node(display).text()->text, "_ _ _");
  press("k2");
  EXPECT_EQ(w.node(display).text()->text, "2 _ _");
  press("k4");
  EXPECT_EQ(w.node(display).text()->text, "2 4 _");
  EXPECT_FALSE(w.active(refused));
  press("k3");
  EXPECT_EQ(w.node(display).text()->text, "_ _ _");
  EXPECT_TRUE(w.active(refused));
  EXPECT_EQ(w.plays("wrong_clk_snd"), 1);
  w.seconds(0.9f);
  EXPECT_TRUE(w.active(refused));
  w.seconds(0.15f);
  EXPECT_FALSE(w.active(refused)) << "shown for 1 s from the check";

  // A press during the refusal takes the mark away; closing the panel empties the display.
  press("k1", 2);
  press("k1");
  EXPECT_TRUE(w.active(refused));
  press("k2");
  EXPECT_FALSE(w.active(refused));
  EXPECT_EQ(w.node(display).text()->text, "2 _ _");
  close();
  EXPECT_EQ(w.node(display).text()->text, "_ _ _");
  EXPECT_EQ(w.plays("wrong_clk_snd"), 2);
}

TEST_F(Lock, ClosingThePanelStartsEveryKindAfresh) {
  open(1);
  press("w1", 3);
  press("w2");
  close();
  open(1);
  for (const char* wheel : {"w1", "w2", "w3"})
    EXPECT_EQ(showing(wheel), std::vector<std::string>{"0"}) << wheel;
  press("w1");
  EXPECT_EQ(last_entry(), "1,0,0,");
  close();

  open(2);
  press("d1");
  close();
  EXPECT_NEAR(w.node("zoom_container/zoom2/lock/d1").local_rotation().z, 0, 1e-3);
  open(2);
  press("d1");
  EXPECT_EQ(last_entry(), "90,0,");
  close();

  open(4);
  press("k2");
  close();
  open(4);
  EXPECT_EQ(showing("k2"), std::vector<std::string>{"top"});
  press("k2");
  press("k4");
  press("k1");
  EXPECT_TRUE(Global::code_arr[4]);
}

// The check is due 0.2 s after a press; a reset in that time leaves it nothing to check.
TEST_F(Lock, AResetBeforeAPressIsCheckedDropsTheCheck) {
  open(1);
  press("w1");
  const size_t checked = entries().size();
  w.tap(button("w2"));
  Node& panel = w.node("zoom_container/zoom1");
  panel.set_active(false);
  panel.set_active(true);
  w.seconds(0.3f);
  EXPECT_EQ(entries().size(), checked) << "a check ran after the reset";
}

TEST_F(Lock, AnInnerViewOverThePanelKeepsTheEntry) {
  open(1);
  press("w1", 2);
  w.open_inner_view(1);
  w.frames(2);
  w.close_inner_view();
  w.seconds(0.25f);
  EXPECT_EQ(showing("w1"), std::vector<std::string>{"2"});
  press("w1");
  EXPECT_EQ(last_entry(), "3,0,0,");
}

TEST_F(Lock, ARightEntryBeforeTheClueIsSeenIsLoggedAndPlayGoesOn) {
  open(6);
  press("w1");
  EXPECT_EQ(last_entry(), "1,");
  EXPECT_EQ(w.log_lines_with("zoom...False").size(), 1u);
  EXPECT_FALSE(Global::code_arr[6]);
  EXPECT_TRUE(Global::mouse_enabled);
  press("w1");  // 2: the right entry is left
  Global::seen_arr.set(6);
  w.frames(2);
  EXPECT_FALSE(Global::code_arr[6]) << "the entry had been left before the clue came";
  press("w1");  // 0: a wrong entry keeps the wheel where it is
  EXPECT_EQ(showing("w1"), std::vector<std::string>{"0"});
  press("w1");
  EXPECT_TRUE(Global::code_arr[6]);
}

// The strongbox's case: the code set, then its clue read in an inner view over the lock.
TEST_F(Lock, ARightEntryCountsWhenItsClueIsReadOverTheLock) {
  open(6);
  press("w1");
  ASSERT_EQ(w.log_lines_with("zoom...False").size(), 1u);
  w.open_inner_view(1);
  Global::seen_arr.set(6);
  w.frames(2);
  EXPECT_FALSE(Global::code_arr[6]) << "counted while the inner view hid the lock";
  w.close_inner_view();
  w.frames(1);
  EXPECT_TRUE(Global::code_arr[6]);
  EXPECT_EQ(w.log_lines_with("sucessss...zoom...6").size(), 1u);
  EXPECT_TRUE(w.saved().code_arr[6]);
  w.seconds(0.3f);
  EXPECT_FALSE(w.active("zoom_container/zoom6"));
  EXPECT_TRUE(w.active("Bg1/zoom6/object"));
}

TEST_F(Lock, AWholeKeypadEntryBeforeTheClueStaysAndCountsWhenTheClueIsSeen) {
  open(7);
  press("k5");
  EXPECT_EQ(w.log_lines_with("zoom...False").size(), 1u);
  EXPECT_EQ(showing("k5"), std::vector<std::string>{"bot"});
  EXPECT_EQ(lock().val_get_arr, std::vector<std::string>{"5"});
  w.seconds(1.0f);
  EXPECT_FALSE(Global::code_arr[7]);
  Global::seen_arr.set(7);
  w.frames(1);
  EXPECT_TRUE(Global::code_arr[7]);
}

TEST_F(Lock, SuccessStoresSavesRewardsAndClosesTheView03sAfterTheCheck) {
  Global::inv_arr.add(15);
  open(1);
  for (const std::string& b : w1x4_w3x9) press(b);
  ASSERT_TRUE(Global::code_arr[1]);
  EXPECT_TRUE(w.saved().code_arr[1]);
  EXPECT_TRUE(Global::seen_arr[20]);
  EXPECT_TRUE(w.saved().seen_arr[20]) << "the item's removal saved again";
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(Global::mouse_enabled) << "the lock leaves input to the click button";
  EXPECT_EQ(w.plays("Dooropen_snd"), 0);
  w.seconds(0.3f);
  EXPECT_EQ(w.plays("Dooropen_snd"), 1);
  EXPECT_FALSE(w.active("zoom_container/zoom1"));
  EXPECT_TRUE(w.active("Bg1/zoom1/object"));
  EXPECT_FALSE(Global::zoom);
}

TEST_F(Lock, ASolvedLockIgnoresPressesWithoutASound) {
  open(5);
  press("c1", 3);
  w.tap(button("c2"));
  w.seconds(0.2f);
  ASSERT_TRUE(Global::code_arr[5]);
  const int clicks = w.plays("Clk_snd");
  w.tap(button("c1"));
  EXPECT_EQ(w.plays("Clk_snd"), clicks);
  EXPECT_EQ(lock().val_arr[0], 3);
}

TEST_F(Lock, AViewOpenedBeforeTheSolvedOneClosedIsLeftOpen) {
  open(5);
  press("c1", 3);
  w.tap(button("c2"));
  w.seconds(0.2f);  // solved; the view closes 0.3 s from now
  ASSERT_TRUE(Global::code_arr[5]);
  w.tap("zoom_container/zoom_close");
  w.seconds(0.2f);
  w.tap("Bg1/zoom8");
  ASSERT_EQ(Global::current_zoom, 8);
  w.seconds(0.3f);
  EXPECT_EQ(w.log_lines_with("open_fun: view 5 was left before its close").size(), 1u);
  EXPECT_TRUE(w.node("Bg1/zoom5/object").active_self()) << "the solved lock's hotspot is solved";
  EXPECT_TRUE(w.active("zoom_container/zoom8"));
  EXPECT_TRUE(Global::zoom);
  EXPECT_TRUE(w.node("Bg1/zoom8/panel").active_self()) << "the other hotspot is not solved";
  EXPECT_FALSE(w.node("Bg1/zoom8/object").active_self());
  EXPECT_TRUE(w.node("Bg1/zoom8").collider()->enabled);
}

TEST_F(Lock, KeysGetAClickButtonAndPulseTo80PercentUnlessTheLockSaysNo) {
  open(1);
  EXPECT_EQ(w.node(button("face_plate")).behaviour<Click_fun>(), nullptr);
  EXPECT_NE(w.node(button("w1")).behaviour<Click_fun>(), nullptr);
  w.tap(button("w1"));
  w.frames(5);
  EXPECT_LT(w.node(button("w1")).local_scale().x, 0.9f);
  EXPECT_FALSE(Global::mouse_enabled) << "input is closed until the check";
  w.seconds(0.2f);
  EXPECT_TRUE(near(w.node(button("w1")).local_scale(), {1, 1, 1}));
  close();

  open(6);
  w.tap(button("w1"));
  w.frames(5);
  EXPECT_TRUE(near(w.node(button("w1")).local_scale(), {1, 1, 1}));
}

TEST_F(Lock, ChildrenPast33AreReportedAndTakeNoPresses) {
  Node& empty_view = w.node("zoom_container/zoom8");
  Node& big = w.scene().create_node("lock", &empty_view);
  for (int i = 1; i <= 34; ++i) {
    Node& c = w.scene().create_node(concat("c", std::to_string(i)), &big);
    c.set_local_position({static_cast<float>(-280 + 16 * i), 0, 0});
    c.add_sprite().sorting_order = 420;
    c.add_collider().size = {10, 10};
  }
  NumberLock& counter = big.add_behaviour<NumberLock>();
  counter.click_count = true;
  open(8);
  EXPECT_EQ(w.log_lines_with("Warning: NumberLock on 'Canvas/zoom_container/zoom8/lock' has 34 "
                             "children; only the first 33 take presses")
                .size(),
            1u);
  EXPECT_EQ(w.node(button("c34")).behaviour<Click_fun>(), nullptr);
  press("c33");
  EXPECT_EQ(counter.val_arr[32], 1);
  EXPECT_EQ(last_entry().size(), 66u) << "33 values, each with its comma";
}

TEST_F(Lock, ACountingButtonWithoutANumberIsLoggedAndCountsNothing) {
  w.node("zoom_container/zoom5/lock/c2").set_name("cx");
  open(5);
  press("cx");
  EXPECT_EQ(
      w.log_lines_with("Warning: NumberLock button 'Canvas/zoom_container/zoom5/lock/cx'").size(),
      1u);
  EXPECT_TRUE(entries().empty());
  EXPECT_TRUE(Global::mouse_enabled);
  press("c1");
  EXPECT_EQ(last_entry(), "1,0,");
}

}  // namespace
}  // namespace corvina::puzzle_test
