// Position shakes: the offsets they visit and the path they walk.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/shake_track.h"
#include "tests/tween/tween_test_support.h"

namespace corvina {
namespace {

using tween_internal::shake_offsets;
using tween_internal::ShakeShape;
using tween_internal::ShakeTrack;

bool within(Vec3 offset, Vec3 strength) {
  const float slack = 1e-5f;
  return std::fabs(offset.x) <= strength.x + slack && std::fabs(offset.y) <= strength.y + slack &&
         std::fabs(offset.z) <= strength.z + slack;
}

TEST(Shake, OffsetsCountStayWithinStrengthAndEndAtZero) {
  struct Case {
    float duration;
    ShakeShape shape;
    size_t shakes;
  };
  const Case cases[] = {
      {0.5f, {{0.1f, 0.1f, 0}, 10, 90, true}, 5},
      {1.0f, {{2, 1, 0.5f}, 10, 180, false}, 10},
      {0.5f, {{1, 1, 1}, 3, 45, true}, 2},  // 1.5 rounds to 2
      {0.01f, {{1, 1, 0}, 10, 90, true}, 1},
  };
  TweenRandom random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duration << " s, vibrato " << c.shape.vibrato);
    const auto offsets = shake_offsets(random, c.duration, c.shape);
    ASSERT_EQ(offsets.size(), c.shakes + 1);
    EXPECT_EQ(offsets.back(), Vec3{});
    for (Vec3 o : offsets) {
      EXPECT_TRUE(within(o, c.shape.strength));
      if (c.shape.strength.z == 0) {
        EXPECT_EQ(o.z, 0.0f);
      }
    }
  }
}

TEST(Shake, FadeOutShrinksEachShake) {
  TweenRandom random(3);
  const ShakeShape shape{{1, 1, 0}, 10, 90, true};
  const auto offsets = shake_offsets(random, 1, shape);
  const size_t n = offsets.size() - 1;
  for (size_t k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    // On a circle of strength 1 each shake's length is its share of the strength.
    const float length = std::hypot(offsets[k].x, offsets[k].y);
    EXPECT_NEAR(length, static_cast<float>(n - k) / static_cast<float>(n), 1e-5f);
  }
}

TEST(Shake, NoRandomnessSwingsStraightBackAndForth) {
  TweenRandom random(11);
  const auto offsets = shake_offsets(random, 1, {{1, 1, 0}, 6, 0, false});
  for (size_t k = 1; k + 1 < offsets.size(); ++k) {
    const Vec3 a = offsets[k - 1], b = offsets[k];
    EXPECT_NEAR(a.x * b.x + a.y * b.y, -1, 1e-4f);  // unit length, opposite directions
  }
}

TEST(Shake, SameSeedSameShake) {
  const ShakeShape shape{{0.1f, 0.1f, 0}, 10, 90, true};
  TweenRandom a(42), b(42), c(43);
  const auto first = shake_offsets(a, 0.5f, shape);
  EXPECT_EQ(first, shake_offsets(b, 0.5f, shape));
  EXPECT_NE(first, shake_offsets(c, 0.5f, shape));
}

TEST(Shake, WalksAroundTheStartAndEndsExactlyOnIt) {
  TweenManager m(5);
  const Vec3 start{3.25f, -1.5f, 2};
  const Vec3 strength{0.1f, 0.1f, 0};
  Vec3 position = start;
  auto offsets = shake_offsets(m.random(), 0.5f, {strength, 10, 90, true});
  const Vec3 first_offset = offsets.front();
  m.add(std::make_unique<ShakeTrack>(
            [&](Vec3& v) {
              v = position;
              return true;
            },
            [&](const Vec3& v) {
              position = v;
              return true;
            },
            std::move(offsets)),
        0.5f)
      .ease(Ease::linear);
  bool moved = false;
  for (int i = 0; i < 29; ++i) {
    m.step(1 / 60.f);
    EXPECT_TRUE(within(position - start, strength));
    EXPECT_EQ(position.z, start.z);
    moved = moved || !(position == start);
    if (i == 4) {
      // Five of thirty steps: the end of the first of six legs, the first shake's offset.
      EXPECT_NEAR(position.x, start.x + first_offset.x, 1e-4f);
      EXPECT_NEAR(position.y, start.y + first_offset.y, 1e-4f);
    }
  }
  EXPECT_TRUE(moved);
  m.step(1 / 60.f);
  EXPECT_EQ(position, start);
  EXPECT_EQ(m.running(), 0);
}

}  // namespace
}  // namespace corvina
