// The press of the frame as frame steps see it: behaviours that pick by a point query (the
// puzzles) ask whether the primary button went down during the present frame, and which collider
// the press went to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace corvina::testing {
namespace {

/// Writes down, every frame step, whether the button went down in that frame, and the name of
/// the collider the press went to ("" for none).
class PressWatcher : public Behaviour {
  CORVINA_BEHAVIOUR(PressWatcher);

 public:
  std::vector<bool> seen;
  std::vector<std::string> pressed;
  void frame_step() override {
    seen.push_back(scene().input().pointer_went_down());
    const Node* n = scene().input().pressed_collider();
    pressed.push_back(n ? n->name() : "");
  }
};

void PressWatcher::describe(TypeBuilder<PressWatcher>&) {}
CORVINA_DEFINE_BEHAVIOUR(PressWatcher)

class PointerWentDown : public ::testing::Test, public EngineTest {
 protected:
  Scene scene{platform()};
  Node& root = scene.create_node("root", nullptr);
  PressWatcher& watcher = root.add_behaviour<PressWatcher>();

  void push(PointerEvent::Kind kind, Vec3 world = {0, 0, 0}) {
    scene.input().push_pointer({kind, scene.camera().world_to_screen(world)});
  }
  /// A node at world (x, 0) with a 1 x 1 collider drawn at `order`.
  Node& piece(const char* name, float x, int order) {
    Node& n = scene.create_node(name, &root);
    n.set_local_position({x, 0, 0});
    n.add_collider();
    n.add_sprite().sorting_order = order;
    return n;
  }
};

TEST_F(PointerWentDown, OnlyInTheFrameOfThePressWhereverTheButtonIsLater) {
  scene.begin();
  frames(scene, 1);
  push(PointerEvent::Kind::press);
  frames(scene, 3);
  push(PointerEvent::Kind::move);
  frames(scene, 1);
  push(PointerEvent::Kind::release);
  frames(scene, 1);
  EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, false, false, false, false}));
}

TEST_F(PointerWentDown, APressAndReleaseInOneFrameStillCountsAsAPress) {
  scene.begin();
  push(PointerEvent::Kind::press);
  push(PointerEvent::Kind::release);
  frames(scene, 2);
  EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false}));
  EXPECT_FALSE(scene.input().pointer_held());
}

// The frame's pick sees the collider the press went to, in the press's frame only; a button over
// the collider (drawn above it or not) takes the press, and then no collider has it.
TEST_F(PointerWentDown, ThePressedColliderIsTheTopmostUnlessAButtonTookThePress) {
  piece("low", 0, 1);
  piece("high", 0, 2);
  piece("covered", 3, 5);
  Node& veil = scene.create_node("veil", &root);
  veil.set_local_position({3, 0, 0});
  veil.add_button().size = {1, 1};
  scene.begin();
  push(PointerEvent::Kind::press);
  frames(scene, 2);
  push(PointerEvent::Kind::release);
  push(PointerEvent::Kind::press, {3, 0, 0});
  push(PointerEvent::Kind::release, {3, 0, 0});
  frames(scene, 1);
  push(PointerEvent::Kind::press, {9, 0, 0});
  frames(scene, 1);
  EXPECT_EQ(watcher.seen, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(watcher.pressed, (std::vector<std::string>{"high", "", "", ""}));
}

}  // namespace
}  // namespace corvina::testing
