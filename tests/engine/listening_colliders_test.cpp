// The scene's list of listening colliders as colliders and listeners come and go: a listener
// kept out of it would never hear of its overlaps, one left in after it went would make every
// frame compute all the boxes again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/support/case_names.h"

namespace corvina::testing {
namespace {

using test_support::PrintTo;

// A started scene with a trigger "door" that nobody listens to and a collider "item".
struct Room {
  Scene& scene;
  Node& root;
  // The item's own collider is no trigger, so the door's trigger flag is what makes the two a pair
  // that can be reported.
  Node& door;
  // Starts without a listener; a change that wants "+door" heard adds the Recorder itself. It is
  // never moved, and neither is the door, so the two boxes overlap from the start.
  Node& item;
};

// The change runs between two frames of a running scene, and both expectations are checked after
// the second frame.
struct ListeningCase {
  const char* name;
  std::function<void(Room&)> change;
  std::vector<std::string> listening;  // node names, sorted
  bool item_meets_door;                // whether the item's Recorder hears "+door"
};

class ListeningCollidersTest : public ::testing::TestWithParam<ListeningCase>, public EngineTest {};

std::vector<std::string> listening_names(const Scene& scene) {
  std::vector<std::string> names;
  for (const BoxCollider2D* c : scene.listening_colliders()) names.push_back(c->node->name());
  // The order of the scene's list is not under test. Duplicates are kept, so a collider listed
  // twice gives {"item", "item"} and fails.
  std::sort(names.begin(), names.end());
  return names;
}

// Gives the first Recorder on the node, or null if it has none, as for the item in NobodyListens.
// Behaviours are held by their base type, hence the cast.
Recorder* recorder(Node& n) {
  for (const auto& b : n.behaviours())
    if (auto* r = dynamic_cast<Recorder*>(b.get())) return r;
  return nullptr;
}

TEST_P(ListeningCollidersTest, HoldsTheActiveCollidersOfListeningNodes) {
  const ListeningCase& c = GetParam();
  Scene scene(platform());
  Node& root = scene.create_node("root", nullptr);
  Node& door = scene.create_node("door", &root);
  door.add_collider().trigger = true;
  Node& item = scene.create_node("item", &root);
  item.add_collider();
  scene.begin();
  // Runs a frame while nobody listens, so whatever is listed or heard later comes from the change
  // and not from the start of the scene.
  EngineTest::frames(scene, 1);
  Room room{scene, root, door, item};
  c.change(room);
  EngineTest::frames(scene, 1);
  EXPECT_EQ(listening_names(scene), c.listening);
  // Every collider in the list is active, and every active listening collider is in it.
  for (const BoxCollider2D* l : scene.listening_colliders())
    EXPECT_GE(l->registry_slot, 0) << l->node->name();
  // Read from the item even when it has been switched off: its Recorder is still attached and
  // keeps what it heard.
  const Recorder* heard = recorder(item);
  // The null check comes first because the item may have no Recorder. One "+door" anywhere among
  // the events is enough.
  const bool met = heard && std::count(heard->others.begin(), heard->others.end(), "+door") > 0;
  EXPECT_EQ(met, c.item_meets_door);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListeningCollidersTest,
    ::testing::Values(ListeningCase{"NobodyListens", [](Room&) {}, {}, false},
                      ListeningCase{"ListenerAddedToAnActiveCollider",
                                    [](Room& r) { r.item.add_behaviour<Recorder>(); },
                                    {"item"},
                                    true},
                      ListeningCase{"ListenerSwitchedOff",
                                    [](Room& r) {
                                      r.item.add_behaviour<Recorder>();
                                      // Switched off before another frame runs, so the item must
                                      // leave the list and must not hear of the door it lies on.
                                      r.item.set_active(false);
                                    },
                                    {},
                                    false},
                      ListeningCase{"ListenerSwitchedOffAndOnAgain",
                                    [](Room& r) {
                                      r.item.add_behaviour<Recorder>();
                                      r.item.set_active(false);
                                      // Off and on between the same two frames: the item has to be
                                      // back in the list exactly once, and still meet the door.
                                      r.item.set_active(true);
                                    },
                                    {"item"},
                                    true},
                      ListeningCase{"ParentOfTheListenerSwitchedOff",
                                    [](Room& r) {
                                      r.item.add_behaviour<Recorder>();
                                      // Only the parent's switch changes. The item's own flag
                                      // stays on, so the list has to follow the state of the whole
                                      // hierarchy.
                                      r.root.set_active(false);
                                    },
                                    {},
                                    false},
                      ListeningCase{"ColliderReplacedOnAListener",
                                    [](Room& r) {
                                      r.item.add_behaviour<Recorder>();
                                      // The item already has a collider and a listener. The list
                                      // must end with one entry for it, not the old and the new
                                      // one, and the new collider must meet the door.
                                      r.item.add_collider();
                                    },
                                    {"item"},
                                    true},
                      ListeningCase{"ColliderAddedToAListener",
                                    [](Room& r) {
                                      Node& n = r.scene.create_node("newcomer", &r.root);
                                      // Listener first and collider second, the reverse of the
                                      // other cases: adding a collider must also look for
                                      // listeners already on the node. The last value is false
                                      // because it concerns the item, which has no Recorder here.
                                      n.add_behaviour<Recorder>();
                                      n.add_collider();
                                    },
                                    {"newcomer"},
                                    false},
                      ListeningCase{"ListenerCopied",
                                    [](Room& r) {
                                      r.item.add_behaviour<Recorder>();
                                      // The copy brings its own collider and Recorder, so it must
                                      // be listed beside the original. The new name is what tells
                                      // the two apart in the result.
                                      r.scene.instantiate(r.item, r.root).set_name("copy");
                                    },
                                    {"copy", "item"},
                                    true},
                      ListeningCase{"ListenerDestroyed",
                                    [](Room& r) {
                                      Node& ghost = r.scene.create_node("ghost", &r.root);
                                      ghost.add_collider();
                                      ghost.add_behaviour<Recorder>();
                                      // Created and destroyed between two frames. The list must
                                      // not keep the collider's pointer, which listening_names()
                                      // would follow to its node.
                                      r.scene.destroy(ghost);
                                    },
                                    {},
                                    false},
                      ListeningCase{"DisabledColliderStaysListedButMeetsNothing",
                                    [](Room& r) {
                                      r.item.add_behaviour<Recorder>();
                                      // Disabling a collider is not the same as switching its node
                                      // off: the node stays active, so the entry stays, but a
                                      // disabled collider takes part in no pair and "+door" does
                                      // not come.
                                      r.item.collider()->enabled = false;
                                    },
                                    {"item"},
                                    false}),
    test_support::CaseName());

}  // namespace
}  // namespace corvina::testing
