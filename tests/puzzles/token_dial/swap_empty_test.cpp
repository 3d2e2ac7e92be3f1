// The token puzzle with three gaps in fixtures/token_panel.json: view 4 holds the twelve nodes
// on a 4 x 3 grid of places over a backdrop that takes picks. Piece b5 has no collider in the
// file, b3 comes with a Property marked 0 and gap b12 with an empty one. The hotspot does not
// mark the view's clue; the tests mark it where they need it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/Property.h"
#include "token_world.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

const std::string kTokens = "zoom_container/zoom4/tokens";

/// Where node k stands in the file: place k.
Vec3 place(int k) {
  static const Vec2 places[] = {{0, 0},      {-225, 100},  {-75, 100}, {75, 100}, {225, 100},
                                {-225, 0},   {-75, 0},     {75, 0},    {225, 0},  {75, -100},
                                {225, -100}, {-225, -100}, {-75, -100}};
  return {places[k].x, places[k].y, 0};
}

/// One move of a solution: the piece to move and the gap marker it slides onto.
struct Move {
  int piece;
  int gap;
};

/// A shortest solution from the file's layout: 24 moves. The last one takes the count from 8
/// placed pieces to 9.
const std::vector<Move> kSolution = {{9, 12}, {9, 11}, {7, 11}, {7, 12}, {4, 11}, {4, 12},
                                     {6, 12}, {6, 11}, {6, 10}, {8, 10}, {8, 11}, {3, 11},
                                     {2, 11}, {1, 11}, {3, 10}, {2, 10}, {1, 10}, {5, 10},
                                     {5, 11}, {4, 12}, {4, 11}, {4, 10}, {1, 10}, {8, 12}};
const std::vector<int> kSolvedPlaces = {2, 4, 8, 5, 1, 10, 9, 12, 11, 3, 6, 7};

class TokenPuzzle : public TokenDialTest {
 protected:
  TokenPuzzle() : TokenDialTest("token_panel.json", 4) {}

  std::string path(int k) { return kTokens + "/b" + std::to_string(k); }
  Node& node(int k) { return w.node(path(k)); }
  Property& record(int k) { return w.behaviour<Property>(path(k)); }
  Vec3 position(int k) { return node(k).local_position(); }
  void pick(int k) { w.tap(path(k)); }
  /// A tap on the gap marker, then the slide and its check run out (0.3 s after the tap).
  void move_to(int gap) {
    pick(gap);
    w.seconds(0.35f);
  }
  /// Plays the moves, selecting each piece only when it is not selected already.
  void play(const std::vector<Move>& moves) {
    for (const Move& m : moves) {
      if (swap_empty::mclip1.get() != &node(m.piece)) pick(m.piece);
      move_to(m.gap);
    }
  }
  std::vector<int> places() {
    std::vector<int> v;
    for (int k = 1; k <= 12; ++k) v.push_back(record(k).val);
    return v;
  }
  std::vector<int> first_places() {
    std::vector<int> v;
    for (int k = 1; k <= 12; ++k) v.push_back(k);
    return v;
  }
  bool every_node_on_its_first_place() {
    for (int k = 1; k <= 12; ++k)
      if (!near(position(k), place(k))) return false;
    return true;
  }
};

TEST_F(TokenPuzzle, StartUpNumbersThePlacesAndMarksTheNinePieces) {
  open();
  EXPECT_EQ(places(), first_places());
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(record(k).pro, k <= 9 ? 1 : 0) << "node b" << k;
  // The piece without a collider gets one as large as its sprite; the records the file gave
  // are the ones used.
  ASSERT_NE(node(5).collider(), nullptr);
  EXPECT_EQ(node(5).collider()->size, (Vec2{80, 80}));
  EXPECT_EQ(node(12).behaviours().size(), 1u);
  EXPECT_EQ(record(9).position, (Vec2{75, -100}));
  EXPECT_EQ(record(10).sort_order, 418);
}

