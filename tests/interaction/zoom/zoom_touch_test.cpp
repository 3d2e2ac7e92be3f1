// Zoom hotspots: their look at start-up, the opening release with its save and its refusals,
// hover cursors, the Android backdrop scale and the close after a solved puzzle.

#include <gtest/gtest.h>

#include "core/Custom_Script.h"
#include "core/global.h"
#include "interaction/Zoom_Touch.h"
#include "zoom_test_support.h"

namespace corvina::zoom_test {
namespace {

using zoom_test::PrintTo;

Zoom_Touch& hotspot(ZoomWorld& w, const std::string& path) {
  return *w.node(path).behaviour<Zoom_Touch>();
}

// ---- Start-up ----

struct StartCase {
  const char* name;
  const char* hotspot;
  std::vector<int> solved;  // code_arr flags set before the scene starts
  bool solved_look;
};

class HotspotStartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(HotspotStartUp, ShowsTheLookOfItsOwnFlag) {
  const StartCase& c = GetParam();
  ZoomWorld w;
  for (int n : c.solved) Global::code_arr.set(n);
  w.load("close_ups.json");
  w.frames(1);
  const std::string at = std::string("Bg1/") + c.hotspot;
  EXPECT_EQ(w.node(at + "/panel").active_self(), !c.solved_look);
  EXPECT_EQ(w.node(at + "/object").active_self(), c.solved_look);
  const BoxCollider2D* collider = w.node(at).collider();
  ASSERT_NE(collider, nullptr);
  EXPECT_EQ(collider->enabled, !c.solved_look);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HotspotStartUp,
    ::testing::Values(StartCase{"Unsolved", "zoom4", {}, false},
                      StartCase{"Solved", "zoom5", {5}, true},
                      // The second puzzle only keeps the view shut; the look is the hotspot's own.
                      StartCase{"BlockedBySecondPuzzle", "zoom6", {7}, false}),
    CaseName());

TEST(HotspotStartUpDetails, AddsAColliderAsLargeAsItsSpriteOnlyWhenItHasNone) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  ASSERT_NE(w.node("Bg1/zoom4").collider(), nullptr);
  EXPECT_EQ(w.node("Bg1/zoom4").collider()->size.x, 100);
  EXPECT_EQ(w.node("Bg1/zoom4").collider()->size.y, 80);
}

TEST(HotspotStartUpDetails, SolvedHotspotSwitchesItsListsHideFirstThenShow) {
  ZoomWorld w;
  Global::code_arr.set(5);
  w.load("close_ups.json");
  w.frames(1);
  EXPECT_FALSE(w.node("Bg1/zoom5_hide").active_self());
  EXPECT_TRUE(w.node("Bg1/zoom5_show").active_self());
}

// ---- The opening release ----

struct ReleaseCase {
  const char* name;
  const char* hotspot;
  std::vector<int> solved;
  bool input_open;
  int opens_view;  // 0: nothing opens
  int seen;        // seen_arr flag the opening sets; 0 for none
};

class HotspotRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(HotspotRelease, SavesFirstThenOpensUnlessSolvedBlockedOrInputClosed) {
  const ReleaseCase& c = GetParam();
  ZoomWorld w;
  for (int n : c.solved) Global::code_arr.set(n);
  w.load("close_ups.json");
  w.frames(1);
  Global::mouse_enabled = c.input_open;
  w.remove_save_file();

  // The hook the engine calls on a release after a press on the hotspot; a solved hotspot's
  // collider is off, so only a call like this reaches it.
  hotspot(w, std::string("Bg1/") + c.hotspot).on_pointer_up();

  EXPECT_TRUE(w.save_file_exists()) << "every release saves";
  const bool opened = c.opens_view != 0;
  EXPECT_EQ(Global::zoom, opened);
  EXPECT_EQ(w.active("Bg1"), !opened);
  EXPECT_EQ(w.active("zoom_container/bg"), opened);
  EXPECT_EQ(w.active("zoom_container/zoom_close"), opened);
  if (!opened) {
    EXPECT_FALSE(Global::seen_arr[4]) << "a view that stays shut shows no clue";
    return;
  }
  EXPECT_EQ(Global::current_zoom, c.opens_view);
  EXPECT_TRUE(w.node("zoom_container").find_numbered("zoom", c.opens_view)->active_self());
  EXPECT_FALSE(w.node("inventory/left_arw").active_self());
  EXPECT_FALSE(w.node("inventory/right_arw").active_self());
  EXPECT_TRUE(Global::seen_arr[c.seen]);
  EXPECT_TRUE(w.saved().seen_arr[c.seen]) << "the clue is marked before the release's save";
  EXPECT_TRUE(Global::mouse_enabled) << "opening leaves the input gate open";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HotspotRelease,
    ::testing::Values(ReleaseCase{"NumberFromTheName", "zoom4", {}, true, 4, 4},
                      ReleaseCase{"NumberFieldsOverTheName", "zoom7", {}, true, 2, 3},
                      ReleaseCase{"Solved", "zoom5", {5}, true, 0, 0},
                      ReleaseCase{"BlockedBySecondPuzzle", "zoom6", {7}, true, 0, 0},
                      ReleaseCase{"InputClosed", "zoom4", {}, false, 0, 0}),
    CaseName());

TEST(HotspotPointer, ATapOpensTheCloseUpAndTheCloseButtonReturnsToTheRoom) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  w.tap("Bg1/zoom4");
  EXPECT_TRUE(w.active("zoom_container/zoom4"));
  EXPECT_FALSE(w.active("Bg1"));
  w.frames(1);
  w.tap("zoom_container/zoom_close");
  w.frames(1);
  EXPECT_TRUE(w.active("Bg1"));
  EXPECT_FALSE(w.active("zoom_container/zoom4"));
  EXPECT_TRUE(w.node("inventory/right_arw").active_self()) << "the room brings its arrows back";
  EXPECT_FALSE(w.node("inventory/left_arw").active_self());
}

