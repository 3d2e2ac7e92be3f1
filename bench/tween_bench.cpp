// Cost of one tween step: 20 running tweens on plain values, as a busy frame of the game has
// (slot moves, scale pulses, a shake), alone and inside looping sequences.

#include <benchmark/benchmark.h>

#include <array>

#include "bench/bench_goal.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"

namespace corvina {
namespace {

constexpr int kTweens = 20;

void BM_TweenStep20(benchmark::State& state) {
  TweenManager m;
  std::array<float, kTweens> values{};
  for (int i = 0; i < kTweens; ++i) {
    float& v = values[static_cast<size_t>(i)];
    m.to([&v] { return v; }, [&v](float x) { v = x; }, 1.0f + i, 0.5f).loops(-1, LoopType::yoyo);
  }
  for (auto _ : state) {
    m.step(1 / 60.f);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["running"] = m.running();
  bench::no_goal(state);
}
BENCHMARK(BM_TweenStep20);

void BM_SequenceStep20(benchmark::State& state) {
  // Ten endless pulses of two parts each: 20 tweens stepped by their sequences.
  TweenManager m;
  std::array<Vec3, kTweens / 2> scales{};
  for (Vec3& s : scales) {
    s = {1, 1, 1};
    auto get = [&s] { return s; };
    auto set = [&s](Vec3 v) { s = v; };
    m.sequence()
        .append(m.to(get, set, Vec3{1.15f, 1.15f, 1}, 0.5f))
        .append(m.to(get, set, Vec3{1, 1, 1}, 0.5f))
        .loops(-1, LoopType::yoyo);
  }
  for (auto _ : state) {
    m.step(1 / 60.f);
    benchmark::DoNotOptimize(scales.data());
  }
  state.counters["running"] = m.running();
  bench::no_goal(state);
}
BENCHMARK(BM_SequenceStep20);

}  // namespace
}  // namespace corvina
