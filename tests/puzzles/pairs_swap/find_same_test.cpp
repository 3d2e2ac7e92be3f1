// The find-the-pairs puzzle on fixtures/find_same.json: hotspot "zoom5" in Bg1 opens view 5,
// whose node "cards" holds FindSame with twelve cards over a backdrop that takes picks. The pairs
// are b1-b8, b2-b10, b3-b7, b4-b11, b5-b12 and b6-b9; b12 comes without a collider.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "pairs_swap_world.h"
#include "puzzles/FindSame.h"
#include "puzzles/Property.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

const std::string kCards = "zoom_container/zoom5/cards";
const std::vector<std::pair<int, int>> kPairs{{1, 8}, {2, 10}, {3, 7}, {4, 11}, {5, 12}, {6, 9}};

class Pairs : public ::testing::Test {
 protected:
  PuzzleWorld w;
  void SetUp() override { launch(); }

  virtual void launch() { launch_pairs_swap(w, "find_same.json"); }
  void open() { w.open_view(5); }
  void close() { w.close_view(); }
  std::string card(int i) { return kCards + "/b" + std::to_string(i); }
  Property& record(int i) { return w.behaviour<Property>(card(i)); }
  Node& face(int i) { return w.node(card(i) + "/ans"); }
  bool face_up(int i) { return face(i).local_scale().x > 0.5f; }
  float turn(int i) { return w.node(card(i)).local_rotation().y; }
  void pick(int i) { w.tap(card(i)); }
  /// Two picks and the comparison 1 s after the second.
  void turn_pair(int a, int b) {
    pick(a);
    pick(b);
    w.seconds(1.0f);
  }
  /// Every card face down, unmatched and flat, and nothing selected.
  void expect_all_face_down() {
    for (int i = 1; i <= FindSame::kCards; ++i) {
      SCOPED_TRACE("card " + std::to_string(i));
      EXPECT_TRUE(near(face(i).local_scale(), {0, 0, 0}));
      EXPECT_EQ(record(i).pro, 0);
      EXPECT_TRUE(near(w.node(card(i)).local_rotation(), {0, 0, 0}));
    }
    EXPECT_EQ(FindSame::mclip1.get(), nullptr);
    EXPECT_EQ(FindSame::mclip2.get(), nullptr);
  }
};

TEST_F(Pairs, StartUpHidesEveryFaceAndGivesCardsWhatTheyLack) {
  open();
  expect_all_face_down();
  for (int i = 1; i <= FindSame::kCards; ++i) EXPECT_EQ(record(i).val, i);
  EXPECT_EQ(record(7).pos, 3) << "the scene's pair key stays";
  ASSERT_NE(w.node(card(12)).collider(), nullptr);
  EXPECT_EQ(w.node(card(12)).collider()->size, (Vec2{100, 100}));
  EXPECT_TRUE(w.log_lines_with("Warning: ").empty());
  EXPECT_TRUE(FindSame::move);
}

TEST_F(Pairs, APickFlipsTheCardFaceUpInOneSecondWithItsFaceSwitchedHalfway) {
  open();
  pick(4);  // taken a frame ago
  EXPECT_EQ(w.plays("clk_snd"), 1);
  EXPECT_EQ(FindSame::mclip1.get(), &w.node(card(4)));
  EXPECT_EQ(FindSame::current_target.get(), nullptr);
  w.frames(14);  // 0.25 s
  EXPECT_GT(turn(4), 10);
  EXPECT_LT(turn(4), 90);
  EXPECT_FALSE(face_up(4));
  w.frames(16);  // 0.517 s: edge-on, face switched
  EXPECT_TRUE(face_up(4));
  EXPECT_GT(turn(4), 45) << "on its way back";
  w.frames(30);
  EXPECT_TRUE(near(w.node(card(4)).local_rotation(), {0, 0, 0}));
  EXPECT_TRUE(near(face(4).local_scale(), {1, 1, 1}));
  EXPECT_TRUE(FindSame::move) << "the second card may be picked at any time";
}

