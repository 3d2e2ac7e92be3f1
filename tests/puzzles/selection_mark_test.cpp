// The picked piece is plain to see, in every picking puzzle of the game's own scene: a frame
// stands round the first pick, follows it through its pulse and its glide, and goes with the
// selection (after the move, and when the view closes).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/global.h"
#include "engine/node.h"
#include "puzzles/SelectionMark.h"
#include "tests/support/case_names.h"
#include "tests/support/game_in_first_room.h"
#include "tests/support/scene_probe.h"

namespace corvina::puzzles_test {
namespace {

struct PickCase {
  const char* name;
  int view;
  const char* first;   // Under the view.
  const char* second;  // A neighbour, so that the two change places.
};
using test_support::PrintTo;

class SelectionMarkInTheGame
    : public test_support::GameInFirstRoom<::testing::TestWithParam<PickCase>> {
 protected:
  SelectionMarkInTheGame() : GameInFirstRoom("corvina-selection") {
    start_new_game();
    Global::current_zoom = GetParam().view;
    Global::zoom = true;
    node("Bg1").set_active(false);
    node("zoom_container").set_active(true);
    view().set_active(true);
    frames(2);
  }
  Node& node(const std::string& path) { return *scene_->root().find(path); }
  Node& view() { return node("zoom_container/zoom" + std::to_string(GetParam().view)); }
  Node& piece(const char* path) { return *view().find(path); }
  void tap(Node& n) {
    const Vec2 at = test_support::aim_at(*scene_, n);
    scene_->input().push_pointer({PointerEvent::Kind::press, at});
    frames(1);
    scene_->input().push_pointer({PointerEvent::Kind::release, at});
    frames(1);
  }
  SelectionMark& mark() {
    return *node("zoom_container/selection_mark").behaviour<SelectionMark>();
  }
  Node* frame_edge() {
    Node* f = node("zoom_container/selection_mark").find_child("selection_frame");
    return f && f->active_in_hierarchy() ? f->find_child("top") : nullptr;
  }
};

TEST_P(SelectionMarkInTheGame, FramesTheFirstPickUntilTheMoveAndTheViewClose) {
  EXPECT_EQ(mark().marked(), nullptr);
  Node& first = piece(GetParam().first);
  tap(first);
  frames(5);
  ASSERT_EQ(mark().marked(), &first);
  Node* top = frame_edge();
  ASSERT_NE(top, nullptr);
  // The frame's top edge lies above the piece's top, clear of it.
  const float piece_top =
      first.world_position().y + first.sprite()->size.y / 2 * first.world_transform().m[1][1];
  EXPECT_GT(top->world_position().y, piece_top);
  tap(piece(GetParam().second));
  frames(40);
  EXPECT_EQ(mark().marked(), nullptr) << "the move ended the selection";
  EXPECT_EQ(frame_edge(), nullptr);
  tap(first);
  frames(3);
  ASSERT_EQ(mark().marked(), &first);
  view().set_active(false);
  frames(2);
  EXPECT_EQ(frame_edge(), nullptr) << "a closed view leaves no frame";
}

INSTANTIATE_TEST_SUITE_P(Puzzles, SelectionMarkInTheGame,
                         ::testing::Values(PickCase{"Mosaic", 6, "pieces/b1", "pieces/b2"},
                                           PickCase{"TileBoard", 13, "grid/b6", "grid/b7"},
                                           PickCase{"JarShelf", 7, "pieces/b1", "pieces/b2"},
                                           PickCase{"DrawerTiles", 12, "pieces/b1", "pieces/b2"}),
                         test_support::CaseName());

}  // namespace
}  // namespace corvina::puzzles_test
