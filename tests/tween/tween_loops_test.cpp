// Loops of single tweens: restart and yoyo passes, carried-over time, endless loops.

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/ease.h"
#include "tests/tween/tween_test_support.h"

namespace corvina {
namespace {

using testing::run;
using testing::tween_value;

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  Ease ease;
  std::vector<std::pair<float, float>>
      steps;  // (dt, value of x afterwards), x tweens 0 -> 10 in 1 s
  bool complete_at_end;
};

const LoopCase kLoopCases[] = {
    {"restart carries leftover time into the next pass",
     3,
     LoopType::restart,
     Ease::linear,
     {{0.5f, 5}, {0.75f, 2.5f}, {0.5f, 7.5f}, {0.25f, 0}, {1, 10}},
     true},
    {"yoyo plays every second pass backwards",
     2,
     LoopType::yoyo,
     Ease::linear,
     {{0.5f, 5}, {0.75f, 7.5f}, {0.5f, 2.5f}, {0.25f, 0}},
     true},
    {"yoyo plays the ease backwards too",
     2,
     LoopType::yoyo,
     Ease::out_quad,
     {{0.25f, 4.375f}, {1, 9.375f}, {0.5f, 4.375f}, {0.25f, 0}},
     true},
    {"odd yoyo count ends on the end value",
     3,
     LoopType::yoyo,
     Ease::linear,
     {{1.5f, 5}, {1.5f, 10}},
     true},
    {"a step past several passes lands in the right one",
     5,
     LoopType::restart,
     Ease::linear,
     {{3.25f, 2.5f}, {10, 10}},
     true},
    {"endless yoyo keeps going",
     -1,
     LoopType::yoyo,
     Ease::linear,
     {{3.25f, 7.5f}, {97, 2.5f}, {0.5f, 7.5f}},
     false},
};

TEST(TweenLoops, ValuesAtKnownTimes) {
  for (const LoopCase& c : kLoopCases) {
    SCOPED_TRACE(c.name);
    TweenManager m;
    float x = 0;
    int completions = 0;
    Tween t = tween_value(m, x, 10, 1).ease(c.ease).loops(c.loops, c.type).on_complete([&] {
      ++completions;
    });
    float time = 0;
    for (auto [dt, expected] : c.steps) {
      m.step(dt);
      time += dt;
      SCOPED_TRACE(::testing::Message() << "at " << time << " s");
      EXPECT_NEAR(x, expected, 1e-4f);
    }
    EXPECT_EQ(completions, c.complete_at_end ? 1 : 0);
    EXPECT_EQ(t.active(), !c.complete_at_end);
    EXPECT_EQ(m.running(), c.complete_at_end ? 0 : 1);
  }
}

TEST(TweenLoops, LastPassEndsExactlyOnItsValue) {
  for (LoopType type : {LoopType::restart, LoopType::yoyo}) {
    TweenManager m;
    float x = 0.1f;
    tween_value(m, x, 0.7f, 0.3f).loops(2, type);
    run(m, 1 / 60.f, 36);
    EXPECT_EQ(x, type == LoopType::restart ? 0.7f : 0.1f);
    EXPECT_EQ(m.running(), 0);
  }
}

TEST(TweenLoops, EndlessLoopsReportElapsedTimeAndStopOnlyWhenKilled) {
  TweenManager m;
  float x = 0;
  Tween t = tween_value(m, x, 10, 0.5f).loops(-1);
  run(m, 0.25f, 400);
  EXPECT_TRUE(t.playing());
  EXPECT_FLOAT_EQ(t.elapsed(), 100);
  t.kill();
  m.step(0.25f);
  EXPECT_EQ(m.running(), 0);
  EXPECT_FALSE(t.active());
}

}  // namespace
}  // namespace corvina
