// The workshop's bells show how often each has rung, on the game's own scene: the number under
// a bell follows the lock's count, a ring swings the bell and leaves it where it hung, and
// closing the view clears the numbers with the counts.

#include <gtest/gtest.h>

#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "interaction/Click_fun.h"
#include "puzzles/BellCounts.h"
#include "tests/support/game_in_first_room.h"

namespace corvina::puzzles_test {
namespace {

class BellsInTheGame : public test_support::GameInFirstRoom<::testing::Test> {
 protected:
  BellsInTheGame() : GameInFirstRoom("corvina-bells") {
    start_new_game();
    open_view();
  }
  void open_view() {
    Global::current_zoom = 16;
    Global::zoom = true;
    scene_->root().find("zoom_container")->set_active(true);
    view().set_active(true);
    frames(2);
  }
  Node& view() { return *scene_->root().find("zoom_container/zoom16"); }
  Node& bell(int n) { return *view().find("lock/c" + std::to_string(n)); }
  std::string count(int n) { return bell(n).find_child("count")->text()->text; }
  BellCounts& counts() { return *view().find("lock")->behaviour<BellCounts>(); }
  void ring(int n) {
    bell(n).behaviour<Click_fun>()->press_and_release();
    frames(15);
  }
};

TEST_F(BellsInTheGame, EachBellShowsItsRingsAndSwingsBackToWhereItHung) {
  const Vec3 rest = bell(1).local_position();
  EXPECT_EQ(count(1), "");
  bell(1).behaviour<Click_fun>()->press_and_release();
  frames(4);
  EXPECT_TRUE(counts().swinging(1));
  EXPECT_NE(bell(1).local_position().x, rest.x) << "no swing";
  frames(30);
  EXPECT_EQ(bell(1).local_position().x, rest.x);
  EXPECT_EQ(bell(1).local_position().y, rest.y);
  ring(1);
  ring(1);
  ring(2);
  EXPECT_EQ(count(1), "3");
  EXPECT_EQ(count(2), "1");
  EXPECT_EQ(count(3), "") << "a bell not rung shows nothing";
}

TEST_F(BellsInTheGame, ClosingTheViewMidSwingClearsTheNumbersAndTheSwing) {
  const Vec3 rest = bell(2).local_position();
  ring(3);
  bell(2).behaviour<Click_fun>()->press_and_release();
  frames(3);
  view().set_active(false);
  frames(2);
  open_view();
  EXPECT_EQ(count(2), "");
  EXPECT_EQ(count(3), "");
  EXPECT_EQ(bell(2).local_position().x, rest.x) << "left askew by the cut swing";
}

}  // namespace
}  // namespace corvina::puzzles_test