TEST_F(Pairs, AMatchingPairStaysFaceUpAndPicksAreTakenAgainAtOnce) {
  open();
  pick(3);
  pick(7);
  EXPECT_FALSE(FindSame::move);
  EXPECT_EQ(w.plays("clk_snd"), 1) << "the second card turns without a sound";
  pick(5);
  EXPECT_EQ(FindSame::mclip2.get(), &w.node(card(7))) << "a third pick is not taken";
  w.seconds(0.9f);  // 0.95 s after the second pick
  EXPECT_TRUE(w.log_lines_with("correct...").empty());
  w.seconds(0.05f);
  EXPECT_EQ(w.log_lines_with("correct...").size(), 1u);
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...2");
  EXPECT_EQ(record(3).pro, 1);
  EXPECT_EQ(record(7).pro, 1);
  EXPECT_TRUE(face_up(3));
  EXPECT_TRUE(face_up(7));
  EXPECT_TRUE(FindSame::move);
  EXPECT_EQ(FindSame::mclip1.get(), nullptr);

  // A matched card takes no more picks.
  pick(3);
  EXPECT_EQ(FindSame::mclip1.get(), nullptr);
  EXPECT_EQ(w.plays("clk_snd"), 1);
  w.seconds(1.0f);
  EXPECT_TRUE(face_up(3));
}

TEST_F(Pairs, AWrongPairTurnsBackAndPicksWaitUntil21sAfterTheSecondPick) {
  open();
  pick(1);
  pick(1);
  EXPECT_EQ(FindSame::mclip2.get(), nullptr) << "the card already turned";
  EXPECT_TRUE(FindSame::move);
  pick(2);
  w.seconds(1.0f);
  EXPECT_EQ(w.log_lines_with("wrongg...").size(), 1u);
  EXPECT_TRUE(w.log_lines_with("cnt...").empty());
  EXPECT_EQ(FindSame::mclip1.get(), nullptr);
  EXPECT_TRUE(face_up(1));
  w.seconds(0.55f);
  EXPECT_FALSE(face_up(1));
  EXPECT_FALSE(face_up(2));
  EXPECT_EQ(record(1).pro, 0);
  pick(6);
  EXPECT_EQ(FindSame::mclip1.get(), nullptr) << "picks still wait";
  w.seconds(0.4f);  // 2.017 s after the second pick
  EXPECT_FALSE(FindSame::move);
  w.seconds(0.15f);
  EXPECT_TRUE(FindSame::move);
  EXPECT_TRUE(near(w.node(card(2)).local_rotation(), {0, 0, 0}));
  pick(1);
  EXPECT_EQ(FindSame::mclip1.get(), &w.node(card(1)));
}

TEST_F(Pairs, APickOnTheBackdropChangesNothing) {
  open();
  w.tap_world({0, -1.8f});
  EXPECT_EQ(FindSame::current_target.get(), &w.node(kCards + "/backdrop"));
  EXPECT_EQ(FindSame::mclip1.get(), nullptr);
  EXPECT_EQ(w.plays("clk_snd"), 0);
}

TEST_F(Pairs, TheSixthPairSolvesItWithoutAClueAndClosesTheView03sLater) {
  Global::inv_arr.add(15);
  open();
  for (const auto& [a, b] : kPairs) turn_pair(a, b);
  EXPECT_EQ(w.log_lines_with("correct...").size(), 6u);
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...12");
  EXPECT_EQ(w.log_index("sucesss"), w.log_index("cnt...12") + 1);
  EXPECT_TRUE(Global::code_arr[5]) << "no clue gate: seen flag 5 is unset";
  EXPECT_TRUE(w.saved().code_arr[5]);
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_FALSE(FindSame::move);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 15})) << "no item used";
  EXPECT_TRUE(w.active("zoom_container/zoom5"));
  w.seconds(0.3f);
  EXPECT_EQ(w.plays("Dooropen_snd"), 1);
  EXPECT_FALSE(w.active("zoom_container/zoom5"));
  EXPECT_TRUE(w.active("Bg1/zoom5/object"));
  EXPECT_FALSE(Global::zoom);
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST_F(Pairs, ClosingBeforeTheComparisonLeavesItNothingToDo) {
  open();
  turn_pair(1, 8);
  pick(2);
  pick(10);
  w.seconds(0.5f);
  close();
  w.seconds(1.0f);
  EXPECT_EQ(w.log_lines_with("correct...").size(), 1u);
  EXPECT_TRUE(w.log_lines_with("wrongg...").empty());
  EXPECT_TRUE(FindSame::move);
  open();
  expect_all_face_down();
  pick(2);
  EXPECT_EQ(FindSame::mclip1.get(), &w.node(card(2)));
}

