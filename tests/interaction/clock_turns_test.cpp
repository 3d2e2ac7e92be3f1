// The study's clock shows that it runs, with the sound off too: once its three gears are in,
// its gears and its hand turn steadily; while it waits for them nothing turns.

#include <gtest/gtest.h>

#include <cmath>

#include "core/global.h"
#include "engine/node.h"
#include "tests/support/game_in_first_room.h"

namespace corvina::interaction_test {
namespace {

class StudyClock : public test_support::GameInFirstRoom<::testing::Test> {
 protected:
  StudyClock() : GameInFirstRoom("corvina-clock") { start_new_game(); }
  Node& node(const char* path) { return *scene_->root().find(path); }
  void enter_study() {
    node("Bg1").set_active(false);
    Global::current_bg = 2;
    node("Bg2").set_active(true);
    frames(2);
  }
  float angle(const char* path) { return node(path).local_rotation().z; }
};

TEST_F(StudyClock, ARunningClockTurnsItsGearsAndHand) {
  for (int gear : {10, 11, 12}) Global::hit_arr.set(gear);
  enter_study();
  ASSERT_TRUE(node("Bg2/board2/object").active_in_hierarchy());
  const float gear = angle("Bg2/board2/object/gear_a");
  const float hand = angle("Bg2/board2/object/hand_pivot");
  frames(30);  // Half a second.
  EXPECT_NEAR(std::fabs(angle("Bg2/board2/object/gear_a") - gear), 30.0f, 2.0f);
  EXPECT_NEAR(std::fabs(angle("Bg2/board2/object/hand_pivot") - hand), 15.0f, 2.0f);
  // Neighbouring gears turn against each other.
  EXPECT_LT(angle("Bg2/board2/object/gear_a") * (angle("Bg2/board2/object/gear_b") - 15.0f), 0.0f);
}

TEST_F(StudyClock, AWaitingClockShowsNothingTurning) {
  enter_study();
  EXPECT_FALSE(node("Bg2/board2/object").active_in_hierarchy());
  frames(30);
  EXPECT_EQ(angle("Bg2/board2/object/gear_a"), 0.0f);
}

}  // namespace
}  // namespace corvina::interaction_test
