// Sequences on plain values: placement of parts, start-value capture, instant steps, callbacks,
// loops and stopping.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "tests/tween/tween_test_support.h"

namespace corvina {
namespace {

using testing::run;
using testing::tween_value;

Tween linear(TweenManager& m, float& x, float end, float duration) {
  return tween_value(m, x, end, duration).ease(Ease::linear);
}

TEST(Sequence, AppendedPartsRunInTurnAndReadTheirStartWhenReached) {
  TweenManager m;
  float x = 0;
  Sequence s = m.sequence().append(linear(m, x, 10, 1)).append(linear(m, x, 0, 1));
  EXPECT_EQ(s.duration(), 2.0f);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  m.step(1);
  // The second part starts from 10, where the first left x, not from 0 where it was made.
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_EQ(m.running(), 1);  // only the sequence is on the manager's list
  m.step(0.5f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_FALSE(s.active());
  EXPECT_EQ(m.running(), 0);
}

TEST(Sequence, JoinStartsWithThePreviousPartAndAppendFollowsTheLongest) {
  TweenManager m;
  float x = 0, y = 0, z = 0;
  Sequence s = m.sequence()
                   .append(linear(m, x, 10, 1))
                   .join(linear(m, y, 10, 2))
                   .append(linear(m, z, 10, 1));
  EXPECT_EQ(s.duration(), 3.0f);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, 2.5f);
  EXPECT_EQ(z, 0.0f);
  m.step(2);
  EXPECT_EQ(x, 10.0f);
  EXPECT_FLOAT_EQ(z, 5);
}

TEST(Sequence, InstantStepsApplyWhenReached) {
  TweenManager m;
  // Jump to 110 % at once, then ease back to the original size over 0.5 s.
  float scale = 2;
  float flag = 0;
  m.sequence()
      .append(tween_value(m, scale, 2.2f, 0))
      .append(tween_value(m, scale, 2, 0.5f))
      .append_interval(0.25f)
      .append(tween_value(m, flag, 7, 0));
  m.step(0.25f);
  EXPECT_FLOAT_EQ(scale, 2.2f + (2 - 2.2f) * 0.75f);  // out_quad of one half, from 2.2
  EXPECT_EQ(flag, 0.0f);
  m.step(0.25f);
  EXPECT_EQ(scale, 2.0f);
  EXPECT_EQ(flag, 0.0f);
  m.step(0.25f);
  EXPECT_EQ(flag, 7.0f);
  EXPECT_EQ(m.running(), 0);
}

TEST(Sequence, CallbacksRunAtTheirTimesInOrder) {
  TweenManager m;
  float x = 0, y = 0;
  std::vector<std::string> log;
  int step = 0;
  auto note = [&](const char* what) {
    return [&log, &step, what] { log.push_back(what + std::to_string(step)); };
  };
  m.sequence()
      .append_callback(note("first@"))
      .append(linear(m, x, 1, 0.5f))
      .append_callback(note("middle@"))
      .append_interval(0.5f)
      .append_callback(note("last@"))
      .insert(0.25f, linear(m, y, 1, 0.25f))
      .on_complete(note("done@"));
  for (step = 1; step <= 6; ++step) m.step(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"first@1", "middle@2", "last@4", "done@4"}));
  EXPECT_EQ(y, 1.0f);
}

TEST(Sequence, RestartLoopsRewindEveryPart) {
  TweenManager m;
  float x = 0;
  int ends = 0;
  m.sequence()
      .append(linear(m, x, 10, 1))
      .append(linear(m, x, 20, 1))
      .append_callback([&] { ++ends; })
      .loops(2);
  m.step(1.5f);
  EXPECT_FLOAT_EQ(x, 15);
  m.step(1);
  EXPECT_FLOAT_EQ(x, 5);  // second pass, first part again from 0
  EXPECT_EQ(ends, 1);
  m.step(1.5f);
  EXPECT_EQ(x, 20.0f);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(m.running(), 0);
}

