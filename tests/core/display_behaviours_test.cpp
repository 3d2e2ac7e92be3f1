// The two small display behaviours: a raw image shown as the node's sprite, and a particle
// size held at a slider's value.

#include <gtest/gtest.h>

#include "core/SimpleRectangle.h"
#include "core/particle_size_change.h"
#include "core_fixture.h"
#include "engine/node.h"

namespace corvina::core_test {
namespace {

using DisplayBehaviours = CoreTest;

TEST_F(DisplayBehaviours, SimpleRectangleShowsTheWholePictureCentredEachTimeItIsSwitchedOn) {
  launch();
  Node& source = scene().create_node("picture", &scene().root());
  source.add_raw_image().texture.path = "first.png";
  Node& shown = scene().create_node("shown", &scene().root());
  shown.set_active(false);
  Sprite& sprite = shown.add_sprite();
  sprite.size = {3, 3};
  sprite.pivot = {0, 1};
  auto& rectangle = shown.add_behaviour<SimpleRectangle>();
  rectangle.m_Texture = source.ref();

  shown.set_active(true);
  EXPECT_EQ(sprite.texture.path, "first.png");
  EXPECT_EQ(sprite.size, (Vec2{0, 0})) << "the texture's whole area at 100 pixels a unit";
  EXPECT_EQ(sprite.pivot, (Vec2{0.5f, 0.5f}));

  source.raw_image()->texture.path = "second.png";
  shown.set_active(false);
  shown.set_active(true);
  EXPECT_EQ(sprite.texture.path, "second.png");
}

TEST_F(DisplayBehaviours, ParticleSizeFollowsTheSliderValueEveryFrame) {
  launch();
  Node& effect = scene().create_node("effect", &scene().root());
  effect.add_particles().start_size = 4;
  auto& size = effect.add_behaviour<particle_size_change>();
  frames(1);
  EXPECT_FLOAT_EQ(effect.particles()->start_size, 1.0f);
  size.hSliderValue = 7.5f;
  effect.particles()->start_size = 2;
  frames(1);
  EXPECT_FLOAT_EQ(effect.particles()->start_size, 7.5f);
}

}  // namespace
}  // namespace corvina::core_test