struct FirstMoveCase {
  std::string name;
  int piece;
  int gap;
  bool next_to;
};

class FirstMoves : public TokenPuzzle, public ::testing::WithParamInterface<FirstMoveCase> {};

TEST_P(FirstMoves, AGapNextToTheSelectedPieceTakesItAndAnyOtherIsRefused) {
  const FirstMoveCase& c = GetParam();
  open();
  pick(c.piece);
  pick(c.gap);
  EXPECT_FALSE(swap_empty::move);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(c.piece)) << "the piece stays selected either way";
  EXPECT_EQ(swap_empty::temp_arr, swap_empty::main_arr[static_cast<size_t>(c.piece)]);
  if (c.next_to) {
    EXPECT_EQ(w.plays("move_btn_snd"), 1);
    EXPECT_EQ(w.plays("wrong_clk_snd"), 0);
    EXPECT_EQ(swap_empty::mclip2.get(), &node(c.gap));
    EXPECT_EQ(node(c.gap).sprite()->sorting_order, 425) << "above the piece's first order";
    w.seconds(0.22f);
    EXPECT_TRUE(near(position(c.piece), place(c.gap)));
    EXPECT_TRUE(near(position(c.gap), place(c.piece)));
    EXPECT_EQ(places(), first_places()) << "the places change with the check, 0.3 s on";
    w.seconds(0.1f);
    std::vector<int> after = first_places();
    std::swap(after[static_cast<size_t>(c.piece - 1)], after[static_cast<size_t>(c.gap - 1)]);
    EXPECT_EQ(places(), after);
    std::string text;
    for (int v : after) text += std::to_string(v) + ",";
    EXPECT_EQ(w.log_lines_with("ans...").back(), "ans..." + text);
    EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...0");
    EXPECT_EQ(swap_empty::mclip2.get(), nullptr);
    EXPECT_EQ(swap_empty::mclip1.get(), &node(c.piece));
    EXPECT_TRUE(swap_empty::move);
  } else {
    EXPECT_EQ(w.plays("wrong_clk_snd"), 1);
    EXPECT_EQ(w.platform().vibrations(), 1) << "the screen shakes";
    EXPECT_EQ(w.plays("move_btn_snd"), 0);
    EXPECT_EQ(swap_empty::mclip2.get(), nullptr);
    // Picking stays closed for 0.5 s after the refused tap.
    w.frames(26);
    pick(c.piece == 2 ? 1 : 2);
    EXPECT_EQ(swap_empty::mclip1.get(), &node(c.piece));
    w.frames(3);
    EXPECT_TRUE(swap_empty::move);
    EXPECT_TRUE(every_node_on_its_first_place());
    EXPECT_EQ(places(), first_places());
    EXPECT_TRUE(w.log_lines_with("ans...").empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstMoves,
                         ::testing::Values(FirstMoveCase{"piece1_onto_gap10", 1, 10, true},
                                           FirstMoveCase{"piece4_onto_gap10", 4, 10, true},
                                           FirstMoveCase{"piece5_onto_gap11", 5, 11, true},
                                           FirstMoveCase{"piece6_onto_gap12", 6, 12, true},
                                           FirstMoveCase{"piece7_onto_gap12", 7, 12, true},
                                           FirstMoveCase{"piece9_onto_gap12", 9, 12, true},
                                           FirstMoveCase{"piece1_not_onto_gap11", 1, 11, false},
                                           FirstMoveCase{"piece2_not_onto_gap10", 2, 10, false},
                                           FirstMoveCase{"piece3_not_onto_gap12", 3, 12, false},
                                           FirstMoveCase{"piece5_not_onto_gap12", 5, 12, false},
                                           FirstMoveCase{"piece8_not_onto_gap12", 8, 12, false}),
                         CaseName());

TEST_F(TokenPuzzle, TheNeighbourTableIsSymmetricOverTheTwelvePlaces) {
  for (int a = 1; a <= 12; ++a)
    for (int b : swap_empty::main_arr[static_cast<size_t>(a)]) {
      const std::vector<int>& back = swap_empty::main_arr[static_cast<size_t>(b)];
      EXPECT_NE(std::find(back.begin(), back.end(), a), back.end()) << a << " - " << b;
    }
}

TEST_F(TokenPuzzle, PicksOfAGapWithoutASelectionOrOfTheBackdropChangeNothing) {
  open();
  pick(10);
  w.tap_world({0, 0.5f});  // the backdrop, between the pieces
  EXPECT_EQ(swap_empty::current_target.get(), &w.node(kTokens + "/backdrop"));
  w.seconds(0.5f);
  EXPECT_EQ(swap_empty::mclip1.get(), nullptr);
  EXPECT_EQ(swap_empty::mclip2.get(), nullptr);
  EXPECT_TRUE(swap_empty::move);
  EXPECT_EQ(w.plays("clk_snd") + w.plays("move_btn_snd") + w.plays("wrong_clk_snd"), 0);
  EXPECT_TRUE(every_node_on_its_first_place());
  play({{1, 10}});
  EXPECT_EQ(record(1).val, 10) << "the puzzle is still playable";
}

TEST_F(TokenPuzzle, TheMovedPieceStaysSelectedAndMovesOnWithoutASecondSelection) {
  open();
  pick(9);
  move_to(12);
  const float width = node(9).local_scale().x;
  w.seconds(0.2f);
  EXPECT_NE(node(9).local_scale().x, width) << "it goes on pulsing";
  move_to(11);  // place 12 is next to place 11
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_EQ(w.plays("move_btn_snd"), 2);
  EXPECT_EQ(record(9).val, 11);
  EXPECT_EQ(record(11).val, 12);
  EXPECT_EQ(record(12).val, 9);
  EXPECT_TRUE(near(position(9), place(11)));
  EXPECT_TRUE(near(position(11), place(12)));
  EXPECT_TRUE(near(position(12), place(9)));
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...1") << "piece 9's target is place 11";
}

TEST_F(TokenPuzzle, PicksAreClosedWhileAMoveSlidesAndIsChecked) {
  open();
  pick(9);
  pick(12);
  pick(6);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(9));
  w.seconds(0.3f);
  EXPECT_TRUE(swap_empty::move);
  pick(6);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(6));
}

