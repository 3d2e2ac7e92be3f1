// Timing of single tweens on plain values: default ease, delay, zero duration, carried-over time.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"
#include "tests/tween/tween_test_support.h"

namespace corvina {
namespace {

using testing::run;
using testing::tween_value;

TEST(TweenTiming, DefaultEaseIsOutQuadOfTheFraction) {
  TweenManager m;
  float x = 0;
  tween_value(m, x, 10, 1);
  m.step(0.25f);
  EXPECT_FLOAT_EQ(x, 10 * apply_ease(Ease::out_quad, 0.25f));
  EXPECT_FLOAT_EQ(x, 4.375f);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 10 * 0.75f * (2 - 0.75f));
}

TEST(TweenTiming, ChosenEaseIsUsed) {
  TweenManager m;
  float x = 0;
  tween_value(m, x, 10, 1).ease(Ease::in_quad);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST(TweenTiming, StartValueIsReadAtTheFirstStepNotAtCreation) {
  TweenManager m;
  float x = 0;
  tween_value(m, x, 10, 1).ease(Ease::linear);
  x = 4;  // moved after the tween was made, before it started
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 7);
}

TEST(TweenTiming, EndsOnTheStepThatReachesItsDuration) {
  // 0.3 s at 60 steps a second is 18 steps, although summed float frame times drift.
  TweenManager m;
  float x = 0;
  int completions = 0;
  Tween t = tween_value(m, x, 5, 0.3f).on_complete([&] { ++completions; });
  run(m, 1 / 60.f, 17);
  EXPECT_FALSE(t.complete());
  EXPECT_LT(x, 5);
  EXPECT_EQ(m.running(), 1);
  m.step(1 / 60.f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(x, 5.0f);  // exactly the end value
  EXPECT_EQ(m.running(), 0);
  EXPECT_FALSE(t.active());  // auto-killed
  run(m, 1 / 60.f, 5);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTiming, DelayWaitsAndStartValueIsReadWhenItEnds) {
  TweenManager m;
  float x = 0;
  Tween t = tween_value(m, x, 10, 1).ease(Ease::linear).delay(0.5f);
  m.step(0.25f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(t.elapsed(), 0.0f);
  x = 2;  // moved while the tween waits
  m.step(0.25f);
  EXPECT_FLOAT_EQ(x, 2);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 6);
  EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
  m.step(0.5f);
  EXPECT_EQ(x, 10.0f);
  EXPECT_FALSE(t.active());
}

TEST(TweenTiming, ZeroDurationJumpsToTheEndAtItsFirstStep) {
  struct Case {
    float duration;
    float dt;
  };
  for (const Case c : {Case{0, 1 / 60.f}, Case{0, 0}, Case{-1, 0.1f}, Case{NAN, 0.1f}}) {
    SCOPED_TRACE(::testing::Message() << c.duration << " s stepped by " << c.dt);
    TweenManager m;
    float x = 1;
    int completions = 0;
    tween_value(m, x, 3, c.duration).on_complete([&] { ++completions; });
    EXPECT_EQ(x, 1.0f);  // nothing happens before the manager steps
    m.step(c.dt);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m.running(), 0);
  }
}

TEST(TweenTiming, ZeroDurationAfterDelayJumpsWhenTheDelayEnds) {
  TweenManager m;
  float x = 1;
  tween_value(m, x, 3, 0).delay(0.5f);
  m.step(0.25f);
  EXPECT_EQ(x, 1.0f);
  m.step(0.25f);
  EXPECT_EQ(x, 3.0f);
}

TEST(TweenTiming, TweensMadeDuringAStepStartAtTheNext) {
  TweenManager m;
  float x = 0, y = 0;
  tween_value(m, x, 1, 0).on_complete([&] { tween_value(m, y, 10, 1).ease(Ease::linear); });
  m.step(0.5f);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 0.0f);
  EXPECT_EQ(m.running(), 1);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(y, 5);
}

TEST(TweenTiming, SnappingRoundsEveryValueWritten) {
  TweenManager m;
  float x = 0;
  Vec3 v;
  tween_value(m, x, 10, 1).ease(Ease::linear).snapping();
  tween_value(m, v, Vec3{10, -10, 4}, 1).ease(Ease::linear).snapping();
  m.step(0.375f);
  EXPECT_EQ(x, 4.0f);              // 3.75
  EXPECT_EQ(v, (Vec3{4, -4, 2}));  // 3.75, -3.75, 1.5
  m.step(0.25f);
  EXPECT_EQ(x, 6.0f);              // 6.25
  EXPECT_EQ(v, (Vec3{6, -6, 3}));  // 6.25, -6.25, 2.5 (halves round away from zero)
}

}  // namespace
}  // namespace corvina
