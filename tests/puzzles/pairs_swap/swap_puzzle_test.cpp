// The four swap puzzles on fixtures/swap_puzzles.json: hotspot "zoom" + m in Bg1 opens view m,
// which holds Swap_Puzzle m on its node "pieces" with N bare pieces (no record, no collider)
// over a backdrop that takes picks. Exchanges are named by places: the test finds the piece that
// stands on a place by its value, as the puzzle does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/global.h"
#include "engine/node.h"
#include "pairs_swap_world.h"
#include "puzzles/Property.h"
#include "puzzles/Swap_Puzzle.h"

namespace corvina::puzzle_test {
namespace {

using puzzle_test::PrintTo;

using Link = std::pair<int, int>;

/// The class-wide fields of one member, reached without naming its class.
struct ClassFields {
  std::function<bool&()> move;
  std::function<NodeRef&()> mclip1;
  std::function<NodeRef&()> mclip2;
};

template <class Member>
ClassFields fields_of() {
  return {[]() -> bool& { return Member::move; }, []() -> NodeRef& { return Member::mclip1; },
          []() -> NodeRef& { return Member::mclip2; }};
}

struct MemberCase {
  std::string name;
  int view;
  ClassFields fields;
  int pieces;
  /// The links between places, read off the panel's drawing.
  std::vector<Link> links;
  std::vector<int> targets;
  /// Exchanges of places that reach the targets.
  std::vector<Link> solution;
  int clue_on_success;
  int item_used_up;
};

const std::vector<MemberCase>& members() {
  static const std::vector<MemberCase> cases{
      {"Swap_Puzzle1",
       1,
       fields_of<Swap_Puzzle1>(),
       8,
       {{1, 2},
        {1, 3},
        {1, 4},
        {2, 4},
        {2, 5},
        {3, 4},
        {3, 6},
        {4, 5},
        {4, 6},
        {4, 7},
        {5, 7},
        {6, 7},
        {6, 8},
        {7, 8}},
       {7, 1, 4, 5, 3, 6, 8, 2},
       {{1, 2}, {2, 4}, {2, 5}, {7, 8}, {4, 7}, {2, 4}, {3, 4}},
       0,
       15},
      {"Swap_Puzzle2",
       2,
       fields_of<Swap_Puzzle2>(),
       5,
       {{1, 2}, {2, 3}, {3, 4}, {4, 5}},
       {3, 1, 4, 5, 2},
       {{1, 2}, {4, 5}, {3, 4}, {2, 3}},
       8,
       18},
      {"Swap_Puzzle3",
       3,
       fields_of<Swap_Puzzle3>(),
       6,
       {{1, 2}, {2, 3}, {4, 5}, {5, 6}, {1, 4}, {2, 5}, {3, 6}},
       {6, 4, 5, 3, 1, 2},
       {{1, 2}, {1, 4}, {2, 3}, {2, 5}, {1, 2}, {3, 6}, {2, 3}},
       0,
       4},
      {"Swap_Puzzle4",
       4,
       fields_of<Swap_Puzzle4>(),
       8,
       {{1, 2}, {2, 3}, {3, 7}, {7, 6}, {6, 5}, {5, 4}, {4, 8}, {8, 1}, {7, 8}},
       {7, 6, 4, 2, 3, 8, 5, 1},
       {{2, 3}, {1, 2}, {1, 8}, {4, 8}, {6, 7}, {5, 6}, {7, 8}, {3, 7}, {2, 3}, {6, 7}, {3, 7}},
       12,
       31},
  };
  return cases;
}

/// A world on the swap fixture with helpers that speak of places.
class SwapWorld {
 public:
  PuzzleWorld w;
  const MemberCase& m;

  explicit SwapWorld(const MemberCase& member) : m(member) { launch(); }

