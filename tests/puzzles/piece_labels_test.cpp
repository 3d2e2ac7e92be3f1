// What is drawn on a puzzle piece (its letter, its number, a mark) stays drawn on it: the pieces
// that a puzzle raises while they are in play must not be lifted above their own children, in
// any move, refusal or reset. Checked on the drawing order the renderer uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/render/draw_list.h"
#include "engine/text_concat.h"
#include "platform/sdl/frame_capture.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/scene_renderer.h"
#include "puzzle_world.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

/// One puzzle kind that raises its pieces, and what the player does on it: a piece's name is
/// a tap on it, "close" and "open" close and open its view.
struct LabelCase {
  const char* name;
  int view;
  const char* puzzle;  ///< The node under "zoom<view>" that carries the puzzle.
  int pieces;
  std::vector<std::string> steps;
};

/// Whether `node` lies below `piece` in the tree.
bool drawn_on(const Node& node, const Node& piece) {
  for (const Node* p = node.parent(); p; p = p->parent())
    if (p == &piece) return true;
  return false;
}

/// The pieces of the puzzle whose own drawing comes after one of their children's, each named
/// with that child: a label the piece covers.
std::vector<std::string> covered_labels(const Node& puzzle, int pieces) {
  // The puzzle's subtree keeps the order of the whole scene: the sort is stable and ties go by
  // tree order, which the subtree shares.
  const std::vector<DrawItem> items = collect_draw_items(puzzle);
  std::vector<std::string> covered;
  for (int i = 1; i <= pieces; ++i) {
    const Node* piece = puzzle.find_numbered("b", i);
    if (!piece) {
      covered.push_back(concat("b", std::to_string(i), " is missing"));
      continue;
    }
    size_t piece_at = items.size();
    for (size_t k = 0; k < items.size(); ++k)
      if (items[k].node == piece && items[k].kind == DrawKind::sprite) piece_at = k;
    for (size_t k = 0; k < items.size(); ++k) {
      const Node* drawn = items[k].node;
      if (drawn == piece || !drawn_on(*drawn, *piece)) continue;
      if (k < piece_at) covered.push_back(concat(piece->name(), "/", drawn->name()));
    }
  }
  return covered;
}

class PieceLabels : public ::testing::TestWithParam<LabelCase> {
 protected:
  PuzzleWorld w;
};

TEST_P(PieceLabels, StayDrawnOnTheirPiecesThroughEveryMoveRefusalAndReset) {
  const LabelCase& c = GetParam();
  w.launch("labelled_pieces.json");
  const std::string puzzle = concat("zoom_container/zoom", std::to_string(c.view), "/", c.puzzle);
  w.open_view(c.view);
  ASSERT_TRUE(w.active(puzzle));
  ASSERT_TRUE(covered_labels(w.node(puzzle), c.pieces).empty()) << "before play";
  for (const std::string& step : c.steps) {
    if (step == "close")
      w.close_view();
    else if (step == "open")
      w.open_view(c.view);
    else
      w.tap(concat(puzzle, "/", step));
    // Once while the step's pulse or glide runs, and once it has settled.
    for (const char* when : {"during", "after"}) {
      const std::vector<std::string> covered = covered_labels(w.node(puzzle), c.pieces);
      EXPECT_TRUE(covered.empty())
          << when << " step " << step << ": covered " << ::testing::PrintToString(covered);
      w.seconds(0.6f);
    }
  }
}

// The same in the picture: the swap puzzle's first piece carries a small red mark; once the
// piece is selected (raised and pulsing), the mark still shows at its centre.
TEST(PieceLabelPicture, TheMarkOfARaisedPieceStillShowsOnIt) {
  PuzzleWorld w;
  w.launch("labelled_pieces.json");
  const std::string piece = "zoom_container/zoom4/pieces/b1";
  w.node(piece).sprite()->color = {0, 1, 0, 1};
  w.node(piece + "/mark").sprite()->color = {1, 0, 0, 1};
  w.open_view(4);
  w.tap(piece);
  ASSERT_EQ(w.node(piece).sprite()->sorting_order, 425) << "the selected piece is raised";
  OffscreenCanvas canvas({800, 480});
  SceneRenderer renderer(canvas.renderer(), [&](std::string_view line) { ADD_FAILURE() << line; });
  renderer.draw(w.scene());
  const Pixels picture = read_output(canvas.renderer());
  const Vec2 at = w.scene().camera().world_to_screen(w.node(piece).world_position());
  const Pixels::Rgba shown = picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_TRUE(shown.r > 200 && shown.g < 60 && shown.b < 60)
      << "at the piece's centre: (" << shown.r << ", " << shown.g << ", " << shown.b << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PieceLabels,
    ::testing::Values(
        // The chain 1-2-3-4-5: places 1 and 3 are refused, 1 and 2 exchanged.
        LabelCase{
            "swap_puzzle", 4, "pieces", 5, {"b1", "b3", "b1", "b2", "b4", "close", "open", "b2"}},
        // Any two tiles exchange.
        LabelCase{"count_puzzle", 5, "grid", 9, {"b1", "b9", "b2", "b5", "b3", "close", "open"}},
        // The gap starts on place 6, next to places 3, 1 and 5: b2 is refused, b1 slides.
        LabelCase{"sliding_puzzle", 6, "slide", 6, {"b2", "b1", "b6", "b3", "close", "open", "b5"}},
        // Gaps on places 10, 11 and 12: b1 may go to 10, not to 11.
        LabelCase{"token_puzzle",
                  7,
                  "tokens",
                  12,
                  {"b1", "b11", "b10", "b5", "b11", "close", "open", "b6", "b12"}}),
    CaseName());

}  // namespace
}  // namespace corvina::puzzle_test