TEST_F(TokenPuzzle, SelectingAnotherPieceMovesThePulseAndLeavesTheFirstAsItWas) {
  open();
  pick(1);
  w.seconds(0.25f);
  pick(4);
  const Vec3 left_behind = node(1).local_scale();
  EXPECT_GT(left_behind.x, 1.02f) << "the first piece keeps the size its pulse reached";
  EXPECT_EQ(node(4).sprite()->sorting_order, 425);
  w.seconds(0.3f);
  EXPECT_EQ(node(1).local_scale(), left_behind);
  EXPECT_GT(node(4).local_scale().x, 1.05f);
  EXPECT_EQ(w.plays("clk_snd"), 2);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(4));
  // Picking the selected piece again starts its pulse again from its recorded size.
  pick(4);
  EXPECT_LT(node(4).local_scale().x, 1.02f);
  EXPECT_EQ(w.plays("clk_snd"), 3);
}

TEST_F(TokenPuzzle, AllNinePiecesPlacedSolveItUsingUpItem36) {
  Global::seen_arr.set(4);
  Global::inv_arr.add(36);
  Global::inv_arr.add(7);
  open();
  play(std::vector<Move>(kSolution.begin(), kSolution.end() - 1));
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...8");
  EXPECT_FALSE(Global::code_arr[4]) << "eight placed pieces never end it";
  EXPECT_TRUE(swap_empty::move);

  pick(kSolution.back().piece);
  pick(kSolution.back().gap);
  w.seconds(0.3f);
  EXPECT_EQ(places(), kSolvedPlaces);
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...9");
  EXPECT_EQ(w.log_lines_with("sucesss").size(), 1u);
  ASSERT_TRUE(Global::code_arr[4]);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  const SaveData file = w.saved();
  EXPECT_TRUE(file.code_arr[4]);
  EXPECT_EQ(file.inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_FALSE(swap_empty::move);
  pick(5);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(8)) << "a solved puzzle takes no picks";

  w.seconds(0.3f);
  EXPECT_EQ(w.plays("Dooropen_snd"), 1);
  EXPECT_FALSE(w.active("zoom_container/zoom4"));
  EXPECT_TRUE(w.active("Bg1/zoom4/object"));
  EXPECT_FALSE(w.active("Bg1/zoom4/panel"));
  EXPECT_FALSE(Global::zoom);
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST_F(TokenPuzzle, BeforeTheClueIsSeenTheSolvedArrangementOnlyLogsAndPlayGoesOn) {
  Global::inv_arr.add(36);
  open();
  play(kSolution);
  EXPECT_EQ(places(), kSolvedPlaces);
  EXPECT_EQ(w.log_lines_with("hint_false").size(), 1u);
  EXPECT_FALSE(Global::code_arr[4]);
  EXPECT_TRUE(swap_empty::move);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(8));
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 36}));

  // Left before the clue is seen, the arrangement counts only at the check that finds it again.
  move_to(12);  // piece 8 away onto place 7 ...
  Global::seen_arr.set(4);
  w.frames(2);
  EXPECT_FALSE(Global::code_arr[4]);
  move_to(12);  // ... and back onto place 12
  EXPECT_TRUE(Global::code_arr[4]);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(TokenPuzzle, TheClueReadOverTheSolvedBoardSolvesItWhenThePanelShowsAgain) {
  Global::inv_arr.add(36);
  open();
  play(kSolution);
  ASSERT_EQ(w.log_lines_with("hint_false").size(), 1u);
  w.open_inner_view(1);
  Global::seen_arr.set(4);
  w.frames(2);
  EXPECT_FALSE(Global::code_arr[4]) << "counted while the inner view hid the panel";
  w.close_inner_view();
  w.frames(1);
  EXPECT_TRUE(Global::code_arr[4]);
  EXPECT_EQ(places(), kSolvedPlaces);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_FALSE(swap_empty::move);
  w.seconds(0.3f);
  EXPECT_FALSE(w.active("zoom_container/zoom4"));
}