  void launch() { launch_pairs_swap(w, "swap_puzzles.json"); }
  void open() { w.open_view(m.view); }
  void close() { w.close_view(); }
  std::string view() { return "zoom_container/zoom" + std::to_string(m.view); }
  std::string puzzle() { return view() + "/pieces"; }
  std::string piece(int i) { return puzzle() + "/b" + std::to_string(i); }
  Property& record(int i) { return w.behaviour<Property>(piece(i)); }
  Vec3 position(int i) { return w.node(piece(i)).local_position(); }
  /// Place k: where piece k stood when the panel first showed.
  Vec3 spot(int k) { return {record(k).position.x, record(k).position.y, 0}; }
  /// The piece that stands on place k now.
  int on_place(int k) {
    for (int i = 1; i <= m.pieces; ++i)
      if (record(i).val == k) return i;
    ADD_FAILURE() << "no piece on place " << k;
    return 1;
  }
  void pick(int i) { w.tap(piece(i)); }
  void pick_place(int k) { pick(on_place(k)); }
  /// Two picks on places, then the exchange and its check run out.
  void exchange(Link places) {
    pick_place(places.first);
    pick_place(places.second);
    w.seconds(0.35f);
  }
  void solve_arrangement() {
    for (const Link& l : m.solution) exchange(l);
  }
  std::vector<int> values() {
    std::vector<int> v;
    for (int i = 1; i <= m.pieces; ++i) v.push_back(record(i).val);
    return v;
  }
  std::vector<int> own_places() {
    std::vector<int> v;
    for (int i = 1; i <= m.pieces; ++i) v.push_back(i);
    return v;
  }
  Node* first() { return m.fields.mclip1().get(); }
  bool move() { return m.fields.move(); }
};

class SwapMembers : public ::testing::TestWithParam<MemberCase> {};

TEST_P(SwapMembers, StartUpGivesEveryPieceARecordAndAColliderAndNumbersItsPlace) {
  SwapWorld s(GetParam());
  s.open();
  for (int i = 1; i <= s.m.pieces; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    EXPECT_EQ(s.record(i).val, i);
    EXPECT_EQ(s.record(i).position, (Vec2{s.position(i).x, s.position(i).y}));
    ASSERT_NE(s.w.node(s.piece(i)).collider(), nullptr);
    EXPECT_EQ(s.w.node(s.piece(i)).collider()->size, (Vec2{80, 80}));
  }
  EXPECT_TRUE(s.move());
}

TEST_P(SwapMembers, OnlyPiecesOnNeighbouringPlacesChangePlaces) {
  SwapWorld s(GetParam());
  s.open();
  const std::set<Link> links(s.m.links.begin(), s.m.links.end());
  int exchanges = 0, refusals = 0;
  for (int a = 1; a <= s.m.pieces; ++a) {
    for (int b = 1; b <= s.m.pieces; ++b) {
      if (a == b) continue;
      SCOPED_TRACE("places " + std::to_string(a) + " and " + std::to_string(b));
      const bool linked = links.count({a, b}) || links.count({b, a});
      const int pa = s.on_place(a), pb = s.on_place(b);
      const Vec3 from_a = s.position(pa), from_b = s.position(pb);
      s.pick(pa);
      s.pick(pb);
      s.w.seconds(0.35f);
      if (linked) {
        ++exchanges;
        EXPECT_EQ(s.record(pa).val, b);
        EXPECT_EQ(s.record(pb).val, a);
        EXPECT_TRUE(near(s.position(pa), from_b));
        EXPECT_TRUE(near(s.position(pb), from_a));
      } else {
        ++refusals;
        EXPECT_EQ(s.record(pa).val, a);
        EXPECT_TRUE(near(s.position(pa), from_a));
      }
      EXPECT_EQ(s.first(), nullptr);
      EXPECT_TRUE(s.move());
      EXPECT_EQ(s.w.plays("move_btn_snd"), exchanges);
      EXPECT_EQ(s.w.plays("wrong_clk_snd"), refusals);
      EXPECT_EQ(s.w.platform().vibrations(), refusals) << "a refusal shakes the screen";
    }
  }
  EXPECT_EQ(exchanges, static_cast<int>(2 * s.m.links.size()));
  EXPECT_FALSE(Global::code_arr[s.m.view]) << "the clue is unseen";
}

TEST_P(SwapMembers, TheTargetArrangementSolvesItWithTheMembersRewards) {
  SwapWorld s(GetParam());
  Global::seen_arr.set(s.m.view);
  Global::inv_arr.add(s.m.item_used_up);
  Global::inv_arr.add(7);
  s.open();
  s.solve_arrangement();
  std::string places;
  for (int t : s.m.targets) places += std::to_string(t) + ",";
  const auto counts = s.w.log_lines_with("cnt...");
  ASSERT_EQ(counts.size(), s.m.solution.size());
  EXPECT_EQ(counts.back(), "cnt..." + std::to_string(s.m.pieces));
  EXPECT_EQ(std::count(counts.begin(), counts.end(), counts.back()), 1) << "solved only at the end";
  EXPECT_GE(s.w.log_index(places), 0) << "the check logs every piece's place: " << places;
  EXPECT_GT(s.w.log_index("sucesss"), s.w.log_index(places));
  EXPECT_EQ(s.values(), s.m.targets);
  for (int i = 1; i <= s.m.pieces; ++i)  // piece i stands where its target's own piece started
    EXPECT_TRUE(near(s.position(i), s.spot(s.m.targets[static_cast<size_t>(i - 1)])))
        << "piece " << i;
  EXPECT_TRUE(Global::code_arr[s.m.view]);
  EXPECT_FALSE(Global::mouse_enabled);
  EXPECT_FALSE(s.move());
  const SaveData file = s.w.saved();
  EXPECT_TRUE(file.code_arr[s.m.view]);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  EXPECT_EQ(file.inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, 7}));
  for (int clue : {8, 12}) EXPECT_EQ(Global::seen_arr[clue], clue == s.m.clue_on_success);
  if (s.m.clue_on_success) {
    EXPECT_TRUE(file.seen_arr[s.m.clue_on_success]);
  }
  EXPECT_TRUE(s.w.active(s.view()));

