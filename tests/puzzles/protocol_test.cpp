// The puzzle panel protocol on a small ray-pick puzzle (exchange_puzzle.h) in
// fixtures/exchange_panel.json: view 3 holds three pieces, a backdrop that takes picks, and the
// puzzle's settings (clue gate on, clue 9 and item 15 as rewards). Exchanging pieces 1 and 2
// and then the pieces on places 1 and 3 solves it.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/global.h"
#include "engine/node.h"
#include "exchange_puzzle.h"
#include "platform/headless/headless_platform.h"
#include "puzzle_world.h"
#include "puzzles/Property.h"
#include "puzzles/panel_steps.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

const std::string kPuzzle = "zoom_container/zoom3/puzzle";

class PanelProtocol : public ::testing::Test {
 protected:
  PuzzleWorld w;
  void SetUp() override { w.launch("exchange_panel.json"); }

  void open() { w.open_view(3); }
  std::string piece(int i) { return kPuzzle + "/b" + std::to_string(i); }
  Property& record(int i) { return w.behaviour<Property>(piece(i)); }
  Vec3 position(int i) { return w.node(piece(i)).local_position(); }
  void pick(int i) { w.tap(piece(i)); }
  /// Two picks, then the exchange and its check run out (0.3 s after the second pick).
  void exchange(int a, int b) {
    pick(a);
    pick(b);
    w.seconds(0.35f);
  }
  /// The arrangement that solves the puzzle: pieces 1 to 3 on places 2, 3 and 1.
  void solve_arrangement() {
    exchange(1, 2);
    exchange(2, 3);  // piece 2 now stands on place 1, where piece 1 stood
  }
  void close() { w.close_view(); }
  std::vector<int> values() { return {record(1).val, record(2).val, record(3).val}; }
};

TEST_F(PanelProtocol, StartUpGivesEveryPieceARecordAndAColliderAndNumbersThem) {
  open();
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
  // The scene's record keeps its marks; what it records comes from the node.
  EXPECT_EQ(record(1).pro, 7);
  EXPECT_EQ(record(1).sort_order, 420);
  EXPECT_EQ(record(2).scale, (Vec2{1.2f, 0.8f}));
  EXPECT_EQ(record(3).position, (Vec2{150, 0}));
  // The piece without a collider gets one as large as its sprite.
  ASSERT_NE(w.node(piece(3)).collider(), nullptr);
  EXPECT_EQ(w.node(piece(3)).collider()->size, (Vec2{100, 100}));
}

TEST_F(PanelProtocol, APickOnANodeWithoutARecordChangesNothing) {
  open();
  w.tap_world({0, -1.5f});  // the backdrop, below the pieces
  EXPECT_EQ(ExchangePuzzle::current_target.get(), &w.node(kPuzzle + "/backdrop"));
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), nullptr);
  EXPECT_TRUE(ExchangePuzzle::move);
  EXPECT_EQ(w.plays("clk_snd"), 0);
  pick(1);
  w.tap_world({0, -1.5f});
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), &w.node(piece(1))) << "the selection stays";
  EXPECT_TRUE(ExchangePuzzle::move);
}

TEST_F(PanelProtocol, PicksNeedAnOpenViewAndAnOpenGateButNotTheInputGate) {
  open();
  Global::mouse_enabled = false;
  pick(1);
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), &w.node(piece(1)));
  Global::mouse_enabled = true;
  ExchangePuzzle::move = false;
  pick(2);
  EXPECT_EQ(ExchangePuzzle::mclip2.get(), nullptr);
  ExchangePuzzle::move = true;
  Global::zoom = false;
  pick(2);
  EXPECT_EQ(ExchangePuzzle::mclip2.get(), nullptr);
  EXPECT_NEAR(position(2).x, 0, 1e-3);
}

TEST_F(PanelProtocol, ASecondPickOnTheSelectedPieceChangesNothing) {
  open();
  pick(1);
  pick(1);
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), &w.node(piece(1)));
  EXPECT_EQ(ExchangePuzzle::mclip2.get(), nullptr);
  EXPECT_TRUE(ExchangePuzzle::move);
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_EQ(w.plays("move_btn_snd"), 0);
}

TEST_F(PanelProtocol, TheSelectedPiecePulsesAboveItsNeighbours) {
  open();
  pick(2);
  EXPECT_EQ(w.node(piece(2)).sprite()->sorting_order, 426);
  // Up to 115 % in 0.5 s, back in 0.5 s, and again without end.
  std::vector<float> widths;
  for (int frame = 0; frame < 150; ++frame) {
    w.frames(1);
    widths.push_back(w.node(piece(2)).local_scale().x);
  }
  EXPECT_NEAR(*std::max_element(widths.begin(), widths.begin() + 60), 1.2f * 1.15f, 1e-3);
  EXPECT_NEAR(*std::min_element(widths.begin() + 30, widths.begin() + 90), 1.2f, 1e-3);
  EXPECT_NEAR(*std::max_element(widths.begin() + 90, widths.end()), 1.2f * 1.15f, 1e-3);
  EXPECT_NEAR(w.node(piece(2)).local_scale().y / widths.back(), 0.8f / 1.2f, 1e-3);
}

