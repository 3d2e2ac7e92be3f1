// The picked mosaic tile as a player sees it, drawn off screen from the game's own scene: a
// bright frame a few pixels wide stands just outside the tile, where the view's backdrop
// showed before, and the backdrop shows there again once the move is over.

#include <gtest/gtest.h>

#include <cmath>

#include "core/global.h"
#include "engine/node.h"
#include "game_in_room.h"
#include "tests/support/scene_probe.h"

namespace corvina::testing {
namespace {

class SelectionPixels : public GameInRoom<::testing::Test> {
 protected:
  SelectionPixels() : GameInRoom("corvina-selection-pixels") {
    Global::current_zoom = 6;
    Global::zoom = true;
    node("Bg1").set_active(false);
    node("zoom_container").set_active(true);
    node("zoom_container/zoom6").set_active(true);
    frames(2);
  }
  Node& node(const char* path) { return *scene_->root().find(path); }
  void tap(const char* path) {
    const Vec2 at = test_support::aim_at(*scene_, node(path));
    scene_->input().push_pointer({PointerEvent::Kind::press, at});
    frames(1);
    scene_->input().push_pointer({PointerEvent::Kind::release, at});
    frames(1);
  }
  // Two pixels above the middle of the tile's top edge, as it rests.
  Vec2 above_tile() {
    const Node& tile = node("zoom_container/zoom6/pieces/b1");
    const Vec3 top = tile.world_transform().apply({0, tile.sprite()->size.y / 2, 0});
    const Vec2 s = scene_->camera().world_to_screen(top);
    return {s.x, s.y - 4};
  }
  static Rgba pixel(const Pixels& p, Vec2 at) {
    return p.at(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  }
};

TEST_F(SelectionPixels, APickedTileStandsInABrightFrame) {
  const Pixels before = draw();
  const Vec2 at = above_tile();
  tap("zoom_container/zoom6/pieces/b1");
  frames(2);
  const Pixels picked = draw();
  const Rgba c = pixel(picked, at);
  EXPECT_GT(c.r, 180) << ::testing::PrintToString(c);
  EXPECT_GT(c.g, 170) << ::testing::PrintToString(c);
  EXPECT_LT(c.b, 140) << ::testing::PrintToString(c);
  EXPECT_FALSE(near(c, pixel(before, at), 40)) << "no frame where the backdrop was";
  tap("zoom_container/zoom6/pieces/b2");
  frames(40);
  const Pixels moved = draw();
  EXPECT_FALSE(near(pixel(moved, at), c, 40)) << "the frame stayed after the move";
}

}  // namespace
}  // namespace corvina::testing