  s.w.seconds(0.3f);
  EXPECT_EQ(s.w.plays("Dooropen_snd"), 1);
  EXPECT_FALSE(s.w.active(s.view()));
  EXPECT_TRUE(s.w.active("Bg1/zoom" + std::to_string(s.m.view) + "/object"));
  EXPECT_FALSE(Global::zoom);
  EXPECT_TRUE(Global::mouse_enabled);
}

TEST_P(SwapMembers, BeforeTheClueIsSeenTheTargetArrangementOnlyLogsAndPlayGoesOn) {
  SwapWorld s(GetParam());
  Global::inv_arr.add(s.m.item_used_up);
  s.open();
  s.solve_arrangement();
  EXPECT_EQ(s.w.log_lines_with("hint_false").size(), 1u);
  EXPECT_TRUE(s.w.log_lines_with("sucesss").empty());
  EXPECT_FALSE(Global::code_arr[s.m.view]);
  EXPECT_TRUE(s.move());
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0, s.m.item_used_up}));
  s.w.seconds(0.5f);
  EXPECT_TRUE(s.w.active(s.view()));
  EXPECT_EQ(s.values(), s.m.targets) << "the pieces stay as they are";

  // The clue read over the panel while the arrangement stands: it counts then, with no move.
  s.w.open_inner_view(1);
  Global::seen_arr.set(s.m.view);
  s.w.frames(2);
  EXPECT_FALSE(Global::code_arr[s.m.view]) << "counted while the inner view hid the panel";
  s.w.close_inner_view();
  s.w.frames(1);
  EXPECT_TRUE(Global::code_arr[s.m.view]);
  EXPECT_EQ(s.w.log_lines_with("sucesss").size(), 1u);
  EXPECT_EQ(Global::inv_arr.items(), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_FALSE(s.move());
  s.w.seconds(0.3f);
  EXPECT_FALSE(s.w.active(s.view()));
  EXPECT_TRUE(s.w.active("Bg1/zoom" + std::to_string(s.m.view) + "/object"));
}

TEST_P(SwapMembers, AnArrangementLeftBeforeItsClueIsSeenCountsOnlyWhenLaidAgain) {
  SwapWorld s(GetParam());
  s.open();
  s.solve_arrangement();
  const Link last = s.m.solution.back();
  s.exchange(last);
  Global::seen_arr.set(s.m.view);
  s.w.frames(2);
  EXPECT_FALSE(Global::code_arr[s.m.view]) << "the arrangement had been left";
  s.exchange(last);
  EXPECT_TRUE(Global::code_arr[s.m.view]);
}

TEST_P(SwapMembers, ARelaunchKeepsTheSolutionButNoPlay) {
  SwapWorld s(GetParam());
  s.open();
  s.exchange(s.m.solution.front());
  s.launch();
  s.open();
  EXPECT_EQ(s.values(), s.own_places());
  EXPECT_TRUE(near(s.position(1), s.spot(1)));

  Global::seen_arr.set(s.m.view);
  s.solve_arrangement();
  s.w.seconds(0.3f);
  s.launch();
  EXPECT_TRUE(Global::code_arr[s.m.view]);
  EXPECT_TRUE(s.w.active("Bg1/zoom" + std::to_string(s.m.view) + "/object"));
  s.w.tap("Bg1/zoom" + std::to_string(s.m.view));
  EXPECT_FALSE(s.w.active(s.view())) << "a solved view never opens again";
}

