// Trigger overlaps over random scenes: the events the scene reports, in their order, against a
// plain reference that tests every listener with every collider, frame after frame, while the
// nodes move, turn, grow, switch off and on and their colliders are disabled.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/overlap_tracker.h"
#include "engine/text_concat.h"
#include "tests/engine/engine_fixture.h"

namespace corvina::testing {
namespace {

std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

class OverlapLog : public Behaviour {
  CORVINA_BEHAVIOUR(OverlapLog);

 public:
  void on_trigger_enter(Node& other) override {
    events().push_back(concat(node().name(), "+", other.name()));
  }
  void on_trigger_exit(Node& other) override {
    events().push_back(concat(node().name(), "-", other.name()));
  }
};
void OverlapLog::describe(TypeBuilder<OverlapLog>&) {}
CORVINA_DEFINE_BEHAVIOUR(OverlapLog)

// The rule written the long way: every enabled listener against every other enabled collider.
class BruteForceOverlaps {
 public:
  explicit BruteForceOverlaps(Scene& scene) : scene_(scene) {}

  // The events of one frame, as the tracker is to report them.
  std::vector<std::string> update() {
    std::vector<Pair> next;
    const auto& colliders = scene_.active_colliders();
    for (BoxCollider2D* l : colliders) {
      if (!l->enabled || !(l->node->hooks() & kHookOverlap)) continue;
      for (BoxCollider2D* c : colliders) {
        if (c == l || !c->enabled || !(l->trigger || c->trigger)) continue;
        if ((c->node->hooks() & kHookOverlap) && c->id < l->id) continue;
        if (!OverlapTracker::overlap(OverlapTracker::world_corners(*l),
                                     OverlapTracker::world_corners(*c)))
          continue;
        BoxCollider2D* lo = l->id < c->id ? l : c;
        BoxCollider2D* hi = lo == l ? c : l;
        next.push_back(Pair{lo->id, hi->id, lo->node, hi->node});
      }
    }
    std::sort(next.begin(), next.end());
    std::vector<Pair> ended, started;
    std::set_difference(pairs_.begin(), pairs_.end(), next.begin(), next.end(),
                        std::back_inserter(ended));
    std::set_difference(next.begin(), next.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(started));
    pairs_ = next;
    std::vector<std::string> out;
    auto tell = [&out](Node* self, Node* other, const char* sign) {
      if (self->active_in_hierarchy() && (self->hooks() & kHookOverlap))
        out.push_back(concat(self->name(), sign, other->name()));
    };
    for (const Pair& p : ended) tell(p.a, p.b, "-"), tell(p.b, p.a, "-");
    for (const Pair& p : started) tell(p.a, p.b, "+"), tell(p.b, p.a, "+");
    return out;
  }

