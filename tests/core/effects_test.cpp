// The controller's effects that other behaviours call: particle bursts, the screen shake, the
// room-change blur, the input gate, and the rewarded-video handlers.

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/node.h"

namespace corvina::core_test {
namespace {

using Effects = CoreTest;

void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Effects, BurstsPlayWhereTheNodeIs) {
  launch();
  Node& at = node("inventory/right_arw");
  global().open_eff_fun(at);
  Node& open = node("Custom_Script/open_eff");
  EXPECT_EQ(open.particles()->play_count, 1);
  expect_near(open.world_position(), at.world_position());
  EXPECT_EQ(node("Custom_Script/obj_col_eff").particles()->play_count, 0);

  global().obj_col_eff_fun(node("inventory/left_arw"));
  Node& collect = node("Custom_Script/obj_col_eff");
  EXPECT_EQ(collect.particles()->play_count, 1);
  expect_near(collect.world_position(), node("inventory/left_arw").world_position());
}

TEST_F(Effects, ShakeMovesTheScreenBackAndVibratesOnce) {
  launch();
  const Vec3 before = scene().root().local_position();
  global().shake_effect();
  EXPECT_EQ(platform().vibrations(), 1);
  frames(10);
  EXPECT_NE(scene().root().local_position(), before) << "shaking";
  frames(30);
  EXPECT_EQ(scene().root().local_position(), before);
}

TEST_F(Effects, RoomChangeBlurPulsesTheRoomAndStaysUntilTheGateOpens) {
  launch();
  run("tap Title/Play_Page/New_Game\n");
  Node& room = node("Bg1");
  Node& blur = node("blur_mc");
  const Vec3 s = room.local_scale();
  global().bg_change_eff();
  EXPECT_TRUE(blur.active_self());
  EXPECT_FLOAT_EQ(blur.sprite()->material.get_float("_Size"), 3);
  frames(1);
  EXPECT_NEAR(room.local_scale().x, s.x * 1.1f, 0.02f);
  frames(60);
  EXPECT_EQ(room.local_scale(), s);
  EXPECT_FLOAT_EQ(blur.sprite()->material.get_float("_Size"), 0);
  EXPECT_TRUE(blur.active_self());

  Global::mouse_enabled = false;
  global().mouse_enab_fun();
  EXPECT_FALSE(blur.active_self());
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST_F(Effects, CompletedRewardedVideoOpensTheWalkthroughAndSkippedOneOpensNothing) {
  launch(PlatformKind::android);
  global().RewardedAdSkippedHandler("admob", "walkthrough");
  EXPECT_TRUE(platform().opened_urls().empty());
  EXPECT_EQ(ad_calls().toasts,
            std::vector<std::string>{"Please Watch a ad complete to see walkthrough"});
  global().RewardedAdCompletedHandler("admob", "walkthrough");
  EXPECT_EQ(log_lines_with("Rewarded ad has completed. The user should be rewarded now.").size(),
            1u);
  ASSERT_EQ(platform().opened_urls().size(), 1u);
  EXPECT_EQ(platform().opened_urls()[0], "https://video.example/walkthrough");
}

}  // namespace
}  // namespace corvina::core_test
