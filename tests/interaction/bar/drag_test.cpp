// Dragging items from the bar onto hit boards: the collider window, the inner views, drops that
// place an item and drops that do not, and the finale that ends on the platform's end screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bar_fixture.h"
#include "interaction/Inventory_Script.h"

namespace corvina::testing {
namespace {

using Items = std::vector<int32_t>;
constexpr float kFrame = BarScene::kFrame;

// A bar holding these items, entered and at rest.
void enter_with(BarScene& bar, std::initializer_list<int> items) {
  for (int item : items) Global::inv_arr.add(item);
  bar.enter_room();
  bar.frames(1);
}

Vec3 at(BarScene& bar, const std::string& path) {
  return BarScene::aim(bar.node(path));
}

// Presses the item's picture and moves it through the points, one frame at each.
Node& drag_through(BarScene& bar, int item, std::initializer_list<Vec3> points) {
  Node& picture = bar.picture_of_item(item);
  bar.press(BarScene::aim(picture));
  for (const Vec3& p : points) bar.move(p);
  return picture;
}

Items with_empties(std::initializer_list<int> items) {
  Items all{0, 0, 0, 0};
  all.insert(all.end(), items.begin(), items.end());
  return all;
}

struct MissCase {
  const char* name;
  int item;
  const char* target;  // a node to drop on, or "" for an empty place
};

class DragMiss : public ::testing::TestWithParam<MissCase> {};

TEST_P(DragMiss, PictureSnapsBackAndNothingIsSaved) {
  BarScene bar;
  enter_with(bar, {3, 4});
  bar.remove_save();
  const std::string target = GetParam().target;
  const Vec3 drop = target.empty() ? Vec3{2.2f, -0.6f, 0} : at(bar, target);
  Node& picture = bar.picture_of_item(GetParam().item);
  bar.drag(picture, drop);
  EXPECT_EQ(picture.local_position().x, 0.0f);
  EXPECT_EQ(picture.local_position().y, 0.0f);
  EXPECT_EQ(Global::inv_arr.items(), with_empties({3, 4}));
  EXPECT_FALSE(bar.save_exists());
  EXPECT_FALSE(Global::hit_arr[3]);
  EXPECT_FALSE(Global::hit_arr[4]);
  EXPECT_TRUE(bar.node("Bg1/board3/panel").active_self());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DragMiss,
    ::testing::Values(MissCase{"no_target", 3, ""}, MissCase{"wrong_item", 4, "Bg1/board3"},
                      MissCase{"target_of_no_board", 3, "Bg1/stand"},
                      MissCase{"outside_the_multi_board_range", 3, "Bg1/board5/panel/6"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Drag, RightItemOnASingleBoardPlacesItAndLeavesTheBar) {
  BarScene bar;
  enter_with(bar, {3, 4});
  const int door_sounds = bar.plays("Dooropen_snd");
  const double dropped = bar.scene().time() + 14 * kFrame;  // press, 12 moves, release
  bar.drag(bar.picture_of_item(3), at(bar, "Bg1/board3"));
  EXPECT_TRUE(Global::hit_arr[3]);
  EXPECT_TRUE(bar.node("Bg1/board3/panel/3").sprite()->visible);
  EXPECT_EQ(bar.plays("Dooropen_snd"), door_sounds + 1);
  EXPECT_FALSE(bar.node("Bg1/board3").collider()->enabled);
  // The board's lists switch at once, its finished look 0.3 s later.
  EXPECT_FALSE(bar.node("Bg1/lamp_off").active_self());
  EXPECT_TRUE(bar.node("Bg1/lamp_on").active_self());
  EXPECT_EQ(bar.node("Custom_Script/hit_eff").particles()->play_count, 1);
  const SaveData saved = bar.saved();
  EXPECT_TRUE(saved.hit_arr[3]);
  EXPECT_EQ(saved.inv_arr.items(), with_empties({4}));
  bar.run_until(dropped + 0.3 - 2 * kFrame);
  EXPECT_FALSE(bar.node("Bg1/board3/object").active_self());
  EXPECT_NE(bar.scene().root().find("Bg1/board3/panel"), nullptr);
  bar.run_until(dropped + 0.3 + 2 * kFrame);
  EXPECT_TRUE(bar.node("Bg1/board3/object").active_self());
  EXPECT_EQ(bar.scene().root().find("Bg1/board3/panel"), nullptr);
  bar.wait(0.3f);
  EXPECT_EQ(Global::inv_arr.items(), with_empties({4}));
  EXPECT_EQ(bar.layout_faults(), "");
}

struct LookCase {
  const char* name;
  int item;
  float object_after;  // seconds from the drop to the finished look
  bool panel_stays;
  int seen;  // a clue the board marks, or 0
};

class DragFinishedLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(DragFinishedLook, SingleBoardShowsItsFinishedLookInTime) {
  const LookCase& c = GetParam();
  BarScene bar;
  enter_with(bar, {c.item});
  const std::string board = "Bg1/board" + std::to_string(c.item);
  const double dropped = bar.scene().time() + 14 * kFrame;
  bar.drag(bar.picture_of_item(c.item), at(bar, board));
  ASSERT_TRUE(Global::hit_arr[c.item]);
  if (c.seen) {
    EXPECT_TRUE(Global::seen_arr[c.seen]);
  }
  if (c.object_after > 0) {
    bar.run_until(dropped + c.object_after - 2 * kFrame);
    EXPECT_FALSE(bar.node(board + "/object").active_self());
  }
  bar.run_until(dropped + c.object_after + 2 * kFrame);
  EXPECT_TRUE(bar.node(board + "/object").active_self());
  EXPECT_EQ(bar.scene().root().find(board + "/panel") != nullptr, c.panel_stays);
}

INSTANTIATE_TEST_SUITE_P(Boards, DragFinishedLook,
                         ::testing::Values(LookCase{"no_placed_picture", 4, 0.1f, false, 20},
                                           LookCase{"panel_animation", 10, 1.5f, false, 0},
                                           LookCase{"panel_active", 11, 0.0f, true, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(Drag, PanelAnimationPlaysOnCompletion) {
  BarScene bar;
  enter_with(bar, {10});
  bar.drag(bar.picture_of_item(10), at(bar, "Bg1/board10"));
  EXPECT_EQ(bar.node("Bg1/board10/panel").animation()->play_count, 1);
}

TEST(Drag, MultiBoardByTargetFillsTheSubTargetDroppedOn) {
  BarScene bar;
  enter_with(bar, {5, 6, 7});
  const int hit_sounds = bar.plays("Objhit_snd");
  bar.drag(bar.picture_of_item(6), at(bar, "Bg1/board5/panel/7"));
  EXPECT_TRUE(Global::hit_arr[7]);
  EXPECT_FALSE(Global::hit_arr[6]);
  EXPECT_TRUE(bar.node("Bg1/board5/panel/7").sprite()->visible);
  EXPECT_FALSE(bar.node("Bg1/board5/panel/7").collider()->enabled);
  EXPECT_EQ(bar.plays("Objhit_snd"), hit_sounds + 1);
  EXPECT_TRUE(bar.saved().hit_arr[7]);
  bar.wait(0.4f);
  EXPECT_EQ(Global::inv_arr.items(), with_empties({5, 7}));
  bar.drag(bar.picture_of_item(5), at(bar, "Bg1/board5/panel/5"));
  bar.wait(0.4f);
  EXPECT_FALSE(bar.node("Bg1/board5/object").active_self());
  const int door_sounds = bar.plays("Dooropen_snd");
  const double dropped = bar.scene().time() + 14 * kFrame;
  bar.drag(bar.picture_of_item(7), at(bar, "Bg1/board5/panel/6"));
  EXPECT_EQ(bar.plays("Dooropen_snd"), door_sounds + 1);
  EXPECT_TRUE(Global::seen_arr[21]);
  bar.run_until(dropped + 0.5 - 2 * kFrame);
  EXPECT_FALSE(bar.node("Bg1/board5/object").active_self());
  bar.run_until(dropped + 0.5 + 2 * kFrame);
  EXPECT_TRUE(bar.node("Bg1/board5/object").active_self());
  EXPECT_EQ(bar.scene().root().find("Bg1/board5/panel"), nullptr);
  EXPECT_EQ(Global::inv_arr.items(), with_empties({}));
}

TEST(Drag, MultiBoardByItemFillsTheItemsOwnPlace) {
  BarScene bar;
  enter_with(bar, {9, 9, 8});
  bar.drag(bar.picture_of_item(9), at(bar, "Bg1/board8/panel/8"));
  EXPECT_TRUE(Global::hit_arr[9]);
  EXPECT_FALSE(Global::hit_arr[8]);
  EXPECT_TRUE(bar.node("Bg1/board8/panel/9").sprite()->visible);
  bar.wait(0.4f);
  // The second 9 finds its place filled.
  bar.remove_save();
  bar.drag(bar.picture_of_item(9), at(bar, "Bg1/board8/panel/8"));
  EXPECT_FALSE(bar.save_exists());
  EXPECT_EQ(Global::inv_arr.items(), with_empties({9, 8}));
  bar.drag(bar.picture_of_item(8), at(bar, "Bg1/board8/panel/8"));
  bar.wait(0.6f);
  EXPECT_TRUE(bar.node("Bg1/board8/object").active_self());
  EXPECT_EQ(Global::inv_arr.items(), with_empties({9}));
}

TEST(Drag, NewerOfTwoEqualItemsPlacedUsesTheOlderSlotAndRestsInItsOwn) {
  BarScene bar;
  enter_with(bar, {8, 8});
  Node& newer = bar.picture(5);
  bar.drag(newer, at(bar, "Bg1/board8/panel/8"));
  ASSERT_TRUE(Global::hit_arr[8]);
  bar.wait(0.4f);
  EXPECT_EQ(Global::inv_arr.items(), with_empties({8}));
  EXPECT_EQ(&bar.picture(4), &newer);
  EXPECT_EQ(newer.local_position().x, 0.0f);
  EXPECT_EQ(newer.local_position().y, 0.0f);
  EXPECT_EQ(bar.layout_faults(), "");
}

TEST(Drag, TargetEnteredLastCounts) {
  BarScene bar;
  enter_with(bar, {5});
  const Vec3 a = at(bar, "Bg1/board5/panel/5"), b = at(bar, "Bg1/board5/panel/6");
  // Over A, then over A and B, then off A and over B only.
  drag_through(bar, 5, {a, (a + b) * 0.5f, b});
  bar.release();
  EXPECT_TRUE(Global::hit_arr[6]);
  EXPECT_FALSE(Global::hit_arr[5]);
}

TEST(Drag, LeavingTheLastTargetForgetsItEvenOverAnEarlierOne) {
  BarScene bar;
  enter_with(bar, {5});
  const Vec3 a = at(bar, "Bg1/board5/panel/5"), b = at(bar, "Bg1/board5/panel/6");
  Node& picture = drag_through(bar, 5, {a, (a + b) * 0.5f, a});
  bar.release();
  EXPECT_FALSE(Global::hit_arr[5]);
  EXPECT_FALSE(Global::hit_arr[6]);
  EXPECT_EQ(picture.local_position().x, 0.0f);
}

struct WindowCase {
  const char* name;
  const char* picture;
  float x, y;
  bool takes_presses;
};

class DragWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DragWindow, ColliderTakesPressesOnlyInTheWindowOrOverTheScene) {
  const WindowCase& c = GetParam();
  BarScene bar;
  enter_with(bar, {21});
  Node& picture = std::string(c.picture) == "0" ? bar.picture(3) : bar.picture_of_item(21);
  picture.set_world_position({c.x, c.y, 0});
  bar.frames(1);
  EXPECT_EQ(picture.collider()->enabled, c.takes_presses);
}

INSTANTIATE_TEST_SUITE_P(
    Places, DragWindow,
    ::testing::Values(WindowCase{"scene_side_anywhere", "21", 2.6f, 2.2f, true},
                      WindowCase{"column_top_edge", "21", 3.5f, 1.3f, true},
                      WindowCase{"column_above_window", "21", 3.5f, 1.31f, false},
                      WindowCase{"column_bottom_edge", "21", 3.5f, -1.8f, true},
                      WindowCase{"column_below_window", "21", 3.5f, -1.81f, false},
                      WindowCase{"empty_picture_in_window", "0", 3.5f, 0.0f, false},
                      WindowCase{"empty_picture_over_scene", "0", 0.0f, 0.0f, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(Drag, ItemScrolledOutOfTheWindowCannotBePressed) {
  BarScene bar;
  enter_with(bar, {21, 22, 23, 24, 25});
  bar.global().down_arw_fun();
  bar.wait(0.7f);
  Node& newest = bar.picture_of_item(25);
  ASSERT_GT(newest.world_position().y, 1.3f);
  bar.drag(newest, at(bar, "Bg1/board3"));
  EXPECT_FALSE(newest.behaviour<Inventory_Script>()->dragging);
  EXPECT_EQ(newest.local_position().y, 0.0f);
}

TEST(Drag, PressOnAnInnerViewItemOpensItsViewThenDragsWhileOpen) {
  BarScene bar;
  enter_with(bar, {16, 18});
  Node& item16 = bar.picture_of_item(16);
  bar.press(BarScene::aim(item16));
  bar.release();
  EXPECT_TRUE(Global::inner_open);
  EXPECT_EQ(Global::current_inner_num, 2);
  EXPECT_EQ(Global::current_inner_box.get(), &item16);
  EXPECT_FALSE(item16.active_self());
  EXPECT_FALSE(bar.node("Bg1").active_self());
  EXPECT_FALSE(bar.node("inventory/left_arw").active_self());
  EXPECT_FALSE(bar.node("inventory/right_arw").active_self());
  EXPECT_TRUE(bar.node("zoom_container/inner2").active_self());
  EXPECT_TRUE(bar.node("zoom_container/ibg").active_self());
  EXPECT_TRUE(bar.node("zoom_container/zoom_close").active_self());
  // While a view is open, even an inner-view item starts a drag.
  Node& item18 = bar.picture_of_item(18);
  bar.press(BarScene::aim(item18));
  bar.move(BarScene::aim(item18) + Vec3{-1, 0, 0});
  EXPECT_TRUE(item18.behaviour<Inventory_Script>()->dragging);
  EXPECT_FALSE(Global::seen_arr[7]);
  EXPECT_NEAR(item18.world_position().x, 2.5f, 1e-3f);
  bar.release();
  EXPECT_EQ(item18.local_position().x, 0.0f);
}

TEST(Drag, InnerViewItemMarksItsClue) {
  BarScene bar;
  enter_with(bar, {18});
  bar.tap(bar.picture_of_item(18));
  EXPECT_EQ(Global::current_inner_num, 3);
  EXPECT_TRUE(Global::seen_arr[7]);
  EXPECT_TRUE(bar.node("zoom_container/inner3").active_self());
}

TEST(Drag, PressAndDragWorkWhileInputIsClosed) {
  BarScene bar;
  enter_with(bar, {3});
  Global::mouse_enabled = false;
  bar.drag(bar.picture_of_item(3), at(bar, "Bg1/board3"));
  EXPECT_TRUE(Global::hit_arr[3]);
}

class Finale : public ::testing::TestWithParam<PlatformKind> {};

TEST_P(Finale, FinalBoardEndsOnThePlatformsEndScreenThreeAndAHalfSecondsLater) {
  BarScene bar(GetParam());
  enter_with(bar, {3, 12});
  bar.global().Play_Sound("Bg_snd");
  ASSERT_TRUE(bar.platform().audio().playing(0)) << "Bg_snd, the scene's first sound";
  const double dropped = bar.scene().time() + 14 * kFrame;
  Node& picture = bar.picture_of_item(12);
  bar.drag(picture, at(bar, "Bg1/board12"));
  EXPECT_TRUE(Global::hit_arr[12]);
  EXPECT_TRUE(bar.saved().hit_arr[12]);
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_TRUE(Inventory_Script::game_ended());
  EXPECT_FALSE(bar.platform().audio().playing(0)) << "Bg_snd";
  // The item keeps its slot, parked out of view.
  EXPECT_EQ(Global::inv_arr.items(), with_empties({3, 12}));
  EXPECT_EQ(picture.local_position().x, 5000.0f);
  EXPECT_EQ(picture.local_position().z, 1000.0f);
  const int gameover = bar.plays("Gameover_snd");
  bar.run_until(dropped + 0.5 - 2 * kFrame);
  EXPECT_FALSE(bar.node("complete").active_self());
  bar.run_until(dropped + 0.5 + 2 * kFrame);
  EXPECT_EQ(bar.plays("Gameover_snd"), gameover + 1);
  EXPECT_TRUE(bar.node("complete").active_self());
  EXPECT_TRUE(bar.node("Bg1/board12/char").active_self());
  // An item used after the end is parked too, not removed.
  bar.drag(bar.picture_of_item(3), at(bar, "Bg1/board3"));
  EXPECT_EQ(Global::inv_arr.items(), with_empties({3, 12}));
  bar.run_until(dropped + 1.6);
  EXPECT_NEAR(bar.node("complete").local_position().x, 13.0f, 1e-3f);
  EXPECT_NEAR(bar.node("complete").local_position().y, -105.0f, 1e-3f);
  EXPECT_NEAR(bar.node("complete").local_scale().x, 100.0f, 1e-3f);
  EXPECT_NEAR(bar.node("Bg1/board12/char").local_scale().x, 2.0f, 1e-4f);
  const char* screen = GetParam() == PlatformKind::android ? "AndroidComplete" : "GameComplete";
  const char* other = GetParam() == PlatformKind::android ? "GameComplete" : "AndroidComplete";
  bar.run_until(dropped + 3.5 - 2 * kFrame);
  EXPECT_FALSE(bar.node(screen).active_self());
  EXPECT_FALSE(Global::mouse_enabled);
  bar.run_until(dropped + 3.5 + 2 * kFrame);
  EXPECT_TRUE(bar.node(screen).active_self());
  EXPECT_FALSE(bar.node(other).active_self());
  for (const char* off : {"Box", "complete", "inventory", "Bg1"})
    EXPECT_FALSE(bar.node(off).active_self()) << off;
  EXPECT_TRUE(Global::mouse_enabled);
}

// Progress saved between the final drop and the end screen, as a player who quit then left it:
// the bar starting on it ends the game again, at the times the drop's ending keeps.
TEST_P(Finale, ResumingAFinishedGameEndsItAgain) {
  BarScene bar(GetParam());
  Global::hit_arr.set(12);
  Global::inv_arr.add(3);
  Global::inv_arr.add(12);
  const double entered = bar.scene().time();
  bar.enter_room();
  EXPECT_TRUE(Inventory_Script::game_ended());
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_TRUE(bar.node("Bg1/board12/object").active_self());
  EXPECT_EQ(bar.picture_of_item(12).local_position(), Inventory_Script::kParked);
  EXPECT_EQ(bar.picture_of_item(3).local_position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(Global::inv_arr.items(), with_empties({3, 12}));
  bar.run_until(entered + 0.5 - kFrame);
  EXPECT_FALSE(bar.node("complete").active_self());
  bar.run_until(entered + 0.5 + 2 * kFrame);
  EXPECT_TRUE(bar.node("complete").active_self());
  EXPECT_TRUE(bar.node("Bg1/board12/char").active_self());
  EXPECT_EQ(bar.plays("Gameover_snd"), 1);
  const char* screen = GetParam() == PlatformKind::android ? "AndroidComplete" : "GameComplete";
  bar.run_until(entered + 3.5 - kFrame);
  EXPECT_FALSE(bar.node(screen).active_self());
  bar.run_until(entered + 3.5 + 2 * kFrame);
  EXPECT_TRUE(bar.node(screen).active_self());
  EXPECT_FALSE(bar.node("inventory").active_self());
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST(FinaleResume, ProgressWithTheFinalBoardOpenDoesNotEndTheGame) {
  BarScene bar;
  Global::hit_arr.set(3);
  Global::inv_arr.add(12);
  bar.enter_room();
  bar.wait(4);
  EXPECT_FALSE(Inventory_Script::game_ended());
  EXPECT_TRUE(Global::mouse_enabled);
  EXPECT_FALSE(bar.node("complete").active_self());
  EXPECT_FALSE(bar.node("GameComplete").active_self());
  EXPECT_TRUE(bar.node("Bg1").active_self());
}

INSTANTIATE_TEST_SUITE_P(Platforms, Finale,
                         ::testing::Values(PlatformKind::desktop, PlatformKind::web,
                                           PlatformKind::android),
                         [](const auto& c) { return std::string(to_string(c.param)); });

}  // namespace
}  // namespace corvina::testing
