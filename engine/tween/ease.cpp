#include "engine/tween/ease.h"

#include <cmath>

namespace corvina {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// The overshoot of the back curves: about 10 % past the end value.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

}  // namespace

float apply_ease(Ease ease, float t) {
  // The ends are pinned so that a finished pass lands on its end value exactly, whatever
  // rounding the formulas below would add.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear:
      return t;
    case Ease::in_quad:
      return t * t;
    case Ease::out_quad:
      return t * (2 - t);
    case Ease::in_out_quad:
      return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::in_cubic:
      return t * t * t;
    case Ease::out_cubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::in_out_cubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
    case Ease::in_sine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::out_sine:
      return std::sin(t * kPi / 2);
    case Ease::in_out_sine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::in_back:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::out_back: {
      const float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::in_out_back: {
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
  }
  return t;
}

}  // namespace corvina