 private:
  struct Pair {
    uint64_t a_id, b_id;
    Node *a, *b;
    bool operator<(const Pair& o) const { return a_id != o.a_id ? a_id < o.a_id : b_id < o.b_id; }
  };
  Scene& scene_;
  std::vector<Pair> pairs_;
};

struct RandomScene {
  int seed;
  int colliders;
  bool turns;  // rotations and squashes besides moves on a grid
};

std::string scene_name(const ::testing::TestParamInfo<RandomScene>& info) {
  return "Seed" + std::to_string(info.param.seed) + "With" + std::to_string(info.param.colliders) +
         "Colliders" + (info.param.turns ? "Turning" : "OnAGrid");
}

void PrintTo(const RandomScene& setup, std::ostream* out) {
  *out << scene_name(::testing::TestParamInfo<RandomScene>(setup, 0));
}

class OverlapOrderTest : public ::testing::TestWithParam<RandomScene>, public EngineTest {};

TEST_P(OverlapOrderTest, EventsComeInTheOrderOfTestingEveryPair) {
  const RandomScene setup = GetParam();
  std::mt19937 random(static_cast<unsigned>(setup.seed));
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  Scene scene(platform());
  Node& root = scene.create_node("root", nullptr);
  std::vector<Node*> groups, nodes;
  for (int g = 0; g < 4; ++g)
    groups.push_back(&scene.create_node(concat("g", std::to_string(g)), &root));
  // Whole numbers of units make edges meet exactly, where rounding would decide; the room
  // grows with the colliders so that about as many meet in each case.
  const int span = 2 + setup.colliders / 10;
  auto place = [&](Node& n) {
    n.set_local_position(
        {static_cast<float>(pick(-span, span)), static_cast<float>(pick(-span, span)), 0});
    if (!setup.turns) return;
    n.set_local_rotation(
        {0, static_cast<float>(pick(0, 3) * 30), static_cast<float>(pick(0, 11) * 15)});
    n.set_local_scale({pick(1, 4) / 2.0f, pick(1, 4) / 2.0f, 1});
  };
  for (int i = 0; i < setup.colliders; ++i) {
    Node* parent = pick(0, 2) == 0 ? &root : groups[static_cast<size_t>(pick(0, 3))];
    Node& n = scene.create_node(concat("c", std::to_string(i)), parent);
    BoxCollider2D& c = n.add_collider();
    c.size = {static_cast<float>(pick(1, 4)), static_cast<float>(pick(1, 4))};
    c.offset = {static_cast<float>(pick(-1, 1)), 0};
    c.trigger = pick(0, 2) != 0;
    if (pick(0, 2) == 0) n.add_behaviour<OverlapLog>();
    place(n);
    nodes.push_back(&n);
  }
  for (Node* g : groups) place(*g);
  scene.begin();
  BruteForceOverlaps reference(scene);
  int reported = 0;
  for (int frame = 0; frame < 80; ++frame) {
    events().clear();
    scene.step(1 / 60.0f);
    const std::vector<std::string> expected = reference.update();
    ASSERT_EQ(events(), expected) << "frame " << frame;
    reported += static_cast<int>(expected.size());
    for (int change = 0; change < setup.colliders / 4 + 1; ++change) {
      Node& n = *nodes[static_cast<size_t>(pick(0, setup.colliders - 1))];
      switch (pick(0, 5)) {
        case 0:
          n.set_active(!n.active_self());
          break;
        case 1:
          n.collider()->enabled = !n.collider()->enabled;
          break;
        case 2:
          place(*groups[static_cast<size_t>(pick(0, 3))]);
          break;
        default:
          place(n);
          break;
      }
    }
  }
  // A scene where nothing ever met would compare nothing.
  EXPECT_GT(reported, 10);
}

INSTANTIATE_TEST_SUITE_P(RandomScenes, OverlapOrderTest,
                         ::testing::Values(RandomScene{1, 16, false}, RandomScene{2, 40, false},
                                           RandomScene{3, 120, false}, RandomScene{4, 16, true},
                                           RandomScene{5, 40, true}, RandomScene{6, 120, true}),
                         scene_name);

TEST(OverlapTracker, PairsOfTheOnlyListenerEndWhenItLeavesAndBeginAgainWhenItComesBack) {
  EngineTest world;
  Scene scene(world.platform());
  Node& root = scene.create_node("root", nullptr);
  Node& a = scene.create_node("A", &root);
  a.add_collider().trigger = true;
  Recorder& a_rec = a.add_behaviour<Recorder>();
  Node& item = scene.create_node("item", &root);
  item.add_collider();
  Recorder& rec = item.add_behaviour<Recorder>();
  scene.begin();
  EngineTest::frames(scene, 1);
  a.collider()->enabled = false;  // now only the item listens, and A takes no part
  item.set_active(false);         // and now nobody listens at all
  EngineTest::frames(scene, 1);
  item.set_active(true);
  a.collider()->enabled = true;
  EngineTest::frames(scene, 1);
  EXPECT_EQ(rec.others, (std::vector<std::string>{"+A", "+A"}));
  EXPECT_EQ(a_rec.others, (std::vector<std::string>{"+item", "-item", "+item"}));
  EXPECT_EQ(scene.active_colliders().size(), 2u);
}

// Two cards turned edge-on (a quarter turn about y) standing on one vertical line: their short
// edges round to nothing, and they meet only where their lengths reach each other.
struct EdgeOnCase {
  const char* name;
  float gap;  // from the first card's centre to the second's, along the line
  bool meet;
};

void PrintTo(const EdgeOnCase& c, std::ostream* out) {
  *out << c.name;
}

class EdgeOnOverlapTest : public ::testing::TestWithParam<EdgeOnCase>, public EngineTest {};

TEST_P(EdgeOnOverlapTest, CardsOnOneLineMeetOnlyWhereTheyReach) {
  Scene scene(platform());
  Node& root = scene.create_node("root", nullptr);
  Node& a = scene.create_node("a", &root);
  Node& b = scene.create_node("b", &root);
  for (Node* card : {&a, &b}) {
    card->add_collider().trigger = true;
    card->set_local_rotation({0, 90, 0});
  }
  a.set_local_position({3, 0, 0});
  b.set_local_position({3, GetParam().gap, 0});
  Recorder& rec = a.add_behaviour<Recorder>();
  scene.begin();
  EngineTest::frames(scene, 1);
  EXPECT_EQ(rec.others,
            GetParam().meet ? std::vector<std::string>{"+b"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, EdgeOnOverlapTest,
    ::testing::Values(EdgeOnCase{"Overlapping", 0.5f, true}, EdgeOnCase{"EndToEnd", 1, true},
                      EdgeOnCase{"FarApart", 5, false}, EdgeOnCase{"FarBelow", -40, false}),
    [](const ::testing::TestParamInfo<EdgeOnCase>& gap) { return std::string(gap.param.name); });

}  // namespace
}  // namespace corvina::testing