TEST_F(PanelProtocol, AnExchangeClosesPickingUntilItsCheck) {
  open();
  pick(1);
  pick(2);
  EXPECT_FALSE(ExchangePuzzle::move);
  pick(3);
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), &w.node(piece(1))) << "a third pick is not taken";
  w.seconds(0.3f);
  EXPECT_TRUE(ExchangePuzzle::move);
  EXPECT_EQ(values(), (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(near(position(1), {0, 0, 0}));
  EXPECT_TRUE(near(position(2), {-150, 0, 0}));
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...1");
}

TEST_F(PanelProtocol, BeforeTheClueIsSeenTheSolvedArrangementOnlyLogsAndPlayGoesOn) {
  open();
  solve_arrangement();
  EXPECT_EQ(w.log_lines_with("hint_false").size(), 1u);
  EXPECT_TRUE(w.log_lines_with("sucesss").empty());
  EXPECT_FALSE(Global::code_arr[3]);
  EXPECT_TRUE(ExchangePuzzle::move);
  EXPECT_TRUE(Global::mouse_enabled);
  w.seconds(0.5f);
  EXPECT_TRUE(w.active("zoom_container/zoom3"));
  EXPECT_EQ(values(), (std::vector<int>{2, 3, 1})) << "the pieces stay as they are";

  // Left before the clue is seen, the arrangement counts only at the check that finds it again.
  exchange(1, 2);
  Global::seen_arr.set(3);
  w.seconds(0.5f);
  EXPECT_FALSE(Global::code_arr[3]);
  exchange(1, 2);
  EXPECT_TRUE(Global::code_arr[3]);
  EXPECT_EQ(w.log_lines_with("sucesss").size(), 1u);
}

TEST_F(PanelProtocol, TheClueSeenWhileTheRefusedArrangementStandsSolvesItThen) {
  open();
  solve_arrangement();
  ASSERT_EQ(w.log_lines_with("hint_false").size(), 1u);
  Global::seen_arr.set(3);
  w.frames(1);
  EXPECT_TRUE(Global::code_arr[3]);
  EXPECT_FALSE(ExchangePuzzle::move) << "no more picks after success";
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_TRUE(w.saved().code_arr[3]);
  w.seconds(0.3f);
  EXPECT_FALSE(w.active("zoom_container/zoom3"));
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST_F(PanelProtocol, SuccessStoresAndSavesTheSolutionThenClosesTheView03sLater) {
  Global::seen_arr.set(3);
  Global::inv_arr.add(15);
  open();
  exchange(1, 2);
  pick(2);
  pick(3);  // the pick is taken in the frame of the press, one frame ago
  w.frames(16);
  EXPECT_FALSE(Global::code_arr[3]);
  w.frames(1);  // the check runs 0.3 s after the pick
  ASSERT_TRUE(Global::code_arr[3]);
  EXPECT_TRUE(w.saved().code_arr[3]) << "saved before the view closes";
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_FALSE(ExchangePuzzle::move);
  EXPECT_TRUE(w.active("zoom_container/zoom3"));
  EXPECT_EQ(w.plays("Dooropen_snd"), 0);
  pick(1);
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), nullptr) << "a solved puzzle takes no picks";

  w.frames(15);
  EXPECT_TRUE(w.active("zoom_container/zoom3"));
  w.frames(1);  // 0.3 s after the check
  EXPECT_EQ(w.plays("Dooropen_snd"), 1);
  EXPECT_FALSE(w.active("zoom_container/zoom3"));
  EXPECT_FALSE(w.active("zoom_container/bg"));
  EXPECT_TRUE(w.active("Bg1"));
  EXPECT_TRUE(w.active("Bg1/zoom3/object"));
  EXPECT_FALSE(w.active("Bg1/zoom3/panel"));
  EXPECT_FALSE(w.node("Bg1/zoom3").collider()->enabled);
  // The controller's Zoom_Touch switches its own lists.
  EXPECT_TRUE(w.active("solved_marks/shown_on_solve"));
  EXPECT_FALSE(w.active("solved_marks/hidden_on_solve"));
  EXPECT_FALSE(Global::zoom);
  EXPECT_TRUE(Global::mouse_enabled);
}

struct RewardCase {
  std::string name;
  bool item_in_inventory;
  std::vector<int32_t> inventory_after;
};