INSTANTIATE_TEST_SUITE_P(Members, SwapMembers, ::testing::ValuesIn(members()), CaseName());

TEST(SwapTables, EveryRowListsEachNeighbourOnceAndEveryLinkBothWays) {
  const std::vector<std::pair<std::string, const SwapPuzzleLayout*>> layouts{
      {"Swap_Puzzle1", &Swap_Puzzle1::layout()},
      {"Swap_Puzzle2", &Swap_Puzzle2::layout()},
      {"Swap_Puzzle3", &Swap_Puzzle3::layout()},
      {"Swap_Puzzle4", &Swap_Puzzle4::layout()}};
  for (const auto& [name, layout] : layouts) {
    SCOPED_TRACE(name);
    const auto& rows = layout->main_arr;
    ASSERT_EQ(rows.size(), static_cast<size_t>(layout->pieces + 1));
    EXPECT_TRUE(rows[0].empty());
    for (int k = 1; k <= layout->pieces; ++k) {
      const auto& row = rows[static_cast<size_t>(k)];
      EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), row.size()) << "row " << k;
      for (int n : row) {
        ASSERT_TRUE(n >= 1 && n <= layout->pieces) << "row " << k;
        const auto& back = rows[static_cast<size_t>(n)];
        EXPECT_NE(std::find(back.begin(), back.end(), k), back.end()) << k << "-" << n;
      }
    }
  }
  EXPECT_EQ(Swap_Puzzle4::layout().ans_arr.size(), 14u);
}

/// Swap_Puzzle2, the chain 1-2-3-4-5, for the single steps of play.
class SwapPlay : public ::testing::Test {
 protected:
  SwapWorld s{members()[1]};
  void SetUp() override { s.open(); }
};

TEST_F(SwapPlay, APairThatAreNotNeighboursIsRefusedAndTheNextPairIsTakenAtOnce) {
  s.pick(1);
  s.pick(3);
  EXPECT_EQ(s.w.plays("wrong_clk_snd"), 1);
  EXPECT_EQ(s.w.platform().vibrations(), 1);
  EXPECT_EQ(s.first(), nullptr);
  EXPECT_EQ(Swap_Puzzle2::mclip2.get(), nullptr);
  EXPECT_TRUE(s.move());
  EXPECT_TRUE(near(s.w.node(s.piece(1)).local_scale(), {1, 1, 0})) << "the pulse ends";
  s.pick(1);
  s.pick(2);
  EXPECT_EQ(s.w.plays("move_btn_snd"), 1);
  EXPECT_FALSE(s.move());
  s.w.seconds(0.3f);
  EXPECT_EQ(s.values(), (std::vector<int>{2, 1, 3, 4, 5}));
}

TEST_F(SwapPlay, WithoutTheNeighbourRuleAnyTwoPiecesChangePlaces) {
  Swap_Puzzle2::move_condition = false;
  s.exchange({1, 5});
  EXPECT_EQ(s.w.plays("wrong_clk_snd"), 0);
  EXPECT_EQ(s.values(), (std::vector<int>{5, 2, 3, 4, 1}));
  EXPECT_TRUE(near(s.position(1), s.spot(5)));
}

TEST_F(SwapPlay, TheFirstExchangeLogsEveryPlaceAndTheCountOnTarget) {
  s.exchange({1, 2});
  ASSERT_GE(s.w.log_index("2,1,3,4,5,"), 0);
  EXPECT_EQ(s.w.log_index("cnt...1"), s.w.log_index("2,1,3,4,5,") + 1);
}

TEST_F(SwapPlay, ThePiecesTakeEachOthersSpotsIn02sAndTheCheckComes03sAfterThePick) {
  s.pick(2);
  s.pick(3);  // taken a frame ago
  EXPECT_EQ(Swap_Puzzle2::temp_pos1, (Vec2{-100, 0}));
  EXPECT_EQ(Swap_Puzzle2::temp_pos2, (Vec2{0, 0}));
  EXPECT_EQ(Swap_Puzzle2::temp_arr, (std::vector<int>{3, 1}));
  s.w.frames(11);  // 0.2 s
  EXPECT_TRUE(near(s.position(2), {0, 0, 0}));
  EXPECT_TRUE(near(s.position(3), {-100, 0, 0}));
  s.w.frames(5);
  EXPECT_TRUE(s.w.log_lines_with("cnt...").empty());
  EXPECT_EQ(s.values(), (std::vector<int>{1, 2, 3, 4, 5})) << "the values change at the check";
  s.w.frames(1);
  EXPECT_EQ(s.values(), (std::vector<int>{1, 3, 2, 4, 5}));
  EXPECT_TRUE(s.move());
}

