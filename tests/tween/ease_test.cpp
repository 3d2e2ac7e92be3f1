#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace corvina {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Reference values worked out by hand from the standard curve formulas.
const EaseCase kEaseCases[] = {
    {Ease::linear, 0.3f, 0.3f},
    {Ease::in_quad, 0.5f, 0.25f},
    {Ease::out_quad, 0.25f, 0.4375f},
    {Ease::out_quad, 0.5f, 0.75f},
    {Ease::in_out_quad, 0.25f, 0.125f},
    {Ease::in_out_quad, 0.75f, 0.875f},
    {Ease::in_cubic, 0.5f, 0.125f},
    {Ease::out_cubic, 0.5f, 0.875f},
    {Ease::in_out_cubic, 0.25f, 0.0625f},
    {Ease::in_out_cubic, 0.75f, 0.9375f},
    {Ease::in_sine, 0.5f, 0.29289322f},
    {Ease::out_sine, 0.5f, 0.70710678f},
    {Ease::in_out_sine, 0.25f, 0.14644661f},
    {Ease::in_out_sine, 0.5f, 0.5f},
    {Ease::in_back, 0.5f, -0.0876975f},
    {Ease::out_back, 0.5f, 1.0876975f},
    {Ease::in_out_back, 0.25f, -0.0996818f},
    {Ease::in_out_back, 0.75f, 1.0996818f},
};

TEST(Ease, CurvesMatchTheirFormulas) {
  for (const auto& c : kEaseCases) {
    SCOPED_TRACE(::testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(apply_ease(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
  for (int e = static_cast<int>(Ease::linear); e <= static_cast<int>(Ease::in_out_back); ++e) {
    SCOPED_TRACE(e);
    const Ease ease = static_cast<Ease>(e);
    EXPECT_EQ(apply_ease(ease, 0), 0.0f);
    EXPECT_EQ(apply_ease(ease, 1), 1.0f);
    // Outside the pass the curve holds its ends.
    EXPECT_EQ(apply_ease(ease, -0.5f), 0.0f);
    EXPECT_EQ(apply_ease(ease, 2), 1.0f);
  }
}

}  // namespace
}  // namespace corvina