class SolveRewards : public PanelProtocol, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(SolveRewards, TheItemLeavesIfHeldAndTheClueIsSavedWithTheSolution) {
  const RewardCase& c = GetParam();
  Global::seen_arr.set(3);
  if (c.item_in_inventory) Global::inv_arr.add(15);
  Global::inv_arr.add(7);
  open();
  solve_arrangement();
  EXPECT_TRUE(Global::seen_arr[9]);
  EXPECT_EQ(Global::inv_arr.items(), c.inventory_after);
  const SaveData file = w.saved();
  EXPECT_TRUE(file.code_arr[3]);
  EXPECT_TRUE(file.seen_arr[9]) << "a quit right after the solve keeps the reward clue";
  w.seconds(0.3f);
  EXPECT_FALSE(w.active("zoom_container/zoom3")) << "the view closes either way";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRewards,
    ::testing::Values(RewardCase{"item_held_is_removed", true, {0, 0, 0, 0, 7}},
                      RewardCase{"item_missing_removes_nothing", false, {0, 0, 0, 0, 7}}),
    CaseName());

TEST_F(PanelProtocol, ClosingWhileAPiecePulsesPutsEverythingBackForTheNextOpening) {
  open();
  exchange(1, 2);
  pick(3);
  w.seconds(0.3f);
  close();
  EXPECT_TRUE(near(position(1), {-150, 0, 0}));
  EXPECT_TRUE(near(position(2), {0, 0, 0}));
  // The recorded scale comes back with depth scale 0.
  EXPECT_TRUE(near(w.node(piece(3)).local_scale(), {1, 1, 0}));
  EXPECT_TRUE(near(w.node(piece(2)).local_scale(), {1.2f, 0.8f, 0}));
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), nullptr);
  EXPECT_TRUE(ExchangePuzzle::move);
  const Vec3 scale_after_reset = w.node(piece(3)).local_scale();
  w.seconds(0.6f);
  EXPECT_EQ(w.node(piece(3)).local_scale(), scale_after_reset) << "the pulse is stopped";

  open();
  EXPECT_TRUE(near(position(1), {-150, 0, 0}));
  exchange(1, 3);
  EXPECT_EQ(values(), (std::vector<int>{3, 2, 1}));
}

TEST_F(PanelProtocol, ClosingDuringAnExchangeStopsItOnThePlacesTheResetGave) {
  open();
  pick(1);
  pick(2);
  w.frames(3);  // both pieces are on their way
  ASSERT_FALSE(near(position(1), {-150, 0, 0}));
  close();
  EXPECT_TRUE(near(position(1), {-150, 0, 0}));
  EXPECT_TRUE(near(position(2), {0, 0, 0}));
  open();
  EXPECT_TRUE(near(position(1), {-150, 0, 0}));
  EXPECT_TRUE(near(position(2), {0, 0, 0}));
}

TEST_F(PanelProtocol, ClosingBetweenAnExchangeAndItsCheckLeavesTheCheckNothingToDo) {
  open();
  pick(1);
  pick(2);
  w.seconds(0.25f);  // the move has ended, the check is due at 0.3 s
  w.tap("zoom_container/zoom_close");
  w.seconds(0.3f);
  EXPECT_TRUE(w.log_lines_with("cnt...").empty());
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ExchangePuzzle::move);
  open();
  EXPECT_TRUE(near(position(1), {-150, 0, 0}));
  pick(2);
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), &w.node(piece(2)));
}

TEST_F(PanelProtocol, AnInnerViewOverAHalfSolvedPanelKeepsEveryPieceWhereItWas) {
  open();
  exchange(1, 2);
  pick(3);
  w.open_inner_view(1);
  w.frames(2);
  EXPECT_FALSE(w.active(kPuzzle));
  w.close_inner_view();
  ASSERT_TRUE(w.active(kPuzzle));
  EXPECT_TRUE(near(position(1), {0, 0, 0}));
  EXPECT_TRUE(near(position(2), {-150, 0, 0}));
  EXPECT_EQ(values(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(ExchangePuzzle::mclip1.get(), &w.node(piece(3)));
}

TEST_F(PanelProtocol, ARelaunchKeepsTheSolutionButNoPlay) {
  open();
  exchange(1, 2);
  w.launch("exchange_panel.json");
  open();
  EXPECT_TRUE(near(position(1), {-150, 0, 0}));
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));

  Global::seen_arr.set(3);
  solve_arrangement();
  w.seconds(0.3f);
  w.launch("exchange_panel.json");
  EXPECT_TRUE(w.active("Bg1/zoom3/object"));
  w.tap("Bg1/zoom3");
  EXPECT_FALSE(w.active("zoom_container/zoom3")) << "a solved view never opens again";
}

TEST_F(PanelProtocol, WithoutTheControllersZoomTouchTheSolvedViewIsLoggedAndInputOpens) {
  Global::find(w.scene().root())->Zoom_Touch = {};
  Global::seen_arr.set(3);
  open();
  solve_arrangement();
  w.seconds(0.3f);
  const std::vector<std::string> warnings = w.log_lines_with("Warning: ");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings.front().find("has no 'Zoom_Touch' to close view 3"), std::string::npos);
  EXPECT_TRUE(Global::mouse_enabled);
}

}  // namespace
}  // namespace corvina::puzzle_test
