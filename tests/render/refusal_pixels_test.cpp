// The refusal sign as a player sees it, drawn off screen from the game's own scene: a tap on the
// padlock pops the lock sign just above it, in front of the room, and it is gone a second later.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/node.h"
#include "game_in_room.h"
#include "interaction/refusal_feedback.h"
#include "tests/support/scene_probe.h"

namespace corvina::testing {
namespace {

class RefusalPixels : public GameInRoom<::testing::Test> {
 protected:
  RefusalPixels() : GameInRoom("corvina-refusal-pixels") {}
  void tap(const char* path) {
    const Vec2 at = test_support::aim_at(*scene_, *scene_->root().find(path));
    scene_->input().push_pointer({PointerEvent::Kind::press, at});
    frames(1);
    scene_->input().push_pointer({PointerEvent::Kind::release, at});
    frames(1);
  }
  // The screen pixel that the sign's disc covers: a little above its centre, clear of the lock.
  Vec2 sign_disc() {
    const Node& padlock = *scene_->root().find("Bg1/board6");
    const BoxCollider2D& c = *padlock.collider();
    const Vec3 top = padlock.world_transform().apply({c.offset.x, c.offset.y + c.size.y / 2, 0});
    const Vec2 s = scene_->camera().world_to_screen(top);
    return {s.x, s.y - RefusalSign::kAbove - 15};
  }
  static Rgba pixel(const Pixels& p, Vec2 at) {
    return p.at(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
  }
};

TEST_F(RefusalPixels, ATapOnThePadlockShowsTheLockSignAboveItForAMoment) {
  const Rgba cream{242, 230, 200, 255};
  const Pixels before = draw();
  ASSERT_FALSE(near(pixel(before, sign_disc()), cream, 30)) << "the room is cream there";
  tap("Bg1/board6");
  frames(6);
  const Pixels shown = draw();
  EXPECT_TRUE(near(pixel(shown, sign_disc()), cream, 30))
      << "found " << ::testing::PrintToString(pixel(shown, sign_disc()));
  frames(60);
  const Pixels after = draw();
  EXPECT_TRUE(near(pixel(after, sign_disc()), pixel(before, sign_disc())))
      << "the sign left its mark";
}

}  // namespace
}  // namespace corvina::testing
