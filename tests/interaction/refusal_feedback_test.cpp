// The refusal's wobble and sign on the game's padlock: it swings the board's look, not the board,
// shows the lock sign above it for a moment, comes back to rest exactly, never drifts under
// repeated taps, and a scene can switch it off. The logged lines, the flags and the save stay as
// they were.

#include <gtest/gtest.h>

#include <memory>

#include "app/game_setup.h"
#include "core/Custom_Script.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "interaction/refusal_feedback.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/game_in_first_room.h"
#include "tests/support/scene_probe.h"
#include "tests/support/temp_folder.h"

namespace corvina::interaction_test {
namespace {

class RefusalOnThePadlock : public test_support::GameInFirstRoom<::testing::Test> {
 protected:
  RefusalOnThePadlock() : GameInFirstRoom("corvina-refusal") { start_new_game(); }
  void tap_padlock() {
    const Vec2 at = test_support::aim_at(*scene_, padlock());
    scene_->input().push_pointer({PointerEvent::Kind::press, at});
    frames(1);
    scene_->input().push_pointer({PointerEvent::Kind::release, at});
    frames(1);
  }
  Node& padlock() { return *scene_->root().find("Bg1/board6"); }
  Node& look() { return *scene_->root().find("Bg1/board6/panel"); }
  int refusals() { return test_support::sound_plays(*scene_, platform_, "wrong_clk_snd"); }
  const RefusalSign& sign() {
    return *scene_->root().find("refusal_sign")->behaviour<RefusalSign>();
  }
};

TEST_F(RefusalOnThePadlock, TheLookSwingsAndComesBackToRestExactly) {
  const Vec3 rest = look().local_position();
  const Vec3 board = padlock().local_position();
  const size_t lines = platform_.log_lines().size();
  tap_padlock();
  frames(3);
  EXPECT_NE(look().local_position().x, rest.x) << "no swing";
  EXPECT_EQ(padlock().local_position().x, board.x) << "the board and its collider stay put";
  EXPECT_TRUE(sign().showing());
  EXPECT_EQ(sign().kind(), Refusal::locked);
  EXPECT_GT(sign().node().world_position().y, padlock().world_position().y) << "above it";
  frames(60);
  EXPECT_FALSE(sign().showing()) << "gone within a second";
  EXPECT_EQ(look().local_position().x, rest.x);
  EXPECT_EQ(look().local_position().y, rest.y);
  EXPECT_EQ(refusals(), 1);
  EXPECT_EQ(platform_.log_lines().size(), lines) << "no line is logged for it";
  EXPECT_FALSE(Global::hit_arr[6]);
  EXPECT_TRUE(Global::mouse_enabled) << "the input gate is not touched";
}

TEST_F(RefusalOnThePadlock, TapsDuringASwingNeverMakeItDrift) {
  const Vec3 rest = look().local_position();
  for (int i = 0; i < 5; ++i) {
    tap_padlock();
    frames(2);
  }
  frames(30);
  EXPECT_EQ(look().local_position().x, rest.x);
  EXPECT_EQ(refusals(), 5);
}

TEST_F(RefusalOnThePadlock, ASceneSwitchesItOff) {
  Global::find(scene_->root())->Custom_Script->refusal_feedback = false;
  const Vec3 rest = look().local_position();
  tap_padlock();
  frames(3);
  EXPECT_EQ(look().local_position().x, rest.x);
  EXPECT_EQ(refusals(), 0);
  EXPECT_FALSE(sign().showing());
}

}  // namespace
}  // namespace corvina::interaction_test
