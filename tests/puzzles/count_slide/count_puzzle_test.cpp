// The sum grid in fixtures/count_slide.json, view 4: tiles b1 ... b9 on a 3 x 3 grid, row by row
// from the top left, 110 apart, with the middle row and column at 0. Their numbers:
//
//     7 2 9        middle row    1 + 3 + 6 = 10
//     1 3 6        middle column 2 + 3 + 5 = 10
//     8 5 4
//
// Exchanging the centre (b5, 3) with the bottom right corner (b9, 4) makes both sums 11.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/global.h"
#include "count_slide_panel.h"
#include "engine/scene.h"
#include "engine/text_concat.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/count_puzzle.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

constexpr int kTiles = 9;

class CountGrid : public CountSlidePanel {
 protected:
  CountGrid() : CountSlidePanel(4, "grid") {}

  /// Two picks, then the exchange and its check run out.
  void exchange(int a, int b) {
    pick(a);
    pick(b);
    w.seconds(0.35f);
  }
  /// Clue seen and item 2 held, as a player who may solve the grid.
  void ready_to_solve() {
    Global::seen_arr.set(4);
    Global::inv_arr.add(2);
    Global::inv_arr.add(7);
  }
  std::vector<int> values() { return CountSlidePanel::values(kTiles); }
  /// Every tile on the spot it started on.
  ::testing::AssertionResult all_on_their_spots() {
    for (int i = 1; i <= kTiles; ++i) {
      const Vec2 own = record(i).position;
      if (!near(position(i), {own.x, own.y, 0}))
        return ::testing::AssertionFailure() << "b" << i << " is off its spot";
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(CountGrid, StartUpNumbersTheTilesAndKeepsTheirNumbersAndColliders) {
  open();
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(record(1).pro, 7);
  EXPECT_EQ(record(9).pro, 4);
  for (int i = 1; i <= kTiles; ++i) {
    ASSERT_NE(node(i).collider(), nullptr);
    EXPECT_EQ(node(i).collider()->size, (Vec2{100, 100}));
  }
  EXPECT_TRUE(w.log_lines_with("Warning").empty());
}

struct SumCase {
  std::string name;
  std::vector<std::pair<int, int>> exchanges;
  /// The sums logged after each exchange.
  std::vector<std::string> logged;
  bool solved;
};

class Sums : public CountGrid, public ::testing::WithParamInterface<SumCase> {};

TEST_P(Sums, AreTakenWhereTheTilesStand) {
  const SumCase& c = GetParam();
  ready_to_solve();
  open();
  for (const auto& [a, b] : c.exchanges) exchange(a, b);
  EXPECT_EQ(counts(), c.logged);
  EXPECT_EQ(Global::code_arr[4], c.solved);
  EXPECT_EQ(w.log_lines_with("sucesss").size(), c.solved ? 1u : 0u);
  EXPECT_EQ(count_puzzle::move, !c.solved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Sums,
    ::testing::Values(
        SumCase{"two_corners_leave_both_sums", {{1, 9}}, {"cnt...10...10"}, false},
        SumCase{
            "an_exchange_inside_the_middle_row_keeps_its_sum", {{4, 6}}, {"cnt...10...10"}, false},
        SumCase{"row_1_4_6_and_column_2_4_5_solve_it", {{5, 9}}, {"cnt...11...11"}, true},
        // b2 and b5 change places, then b9 takes the centre from b2: the column reads 3, 4, 5;
        // then b2 takes the top of the column from b5.
        SumCase{"column_3_4_5_sums_12_and_does_not_solve_it",
                {{2, 5}, {2, 9}, {5, 2}},
                {"cnt...9...10", "cnt...11...12", "cnt...11...11"},
                true}),
    CaseName());

TEST_F(CountGrid, AFirstPickSelectsAndPulsesTheTileAboveTheOthers) {
  open();
  pick(2);
  EXPECT_EQ(count_puzzle::mclip1.get(), &node(2));
  EXPECT_EQ(count_puzzle::current_target.get(), nullptr);
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_EQ(node(2).sprite()->sorting_order, 425);
  EXPECT_TRUE(count_puzzle::move);
  // Up to 115 % in 0.5 s, back in 0.5 s, and again without end.
  std::vector<float> widths;
  for (int frame = 0; frame < 150; ++frame) {
    w.frames(1);
    widths.push_back(node(2).local_scale().x);
  }
  EXPECT_NEAR(*std::max_element(widths.begin(), widths.begin() + 60), 1.15f, 1e-3);
  EXPECT_NEAR(*std::min_element(widths.begin() + 30, widths.begin() + 90), 1, 1e-3);
  EXPECT_NEAR(*std::max_element(widths.begin() + 90, widths.end()), 1.15f, 1e-3);

  pick(2);
  EXPECT_EQ(count_puzzle::mclip2.get(), nullptr) << "a second pick on the same tile does nothing";
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_TRUE(count_puzzle::move);
}

TEST_F(CountGrid, ASecondPickExchangesAnyTwoTilesAndPicksWaitForTheCheck) {
  open();
  pick(1);
  w.seconds(0.3f);
  pick(9);
  EXPECT_EQ(w.plays("move_btn_snd"), 1);
  EXPECT_FALSE(count_puzzle::move);
  EXPECT_EQ(node(1).local_scale(), (Vec3{1, 1, 0})) << "the pulse ends on the recorded scale";
  EXPECT_EQ(node(9).sprite()->sorting_order, 425);
  EXPECT_EQ(count_puzzle::temp_pos1, (Vec2{-110, 110}));
  EXPECT_EQ(count_puzzle::temp_pos2, (Vec2{110, -110}));
  pick(5);
  EXPECT_EQ(count_puzzle::mclip1.get(), &node(1)) << "a pick during the exchange is not taken";
  w.seconds(0.15f);
  // The move has ended on the very spots, which the sums compare exactly.
  EXPECT_EQ(position(1), (Vec3{110, -110, 0}));
  EXPECT_EQ(position(9), (Vec3{-110, 110, 0}));
  EXPECT_TRUE(counts().empty());
  w.seconds(0.1f);
  EXPECT_EQ(counts(), (std::vector<std::string>{"cnt...10...10"}));
  EXPECT_EQ(values(), (std::vector<int>{9, 2, 3, 4, 5, 6, 7, 8, 1}));
  EXPECT_EQ(count_puzzle::mclip1.get(), nullptr);
  EXPECT_EQ(count_puzzle::mclip2.get(), nullptr);
  EXPECT_TRUE(count_puzzle::move);
}

TEST_F(CountGrid, APickOffTheTilesIsLoggedAndChangesNothing) {
  open();
  w.tap_world({0, -1.8f});  // the backdrop, below the grid
  EXPECT_EQ(w.log_lines_with("hitttt").size(), 1u);
  EXPECT_EQ(count_puzzle::mclip1.get(), nullptr);
  EXPECT_EQ(w.plays("clk_snd"), 0);
  pick(3);
  w.tap_world({0, -1.8f});
  EXPECT_EQ(count_puzzle::mclip1.get(), &node(3)) << "the selection stays";
  EXPECT_EQ(count_puzzle::mclip2.get(), nullptr);
  EXPECT_TRUE(count_puzzle::move);
  EXPECT_EQ(w.log_lines_with("hitttt").size(), 3u);
}

TEST_F(CountGrid, BeforeTheClueIsSeenBothSumsOf11OnlyLogAndPlayGoesOn) {
  Global::inv_arr.add(2);
  open();
  exchange(5, 9);
  EXPECT_EQ(w.log_lines_with("hint_false").size(), 1u);
  EXPECT_TRUE(w.log_lines_with("sucesss").empty());
  EXPECT_FALSE(Global::code_arr[4]);
  EXPECT_TRUE(count_puzzle::move);
  EXPECT_TRUE(Global::mouse_enabled);
  w.seconds(0.5f);
  EXPECT_TRUE(w.active(view()));
  EXPECT_EQ(position(5), (Vec3{110, -110, 0})) << "the tiles stay as they are";
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 2}));

  // Left before the clue is seen, the grid counts only at the check that finds it again.
  exchange(5, 9);
  Global::seen_arr.set(4);
  w.frames(2);
  EXPECT_FALSE(Global::code_arr[4]);
  exchange(9, 5);
  EXPECT_EQ(counts(),
            (std::vector<std::string>{"cnt...11...11", "cnt...10...10", "cnt...11...11"}));
  EXPECT_TRUE(Global::code_arr[4]);
}

TEST_F(CountGrid, SuccessSavesUsesUpItem2AndClosesTheView03sLater) {
  ready_to_solve();
  open();
  pick(5);
  pick(9);  // the pick is taken in the frame of the press, one frame ago
  w.frames(16);
  EXPECT_FALSE(Global::code_arr[4]);
  w.frames(1);  // the check runs 0.3 s after the pick
  ASSERT_TRUE(Global::code_arr[4]);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  const SaveData file = w.saved();
  EXPECT_TRUE(file.code_arr[4]);
  EXPECT_EQ(file.inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_FALSE(count_puzzle::move);
  pick(1);
  EXPECT_EQ(count_puzzle::mclip1.get(), nullptr) << "a solved grid takes no picks";
  w.frames(15);
  EXPECT_TRUE(w.active(view()));
  EXPECT_EQ(w.plays("Dooropen_snd"), 0);
  w.frames(1);  // 0.3 s after the check
  EXPECT_TRUE(closed_as_solved());
}

TEST_F(CountGrid, ClosingWhileATilePulsesPutsEveryTileBack) {
  open();
  exchange(2, 5);
  pick(4);
  w.seconds(0.3f);
  close();
  EXPECT_TRUE(all_on_their_spots());
  EXPECT_TRUE(near(node(4).local_scale(), {1, 1, 0}));
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(count_puzzle::mclip1.get(), nullptr);
  EXPECT_TRUE(count_puzzle::move);
  const Vec3 after_reset = node(4).local_scale();
  w.seconds(0.6f);
  EXPECT_EQ(node(4).local_scale(), after_reset) << "the pulse is stopped";
  EXPECT_EQ(node(5).sprite()->sorting_order, 425) << "raised drawing orders stay raised";

  open();
  EXPECT_TRUE(all_on_their_spots());
  exchange(5, 9);
  EXPECT_EQ(counts().back(), "cnt...11...11") << "sums from the scene's layout again";
}

struct CloseCase {
  std::string name;
  /// Seconds from the second pick to the press on the close button.
  float close_after;
};

class ClosingDuringAnExchange : public CountGrid,
                                public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingDuringAnExchange, LeavesEveryTileOnItsSpotAndPickable) {
  ready_to_solve();
  open();
  pick(5);
  pick(9);
  w.seconds(GetParam().close_after);
  w.tap("zoom_container/zoom_close");
  w.seconds(0.5f);
  EXPECT_TRUE(counts().empty()) << "the check finds nothing to do";
  EXPECT_FALSE(Global::code_arr[4]);
  EXPECT_TRUE(all_on_their_spots());
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(count_puzzle::move);
  open();
  EXPECT_TRUE(all_on_their_spots());
  exchange(5, 9);
  EXPECT_TRUE(Global::code_arr[4]);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingDuringAnExchange,
                         ::testing::Values(
                             // The reset stops the move, which would otherwise carry the two
                             // tiles on to each other's spots after the reset.
                             CloseCase{"while_the_tiles_move", 0.05f},
                             CloseCase{"after_the_move_before_the_check", 0.22f}),
                         CaseName());

TEST_F(CountGrid, AnInnerViewOverTheGridKeepsEveryTileWhereItWas) {
  open();
  exchange(2, 5);
  pick(7);
  w.open_inner_view(1);
  w.frames(2);
  EXPECT_FALSE(w.active(view()));
  w.close_inner_view();
  ASSERT_TRUE(w.active(view()));
  EXPECT_EQ(position(2), (Vec3{0, 0, 0}));
  EXPECT_EQ(position(5), (Vec3{0, 110, 0}));
  EXPECT_EQ(values(), (std::vector<int>{1, 5, 3, 4, 2, 6, 7, 8, 9}));
  EXPECT_EQ(count_puzzle::mclip1.get(), &node(7));
}

TEST_F(CountGrid, ARelaunchStartsUnsolvedFromTheScenesLayoutAndKeepsASolution) {
  open();
  exchange(2, 5);
  launch();
  open();
  EXPECT_TRUE(all_on_their_spots());
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  ready_to_solve();
  exchange(5, 9);
  w.seconds(0.3f);
  EXPECT_TRUE(stays_solved_after_relaunch());
}

// A tile that the scene gives no record has no number: it gets a record and a collider, counts
// 0, and the start-up says so.
TEST(CountGridStartUp, ATileWithoutARecordIsGivenOneAndReported) {
  HeadlessPlatform platform{PlatformKind::desktop, std::filesystem::temp_directory_path(), 1};
  Scene scene{platform};
  Node& root = scene.create_node("root", nullptr);
  Node& grid = scene.create_node("grid", &root);
  for (int i = 1; i <= kTiles; ++i) {
    Node& tile = scene.create_node(concat("b", std::to_string(i)), &grid);
    tile.add_sprite().size = {40, 40};
    if (i == 3) continue;
    tile.add_collider().size = {30, 30};
    tile.add_behaviour<Property>().pro = i;
  }
  grid.add_behaviour<count_puzzle>();
  scene.begin();
  Node& bare = *grid.find_numbered("b", 3);
  ASSERT_NE(bare.behaviour<Property>(), nullptr);
  EXPECT_EQ(bare.behaviour<Property>()->pro, 0);
  EXPECT_EQ(bare.behaviour<Property>()->val, 3);
  ASSERT_NE(bare.collider(), nullptr);
  EXPECT_EQ(bare.collider()->size, (Vec2{40, 40}));
  EXPECT_EQ(grid.find_numbered("b", 4)->collider()->size, (Vec2{30, 30}));
  const std::vector<std::string> warnings = [&] {
    std::vector<std::string> out;
    for (const std::string& line : platform.log_lines())
      if (line.rfind("Warning: ", 0) == 0) out.push_back(line);
    return out;
  }();
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Warning: count_puzzle tile 'root/grid/b3' has no Property with its "
                          "number 'pro'; it counts 0"}));
  count_puzzle::reset_class_state();
}

}  // namespace
}  // namespace corvina::puzzle_test
