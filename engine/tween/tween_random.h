#pragma once
// The tween manager's random numbers. The engine and the mapping to floats are fixed here
// rather than left to the standard library's distributions, so one seed gives the same shakes
// on every compiler and machine.

#include <cstdint>
#include <random>

namespace corvina {

class TweenRandom {
 public:
  /// The same seed gives the same numbers.
  explicit TweenRandom(uint32_t seed) : engine_(seed) {}

  /// A float in [lo, hi).
  float uniform(float lo, float hi) {
    const float unit = static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
    return lo + (hi - lo) * unit;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace corvina
