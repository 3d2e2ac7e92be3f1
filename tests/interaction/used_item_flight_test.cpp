// The flight of an item a puzzle uses up: a copy of its slot's picture that starts on the slot,
// ends at the puzzle and is gone afterwards, while the slot itself leaves as it always did.

#include <gtest/gtest.h>

#include <memory>

#include "app/game_setup.h"
#include "core/Custom_Script.h"
#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/script_runner.h"
#include "interaction/used_item_flight.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/game_in_first_room.h"
#include "tests/support/scene_probe.h"
#include "tests/support/temp_folder.h"

namespace corvina::interaction_test {
namespace {

class UsedItemFlight : public test_support::GameInFirstRoom<::testing::Test> {
 protected:
  UsedItemFlight() : GameInFirstRoom("corvina-flight") {
    start_new_game();
    // The hall's key goes into the bar.
    const Vec2 at = test_support::aim_at(*scene_, *scene_->root().find("Bg1/obj1"));
    scene_->input().push_pointer({PointerEvent::Kind::press, at});
    frames(1);
    scene_->input().push_pointer({PointerEvent::Kind::release, at});
    frames(70);
    global_ = Global::find(scene_->root());
  }

  Global* global_ = nullptr;
};

TEST_F(UsedItemFlight, ThePictureFliesFromItsSlotToThePuzzleAndIsGone) {
  ASSERT_EQ(Global::inv_arr.index_of(1), 4) << "the key is in the bar";
  const Vec3 to{-1, 0.5f, 0};
  Node* flying = fly_used_item(*global_, 1, to);
  ASSERT_NE(flying, nullptr);
  ASSERT_TRUE(flying->sprite());
  EXPECT_NE(flying->sprite()->texture.path.find("key"), std::string::npos);
  const NodeRef ref = flying->ref();
  global_->iobj_remove_fun(1);
  frames(1);
  ASSERT_TRUE(ref.get()) << "still on its way";
  const Vec3 start = ref.get()->world_position();
  EXPECT_GT(start.x, 2.5f) << "it starts in the bar on the right";
  frames(static_cast<int>(kUsedItemFlightSeconds * 60) / 2);
  ASSERT_TRUE(ref.get());
  const float x = ref.get()->world_position().x;
  EXPECT_LT(x, start.x - 0.5f) << "it heads for the puzzle";
  EXPECT_GT(x, to.x + 0.5f) << "halfway, not there yet";
  frames(30);
  EXPECT_FALSE(ref.get()) << "gone once it has arrived";
  EXPECT_EQ(Global::inv_arr.index_of(1), -1);
}

TEST_F(UsedItemFlight, NothingFliesForAnItemNotInTheBarOrWhenTheSceneSwitchesItOff) {
  EXPECT_EQ(fly_used_item(*global_, 7, {0, 0, 0}), nullptr);
  global_->Custom_Script->used_item_flight = false;
  EXPECT_EQ(fly_used_item(*global_, 1, {0, 0, 0}), nullptr);
}

}  // namespace
}  // namespace corvina::interaction_test