// ---- Hover cursors ----

TEST(HotspotCursor, EnterShowsImageOneExitAndOpeningShowImageZero) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  const auto& cursors = Global::find(w.scene().root())->Custom_Script->cursor_arr;
  w.move_onto("Bg1/zoom4");
  EXPECT_EQ(w.platform().cursor(), cursors[1]);
  EXPECT_EQ(w.platform().last_hot_spot.x, 3);
  EXPECT_EQ(w.platform().last_hot_spot.y, 4);
  EXPECT_EQ(w.platform().last_mode, CursorMode::force_software);
  w.move_to_world({0, -1.5f});
  EXPECT_EQ(w.platform().cursor(), cursors[0]);

  w.move_onto("Bg1/zoom4");
  ASSERT_EQ(w.platform().cursor(), cursors[1]);
  const int before = w.platform().cursor_changes;
  hotspot(w, "Bg1/zoom4").on_pointer_up();
  EXPECT_EQ(w.platform().cursor(), cursors[0]);
  EXPECT_EQ(w.platform().cursor_changes, before + 1);
}

// ---- The backdrop ----

struct BackdropCase {
  const char* name;
  PlatformKind kind;
  Vec2 screen;
  float ss_scale;
  Vec3 scale;  // after the first and every later opening
};

class Backdrop : public ::testing::TestWithParam<BackdropCase> {};

TEST_P(Backdrop, IsScaledAtEveryOpeningFromTheFirstMeasure) {
  const BackdropCase& c = GetParam();
  ZoomWorld w(c.kind, c.screen);
  w.load("close_ups.json");
  w.frames(1);
  Global::ss_scale = c.ss_scale;
  hotspot(w, "Bg1/zoom4").on_pointer_up();
  EXPECT_TRUE(near(w.node("zoom_container/bg").local_scale(), c.scale));
  // Whatever the backdrop's scale is by then, a later opening measures nothing again.
  w.node("zoom_container/bg").set_local_scale({40, 40, 40});
  hotspot(w, "Bg1/zoom4").on_pointer_up();
  EXPECT_TRUE(near(w.node("zoom_container/bg").local_scale(), c.scale));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Backdrop,
    ::testing::Values(
        // screen_fit = 2.4 / 2.25: the x scale 100 becomes 93.75.
        BackdropCase{"AndroidWide", PlatformKind::android, {1920, 1080}, 1, {93.75f, 100, 100}},
        BackdropCase{
            "AndroidDesignSizeHalfCapture", PlatformKind::android, {800, 480}, 0.5f, {50, 50, 50}},
        BackdropCase{"DesktopWide", PlatformKind::desktop, {1920, 1080}, 0.5f, {50, 50, 50}},
        BackdropCase{"Web", PlatformKind::web, {800, 480}, 1, {100, 100, 100}}),
    CaseName());

TEST(BackdropMeasure, IsKeptForTheRun) {
  ZoomWorld w(PlatformKind::android, {1920, 1080});
  w.load("close_ups.json");
  w.frames(1);
  hotspot(w, "Bg1/zoom4").on_pointer_up();
  EXPECT_FLOAT_EQ(Zoom_Touch::backdrop_scale_x(), 93.75f);
}

// ---- Closing after a solved puzzle ----

TEST(HotspotSolvedClose, ClosesTheViewShowsTheHotspotSolvedAndAppliesTheCallersLists) {
  ZoomWorld w;
  w.load("close_ups.json");
  w.frames(1);
  w.tap("Bg1/zoom4");
  ASSERT_TRUE(w.active("zoom_container/zoom4"));
  Global* global = Global::find(w.scene().root());
  const Node& effect = w.node("Custom_Script/open_eff");

  // Puzzles close through the instance in the controller's field, here an idle one in Bg1.
  global->Zoom_Touch->hide_show_fun();

  EXPECT_FALSE(w.active("zoom_container/zoom4"));
  EXPECT_FALSE(w.active("zoom_container/bg"));
  EXPECT_FALSE(w.active("zoom_container/zoom_close"));
  EXPECT_TRUE(w.active("Bg1"));
  EXPECT_TRUE(w.node("inventory/right_arw").active_self());
  EXPECT_TRUE(w.node("Bg1/zoom4/object").active_self());
  EXPECT_FALSE(w.node("Bg1/zoom4/panel").active_self());
  EXPECT_FALSE(w.node("Bg1/zoom4").collider()->enabled);
  EXPECT_EQ(effect.particles()->play_count, 1);
  EXPECT_TRUE(near(effect.world_position(), w.node("Bg1/zoom4").world_position()));
  EXPECT_TRUE(w.node("Bg1/closer_show").active_self());
  EXPECT_FALSE(w.node("Bg1/closer_hide").active_self());
  // The solved hotspot's own lists wait for its next start-up.
  EXPECT_TRUE(w.node("Bg1/zoom5_hide").active_self());
}

}  // namespace
}  // namespace corvina::zoom_test