TEST_F(TokenPuzzle, ClosingWithAPiecePulsingPutsEveryNodeBackForTheNextOpening) {
  open();
  play({{9, 12}, {9, 11}, {7, 11}});
  pick(4);
  w.seconds(0.3f);
  close();
  EXPECT_TRUE(every_node_on_its_first_place());
  EXPECT_EQ(places(), first_places());
  for (int k = 1; k <= 12; ++k) EXPECT_TRUE(near(node(k).local_scale(), {1, 1, 0})) << k;
  EXPECT_EQ(swap_empty::mclip1.get(), nullptr);
  EXPECT_TRUE(swap_empty::move);
  EXPECT_EQ(record(4).pro, 1) << "the marks stay";
  const Vec3 scale_after_reset = node(4).local_scale();
  w.seconds(0.6f);
  EXPECT_EQ(node(4).local_scale(), scale_after_reset) << "the pulse is stopped";

  open();
  EXPECT_TRUE(every_node_on_its_first_place());
  play({{9, 12}});
  EXPECT_EQ(record(9).val, 12);
}

TEST_F(TokenPuzzle, ClosingWhileAPieceSlidesLeavesItOnItsFirstPlace) {
  open();
  pick(9);
  pick(12);
  w.frames(2);
  w.tap("zoom_container/zoom_close");
  w.seconds(0.5f);
  EXPECT_TRUE(every_node_on_its_first_place()) << "the slide stops with the reset";
  EXPECT_EQ(places(), first_places());
  EXPECT_TRUE(w.log_lines_with("ans...").empty()) << "the late check has nothing to do";
  EXPECT_TRUE(swap_empty::move);

  open();
  play({{9, 12}});
  EXPECT_TRUE(near(position(9), place(12)));
  EXPECT_EQ(record(9).val, 12);
}

