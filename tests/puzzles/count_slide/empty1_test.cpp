// The sliding puzzle in fixtures/count_slide.json, view 5: pieces b1 ... b6 (b6 is the gap) on
// six places. Place k is where b<k> starts; the neighbour table joins 1-2, 1-3, 1-6, 2-3, 3-4,
// 3-5, 3-6, 4-5 and 5-6. Tapping pieces 1, 2, 3, 1, 5, 4, 1, 5, 2, 3, 5 is the shortest solve.

#include <gtest/gtest.h>

#include "core/global.h"
#include "count_slide_panel.h"
#include "platform/headless/headless_platform.h"
#include "puzzles/empty1.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

constexpr int kPieces = 6;
const std::vector<int> kSolvingTaps = {1, 2, 3, 1, 5, 4, 1, 5, 2, 3, 5};

class Slide : public CountSlidePanel {
 protected:
  Slide() : CountSlidePanel(5, "slide") {}

  /// One tap, then its slide and check (or its refusal's pause) run out.
  void slide(int i) {
    pick(i);
    w.seconds(0.55f);
  }
  void slide_all(const std::vector<int>& taps) {
    for (int i : taps) slide(i);
  }
  void ready_to_solve() {
    Global::seen_arr.set(5);
    Global::inv_arr.add(4);
    Global::inv_arr.add(9);
  }
  std::vector<int> values() { return CountSlidePanel::values(kPieces); }
  /// The local spot of place k, where piece k started.
  Vec3 place(int k) {
    const Vec2 p = record(k).position;
    return {p.x, p.y, 0};
  }
  /// The logged places of the pieces, each line made of six values and commas.
  std::vector<std::string> places_logged() {
    std::vector<std::string> out;
    for (const std::string& line : w.platform().log_lines())
      if (!line.empty() && line.back() == ',') out.push_back(line);
    return out;
  }
};

TEST_F(Slide, StartUpGivesEveryPieceAFreshRecordAndColliderAndTakesTheGap) {
  open();
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  for (int i = 1; i <= kPieces; ++i) {
    ASSERT_NE(node(i).collider(), nullptr);
    EXPECT_EQ(node(i).collider()->size, (Vec2{100, 100}))
        << "b" << i << "'s collider fits its sprite";
  }
  EXPECT_EQ(empty1::mclip2.get(), &node(6));
  EXPECT_EQ(record(2).scale, (Vec2{1.2f, 0.8f}));
}

struct FirstTapCase {
  std::string name;
  int piece;
  bool slides;
  std::string logged;
  std::string count;
};

class FirstTap : public Slide, public ::testing::WithParamInterface<FirstTapCase> {};

TEST_P(FirstTap, MovesOnlyAPieceNextToTheGap) {
  const FirstTapCase& c = GetParam();
  open();
  pick(c.piece);
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_FALSE(empty1::move);
  EXPECT_EQ(w.plays("move_btn_snd"), c.slides ? 1 : 0);
  EXPECT_EQ(w.plays("wrong_clk_snd"), c.slides ? 0 : 1);
  EXPECT_EQ(w.platform().vibrations(), c.slides ? 0 : 1);
  w.seconds(0.55f);
  if (c.slides) {
    EXPECT_EQ(position(c.piece), place(6));
    EXPECT_EQ(position(6), place(c.piece));
    EXPECT_EQ(places_logged(), (std::vector<std::string>{c.logged}));
    EXPECT_EQ(counts(), (std::vector<std::string>{c.count}));
  } else {
    EXPECT_EQ(position(c.piece), place(c.piece));
    EXPECT_EQ(position(6), place(6));
    EXPECT_TRUE(counts().empty());
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
  EXPECT_EQ(empty1::mclip1.get(), nullptr);
  EXPECT_EQ(empty1::mclip2.get(), &node(6)) << "the gap piece stays";
  EXPECT_TRUE(empty1::move);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstTap,
    ::testing::Values(FirstTapCase{"piece_1_slides", 1, true, "6,2,3,4,5,1,", "cnt...0"},
                      // The gap then stands on place 3, its target.
                      FirstTapCase{"piece_3_slides", 3, true, "1,2,6,4,5,3,", "cnt...1"},
                      FirstTapCase{"piece_5_slides", 5, true, "1,2,3,4,6,5,", "cnt...0"},
                      FirstTapCase{"piece_2_is_refused", 2, false, "", ""},
                      FirstTapCase{"piece_4_is_refused", 4, false, "", ""},
                      // No place lists itself among its neighbours.
                      FirstTapCase{"the_gap_itself_is_refused", 6, false, "", ""}),
    CaseName());

TEST_F(Slide, ATapPulsesThePieceOnceAboveTheOthers) {
  open();
  pick(2);
  EXPECT_EQ(node(2).sprite()->sorting_order, 426);
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    w.frames(1);
    widest = std::max(widest, node(2).local_scale().x);
  }
  EXPECT_NEAR(widest, 1.2f * 1.15f, 1e-3) << "up to 115 % in 0.1 s";
  EXPECT_NEAR(node(2).local_scale().x, 1.2f, 1e-3) << "and back in 0.1 s, once";
  EXPECT_NEAR(node(2).local_scale().y, 0.8f, 1e-3);
}

