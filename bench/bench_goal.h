#pragma once
// How a benchmark shows a figure beside its goal. A run repeated for its median keeps the
// label of its first repetition, so repeated runs name only the goal in their label and leave
// the figures to the columns and counters; a run made once also says whether it met it.

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

namespace corvina::bench {

/// "FIGURE UNIT, goal <= GOAL UNIT: met" (or "NOT MET"), FIGURE with three decimals.
inline std::string at_most(const char* what, double figure, double goal, const char* unit) {
  char text[200];
  std::snprintf(text, sizeof text, "%s %.3f %s, goal <= %g %s: %s", what, figure, unit, goal, unit,
                figure <= goal ? "met" : "NOT MET");
  return text;
}

/// The label of a figure that no goal is set for.
inline void no_goal(benchmark::State& state) {
  state.SetLabel("no goal");
}

}  // namespace corvina::bench
