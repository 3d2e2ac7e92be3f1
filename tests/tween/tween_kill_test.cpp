// Stopping tweens: kill with and without completing, kill_all, auto-kill and restart.

#include <gtest/gtest.h>

#include "engine/tween/ease.h"
#include "tests/tween/tween_test_support.h"

namespace corvina {
namespace {

using testing::run;
using testing::tween_value;

TEST(TweenKill, KillStopsWhereItIsWithoutCallback) {
  TweenManager m;
  float x = 0;
  int completions = 0;
  Tween t = tween_value(m, x, 10, 1).ease(Ease::linear).on_complete([&] { ++completions; });
  m.step(0.5f);
  t.kill();
  EXPECT_FALSE(t.active());
  EXPECT_EQ(m.running(), 0);
  run(m, 0.5f, 3);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(completions, 0);
}

TEST(TweenKill, KillWithCompleteJumpsToTheEndAndCallsBack) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float stepped_before;
    float expected;
  };
  const Case cases[] = {
      {"running", 1, LoopType::restart, 0.5f, 10},
      {"not started yet", 1, LoopType::restart, 0, 10},
      {"even yoyo ends on the start", 2, LoopType::yoyo, 0.5f, 0},
      {"endless ends its present pass", -1, LoopType::yoyo, 1.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TweenManager m;
    float x = 0;
    int completions = 0;
    Tween t = tween_value(m, x, 10, 1).loops(c.loops, c.type).on_complete([&] { ++completions; });
    if (c.stepped_before > 0) m.step(c.stepped_before);
    t.kill(true);
    EXPECT_EQ(x, c.expected);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.active());
    m.step(0.5f);
    EXPECT_EQ(x, c.expected);
    EXPECT_EQ(completions, 1);
  }
}

TEST(TweenKill, KillAllStopsEveryTweenIncludingNewOnes) {
  TweenManager m;
  float x = 0, y = 0;
  Tween a = tween_value(m, x, 10, 1);
  m.step(0.5f);
  Tween b = tween_value(m, y, 10, 1);  // not stepped yet
  const float x_before = x;
  m.kill_all();
  EXPECT_EQ(m.running(), 0);
  m.step(0.5f);
  EXPECT_EQ(x, x_before);
  EXPECT_EQ(y, 0.0f);
  EXPECT_FALSE(a.active());
  EXPECT_FALSE(b.active());
}

TEST(TweenKill, WithoutAutoKillItStaysCompleteAndCanRestart) {
  TweenManager m;
  float x = 0;
  int completions = 0;
  Tween t = tween_value(m, x, 10, 1).ease(Ease::linear).auto_kill(false).on_complete([&] {
    ++completions;
  });
  run(m, 0.5f, 3);
  EXPECT_TRUE(t.active());
  EXPECT_TRUE(t.complete());
  EXPECT_EQ(m.running(), 0);  // kept, but no longer stepped
  EXPECT_EQ(x, 10.0f);

  x = 3;  // a restart goes back to the start read the first time, not to the present value
  t.restart();
  EXPECT_EQ(x, 0.0f);
  EXPECT_TRUE(t.playing());
  EXPECT_EQ(m.running(), 1);
  m.step(0.25f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  m.step(0.75f);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(completions, 2);
}

TEST(TweenKill, RestartWhileRunningStartsOver) {
  TweenManager m;
  float x = 0;
  Tween t = tween_value(m, x, 10, 1).ease(Ease::linear);
  m.step(0.75f);
  t.restart();
  EXPECT_EQ(x, 0.0f);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(t.elapsed(), 0.5f);
}

TEST(TweenKill, EmptyHandlesDoNothing) {
  Tween t;
  Sequence s;
  t.ease(Ease::linear).delay(1).loops(2).kill(true);
  s.append(t).append_interval(1);
  t.restart();
  EXPECT_FALSE(t.valid());
  EXPECT_FALSE(t.active());
  EXPECT_FALSE(s.active());
  EXPECT_EQ(s.duration(), 0.0f);
}

TEST(TweenKill, HandleOutlivingItsManagerIsSafe) {
  Tween t;
  float x = 0;
  {
    TweenManager m;
    t = tween_value(m, x, 10, 1).auto_kill(false);
    m.step(2);
  }
  t.restart();  // the manager is gone: nothing to list it on
  EXPECT_TRUE(t.playing());
  EXPECT_EQ(x, 0.0f);
}

}  // namespace
}  // namespace corvina
