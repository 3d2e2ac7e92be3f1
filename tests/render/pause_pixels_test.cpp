// The pause menu and the hotspot highlight as a player sees them, drawn off screen from the
// game's own scene: the menu's panel over a dimmed room, frames round exactly the hotspots that
// a tap can reach, and corner marks round a place that takes an item held in the bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/game_setup.h"
#include "core/global.h"
#include "corvina_paths.h"
#include "engine/node.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "game_in_room.h"

namespace corvina::testing {
namespace {

namespace fs = std::filesystem;

class GamePixels : public GameInRoom<::testing::Test> {
 protected:
  GamePixels() : GameInRoom("corvina-pause-pixels") {}
  Node& node(const char* path) { return *scene_->root().find(path); }
  // The screen pixel just inside the top edge of a node's collider, at its middle.
  Vec2 top_edge(const char* path) {
    const Node& n = node(path);
    const BoxCollider2D& c = *n.collider();
    const Vec3 top = n.world_transform().apply({c.offset.x, c.offset.y + c.size.y / 2, 0});
    const Vec2 s = scene_->camera().world_to_screen(top);
    return {s.x, s.y + 1};
  }
  static Rgba pixel(const Pixels& p, Vec2 at) {
    return p.at(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  }
  static int brightness(Rgba c) { return c.r + c.g + c.b; }
};

TEST_F(GamePixels, TheMenuShowsItsPanelOverTheDimmedRoom) {
  const Pixels room = draw();
  scene_->input().push_key(Key::back);
  frames(2);
  ASSERT_TRUE(node("Pause/menu").active_in_hierarchy());
  const Pixels menu = draw();
  // The panel (560 x 430, centred) at a place no text or button covers: its right column's foot.
  const Pixels panel = read_png(fs::path(CORVINA_ASSET_DIR) / "art/pause_panel.png");
  ASSERT_FALSE(panel.empty());
  EXPECT_TRUE(near(menu.at(620, 405), panel.at(500, 380), 12))
      << "found " << ::testing::PrintToString(menu.at(620, 405));
  // Outside the panel the room still shows, darker.
  for (const auto& [x, y] : {std::pair{30, 460}, {780, 240}, {110, 10}})
    EXPECT_LT(brightness(menu.at(x, y)), brightness(room.at(x, y)) * 3 / 4 + 1)
        << "at " << x << ", " << y;
  scene_->input().push_key(Key::back);
  frames(2);
  const Pixels resumed = draw();
  EXPECT_TRUE(near(resumed.at(620, 405), room.at(620, 405))) << "the menu left its mark";
}

TEST_F(GamePixels, TheHallsSpeakerShowsWhatTheMenusSoundSwitched) {
  const Rgba bar{204, 38, 25, 255};  // the red stroke across the speaker while the sound is off
  const Vec2 speaker = scene_->camera().world_to_screen(node("Bg1/sound/off").world_position());
  auto switch_in_menu = [&] {
    scene_->input().push_key(Key::back);
    frames(2);
    node("Pause/menu/Sound").button()->click();
    frames(1);
    scene_->input().push_key(Key::back);
    frames(2);
  };
  EXPECT_FALSE(near(pixel(draw(), speaker), bar, 40)) << "the sound starts on";
  switch_in_menu();
  EXPECT_TRUE(near(pixel(draw(), speaker), bar, 40))
      << "found " << ::testing::PrintToString(pixel(draw(), speaker));
  switch_in_menu();
  EXPECT_FALSE(near(pixel(draw(), speaker), bar, 40)) << "and on again";
}

TEST_F(GamePixels, SpaceFramesTheReachableHotspotsAndNothingSwitchedOff) {
  const Rgba frame{255, 217, 51, 255};
  const Pixels before = draw();
  for (const char* live : {"Bg1/obj1", "Bg1/zoom1"})
    EXPECT_FALSE(near(pixel(before, top_edge(live)), frame, 40)) << live << " before Space";
  scene_->input().set_key_held(Key::highlight, true);
  frames(1);
  const Pixels held = draw();
  for (const char* live : {"Bg1/obj1", "Bg1/zoom1", "inventory/right_arw"})
    EXPECT_TRUE(near(pixel(held, top_edge(live)), frame, 40))
        << live << ": found " << ::testing::PrintToString(pixel(held, top_edge(live)));
  // The tile waits inside the closed chest, switched off: no frame gives it away.
  ASSERT_FALSE(node("Bg1/obj2").active_in_hierarchy());
  EXPECT_TRUE(near(pixel(held, top_edge("Bg1/obj2")), pixel(before, top_edge("Bg1/obj2"))));
  scene_->input().set_key_held(Key::highlight, false);
  frames(1);
  const Pixels released = draw();
  EXPECT_TRUE(near(pixel(released, top_edge("Bg1/obj1")), pixel(before, top_edge("Bg1/obj1"))));
}

TEST_F(GamePixels, SpaceMarksTheCornersOfAPlaceTakingAHeldItemOnly) {
  const Rgba mark{77, 217, 255, 255};
  // The chest waits for the key (item 1): a trigger, so it gets no plain frame of its own.
  const Node& chest = node("Bg1/board1");
  const BoxCollider2D& c = *chest.collider();
  const Vec2 top_left = scene_->camera().world_to_screen(
      chest.world_transform().apply({-c.size.x / 2, c.size.y / 2, 0}));
  const Vec2 corner{top_left.x - 2, top_left.y - 2};
  const Vec2 top_middle = {top_left.x + c.size.x / 2, top_left.y - 2};
  scene_->input().set_key_held(Key::highlight, true);
  frames(1);
  const Pixels empty_bar = draw();
  EXPECT_FALSE(near(pixel(empty_bar, corner), mark, 40)) << "no item held, no mark";
  scene_->input().set_key_held(Key::highlight, false);
  Global::inv_arr.add(1);
  frames(1);
  const Pixels released = draw();
  EXPECT_FALSE(near(pixel(released, corner), mark, 40)) << "marks only while held";
  scene_->input().set_key_held(Key::highlight, true);
  frames(1);
  const Pixels held = draw();
  EXPECT_TRUE(near(pixel(held, corner), mark, 40))
      << "found " << ::testing::PrintToString(pixel(held, corner));
  // Brackets, not a frame: the middle of the top edge stays as the room has it.
  EXPECT_TRUE(near(pixel(held, top_middle), pixel(released, top_middle), 12))
      << "found " << ::testing::PrintToString(pixel(held, top_middle));
}

}  // namespace
}  // namespace corvina::testing
