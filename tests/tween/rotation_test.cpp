// Rotations take the short way round on every axis.

#include <gtest/gtest.h>

#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/rotation_track.h"
#include "tests/tween/tween_test_support.h"

namespace corvina {
namespace {

using tween_internal::RotationTrack;
using tween_internal::shortest_turn;

TEST(Rotation, ShortestTurnPerAxis) {
  struct Case {
    float start, end, turn;
  };
  const Case cases[] = {
      {350, 10, 20}, {10, 350, -20},        {0, 180, 180},  {0, -180, 180},
      {180, 0, 180}, {-170, 170, -20},      {0, 190, -170}, {90, -270, 0},
      {0, 720, 0},   {45, 45 + 3 * 360, 0}, {0, 359, -1},   {720, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " to " << c.end);
    const float turn = shortest_turn(c.start, c.end);
    EXPECT_NEAR(turn, c.turn, 1e-4f);
    EXPECT_GT(turn, -180);
    EXPECT_LE(turn, 180);
  }
}

Tween rotation(TweenManager& m, Vec3& angles, Vec3 end, float duration) {
  auto track = std::make_unique<RotationTrack>(
      [&angles](Vec3& v) {
        v = angles;
        return true;
      },
      [&angles](const Vec3& v) {
        angles = v;
        return true;
      },
      end);
  return m.add(std::move(track), duration).ease(Ease::linear);
}

TEST(Rotation, TurnsThroughTheShortSideAndEndsOnTheGivenAngles) {
  TweenManager m;
  Vec3 angles{0, 90, 350};
  rotation(m, angles, Vec3{0, 270, 10}, 1);
  m.step(0.5f);
  EXPECT_NEAR(angles.z, 360, 1e-4f);  // +20 through 360, not -340 through 180
  EXPECT_NEAR(angles.y, 180, 1e-4f);  // half a turn goes forwards
  EXPECT_EQ(angles.x, 0.0f);
  m.step(0.5f);
  EXPECT_EQ(angles, (Vec3{0, 270, 10}));
}

TEST(Rotation, YoyoReturnsToTheStartAngles) {
  TweenManager m;
  Vec3 angles{0, 0, 350};
  rotation(m, angles, Vec3{0, 0, 10}, 1).loops(2, LoopType::yoyo);
  m.step(1.5f);
  EXPECT_NEAR(angles.z, 360, 1e-4f);
  m.step(0.5f);
  EXPECT_EQ(angles, (Vec3{0, 0, 350}));
}

}  // namespace
}  // namespace corvina