TEST_F(SwapPlay, PicksOnTheSelectedPieceTheBackgroundOrDuringAnExchangeChangeNothing) {
  s.pick(1);
  s.pick(1);
  s.w.tap_world({0, -1.5f});  // the backdrop, below the pieces
  EXPECT_EQ(s.first(), &s.w.node(s.piece(1)));
  EXPECT_EQ(s.w.plays("clk_snd"), 1);
  EXPECT_EQ(s.w.plays("move_btn_snd") + s.w.plays("wrong_clk_snd"), 0);
  float widest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    s.w.frames(1);
    widest = std::max(widest, s.w.node(s.piece(1)).local_scale().x);
  }
  EXPECT_NEAR(widest, 1.15f, 1e-3) << "it goes on pulsing";

  s.pick(2);
  s.pick(3);
  EXPECT_EQ(s.first(), &s.w.node(s.piece(1))) << "a pick during the exchange is not taken";
  EXPECT_TRUE(near(s.w.node(s.piece(1)).local_scale(), {1, 1, 0}));
}

TEST_F(SwapPlay, TheSelectedPieceDrawsAboveItsNeighboursAndTheSecondAboveTheFirst) {
  s.pick(3);  // drawn at 422
  EXPECT_EQ(s.w.node(s.piece(3)).sprite()->sorting_order, 427);
  s.pick(4);
  EXPECT_EQ(s.w.node(s.piece(4)).sprite()->sorting_order, 427);
  s.w.seconds(0.35f);
  s.close();
  EXPECT_EQ(s.w.node(s.piece(3)).sprite()->sorting_order, 427) << "raised orders stay raised";
  EXPECT_EQ(s.w.node(s.piece(4)).sprite()->sorting_order, 427);
}

struct CloseCase {
  std::string name;
  /// Picks before the close: one selects, two start an exchange.
  int picks;
  /// Seconds from the last pick to the close.
  float wait;
};

class SwapClose : public SwapPlay, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SwapClose, TheNextOpeningShowsEveryPieceOnItsOwnPlaceUnselected) {
  const CloseCase& c = GetParam();
  s.exchange({1, 2});
  s.pick(4);
  if (c.picks == 2) s.pick(5);
  s.w.seconds(c.wait);
  s.close();
  s.w.seconds(0.5f);  // anything the closed panel left running has ended
  EXPECT_EQ(s.w.log_lines_with("cnt...").size(), 1u) << "the pending check did nothing";
  s.open();
  EXPECT_EQ(s.values(), s.own_places());
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    EXPECT_TRUE(near(s.position(i), s.spot(i)));
    EXPECT_TRUE(near(s.w.node(s.piece(i)).local_scale(), {1, 1, 0}));
  }
  EXPECT_EQ(s.first(), nullptr);
  EXPECT_TRUE(s.move());
  s.exchange({4, 5});
  EXPECT_EQ(s.values(), (std::vector<int>{1, 2, 3, 5, 4}));
  EXPECT_TRUE(near(s.position(4), {200, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapClose,
                         ::testing::Values(CloseCase{"while_a_piece_pulses", 1, 0.3f},
                                           CloseCase{"while_the_exchange_moves", 2, 0.05f},
                                           CloseCase{"after_the_move_before_its_check", 2, 0.22f}),
                         CaseName());

TEST_F(SwapPlay, AnInnerViewOverAHalfSolvedPanelKeepsEveryPieceAndTheSelection) {
  s.exchange({1, 2});
  s.pick(4);
  s.w.open_inner_view(1);
  s.w.frames(2);
  EXPECT_FALSE(s.w.active(s.puzzle()));
  s.w.close_inner_view();
  ASSERT_TRUE(s.w.active(s.puzzle()));
  EXPECT_EQ(s.values(), (std::vector<int>{2, 1, 3, 4, 5}));
  EXPECT_TRUE(near(s.position(1), {-100, 0, 0}));
  EXPECT_EQ(s.first(), &s.w.node(s.piece(4)));
  s.pick(5);
  s.w.seconds(0.35f);
  EXPECT_EQ(s.values(), (std::vector<int>{2, 1, 3, 5, 4}));
}

}  // namespace
}  // namespace corvina::puzzle_test
