// A number lock's success leaves input open, and its view closes 0.3 s later. Whatever the
// player does in that time, the lock's own hotspot must take its solved look (so that the
// reward inside can be taken) and no other view may be closed. fixtures/lock_reward.json: in
// room 1 the lock's hotspot "zoom1" holds item 12 in its solved look, "zoom2" opens a plain
// view and "go_2" leads to room 2, whose "zoom3" opens another plain view. The lock is one
// wheel; a single press solves it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "engine/text_concat.h"
#include "puzzle_world.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

/// What the player does between the success and the late close: taps on nodes by path, where
/// "close" is the close button.
struct GapCase {
  const char* name;
  std::vector<std::string> taps;
  /// The room and the view showing afterwards (0 for no view).
  int room;
  int view;
};

class LockReward : public ::testing::TestWithParam<GapCase> {
 protected:
  PuzzleWorld w;

  void solve_lock() {
    w.open_view(1);
    ASSERT_TRUE(w.active("zoom_container/zoom1"));
    w.tap("zoom_container/zoom1/lock/w1");
    w.seconds(0.2f);  // the check: solved, and the view closes 0.3 s from now
    ASSERT_TRUE(Global::code_arr[1]);
  }
  /// Whether the lock's hotspot shows its solved look and takes no more taps.
  ::testing::AssertionResult hotspot_solved() {
    Node& hotspot = w.node("Bg1/zoom1");
    if (!hotspot.find_child("object")->active_self())
      return ::testing::AssertionFailure() << "'object' is off";
    if (hotspot.find_child("panel")->active_self())
      return ::testing::AssertionFailure() << "'panel' is on";
    if (hotspot.collider()->enabled) return ::testing::AssertionFailure() << "it still takes taps";
    return ::testing::AssertionSuccess();
  }
  /// Back in room 1 with no view open, the reward is taken.
  void take_reward() {
    if (Global::zoom) w.close_view();
    if (Global::current_bg != 1) {
      w.tap("Bg2/go_1");
      w.seconds(0.2f);
    }
    ASSERT_TRUE(w.active("Bg1/zoom1/object/obj12"));
    w.tap("Bg1/zoom1/object/obj12");
    w.seconds(1.2f);
    EXPECT_TRUE(Global::obj_arr[12]);
    EXPECT_GE(Global::inv_arr.index_of(12), 0) << "item 12 is in the inventory";
  }
};

TEST_P(LockReward, TheSolvedLocksHotspotTakesItsSolvedLookAndNoOtherViewCloses) {
  const GapCase& c = GetParam();
  w.launch("lock_reward.json");
  solve_lock();
  for (const std::string& path : c.taps) {
    w.tap(path == "close" ? "zoom_container/zoom_close" : path);
    w.seconds(0.2f);  // the click button's or the room change's input pause
  }
  w.seconds(0.4f);  // past the late close
  EXPECT_TRUE(hotspot_solved());
  EXPECT_EQ(Global::current_bg, c.room);
  EXPECT_EQ(w.active(concat("Bg", std::to_string(c.room))), c.view == 0) << "the room shows";
  for (int v = 1; v <= 3; ++v)
    EXPECT_EQ(w.active(concat("zoom_container/zoom", std::to_string(v))), v == c.view)
        << "view " << v;
  EXPECT_EQ(Global::zoom, c.view != 0);
  EXPECT_TRUE(Global::mouse_enabled);
  take_reward();

  // A relaunch finds the lock solved, with its reward still inside if it was not taken.
  w.launch("lock_reward.json");
  EXPECT_TRUE(hotspot_solved());
  const Node* reward = w.scene().root().find("Bg1/zoom1/object/obj12");
  EXPECT_TRUE(!reward || !reward->active_in_hierarchy()) << "the taken reward stays taken";
}

TEST_P(LockReward, ARelaunchRightAfterTheGapLetsTheRewardBeTaken) {
  const GapCase& c = GetParam();
  w.launch("lock_reward.json");
  solve_lock();
  for (const std::string& path : c.taps) {
    w.tap(path == "close" ? "zoom_container/zoom_close" : path);
    w.seconds(0.2f);
  }
  w.seconds(0.4f);
  w.launch("lock_reward.json");
  EXPECT_TRUE(hotspot_solved());
  take_reward();
}

// An inner view opened from the inventory over the solved lock in that time keeps its close
// button; the lock's view shows again under it when it closes, and closes as any view does.
TEST_F(LockReward, AnInnerViewOpenedInTheGapStaysUsableAndTheHotspotTakesItsSolvedLook) {
  w.launch("lock_reward.json");
  solve_lock();
  w.open_inner_view(1);
  w.seconds(0.4f);
  EXPECT_TRUE(hotspot_solved());
  EXPECT_TRUE(w.active("zoom_container/inner1"));
  EXPECT_TRUE(w.active("zoom_container/zoom_close"));
  w.close_inner_view();
  w.seconds(0.25f);
  EXPECT_TRUE(w.active("zoom_container/zoom1")) << "the lock's view shows again";
  take_reward();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LockReward,
    ::testing::Values(GapCase{"view_left_open", {}, 1, 0},
                      GapCase{"closed_in_the_gap", {"close"}, 1, 0},
                      GapCase{"closed_then_another_close_up", {"close", "Bg1/zoom2"}, 1, 2},
                      GapCase{"closed_then_a_room_arrow", {"close", "Bg1/go_2"}, 2, 0}),
    CaseName());

}  // namespace
}  // namespace corvina::puzzle_test