struct StaleCase {
  std::string name;
  /// Seconds from the wrong pair's second pick to the close.
  float close_after;
};

class PairsReopened : public Pairs, public ::testing::WithParamInterface<StaleCase> {};

// The closed panel's comparison or reopening of picks, still pending, must not act on the next
// opening's cards: neither compare the new pair early nor let a third card in meanwhile.
TEST_P(PairsReopened, WhatTheClosedPanelLeftPendingDoesNotReachTheNextOpening) {
  open();
  pick(1);
  pick(2);
  w.seconds(GetParam().close_after);
  close();
  open();
  expect_all_face_down();
  pick(3);
  pick(7);
  w.seconds(0.8f);
  EXPECT_TRUE(w.log_lines_with("correct...").empty()) << "compared before its flip ended";
  EXPECT_FALSE(FindSame::move);
  pick(5);
  EXPECT_EQ(FindSame::mclip2.get(), &w.node(card(7)));
  w.seconds(0.2f);
  EXPECT_EQ(w.log_lines_with("correct...").size(), 1u);
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...2");
  EXPECT_FALSE(face_up(5));
}

INSTANTIATE_TEST_SUITE_P(Cases, PairsReopened,
                         ::testing::Values(StaleCase{"closed_before_the_comparison", 0.3f},
                                           StaleCase{"closed_while_the_pair_turns_back", 1.1f}),
                         CaseName());

TEST_F(Pairs, AnInnerViewKeepsMatchedAndTurnedCards) {
  open();
  turn_pair(6, 9);
  pick(4);
  w.seconds(1.0f);
  w.open_inner_view(1);
  w.frames(2);
  EXPECT_FALSE(w.active(kCards));
  w.close_inner_view();
  ASSERT_TRUE(w.active(kCards));
  EXPECT_EQ(record(6).pro, 1);
  EXPECT_TRUE(face_up(9));
  EXPECT_TRUE(face_up(4));
  EXPECT_EQ(FindSame::mclip1.get(), &w.node(card(4)));
  turn_pair(4, 11);
  EXPECT_EQ(w.log_lines_with("cnt...").back(), "cnt...4");
}

TEST_F(Pairs, ARelaunchKeepsTheSolutionButNoMatches) {
  open();
  turn_pair(1, 8);
  close();
  open();
  expect_all_face_down();
  launch();
  open();
  expect_all_face_down();
  for (const auto& [a, b] : kPairs) turn_pair(a, b);
  w.seconds(0.3f);
  launch();
  EXPECT_TRUE(w.active("Bg1/zoom5/object"));
  w.tap("Bg1/zoom5");
  EXPECT_FALSE(w.active("zoom_container/zoom5")) << "a solved view never opens again";
}

/// fixtures/find_same_unkeyed.json: b11 and b12 come without a Property.
class UnkeyedPairs : public Pairs {
 protected:
  void launch() override { launch_pairs_swap(w, "find_same_unkeyed.json"); }
};

TEST_F(UnkeyedPairs, CardsWithoutAKeyAreReportedAndMatchEachOther) {
  open();
  const std::vector<std::string> warnings = w.log_lines_with("Warning: ");
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("'Canvas/" + kCards + "/b11' has no Property"), std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[1].find("/b12' has no Property"), std::string::npos) << warnings[1];
  EXPECT_EQ(record(11).pos, 0);
  turn_pair(11, 12);
  EXPECT_EQ(w.log_lines_with("correct...").size(), 1u);
}

}  // namespace
}  // namespace corvina::puzzle_test