TEST_F(Slide, ARefusedTapShakesTheScreenAndTapsWaitHalfASecond) {
  open();
  const Vec3 canvas = w.scene().root().local_position();
  pick(4);
  w.frames(3);
  EXPECT_NE(w.scene().root().local_position(), canvas) << "the screen shakes";
  EXPECT_EQ(empty1::mclip1.get(), nullptr);
  w.seconds(0.35f);
  pick(1);
  EXPECT_EQ(w.plays("clk_snd"), 1) << "a tap within 0.5 s of a refusal is ignored";
  EXPECT_EQ(empty1::mclip1.get(), nullptr);
  w.seconds(0.1f);
  pick(1);
  EXPECT_EQ(w.plays("move_btn_snd"), 1);
  EXPECT_EQ(empty1::mclip1.get(), &node(1));
}

// The pause after a refusal is still pending when the panel closes; it must not open taps in
// the middle of the next opening's slide.
TEST_F(Slide, APauseFromBeforeAFastCloseDoesNotOpenTapsDuringTheNextOpeningsSlide) {
  open();
  pick(4);  // not next to the gap: refused, taps wait 0.5 s
  close();
  open();
  pick(1);
  ASSERT_EQ(w.plays("move_btn_snd"), 1);
  w.seconds(0.2f);  // past the end of the old pause, before the slide's check
  ASSERT_TRUE(counts().empty());
  EXPECT_FALSE(empty1::move);
  w.seconds(0.2f);
  EXPECT_EQ(counts().size(), 1u);
  EXPECT_TRUE(empty1::move);
}

TEST_F(Slide, ATapDuringTheSlideAndItsCheckIsIgnored) {
  open();
  pick(1);
  EXPECT_EQ(empty1::temp_pos1, (Vec2{-240, 100}));
  EXPECT_EQ(empty1::temp_pos2, (Vec2{80, 100}));
  EXPECT_EQ(empty1::temp_arr, (std::vector<int>{2, 3, 6}));
  EXPECT_EQ(node(6).sprite()->sorting_order, 425) << "the gap draws above the piece's own order";
  w.seconds(0.2f);
  pick(3);
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_EQ(empty1::mclip1.get(), &node(1));
  w.seconds(0.1f);
  EXPECT_EQ(counts().size(), 1u);
  pick(3);  // place 3 is next to the gap, now on place 1
  EXPECT_EQ(w.plays("move_btn_snd"), 2);
}

TEST_F(Slide, TheWinningArrangementWithTheClueSeenSolvesIt) {
  ready_to_solve();
  open();
  slide_all(kSolvingTaps);
  EXPECT_EQ(counts(), (std::vector<std::string>{"cnt...0", "cnt...0", "cnt...1", "cnt...0",
                                                "cnt...0", "cnt...1", "cnt...3", "cnt...2",
                                                "cnt...3", "cnt...4", "cnt...6"}));
  EXPECT_EQ(places_logged().back(), "4,6,1,5,2,3,");
  EXPECT_EQ(w.log_lines_with("sucesss").size(), 1u);
  ASSERT_TRUE(Global::code_arr[5]);
  const SaveData file = w.saved();
  EXPECT_TRUE(file.code_arr[5]);
  EXPECT_EQ(file.inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 9})) << "item 4 is used up";
  EXPECT_FALSE(empty1::move);
  w.seconds(0.1f);  // the view closes 0.3 s after the check
  EXPECT_TRUE(closed_as_solved());
}

TEST_F(Slide, TheSolveClosesInputAndTheView03sAfterTheCheck) {
  ready_to_solve();
  open();
  slide_all({kSolvingTaps.begin(), kSolvingTaps.end() - 1});
  pick(5);
  w.frames(16);
  EXPECT_FALSE(Global::code_arr[5]);
  w.frames(1);
  ASSERT_TRUE(Global::code_arr[5]);
  EXPECT_FALSE(Global::mouse_enabled);
  w.frames(17);
  EXPECT_TRUE(w.active(view()));
  w.frames(1);
  EXPECT_FALSE(w.active(view()));
}

