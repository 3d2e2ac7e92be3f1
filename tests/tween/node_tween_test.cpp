// Tweens of scene nodes: each factory's value, world and local moves together, material tweens
// on nodes without sprites, kill by node, destroyed nodes and repeatable shakes.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "tests/tween/scene_fixture.h"

namespace corvina {
namespace {

using testing::TweenScene;

struct FactoryCase {
  const char* name;
  std::function<Tween(Node&)> make;  // a 0.5 s tween
  std::function<float(const Node&)> read;
  float start, end;
};

const FactoryCase kFactoryCases[] = {
    {"move",
     [](Node& n) {
       return tween::move(n, {15, 26, 3}, 0.5f);
     },
     [](const Node& n) { return n.world_position().y; }, 22, 26},
    {"move_x", [](Node& n) { return tween::move_x(n, 15, 0.5f); },
     [](const Node& n) { return n.world_position().x; }, 11, 15},
    {"move_z", [](Node& n) { return tween::move_z(n, 7, 0.5f); },
     [](const Node& n) { return n.world_position().z; }, 3, 7},
    {"local_move",
     [](Node& n) {
       return tween::local_move(n, {5, 2, 3}, 0.5f);
     },
     [](const Node& n) { return n.local_position().x; }, 1, 5},
    {"local_move_y", [](Node& n) { return tween::local_move_y(n, 6, 0.5f); },
     [](const Node& n) { return n.local_position().y; }, 2, 6},
    {"scale",
     [](Node& n) {
       return tween::scale(n, Vec3{3, 1, 1}, 0.5f);
     },
     [](const Node& n) { return n.local_scale().x; }, 1, 3},
    {"uniform scale", [](Node& n) { return tween::scale(n, 5.0f, 0.5f); },
     [](const Node& n) { return n.local_scale().z; }, 1, 5},
    {"rotate",
     [](Node& n) {
       return tween::rotate(n, {0, 0, 90}, 0.5f);
     },
     [](const Node& n) { return n.local_rotation().z; }, 0, 90},
    {"material_float", [](Node& n) { return tween::material_float(n, "_Size", 0, 0.5f); },
     [](const Node& n) { return n.sprite()->material.get_float("_Size"); }, 3, 0},
    {"fade", [](Node& n) { return tween::fade(n, 0.2f, 0.5f); },
     [](const Node& n) { return n.sprite()->material.color.a; }, 1, 0.2f},
};

TEST(NodeTween, EachFactoryDrivesItsValue) {
  for (const FactoryCase& c : kFactoryCases) {
    SCOPED_TRACE(c.name);
    TweenScene s;
    s.root().set_local_position({10, 20, 0});
    Node& n = s.add("n");
    n.set_local_position({1, 2, 3});
    n.add_sprite().material.set_float("_Size", 3);
    int completions = 0;
    c.make(n).on_complete([&] { ++completions; });
    EXPECT_NEAR(c.read(n), c.start, 1e-4f);
    s.frames(15);  // half way: out_quad gives three quarters of the change
    EXPECT_NEAR(c.read(n), c.start + (c.end - c.start) * 0.75f, 1e-4f);
    s.frames(15);
    EXPECT_NEAR(c.read(n), c.end, 1e-4f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s.scene().tweens().running(), 0);
  }
}

TEST(NodeTween, WorldHeightOfParentAndLocalHeightOfChildTogether) {
  TweenScene s;
  s.root().set_local_position({0, 0.5f, 0});
  Node& boxes = s.add("boxes");
  boxes.set_local_position({4, 1, 0});
  boxes.set_local_scale({2, 2, 1});
  Node& slot = s.add("slot", &boxes);
  tween::move_y(boxes, 0.966001f, 0.7f);
  tween::local_move_y(slot, -0.8f, 0.3f);
  s.frames(18);
  EXPECT_EQ(slot.local_position().y, -0.8f);
  s.frames(24);
  EXPECT_NEAR(boxes.world_position().y, 0.966001f, 1e-5f);
  EXPECT_NEAR(boxes.world_position().x, 4, 1e-5f);  // the other axes stay
  EXPECT_NEAR(slot.world_position().y, 0.966001f - 1.6f, 1e-5f);
}

TEST(NodeTween, ScaleSequenceJumpsThenEasesBack) {
  TweenScene s;
  Node& room = s.add("Bg1");
  room.set_local_scale({2, 2, 1});
  tween::sequence(s.scene())
      .append(tween::scale(room, Vec3{2.2f, 2.2f, 1}, 0))
      .append(tween::scale(room, Vec3{2, 2, 1}, 0.5f));
  s.frames(1);  // the jump, and one frame of easing back from 110 %
  EXPECT_NEAR(room.local_scale().x, 2.2f - 0.2f * apply_ease(Ease::out_quad, 1 / 30.f), 1e-5f);
  s.frames(29);
  EXPECT_EQ(room.local_scale(), (Vec3{2, 2, 1}));
}

TEST(NodeTween, MaterialTweensOnANodeWithoutSpriteDieQuietly) {
  const std::function<Tween(Node&)> makers[] = {
      [](Node& n) { return tween::material_float(n, "_Size", 0, 0.7f); },
      [](Node& n) { return tween::fade(n, 0, 0.4f); },
  };
  for (const auto& make : makers) {
    TweenScene s;
    Node& n = s.add("plain");
    int completions = 0;
    Tween t = make(n).on_complete([&] { ++completions; });
    s.frames(60);
    EXPECT_FALSE(t.active());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(s.scene().tweens().running(), 0);
    EXPECT_EQ(n.sprite(), nullptr);
  }
}

TEST(NodeTween, KillByNodeStopsOnlyThatNodesTweens) {
  TweenScene s;
  Node& a = s.add("a");
  Node& b = s.add("b");
  Tween on_a = tween::local_move_x(a, 10, 1);
  Tween also_a = tween::scale(a, 3.0f, 1);
  tween::local_move_x(b, 10, 1);
  Tween part_on_b = tween::local_move_y(b, 10, 1);
  tween::sequence(s.scene()).append(tween::local_move_y(a, 10, 1)).join(part_on_b);
  s.frames(30);
  const Vec3 a_at = a.local_position();
  s.scene().tweens().kill(a);
  s.frames(30);
  EXPECT_EQ(a.local_position(), a_at);
  EXPECT_FALSE(on_a.active());
  EXPECT_FALSE(also_a.active());
  EXPECT_EQ(b.local_position(), (Vec3{10, 10, 0}));  // b's own tween and its sequence part ran on
}

TEST(NodeTween, KillByNodeWithCompleteJumpsToTheEnd) {
  TweenScene s;
  Node& a = s.add("a");
  int completions = 0;
  tween::local_move(a, {4, 5, 6}, 1).delay(2).on_complete([&] { ++completions; });
  s.frames(1);
  s.scene().tweens().kill(a, true);
  EXPECT_EQ(a.local_position(), (Vec3{4, 5, 6}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(s.scene().tweens().running(), 0);
}

TEST(NodeTween, DestroyedNodesTweensDieQuietly) {
  TweenScene s;
  Node& doomed = s.add("doomed");
  Node& child = s.add("child", &doomed);
  Node& other = s.add("other");
  int completions = 0;
  Tween own = tween::local_move_x(doomed, 10, 1).on_complete([&] { ++completions; });
  Tween childs = tween::shake_position(child, 1, {1, 1, 0}).on_complete([&] { ++completions; });
  tween::sequence(s.scene())
      .append(tween::scale(doomed, 2.0f, 0.5f))
      .append(tween::local_move_y(other, 3, 0.5f))
      .on_complete([&] { ++completions; });
  s.frames(10);
  s.scene().destroy(doomed);
  s.frames(1);  // the node goes at the end of this frame
  s.frames(1);
  EXPECT_FALSE(own.active());
  EXPECT_FALSE(childs.active());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(s.scene().tweens().running(), 1);  // the sequence goes on with its other part
  s.frames(48);
  EXPECT_EQ(other.local_position().y, 3.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(s.scene().tweens().running(), 0);
}

std::vector<Vec3> shake_path() {
  TweenScene s;
  Node& canvas = s.add("canvas");
  canvas.set_local_position({1, 2, 0});
  tween::shake_position(canvas, 0.5f, {0.1f, 0.1f, 0});
  std::vector<Vec3> path;
  for (int i = 0; i < 30; ++i) {
    s.frames(1);
    path.push_back(canvas.local_position());
  }
  return path;
}

TEST(NodeTween, ShakeStaysWithinStrengthEndsOnTheStartAndRepeats) {
  const std::vector<Vec3> path = shake_path();
  for (Vec3 p : path) {
    EXPECT_LE(std::fabs(p.x - 1), 0.1f + 1e-5f);
    EXPECT_LE(std::fabs(p.y - 2), 0.1f + 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
  }
  EXPECT_NE(path[5], (Vec3{1, 2, 0}));
  EXPECT_EQ(path.back(), (Vec3{1, 2, 0}));
  EXPECT_EQ(shake_path(), path);  // a fresh scene with the same seed shakes the same way
}

}  // namespace
}  // namespace corvina