TEST_F(TokenPuzzle, ClosingDuringARefusalPauseOpensPickingForTheNextOpening) {
  open();
  pick(1);
  pick(11);
  close();
  open();
  pick(5);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(5));
}

// The refusal's 0.5 s pause is still pending when the panel closes; in the next opening it must
// not reopen picks in the middle of a move, where a second gap tap would start a second glide
// from a place the first one has not yet counted.
TEST_F(TokenPuzzle, APauseFromBeforeAFastCloseDoesNotOpenPicksInTheNextOpeningsMove) {
  open();
  pick(1);
  pick(11);  // place 1 is not next to place 11: refused, picks closed for 0.5 s
  close();
  open();
  pick(1);
  const int glides = w.plays("move_btn_snd");
  pick(10);  // onto place 10; checked 0.3 s later, past the end of the old pause
  ASSERT_EQ(w.plays("move_btn_snd"), glides + 1);
  // The glide has ended; the old pause is over; the check is still to come.
  w.seconds(0.22f);
  ASSERT_TRUE(w.log_lines_with("ans...").empty());
  EXPECT_FALSE(swap_empty::move);
  pick(10);  // the gap marker again, now on place 1
  EXPECT_EQ(w.plays("move_btn_snd"), glides + 1) << "a second glide started";
  w.seconds(0.6f);
  // Every node shows where it is counted.
  for (int k = 1; k <= 12; ++k)
    EXPECT_TRUE(near(position(k), place(record(k).val)))
        << "node b" << k << " counted on place " << record(k).val;
  EXPECT_EQ(record(1).val, 10);
  EXPECT_EQ(record(10).val, 1);
  EXPECT_TRUE(swap_empty::move);
}

TEST_F(TokenPuzzle, AnInnerViewOverTheHalfPlayedPanelKeepsEveryNodeWhereItWas) {
  open();
  play({{9, 12}, {9, 11}});
  pick(7);
  w.open_inner_view(1);
  w.frames(2);
  EXPECT_FALSE(w.active(kTokens));
  w.close_inner_view();
  ASSERT_TRUE(w.active(kTokens));
  EXPECT_TRUE(near(position(9), place(11)));
  EXPECT_TRUE(near(position(12), place(9)));
  EXPECT_EQ(record(9).val, 11);
  EXPECT_EQ(swap_empty::mclip1.get(), &node(7));
  move_to(11);  // piece 7 onto place 12
  EXPECT_EQ(record(7).val, 12);
}

TEST_F(TokenPuzzle, ARelaunchKeepsTheSolutionButNoPlay) {
  open();
  play({{9, 12}, {9, 11}});
  relaunch();
  open();
  EXPECT_TRUE(every_node_on_its_first_place());
  EXPECT_EQ(places(), first_places());
  EXPECT_EQ(swap_empty::mclip1.get(), nullptr);

  Global::seen_arr.set(4);
  play(kSolution);
  w.seconds(0.3f);
  ASSERT_TRUE(Global::code_arr[4]);
  relaunch();
  EXPECT_TRUE(Global::code_arr[4]);
  EXPECT_TRUE(w.active("Bg1/zoom4/object"));
  w.tap("Bg1/zoom4");
  EXPECT_FALSE(w.active("zoom_container/zoom4")) << "a solved view never opens again";
}

}  // namespace
}  // namespace corvina::puzzle_test