TEST_F(Slide, BeforeTheClueIsSeenTheWinningArrangementOnlyLogsAndPlayGoesOn) {
  Global::inv_arr.add(4);
  open();
  slide_all(kSolvingTaps);
  EXPECT_EQ(counts().back(), "cnt...6");
  EXPECT_EQ(w.log_lines_with("hint_false").size(), 1u);
  EXPECT_TRUE(w.log_lines_with("sucesss").empty());
  EXPECT_FALSE(Global::code_arr[5]);
  EXPECT_TRUE(empty1::move);
  EXPECT_TRUE(w.active(view()));
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 4}));

  // Left before the clue is seen, the arrangement counts only at the check that finds it again.
  slide(5);
  Global::seen_arr.set(5);
  w.frames(2);
  EXPECT_FALSE(Global::code_arr[5]);
  slide(5);
  EXPECT_TRUE(Global::code_arr[5]);
}

TEST_F(Slide, ClosingPutsEveryPieceAndTheGapBackOnTheirOwnPlaces) {
  open();
  slide_all({1, 2, 3});
  pick(1);           // pulsing, the slide under way ...
  w.seconds(0.35f);  // ... and checked
  close();
  for (int i = 1; i <= kPieces; ++i) EXPECT_EQ(position(i), place(i)) << "b" << i;
  EXPECT_TRUE(near(node(2).local_scale(), {1.2f, 0.8f, 0}));
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(empty1::mclip1.get(), nullptr);
  EXPECT_EQ(empty1::mclip2.get(), &node(6));
  EXPECT_TRUE(empty1::move);

  open();
  slide(2);
  EXPECT_EQ(w.plays("wrong_clk_snd"), 1) << "the gap is back on place 6";
  slide(1);
  EXPECT_EQ(places_logged().back(), "6,2,3,4,5,1,");
}

struct SlideCloseCase {
  std::string name;
  /// Seconds from the tap to the press on the close button.
  float close_after;
};

class ClosingDuringASlide : public Slide, public ::testing::WithParamInterface<SlideCloseCase> {};

TEST_P(ClosingDuringASlide, LeavesEveryPieceOnItsOwnPlaceAndPickable) {
  open();
  pick(1);
  w.seconds(GetParam().close_after);
  w.tap("zoom_container/zoom_close");
  w.seconds(0.5f);
  EXPECT_TRUE(counts().empty()) << "the check finds nothing to do";
  for (int i = 1; i <= kPieces; ++i) EXPECT_EQ(position(i), place(i)) << "b" << i;
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(empty1::move);
  open();
  slide(5);
  EXPECT_EQ(places_logged(), (std::vector<std::string>{"1,2,3,4,6,5,"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosingDuringASlide,
                         ::testing::Values(
                             // The reset stops the slide, which would otherwise carry the piece
                             // and the gap on to each other's places after the reset.
                             SlideCloseCase{"while_the_piece_moves", 0.05f},
                             SlideCloseCase{"after_the_move_before_the_check", 0.22f}),
                         CaseName());

TEST_F(Slide, AnInnerViewOverThePuzzleKeepsEveryPieceWhereItWas) {
  open();
  slide_all({1, 2});
  w.open_inner_view(1);
  w.frames(2);
  EXPECT_FALSE(w.active(view()));
  w.close_inner_view();
  ASSERT_TRUE(w.active(view()));
  EXPECT_EQ(values(), (std::vector<int>{6, 1, 3, 4, 5, 2}));
  EXPECT_EQ(position(1), place(6));
  EXPECT_EQ(position(2), place(1));
  EXPECT_EQ(position(6), place(2));
  slide(3);
  EXPECT_EQ(places_logged().back(), "6,1,2,4,5,3,");
}

TEST_F(Slide, ARelaunchStartsUnsolvedFromTheScenesLayoutAndKeepsASolution) {
  open();
  slide_all({1, 2});
  launch();
  open();
  for (int i = 1; i <= kPieces; ++i) EXPECT_EQ(position(i), place(i)) << "b" << i;
  EXPECT_EQ(values(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(empty1::mclip2.get(), &node(6));

  ready_to_solve();
  slide_all(kSolvingTaps);
  ASSERT_TRUE(Global::code_arr[5]);
  w.seconds(0.1f);
  EXPECT_TRUE(stays_solved_after_relaunch());
}

}  // namespace
}  // namespace corvina::puzzle_test