TEST(Sequence, EndlessYoyoPulseGoesBackAndForth) {
  TweenManager m;
  float s = 1;
  Sequence pulse = m.sequence()
                       .append(tween_value(m, s, 1.15f, 0.5f))
                       .append(tween_value(m, s, 1, 0.5f))
                       .loops(-1, LoopType::yoyo)
                       .auto_kill(false);
  const float up = 1 + 0.15f * 0.75f;        // a quarter pass into the first part
  const float down = 1.15f - 0.15f * 0.75f;  // a quarter pass into the second
  const float expected[] = {up, down, down, up, up, down};
  float dt = 0.25f;  // look a quarter into each part: 0.25 s, 0.75 s, 1.25 s, ...
  for (float want : expected) {
    m.step(dt);
    dt = 0.5f;
    EXPECT_NEAR(s, want, 1e-5f);
  }
  run(m, 0.25f, 400);
  EXPECT_TRUE(pulse.playing());
  pulse.kill();
  const float stopped = s;
  m.step(0.25f);
  EXPECT_EQ(s, stopped);
}

TEST(Sequence, CallbacksRunInBothDirectionsOfAYoyo) {
  TweenManager m;
  int calls = 0;
  m.sequence().append_interval(1).insert_callback(0.5f, [&] { ++calls; }).loops(2, LoopType::yoyo);
  m.step(0.75f);
  EXPECT_EQ(calls, 1);
  m.step(0.5f);  // 1.25: backwards, not yet back at 0.5
  EXPECT_EQ(calls, 1);
  m.step(0.5f);
  EXPECT_EQ(calls, 2);
  m.step(1);
  EXPECT_EQ(calls, 2);
}

TEST(Sequence, KillWithCompleteRunsEveryPartToItsEnd) {
  TweenManager m;
  float x = 0, y = 0;
  int completions = 0;
  Sequence s = m.sequence().append(linear(m, x, 10, 1)).append(linear(m, y, 5, 1)).on_complete([&] {
    ++completions;
  });
  m.step(0.5f);
  s.kill(true);
  EXPECT_EQ(x, 10.0f);
  EXPECT_EQ(y, 5.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.active());
}

TEST(Sequence, KilledPartIsSkippedAndTheRestGoesOn) {
  TweenManager m;
  float x = 0, y = 0;
  Tween first = linear(m, x, 10, 1);
  m.sequence().append(first).join(linear(m, y, 10, 1));
  m.step(0.5f);
  first.kill();
  m.step(0.25f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FLOAT_EQ(y, 7.5f);
}

TEST(Sequence, StartedTweensAndStartedSequencesTakeNoNewParts) {
  TweenManager m;
  float x = 0, y = 0;
  Tween running = linear(m, x, 10, 1);
  Sequence s = m.sequence().append_interval(1);
  m.step(0.5f);
  s.append(running).append(linear(m, y, 10, 1));
  EXPECT_EQ(s.duration(), 1.0f);
  m.step(0.25f);
  // Both were turned away, so the manager steps them on their own.
  EXPECT_FLOAT_EQ(x, 7.5f);
  EXPECT_FLOAT_EQ(y, 2.5f);
}

TEST(Sequence, NestedSequencePlaysAsOnePart) {
  TweenManager m;
  float x = 0;
  Sequence inner = m.sequence().append(linear(m, x, 10, 1));
  m.sequence().append_interval(0.5f).append(inner);
  EXPECT_EQ(m.running(), 1);
  m.step(1);
  EXPECT_FLOAT_EQ(x, 5);
  m.step(1);
  EXPECT_EQ(x, 10.0f);
  EXPECT_FALSE(inner.playing());
}

TEST(Sequence, KeptSequenceRestartsFromItsStart) {
  TweenManager m;
  float x = 0;
  int completions = 0;
  Sequence s =
      m.sequence().append(linear(m, x, 10, 1)).auto_kill(false).on_complete([&] { ++completions; });
  m.step(1);
  EXPECT_TRUE(s.complete());
  s.restart();
  EXPECT_EQ(x, 0.0f);
  m.step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  m.step(0.5f);
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace corvina
