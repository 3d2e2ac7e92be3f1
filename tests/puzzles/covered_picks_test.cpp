// Presses on something that covers an open puzzle panel (a menu's veil, a control over the view)
// go to that cover and never become picks of the puzzle beneath. One case per puzzle class that
// picks by ray, each on its own fixture panel, with two taps that select and move pieces when
// nothing covers them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "puzzle_world.h"
#include "puzzles/Property.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

struct CoveredCase {
  std::string name;
  /// The fixture's folder under tests/puzzles and its file.
  std::string dir;
  std::string fixture;
  int view;
  /// The puzzle's node under the view, and how many pieces it has.
  std::string puzzle;
  int pieces;
  /// Two pieces whose taps, uncovered, select and move.
  int first;
  int second;
};

const std::vector<CoveredCase>& cases() {
  static const std::vector<CoveredCase> all{
      {"FindSame", "pairs_swap", "find_same.json", 5, "cards", 12, 3, 7},
      {"Swap_Puzzle1", "pairs_swap", "swap_puzzles.json", 1, "pieces", 8, 1, 2},
      {"Swap_Puzzle2", "pairs_swap", "swap_puzzles.json", 2, "pieces", 5, 1, 2},
      {"Swap_Puzzle3", "pairs_swap", "swap_puzzles.json", 3, "pieces", 6, 1, 2},
      {"Swap_Puzzle4", "pairs_swap", "swap_puzzles.json", 4, "pieces", 8, 1, 2},
      {"count_puzzle", "count_slide", "count_slide.json", 4, "grid", 9, 5, 9},
      {"empty1", "count_slide", "count_slide.json", 5, "slide", 6, 1, 2},
      {"swap_empty", "token_dial", "token_panel.json", 4, "tokens", 12, 9, 12},
  };
  return all;
}

/// What a pick can change on a piece.
struct PieceState {
  int val;
  int pro;
  Vec3 position;
  Vec3 scale;
  Vec3 rotation;
  bool operator==(const PieceState&) const = default;
};

class CoveredPanel : public ::testing::TestWithParam<CoveredCase> {
 protected:
  PuzzleWorld w;
  const CoveredCase& c = GetParam();

  void SetUp() override {
    w.launch_from(c.dir, c.fixture);
    Global::seen_arr.set(c.view);
    w.open_view(c.view);
  }
  std::string piece(int i) {
    return "zoom_container/zoom" + std::to_string(c.view) + "/" + c.puzzle + "/b" +
           std::to_string(i);
  }
  std::vector<PieceState> pieces() {
    std::vector<PieceState> out;
    for (int i = 1; i <= c.pieces; ++i) {
      const Node& n = w.node(piece(i));
      const Property* r = n.behaviour<Property>();
      out.push_back({r ? r->val : -1, r ? r->pro : -1, n.local_position(), n.local_scale(),
                     n.local_rotation()});
    }
    return out;
  }
  int sounds() { return w.plays("clk_snd") + w.plays("move_btn_snd") + w.plays("wrong_clk_snd"); }
  /// A button over the whole screen, drawn above everything, as the pause menu's veil is.
  void cover() {
    Node& veil = w.scene().create_node("veil", &w.scene().root());
    veil.add_button().size = {800, 480};
    veil.add_sprite().sorting_order = 950;
  }
  void tap_both() {
    w.tap(piece(c.first));
    w.seconds(0.1f);
    w.tap(piece(c.second));
    w.seconds(0.4f);
  }
};

TEST_P(CoveredPanel, TapsOnACoverReachNoPiece) {
  const std::vector<PieceState> before = pieces();
  cover();
  tap_both();
  EXPECT_EQ(sounds(), 0);
  EXPECT_TRUE(pieces() == before) << "a piece was picked through the cover";
  EXPECT_TRUE(w.log_lines_with("cnt...").empty());
}

// The same taps without the cover do reach the pieces, so the case above can see a pick.
TEST_P(CoveredPanel, TheSameTapsUncoveredPickPieces) {
  const std::vector<PieceState> before = pieces();
  tap_both();
  EXPECT_GT(sounds(), 0);
  EXPECT_FALSE(pieces() == before);
}

INSTANTIATE_TEST_SUITE_P(RayPickClasses, CoveredPanel, ::testing::ValuesIn(cases()), CaseName());

}  // namespace
}  // namespace corvina::puzzle_test
